// The think bubble: its cycle, pop sound, presses and the scene-tap hand-over, the picture and lock, and the
// heroine's idea loop.

#include "characters/ModelFixture.h"

#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"

using modeltest::ModelScene;

namespace {

// The tests open the bubble with one of the start methods, step the clock to a known point of its
// cycle and touch it at its centre. They then read the picture, the animation and the scene tap
// flag. An accepted press turns that flag off; the release, or the character's removal, turns it
// on again.
class ModelBubbleTest : public ModelScene {
protected:
    // The callback counts into the fixture, so with two heroines in a test both add to the same
    // number. Null is passed on when creation fails, and the tests assert on it.
    Model* heroine(const engine::Vec2& position = engine::Vec2(400, 50)) {
        Model* model = addModel(0, position);
        if (model)
            model->setOnThinkBubbleClickCallBack([this](engine::Node*, GXTouchEvent*) { ++callbacks; });
        return model;
    }
    // Takes the first child of the bubble as its picture, with an unchecked cast. The bubble must
    // exist, and a child sorted in front of the picture would mislead every test that uses this.
    static GXSprite* iconOf(Model* model) {
        return static_cast<GXSprite*>(model->getIdealBubble()->getChildren().front());
    }
    // The flag lives in the shared save data and not in a model, so a press on one character's
    // bubble affects the whole scene.
    static bool sceneTaps() { return GameSaveData::getInstance()->getIsClickScene(); }
    void press(Model* model) { app.touchBegan(0, bubbleCentre(model)); }
    void release(Model* model) { app.touchEnded(0, bubbleCentre(model)); }
    /// A press and its release a frame later, then a wait that lets the scene tap throttle open again.
    void tapBubble(Model* model) {
        // The centre is taken once, before the press, so that the release lands on the same point
        // although a held bubble changes its scale.
        const engine::Vec2 centre = bubbleCentre(model);
        app.touchBegan(0, centre);
        app.stepFrames(1);
        app.touchEnded(0, centre);
        app.step(1.1);
    }
    // Compares with the saved scale and not with 1, because the bubble is mirrored and its x scale
    // rests at -1.
    static void expectRestScale(GXSkeletonAnimation* bubble) {
        EXPECT_FLOAT_EQ(bubble->getScaleX(), bubble->getSavedScaleX());
        EXPECT_FLOAT_EQ(bubble->getScaleY(), bubble->getSavedScaleY());
    }

    int callbacks = 0;
};

TEST_F(ModelBubbleTest, OpensWithItsPopAndATapRunsTheCallbackAndCloses) {
    modeltest::writeHeroine(app);
    writeSounds({"Common:014", "Common:078"});
    Model* model = heroine();
    ASSERT_NE(model, nullptr);
    GXSkeletonAnimation* bubble = model->getIdealBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(bubble->getScaleX(), -1.0f);

    // At 0.2 s the bubble is visible but has neither picture nor touch. Both come at about 0.3 s,
    // so the check at 0.5 s finds it fully open with one pop played.
    model->startPopIdeaBubble(0, true, true);
    app.step(0.2);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_FALSE(iconOf(model)->isVisible());
    EXPECT_FALSE(bubble->isEnabled());
    app.step(0.3);
    EXPECT_TRUE(iconOf(model)->isVisible());
    EXPECT_TRUE(bubble->isEnabled());
    EXPECT_TRUE(model->isPopIdeaVisible());
    EXPECT_EQ(plays("Common:014"), 1);

    press(model);
    app.stepFrames(1);
    EXPECT_FALSE(sceneTaps());
    release(model);
    // The flag, the callback, the picture and the touch state are all checked before another frame
    // is stepped: the release itself must settle them. Only the closing animation needs the next
    // frame.
    EXPECT_TRUE(sceneTaps());
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(iconOf(model)->isVisible());
    EXPECT_FALSE(bubble->isEnabled());
    app.stepFrames(1);
    EXPECT_EQ(bubble->getAnimationName(0), "aniEnd");
    EXPECT_FALSE(model->isPopIdeaVisible());
    EXPECT_EQ(plays("Common:078"), 1);
    expectRestScale(bubble);
}

// The presses come at about 0.6, 4.7 and 8.8 s, since each round takes 1.1 s in tapBubble and 3 s
// more, so they meet different points of the cycle. A refused press must leave the scene taps on,
// and it must not close the bubble or stop its cycle.
TEST_F(ModelBubbleTest, WithoutTapsEnabledEveryPressOfTheCycleIsRefused) {
    modeltest::writeHeroine(app);
    Model* model = heroine();
    ASSERT_NE(model, nullptr);
    model->startPopIdeaBubble(0, false, false);
    app.step(0.6);
    EXPECT_TRUE(iconOf(model)->isVisible());
    for (int attempt = 0; attempt < 3; ++attempt) {
        tapBubble(model);
        EXPECT_TRUE(sceneTaps());
        app.step(3.0);
    }
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(iconOf(model)->isVisible());
}

TEST_F(ModelBubbleTest, StayAndPauseOfTheRow) {
    struct Case {
        float stay;
        // Whether the picture is visible at 4, 11 and 12 s. For a stay of 3 these moments fall
        // after the close at 3.4 s, just before the next opening at 11.4 s, and after its picture
        // at 11.7 s.
        std::vector<bool> openAt4And11And12;
    };
    // Open from 0.3 s; a stay of 3 closes at 3.4 s and the pause of 8 opens again at 11.4 s (the picture
    // from 11.7 s); a stay of 101 never closes by itself.
    const Case cases[] = {
        {3.0f, {false, false, true}},
        {101.0f, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stay);
        // The row is changed before the heroine is created, so that she is built with the new
        // stay. The pause keeps the row's own value.
        replaceRow("mirra", [&c](ModelConfig& row) { row.bubbleStaySeconds = c.stay; });
        modeltest::writeHeroine(app);
        Model* model = heroine();
        ASSERT_NE(model, nullptr);
        model->startPopIdeaBubble(0, false, true);
        app.step(4.0);
        EXPECT_EQ(iconOf(model)->isVisible(), c.openAt4And11And12[0]);
        app.step(7.0);
        EXPECT_EQ(iconOf(model)->isVisible(), c.openAt4And11And12[1]);
        app.step(1.0);
        EXPECT_EQ(iconOf(model)->isVisible(), c.openAt4And11And12[2]);
        model->removeFromParent();
    }
}

TEST_F(ModelBubbleTest, PopSoundsOnlyOnScreen) {
    struct Case {
        float x;
        int plays;
    };
    const Case cases[] = {{400.0f, 1}, {-600.0f, 0}};
    modeltest::writeHeroine(app);
    writeSounds({"Common:014"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // The play count runs on through both cases, so each one compares with the count from
        // before its own opening.
        const int before = plays("Common:014");
        Model* model = heroine(engine::Vec2(c.x, 50));
        ASSERT_NE(model, nullptr);
        model->startPopIdeaBubble(0, true, true);
        app.step(0.5);
        EXPECT_EQ(plays("Common:014") - before, c.plays);
        model->removeFromParent();
    }
}

// Openings 1, 4 and 7 sound, so the running total goes from 1 to 2 at the fourth and to 3 at the
// seventh.
TEST_F(ModelBubbleTest, CountedPopSoundsOnTheFirstOfEveryThreeOpenings) {
    replaceRow("mirra", [](ModelConfig& row) {
        row.bubbleStaySeconds = 1.0f;
        row.bubblePauseSeconds = 1.0f;
    });
    modeltest::writeHeroine(app);
    writeSounds({"Common:014"});
    Model* model = heroine();
    ASSERT_NE(model, nullptr);
    model->setPlaySoundByBubbleCount(true);
    model->startPopIdeaBubble(0, true, true);
    // One opening every 0.3 + 0.1 + 1 + 1 s; the pop comes 0.2 s into it.
    const int expected[] = {1, 1, 1, 2, 2, 2, 3};
    // Puts every check 0.1 s after a pop: the pops are due at 0.2, 2.6, 5.0 s and so on, the
    // checks at 0.3, 2.7, 5.1 s. Without this offset a check could fall on the same frame as the
    // pop.
    app.step(0.3);
    for (int opening = 0; opening < 7; ++opening) {
        EXPECT_EQ(plays("Common:014"), expected[opening]) << "opening " << opening + 1;
        app.step(2.4);
    }
}

// Leaving the bubble by 25 units gives up the press for good. Coming back to the centre before the
// release does not revive it, but the scene taps and the rest scale must still be restored.
TEST_F(ModelBubbleTest, DragAwayAndBackRunsNoCallback) {
    modeltest::writeHeroine(app);
    Model* model = heroine();
    ASSERT_NE(model, nullptr);
    model->startPopIdeaBubble(0, false, true);
    app.step(0.6);
    const engine::Vec2 centre = bubbleCentre(model);
    app.touchBegan(0, centre);
    app.step(0.3);
    // The held bubble grows. The absolute value is needed because its x scale is negative.
    EXPECT_GT(std::fabs(model->getIdealBubble()->getScaleX()), 1.0f);
    app.touchMoved(0, centre + engine::Vec2(25, 0));
    app.stepFrames(1);
    app.touchMoved(0, centre);
    app.stepFrames(1);
    app.touchEnded(0, centre);
    app.step(0.3);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(sceneTaps());
    expectRestScale(model->getIdealBubble());
    // The bubble never moved with the finger.
    EXPECT_EQ(bubbleCentre(model), centre);

    // The scene tap throttle lets one press through a second.
    app.touchBegan(0, centre);
    // Only about 0.6 s have passed since the first press, so this one is throttled and the flag
    // stays on. Another 0.5 s makes it about 1.1 s, and the next press goes through.
    EXPECT_TRUE(sceneTaps());
    app.touchEnded(0, centre);
    app.step(0.5);
    app.touchBegan(0, centre);
    EXPECT_FALSE(sceneTaps());
    app.touchEnded(0, centre);
    // One call in all: neither the dragged press nor the throttled one added to the count.
    EXPECT_EQ(callbacks, 1);
}

// Each round opens the bubble again and presses it. If a press took the enlarged scale for the
// rest scale, the error would grow from tap to tap and show after ten. Every round lasts longer
// than the throttle's second, so all ten taps count.
TEST_F(ModelBubbleTest, TenTapsLeaveTheRestScale) {
    modeltest::writeHeroine(app);
    Model* model = heroine();
    ASSERT_NE(model, nullptr);
    for (int tap = 0; tap < 10; ++tap) {
        model->startPopIdeaBubble(0, false, true);
        app.step(0.6);
        tapBubble(model);
    }
    EXPECT_EQ(callbacks, 10);
    expectRestScale(model->getIdealBubble());
}

TEST_F(ModelBubbleTest, CharacterLeavingDuringAPressGivesTheSceneTapsBack) {
    modeltest::writeHeroine(app);
    Model* leaving = heroine(engine::Vec2(300, 50));
    Model* staying = heroine(engine::Vec2(900, 50));
    ASSERT_TRUE(leaving && staying);
    leaving->startPopIdeaBubble(0, false, true);
    staying->startPopIdeaBubble(0, false, true);
    app.step(0.6);

    press(leaving);
    app.stepFrames(1);
    EXPECT_FALSE(sceneTaps());
    leaving->removeFromParent();
    // Checked straight after the removal. The released finger can no longer reach the bubble, so
    // if leaving did not restore the flag, it would stay off for everybody.
    EXPECT_TRUE(sceneTaps());
    // Ends touch 0, which is still down, before the other bubble is tapped with the same touch
    // number.
    app.touchEnded(0, engine::Vec2(0, 0));

    // The throttle still counts from the press on the character that left, so the second has to
    // pass before the other bubble can be tapped.
    app.step(1.1);
    tapBubble(staying);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ModelBubbleTest, PictureScaleAndLockKeepTheirSizeOnScreen) {
    modeltest::writeHeroine(app);
    modeltest::writePicture(app, "pics/chair.png", modeltest::kRed, 100);
    Model* model = heroine();
    ASSERT_NE(model, nullptr);
    // The character's scale is set before the picture, because the lock's scale is worked out from
    // both when the picture changes.
    model->setScale(0.6f);
    model->changeBubbleIcon("pics/chair.png", 0.5f, 0.5f);
    GXSprite* icon = iconOf(model);
    EXPECT_EQ(icon->getSpriteFileName(), "pics/chair.png");
    EXPECT_FLOAT_EQ(icon->getSavedScaleX(), 0.5f);
    auto* lock = icon->getChildByName<GXSprite*>("lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getLocalZOrder(), 999);
    // The lock hangs under the picture and so inherits both scales. 1 / 0.5 / 0.6 is about 3.33,
    // and 3.33 x 0.5 x 0.6 gives 1 again, its natural size.
    EXPECT_NEAR(lock->getScaleX(), 1.0f / 0.5f / 0.6f, 1e-4);
    EXPECT_EQ(lock->getPosition(), engine::Vec2(10, 10));
    EXPECT_FALSE(lock->isVisible());
    model->updateBubbleLock(true);
    EXPECT_TRUE(lock->isVisible());
}

// The saved number is the zero-based index of the icon to show next, while the file names count
// from 1. A saved 6 shows 007.png and saves 0, the start of the next round; 0 shows 001.png and
// saves 1. Numbers outside 0 to 6, such as 9 and -3, start again at the first icon.
TEST_F(ModelBubbleTest, HeroineIdeaIconsRunThroughSevenAcrossLaunches) {
    struct Case {
        int saved;
        int icon;
        int savedAfter;
    };
    const Case cases[] = {{6, 7, 0}, {0, 1, 1}, {9, 1, 1}, {-3, 1, 1}};
    modeltest::writeHeroine(app);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        GameSaveData::getInstance()->setMirraIconIndex(c.saved);
        Model* model = heroine();
        ASSERT_NE(model, nullptr);
        model->startPopMirraIdeaBubbleLoop(0, false);
        app.stepFrames(2);
        EXPECT_EQ(model->getMirraBubbleIconIndex(), c.icon - 1);
        EXPECT_EQ(iconOf(model)->getSpriteFileName(), "game/02_main/mirraicon/00" + std::to_string(c.icon) + ".png");
        EXPECT_EQ(GameSaveData::getInstance()->getMirraIconIndex(), c.savedAfter);
        model->removeFromParent();
    }
}

TEST_F(ModelBubbleTest, HeroineIdeaLoopShowsEachIconFiveSecondsUntilATap) {
    modeltest::writeHeroine(app);
    Model* model = heroine();
    ASSERT_NE(model, nullptr);
    // The loop starts after 1 s. The first icon is open at 1.6 s and gone at 6.6 s, and at 11.6 s
    // the second one is open.
    model->startPopMirraIdeaBubbleLoop(1.0f, false);
    app.step(1.6);
    EXPECT_EQ(model->getMirraBubbleIconIndex(), 0);
    EXPECT_TRUE(iconOf(model)->isVisible());
    app.step(5.0);
    EXPECT_FALSE(iconOf(model)->isVisible());
    app.step(5.0);
    EXPECT_EQ(model->getMirraBubbleIconIndex(), 1);
    EXPECT_TRUE(iconOf(model)->isVisible());

    tapBubble(model);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(model->getActionByTag(Model::kTagMirraIdeaLoop), nullptr);
    // 12 s is more than the 10 s between the checks of the first and the second icon, so a loop
    // that was still running would have moved the index on.
    app.step(12.0);
    EXPECT_EQ(model->getMirraBubbleIconIndex(), 1);
    EXPECT_FALSE(iconOf(model)->isVisible());
}

// Whether the bubble is open is decided when the delay is over, not when the close is asked for.
// The first request comes due at 0.2 s, before the picture appears at about 0.3 s, and is dropped.
// The second finds the picture and closes between 0.4 and 0.6 s after the call.
TEST_F(ModelBubbleTest, DelayedCloseOnlyOfAnOpenBubble) {
    modeltest::writeHeroine(app);
    Model* model = heroine();
    ASSERT_NE(model, nullptr);
    model->startPopIdeaBubble(0, false, true);
    model->endPopIdeaBubble(0.2f);
    // The picture is not shown yet when the delay is over: the cycle goes on.
    app.step(0.6);
    EXPECT_TRUE(iconOf(model)->isVisible());
    model->endPopIdeaBubble(0.5f);
    app.step(0.4);
    EXPECT_TRUE(iconOf(model)->isVisible());
    app.step(0.2);
    EXPECT_FALSE(iconOf(model)->isVisible());
    EXPECT_EQ(model->getIdealBubble()->getAnimationName(0), "aniEnd");
}

}  // namespace
