#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Scene.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXSprite.h"
#include "support/ImageFixtures.h"
#include "support/TestApp.h"
#include "support/TexturesFixture.h"

namespace gxspritetest {

using texturetest::near;
using texturetest::Rgba;

/// A sprite that reports its destruction, to see how long a request keeps it alive.
class TrackedSprite : public GXSprite {
public:
    /// An autoreleased sprite showing the placeholder, remembering the file.
    static TrackedSprite* withoutLoad(const std::string& file, bool* destroyed) {
        auto* sprite = new TrackedSprite();
        sprite->destroyed_ = destroyed;
        sprite->loadLazySpriteTexture();
        sprite->setSpriteFileName(file);
        sprite->autorelease();
        return sprite;
    }
    ~TrackedSprite() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_ = nullptr;
};

/// A running scene with empty texture and frame caches, the placeholder "base/none.png" (8 x 8, grey) among
/// the assets, and pictures written by name.
class GXSpriteTest : public ::testing::Test {
protected:
    static constexpr float kPlaceholderSide = 8.0f;

    void SetUp() override {
        writePicture(GXSprite::kPlaceholderFile, 8, 8, 128, 128, 128, 255);
        app.drawFullFrame();
        scene = engine::Scene::create();
        app.runScene(scene);
    }

    /// Writes a picture of one colour among the assets; returns the name it is found by.
    std::string writePicture(const std::string& name, int width, int height, uint8_t r, uint8_t g, uint8_t b,
                             uint8_t a = 255) const {
        app.writeAsset(name, testsupport::encodePng(testsupport::Pixels::filled(width, height, r, g, b, a)));
        return name;
    }

    /// The texture cached for the picture's name, or null.
    static engine::Texture2D* cached(const std::string& name) {
        return engine::TextureCache::getInstance()->getTextureForKey(name);
    }

    /// Runs the queued decodes and the frame that delivers them; whether the sprite then no longer holds the
    /// extra reference of a request.
    bool arrived(const GXSprite* sprite, unsigned int references) {
        app.runBackgroundWork();
        app.stepFrames(1);
        return sprite->getReferenceCount() == references;
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

}  // namespace gxspritetest
