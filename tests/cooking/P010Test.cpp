// The ice-cream flavour step on its stand-ins: the list set up and its opening sweep, the hint that follows
// the list and rests while it moves, the flavour tap with its hand-overs and the dipping step 1.5 s later, and
// the photo hooks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "IceCreamPlay.h"
#include "app/PLoader.h"
#include "cooking/icecream/P010.h"
#include "framework/GXLayerJson.h"
#include "framework/GXScrollLayer.h"
#include "framework/GXSprite.h"
#include "framework/GXUtilsNumberText.h"
#include "state/GameSaveData.h"
#include "support/LayoutWriter.h"
#include "ui/Interaction.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::icecream;

// One step of the 60 frames a second. Times are compared with a few of these as tolerance, since
// events fall on frame edges.
constexpr double kFrame = 1.0 / 60.0;
/// From the entry until the sweep has ended and the list takes touches.
constexpr double kListOpen = 1.2 + 2 * kFrame;

// Flavour 3 is the node "003" in the list.
std::string itemName(int flavour) { return gxtext::padded(flavour, 3); }

class P010Test : public icecreamplay::IceCreamPlay {
protected:
    // The dipping step is added to the pages so that the tap test can see it being built.
    P010Test() { pages.add<GAME_ICE_CREAM_2>(); }

    P010* open() {
        flavours = enterPage<P010>(GAME_ICE_CREAM);
        return flavours;
    }
    // Found through the page's layout each time, so open() must have run first. item() looks up
    // its node by name and gives null if that node is not a sprite.
    GXScrollLayer* list() const { return flavours->getSceneJson()->getSubScrollLayer("selectList"); }
    GXSprite* item(int flavour) const { return dynamic_cast<GXSprite*>(node(itemName(flavour))); }
    // The hint and the confirmation of a choice both show as this pulse, so the tests read either
    // one through its action tag.
    bool pulses(int flavour) const { return item(flavour)->getActionByTag(Interaction::kTagTipPulse) != nullptr; }
    /// The flavour that pulses, 0 for none.
    int pulsing() const {
        // Gives the lowest flavour that pulses. A result of 2 therefore also proves that flavour 1
        // is at rest.
        for (int flavour = 1; flavour <= art::kFlavourCount; ++flavour)
            if (pulses(flavour)) return flavour;
        return 0;
    }
    std::vector<int> variants() const { return state()->getIndexBranchRecipeList(GAME_ICE_CREAM); }

    P010* flavours = nullptr;
};

// The third star flag is set beforehand, so finding it false afterwards shows that the page clears
// it on entry.
TEST_F(P010Test, IsBuiltFromItsEntryWithTheListAcrossTheWindowAndClearsTheThirdStar) {
    state()->setFull3Love(true);
    const PLoader* entry = PLoader::getLoader(GAME_ICE_CREAM);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(state()->getFull3Love());
    EXPECT_EQ(list()->getPositionX(), 0.0f);
    const engine::Rect box = list()->getBoundingBox();
    const engine::Rect window = list()->getScrollRect();
    // The scroll window takes its height and lower edge from the layout's box but spans the full
    // width of 1363 from x 0.
    EXPECT_EQ(window.origin, Vec2(0.0f, box.getMinY()));
    EXPECT_EQ(window.size, engine::Size(1363.0f, box.size.height));
    // The tag holds the flavour number counted from one, like the node name.
    for (int flavour = 1; flavour <= art::kFlavourCount; ++flavour) EXPECT_EQ(item(flavour)->getTag(), flavour);
}

// Watches the list travel left until the last flavour shows and then come back, with a tap in the
// middle of the way that must be ignored.
TEST_F(P010Test, TheOpeningSweepShowsTheLastFlavourAndTakesNoTapsUntilTheListOpens) {
    open();
    // The shift that brings the fifth flavour to x 1363, the right edge. All the items and their
    // companions have to move by this same amount.
    const float dx = 1363.0f - static_cast<float>(art::itemX(5));
    run(0.25);
    tapNamed(itemName(3));
    // Where the first and the last flavour and their companions have gone furthest.
    std::vector<float> furthest(4, 10000.0f);
    const std::vector<engine::Node*> sweeping = {item(1), node("001_s"), item(5), node("005_s")};
    // The condition returns false each time, so this does not wait for anything. It samples the
    // positions on every frame for 0.6 s and keeps the smallest x of each node.
    runUntil(
        [&] {
            for (size_t i = 0; i < sweeping.size(); ++i) furthest[i] = std::min(furthest[i], sweeping[i]->getPositionX());
            return false;
        },
        0.6);
    // The first two entries belong to flavour 1 and the last two to flavour 5, hence the choice of
    // the resting place by index.
    for (size_t i = 0; i < sweeping.size(); ++i)
        EXPECT_NEAR(furthest[i], art::itemX(i < 2 ? 1 : 5) + dx, 0.01f) << sweeping[i]->getName();
    // The tap and the sampling have used up time already, so the wait is worked out from the clock
    // to reach a fixed moment after the entry.
    run(1.0 + 2 * kFrame - now());
    EXPECT_NEAR(item(5)->getPositionX(), art::itemX(5), 0.01f) << "and back";
    // The sweep is over but the list opens slightly later, at 1.2 s. In between, neither taps nor
    // a hint are allowed.
    EXPECT_FALSE(item(3)->isEnabled());
    EXPECT_EQ(pulsing(), 0);
    run(kListOpen - now());
    EXPECT_TRUE(item(3)->isEnabled());
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_EQ(pulsing(), 2) << "the hint shows as the list opens";
    EXPECT_EQ(state()->getTypeOfIcecream(), 0) << "the tap in the sweep chose nothing";
    EXPECT_TRUE(variants().empty());
    EXPECT_TRUE(soundStarts("P010:001").empty());
}

struct MissingCase {
    const char* name;
    // How many flavours the layout gets, with 0 for a layout that lacks the list altogether.
    int flavours;
    const char* line;
};
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class P010MissingTest : public P010Test, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(P010MissingTest, ALayoutWithoutTheListOrAFlavourBuildsNoPage) {
    const MissingCase& c = GetParam();
    testsupport::LayoutObject root = testsupport::panel("root").size(1363, 768);
    if (c.flavours > 0) {
        testsupport::LayoutObject selectList = testsupport::LayoutObject("ScrollViewObjectData", "selectList").size(800, 300);
        // Builds the flavours from the first upwards, so a count of 4 leaves out exactly the node
        // "005".
        for (int flavour = 1; flavour <= c.flavours; ++flavour)
            selectList.child(testsupport::sprite(itemName(flavour)).position(150.0 * flavour, 150));
        root.child(selectList);
    }
    app.writeAsset(art::kFlavourLayoutFile, testsupport::layoutFile(root));
    // The selector is called directly, because a missing node must give a null page.
    EXPECT_EQ(PLoader::getLoader(GAME_ICE_CREAM)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains(c.line));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, P010MissingTest,
    ::testing::Values(MissingCase{"NoList", 0, "P010: layout \"game/json/p010_icecream.json\" has no node \"selectList\""},
                      MissingCase{"NoFifthFlavour", 4, "has no node \"005\" in \"selectList\""}),
    [](const ::testing::TestParamInfo<MissingCase>& param) { return std::string(param.param.name); });

/// Where the list stands and which flavour the hint then shows.
struct HintCase {
    const char* name;
    // The list's x. Negative values push it left, so the early flavours leave the window.
    float listX;
    int hinted;
};
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class P010HintTest : public P010Test, public ::testing::WithParamInterface<HintCase> {};

// Moves the list by setting its position, without a touch, so the page has to notice the change
// itself.
TEST_P(P010HintTest, TheHintShowsTheFlavourAfterTheFirstOneInViewFiveSecondsAfterTheListStopped) {
    const HintCase& c = GetParam();
    open();
    run(kListOpen);
    ASSERT_EQ(pulsing(), 2);
    list()->setPositionX(c.listX);
    // One frame is enough for the page to notice the move and stop the pulse.
    run(kFrame);
    EXPECT_TRUE(flavours->isListMoving());
    EXPECT_EQ(pulsing(), 0) << "a move stops the hint at once";
    // Ends shortly before 5 s after the move, and the next 0.2 s goes past it. A hint that came
    // early would fail the check in between.
    run(4.9);
    EXPECT_EQ(pulsing(), 0);
    run(0.2);
    EXPECT_EQ(pulsing(), c.hinted);
}

// A shift of half a point is enough to count as a move. The other places are taken from the
// flavours' own positions, so the cases follow the layout if it changes.
INSTANTIATE_TEST_SUITE_P(
    ListPlaces, P010HintTest,
    ::testing::Values(HintCase{"AtItsStart", 0.5f, 2},
                      // The first flavour is out of view: the third one after the second.
                      HintCase{"FirstOutOfView", static_cast<float>(-art::itemX(1)), 3},
                      // Only the last one is in view: there is none after it, so it shows itself.
                      HintCase{"OnlyTheLastInView", static_cast<float>(-art::itemX(4)), 5},
                      // None in view: the hint stays with the flavour it showed last.
                      HintCase{"NoneInView", static_cast<float>(-art::itemX(5)), 2}),
    [](const ::testing::TestParamInfo<HintCase>& param) { return std::string(param.param.name); });

// Uses a real drag, after which the list may go on moving by itself, so the 5 s must be counted
// from its last movement and not from the release.
TEST_F(P010Test, DraggingTheListStopsTheHintWhichReturnsFiveSecondsAfterItCameToRest) {
    open();
    run(kListOpen);
    const Vec2 from = centreOf(item(3));
    dragNamed(itemName(3), from - Vec2(250.0f, 0.0f));
    EXPECT_EQ(pulsing(), 0);
    float lastX = list()->getPositionX();
    double rested = now();
    // Notes the time of each change in the list's position until a pulse shows. When the wait
    // ends, rested holds the moment the list last moved.
    ASSERT_TRUE(runUntil(
        [&] {
            if (list()->getPositionX() != lastX) {
                lastX = list()->getPositionX();
                rested = now();
            }
            return pulsing() != 0;
        },
        10.0));
    EXPECT_NEAR(now() - rested, 5.0, 3 * kFrame);
    EXPECT_LT(list()->getPositionX(), 0.0f) << "the list was scrolled";
    EXPECT_EQ(state()->getTypeOfIcecream(), 0) << "a drag is no tap";
}

/// A tap on a flavour with the guest's wish (0: no guest's wish).
struct TapCase {
    const char* name;
    int wish;
    int tapped;
    bool thirdStar;
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

// The wish and the tapped flavour count from one. The third star is expected when a wish exists
// and equals the tapped flavour.
class P010TapTest : public P010Test, public ::testing::WithParamInterface<TapCase> {};

TEST_P(P010TapTest, ATapHandsTheFlavourOnOnceAndTheDippingStepOpensOneAndAHalfSecondsLater) {
    const TapCase& c = GetParam();
    if (c.wish) state()->setNeedIconName(art::wishPicture(c.wish));
    open();
    chooseFlavour(c.tapped);
    const double tapped = now();
    EXPECT_EQ(state()->getTypeOfIcecream(), c.tapped);
    // The recipe list counts from zero, so flavour 3 is stored as 2, while the type above keeps 3.
    EXPECT_EQ(variants(), std::vector<int>{c.tapped - 1});
    EXPECT_EQ(state()->getFull3Love(), c.thirdStar);
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
    EXPECT_EQ(soundStarts("P010:001").size(), 1u);
    EXPECT_TRUE(pulses(c.tapped)) << "the chosen flavour pulses";
    EXPECT_FALSE(list()->isEnabled());

    // Picks a flavour other than the tapped one: 2 if the first was tapped, otherwise 1. A second
    // choice would then change the stored type.
    const int other = c.tapped == 1 ? 2 : 1;
    tapNamed(itemName(other));
    EXPECT_EQ(state()->getTypeOfIcecream(), c.tapped) << "a second tap chooses nothing";
    EXPECT_EQ(variants().size(), 1u);

    // Waits for the recorded change of page, which starts before the dipping step is built. Its
    // own time stamp is compared, so the waiting does not blur the 1.5 s.
    ASSERT_TRUE(runUntil([this] { return !recorded("pageChange").empty() && recorded("pageChange").back().value == 1; }, 2.0));
    EXPECT_NEAR(recorded("pageChange").back().at - tapped, 1.5, 2 * kFrame);
    ASSERT_TRUE(runUntil([] { return built(GAME_ICE_CREAM_2) > 0; }, 5.0));
    EXPECT_EQ(built(GAME_ICE_CREAM_2), 1);
    EXPECT_EQ(litStars(), 0) << "no star on this page";
}

INSTANTIATE_TEST_SUITE_P(Taps, P010TapTest,
                         ::testing::Values(TapCase{"TheWishedFlavour", 3, 3, true},
                                           TapCase{"AnotherFlavour", 3, 4, false},
                                           TapCase{"TheFirstWithoutAWish", 0, 1, false}),
                         [](const ::testing::TestParamInfo<TapCase>& param) { return std::string(param.param.name); });

// A photo shuts both the list and its items, and its close opens both at once. The hint takes
// longer and waits its full 5 s again.
TEST_F(P010Test, APhotoStopsTheHintAndShutsTheListAndItsCloseOpensItWithTheHintFiveSecondsLater) {
    open();
    run(kListOpen);
    ASSERT_EQ(pulsing(), 2);
    flavours->onSnapshotBefore();
    EXPECT_EQ(pulsing(), 0);
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_FALSE(item(2)->isEnabled());
    flavours->onSnapshotClosed();
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_TRUE(item(2)->isEnabled());
    run(4.9);
    EXPECT_EQ(pulsing(), 0);
    run(0.2);
    EXPECT_EQ(pulsing(), 2);
}

// Closing a photo normally opens the list, but once a flavour is chosen it must stay shut, or a
// second choice could overwrite the first.
TEST_F(P010Test, APhotoClosedAfterTheChoiceLeavesTheFlavoursShut) {
    open();
    run(kListOpen);
    tapNamed(itemName(4));
    flavours->onSnapshotBefore();
    flavours->onSnapshotClosed();
    EXPECT_FALSE(item(2)->isEnabled());
    EXPECT_FALSE(list()->isEnabled());
    tapNamed(itemName(2));
    EXPECT_EQ(state()->getTypeOfIcecream(), 4);
    EXPECT_EQ(variants(), std::vector<int>{3});
}

// Closing a photo in the middle of the sweep must not open the list early. It opens at its usual
// time, counted from the entry.
TEST_F(P010Test, APhotoDuringTheSweepLeavesTheFlavoursShutUntilItEnds) {
    open();
    run(0.5);
    flavours->onSnapshotBefore();
    flavours->onSnapshotClosed();
    EXPECT_FALSE(item(2)->isEnabled());
    run(kListOpen - 0.5);
    EXPECT_TRUE(item(2)->isEnabled());
}

}  // namespace
