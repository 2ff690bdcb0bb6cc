#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "support/ImageFixtures.h"
#include "support/SoundFixtures.h"
#include "support/TestApp.h"
#include "FrameSampling.h"
#include "ui/HVTipHelper.h"

namespace tiptest {

/// A running scene with a parent node at the origin, the finger picture and the hint sounds among the assets.
class TipHelperTest : public ::testing::Test {
protected:
    TipHelperTest() {
        app.writeAsset(HVTipHelper::kFingerPicture,
                       testsupport::encodePng(testsupport::Pixels::filled(20, 30, 255, 255, 255, 255)));
        for (const char* file : {"sound/Common_001.mp3", "sound/Common_027.mp3"}) {
            app.writeAsset(file, testsupport::wavBytes(0.2));
        }
        scene = engine::Scene::create();
        app.runScene(scene);
        parent = engine::Node::create();
        scene->addChild(parent);
    }

    /// Steps frame by frame until the condition holds, for at most the seconds; the seconds stepped.
    double stepUntil(double limit, const std::function<bool()>& done) {
        double elapsed = 0.0;
        while (!done() && elapsed < limit) {
            app.stepFrames(1);
            elapsed += testsupport::TestApp::kFrameTime;
        }
        return elapsed;
    }

    std::pair<float, float> range(double seconds, const std::function<float()>& value) {
        return uitest::sampleRange(app, seconds, value);
    }

    /// Sounds started so far of the file.
    static size_t plays(const std::string& file) {
        return testsupport::startedCount(file);
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
    engine::Node* parent = nullptr;
};

}  // namespace tiptest
