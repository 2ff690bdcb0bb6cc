/*
 * Plays the helper's animations on nodes in a running scene, steps the app by frames or seconds
 * and compares the resulting pose, action count or played sounds with expected numbers. The
 * fixture starts one scene per test, and nodes must be added to it before an animation is stepped.
 * Looping motions are judged by the lowest and highest value seen over a stretch of frames,
 * one-shot motions by the state at chosen moments. Action tags tell which animation is running,
 * and that a repeated call replaced the earlier one and did not pile up on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/Common.h"
#include "base/Random.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "framework/GXScrollItem.h"
#include "framework/GXSprite.h"
#include "framework/GXVScrollLayer.h"
#include "support/SoundFixtures.h"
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
        // The value before the first frame counts as well, so a motion that starts at an extreme
        // still has that extreme in its range.
        float low = value();
        float high = low;
        // The frame count is cut to a whole number: 2.5 seconds give 150 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            app.stepFrames(1);
            low = std::min(low, value());
            high = std::max(high, value());
        }
        return {low, high};
    }

    /// A vertical list in a 300-point window whose end lies `beyondWindow` points past it.
    GXVScrollLayer* verticalList(float beyondWindow) {
        std::vector<GXScrollItem*> items;
        // Three equal items share the window height plus the excess. For 120 points beyond the
        // window each is (300 + 120) / 3 = 140 high, so the row is 420 long and ends 120 past the
        // 300-point window.
        for (int i = 0; i < 3; ++i)
            items.push_back(GXScrollItem::create(GXSprite::create(), 100.0f, (300.0f + beyondWindow) / 3.0f));
        GXVScrollLayer* list = GXVScrollLayer::create();
        list->initWithItems(items, engine::Rect(100.0f, 100.0f, 300.0f, 300.0f), nullptr, false, 255,
                            engine::Color3B::WHITE, false, false, true, 0.0f, 0.0f);
        scene->addChild(list);
        return list;
    }

    // Members are built before the constructor body runs, so the app already exists when the body
    // creates and runs the scene.
    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

// The total covers whatever has been played on the output so far, so callers take a count
// beforehand and compare differences.
size_t soundsPlayed() {
    return engine::AudioEngine::getNullOutput()->eventsOfType(engine::AudioEvent::Type::PLAY).size();
}

TEST_F(HVActionHelperTest, PlainNodesMoveAroundTheirDefaultRest) {
    struct Case {
        const char* what;
        std::function<void(engine::Node*)> play;
        std::function<float(engine::Node*)> read;
        int tag;
        float low;
        float high;
    };
    // Each row gives the lowest and highest value its motion reaches from the default pose. The
    // float starts at the node's own y of 40 and rises 15 points to 55, which is why the loop
    // places the node at (30, 40).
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
        // Had the second call added to the first, two actions would be running here and the ranges
        // below would mix both motions.
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        ASSERT_NE(node->getActionByTag(c.tag), nullptr);
        // The stretch of 2.5 seconds has to be long enough for the slowest motion to touch both of
        // its extremes.
        const auto seen = range(2.5, [&] { return c.read(node); });
        EXPECT_NEAR(seen.first, c.low, 0.02f);
        EXPECT_NEAR(seen.second, c.high, 0.02f);
        node->removeFromParent();
    }
}

TEST_F(HVActionHelperTest, BreathAndBreathExReplaceEachOther) {
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    // Both forms run under the same tag, so the second call must remove the action of the first.
    HVActionHelper::playBreathAction(node, true, 1.1f);
    HVActionHelper::playBreathActionEx(node);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    app.step(0.2);
    // The first form was told to grow to 1.1 only, so a scale near 1.2 shows that the surviving
    // action is the second one.
    EXPECT_NEAR(node->getScaleX(), 1.2f, 0.02f);
}

TEST_F(HVActionHelperTest, BounceWithSoundPlaysItAtEveryRepetition) {
    app.writeAsset("sound/Common_005.mp3", testsupport::wavBytes(0.1));
    for (const bool withSound : {true, false}) {
        SCOPED_TRACE(withSound);
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        // Both passes of the loop play on the same output, so the silent pass must not count the
        // three sounds of the pass before it.
        const size_t before = soundsPlayed();
        HVActionHelper::playBounceAction(node, 3, withSound);
        // A repetition is four 0.15 s squeezes and a 3 s wait.
        for (size_t repetition = 1; repetition <= 3; ++repetition) {
            // A repetition lasts 4 x 0.15 + 3 = 3.6 s. Starting at 0.1 s and stepping 3.6 s puts
            // the checks at 0.1, 3.7 and 7.3 s, a tenth of a second into repetitions one, two and
            // three.
            app.step(repetition == 1 ? 0.1 : 3.6);
            EXPECT_EQ(soundsPlayed() - before, withSound ? repetition : 0u);
        }
        // This reaches 10.9 s, just past the end of the third repetition at 10.8 s, so no fourth
        // sound may follow and the action must be gone.
        app.step(3.6);
        EXPECT_EQ(soundsPlayed() - before, withSound ? 3u : 0u);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
        EXPECT_EQ(node->getScaleX(), 1.0f);
        node->removeFromParent();
    }
}

TEST_F(HVActionHelperTest, ListDemonstrationTakesItsTimeFromTheDistance) {
    struct Case {
        float beyondWindow;
        float time;
    };
    // The time grows more slowly than the distance: 120 points in 0.3 s are 400 points per second,
    // 480 in 0.8 s are 600, and 1200 in 1.5 s are 800.
    for (const Case c : {Case{120.0f, 0.3f}, Case{480.0f, 0.8f}, Case{1200.0f, 1.5f}}) {
        SCOPED_TRACE(c.beyondWindow);
        GXVScrollLayer* list = verticalList(c.beyondWindow);
        // The returned time includes the delay passed in, so the first case gives 0.2 + 0.3 = 0.5
        // s.
        EXPECT_NEAR(HVActionHelper::playScrollBarDemoAction(list, 0.2f, nullptr), 0.2f + c.time, 1e-4f);
        EXPECT_TRUE(list->isScrollPaused());
        // The list jumps to its far end within the call itself, before any frame runs, and waits
        // there for the delay with scrolling paused.
        EXPECT_FLOAT_EQ(list->getPositionY(), c.beyondWindow);
        app.step(0.2);
        EXPECT_NEAR(list->getPositionY(), c.beyondWindow, 1e-3f);
        // The extra 0.15 s covers the moment after the move in which scrolling is handed back to
        // the user.
        app.step(c.time + 0.15);
        EXPECT_NEAR(list->getPositionY(), list->getMinPosition(), 1e-3f);
        EXPECT_FALSE(list->isScrollPaused());
        list->removeFromParent();
    }
}

TEST_F(HVActionHelperTest, ListDemonstrationRunsOncePerKeyAndEveryTimeWithoutOne) {
    GXVScrollLayer* list = verticalList(480.0f);
    // A distance of 480 points takes 0.8 s, and the delay of 0.2 s makes it 1.0.
    EXPECT_NEAR(HVActionHelper::playScrollBarDemoAction(list, 0.2f, "list"), 1.0f, 1e-4f);
    // The delay is over and the list is 0.3 s into its 0.8 s move, so the next call meets a
    // demonstration under way.
    app.step(0.5);
    // Again while it runs: the list is put to rest at once.
    EXPECT_EQ(HVActionHelper::playScrollBarDemoAction(list, 0.2f, "list"), 0.2f);
    EXPECT_EQ(list->getActionByTag(HVActionHelper::kTagScrollBarDemo), nullptr);
    EXPECT_FLOAT_EQ(list->getPositionY(), list->getMinPosition());
    app.step(0.15);
    EXPECT_FALSE(list->isScrollPaused());
    // A different key has not been used yet, so the demonstration runs in full; with no delay its
    // 0.8 s stand alone.
    EXPECT_NEAR(HVActionHelper::playScrollBarDemoAction(list, 0.0f, "other list"), 0.8f, 1e-4f);
    app.step(1.0);
    // Without a key nothing is remembered, so the second run must start and last exactly like the
    // first.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_NEAR(HVActionHelper::playScrollBarDemoAction(list, 0.0f, nullptr), 0.8f, 1e-4f);
        EXPECT_NE(list->getActionByTag(HVActionHelper::kTagScrollBarDemo), nullptr);
        app.step(1.0);
    }
}

TEST_F(HVActionHelperTest, RestoreReturnsAFrameworkNodeToItsSavedPose) {
    for (const float time : {0.0f, 0.5f}) {
        SCOPED_TRACE(time);
        GXSprite* node = GXSprite::create();
        scene->addChild(node, 3);
        node->setPosition(Vec2(10.0f, 20.0f));
        node->setRotation(30.0f);
        // The saved pose is position (10, 20), rotation 30, scale 1 and z order 3. The lines below
        // change all four, so a value that is not restored shows up.
        node->saveCurrentProperties();
        node->setPosition(Vec2(200.0f, 300.0f));
        node->setScale(2.0f);
        node->setRotation(0.0f);
        node->setLocalZOrder(50);
        int called = 0;
        HVActionHelper::restoreNodeToSavedProperty(node, time, [&called] { ++called; });
        // With a time of 0 the callback runs inside the call; with 0.5 s it must wait for the move
        // to finish.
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
    // A plain engine node has no saved pose to return to. It is refused just like a null node, and
    // the callback is not run in either case.
    engine::Node* plain = engine::Node::create();
    HVActionHelper::restoreNodeToSavedProperty(plain, 0.0f, [&called] { ++called; });
    HVActionHelper::restoreNodeToSavedProperty(nullptr, 0.0f, [&called] { ++called; });
    EXPECT_EQ(called, 0);
}

TEST_F(HVActionHelperTest, ThrowFliesFadesAndRemovesTheNode) {
    engine::Node* node = engine::Node::create();
    node->setPosition(Vec2(100.0f, 100.0f));
    scene->addChild(node);
    // The vector is a distance and not a destination: from x 100 a throw of 700 ends at 800.
    HVActionHelper::playThrowAction(node, Vec2(700.0f, 600.0f), 1.0f);
    app.step(1.15);
    EXPECT_NEAR(node->getPositionX(), 800.0f, 1.0f);
    EXPECT_EQ(node->getParent(), scene);
    // The children are counted while the node is still attached, so its removal can be checked
    // without touching the node again.
    const auto children = scene->getChildrenCount();
    app.step(0.6);
    EXPECT_EQ(scene->getChildrenCount(), children - 1);
}

TEST_F(HVActionHelperTest, CloudLegsAreLongAndStayNearTheVisibleArea) {
    // A fixed seed makes the random legs the same in every run.
    engine::RandomHelper::seed(3);
    const float left = Common::getVisibleOrigin().x;
    const float right = left + Common::getVisibleSize().width;
    // Both starts lie 250 points outside the visible area, within the 300 points that the limits
    // below allow.
    for (const float start : {left - 250.0f, right + 250.0f}) {
        SCOPED_TRACE(start);
        engine::Node* node = engine::Node::create();
        node->setPosition(Vec2(start, 0.0f));
        scene->addChild(node);
        HVActionHelper::playCloudMoveAction(node);
        // The x of the last reversal, from which the length of the current leg is measured; the
        // first leg counts from the start.
        float turn = start;
        float previous = start;
        float direction = 0.0f;
        int turns = 0;
        // 3600 frames are a minute of movement at 60 frames per second.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            app.stepFrames(1);
            const float x = node->getPositionX();
            EXPECT_GE(x, left - 300.0f - 1.0f);
            EXPECT_LE(x, right + 300.0f + 1.0f);
            const float step = x - previous;
            // Frames without movement are skipped and keep the last direction, so a pause between
            // two legs is not taken for a reversal.
            if (step != 0.0f && direction != 0.0f && (step > 0.0f) != (direction > 0.0f)) {
                // The reversal shows one frame late, so the turning point is the previous x and
                // not the current one.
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
