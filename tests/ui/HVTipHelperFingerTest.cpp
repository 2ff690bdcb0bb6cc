/*
 * Plays the finger and pinch hints on a parent node and follows them by stepping the app. A finger
 * is a named child of the parent: a play call finds or creates it, gives it tagged actions and
 * returns it, and it stays attached after its hint ends, so later calls use the same one again.
 * The tests therefore check names, child counts and returned pointers as well as position and
 * opacity. The pinch hint uses a skeleton that the fixture writes to disk first, and it is
 * remembered per game so that it shows only once.
 */
#include <string>

#include "TipHelperFixture.h"
#include "engine/Action.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"

namespace {

using engine::Vec2;
using tiptest::TipHelperTest;

// Adds a small skeleton to the shared fixture, so the pinch tests can choose whether the expected
// animation exists in it.
class FingerTipTest : public TipHelperTest {
protected:
    /// The pinch skeleton with one animation of 0.5 s, named as given.
    void writePinch(const char* animation) const {
        // Picture, atlas and skeleton data share this base path and differ only in the extension.
        const std::string base = HVTipHelper::kPinchSkeleton;
        app.writeAsset(base + ".png", testsupport::encodePng(testsupport::Pixels::filled(32, 32, 255, 255, 255, 255)));
        app.writeAsset(base + ".atlas",
                       "\nfinger.png\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\nhand\n  rotate: false\n"
                       "  xy: 0, 0\n  size: 32, 32\n  orig: 32, 32\n  offset: 0, 0\n  index: -1\n");
        // The attachment name matches the atlas region "hand", which ties the slot to the picture.
        // The last key at 0.5 s sets the length of the animation.
        app.writeAsset(base + ".json", std::string(R"({"bones": [{"name": "root"}],
            "slots": [{"name": "hand", "bone": "root", "attachment": "hand"}],
            "skins": {"default": {"hand": {"hand": {"width": 32, "height": 32}}}},
            "animations": {")") + animation + R"(": {"bones": {"root": {"rotate": [
                {"time": 0, "angle": 0}, {"time": 0.5, "angle": 10}]}}}}})");
    }
};

TEST_F(FingerTipTest, DragFingerTurnsAndMovesInTheDerivedTime) {
    const struct {
        Vec2 to;
        float rotation;
        float moveTime;
    } cases[] = {
        {Vec2(400, 500), -90.0f, 1.5f},  // distance 500: capped
        {Vec2(300, 100), 0.0f, 0.8f},    // distance 200
    };
    const Vec2 from(100, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        int passes = 0;
        // The 2 is the number of passes, the move time of 0 asks for the derived one, and the last
        // value is the pause between passes.
        GXSprite* finger =
            HVTipHelper::playFingerDragTip(parent, from, c.to, 0.0f, 2, [&] { ++passes; }, 0.0f, 1.0f);
        ASSERT_NE(finger, nullptr);
        EXPECT_EQ(parent->getChildByName(HVTipHelper::kDragFingerName), finger);
        EXPECT_EQ(finger->getLocalZOrder(), 900000);
        EXPECT_FLOAT_EQ(finger->getRotation(), c.rotation);
        EXPECT_EQ(finger->getPosition(), from);
        EXPECT_EQ(finger->getOpacity(), 0);

        // Fade in 0.1 s, then the move.
        const double reached = stepUntil(3.0, [&] { return finger->getPosition().distance(c.to) < 0.5f; });
        EXPECT_NEAR(reached, 0.1 + c.moveTime, 0.05);
        // The callback opens a pass, so it has run once by the time the first drag arrives.
        EXPECT_EQ(passes, 1);
        ASSERT_NE(finger->getActionByTag(HVTipHelper::kTagDragTip), nullptr);
        // Two drags a pass, then the pause: the second pass opens after 2 x (0.1 + T + 0.1) + 0.3 + 1.
        stepUntil(10.0, [&] { return passes == 2; });
        // More than enough time for a third pass, which must not come.
        app.step(10.0);
        EXPECT_EQ(passes, 2);
        EXPECT_EQ(finger->getNumberOfRunningActions(), 0);
    }
    // The second case used the finger left by the first and did not add another.
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(FingerTipTest, AGivenMoveTimeWins) {
    GXSprite* finger = HVTipHelper::playFingerPlaceTip(parent, Vec2(0, 0), Vec2(500, 0), 0.0f, 1, 0.3f, 0.0f);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->getLocalZOrder(), 500);
    // The fade of 0.1 s and the given 0.3 s make 0.4 s, whatever the distance of 500 points would
    // have led to.
    EXPECT_NEAR(stepUntil(2.0, [&] { return finger->getPositionX() > 499.5f; }), 0.4, 0.05);
}

TEST_F(FingerTipTest, OnlyTheDragTipCancelsAPendingStart) {
    using Play = std::function<GXSprite*(float delay, const std::function<void()>& callback)>;
    engine::Node* p = parent;
    const struct {
        const char* what;
        Play play;
        int tag;
        // Tells whether the start scheduled by the first call survives a second call made before
        // it is due.
        bool firstStillStarts;
    } cases[] = {
        {"drag",
         [p](float delay, const std::function<void()>& cb) {
             return HVTipHelper::playFingerDragTip(p, Vec2(0, 0), Vec2(100, 0), delay, 1, cb, 0.0f, 0.0f);
         },
         HVTipHelper::kTagDragTip, false},
        {"drag once",
         [p](float delay, const std::function<void()>& cb) {
             return HVTipHelper::playFingerDragOnceTip(p, Vec2(0, 0), Vec2(100, 0), delay, 1, cb, 0.0f, 0.0f);
         },
         HVTipHelper::kTagDragOnceTip, true},
        {"place",
         [p](float delay, const std::function<void()>&) {
             return HVTipHelper::playFingerPlaceTip(p, Vec2(0, 0), Vec2(100, 0), delay, 1, 0.0f, 0.0f);
         },
         HVTipHelper::kTagPlaceTip, true},
        {"point",
         [p](float delay, const std::function<void()>&) {
             return HVTipHelper::playFingerPointTip(p, kDirectionLeft, Vec2(100, 100), delay, 0.0f, 1);
         },
         HVTipHelper::kTagPointTip, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int firstStarts = 0;
        GXSprite* finger = c.play(1.0f, [&] { ++firstStarts; });
        ASSERT_NE(finger, nullptr);
        app.step(0.5);
        // The second call comes at 0.5 s and is due only 5 s later, so whatever has started at the
        // next check, at 1.1 s, belongs to the first call with its delay of 1 s.
        EXPECT_EQ(c.play(5.0f, nullptr), finger);
        app.step(0.6);
        EXPECT_EQ(finger->getActionByTag(c.tag) != nullptr, c.firstStillStarts);
        // The place and point hints take no callback, so for them the running action is the only
        // evidence.
        if (c.tag == HVTipHelper::kTagDragTip || c.tag == HVTipHelper::kTagDragOnceTip) {
            EXPECT_EQ(firstStarts, c.firstStillStarts ? 1 : 0);
        }
        finger->removeFromParent();
    }
}

TEST_F(FingerTipTest, PointFingerSitsOffTheTargetByDirectionAndPokesHalfWay) {
    const struct {
        int direction;
        float rotation;
        Vec2 offset;
    } cases[] = {
        {kDirectionLeft, 90.0f, Vec2(-16, 0)},  {kDirectionRight, -90.0f, Vec2(16, 0)},
        {kDirectionTop, 180.0f, Vec2(0, 16)},   {kDirectionBottom, 0.0f, Vec2(0, -16)},
        {4, -135.0f, Vec2(16, 16)},
    };
    // The hint takes a world point, and moving the parent away from the origin makes a missing
    // conversion visible.
    parent->setPosition(50, 50);
    const Vec2 p(150, 150);  // the world point (200, 200) in the parent
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        GXSprite* finger = HVTipHelper::playFingerPointTip(parent, c.direction, Vec2(200, 200), 0.0f, 1.0f, 1);
        ASSERT_NE(finger, nullptr);
        // The name carries the direction, so each direction has a finger of its own, and the five
        // cases leave five children.
        EXPECT_EQ(finger->getName(), "finger_point_tip_" + std::to_string(c.direction));
        EXPECT_EQ(finger->getLocalZOrder(), 10000);
        EXPECT_FLOAT_EQ(finger->getRotation(), c.rotation);
        EXPECT_EQ(finger->getPosition(), p + c.offset);
        EXPECT_EQ(finger->getSavedPosition(), p + c.offset);
        EXPECT_EQ(finger->getOpacity(), 0);
        // A poke covers half of the way to the target: pointing left, the finger rests at (134,
        // 150) and moves to (142, 150).
        const Vec2 target = p + c.offset * 0.5f;
        EXPECT_NEAR(stepUntil(1.0, [&] { return finger->getPosition().distance(target) < 0.01f; }), 0.25, 0.05);
    }
    EXPECT_EQ(parent->getChildrenCount(), 5u);
}

TEST_F(FingerTipTest, StoppingPointFingersLeavesTheSlantingOneRunning) {
    GXSprite* left = HVTipHelper::playFingerPointTip(parent, kDirectionLeft, Vec2(100, 100), 0.0f, 1.0f, 10);
    GXSprite* slanting =
        HVTipHelper::playFingerPointTip(parent, 4, Vec2(100, 100), 0.0f, 1.0f, 10);
    app.step(0.3);
    // The stop reaches the finger of the left direction but not that of direction 4, which keeps
    // its action.
    HVTipHelper::stopFingerPointTip(parent);
    EXPECT_EQ(left->getActionByTag(HVTipHelper::kTagPointTip), nullptr);
    EXPECT_NE(slanting->getActionByTag(HVTipHelper::kTagPointTip), nullptr);
    // The stopped finger fades out over the next frames and is not hidden at once.
    app.step(0.3);
    EXPECT_EQ(left->getOpacity(), 0);
    EXPECT_EQ(left->getParent(), parent);  // kept for the next call
}

TEST_F(FingerTipTest, StopsFadeOrHideTheirFingerAndKeepIt) {
    const struct {
        const char* name;
        std::function<void()> stop;
        bool hiddenAtOnce;
    } cases[] = {
        {"drag", [this] { HVTipHelper::stopFingerDragTip(parent); }, false},
        {"drag hidden", [this] { HVTipHelper::stopFingerDragTip2(parent); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GXSprite* finger =
            HVTipHelper::playFingerDragTip(parent, Vec2(0, 0), Vec2(100, 0), 0.0f, 5, nullptr, 0.0f, 0.0f);
        // By now the fade-in is over and the drag is moving, so the stop interrupts a running
        // hint.
        app.step(0.2);
        ASSERT_TRUE(finger->isVisible());
        c.stop();
        // One stop fades the finger, which stays visible for the moment; the other hides it within
        // the call.
        EXPECT_EQ(finger->isVisible(), !c.hiddenAtOnce);
        app.step(0.25);
        if (!c.hiddenAtOnce) {
            EXPECT_EQ(finger->getOpacity(), 0);
        }
        EXPECT_EQ(finger->getNumberOfRunningActions(), 0);
        EXPECT_EQ(parent->getChildByName(HVTipHelper::kDragFingerName), finger);
    }
    // Stops without a finger do nothing.
    engine::Node* empty = engine::Node::create();
    HVTipHelper::stopFingerDragOnceTip(empty);
    HVTipHelper::stopFingerPlaceTip(empty);
    HVTipHelper::stopFingerTouchTip(empty);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
}

TEST_F(FingerTipTest, TouchTipsAddUpWithoutAStop) {
    GXSprite* finger = HVTipHelper::playFingerTouchTip(parent, Vec2(40, 60), 1.0f);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->getPosition(), Vec2(40, 60));
    EXPECT_EQ(finger->getOpacity(), 255);
    EXPECT_EQ(HVTipHelper::playFingerTouchTip(parent, Vec2(40, 60), 1.0f), finger);
    // Each call adds two actions and leaves the earlier ones alone, so two calls make four, and
    // the sound is heard four times.
    EXPECT_EQ(finger->getNumberOfRunningActions(), 4);
    app.step(0.1);
    EXPECT_EQ(plays("sound/Common_027.mp3"), 4u);

    HVTipHelper::stopFingerTouchTip(parent);
    // The stop clears all four and puts a single fade in their place.
    EXPECT_EQ(finger->getNumberOfRunningActions(), 1);  // the fade
    app.step(0.2);
    EXPECT_EQ(finger->getOpacity(), 0);
}

TEST_F(FingerTipTest, PinchShowsOncePerGameUntilCleared) {
    writePinch(HVTipHelper::kPinchAnimation);
    GXSkeletonAnimation* pinch = HVTipHelper::playFingerPinchTip(GAME_TOAST, parent, Vec2(30, 40), 0.0f);
    ASSERT_NE(pinch, nullptr);
    EXPECT_EQ(pinch->getName(), HVTipHelper::kPinchFingerName);
    EXPECT_EQ(pinch->getLocalZOrder(), 100);
    EXPECT_EQ(pinch->getPosition(), Vec2(30, 40));
    app.step(0.2);
    EXPECT_EQ(pinch->getPlayingAnimationName(0), HVTipHelper::kPinchAnimation);
    // Four times the animation's 0.5 s between the fades.
    app.step(1.85);
    EXPECT_EQ(pinch->getOpacity(), 255);
    app.step(0.3);
    EXPECT_EQ(pinch->getOpacity(), 0);

    // The game has already shown the hint, so nothing is played, although the node is still there.
    // Another game is counted separately and gets the same node back.
    EXPECT_EQ(HVTipHelper::playFingerPinchTip(GAME_TOAST, parent, Vec2(30, 40), 0.0f), nullptr);
    EXPECT_EQ(HVTipHelper::playFingerPinchTip(GAME_TEA, parent, Vec2(30, 40), 0.0f), pinch);
    HVTipHelper::clearFingerPinchTipsState(GAME_TOAST);
    EXPECT_EQ(HVTipHelper::playFingerPinchTip(GAME_TOAST, parent, Vec2(30, 40), 0.0f), pinch);
    // Clearing one game leaves the other marked as shown; the call without an argument clears that
    // one too.
    EXPECT_EQ(HVTipHelper::playFingerPinchTip(GAME_TEA, parent, Vec2(30, 40), 0.0f), nullptr);
    HVTipHelper::clearFingerPinchTipsState();
    EXPECT_EQ(HVTipHelper::playFingerPinchTip(GAME_TEA, parent, Vec2(30, 40), 0.0f), pinch);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(FingerTipTest, PinchWithoutItsAnimationOnlyFadesInAndOut) {
    // The skeleton loads, but the animation the hint asks for is not in it.
    writePinch("idle");
    GXSkeletonAnimation* pinch = HVTipHelper::playFingerPinchTip(GAME_TOAST, parent, Vec2(30, 40), 0.0f);
    ASSERT_NE(pinch, nullptr);
    EXPECT_TRUE(app.logContains("aniTips"));
    // With no animation to wait for, both fades are over within 0.35 s, where the full hint takes
    // more than 2 s.
    app.step(0.35);
    EXPECT_EQ(pinch->getOpacity(), 0);
    EXPECT_EQ(pinch->getNumberOfRunningActions(), 0);
}

TEST_F(FingerTipTest, NothingStartsWithoutAFinger) {
    engine::Node* other = engine::Node::create();
    scene->addChild(other);
    // The picture exists but cannot be decoded, so no finger can be created from it.
    app.writeAsset(HVTipHelper::kFingerPicture, "not a picture");
    // Another kind of node under a finger's name is no finger either.
    other->addChild(engine::Node::create(), 0, HVTipHelper::kTouchFingerName);
    EXPECT_EQ(HVTipHelper::playFingerDragTip(other, Vec2(), Vec2(1, 1), 0.0f, 1, nullptr, 0.0f, 0.0f), nullptr);
    EXPECT_EQ(HVTipHelper::playFingerTouchTip(other, Vec2(), 1.0f), nullptr);
    EXPECT_EQ(HVTipHelper::playFingerDragOnceTip(nullptr, Vec2(), Vec2(1, 1), 0.0f, 1, nullptr, 0.0f, 0.0f), nullptr);
    // The one child is the plain node added above, so the failed calls have left nothing behind.
    EXPECT_EQ(other->getChildrenCount(), 1u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0);

    // The point hint knows five directions only.
    EXPECT_EQ(HVTipHelper::playFingerPointTip(parent, 5, Vec2(), 0.0f, 0.0f, 1), nullptr);
    EXPECT_EQ(HVTipHelper::playFingerPointTip(parent, -1, Vec2(), 0.0f, 0.0f, 1), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    // A pinch skeleton that cannot be loaded shows nothing and does not count as shown.
    EXPECT_EQ(HVTipHelper::playFingerPinchTip(GAME_TOAST, parent, Vec2(), 0.0f), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    writePinch(HVTipHelper::kPinchAnimation);
    // The same game succeeds once the files are there, which shows that the failed attempt was not
    // recorded.
    EXPECT_NE(HVTipHelper::playFingerPinchTip(GAME_TOAST, parent, Vec2(), 0.0f), nullptr);
}

}  // namespace
