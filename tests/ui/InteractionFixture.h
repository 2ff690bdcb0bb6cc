#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/actions/InstantActions.h"
#include "framework/GXSprite.h"
#include "support/TestApp.h"
#include "ui/Interaction.h"

namespace interactiontest {

using engine::Vec2;

/// A running scene and framework sprites resting at (200, 300) with the scale (2, 1.5), saved.
class InteractionTest : public testing::Test {
protected:
    static constexpr float kFrame = testsupport::TestApp::kFrameTime;
    static constexpr float kRestScaleX = 2.0f;
    static constexpr float kRestScaleY = 1.5f;

    InteractionTest() {
        scene = engine::Scene::create();
        app.runScene(scene);
    }

    GXSprite* restingSprite(float rotation = 0.0f) {
        GXSprite* sprite = GXSprite::create();
        sprite->setPosition(rest);
        sprite->setScaleX(kRestScaleX);
        sprite->setScaleY(kRestScaleY);
        sprite->setRotation(rotation);
        scene->addChild(sprite);
        sprite->saveCurrentProperties();
        return sprite;
    }

    /// Steps whole frames until the node runs no action with the tag; the seconds that took (at most 30).
    float secondsUntilDone(engine::Node* node, int tag) {
        int frames = 0;
        while (node->getActionByTag(tag) && frames < 30 * 60) {
            app.stepFrames(1);
            ++frames;
        }
        return static_cast<float>(frames) * kFrame;
    }

    /// A callback that counts its calls.
    engine::CallFunc* counting(int& calls) {
        return engine::CallFunc::create([&calls]() { ++calls; });
    }

    /// A callback that counts its calls and owns the token, so the token lives exactly as long as the action.
    engine::CallFunc* owning(const std::shared_ptr<int>& token, int& calls) {
        return engine::CallFunc::create([token, &calls]() { ++calls; });
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
    const Vec2 rest{200.0f, 300.0f};
};

}  // namespace interactiontest
