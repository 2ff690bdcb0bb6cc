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

namespace gxscreenshottest {

/// A running scene on a frame `frameScale` times the design size.
class GXScreenShotTest : public ::testing::Test {
protected:
    explicit GXScreenShotTest(float frameScale = 1.0f) {
        testsupport::TestApp::Options options;
        options.frameWidth = frameScale * testsupport::TestApp::kDesignWidth;
        options.frameHeight = frameScale * testsupport::TestApp::kDesignHeight;
        app = std::make_unique<testsupport::TestApp>(options);
        scene = engine::Scene::create();
        app->runScene(scene);
    }

    /// A colour layer of the size at the position.
    static engine::LayerColor* block(const engine::Color4B& colour, float x, float y, float w, float h) {
        engine::LayerColor* layer = engine::LayerColor::create(colour, w, h);
        layer->setPosition(x, y);
        return layer;
    }

    /// The pixel of an upright image (top row first) at (x, y) counted from its bottom-left corner.
    static engine::Color4B pixelFromBottom(const engine::Image* image, int x, int y) {
        return GXGraphics::getImagePointColor(image, x, image->getHeight() - 1 - y);
    }

    std::unique_ptr<testsupport::TestApp> app;
    engine::Scene* scene = nullptr;
};

}  // namespace gxscreenshottest
