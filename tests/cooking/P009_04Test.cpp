// The toast pattern machine step on its stand-ins: the entry and the board's voice, the pattern table behind
// the wanted bottles and the first hint, the pick with the pet tip and the hand-over fields, the shelf deal,
// wrong and right bottles, the holders' drop zones, the machine run to the serving step, and the photo hooks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "ArtWriter.h"
#include "ToastArt.h"
#include "ToastPlay.h"
#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "characters/Pettips.h"
#include "cooking/toast/P009_04.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "support/CookingPageHarness.h"
#include "support/LayoutWriter.h"
#include "ui/HVTipHelper.h"
#include "ui/Interaction.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::toast;

using namespace toastplay;

// Bottles rest on the shelf at this scale. A wrong bottle must keep it when refused, and a right
// one shrinks back to it from 1.0 before it flies home.
constexpr float kShelfScale = 0.65f;
const std::string kPatternFolder = "game/03_minigames/p009/pattern/";

// Pads the number to three digits, so numbered("Panel_", 1) gives "Panel_001". Node names count
// from one while holder and zone indexes count from zero, hence the many k + 1 arguments below.
std::string numbered(const std::string& prefix, int number, const std::string& suffix = "") {
    return GXUtils::stringAddInt(prefix, number, 3) + suffix;
}

class P009_04Test : public ToastPlay {
protected:
    P009_04Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "toast"});
        pages.add<GAME_TOAST_5>();
        std::srand(4);
    }

    // Has to run before any helper that reads machine. A further call replaces the pointer with
    // that of the new page, which the shelf deal test relies on when it opens three pages in a
    // row.
    P009_04* open() {
        machine = enterPage<P009_04>(GAME_TOAST_4);
        return machine;
    }
    // Takes the numbers 1 to 5 that are absent from the page's current list, in rising order.
    // Pattern 1 wants 3, 2 and 1, so the result is 4 and 5. The page drops a bottle from its list
    // once it is placed, so call this before placing one, or the placed bottle counts as wrong.
    std::vector<int> wrongBottles() const {
        std::vector<int> wrong;
        for (int n = 1; n <= 5; ++n)
            if (std::find(machine->rightBottles().begin(), machine->rightBottles().end(), n) == machine->rightBottles().end())
                wrong.push_back(n);
        return wrong;
    }
    // Looks for the child alone and ignores its visibility. The photo test needs to tell a hidden
    // finger from a shown one and therefore has its own lambda.
    bool fingerHintShown() const { return page->getChildByName(HVTipHelper::kDragFingerName) != nullptr; }

    /// The guest wishes for the picture; the pet tip is the shared stand-in's.
    void wishFor(const std::string& wish) { state()->setNeedIconName(wish); }

    /// From the entry through the pick of the pattern until the bottles take touches.
    void toBottles(int pattern) {
        open();
        // A fatal failure in here returns from this helper and not from the test that called it,
        // so the calling test still runs on with its next line.
        ASSERT_NO_FATAL_FAILURE(patternToBottles(pattern));
    }

    // Null until open() has run.
    P009_04* machine = nullptr;
};

// Follows one page through its entrance: the state of the first frame, the end of the slide-in
// after 1 s, the opening of the board, one repeat of the call, and the silence after a pick.
TEST_F(P009_04Test, EntersWithTwoStarsLitAndTheBoardCallsEveryTenSecondsUntilAPick) {
    const PLoader* entry = PLoader::getLoader(GAME_TOAST_4);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(recorded("stars").size(), 1u);
    EXPECT_EQ(recorded("stars")[0].value, 2) << "lit in the first frame, without animation";
    // The bowl starts far below its place, the machine far above and the shelf far to the right.
    // The checks are lower bounds, so the exact starting offsets may change as long as the parts
    // stay this far out.
    EXPECT_LT(node("spine_machine_huhu")->getPositionY(), art::kBowl.y - 700);
    EXPECT_GT(node("spine_machine")->getPositionY(), art::kMachine.y + 700);
    EXPECT_GT(node("shelf")->getPositionX(), art::kShelf.x + 1300);
    for (const char* hidden : {"pop", "light", "potshadow", "place001", "place002", "place003"})
        EXPECT_FALSE(node(hidden)->isVisible()) << hidden;
    EXPECT_EQ(node("frame")->getOpacity(), 0);
    EXPECT_EQ(node("frame")->getChildByName("tips002")->getOpacity(), 0);
    // Ties the layout panels to the shared drop zones that the later tests aim at. If a panel and
    // dropZone(k) drifted apart, the drop tests would release bottles in the wrong places.
    for (int k = 0; k < 3; ++k) {
        const engine::Node* zoneNode = node(numbered("Panel_", k + 1));
        EXPECT_EQ(centreOf(zoneNode), dropZone(k));
        EXPECT_EQ(zoneNode->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }

    // The extra frame lets a movement of 1 s take its last step, which is why the positions can be
    // compared exactly with the saved ones.
    run(1.0 + kFrame);
    EXPECT_EQ(node("spine_machine_huhu")->getPosition(), base("spine_machine_huhu")->getSavedPosition());
    EXPECT_EQ(node("spine_machine")->getPosition(), base("spine_machine")->getSavedPosition());
    EXPECT_TRUE(node("potshadow")->isVisible());
    EXPECT_EQ(dynamic_cast<GXSkeletonAnimation*>(node("spine_machine"))->getPlayingAnimationName(0), "aniIdle");
    EXPECT_FALSE(patternItem(1)->isEnabled());
    // kBoardReady counts from the entry and 1 s of it has already run, so just the rest is added.
    // The patterns were still shut a moment ago and must be open now.
    run(kBoardReady - 1.0);
    EXPECT_TRUE(node("pop")->isVisible());
    EXPECT_TRUE(patternItem(1)->isEnabled());
    // Long enough for one repeat of a call that comes every 10 s and too short for a second
    // repeat, so the count must be exactly two.
    run(10.2);
    const std::vector<double> calls = soundStarts("P009:014");
    ASSERT_EQ(calls.size(), 2u);
    // Sounds start on frame edges, so each of the two times can be a frame off.
    EXPECT_NEAR(calls[1] - calls[0], 10.0, 2 * kFrame);
    app.tapNode(patternItem(2));
    // Longer than one interval, so a repeat that was still scheduled would have sounded by now and
    // raised the count to three.
    run(10.5);
    EXPECT_EQ(soundStarts("P009:014").size(), 2u) << "the pick ends the calls";
}

// The layout is overwritten with a bare root panel before the page is created. The create selector
// is called directly because a null page is the expected result here.
TEST_F(P009_04Test, ALayoutWithoutANodeBuildsNoPage) {
    app.writeAsset(art::kPatternLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_TOAST_4)->getCreateSceneSelector()(nullptr), nullptr);
    // Matched up to "has no node" without a name, so the test does not depend on which node the
    // page looks up first.
    EXPECT_TRUE(app.logContains("P009_04: layout \"game/json/p009_toast004.json\" has no node"));
}

// One row of the pattern table as the page is expected to read it. The order matters, because the
// first entry is the bottle that the hint points at.
struct PatternCase {
    int pattern;
    /// The wanted bottles, first to place first: the row's third part first.
    std::vector<int> wanted;
};
// GoogleTest finds this function through the type's namespace and prints the short name in failure
// messages instead of the raw bytes of the struct. It has to stay in the same namespace as its
// type.
void PrintTo(const PatternCase& c, std::ostream* os) { *os << "Pattern" << c.pattern; }

class P009_04PatternTest : public P009_04Test, public ::testing::WithParamInterface<PatternCase> {};

// Checks three views of the same table row: the list the page keeps, the icons in the frame, and
// the bottle chosen for the hint.
TEST_P(P009_04PatternTest, TheRowGivesTheWantedIconsAndTheFirstHintPointsAtTheFirstOfThem) {
    const PatternCase& c = GetParam();
    toBottles(c.pattern);
    EXPECT_EQ(machine->rightBottles(), c.wanted);
    for (int k = 0; k < 3; ++k) {
        // The icons follow the order of the list. For pattern 1, tips001 must show 003.png,
        // tips002 shows 002.png and tips003 shows 001.png.
        const auto* icon = dynamic_cast<GXSprite*>(node("frame")->getChildByName(numbered("tips", k + 1)));
        EXPECT_EQ(icon->getSpriteFileName(), numbered("game/03_minigames/p009/bottleicon/", c.wanted[k], ".png")) << k;
        EXPECT_EQ(icon->getOpacity(), 255) << k;
    }
    EXPECT_FALSE(fingerHintShown());
    // The first hint comes 2 s after the bottles open. It is absent just before this wait, so a
    // hint shown at once would fail as well.
    run(2.0 + kFrame);
    EXPECT_TRUE(fingerHintShown());
    // Exactly one bottle may be marked. With pattern 2 that is bottle 4, and bottles 3 and 5 stay
    // unmarked although they are wanted too.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(Interaction::isTip(bottle(n)), n == c.wanted[0]) << n;
}

// Comparing whole lists is needed to tell the rows apart: patterns 3 and 4 both begin with bottle
// 2, and patterns 1 and 6 differ just in their middle bottle.
INSTANTIATE_TEST_SUITE_P(Rows, P009_04PatternTest,
                         ::testing::Values(PatternCase{1, {3, 2, 1}}, PatternCase{2, {4, 3, 5}}, PatternCase{3, {2, 4, 3}},
                                           PatternCase{4, {2, 5, 4}}, PatternCase{5, {5, 2, 3}}, PatternCase{6, {3, 5, 1}}),
                         [](const ::testing::TestParamInfo<PatternCase>& param) {
                             // GoogleTest requires the generated names to be unique and free of
                             // spaces and punctuation, so the pattern number makes a fitting
                             // suffix.
                             return "Pattern" + std::to_string(param.param.pattern);
                         });

/// Whether the sparkle of the pet tip's farewell shows beside its icon.
bool petTipSparkles(engine::Node* parent) {
    // Walks the tree depth first and stops at the first particle node. The parent itself is not
    // examined, just what hangs below it.
    for (engine::Node* child : parent->getChildren()) {
        if (dynamic_cast<engine::ParticleSystemQuad*>(child)) return true;
        if (petTipSparkles(child)) return true;
    }
    return false;
}

// Both numbers are patterns from 1 to 6. The third star flag is expected exactly when they are
// equal.
struct PickCase {
    const char* name;
    int wish;
    int pick;
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class P009_04PickTest : public P009_04Test, public ::testing::WithParamInterface<PickCase> {};

// Checks the fields handed to the next step one frame after the pick, then taps a second pattern
// and makes sure that nothing is written again.
TEST_P(P009_04PickTest, TheWishedPatternSetsTheThirdStarFlagAndThePickIsHandedOnOnce) {
    const PickCase& c = GetParam();
    // The wish is stored before the page opens, so it is already there for whatever the page reads
    // during its entry.
    wishFor(numbered(kPatternFolder, c.wish, ".png"));
    open();
    Pettips* tips = nullptr;
    // The assignment inside the condition keeps the first match. If no child matches, the last
    // failed cast leaves tips null and the assertion after the loop stops the test.
    for (engine::Node* child : page->getChildren())
        if ((tips = dynamic_cast<Pettips*>(child))) break;
    ASSERT_NE(tips, nullptr);
    run(kBoardReady);
    app.tapNode(patternItem(c.pick));
    run(kFrame);
    const bool right = c.wish == c.pick;
    EXPECT_EQ(state()->getFull3Love(), right);
    EXPECT_EQ(state()->getColorUWant(), c.pick);
    // The two fields count differently: the wanted pattern from one and the recipe list from zero.
    // A pick of 5 is stored as 5 above and as 4 here.
    EXPECT_EQ(state()->getIndexBranchRecipeList(GAME_TOAST), std::vector<int>{c.pick - 1});
    EXPECT_EQ(soundStarts("Common:071").size(), 1u);
    // All six patterns shut together, the picked one included, so a quick second tap has nothing
    // to hit.
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(patternItem(n)->isEnabled()) << n;

    // A second click is not taken.
    app.tapNode(patternItem(c.pick % 6 + 1));
    run(0.8);
    EXPECT_EQ(petTipSparkles(tips), right) << "completed with its farewell, or hidden";
    // The second tap went to the next pattern, which is 4 after a pick of 3 and 6 after a pick of
    // 5. Had it been taken, this value would have changed.
    EXPECT_EQ(state()->getColorUWant(), c.pick);
    EXPECT_EQ(soundStarts("Common:071").size(), 1u);
    // The sparkle is looked for 0.8 s after the pick, while it still shows. The board is given
    // this second wait before it has to be gone.
    run(0.8);
    EXPECT_FALSE(node("pop")->isVisible()) << "faded away";
    EXPECT_EQ(state()->getIndexBranchRecipeList(GAME_TOAST).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Picks, P009_04PickTest,
                         ::testing::Values(PickCase{"TheWish", 3, 3}, PickCase{"AnotherPattern", 3, 5}),
                         [](const ::testing::TestParamInfo<PickCase>& param) { return std::string(param.param.name); });

// Opens the page once per seed and reads the deal from the tags, since the children's names tell
// the place on the shelf and the tags tell the bottle.
TEST_F(P009_04Test, TheShelfDealsBottlesOneToFiveInRandomOrder) {
    std::vector<std::vector<int>> deals;
    for (unsigned int seed : {1u, 2u, 3u}) {
        // Seeded before the page is opened, so the draws of the deal depend on this seed and not
        // on the one from the fixture.
        std::srand(seed);
        toBottles(1);
        std::vector<int> tags;
        for (int k = 1; k <= 5; ++k) {
            const auto* shelved = dynamic_cast<GXSprite*>(node("bottles")->getChildByName(numbered("", k)));
            tags.push_back(shelved->getTag());
            // Tag and picture must agree, because the page and the helpers go by the number while
            // the player goes by the picture.
            EXPECT_EQ(shelved->getSpriteFileName(), numbered("game/03_minigames/p009/bottle/", shelved->getTag(), ".png"));
        }
        // Sorted as a copy, because the dealt order itself is still needed for the comparison of
        // the three deals.
        std::vector<int> sorted = tags;
        std::sort(sorted.begin(), sorted.end());
        // Equality with 1 to 5 after sorting proves that each bottle is dealt once, with no
        // duplicate and no gap.
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5})) << "seed " << seed;
        deals.push_back(tags);
    }
    // Fails just when all three deals are equal. Two equal deals are tolerated, since there are
    // 120 possible orders and chance may repeat one.
    EXPECT_TRUE(deals[0] != deals[1] || deals[1] != deals[2]) << "the order changes with the draws";
}

struct WrongCase {
    const char* name;
    bool moves;
};
void PrintTo(const WrongCase& c, std::ostream* os) { *os << c.name; }

class P009_04WrongTest : public P009_04Test, public ::testing::WithParamInterface<WrongCase> {};

// A wrong bottle is answered by a clone: the bottle itself hides on its place while the clone
// shows in the layout. Both ways of ending the touch must lead back to the same starting state.
TEST_P(P009_04WrongTest, AWrongBottleIsClonedAndHiddenRefusedAndFliesBack) {
    toBottles(1);
    const int wrong = wrongBottles().front();
    GXSprite* held = bottle(wrong);
    const Vec2 rest = held->getPosition();
    // Counted before the touch, so the comparison at the end shows whether the clone was taken out
    // of the layout again.
    const size_t layoutChildren = page->getSceneJson()->getChildrenCount();
    holdBottle(wrong);
    EXPECT_FALSE(held->isVisible());
    // The bottle carries its clone as its user object. This link must be gone once the bottle is
    // back.
    auto* clone = dynamic_cast<engine::Node*>(held->getUserObject());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->getParent(), page->getSceneJson());
    EXPECT_TRUE(clone->isVisible());
    EXPECT_EQ(held->getPosition(), rest) << "a wrong bottle is not lifted";
    // This sound belongs to picking up a right bottle; the drop test expects it once at the same
    // moment.
    EXPECT_TRUE(soundStarts("Common:010").empty());
    if (GetParam().moves) {
        moveBottleFinger({0, 60});
        EXPECT_EQ(held->getPosition(), rest) << "the move is refused";
        EXPECT_FLOAT_EQ(held->getScale(), kShelfScale);
        EXPECT_TRUE(Interaction::isTip(held)) << "it wiggles";
        EXPECT_EQ(soundStarts("P009:018").size(), 1u);
        // The page ended the touch itself at the first move, so a further move of the same finger
        // must not play the refusal a second time.
        moveBottleFinger({0, 60});
        EXPECT_EQ(soundStarts("P009:018").size(), 1u) << "the touch was ended from code";
    }
    liftBottleFinger();
    // The flight back takes 0.2 s, and two frames are added for its end and the clean-up after it.
    run(0.2 + 2 * kFrame);
    EXPECT_TRUE(held->isVisible());
    EXPECT_EQ(held->getPosition(), rest);
    EXPECT_EQ(held->getUserObject(), nullptr);
    EXPECT_EQ(page->getSceneJson()->getChildrenCount(), layoutChildren) << "the clone is removed";
    // The touch must not leave any bottle shut, neither the refused one nor its neighbours.
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(bottle(n)->isEnabled()) << n;
    EXPECT_EQ(machine->rightBottles().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Touches, P009_04WrongTest,
                         ::testing::Values(WrongCase{"RefusedAtItsFirstMove", true}, WrongCase{"TappedWithoutAMove", false}),
                         [](const ::testing::TestParamInfo<WrongCase>& param) { return std::string(param.param.name); });

struct DropCase {
    const char* name;
    /// Where the bottle's centre is taken, in world x on the zones' line; the holder that takes it.
    float x;
    // Counted from zero, so holder 0 is the node place001.
    int holder;
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class P009_04DropTest : public P009_04Test, public ::testing::WithParamInterface<DropCase> {};

// All checks up to the lift run with the finger still down, which shows that a bottle is taken as
// soon as it reaches a zone and not when it is let go.
TEST_P(P009_04DropTest, ARightBottleGoesToTheLowestFreeHolderItsDropZoneMeets) {
    const DropCase& c = GetParam();
    toBottles(1);
    const int first = machine->rightBottles().front();
    holdBottle(first);
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
    // The height is that of the first zone in every case, so x alone decides which zones the
    // bottle meets.
    bottleTo(first, {c.x, dropZone(0).y});
    for (int k = 0; k < 3; ++k) EXPECT_EQ(machine->isHolderFree(k), k != c.holder) << k;
    // Bottle 3 leaves the list and the other two keep their order, which makes bottle 2 the next
    // one to be hinted.
    EXPECT_EQ(machine->rightBottles(), (std::vector<int>{2, 1}));
    const auto* holderSprite = dynamic_cast<GXSprite*>(node(numbered("place", c.holder + 1)));
    EXPECT_TRUE(holderSprite->isVisible());
    EXPECT_EQ(holderSprite->getTexture(), bottle(first)->getTexture()) << "shows the bottle";
    EXPECT_FALSE(bottle(first)->isVisible());
    // After a placement the clone is hidden but still attached to the bottle. After a return to
    // the shelf the link is cleared instead.
    EXPECT_FALSE(dynamic_cast<engine::Node*>(bottle(first)->getUserObject())->isVisible());
    EXPECT_EQ(soundStarts("P009:008").size(), 1u);
    EXPECT_FALSE(dynamic_cast<engine::ParticleSystemQuad*>(node(numbered("hint", c.holder + 1)))->isActive());
    liftBottleFinger();
    for (int n : {1, 2}) EXPECT_TRUE(bottle(n)->isEnabled()) << n;
}

// The last two cases lie between zones. At 320 the bottle meets zones one and two and holder 0
// takes it; at 440 it meets two and three and holder 1 takes it.
INSTANTIATE_TEST_SUITE_P(Zones, P009_04DropTest,
                         ::testing::Values(DropCase{"ZoneOne", 250, 0}, DropCase{"ZoneTwo", 380, 1}, DropCase{"ZoneThree", 510, 2},
                                           DropCase{"OverOneAndTwo", 320, 0}, DropCase{"OverTwoAndThree", 440, 1}),
                         [](const ::testing::TestParamInfo<DropCase>& param) { return std::string(param.param.name); });

// Both bottles are brought to x 320, where zones one and two overlap the bottle. The first takes
// holder 0, so the second has to move on to holder 1.
TEST_F(P009_04Test, ATakenHolderPassesTheBottleToTheNextFreeOne) {
    toBottles(1);
    placeBottle(3, {320, dropZone(0).y});
    placeBottle(2, {320, dropZone(0).y});
    EXPECT_FALSE(machine->isHolderFree(0));
    EXPECT_FALSE(machine->isHolderFree(1));
    EXPECT_TRUE(machine->isHolderFree(2));
    EXPECT_EQ(machine->rightBottles(), std::vector<int>{1});
}

// Uses bottle 2 although bottle 3 is hinted, so it also shows that the wanted bottles may be
// picked up in another order than the list's.
TEST_F(P009_04Test, ARightBottleLetGoElsewhereShrinksReturnsAtOneThousandPointsASecondAndTheHintComesBack) {
    toBottles(1);
    run(2.1);
    ASSERT_TRUE(fingerHintShown());
    holdBottle(2);
    EXPECT_FALSE(Interaction::isTip(bottle(3))) << "the touch closes the hint";
    // A bottle's position is relative to the shelf's bottle node, so it is converted to world
    // coordinates before it is compared with the finger.
    const Vec2 lifted = node("bottles")->convertToWorldSpace(bottle(2)->getPosition());
    EXPECT_NEAR(lifted.x, bottleFinger.x - art::kBottleWidth, 0.5) << "beside the finger";
    EXPECT_NEAR(lifted.y, bottleFinger.y + art::kBottleHeight * kShelfScale, 0.5) << "and above it";
    moveBottleFinger({-150, 80});
    EXPECT_FLOAT_EQ(bottle(2)->getScale(), 1.0f);
    const Vec2 saved = GXBase::convertToGXBase(bottle(2))->getSavedPosition();
    liftBottleFinger();
    const Vec2 letGo = bottle(2)->getPosition();
    // The speed is fixed and the duration follows from the distance: a bottle 250 points away
    // flies for 0.25 s.
    const double flight = letGo.distance(saved) / 1000.0;
    // Stops one frame before the 0.2 s shrink ends, so the scale is nearly at its target while the
    // bottle must still be where it was let go.
    run(0.2 - kFrame);
    EXPECT_NEAR(bottle(2)->getScale(), kShelfScale, 0.03);
    EXPECT_LT(bottle(2)->getPosition().distance(letGo), 1.0f) << "shrinks first";
    // The clock now stands two frames before the landing. At 1000 points a second a frame covers
    // about 17 points, so the bottle is still clearly away from its place.
    run(flight - kFrame);
    EXPECT_GT(bottle(2)->getPosition().distance(saved), 1.0f);
    run(3 * kFrame);
    EXPECT_EQ(bottle(2)->getPosition(), saved);
    EXPECT_TRUE(bottle(2)->isVisible());
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(machine->isHolderFree(k)) << k;
    // One frame has passed since the landing, so this ends shortly before 5 s, and the next 0.2 s
    // crosses that limit.
    run(4.9);
    EXPECT_FALSE(Interaction::isTip(bottle(3)));
    run(0.2);
    EXPECT_TRUE(Interaction::isTip(bottle(3))) << "the hint, on the first wanted bottle, 5 s after the return";
}

// Follows the page from the third bottle to the change of page. The finger stays on the glass well
// into the machine's work, so the run must not wait for the touch to end.
TEST_F(P009_04Test, TheThirdBottleRunsTheMachineWithTheFingerDownAndTheServingStepFollows) {
    toBottles(1);
    placeBottle(3, dropZone(0));
    placeBottle(2, dropZone(1));
    holdBottle(1);
    bottleTo(1, dropZone(2));
    const double thirdAt = now();
    EXPECT_TRUE(machine->rightBottles().empty());
    // The finger stays down.
    run(0.5 - 2 * kFrame);
    EXPECT_EQ(soundStarts("Common:083").size(), 0u);
    run(3 * kFrame);
    EXPECT_EQ(soundStarts("Common:083").size(), 1u) << "the machine starts 0.5 s after the third bottle";
    auto* machineNode = dynamic_cast<GXSkeletonAnimation*>(node("spine_machine"));
    // Both rest positions are taken before the machine moves. The later checks compare shifts from
    // them, first sideways and then upwards.
    const Vec2 machineAtRest = machineNode->getPosition();
    const Vec2 holderAtRest = centreOf(node("place001"));
    EXPECT_NEAR(holderAtRest.x, machineNode->getBoneWorldPosition("bottle1").x, 1.0) << "on its bone";
    run(0.5 + 3 * kFrame);
    EXPECT_EQ(machineNode->getPlayingAnimationName(0), "aniWork");
    EXPECT_TRUE(Common::sound.isPlaying("P009:010"));
    EXPECT_NEAR(machineNode->getPositionX(), art::kDisplay.x, 0.5);
    EXPECT_NEAR(centreOf(node("place001")).x, holderAtRest.x + (art::kDisplay.x - machineAtRest.x), 1.0)
        << "the holder rides on its bone";
    liftBottleFinger();

    // The end of the work sound marks the end of the machine's work. The limit is just 0.1 s
    // longer than the work itself, so a late end fails here.
    ASSERT_TRUE(runUntil([] { return !Common::sound.isPlaying("P009:010"); }, art::kMachineWorkSeconds + 0.1));
    EXPECT_EQ(soundStarts("P009:011").size(), 1u) << "the bowl finished first";
    run(1.0 + 3 * kFrame);
    // 768 is the height of the root panel in these layouts, so the machine rises by one full
    // screen.
    EXPECT_NEAR(machineNode->getPositionY(), machineAtRest.y + 768, 1.0) << "gone up";
    EXPECT_NEAR(centreOf(node("place001")).y, holderAtRest.y + 768, 1.0) << "and the holder with it";
    ASSERT_TRUE(runUntil([this] { return node("light")->isVisible(); }, 1.0));
    const double shownAt = now();
    EXPECT_FALSE(node("spine_machine_huhu")->isVisible());
    EXPECT_EQ(soundStarts("Common:090").size(), 1u);
    ASSERT_TRUE(runUntil([] { return Loading::s_isLoading; }, 5.0));
    // Timed from the moment the light shows, which gives the finished toast 4.5 s on display
    // before loading begins.
    EXPECT_NEAR(now() - shownAt, 4.5, 3 * kFrame);
    EXPECT_GT(shownAt - thirdAt, 5.0);
    ASSERT_TRUE(runUntil([] { return built(GAME_TOAST_5) > 0; }, 5.0));
    EXPECT_EQ(built(GAME_TOAST_5), 1);
    EXPECT_EQ(state()->getColorUWant(), 1);
    // The single record is the one from the entry, so the whole step leaves the stars at two.
    const std::vector<testsupport::Recorded> stars = recorded("stars");
    ASSERT_EQ(stars.size(), 1u) << "no star is lit here";
    EXPECT_EQ(stars[0].value, 2);
}

TEST_F(P009_04Test, APhotoHidesAShownHintUntilItClosesAndBringsBackNoneWhileABottleIsHeld) {
    // Fetches the finger anew on each call, because the hint comes and goes during the test. A
    // missing finger and an invisible one both count as not shown.
    const auto fingerVisible = [this] {
        const engine::Node* finger = page->getChildByName(HVTipHelper::kDragFingerName);
        return finger && finger->isVisible();
    };
    toBottles(1);
    // A photo taken before the first hint was due must not bring that hint forward when it closes.
    machine->onSnapshotBefore();
    machine->onSnapshotClosed();
    EXPECT_FALSE(Interaction::isTip(bottle(3))) << "no hint before the first";
    EXPECT_FALSE(fingerHintShown());
    run(2.1);
    ASSERT_TRUE(Interaction::isTip(bottle(3)));
    ASSERT_TRUE(fingerVisible());
    machine->onSnapshotBefore();
    EXPECT_FALSE(fingerVisible());
    machine->onSnapshotClosed();
    EXPECT_TRUE(fingerVisible());
    EXPECT_TRUE(Interaction::isTip(bottle(3)));
    // Touching any wanted bottle closes the hint. Closing a photo in the middle of the touch must
    // not restore it.
    holdBottle(2);
    machine->onSnapshotBefore();
    machine->onSnapshotClosed();
    EXPECT_FALSE(Interaction::isTip(bottle(3))) << "held: the hint stays away";
    EXPECT_FALSE(fingerVisible());
    liftBottleFinger();
}

}  // namespace
