/*
 * Builds a particle property list in memory, lets the caller's function alter it, and writes it
 * among the app's assets. The picture is written by a separate call, so a test that loads an
 * emitter needs both, with the picture in the emitter file's folder.
 */
#include "support/ParticleFixtures.h"

#include <gtest/gtest.h>

#include "engine/files/FileUtils.h"
#include "support/ImageFixtures.h"
#include "support/TestApp.h"

namespace testsupport {

using engine::Value;

engine::ValueMap minimalEmitter() {
    return engine::ValueMap{
        {"maxParticles", Value(10)},          {"duration", Value(-1.0)},
        {"emitterType", Value(0)},            {"emissionRate", Value(10.0)},
        {"particleLifespan", Value(10.0)},    {"angle", Value(90.0)},
        {"speed", Value(0.0)},                {"startParticleSize", Value(8.0)},
        {"finishParticleSize", Value(8.0)},   {"startColorRed", Value(1.0)},
        {"startColorGreen", Value(1.0)},      {"startColorBlue", Value(1.0)},
        {"startColorAlpha", Value(1.0)},      {"finishColorRed", Value(1.0)},
        {"finishColorGreen", Value(1.0)},     {"finishColorBlue", Value(1.0)},
        {"finishColorAlpha", Value(1.0)},     {"blendFuncSource", Value(1)},
        {"blendFuncDestination", Value(771)}, {"textureFileName", Value("dot.png")},
    };
}

std::string writeEmitter(const TestApp& app, const std::string& file,
                         const std::function<void(engine::ValueMap&)>& change) {
    engine::ValueMap emitter = minimalEmitter();
    // An empty std::function throws when called, so the default nullptr must be skipped.
    if (change) change(emitter);
    // A failed write marks the test as failed but does not stop it; the path is returned either
    // way.
    EXPECT_TRUE(engine::FileUtils::getInstance()->writeToFile(emitter, app.assetsPath() + file));
    return file;
}

void writeEmitterDot(const TestApp& app, const std::string& folder) {
    app.writeAsset(folder + "dot.png", encodePng(Pixels::filled(8, 8, 255, 255, 255, 255)));
}

}  // namespace testsupport
