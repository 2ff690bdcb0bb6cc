// The brownie baking step on its stand-ins: the handed-over mould (an empty or broken list gives mould 0), the
// mould step's stars shown at once, the arrow over the mould, one tap each for the mould and the switch, the
// bake's timeline up to the finishing step, and the photo hooks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BrownieArt.h"
#include "BrowniePlay.h"
#include "PlaceholderArt.h"
#include "app/Common.h"
#include "app/PLoader.h"
#include "cooking/brownie/P015_06.h"
#include "framework/GXLayer.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "support/LayoutWriter.h"
#include "ui/TipArrowSprite.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::brownie;

using namespace brownieplay;

// Counts the lines that contain the text, not its occurrences, so a line holding it twice counts
// once. The cast is there because count_if returns a signed type.
size_t logCount(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                             [&part](const std::string& line) { return line.find(part) != std::string::npos; }));
}

class P015_06Test : public BrowniePlay {
protected:
    P015_06Test() {
        // The switch's pictures are the toast oven's.
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "toast", "brownie"});
        // Registered so that the bake's last step has a page to build, which the timeline test
        // reads through built().
        pages.add<GAME_BROWNIE_7>();
    }

    /// Opens the page on the mould step's hand-over.
    P015_06* open(const std::vector<int>& moulds = {2}, int stars = 3) {
        // Mould list and stars stand in the state before the page is entered, as the mould step
        // would have left them. The defaults are mould index 2 and three stars.
        state()->setP015_05Bound(moulds);
        state()->setP015_05Index(stars);
        baking = enterPage<P015_06>(GAME_BROWNIE_6);
        return baking;
    }
    GXBase* base(engine::Node* of) const { return GXBase::convertToGXBase(of); }
    // The picture's file name is how the tests tell a switch that is on from one that is off.
    const std::string& switchPicture() const { return dynamic_cast<GXSprite*>(node("oven_off"))->getSpriteFileName(); }
    /// From the entry until the switch takes touches.
    void toSwitch() {
        open();
        mouldToSwitch();
    }

    P015_06* baking = nullptr;
};

// One hand-over and what the page must make of it: the list and the stars go in, the mould index
// and the log text are expected.
struct MouldCase {
    const char* name;
    std::vector<int> moulds;
    int stars;
    // The expected index, counted from 0. It is the list's first entry when that is usable, and 0
    // otherwise.
    int mould;
    // Null means that the page must log nothing under its name.
    const char* logged;
};
// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const MouldCase& c, std::ostream* os) { *os << c.name; }

class P015_06MouldTest : public P015_06Test, public ::testing::WithParamInterface<MouldCase> {};

TEST_P(P015_06MouldTest, OnlyTheHandedOverMouldWaitsBelowTheScreenAndTheBarShowsTheStoredStarsAtOnce) {
    const MouldCase& c = GetParam();
    ASSERT_NE(open(c.moulds, c.stars), nullptr);
    EXPECT_EQ(baking->getMould(), c.mould);
    // All six moulds are checked, so a second visible mould or one that takes touches too early is
    // caught. They all start with batter showing and the baked food hidden, whichever was handed
    // over.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(mould(i)->isVisible(), i == c.mould) << i;
        EXPECT_FALSE(base(mould(i))->isEnabled()) << i;
        EXPECT_TRUE(mould(i)->getChildByName("huhu")->isVisible()) << i;
        EXPECT_FALSE(mould(i)->getChildByName("spriteFood")->isVisible()) << i;
    }
    EXPECT_FLOAT_EQ(chosen()->getPositionY(), baking->getVisibleRect().getMinY() - 500);
    EXPECT_EQ(litStars(), c.stars) << "lit at the entry, without the bar's animation";
    // An exact count, so a fallback logged twice fails as well as a missing one, and a good
    // hand-over must log nothing.
    EXPECT_EQ(logCount(app.logLines(), "P015_06: "), c.logged ? 1u : 0u) << "one line, naming the page";
    if (c.logged) {
        EXPECT_TRUE(app.logContains(c.logged));
    }

    // After the entry the mould must stand exactly on its saved position and take touches. Before
    // that it was disabled, so it could not be tapped on its way in.
    run(kMouldReady);
    EXPECT_EQ(chosen()->getPosition(), base(chosen())->getSavedPosition());
    EXPECT_TRUE(base(chosen())->isEnabled());
    EXPECT_EQ(soundStarts("Common:007").size(), 1u);
    EXPECT_EQ(litStars(), c.stars) << "this step lights none";
}

// {5, 1} shows that the first entry decides and later ones are ignored. {6} is the first index
// past the last mould, the nearest wrong value. The names become part of the test names, where
// GoogleTest allows no spaces and no duplicates.
INSTANTIATE_TEST_SUITE_P(
    HandOvers, P015_06MouldTest,
    ::testing::Values(MouldCase{"ThreeStarsOnMouldFour", {3}, 3, 3, nullptr},
                      MouldCase{"TwoStarsOnTheLastMould", {5, 1}, 2, 5, nullptr},
                      MouldCase{"AnEmptyList", {}, 2, 0, "P015_06: the mould step handed over no mould; mould 0 is used"},
                      MouldCase{"AnIndexOutOfRange", {6}, 2, 0, "the handed-over mould 6 is outside 0..5"}),
    [](const ::testing::TestParamInfo<MouldCase>& param) { return std::string(param.param.name); });

TEST_F(P015_06Test, TheOvenStartsShutOpensAtTheEntryAndALayoutWithoutANodeBuildsNoPage) {
    open();
    EXPECT_TRUE(node("open")->isVisible()) << "opened by the entry";
    EXPECT_FALSE(node("close")->isVisible());
    for (const char* hidden : {"stickarrowdown", "oven002_B", "Particle"}) EXPECT_FALSE(node(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(base(node("oven_off"))->isEnabled());

    // The broken layout is written after the page has been opened, so the checks above still run
    // on the complete one; the selector call then reads the bare root panel.
    app.writeAsset(art::kBakingLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_BROWNIE_6)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P015_06: layout \"game/json/p015_brownie005.json\" has no node"));
}

// One jump, counted from the moment the arrow shows: 50 up at 0.2 s, hidden by 0.4 s, back at rest
// by 0.6 s while still hidden, and shown again after a 2 s pause.
TEST_F(P015_06Test, TheArrowJumpsOverTheMouldUntilItIsTouchedAndThenStaysHiddenAtOpacityZero) {
    open();
    run(kMouldReady);
    auto* arrow = dynamic_cast<GXSprite*>(node("stickarrowdown"));
    const Vec2 rest = arrow->getSavedPosition();
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->getOpacity(), 255);
    run(0.2);
    // The tolerance of 0.5 is needed because the frame steps need not land exactly on the top of
    // the jump.
    EXPECT_NEAR(arrow->getPositionY(), rest.y + 50, 0.5);
    run(0.2 + kFrame);
    EXPECT_FALSE(arrow->isVisible());
    run(0.2 + kFrame);
    EXPECT_EQ(arrow->getPosition(), rest);
    EXPECT_FALSE(arrow->isVisible()) << "faded in while hidden";
    run(2.0);
    EXPECT_TRUE(arrow->isVisible()) << "the next jump 2 s later";

    // Pressed without releasing, to show that the arrow stops and the sound plays at the touch
    // itself and not at the release.
    press(chosen());
    EXPECT_TRUE(baking->isMouldTouched());
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
    release();
    run(3.0);
    EXPECT_FALSE(arrow->isVisible());
    // Opacity 0 tells a stopped arrow from one between two jumps: that one is hidden too, but has
    // already faded in again.
    EXPECT_EQ(arrow->getOpacity(), 0);
    // The photo hooks hide the arrows and bring them back afterwards; one stopped by the touch
    // must not be among those brought back.
    baking->onSnapshotBefore();
    baking->onSnapshotClosed();
    EXPECT_FALSE(arrow->isVisible()) << "a photo brings back no stopped arrow";
}

TEST_F(P015_06Test, TheMouldAndTheSwitchEachReactToOneTapAndADragNeverCarriesThem) {
    open();
    run(kMouldReady);
    engine::Node* moving = chosen();
    const Vec2 rest = moving->getPosition();
    press(moving);
    moveBy(120, 80);
    moveBy(120, 80);
    EXPECT_EQ(moving->getPosition(), rest) << "the finger does not carry it";
    // The switch is tapped while the mould's touch is still open and the oven door has not shut.
    // The empty list of Common:073 starts further down proves that the tap was ignored.
    tapNamed("oven_off");
    release();
    EXPECT_FALSE(base(moving)->isEnabled());
    // The flight into the oven lasts 0.5 s, and two more frames let it settle on the glow's
    // position.
    run(0.5 + 2 * kFrame);
    EXPECT_EQ(moving->getPosition(), node("oven002_B")->getPosition()) << "in the oven, on the glow";
    // A second tap on the mould in the oven; the sound counts below would rise to 2 if it were
    // accepted.
    tap(moving);
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
    EXPECT_EQ(soundStarts("Common:074").size(), 1u);
    EXPECT_TRUE(soundStarts("Common:073").empty()) << "the switch waits for the door";

    // With the 0.5 s above this makes about 1.5 s since the release, past the 1.1 s at which the
    // door shuts, so the switch must now be enabled.
    run(1.0);
    EXPECT_TRUE(base(node("oven_off"))->isEnabled());
    // Like the mould, the switch reacts to the press: its particles are gone although the finger
    // has moved and has not been lifted.
    press(node("oven_off"));
    moveBy(100, 100);
    EXPECT_FALSE(node("Particle")->isVisible());
    release();
    // The press above already turned the oven on and disabled the switch, so this tap must add no
    // second sound.
    tapNamed("oven_off");
    EXPECT_EQ(soundStarts("Common:073").size(), 1u);
    EXPECT_EQ(soundStarts("Common:076").size(), 1u);
    EXPECT_FALSE(base(node("oven_off"))->isEnabled());
}

TEST_F(P015_06Test, TheMouldGoesIntoTheOvenAndTheDoorShutsWithTheSwitchArrow) {
    open();
    run(kMouldReady);
    tap(chosen());
    // The sound times below are measured from here, right after the tap ended.
    const double released = now();
    run(kDoorShut);
    ASSERT_EQ(soundStarts("Common:090").size(), 1u);
    // The mould arrives after 0.5 s and the door shuts 0.6 s later, at 1.1 s. Two frames of
    // tolerance cover starts that fall on a frame boundary.
    EXPECT_NEAR(soundStarts("Common:090")[0] - released, 0.5, 2 * kFrame);
    ASSERT_EQ(soundStarts("Common:072").size(), 1u);
    EXPECT_NEAR(soundStarts("Common:072")[0] - released, 1.1, 2 * kFrame);
    EXPECT_FALSE(node("open")->isVisible());
    EXPECT_TRUE(node("close")->isVisible());
    EXPECT_TRUE(node("Particle")->isVisible());
    TipArrowSprite* arrow = baking->getSwitchArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), node("oven_off")->getParent());
    EXPECT_EQ(arrow->getLocalZOrder(), 9999);
    // Both nodes have the same parent, as checked above, so their positions share one coordinate
    // system and the offset (80, -50) can be compared directly.
    EXPECT_EQ(arrow->getSavedPosition(), node("oven_off")->getPosition() + Vec2(80, -50));
    EXPECT_FALSE(arrow->isVisible()) << "its slide starts 3 s later";
    run(3.0 + 6 * kFrame);
    EXPECT_TRUE(arrow->isVisible());

    baking->onSnapshotBefore();
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_FALSE(node("stickarrowdown")->isVisible());
    // The arrow must stay hidden after the shot and return when the photo is closed; showing it
    // already here would be too early.
    baking->onSnapshotAfter();
    EXPECT_FALSE(arrow->isVisible());
    baking->onSnapshotClosed();
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_FALSE(node("stickarrowdown")->isVisible()) << "the mould's arrow stopped at its touch";
}

// The timeline from the switch: the brownie is fully baked at 4 s, the glow goes out at 6 s, the
// ding sounds at 6.2 s and the oven opens at 6.7 s. The waits below add up to these times, so
// changing one shifts all the later checks.
TEST_F(P015_06Test, TheBatterBakesWhileTheOvenGlowsThenTheOvenOpensAndTheFinishingStepFollows) {
    toSwitch();
    tapNamed("oven_off");
    const double switched = now();
    engine::Node* glow = node("oven002_B");
    engine::Node* batter = chosen()->getChildByName("huhu");
    engine::Node* brownie = chosen()->getChildByName("spriteFood");
    EXPECT_TRUE(glow->isVisible());
    // The glow is visible at once but begins almost transparent, so it fades in rather than
    // jumping to full strength.
    EXPECT_LT(glow->getOpacity(), 10);
    EXPECT_TRUE(brownie->isVisible());
    EXPECT_EQ(switchPicture(), "game/03_minigames/p009/oven_on.png");
    EXPECT_TRUE(Common::sound.isPlaying("Common:073"));
    EXPECT_FALSE(baking->getSwitchArrow()->isVisible());

    run(2.0);
    // Halfway through the 4 s fade the opacity should be near 255 / 2, about 127; the limits 100
    // and 155 leave room for frame steps. The batter stays visible beneath until the fade ends.
    EXPECT_GT(brownie->getOpacity(), 100);
    EXPECT_LT(brownie->getOpacity(), 155);
    EXPECT_TRUE(batter->isVisible());
    // Now at 4 s: glow and brownie have reached full opacity and the batter is hidden, no longer
    // needed under an opaque brownie.
    run(2.0 + 2 * kFrame);
    EXPECT_EQ(glow->getOpacity(), 255);
    EXPECT_EQ(brownie->getOpacity(), 255);
    EXPECT_FALSE(batter->isVisible());
    run(2.0);
    EXPECT_FALSE(glow->isVisible()) << "2 s after the glow";
    EXPECT_TRUE(node("close")->isVisible());

    run(0.2 + 2 * kFrame);
    for (const char* ding : {"Common:082", "Common:085"}) {
        ASSERT_EQ(soundStarts(ding).size(), 1u) << ding;
        EXPECT_NEAR(soundStarts(ding)[0] - switched, 6.2, 3 * kFrame) << ding;
    }
    // The oven must not open together with the ding; its sound comes half a second later.
    EXPECT_TRUE(soundStarts("Common:075").empty());
    run(0.5);
    ASSERT_EQ(soundStarts("Common:075").size(), 1u);
    EXPECT_NEAR(soundStarts("Common:075")[0] - switched, 6.7, 3 * kFrame);
    EXPECT_FALSE(Common::sound.isPlaying("Common:073")) << "stopped when the oven opens";
    EXPECT_TRUE(node("open")->isVisible());
    EXPECT_FALSE(node("close")->isVisible());
    EXPECT_EQ(switchPicture(), "game/03_minigames/p009/oven_off.png");
    EXPECT_EQ(litStars(), 3);

    // This brings the total to about 9 s after the switch, with the finishing step not yet built.
    // It must then be built within one more second, so a change that comes too early fails as well
    // as one that never comes.
    run(2.3);
    EXPECT_EQ(built(GAME_BROWNIE_7), 0);
    EXPECT_TRUE(runUntil([] { return built(GAME_BROWNIE_7) == 1; }, 1.0));
}

}  // namespace
