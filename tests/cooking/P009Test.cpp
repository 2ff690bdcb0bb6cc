// The toast dough step on its stand-ins: the entrances, the three ingredients, the hand, the flattening with
// the stick timed by the clock, the rolling up, the finale's hand-over to the oven step and the photo hooks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "ToastArt.h"
#include "ToastPlay.h"
#include "app/PLoader.h"
#include "cooking/toast/P009.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "support/CookingPageHarness.h"
#include "support/LayoutWriter.h"
#include "ui/HVTipHelper.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::toast;

using namespace toastplay;

// Fixture for the dough step. The page is built by open() and kept in toast, so a test calls
// open(), toStick() or toRolling() first and uses the helpers that read the page after that.
class P009Test : public ToastPlay {
protected:
    P009Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "toast"});
        // Registers the step that follows, so the finale's page change has somewhere to land and
        // built(GAME_TOAST_2) can count it.
        pages.add<GAME_TOAST_2>();
    }

    P009* open() {
        toast = enterPage<P009>(GAME_TOAST);
        return toast;
    }

    /// From the entry until the stick takes touches.
    void toStick() {
        open();
        // The macro leaves this helper when doughToStick() fails fatally. The test that called the
        // helper still goes on with its next line, with the failure recorded.
        ASSERT_NO_FATAL_FAILURE(doughToStick());
    }
    /// From the entry until the dough takes touches.
    void toRolling() {
        open();
        ASSERT_NO_FATAL_FAILURE(doughToRolling());
    }

    GXSprite* dragFinger() const {
        // The finger is looked up by name under the layout's root. The cast also turns a node of
        // another type into null, so callers check the result before they use it.
        return dynamic_cast<GXSprite*>(toast->getSceneJson()->getChildByName(HVTipHelper::kDragFingerName));
    }
    /// Whether the layout's finger of the name shows.
    bool fingerShown(const char* name = HVTipHelper::kDragFingerName) const {
        const engine::Node* finger = toast->getSceneJson()->getChildByName(name);
        // A finger that is absent, hidden or faded to opacity 0 counts as not shown, so a test can
        // ask before there is a finger at all.
        return finger && finger->isVisible() && finger->getOpacity() > 0;
    }

    /// The arrow the page puts beside the dough for the rolling up.
    const GXSprite* rollArrow() const {
        // The arrow is recognised by its picture, not by a name. The first direct child with that
        // file is taken, and without one the result is null. If the page shows another picture,
        // the path here has to follow.
        for (const engine::Node* child : toast->getSceneJson()->getChildren())
            if (auto* sprite = dynamic_cast<const GXSprite*>(child))
                if (sprite->getSpriteFileName() == "game/01_common/ui/arrowup.png") return sprite;
        return nullptr;
    }

    // Null until open() has run; the helpers above dereference it without a check.
    P009* toast = nullptr;
};

TEST_F(P009Test, IsBuiltFromItsEntryWithoutPreloadAndClearsTheThirdStar) {
    // Set before the page is entered, so the false read after open() comes from the entry and not
    // from the starting state.
    state()->setFull3Love(true);
    const PLoader* entry = PLoader::getLoader(GAME_TOAST);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(state()->getFull3Love());
    // Off screen to the right, untouchable, until the entrances; the kneading, dough and milk shadow hidden.
    EXPECT_GT(node("flour")->getPositionX(), art::kFlour.x + 600);
    for (const char* hidden : {"spine_rua", "roll", "caiban_egg", "TRSpine_flour", "milk_shadow", "ganmian"})
        EXPECT_FALSE(node(hidden)->isVisible()) << hidden;
    // The two runs bracket the moment: after 2.4 s the egg still refuses touches, after 2.6 s all
    // three ingredients take them and stand exactly on their saved positions.
    run(2.4);
    EXPECT_FALSE(base(kEgg)->isEnabled()) << "nothing takes touches before the milk has arrived";
    run(0.2);
    for (const char* ingredient : {kEgg, kFlour, kMilk}) {
        EXPECT_TRUE(base(ingredient)->isEnabled()) << ingredient;
        EXPECT_EQ(node(ingredient)->getPosition(), base(ingredient)->getSavedPosition()) << ingredient;
    }
    EXPECT_TRUE(node("milk_shadow")->isVisible());
}

TEST_F(P009Test, ALayoutWithoutANodeBuildsNoPage) {
    // The layout is overwritten with a bare root panel before the page is created, so the nodes
    // the page looks up are missing.
    app.writeAsset(art::kDoughLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    // The create function is called directly, because the expected result is a null page and a log
    // line, not an entered page.
    EXPECT_EQ(PLoader::getLoader(GAME_TOAST)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P009: layout \"game/json/p009_toast.json\" has no node"));
}

TEST_F(P009Test, TheHintPointsFromTheFirstIngredientNotYetPouredToTheBoard) {
    open();
    // The hint is due 4 s after the entry. The two extra frames let it start while the finger is
    // still close to its first point.
    run(4.0 + 2 * kFrame);
    GXSprite* finger = dragFinger();
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->isVisible());
    // The finger is a child of the layout's root, so the egg's saved position has to be brought
    // into the same space: from the egg node's space to the world, then from the world to the
    // root. Comparing the raw numbers would mix two coordinate systems.
    const Vec2 eggRest = toast->getSceneJson()->convertToNodeSpace(
        node("egg")->convertToWorldSpace(base(kEgg)->getSavedPosition()));
    EXPECT_LT(finger->getPosition().distance(eggRest), 12.0f);

    // The egg poured: 5 s after its finish the finger starts at the flour.
    dropIngredient(kEgg);
    // The egg node vanishing marks the end of its pouring, and the 5 s count from there. Not shown
    // after 4.9 s and shown by 5.2 s pins the delay down.
    ASSERT_TRUE(runUntil([this] { return !node("egg")->isVisible(); }, 5.0));
    run(4.9);
    EXPECT_FALSE(fingerShown()) << "not before 5 s";
    ASSERT_TRUE(runUntil([this] { return fingerShown(); }, 0.3));
    const Vec2 flourRest = toast->getSceneJson()->convertToNodeSpace(
        node(kFlour)->convertToWorldSpace(base("TRSpine_flour")->getSavedPosition()));
    EXPECT_LT(finger->getPosition().distance(flourRest), 12.0f);
}

struct OrderCase {
    const char* name;
    std::vector<std::string> order;
    /// Seconds from the last ingredient's finish to the hand's start.
    double handAfter;
};
// GoogleTest calls PrintTo to show the parameter in its messages and finds it through the type's
// namespace, so the two have to stay together. Without it the struct would be printed as raw
// bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// Joins the fixture with the parameter interface, so a TEST_P body has both GetParam() and the
// page helpers.
class P009OrderTest : public P009Test, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(P009OrderTest, AnyOrderPoursAllThreeAndTheHandFollowsTheLastOne) {
    const OrderCase& c = GetParam();
    open();
    run(kIngredientsReady);
    for (size_t i = 0; i < c.order.size(); ++i) {
        dropIngredient(c.order[i]);
        const std::string& dragged = c.order[i];
        // While one pours, the other two refuse touches.
        for (const char* other : {kEgg, kFlour, kMilk})
            EXPECT_FALSE(base(other)->isEnabled()) << other << " while " << dragged << " pours";
        // The node that vanishes after the pouring is the dragged one, except for the egg, where
        // it is looked up as "egg". Waiting for it also keeps the next drop from falling into the
        // time when touches are refused.
        engine::Node* leaving = dragged == kEgg ? node("egg") : node(dragged);
        ASSERT_TRUE(runUntil([leaving] { return !leaving->isVisible(); }, kPourDone)) << dragged;
    }
    // Read when the last ingredient's node has gone. The hand's start is the first moment it
    // stands higher than before, and the two times have to lie handAfter apart, give or take two
    // frames.
    const double finished = now();
    engine::Node* hand = node("spine_hand");
    const float below = hand->getPositionY();
    ASSERT_TRUE(runUntil([hand, below] { return hand->getPositionY() > below; }, 3.0));
    EXPECT_NEAR(now() - finished, c.handAfter, 2 * kFrame);
    for (const char* pile : {"caiban_milk", "caiban_flour", "caiban_egg"}) EXPECT_TRUE(node(pile)->isVisible()) << pile;
}

// Each ingredient comes last in one case, because the wait depends on the last one: 1 s after the
// milk, 2 s after the egg or the flour.
INSTANTIATE_TEST_SUITE_P(
    Orders, P009OrderTest,
    ::testing::Values(OrderCase{"MilkLast", {kEgg, kFlour, kMilk}, 1.0}, OrderCase{"EggLast", {kMilk, kFlour, kEgg}, 2.0},
                      OrderCase{"FlourLast", {kMilk, kEgg, kFlour}, 2.0}),
    [](const ::testing::TestParamInfo<OrderCase>& param) { return std::string(param.param.name); });

TEST_F(P009Test, AMissFliesBackAtAThousandPointsASecondAndTheHintReturnsFiveSecondsLater) {
    open();
    run(kIngredientsReady);
    const Vec2 rest = node(kMilk)->getPosition();
    press(kMilk);
    moveBy(0, -150);
    // Checked between the two moves, while the milk is still held.
    EXPECT_FALSE(base(kEgg)->isEnabled()) << "the others refuse touches during a drag";
    EXPECT_FALSE(base(kFlour)->isEnabled());
    moveBy(0, -150);
    // Measured before the release, because the flight time follows from it: a node left 300 points
    // away needs 0.3 s at 1000 points a second.
    const float distance = node(kMilk)->getPosition().distance(rest);
    release();
    // One frame is taken off the clock, so the flight is counted from the release's own frame.
    const double let = now() - kFrame;
    ASSERT_TRUE(runUntil([this, rest] { return node(kMilk)->getPosition() == rest; }, 2.0));
    EXPECT_NEAR(now() - let, distance / 1000.0, 2 * kFrame);
    EXPECT_TRUE(base(kEgg)->isEnabled());
    // The hint's 5 s run from the milk's arrival and not from the release, so the clock is read
    // again here.
    const double back = now();
    ASSERT_TRUE(runUntil([this] { return fingerShown(); }, 6.0));
    EXPECT_NEAR(now() - back, 5.0, 3 * kFrame);
}

TEST_F(P009Test, TheKneadingTapPlaysTheKneadingWithOneSoundASecondAndBringsTheStick) {
    toStick();
    // toStick() has already gone through the kneading, so the test looks at what that left behind:
    // as many sound starts as the kneading has whole seconds.
    EXPECT_EQ(soundStarts("P009:004").size(), static_cast<size_t>(art::kKneadSeconds));
    EXPECT_TRUE(node("roll")->isVisible());
    EXPECT_FALSE(node("spine_rua")->isVisible());
    EXPECT_EQ(node("stick")->getPosition(), base("stick")->getSavedPosition());
    EXPECT_TRUE(base("spine_stick")->isMoveAble());
}

/// One stick touch: the moves, each after the clock moved on by `hold` seconds, then the release.
struct StickCase {
    const char* name;
    std::vector<Vec2> moves;
    double hold;
    int presses;
    /// The summed press time, about.
    double kneadTime;
};
void PrintTo(const StickCase& c, std::ostream* os) { *os << c.name; }

class P009StickTest : public P009Test, public ::testing::WithParamInterface<StickCase> {};

TEST_P(P009StickTest, OnlyAnUprightMoveStartsAPressAndItsClockTimeCounts) {
    const StickCase& c = GetParam();
    toStick();
    press("spine_stick");
    for (const Vec2& move : c.moves) {
        // The wait stands before the move, so the time ahead of the first move lies outside the
        // press. In UpAndDown the press starts with the first move and is then held for 0.3 s
        // before the second move, the third move and the release, which makes 0.9 s.
        advanceClock(c.hold);
        moveBy(move.x, move.y);
    }
    advanceClock(c.hold);
    release();
    run(kFrame);
    EXPECT_EQ(toast->getPressCount(), c.presses);
    EXPECT_NEAR(toast->getKneadTime(), c.kneadTime, 4 * kFrame);
    EXPECT_EQ(litStars(), 0);
}

// A move of 10 by 10 keeps a running press and one of 11 by 10 ends it. An ended touch stays
// ended: the last upright move in SidewaysEndsIt neither opens a second press nor adds time, and
// in SidewaysFirstCountsNothing the upright move comes too late.
INSTANTIATE_TEST_SUITE_P(
    Moves, P009StickTest,
    ::testing::Values(
        StickCase{"TapWithoutMove", {}, 0.3, 0, 0.0},
        StickCase{"UpAndDown", {{0, 10}, {0, -10}, {2, 10}}, 0.3, 1, 0.9},
        StickCase{"DiagonalKeepsThePress", {{0, 10}, {10, 10}, {-10, -10}}, 0.3, 1, 0.9},
        // The sideways move ends the touch: the press counts the time it had.
        StickCase{"SidewaysEndsIt", {{0, 10}, {11, 10}, {0, 10}}, 0.3, 1, 0.3},
        StickCase{"LevelEndsIt", {{0, 10}, {5, 0}, {0, 10}}, 0.3, 1, 0.3},
        StickCase{"SidewaysFirstCountsNothing", {{10, 2}, {0, 10}}, 0.3, 0, 0.0}),
    [](const ::testing::TestParamInfo<StickCase>& param) { return std::string(param.param.name); });

TEST_F(P009Test, APressWithoutMoveBringsTheStickHintBackAfterFiveSeconds) {
    toStick();
    press("spine_stick");
    release();
    engine::Node* arrow = node("stickarrowup");
    // The touch hides the arrow even though it never became a press. The wait for the hint has to
    // start again at the release, or a plain tap would lose it for good.
    EXPECT_EQ(arrow->getOpacity(), 0);
    run(4.9);
    EXPECT_EQ(arrow->getOpacity(), 0);
    run(0.3);
    EXPECT_GT(arrow->getOpacity(), 0);
}

TEST_F(P009Test, OneLongPressReachingTheLengthEndsTheFlatteningAtItsRelease) {
    toStick();
    const Vec2 rest = node("stick")->getPosition();
    // One press covers the whole length, so no animation is left to wait for and the stick is on
    // its way two frames after the release.
    pressStick(art::kFlattenSeconds);
    run(2 * kFrame);
    EXPECT_NE(node("stick")->getPosition(), rest) << "the stick leaves at once";
    run(0.6);
    EXPECT_EQ(litStars(), 1);
    // The first record dates from before the flattening, the second is the star it lit. A third
    // would mean that the star was set twice.
    ASSERT_EQ(recorded("stars").size(), 2u);
    EXPECT_EQ(recorded("stars")[1].value, 1);
}

TEST_F(P009Test, FourShortPressesEndItAndTheStickLeavesWhenTheAnimationHasPlayed) {
    toStick();
    const Vec2 rest = node("stick")->getPosition();
    for (int i = 0; i < 4; ++i) pressStick(0.1);
    EXPECT_EQ(toast->getPressCount(), 4);
    // What remains is the unplayed part of the animation plus 0.1 s. The stick must still rest 0.1
    // s before that moment and have moved 0.1 s after it.
    const float left = art::kFlattenSeconds - toast->getKneadTime() + 0.1f;
    // Guards the test itself: with almost nothing left to play, a stick that waits and one that
    // leaves at once would look alike.
    ASSERT_GT(left, 0.5f);
    run(left - 0.1);
    EXPECT_EQ(node("stick")->getPosition(), rest);
    run(0.2);
    EXPECT_NE(node("stick")->getPosition(), rest);
    run(0.6);
    EXPECT_EQ(litStars(), 1);
}

struct SwipeCase {
    const char* name;
    float dx, dy;
    bool swipe;
};
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class P009SwipeTest : public P009Test, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(P009SwipeTest, OnlyAMostlyUpwardMoveRollsTheDough) {
    const SwipeCase& c = GetParam();
    toRolling();
    swipeDough(c.dx, c.dy);
    EXPECT_EQ(toast->getSwipeCount(), c.swipe ? 1 : 0);
    // A counted swipe adds an eighth of the roll-up; a refused one leaves the time at 0.
    EXPECT_FLOAT_EQ(toast->getRollTime(), c.swipe ? art::kRollupSeconds / 8 : 0.0f);
}

// The upward part has to be greater than the sideways part: 19 by 20 rolls the dough, 20 by 20
// does not, to either side.
INSTANTIATE_TEST_SUITE_P(Moves, P009SwipeTest,
                         ::testing::Values(SwipeCase{"Up", 0, 20, true}, SwipeCase{"SteepRight", 19, 20, true},
                                           SwipeCase{"SteepLeft", -19, 20, true},
                                           SwipeCase{"FortyFiveDegrees", 20, 20, false},
                                           SwipeCase{"FortyFiveDegreesLeft", -20, 20, false},
                                           SwipeCase{"Down", 0, -20, false}, SwipeCase{"Sideways", 20, 0, false}),
                         [](const ::testing::TestParamInfo<SwipeCase>& param) { return std::string(param.param.name); });

TEST_F(P009Test, FourSwipesRollItUpAndTheOvenStepOpensTwoSecondsAfterTheBurst) {
    toRolling();
    const float step = art::kRollupSeconds / 8;
    for (int i = 1; i <= 4; ++i) {
        swipeDough(0, 20);
        EXPECT_EQ(toast->getSwipeCount(), i);
        // The time stands at the new mark right after the swipe, before the clock has run on. Four
        // swipes reach 4/8, so half of the roll-up is left to play after the last one.
        EXPECT_FLOAT_EQ(toast->getRollTime(), step * i);
        // Lets this eighth play out, with 0.05 s to spare, before the next swipe.
        run(step + 0.05);
    }
    // The kneading's end sounded it first, the completion burst sounds it again.
    ASSERT_TRUE(runUntil([this] { return soundStarts("Common:091").size() == 2; }, 3.0));
    const std::vector<double> bursts = soundStarts("Common:091");
    ASSERT_TRUE(runUntil([] { return built(GAME_TOAST_2) > 0; }, 6.0));
    const std::vector<testsupport::Recorded> oven = recorded("page 26");
    ASSERT_FALSE(oven.empty());
    // The last burst is set against the last page record. The 2 s are a lower bound, as the page
    // change takes time of its own.
    EXPECT_GE(oven.back().at - bursts.back(), 2.0);
    // Star 1 was lit once, by the flattening.
    EXPECT_EQ(recorded("stars").size(), 2u);
    EXPECT_FALSE(state()->getFull3Love());
}

TEST_F(P009Test, NoArrowComesBackOnceTheFourthSwipeIsDoneWhateverTheRollUpsLength) {
    // A roll-up so long that its rest outlasts the arrow's 5 s return after a release.
    replaceSkeleton(art::kRollSkeleton, art::kLongRollSkeleton);
    toRolling();
    const GXSprite* arrow = rollArrow();
    ASSERT_NE(arrow, nullptr);
    for (int i = 0; i < 4; ++i) {
        swipeDough(0, 20);
        run(art::kLongRollupSeconds / 8 + 0.05);
    }
    ASSERT_EQ(toast->getSwipeCount(), 4);
    int brightest = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // The predicate also samples the arrow whenever it is tested, so a short flash during
            // the wait stays in brightest. A single look at the end would miss it.
            brightest = std::max(brightest, static_cast<int>(arrow->getOpacity()));
            return soundStarts("Common:091").size() == 2;
        },
        8.0))
        << "the finale's burst";
    EXPECT_EQ(brightest, 0);
}

TEST_F(P009Test, APhotoHidesTheRunningHintAndBringsBackExactlyThatOne) {
    toStick();
    run(2.0);
    engine::Node* arrow = node("stickarrowup");
    ASSERT_GT(arrow->getNumberOfRunningActions(), 0u) << "the stick hint runs";
    // The photo hooks are called directly. The second one has to bring back the hint's animation
    // as well as its visibility.
    toast->onSnapshotBefore();
    EXPECT_FALSE(arrow->isVisible());
    toast->onSnapshotClosed();
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_GT(arrow->getNumberOfRunningActions(), 0u);
    // The ingredient and tap hints are not brought back.
    EXPECT_FALSE(fingerShown());
    EXPECT_FALSE(fingerShown(HVTipHelper::kTouchFingerName));
}

TEST_F(P009Test, APhotoDuringTheIngredientHintHidesTheFingerUntilItCloses) {
    open();
    // Just past the hint's start at 4 s, so the finger is out when the photo comes.
    run(4.2);
    GXSprite* finger = dragFinger();
    // The pointer is tested first, so a missing finger fails the assertion instead of being
    // dereferenced.
    ASSERT_TRUE(finger && finger->isVisible());
    toast->onSnapshotBefore();
    EXPECT_FALSE(finger->isVisible());
    toast->onSnapshotClosed();
    run(0.2);
    EXPECT_TRUE(finger->isVisible());
}

}  // namespace
