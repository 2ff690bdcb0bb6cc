#pragma once
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "framework/GXSprite.h"
#include "state/GameStateFixture.h"

namespace statetest {

/// A running scene to animate framework sprites in.
class GameUtilsSceneTest : public GameStateTest {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        app.runScene(scene);
    }

    /// An empty framework sprite in the scene at the position.
    GXSprite* spriteAt(const engine::Vec2& position) const {
        GXSprite* sprite = GXSprite::create();
        sprite->setPosition(position);
        scene->addChild(sprite);
        return sprite;
    }

    engine::Scene* scene = nullptr;
};

}  // namespace statetest
