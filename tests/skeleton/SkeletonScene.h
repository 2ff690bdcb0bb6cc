#pragma once
// A running scene on a headless view with the fixture skeleton's files among the assets.

#include <gtest/gtest.h>

#include "support/SkeletonFixture.h"
#include "engine/Scene.h"
#include "engine/textures/TextureCache.h"
#include "skeleton/SkeletonAnimation.h"
#include "support/TestApp.h"
#include "support/TexturesFixture.h"

namespace skeletontest {

// Pixels are compared as the texture tests compare them.
using texturetest::near;
using texturetest::Rgba;

class SkeletonScene : public ::testing::Test {
protected:
    void SetUp() override {
        app.drawFullFrame();
        scene = engine::Scene::create();
        app.runScene(scene);
        writeFixtureFiles(app);
    }

    /// The fixture skeleton read from its files, added to the scene at the position.
    engine::SkeletonAnimation* addFixtureNode(const engine::Vec2& position = engine::Vec2(400, 300)) {
        engine::SkeletonAnimation* node =
            engine::SkeletonAnimation::createWithJsonFile(kFixtureSkeletonFile, kFixtureAtlasFile);
        if (!node) return nullptr;
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

}  // namespace skeletontest
