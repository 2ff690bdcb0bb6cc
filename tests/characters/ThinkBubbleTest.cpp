// The stand-alone think bubble: opening and closing, its tap, drifts that are no tap, and the scene-tap
// hand-over it shares with the character's bubble.

#include "characters/ThinkBubble.h"

#include <cmath>

#include "characters/ModelFixture.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"

using modeltest::ModelScene;

namespace {

// Drives bubbles in a model scene with simulated touches and stepped time. A test opens one
// through openBubble, finds its cloud with cloudOf, presses at centreOf and then reads two
// results: the tap counters, and the scene-tap flag, which is off while a bubble is held and back
// on once the hold ends.
class ThinkBubbleTest : public ModelScene {
protected:
    void SetUp() override {
        ModelScene::SetUp();
        // The pictures have to be in place before a test calls ThinkBubble::create, so they are
        // written here, after the base class has set up the app.
        modeltest::writePicture(app, "pics/idea.png", modeltest::kRed, 20);
        modeltest::writePicture(app, "lock.png", modeltest::kGreen, 8);
    }
    /// An opened bubble at the position whose taps count into `taps[slot]`.
    ThinkBubble* openBubble(const engine::Vec2& position, int slot) {
        // Mirrors the order a bubble needs: create, place, set the callback, attach to the scene,
        // then show. The half second at the end lets the opening play out, since taps are refused
        // until then. A failed create is passed on as null for the caller to assert on.
        ThinkBubble* bubble = ThinkBubble::create("pics/idea.png", true);
        if (!bubble) return nullptr;
        bubble->setPosition(position);
        bubble->setOnThinkBubbleClickCallBack([this, slot](engine::Node*, GXTouchEvent*) { ++taps[slot]; });
        scene->addChild(bubble);
        bubble->showBubble(0);
        app.step(0.5);
        return bubble;
    }
    // The icon hangs directly under the cloud skeleton, so its parent is the cloud. The cast is
    // unchecked and relies on that nesting.
    static GXSkeletonAnimation* cloudOf(ThinkBubble* bubble) {
        return static_cast<GXSkeletonAnimation*>(bubble->getIcon()->getParent());
    }
    // Taken from the cloud's box in world coordinates, which is what touches are given in, and
    // worked out anew on each call.
    static engine::Vec2 centreOf(ThinkBubble* bubble) {
        const engine::Rect box = cloudOf(bubble)->getContentRectInWorld();
        return engine::Vec2(box.getMidX(), box.getMidY());
    }
    // Reads the flag from the save-data singleton, so it is shared by all bubbles and not tied to
    // one of them.
    static bool sceneTaps() { return GameSaveData::getInstance()->getIsClickScene(); }
    // A full tap with one finger: the frame between press and lift lets the press be handled, and
    // the 0.3 seconds afterwards let the cloud shrink back to its normal scale before the next
    // check.
    void tapAt(const engine::Vec2& point) {
        app.touchBegan(0, point);
        app.stepFrames(1);
        app.touchEnded(0, point);
        app.step(0.3);
    }

    // Slots 0 and 1 count the stand-alone bubbles and slot 2 the heroine's bubble, so a tap that
    // reaches the wrong bubble shows up in the wrong slot.
    int taps[3] = {0, 0, 0};
};

// Follows one bubble through its whole life: closed, opening, idle, pressed, tapped and closing.
// The steps build on each other, so their order and the time spent in each matter.
TEST_F(ThinkBubbleTest, OpensForTapsOnceItsOpeningHasPlayedAndATapRunsTheCallback) {
    ThinkBubble* bubble = ThinkBubble::create("pics/idea.png", true);
    ASSERT_NE(bubble, nullptr);
    bubble->setPosition(400, 300);
    bubble->setOnThinkBubbleClickCallBack([this](engine::Node*, GXTouchEvent*) { ++taps[0]; });
    scene->addChild(bubble);
    GXSprite* icon = bubble->getIcon();
    // The lock is a child of the icon. It reports itself visible while the icon is still hidden,
    // because isVisible gives a node's own flag and not whether it can be seen on screen.
    auto* lock = icon->getChildByName<GXSprite*>("lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->isVisible());
    EXPECT_EQ(lock->getPosition(), engine::Vec2(20, 0));
    EXPECT_FALSE(icon->isVisible());

    // Closed: presses go nowhere, and closing it again does nothing.
    tapAt(centreOf(bubble));
    bubble->hideBubble(0);
    // Two frames would be enough for a hide without delay to start "aniEnd", had it acted on the
    // closed bubble.
    app.stepFrames(2);
    EXPECT_EQ(cloudOf(bubble)->getAnimationName(0), "");
    EXPECT_EQ(taps[0], 0);

    // With a delay of 0.5, the opening is about 0.2 seconds in after 0.7 seconds, so the tap below
    // must be refused. That tap uses up a frame and 0.3 seconds itself; with 0.2 more the opening
    // is over and the idle animation runs.
    bubble->showBubble(0.5f);
    app.step(0.7);
    EXPECT_EQ(cloudOf(bubble)->getAnimationName(0), "aniStart");
    EXPECT_FALSE(bubble->getCanBubbleCall());
    tapAt(centreOf(bubble));
    EXPECT_EQ(taps[0], 0);
    app.step(0.2);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(bubble->getCanBubbleCall());
    EXPECT_EQ(cloudOf(bubble)->getAnimationName(0), "aniIdle");

    app.touchBegan(0, centreOf(bubble));
    // Holding for 0.3 seconds lets the cloud finish growing to 1.05, and the scene takes no taps
    // meanwhile.
    app.step(0.3);
    EXPECT_FALSE(sceneTaps());
    EXPECT_FLOAT_EQ(cloudOf(bubble)->getScaleX(), 1.05f);
    // No time is stepped before the checks that follow: the callback, the return of scene taps,
    // hiding the icon and disabling the bubble all happen within the lift itself. Only the
    // shrinking takes time.
    app.touchEnded(0, centreOf(bubble));
    EXPECT_TRUE(sceneTaps());
    EXPECT_EQ(taps[0], 1);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_FALSE(bubble->isEnabled());
    app.step(0.3);
    EXPECT_FLOAT_EQ(cloudOf(bubble)->getScaleX(), 1.0f);

    bubble->updateBubbleLock();
    EXPECT_FALSE(lock->isVisible());
    // The tap hid the icon but did not close the bubble, so hiding still has work to do: after the
    // 0.5 delay, 0.6 seconds is 0.1 into the closing animation.
    bubble->hideBubble(0.5f);
    app.step(0.6);
    EXPECT_EQ(cloudOf(bubble)->getAnimationName(0), "aniEnd");
}

// A press can be lost in two ways, by moving too far or by leaving the cloud. Either one must end
// the touch at once, while the finger is still down.
TEST_F(ThinkBubbleTest, ATouchThatDriftsOrLeavesTheCloudShrinksBackWithoutATap) {
    struct Case {
        const char* what;
        engine::Vec2 pressFromCentre;
        engine::Vec2 move;
    };
    // The cloud is 80 x 60: the first drift stays on it, the second leaves it after 10 points.
    const Case cases[] = {
        {"20 points on the cloud", {0, 0}, {20, 0}},
        {"off the cloud", {35, 0}, {10, 0}},
    };
    // Half the cloud's width is 40. The first case ends 20 from the centre, still inside, so the
    // distance alone cancels it; the second goes from 35 to 45 and crosses the edge.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThinkBubble* bubble = openBubble(engine::Vec2(400, 300), 0);
        ASSERT_NE(bubble, nullptr);
        const engine::Vec2 centre = centreOf(bubble);
        const engine::Vec2 start = centre + c.pressFromCentre;
        app.touchBegan(0, start);
        app.step(0.3);
        app.touchMoved(0, start + c.move);
        app.step(0.3);
        EXPECT_FLOAT_EQ(cloudOf(bubble)->getScaleX(), 1.0f);
        EXPECT_TRUE(sceneTaps());
        // The touch ended where the drift was noticed; lifting back on the cloud taps nothing.
        app.touchMoved(0, centre);
        app.touchEnded(0, centre);
        app.stepFrames(1);
        EXPECT_EQ(taps[0], 0);
        // The exact match shows that the shrink brought the box back to where it was, with no
        // leftover offset.
        EXPECT_EQ(centreOf(bubble), centre);

        // A fresh tap still counts, so the lost touch did not leave the bubble disabled or held.
        tapAt(centre);
        EXPECT_EQ(taps[0], 1);
        // The next case opens its bubble at the same spot and counts in the same slot, so both are
        // cleared.
        bubble->removeFromParent();
        taps[0] = 0;
    }
}

// Two stand-alone bubbles and the heroine's are open together, each pressed by its own finger. The
// first press must shut out the other two kinds alike, which shows that the hold is shared between
// them.
TEST_F(ThinkBubbleTest, WhileOneBubbleIsHeldOtherBubblesRefuseTouches) {
    modeltest::writeHeroine(app);
    ThinkBubble* held = openBubble(engine::Vec2(300, 300), 0);
    ThinkBubble* other = openBubble(engine::Vec2(600, 300), 1);
    Model* heroine = addModel(0, engine::Vec2(1000, 50));
    ASSERT_TRUE(held && other && heroine);
    heroine->setOnThinkBubbleClickCallBack([this](engine::Node*, GXTouchEvent*) { ++taps[2]; });
    heroine->startPopIdeaBubble(0, false, true);
    app.step(1.1);
    // A second finger would reach them; only the held press keeps them out.
    other->setTouchOneNodeOnce(false);
    heroine->getIdealBubble()->setTouchOneNodeOnce(false);
    const engine::Vec2 heroineBubble = bubbleCentre(heroine);

    app.touchBegan(0, centreOf(held));
    app.stepFrames(1);
    app.touchBegan(1, centreOf(other));
    app.touchBegan(2, heroineBubble);
    app.step(0.3);
    // A scale of 1 after 0.3 seconds means the second press was never taken up, not merely that
    // its tap was dropped.
    EXPECT_FLOAT_EQ(cloudOf(other)->getScaleX(), 1.0f);
    app.touchEnded(1, centreOf(other));
    app.touchEnded(2, heroineBubble);
    // Lifting the refused fingers must not hand taps back to the scene; that waits for the finger
    // that holds the bubble.
    EXPECT_FALSE(sceneTaps());
    app.touchEnded(0, centreOf(held));
    EXPECT_EQ(taps[0], 1);
    EXPECT_EQ(taps[1], 0);
    EXPECT_EQ(taps[2], 0);

    // With the hold over, both bubbles answer normally, so the refused presses left nothing
    // behind.
    app.step(1.1);
    tapAt(centreOf(other));
    app.step(1.1);
    tapAt(heroineBubble);
    EXPECT_EQ(taps[1], 1);
    EXPECT_EQ(taps[2], 1);
}

// The removed bubble can no longer see its finger lift, so leaving the scene has to end the hold.
// Otherwise the scene flag would stay off and the other bubbles would keep refusing touches.
TEST_F(ThinkBubbleTest, ABubbleRemovedWhileHeldLeavesOtherBubbleTapsWorking) {
    modeltest::writeHeroine(app);
    ThinkBubble* removed = openBubble(engine::Vec2(300, 300), 0);
    ThinkBubble* other = openBubble(engine::Vec2(600, 300), 1);
    Model* heroine = addModel(0, engine::Vec2(1000, 50));
    ASSERT_TRUE(removed && other && heroine);
    heroine->setOnThinkBubbleClickCallBack([this](engine::Node*, GXTouchEvent*) { ++taps[2]; });
    heroine->startPopIdeaBubble(0, false, true);
    app.step(1.1);

    // Kept in a variable because the bubble must not be asked for its centre once it has been
    // removed.
    const engine::Vec2 where = centreOf(removed);
    app.touchBegan(0, where);
    app.stepFrames(1);
    EXPECT_FALSE(sceneTaps());
    removed->removeFromParent();
    EXPECT_TRUE(sceneTaps());
    app.touchEnded(0, where);

    tapAt(centreOf(other));
    app.step(1.1);
    tapAt(bubbleCentre(heroine));
    EXPECT_EQ(taps[0], 0);
    EXPECT_EQ(taps[1], 1);
    EXPECT_EQ(taps[2], 1);
}

// The cancel lands 200 points from the centre, far beyond the cloud's half width of 40. Unlike a
// tap, it leaves the bubble enabled and runs no callback.
TEST_F(ThinkBubbleTest, AnEndBesideTheCloudLetsItTakeTouchesAgain) {
    ThinkBubble* bubble = openBubble(engine::Vec2(400, 300), 0);
    ASSERT_NE(bubble, nullptr);
    // Ended through a cancel far away, with no move in between.
    const engine::Vec2 centre = centreOf(bubble);
    app.touchBegan(0, centre);
    app.stepFrames(1);
    app.touchCancelled(0, centre + engine::Vec2(200, 0));
    app.step(0.3);
    EXPECT_EQ(taps[0], 0);
    EXPECT_TRUE(sceneTaps());
    EXPECT_TRUE(bubble->isEnabled());
    EXPECT_FLOAT_EQ(cloudOf(bubble)->getScaleX(), 1.0f);
    tapAt(centre);
    EXPECT_EQ(taps[0], 1);
}

TEST_F(ThinkBubbleTest, WithoutItsCloudSkeletonThereIsNoBubble) {
    // The icon picture exists from SetUp, so the unreadable skeleton is what makes create return
    // null.
    app.writeAsset(std::string(ThinkBubble::kSkeletonFile) + ".json", "{ not a skeleton");
    EXPECT_EQ(ThinkBubble::create("pics/idea.png", false), nullptr);
}

}  // namespace
