// The brownie mixing step on its stand-ins: the five items in several orders under the busy gate, the hint
// stages and the rising layers, the egg plate's crack chain, and the mixer with its repeated taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrownieArt.h"
#include "BrowniePlay.h"
#include "PlaceholderArt.h"
#include "app/Common.h"
#include "app/PLoader.h"
#include "cooking/brownie/P015_04.h"
#include "framework/GXSprite.h"
#include "support/LayoutWriter.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::brownie;

using namespace brownieplay;

// Tests drop five items into the big bowl, in different orders, and watch the page's busy gate,
// its layer counter and its hint stage. The gate closes with a drop and opens when the item's
// chain is over, so tests wait for it between items. After the fifth item the shelf leaves and the
// mixer arrives, and a tap on the mixer leads to the next page, which the constructor registers.
class P015_04Test : public BrowniePlay {
protected:
    P015_04Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "brownie"});
        pages.add<GAME_BROWNIE_5>();
    }

    P015_04* open() {
        mixing = enterPage<P015_04>(GAME_BROWNIE_4);
        return mixing;
    }
    engine::Node* contentOf(Item item) const {
        // The item's enum value is the index here, so the names have to stay in the order of the
        // enum.
        static const char* const kContents[] = {"flourbowl", "eggbowl", "nutbowl", "butterbowl", "chocolatebowl"};
        return node("bigbowl")->getChildByName(kContents[item]);
    }
    /// Whether the drag finger is waiting or moving (a stopped one only fades out and then rests).
    bool fingerRunning() const {
        const engine::Node* finger = node("takepic")->getChildByName("finger_drag_tip");
        // Visibility would not tell a stopped finger from a waiting one, so the running actions
        // are counted.
        return finger && finger->getNumberOfRunningActions() > 0;
    }

    P015_04* mixing = nullptr;
};

TEST_F(P015_04Test, IsBuiltWithTheBowlAndShelfOffScreenAndTheItemsDisabled) {
    ASSERT_NE(PLoader::getLoader(GAME_BROWNIE_4), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(mixing->getGameNumber(), GAME_BROWNIE_4);
    const engine::Rect& visible = mixing->getVisibleRect();
    EXPECT_FLOAT_EQ(node("bigbowl")->getPositionX(), visible.getMinX() - 500);
    EXPECT_FLOAT_EQ(node("shelf")->getPositionX(), visible.getMaxX() + 500);
    EXPECT_FLOAT_EQ(node("spinetool")->getPositionX(), visible.getMaxX() + 500);
    // The named node is converted to its GXBase side, because the enabled flag lives there.
    EXPECT_FALSE(GXBase::convertToGXBase(node("flour"))->isEnabled());
    EXPECT_FALSE(node("eggbowl")->isVisible());
    EXPECT_EQ(node("flourbowl")->getOpacity(), 0);
    EXPECT_FALSE(node("tool")->isVisible());
    EXPECT_EQ(node("takepic")->getLocalZOrder(), 9900);
}

TEST_F(P015_04Test, ALayoutWithoutANodeBuildsNoPage) {
    // Leaves only the root panel, so the first node lookup that is required must make the build
    // fail with null and a log line.
    app.writeAsset(art::kMixingLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_BROWNIE_4)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P015_04: layout \"game/json/p015_brownie003.json\" has no node"));
}

// One order of dropping the items; stageAfter[k] is the hint stage expected once items[k] is in
// the bowl.
struct OrderCase {
    const char* name;
    Item items[5];
    int stageAfter[5];
};
// GoogleTest finds this overload through the type's namespace and prints the case's name instead
// of its raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// The stage is 0 until the flour is in, 1 with flour but no eggs, and 3 with both. Plates do not
// change it. Eggs before flour leave it at 0, and the flour then takes it straight to 3, as in the
// second row.
constexpr OrderCase kOrders[] = {
    {"FlourEggsPlates", {kFlour, kEggs, kPlate1, kPlate2, kPlate3}, {1, 3, 3, 3, 3}},
    {"PlateEggsFlour", {kPlate3, kEggs, kFlour, kPlate1, kPlate2}, {0, 0, 3, 3, 3}},
    {"PlateFlourPlateEggs", {kPlate1, kFlour, kPlate2, kEggs, kPlate3}, {0, 1, 1, 3, 3}},
    {"EggsLast", {kPlate2, kPlate3, kPlate1, kFlour, kEggs}, {0, 0, 0, 1, 3}},
};

class P015_04OrderTest : public P015_04Test, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(P015_04OrderTest, ItemsGoInOneAtATimeOnRisingLayersAndOnlyTheFifthBringsTheMixer) {
    const OrderCase& order = GetParam();
    open();
    run(kItemsReady);
    // Read from the page, so the test depends on the steps and not on the starting value.
    const float firstLayer = mixing->getLayerCounter();
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const Item item = order.items[k];
        dropOnBowl(item);
        EXPECT_TRUE(mixing->isBusy());
        const size_t picks = soundStarts("Common:010").size();
        // The next item in the order has not been added yet, so its refusal can only come from the
        // busy gate. At k = 4 the index wraps to 0, but the result is not used then.
        const Item other = order.items[(k + 1) % 5];
        if (k < 4) {
            tapNamed("shelf");
            press(itemNode(other));
            release();
            EXPECT_EQ(soundStarts("Common:010").size(), picks) << "refused while another item is busy";
        }
        // The eggs take the longest chain, so the limit is generous; the loop ends as soon as the
        // gate opens.
        ASSERT_TRUE(runUntil([this] { return !mixing->isBusy(); }, 8.0));
        run(1.2);
        EXPECT_EQ(mixing->getItemsAdded(), k + 1);
        EXPECT_FLOAT_EQ(mixing->getLayerCounter(), firstLayer + static_cast<float>(k + 1));
        // The counter rises by one per item and becomes the content's z order, so each later item
        // lies above the earlier ones: the third one gets firstLayer + 3.
        EXPECT_EQ(contentOf(item)->getLocalZOrder(), static_cast<int>(firstLayer) + k + 1);
        EXPECT_TRUE(contentOf(item)->isVisible());
        EXPECT_EQ(mixing->getHintStage(), order.stageAfter[k]);
        if (k < 4) {
            EXPECT_TRUE(soundStarts("Common:007").empty()) << "no mixer before the fifth item";
        }
    }
    ASSERT_TRUE(runUntil([this] { return GXBase::convertToGXBase(node("spinetool"))->isEnabled(); }, 5.0));
    // The mixer stops at the saved position of "tool", not at one of its own.
    EXPECT_EQ(node("spinetool")->getPosition(), GXBase::convertToGXBase(node("tool"))->getSavedPosition());
    EXPECT_GT(node("shelf")->getPositionX(), mixing->getVisibleRect().getMaxX());
    // The extra 3 s would reveal a second arrival.
    run(3.0);
    EXPECT_EQ(soundStarts("Common:007").size(), 1u) << "the mixer comes once";
    EXPECT_TRUE(node("off001_f")->isVisible()) << "the mixer hint runs";
}

INSTANTIATE_TEST_SUITE_P(Orders, P015_04OrderTest, ::testing::ValuesIn(kOrders),
                         [](const ::testing::TestParamInfo<OrderCase>& param) { return param.param.name; });

TEST_F(P015_04Test, TheEggPlateKeepsItsDoubledSizeThroughTheCrackChain) {
    open();
    run(kItemsReady);
    engine::Node* plate = eggPlate();
    const float scale = plate->getScale();
    press(plate);
    // Picking the plate up doubles its size; the checks below make sure that no later step resets
    // or doubles it again.
    EXPECT_FLOAT_EQ(plate->getScale(), 2 * scale);
    // The way to the bowl's back is split into eight equal moves, so the page sees a drag and not
    // a single jump.
    const Vec2 step = (centreOf(node("back")) - finger()) * (1.0f / 8);
    for (int i = 0; i < 8; ++i) moveBy(step.x, step.y);
    release();
    // The two crack sounds come about 0.5 s and 0.8 s after the release.
    run(0.5 + 2 * kFrame);
    EXPECT_EQ(soundStarts("P015:015").size(), 1u);
    run(0.3);
    EXPECT_EQ(soundStarts("P015:015").size(), 2u);
    EXPECT_FLOAT_EQ(plate->getScale(), 2 * scale);
    EXPECT_TRUE(soundStarts("P009:002").empty()) << "the slide waits for the crack on track 1";
    ASSERT_TRUE(runUntil([this] { return !soundStarts("P009:002").empty(); }, art::kEggCrackSeconds + 1.0));
    // By now the plate hangs under the big bowl, and the change of parent must not alter its
    // scale.
    EXPECT_EQ(plate->getParent(), node("bigbowl"));
    EXPECT_FLOAT_EQ(plate->getScale(), 2 * scale);
    EXPECT_FALSE(node("eggbowl")->isVisible());
    // The egg content replaces the plate only when the slide is over. The step counts as done
    // somewhat later still, and by then the gate is open.
    ASSERT_TRUE(runUntil([this] { return node("eggbowl")->isVisible(); }, art::kEggSlideSeconds + 0.5));
    EXPECT_FALSE(plate->isVisible());
    ASSERT_TRUE(runUntil([this] { return mixing->areEggsDone(); }, 2.0));
    EXPECT_FALSE(mixing->isBusy());
}

TEST_F(P015_04Test, AFailedEggDropReturnsThePlateWithoutRestartingTheHintAndAFailedFlourDropDoes) {
    open();
    run(kItemsReady);
    engine::Node* plate = eggPlate();
    const float scale = plate->getScale();
    const Vec2 home = plate->getPosition();
    dragTo(plate, Vec2(680, 700));
    // The plate needs 0.5 s to get home, where it must also be back to its normal size.
    run(0.5 + 3 * kFrame);
    EXPECT_FLOAT_EQ(plate->getScale(), scale);
    EXPECT_EQ(plate->getPosition(), home);
    EXPECT_FALSE(mixing->isBusy());
    // By now a stopped finger has come to rest, so any action still running would mean that the
    // hint was started again.
    run(0.5);
    EXPECT_FALSE(fingerRunning()) << "no hint after a failed egg drop";
    EXPECT_TRUE(soundStarts("P015:015").empty());

    dragTo(node("flour"), Vec2(680, 700));
    run(0.5 + 3 * kFrame);
    EXPECT_FALSE(mixing->isBusy());
    EXPECT_TRUE(fingerRunning()) << "a failed flour drop starts the hint again";
    // Neither failed drop counts as an added item.
    EXPECT_EQ(mixing->getItemsAdded(), 0);
}

TEST_F(P015_04Test, EveryMixerTapRestartsTheMixingButOnlyTheFirstPageChangeTakesEffect) {
    open();
    run(kItemsReady);
    // All five items are needed, because the mixer comes only after the last one.
    for (Item item : {kFlour, kEggs, kPlate1, kPlate2, kPlate3}) addItem(item);
    ASSERT_TRUE(runUntil([this] { return GXBase::convertToGXBase(node("spinetool"))->isEnabled(); }, 5.0));
    tapNamed("spinetool");
    EXPECT_TRUE(mixing->isMixerUsed());
    EXPECT_TRUE(node("spinebigbowl")->isVisible());
    EXPECT_FALSE(node("bigbowl")->isVisible());
    EXPECT_TRUE(node("spineshadow")->isVisible());
    EXPECT_TRUE(GXBase::convertToGXBase(node("spinetool"))->isEnabled()) << "stays tappable";
    // The second tap comes while the first mixing is still under way. Both start sounds play
    // again, so the mixing restarts.
    run(0.3);
    tapNamed("spinetool");
    EXPECT_EQ(soundStarts("Common:090").size(), 2u);
    EXPECT_EQ(soundStarts("P013:005").size(), 2u);
    // The first tap's finish is not cancelled, so the finish sound is heard twice.
    run(1.0);
    EXPECT_EQ(soundStarts("Common:091").size(), 2u) << "each tap schedules the finish";
    ASSERT_TRUE(runUntil([] { return built(GAME_BROWNIE_5) > 0; }, 6.0));
    // Leaves time for the second finish to ask for its page change too; the next page must still
    // be built only once.
    run(2.0);
    EXPECT_EQ(built(GAME_BROWNIE_5), 1);
}

}  // namespace
