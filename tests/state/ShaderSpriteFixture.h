#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/Scene.h"
#include "engine/textures/TextureCache.h"
#include "support/ImageFixtures.h"
#include "support/TestApp.h"
#include "support/TexturesFixture.h"

namespace shaderspritetest {

using texturetest::near;
using texturetest::Rgba;

/// A running scene on the headless view (cleared to opaque black) with an empty texture cache and pictures
/// written among the fixture assets.
class ShaderSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        scene = engine::Scene::create();
        app.drawFullFrame();
        app.runScene(scene);
    }
    void TearDown() override { engine::TextureCache::getInstance()->removeAllTextures(); }

    /// Writes the picture among the assets; returns the name it is found by.
    std::string writePicture(const std::string& name, const testsupport::Pixels& pixels) const {
        app.writeAsset(name, testsupport::encodePng(pixels));
        return name;
    }

    /// Writes a picture of two colours, `top` over `bottom`, split at half its height; returns its name.
    std::string writeBands(const std::string& name, int width, int height, const Rgba& top, const Rgba& bottom) const {
        testsupport::Pixels pixels =
            testsupport::Pixels::filled(width, height, bottom[0], bottom[1], bottom[2], bottom[3]);
        pixels.fill(0, 0, width, height / 2, top[0], top[1], top[2], top[3]);
        return writePicture(name, pixels);
    }

    /// The colour of the last frame's pixel whose bottom-left corner is the world point (x, y); its alpha,
    /// which only records how pictures were blended into the frame, reads as 255.
    Rgba pixel(float x, float y) const {
        Rgba colour = app.pixelAt(engine::Vec2(x + 0.5f, y + 0.5f));
        colour[3] = 255;
        return colour;
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

inline constexpr Rgba kBlack{0, 0, 0, 255};

}  // namespace shaderspritetest
