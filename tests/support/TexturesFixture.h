#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/render/Renderer.h"
#include "engine/Scene.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace texturetest {

using Rgba = std::array<uint8_t, 4>;

/// A running scene on a headless view with empty texture and frame caches, and a folder for fixtures.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.drawFullFrame();
        scene = engine::Scene::create();
        app.runScene(scene);
    }

    /// Writes the pixels as a PNG fixture; returns its path.
    std::string writePng(const std::string& name, const testsupport::Pixels& pixels,
                         testsupport::PngLayout layout = testsupport::PngLayout::RGBA) const {
        return dir.write(name, testsupport::encodePng(pixels, layout));
    }

    /// An opaque 40 x 20 picture in four quadrants: red top left, green top right, blue bottom left,
    /// white bottom right.
    std::string writeQuadrants(const std::string& name = "quadrants.png") const {
        testsupport::Pixels pixels = testsupport::Pixels::filled(40, 20, 255, 255, 255, 255);
        pixels.fill(0, 0, 20, 10, 255, 0, 0, 255);
        pixels.fill(20, 0, 20, 10, 0, 255, 0, 255);
        pixels.fill(0, 10, 20, 10, 0, 0, 255, 255);
        return writePng(name, pixels);
    }

    /// An opaque 200 x 200 blue picture whose bottom-left quarter is red, for polygon cut-outs.
    std::string writeRedCornerPicture(const std::string& name) const {
        testsupport::Pixels pixels = testsupport::Pixels::filled(200, 200, 0, 0, 255, 255);
        pixels.fill(0, 100, 100, 100, 255, 0, 0, 255);
        return writePng(name, pixels);
    }

    engine::Renderer* renderer() const { return engine::Director::getInstance()->getRenderer(); }

    testsupport::TestApp app;
    testsupport::TempDir dir;
    engine::Scene* scene = nullptr;
};

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kTransparent{0, 0, 0, 0};

/// Whether every channel is within the tolerance.
inline ::testing::AssertionResult near(const Rgba& actual, const Rgba& expected, int tolerance = 2) {
    for (size_t i = 0; i < 4; ++i) {
        if (std::abs(int(actual[i]) - int(expected[i])) > tolerance)
            return ::testing::AssertionFailure()
                   << "(" << int(actual[0]) << ", " << int(actual[1]) << ", " << int(actual[2]) << ", "
                   << int(actual[3]) << ") is not (" << int(expected[0]) << ", " << int(expected[1]) << ", "
                   << int(expected[2]) << ", " << int(expected[3]) << ")";
    }
    return ::testing::AssertionSuccess();
}

/// The RGBA of pixel (x, y) of a buffer with rows of `width` pixels.
inline Rgba pixelOf(const unsigned char* data, int width, int x, int y) {
    const unsigned char* p = data + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace texturetest
