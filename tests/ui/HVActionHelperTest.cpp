#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/Common.h"
#include "base/Random.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "framework/GXSprite.h"
#include "support/TestApp.h"
#include "ui/HVActionHelper.h"

namespace {

using engine::Vec2;

class HVActionHelperTest : public testing::Test {
protected:
    HVActionHelperTest() {
        scene = engine::Scene::create();
        app.runScene(scene);
    }

    /// Samples the value over the seconds, frame by frame; returns (min, max).
    std::pair<float, float> range(double seconds, const std::function<float()>& value) {
        float low = value();
        float high = low;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            app.stepFrames(1);
            low = std::min(low, value());
            high = std::max(high, value());
        }
        return {low, high};
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

TEST_F(HVActionHelperTest, PlainNodesMoveAroundTheirDefaultRest) {
    struct Case {
        const char* what;
        std::function<void(engine::Node*)> play;
        std::function<float(engine::Node*)> read;
        int tag;
        float low;
        float high;
    };
    const Case cases[] = {
        {"bounce", [](engine::Node* n) { HVActionHelper::playBounceAction(n, 1, false); },
         [](engine::Node* n) { return n->getScaleX(); }, HVActionHelper::kTagBounce, 0.8f, 1.1f},
        {"breath", [](engine::Node* n) { HVActionHelper::playBreathAction(n, false, 1.1f); },
         [](engine::Node* n) { return n->getScaleY(); }, HVActionHelper::kTagBreath, 1.0f, 1.1f},
        {"breath ex", [](engine::Node* n) { HVActionHelper::playBreathActionEx(n); },
         [](engine::Node* n) { return n->getScaleX(); }, HVActionHelper::kTagBreath, 1.0f, 1.2f},
        {"swing", [](engine::Node* n) { HVActionHelper::playClockSwingAction(n, 0.8f, 1); },
         [](engine::Node* n) { return n->getRotation(); }, HVActionHelper::kTagClockSwing, -10.0f, 10.0f},
        {"float", [](engine::Node* n) { HVActionHelper::playSuspenAction(n); },
         [](engine::Node* n) { return n->getPositionY(); }, HVActionHelper::kTagSuspend, 40.0f, 55.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* node = engine::Node::create();
        node->setPosition(Vec2(30.0f, 40.0f));
        scene->addChild(node);
        c.play(node);
        c.play(node);  // a second call replaces the first
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        ASSERT_NE(node->getActionByTag(c.tag), nullptr);
        const auto seen = range(2.5, [&] { return c.read(node); });
        EXPECT_NEAR(seen.first, c.low, 0.02f);
        EXPECT_NEAR(seen.second, c.high, 0.02f);
        node->removeFromParent();
    }
}

TEST_F(HVActionHelperTest, BreathAndBreathExReplaceEachOther) {
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    HVActionHelper::playBreathAction(node, true, 1.1f);
    HVActionHelper::playBreathActionEx(node);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    app.step(0.2);
    EXPECT_NEAR(node->getScaleX(), 1.2f, 0.02f);
}

TEST_F(HVActionHelperTest, RestoreReturnsAFrameworkNodeToItsSavedPose) {
    for (const float time : {0.0f, 0.5f}) {
        SCOPED_TRACE(time);
        GXSprite* node = GXSprite::create();
        scene->addChild(node, 3);
        node->setPosition(Vec2(10.0f, 20.0f));
        node->setRotation(30.0f);
        node->saveCurrentProperties();
        node->setPosition(Vec2(200.0f, 300.0f));
        node->setScale(2.0f);
        node->setRotation(0.0f);
        node->setLocalZOrder(50);
        int called = 0;
        HVActionHelper::restoreNodeToSavedProperty(node, time, [&called] { ++called; });
        EXPECT_EQ(called, time == 0.0f ? 1 : 0);
        app.step(0.6);
        EXPECT_EQ(called, 1);
        EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3f);
        EXPECT_NEAR(node->getRotation(), 30.0f, 1e-3f);
        EXPECT_NEAR(node->getScaleX(), 1.0f, 1e-3f);
        // The instant form leaves the z order alone.
        EXPECT_EQ(node->getLocalZOrder(), time == 0.0f ? 50 : 3);
        node->removeFromParent();
    }
    int called = 0;
    engine::Node* plain = engine::Node::create();
    HVActionHelper::restoreNodeToSavedProperty(plain, 0.0f, [&called] { ++called; });
    HVActionHelper::restoreNodeToSavedProperty(nullptr, 0.0f, [&called] { ++called; });
    EXPECT_EQ(called, 0);
}

TEST_F(HVActionHelperTest, ThrowFliesFadesAndRemovesTheNode) {
    engine::Node* node = engine::Node::create();
    node->setPosition(Vec2(100.0f, 100.0f));
    scene->addChild(node);
    HVActionHelper::playThrowAction(node, Vec2(700.0f, 600.0f), 1.0f);
    app.step(1.15);
    EXPECT_NEAR(node->getPositionX(), 800.0f, 1.0f);
    EXPECT_EQ(node->getParent(), scene);
    const auto children = scene->getChildrenCount();
    app.step(0.6);
    EXPECT_EQ(scene->getChildrenCount(), children - 1);
}

TEST_F(HVActionHelperTest, CloudLegsAreLongAndStayNearTheVisibleArea) {
    engine::RandomHelper::seed(3);
    const float left = Common::getVisibleOrigin().x;
    const float right = left + Common::getVisibleSize().width;
    for (const float start : {left - 250.0f, right + 250.0f}) {
        SCOPED_TRACE(start);
        engine::Node* node = engine::Node::create();
        node->setPosition(Vec2(start, 0.0f));
        scene->addChild(node);
        HVActionHelper::playCloudMoveAction(node);
        float turn = start;
        float previous = start;
        float direction = 0.0f;
        int turns = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            app.stepFrames(1);
            const float x = node->getPositionX();
            EXPECT_GE(x, left - 300.0f - 1.0f);
            EXPECT_LE(x, right + 300.0f + 1.0f);
            const float step = x - previous;
            if (step != 0.0f && direction != 0.0f && (step > 0.0f) != (direction > 0.0f)) {
                EXPECT_GE(std::fabs(previous - turn), 399.0f);
                turn = previous;
                ++turns;
            }
            if (step != 0.0f) direction = step;
            previous = x;
        }
        EXPECT_NE(previous, start);
        EXPECT_NE(node->getActionByTag(HVActionHelper::kTagCloudMove), nullptr);
        node->removeFromParent();
    }
}

}  // namespace
