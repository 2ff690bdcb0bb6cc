#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/Scene.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXPen.h"
#include "support/ImageFixtures.h"
#include "support/TestApp.h"

namespace gxpentest {

using Rgba = std::array<uint8_t, 4>;

/// A picture read back from a render target, row 0 at the bottom, so pixel (x, y) is canvas point (x, y).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /// Takes the pixels of an image read bottom row first, and releases it.
    static Picture adopt(engine::Image* image) {
        Picture picture;
        if (!image) return picture;
        picture.width = image->getWidth();
        picture.height = image->getHeight();
        picture.rgba.assign(image->getData(), image->getData() + image->getDataLen());
        image->release();
        return picture;
    }
    /// The render target's pixels (the renderer flushed first).
    static Picture of(engine::RenderTexture* target) {
        engine::Director::getInstance()->getRenderer()->render();
        return adopt(target->newImage(false));
    }

    Rgba at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    bool lit(int x, int y) const { return at(x, y)[3] > 127; }
    int litCount() const {
        int count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) count += lit(x, y) ? 1 : 0;
        return count;
    }
    /// Centres of the stamps of a 2 x 2 brush put at whole points (each lights the pixels p - 1 and p on
    /// both axes), bottom row first, left to right.
    std::vector<engine::Vec2> stampCentres() const {
        std::vector<engine::Vec2> centres;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (lit(x, y) && !lit(x - 1, y) && !lit(x, y - 1))
                    centres.emplace_back(static_cast<float>(x + 1), static_cast<float>(y + 1));
        return centres;
    }
};

/// A running scene with pictures for brushes: "brush.png" 2 x 2 white, "wide.png" 6 x 6 red, "dot.png"
/// 2 x 2 green, all opaque.
class GXPenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        writeBrush("brush.png", 2, 255, 255, 255);
        writeBrush("wide.png", 6, 255, 0, 0);
        writeBrush("dot.png", 2, 0, 255, 0);
        app.drawFullFrame();
        scene = engine::Scene::create();
        app.runScene(scene);
    }
    void TearDown() override { engine::TextureCache::getInstance()->removeAllTextures(); }

    void writeBrush(const std::string& name, int side, uint8_t r, uint8_t g, uint8_t b) const {
        app.writeAsset(name, testsupport::encodePng(testsupport::Pixels::filled(side, side, r, g, b, 255)));
    }

    /// A pen of the 2 x 2 brush with the draw step.
    static GXPen* smallPen(int step) {
        GXPen* pen = GXPen::create("brush.png");
        pen->setDrawStep(step);
        return pen;
    }

    /// A transparent render target that lives as long as the test.
    engine::RenderTexture* target(int width = 64, int height = 64) {
        engine::RenderTexture* made = engine::RenderTexture::create(width, height);
        scene->addChild(made);
        made->setVisible(false);
        return made;
    }

    /// Runs the drawing inside one pass of the target, flushes, rewinds the pen and reads the picture.
    template <typename Draw>
    Picture paint(engine::RenderTexture* into, GXPen* pen, Draw draw) {
        into->begin();
        draw();
        into->end();
        Picture picture = Picture::of(into);
        pen->resetBatchIndex();
        return picture;
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

inline std::vector<engine::Vec2> alongX(float y, std::initializer_list<float> xs) {
    std::vector<engine::Vec2> points;
    for (float x : xs) points.emplace_back(x, y);
    return points;
}

}  // namespace gxpentest
