// The toast oven step on its stand-ins: the entry, the swipe that pushes the dish in, the arrow hint, the
// switch, the baking with the oven's looping sound, the door opening, the hand-over to the cutting step and
// the photo hooks.

#include <gtest/gtest.h>

#include <string>

#include "PlaceholderArt.h"
#include "ToastArt.h"
#include "ToastPlay.h"
#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "cooking/toast/P009_02.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXSprite.h"
#include "support/CookingPageHarness.h"
#include "support/LayoutWriter.h"
#include "ui/Interaction.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::toast;

using namespace toastplay;

// Fixture for the oven step. A test enters the page with open() or toSwitch() before it swipes,
// taps or reads nodes, and oven then points to that page.
class P009_02Test : public ToastPlay {
protected:
    P009_02Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "toast"});
        // Registers the cutting step as the target of the page change, so built(GAME_TOAST_3) can
        // count it.
        pages.add<GAME_TOAST_3>();
    }

    P009_02* open() {
        oven = enterPage<P009_02>(GAME_TOAST_2);
        return oven;
    }
    bool shows(const std::string& name) const { return node(name)->isVisible(); }
    /// From the entry to the switch taking its click.
    void toSwitch() {
        open();
        // Works on the page that open() has just entered, so the two calls cannot change places.
        ovenToSwitch();
    }

    P009_02* oven = nullptr;
};

TEST_F(P009_02Test, EntersWithStarOneLitAtOnceAndTheDishSlidesUpFromBelow) {
    const PLoader* entry = PLoader::getLoader(GAME_TOAST_2);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    // Lit in the first frame, without the star's animation: the count never went through 0.
    ASSERT_EQ(recorded("stars").size(), 1u);
    EXPECT_EQ(recorded("stars")[0].value, 1);
    // The saved position is the goal of the slide. At the entry the tray stands more than 300
    // points below it, after kDishReady exactly on it.
    const Vec2 rest = base("roll")->getSavedPosition();
    EXPECT_NEAR(rest.x, art::kTray.x, 0.01);
    EXPECT_LT(node("roll")->getPositionY(), rest.y - 300);
    for (const char* hidden : {"close", "finger", "stickarrowdown"}) EXPECT_FALSE(shows(hidden)) << hidden;
    EXPECT_EQ(node("oven002_B")->getOpacity(), 0);
    // The open door has to be drawn in front of the tray; with the order reversed the tray would
    // cover it.
    EXPECT_GT(node("open")->getLocalZOrder(), node("roll")->getLocalZOrder());
    run(kDishReady);
    EXPECT_EQ(node("roll")->getPosition(), rest);
    run(1.3);
    EXPECT_FALSE(shows("stickarrowdown"));
    run(0.2);
    EXPECT_TRUE(shows("stickarrowdown")) << "the arrow hint starts 1.5 s after the tray's arrival";
    EXPECT_EQ(litStars(), 1);
}

TEST_F(P009_02Test, ASwipeWhileTheTraySlidesInPushesNothingAndTheDishTakesOnlyLaterOnes) {
    open();
    run(0.2);
    swipeDish(0, 30);
    // Waiting for the tray's arrival shows that the early swipe was not kept and carried out late.
    // The same swipe then pushes the dish in, so it was refused for its moment and not for its
    // direction.
    run(kDishReady);
    EXPECT_FALSE(oven->isDishIn());
    EXPECT_TRUE(soundStarts("Common:074").empty());
    swipeDish(0, 30);
    EXPECT_TRUE(oven->isDishIn());
}

TEST_F(P009_02Test, ALayoutWithoutANodeBuildsNoPage) {
    // A bare root panel takes the layout's place before the page is created, so the lookup of its
    // nodes fails and the create function returns null.
    app.writeAsset(art::kOvenLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_TOAST_2)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P009_02: layout \"game/json/p009_toast002.json\" has no node"));
}

// The dough step's tests have a type of the same name. Both stand in unnamed namespaces, so the
// two definitions do not clash in one test program.
struct SwipeCase {
    const char* name;
    float dx, dy;
    bool pushes;
};
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class P009_02SwipeTest : public P009_02Test, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(P009_02SwipeTest, OnlyAMostlyVerticalStepPushesTheTrayOneHundredAndFiftyPointsUp) {
    const SwipeCase& c = GetParam();
    open();
    run(kDishReady);
    const Vec2 rest = node("roll")->getPosition();
    const Vec2 dish = node("dish_f")->getPosition();
    swipeDish(c.dx, c.dy);
    // Gives the push time to end, so the tray's position can be compared exactly.
    run(0.6);
    EXPECT_EQ(oven->isDishIn(), c.pushes);
    // The way is fixed: 150 points up after a downward step as well, although the finger moved
    // just 29 or 30 points.
    EXPECT_EQ(node("roll")->getPosition(), c.pushes ? rest + Vec2(0, 150) : rest);
    EXPECT_EQ(node("dish_f")->getPosition(), dish) << "the dish never follows the finger";
    // A push switches the dish off for touches, so a further swipe cannot push again. After a
    // refused step it stays on and the player can try once more.
    EXPECT_EQ(base("dish_f")->isEnabled(), !c.pushes);
    EXPECT_EQ(soundStarts("Common:074").size(), c.pushes ? 1u : 0u);
}

// The vertical part has to be greater than the sideways part, whatever the signs: 29 by 30 pushes,
// 30 by 30 does not.
INSTANTIATE_TEST_SUITE_P(
    Steps, P009_02SwipeTest,
    ::testing::Values(SwipeCase{"Up", 0, 30, true}, SwipeCase{"Down", 0, -30, true},
                      SwipeCase{"SteepRight", 29, 30, true}, SwipeCase{"SteepLeftDown", -29, -30, true},
                      SwipeCase{"FortyFiveDegrees", 30, 30, false}, SwipeCase{"FortyFiveDegreesDown", -30, -30, false},
                      SwipeCase{"FortyFiveDegreesLeft", -30, 30, false}, SwipeCase{"Level", 30, 0, false},
                      SwipeCase{"MostlySideways", 30, 10, false}),
    [](const ::testing::TestParamInfo<SwipeCase>& param) { return std::string(param.param.name); });

TEST_F(P009_02Test, ATouchWithoutASwipeStopsTheArrowAndItReturnsFiveSecondsAfterTheRelease) {
    open();
    run(2.1);
    ASSERT_TRUE(shows("stickarrowdown"));
    press("dish_f");
    EXPECT_FALSE(shows("stickarrowdown"));
    // Mostly sideways, so this is a touch but no swipe: the arrow stopped at the press, yet the
    // dish stays out.
    moveBy(30, 5);
    release();
    // The wait starts anew at the release: still hidden after 4.9 s, back after 5.1 s.
    run(4.9);
    EXPECT_FALSE(shows("stickarrowdown"));
    EXPECT_FALSE(oven->isDishIn());
    run(0.2);
    EXPECT_TRUE(shows("stickarrowdown"));
    EXPECT_GT(node("stickarrowdown")->getNumberOfRunningActions(), 0u);
}

TEST_F(P009_02Test, TheDoorClosesAfterThePushAndTheSwitchHintStarts) {
    open();
    run(kDishReady);
    swipeDish(0, 30);
    // The door changes between 1.4 s and 1.6 s after the swipe: the open one goes and the closed
    // one takes its place.
    run(1.4);
    EXPECT_TRUE(shows("open"));
    run(0.2);
    EXPECT_FALSE(shows("open"));
    EXPECT_TRUE(shows("close"));
    EXPECT_EQ(soundStarts("Common:072").size(), 1u);
    // The finger's tag tells whether the switch waits for its click: 0 before that stage, 1 during
    // it and 0 again once the click is taken.
    EXPECT_EQ(node("finger")->getTag(), 0) << "the switch stage waits 0.5 s after the door";
    run(0.5);
    EXPECT_EQ(node("finger")->getTag(), 1);
    EXPECT_TRUE(Interaction::isTip(node("oven_off")));
    EXPECT_GT(node("finger")->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(dynamic_cast<engine::ParticleSystemQuad*>(node("Particle"))->isActive());
}

TEST_F(P009_02Test, TheSwitchBakesOnceWithTheOvenSoundUntilTheDoorOpensAndTheCuttingStepFollows) {
    toSwitch();
    tapNamed("oven_off");
    // Zero point for the times below: the oven's sound 0.3 s after the click, the open door 4 s
    // after it.
    const double click = now();
    // Follows straight on the first tap and has to stay without effect; a second start of the
    // click sound would give it away.
    tapNamed("oven_off");
    EXPECT_EQ(soundStarts("Common:076").size(), 1u) << "the switch is taken once";
    EXPECT_EQ(node("finger")->getTag(), 0);
    EXPECT_FALSE(shows("finger"));
    EXPECT_FALSE(Interaction::isTip(node("oven_off")));
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("oven_off"))->getSpriteFileName(), "game/03_minigames/p009/oven_on.png");

    ASSERT_TRUE(runUntil([this] { return !soundStarts("Common:073").empty(); }, 1.0));
    EXPECT_NEAR(soundStarts("Common:073")[0] - click, 0.3, 2 * kFrame);
    // About 3.3 s after the click, so still inside the baking: the sound runs and the dough has
    // its unbaked picture.
    run(3.0);
    EXPECT_TRUE(Common::sound.isPlaying("Common:073"));
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("miantuanroll"))->getSpriteFileName(),
              "game/03_minigames/p009/miantuan_roll001.png");

    // The glow's 4 s: the baked look, then the door opens and the oven stops.
    ASSERT_TRUE(runUntil([this] { return shows("open"); }, 1.5));
    const double opened = now();
    EXPECT_NEAR(opened - click, 4.0, 3 * kFrame);
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("miantuanroll"))->getSpriteFileName(),
              "game/03_minigames/p009/miantuan_roll002.png");
    EXPECT_FALSE(shows("oven002_B"));
    EXPECT_FALSE(shows("close"));
    EXPECT_FALSE(Common::sound.isPlaying("Common:073"));
    // Still a single start after the whole baking, so the sound went on by looping and was not
    // started again.
    EXPECT_EQ(soundStarts("Common:073").size(), 1u);
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("oven_off"))->getSpriteFileName(), "game/03_minigames/p009/oven_off.png");

    // 3 s after the end of the door's 0.5 s turn the page change starts.
    ASSERT_TRUE(runUntil([] { return Loading::s_isLoading; }, 4.0));
    // The clock was read when the open door appeared, so its 0.5 s turn and the 3 s wait add up to
    // 3.5 s.
    EXPECT_NEAR(now() - opened, 3.5, 3 * kFrame);
    EXPECT_EQ(soundStarts("Common:091").size(), 1u);
    ASSERT_TRUE(runUntil([] { return built(GAME_TOAST_3) > 0; }, 5.0));
    EXPECT_EQ(built(GAME_TOAST_3), 1);
}

TEST_F(P009_02Test, APhotoHidesTheRunningHintsAndGivesThemBack) {
    open();
    run(2.1);
    ASSERT_TRUE(shows("stickarrowdown"));
    // First round, in the dish stage: the arrow is the running hint, and closing the photo has to
    // restore its animation too.
    oven->onSnapshotBefore();
    EXPECT_FALSE(shows("stickarrowdown"));
    oven->onSnapshotClosed();
    EXPECT_TRUE(shows("stickarrowdown"));
    EXPECT_GT(node("stickarrowdown")->getNumberOfRunningActions(), 0u);

    // Second round, in the switch stage. The push ends the arrow's stage, so from here on the
    // hooks deal with the finger and the sparkle.
    swipeDish(0, 30);
    run(kSwitchReady);
    auto* sparkle = dynamic_cast<engine::ParticleSystemQuad*>(node("Particle"));
    ASSERT_NE(node("finger")->getActionByTag(3333), nullptr) << "the finger blinks";
    oven->onSnapshotBefore();
    EXPECT_FALSE(shows("finger"));
    EXPECT_FALSE(sparkle->isVisible());
    EXPECT_FALSE(shows("stickarrowdown")) << "the swiped dish's arrow stays away";
    oven->onSnapshotClosed();
    // Looks for the running blink and not for visibility, which a blink may have switched off at
    // this moment.
    EXPECT_NE(node("finger")->getActionByTag(3333), nullptr);
    EXPECT_TRUE(sparkle->isVisible());
    EXPECT_TRUE(sparkle->isActive());
}

}  // namespace
