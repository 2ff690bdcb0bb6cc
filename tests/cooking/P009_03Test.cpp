// The toast cutting step on its stand-ins: the entrances, the checkpoints on the arrow's line, strokes of the
// knife's cutting edge through them, the cut with star 2 and the hand-over to the pattern step, the photo
// hooks, and the whole run from the oven step through the cutting step to the pattern step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "ToastArt.h"
#include "ToastPlay.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "cooking/toast/P009_02.h"
#include "cooking/toast/P009_03.h"
#include "framework/GXSprite.h"
#include "support/CookingPageHarness.h"
#include "support/LayoutWriter.h"
#include "ui/HVActionHelper.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::toast;

using namespace toastplay;

/// From the entry until the knife has arrived and takes touches (it starts 1 s in, after 0.5 s, for 0.5 s).
constexpr double kKnifeReady = 2.1;
/// The checkpoints' heights above the arrow, bottom to top.
const std::vector<float> kOffsets = {-150, -100, 0, 100, 150};

// Fixture for the cutting step. open() enters the page and sets cutting, which the checks of
// checkpoints and of the cut read. Strokes and touches go through the shared toast helpers.
class P009_03Test : public ToastPlay {
protected:
    P009_03Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "toast"});
        // Registers the pattern step as the target of the page change, so built(GAME_TOAST_4) can
        // count it.
        pages.add<GAME_TOAST_4>();
    }

    P009_03* open() {
        cutting = enterPage<P009_03>(GAME_TOAST_3);
        return cutting;
    }
    /// Whether the arrow's hint blinks it.
    bool arrowBlinks() const { return node("arrow")->getNumberOfRunningActions() > 0; }
    // In world coordinates, the space in which the checkpoints are compared.
    Vec2 arrowAt() const { return base("arrow")->getPositionWorld(); }

    /// The cutting edge made `height` points tall about its centre.
    void growEdge(float height) { node("cut")->setScaleY(height / static_cast<float>(art::kCuttingEdgeSize)); }

    // Null until open() has run. A test that enters the page by another way has to do without it.
    P009_03* cutting = nullptr;
};

TEST_F(P009_03Test, EntersWithStarOneLitAndTheCheckpointsOnTheArrowsLine) {
    const PLoader* entry = PLoader::getLoader(GAME_TOAST_3);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(recorded("stars").size(), 1u);
    EXPECT_EQ(recorded("stars")[0].value, 1) << "lit in the first frame, without animation";
    for (int k = 0; k < P009_03::kCheckpoints; ++k) {
        // Checkpoint k lies kOffsets[k] above the arrow: number 0 at -150, number 2 on the arrow
        // itself, number 4 at 150. The gaps are uneven, 50 points at the ends and 100 in the
        // middle.
        EXPECT_EQ(cutting->checkpoint(k), arrowAt() + Vec2(0, kOffsets[static_cast<size_t>(k)])) << k;
        EXPECT_FALSE(cutting->isHit(k));
    }
    // The three parts start off their places on different sides: the toast above, the board below,
    // the knife to the right.
    EXPECT_GT(node("big")->getPositionY(), art::kToast.y + 700);
    EXPECT_LT(node("caiban")->getPositionY(), art::kCuttingBoard.y - 700);
    EXPECT_GT(node("knife")->getPositionX(), art::kKnife.x + 600);
    for (const char* hidden : {"piece", "big_half", "arrow"}) EXPECT_FALSE(node(hidden)->isVisible()) << hidden;

    // The knife is still on its way, as it arrives at about 2 s (1 s, then 0.5 s of waiting and
    // 0.5 s of flight), while the board and the toast already rest.
    run(1.9);
    EXPECT_EQ(node("caiban")->getPosition(), base("caiban")->getSavedPosition());
    EXPECT_EQ(node("big")->getPosition(), base("big")->getSavedPosition());
    EXPECT_FALSE(base("knife")->isMoveAble()) << "the knife takes touches when it has arrived";
    run(kKnifeReady - 1.9);
    EXPECT_TRUE(base("knife")->isMoveAble());
    EXPECT_NE(node("knife")->getActionByTag(HVActionHelper::kTagSuspend), nullptr) << "it floats";
    EXPECT_TRUE(soundStarts("Common:083").empty());
    // The clock goes to 3.4 s and then to 3.6 s, on both sides of the hint's start at 3.5 s: the
    // arrival at 2 s plus 1.5 s.
    run(1.3);
    EXPECT_FALSE(arrowBlinks());
    run(0.2);
    EXPECT_TRUE(arrowBlinks()) << "the arrow blinks 1.5 s after the knife's arrival";
}

TEST_F(P009_03Test, ALayoutWithoutANodeBuildsNoPage) {
    // Written before the page is created. With nothing but a root panel the node lookup fails, and
    // the create function gives null and logs the layout's name.
    app.writeAsset(art::kCuttingLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_TOAST_3)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P009_03: layout \"game/json/p009_toast003.json\" has no node"));
}

struct StrokeCase {
    const char* name;
    /// Heights of the edge above the arrow, one drag step each.
    std::vector<float> offsets;
    bool cuts;
};
void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }

class P009_03StrokeTest : public P009_03Test, public ::testing::WithParamInterface<StrokeCase> {};

// The test's name counts the checkpoints from one, the code from zero: two to four are the indices
// 1 to 3, at -100, 0 and 100.
TEST_P(P009_03StrokeTest, OneTouchCutsWhenItsEdgePassedCheckpointsTwoToFour) {
    const StrokeCase& c = GetParam();
    open();
    run(kKnifeReady);
    // Leaves the knife held. The checks below run before release(), so they show that the cut
    // comes during the drag and does not wait for the finger to lift.
    strokeKnife(c.offsets);
    EXPECT_EQ(cutting->isCutDone(), c.cuts);
    EXPECT_EQ(litStars(), c.cuts ? 2 : 1);
    EXPECT_EQ(node("big")->isVisible(), !c.cuts);
    EXPECT_EQ(node("piece")->isVisible(), c.cuts);
    EXPECT_EQ(soundStarts("P009:007").size(), c.cuts ? 1u : 0u);
    release();
}

// The order of the checkpoints does not matter, and the outer two are not needed. A checkpoint
// counts where a drag step puts the edge on it, not where the knife jumps across: WithoutFour goes
// from 0 to 150 and leaves 100 unmarked, and BetweenThePoints crosses the arrow from -50 to 50
// without a cut.
INSTANTIATE_TEST_SUITE_P(
    Strokes, P009_03StrokeTest,
    ::testing::Values(StrokeCase{"MiddleThree", {-100, 0, 100}, true}, StrokeCase{"Downward", {100, 0, -100}, true},
                      StrokeCase{"AllFive", {-150, -100, 0, 100, 150}, true},
                      StrokeCase{"MiddleThreeInSmallSteps", {-100, -60, -20, 0, 40, 80, 100}, true},
                      StrokeCase{"WithoutFour", {-150, -100, 0, 150}, false},
                      StrokeCase{"WithoutTwo", {-150, 0, 100, 150}, false},
                      StrokeCase{"BetweenThePoints", {-125, -50, 50, 125}, false}),
    [](const ::testing::TestParamInfo<StrokeCase>& param) { return std::string(param.param.name); });

TEST_F(P009_03Test, AReleaseClearsTheCheckpointsFloatsTheKnifeBackAndTheArrowReturns) {
    open();
    run(kKnifeReady + 1.6);
    ASSERT_TRUE(arrowBlinks());
    // Two of the three needed checkpoints, indices 1 and 2, so the touch marks them but does not
    // cut.
    strokeKnife({-100, 0});
    EXPECT_TRUE(cutting->isHit(1));
    EXPECT_TRUE(cutting->isHit(2));
    EXPECT_TRUE(arrowBlinks()) << "holding the knife keeps the arrow blinking";
    release();
    for (int k = 0; k < P009_03::kCheckpoints; ++k) EXPECT_FALSE(cutting->isHit(k)) << k;
    // The flight back takes 0.5 s. The knife floats again after it, so its place is compared with
    // a tolerance of 1 point and not exactly.
    run(0.5 + kFrame);
    EXPECT_LT(node("knife")->getPosition().distance(base("knife")->getSavedPosition()), 1.0f) << "back, floating";
    EXPECT_NE(node("knife")->getActionByTag(HVActionHelper::kTagSuspend), nullptr);

    // The second touch does not add to the first.
    strokeKnife({100});
    EXPECT_FALSE(cutting->isCutDone());
    release();
    // The pending hint comes back 5 s after the release.
    node("arrow")->stopAllActions();
    run(4.9);
    EXPECT_FALSE(arrowBlinks());
    run(0.2);
    EXPECT_TRUE(arrowBlinks());
}

struct WideEdgeCase {
    const char* name;
    float edgeHeight;
    std::vector<bool> hits;
};
void PrintTo(const WideEdgeCase& c, std::ostream* os) { *os << c.name; }

class P009_03WideEdgeTest : public P009_03Test, public ::testing::WithParamInterface<WideEdgeCase> {};

// The edge is centred on the arrow and reaches half its height each way. At 220 points that is
// 110, which holds -100, 0 and 100 but not the outer two at 150; at 320 points it is 160 and holds
// all five.
TEST_P(P009_03WideEdgeTest, OneStepMarksEveryCheckpointTheEdgeHoldsAndCutsOnce) {
    const WideEdgeCase& c = GetParam();
    open();
    run(kKnifeReady);
    // Done before the stroke, because the marks are set during the drag step itself.
    growEdge(c.edgeHeight);
    strokeKnife({0});
    for (int k = 0; k < P009_03::kCheckpoints; ++k) EXPECT_EQ(cutting->isHit(k), c.hits[static_cast<size_t>(k)]) << k;
    ASSERT_TRUE(cutting->isCutDone());
    const double cutAt = now();
    // Moves the wide edge on over checkpoints after the cut. The star, the cutting sound and the
    // next page are counted below and must not come a second time.
    moveBy(0, 40);
    release();
    EXPECT_FALSE(base("knife")->isEnabled());
    ASSERT_TRUE(runUntil([] { return Loading::s_isLoading; }, 4.0));
    // The page change starts 3 s after the cut, not after the release.
    EXPECT_NEAR(now() - cutAt, 3.0, 3 * kFrame);
    ASSERT_TRUE(runUntil([] { return built(GAME_TOAST_4) > 0; }, 5.0));
    const std::vector<testsupport::Recorded> stars = recorded("stars");
    // One record from the entry and one from the cut, with the value 2.
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(stars[1].value, 2);
    EXPECT_EQ(soundStarts("P009:007").size(), 1u);
    EXPECT_EQ(built(GAME_TOAST_4), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, P009_03WideEdgeTest,
    ::testing::Values(WideEdgeCase{"MiddleThree", 220, {false, true, true, true, false}},
                      WideEdgeCase{"AllFive", 320, {true, true, true, true, true}}),
    [](const ::testing::TestParamInfo<WideEdgeCase>& param) { return std::string(param.param.name); });

TEST_F(P009_03Test, TheCutStopsTheArrowAndSendsTheKnifeAndOneHalfAway) {
    open();
    // Waits until the arrow's hint has started, so that the cut has a running blink to stop.
    run(kKnifeReady + 1.6);
    strokeKnife({-100, 0, 100});
    release();
    EXPECT_FALSE(node("arrow")->isVisible());
    EXPECT_EQ(node("arrow")->getOpacity(), 0);
    // An arrow that is merely in the dark phase of its blink would be hidden too; no running
    // action shows that the hint has really ended.
    EXPECT_EQ(node("arrow")->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(node("big_half")->isVisible());
    // Both places are kept before the clock runs on, because the checks below measure the way from
    // here: more than 1000 points within a second, the half to the left and the knife to the
    // right.
    const Vec2 half = node("big_half")->getPosition();
    const Vec2 knife = node("knife")->getPosition();
    run(1.0 + kFrame);
    EXPECT_FALSE(node("big_half")->isVisible());
    EXPECT_FALSE(node("knife")->isVisible());
    EXPECT_LT(node("big_half")->getPositionX(), half.x - 1000) << "off to the left";
    EXPECT_GT(node("knife")->getPositionX(), knife.x + 1000) << "off to the right";
    EXPECT_TRUE(node("piece")->isVisible());
    EXPECT_EQ(soundStarts("Common:091").size(), 1u);
}

TEST_F(P009_03Test, APhotoHidesTheBlinkingArrowAndGivesItBack) {
    open();
    run(kKnifeReady);
    engine::Node* arrow = node("arrow");
    // The hint has not begun yet. Closing a photo now must leave the arrow as it was and not bring
    // out a hint that was never running.
    const bool before = arrow->isVisible();
    cutting->onSnapshotBefore();
    cutting->onSnapshotClosed();
    EXPECT_EQ(arrow->isVisible(), before) << "nothing before the hint";
    run(1.6);
    // A blink switches the arrow on and off, so the test waits for a visible moment instead of
    // relying on a single frame. The check after the photo does the same.
    ASSERT_TRUE(runUntil([arrow] { return arrow->isVisible(); }, 1.0)) << "the hint blinks";
    cutting->onSnapshotBefore();
    EXPECT_FALSE(arrow->isVisible());
    cutting->onSnapshotClosed();
    EXPECT_TRUE(runUntil([arrow] { return arrow->isVisible(); }, 1.0)) << "still blinking";
}

TEST_F(P009_03Test, TheOvenStepLeadsToTheCuttingStepAndOnToThePatternStep) {
    // Starts one step earlier and not through open(), so cutting stays null here and the test
    // works with the shared helpers alone.
    enterPage<P009_02>(GAME_TOAST_2);
    playOven();
    ASSERT_NE(toNextStep(GAME_TOAST_3), nullptr);
    ASSERT_NO_FATAL_FAILURE(cuttingToKnife());
    // The star from the earlier steps is lit here as well, so the cut brings the second one.
    EXPECT_EQ(litStars(), 1);
    strokeKnife({-100, 0, 100});
    release();
    // The 8 s leave room for the 3 s between the cut and the page change and for the change
    // itself.
    ASSERT_TRUE(runUntil([] { return built(GAME_TOAST_4) > 0; }, 8.0));
    EXPECT_EQ(built(GAME_TOAST_4), 1);
}

}  // namespace
