#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/textures/Image.h"
#include "framework/GXGraphics.h"
#include "support/TestApp.h"

namespace gxscenetest {

inline const engine::Color4B kRed(255, 0, 0, 255);
inline const engine::Color4B kGreen(0, 255, 0, 255);
inline const engine::Color4B kBlue(0, 0, 255, 255);

/// Passes when the colours are equal, naming the actual one otherwise.
inline ::testing::AssertionResult sameColour(const engine::Color4B& actual, const engine::Color4B& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << +actual.r << ", " << +actual.g << ", " << +actual.b << ", "
                                         << +actual.a << ")";
}

/// A colour layer of the size at the position.
inline engine::LayerColor* block(const engine::Color4B& colour, float x, float y, float w, float h) {
    engine::LayerColor* layer = engine::LayerColor::create(colour, w, h);
    layer->setPosition(x, y);
    return layer;
}

/// A running scene on a frame `frameScale` times the design size.
class GXSceneTest : public ::testing::Test {
protected:
    explicit GXSceneTest(float frameScale = 1.0f) {
        testsupport::TestApp::Options options;
        options.frameWidth = frameScale * testsupport::TestApp::kDesignWidth;
        options.frameHeight = frameScale * testsupport::TestApp::kDesignHeight;
        app = std::make_unique<testsupport::TestApp>(options);
        app->drawFullFrame();
        scene = engine::Scene::create();
        app->runScene(scene);
    }

    /// The pixel of an upright image (top row first) at (x, y) counted from its bottom-left corner.
    static engine::Color4B pixelFromBottom(const engine::Image* image, int x, int y) {
        return GXGraphics::getImagePointColor(image, x, image->getHeight() - 1 - y);
    }

    std::unique_ptr<testsupport::TestApp> app;
    engine::Scene* scene = nullptr;
};

}  // namespace gxscenetest
