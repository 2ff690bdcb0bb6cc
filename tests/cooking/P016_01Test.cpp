// The slush fruit choice step on its stand-ins: the fruit order's encoding, the dish walking in, one fruit
// held at a time, the places filling in their order, a miss flying back, the first star and the hand-over of
// the order to the blender step, the hint and the photo hooks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "SlushArt.h"
#include "SlushPlay.h"
#include "app/PLoader.h"
#include "cooking/slush/FruitOrder.h"
#include "cooking/slush/P016_01.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "support/LayoutWriter.h"
#include "ui/HVTipHelper.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::slush;

using namespace slushplay;

// One row of the round trip: the fruits in the order they were placed, and the single number that
// stands for them in the game state.
struct OrderCase {
    cooking::FruitOrder fruits;
    int order;
};

TEST(FruitOrderTest, EncodesTheFirstFruitInTheUnitsAndDecodesBack) {
    // The first fruit is worth its number, the second ten times that, the third a hundred times:
    // {3, 5, 1} gives 3 + 50 + 100 = 153. An unfilled place is a zero digit, so {4, 0, 0} is plain
    // 4 and an order of 0 holds no fruit.
    const OrderCase cases[] = {{{3, 5, 1}, 153}, {{6, 1, 2}, 216}, {{1, 2, 3}, 321}, {{4, 0, 0}, 4}, {{0, 0, 0}, 0}};
    for (const OrderCase& c : cases) {
        EXPECT_EQ(cooking::encodeFruitOrder(c.fruits), c.order);
        EXPECT_EQ(cooking::decodeFruitOrder(c.order), c.fruits) << c.order;
    }
}

class P016_01Test : public SlushPlay {
protected:
    P016_01Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "slush"});
        pages.add<GAME_FRUIT_SLUSH_2>();
    }

    P016_01* open() {
        choice = enterPage<P016_01>(GAME_FRUIT_SLUSH);
        return choice;
    }
    // Looked up by name on every call, because the finger need not exist yet; the result is null
    // until the page has made one.
    GXSprite* dragFinger() const {
        return dynamic_cast<GXSprite*>(choice->getSceneJson()->getChildByName(HVTipHelper::kDragFingerName));
    }
    bool fingerShown() const {
        // Absent, hidden and fully transparent all count as not shown, so a finger that is still
        // in the tree but faded out does not pass for a hint.
        const GXSprite* finger = dragFinger();
        return finger && finger->isVisible() && finger->getOpacity() > 0;
    }

    P016_01* choice = nullptr;
};

TEST_F(P016_01Test, IsBuiltFromItsEntryWithTheDishAwayAndClearsTheThirdStar) {
    // Set beforehand, so that the false read after opening proves that opening the page cleared
    // it.
    state()->setFull3Love(true);
    const PLoader* entry = PLoader::getLoader(GAME_FRUIT_SLUSH);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(choice->getGameNumber(), GAME_FRUIT_SLUSH);
    EXPECT_FALSE(state()->getFull3Love());
    // The dish starts half a screen width to the right of its layout position, 1363 / 2 = 681.5
    // points; the float literal keeps the half.
    EXPECT_FLOAT_EQ(node("pet")->getPositionX(), static_cast<float>(art::kPet.x) + 1363.0f / 2);
    for (int place = 1; place <= 3; ++place) EXPECT_FALSE(node(placeName(place))->isVisible());
    // Before the dish has arrived no fruit can be taken.
    run(1.0);
    const Vec2 rest = node(fruitName(2))->getPosition();
    dropOn(2, 1);
    // An unmoved fruit alone could also mean a drag that had come back, so the silent Common:010,
    // the sound of taking a fruit, is checked too.
    EXPECT_EQ(node(fruitName(2))->getPosition(), rest);
    EXPECT_TRUE(soundStarts("Common:010").empty());
    run(1.1);
    EXPECT_FLOAT_EQ(node("pet")->getPositionX(), static_cast<float>(art::kPet.x));
    EXPECT_EQ(soundStarts("P016:012").size(), 1u);
}

TEST_F(P016_01Test, ALayoutWithoutANodeBuildsNoPage) {
    // Must come after the fixture's constructor, which wrote the complete layout; this one
    // replaces it with a bare root panel.
    app.writeAsset(art::kChoiceLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    // The selector is called directly, without entering the page, and has to give null instead of
    // a half-built scene. The log then names the node that was not found.
    EXPECT_EQ(PLoader::getLoader(GAME_FRUIT_SLUSH)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P016_01: layout \"game/json/p016_shabing.json\" has no node \"pet\""));
}

/// Three fruits, each dropped on the given place, and what they hand over.
struct ChoiceCase {
    // fruits[i] is dropped on place touched[i]. The touched places must not influence the order,
    // which follows from the fruits alone.
    const char* name;
    int fruits[3];
    int touched[3];
    int order;
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class P016_01ChoiceTest : public P016_01Test, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(P016_01ChoiceTest, PlacesFillInTheirOrderAndTheThirdFruitHandsTheOrderOnThreeSecondsLater) {
    const ChoiceCase& c = GetParam();
    open();
    run(kChoiceDishArrived);
    for (int i = 0; i < 3; ++i) {
        dropOn(c.fruits[i], c.touched[i]);
        run(kFruitLanded);
        EXPECT_TRUE(choice->isOnDish(c.fruits[i]));
        // The fruit's middle (before its pulse) on the place that was next, whichever one it touched.
        const engine::Node* fruit = node(fruitName(c.fruits[i]));
        // A fruit's position is given in its parent's space, so the parent converts it; half the
        // side on both axes then leads from that point to the middle.
        const Vec2 at = fruit->getParent()->convertToWorldSpace(fruit->getPosition()) +
                        Vec2(art::kFruitSide / 2.0f, art::kFruitSide / 2.0f);
        const Vec2 place = centreOf(node(placeName(i + 1)));
        EXPECT_NEAR(at.x, place.x, 0.5f) << c.fruits[i];
        EXPECT_NEAR(at.y, place.y, 0.5f) << c.fruits[i];
        // Later fruits lie over earlier ones: 70, 71, then 72.
        EXPECT_EQ(node(fruitName(c.fruits[i]))->getLocalZOrder(), 70 + i);
        EXPECT_EQ(soundStarts("P016:001").size(), static_cast<size_t>(i + 1));
        // The star belongs to the completed choice, so it must stay dark after the first and
        // second fruit.
        EXPECT_EQ(litStars(), i == 2 ? 1 : 0);
    }
    // The third fruit landed 0.2 s after its drop.
    const double thirdAt = soundStarts("P016:001").back() - 0.2;
    // The page knows the full order at once, while the game state still reads 0 until the page
    // changes; both are checked so that an early write would show.
    EXPECT_EQ(choice->getFruitOrder(), c.order);
    // With three fruits placed, the unused ones are locked as well, so a fourth cannot be taken.
    for (int fruit = 1; fruit <= P016_01::kFruitCount; ++fruit) EXPECT_FALSE(base(fruitName(fruit))->isEnabled());
    ASSERT_TRUE(runUntil([this] { return !soundStarts("Common:091").empty(); }, 2.0));
    EXPECT_NEAR(soundStarts("Common:091")[0] - thirdAt, 1.0, 2 * kFrame);
    EXPECT_EQ(state()->getOrderOfFruit(), 0) << "handed over with the page change";
    ASSERT_TRUE(runUntil([] { return built(GAME_FRUIT_SLUSH_2) > 0; }, 5.0));
    EXPECT_EQ(state()->getOrderOfFruit(), c.order);
    const std::vector<testsupport::Recorded> changes = recorded("pageChange");
    // The time comes from the first recorded change with value 1, the moment of the call, since
    // the next page is built later than that.
    const auto called = std::find_if(changes.begin(), changes.end(), [](const auto& r) { return r.value == 1; });
    ASSERT_NE(called, changes.end());
    EXPECT_NEAR(called->at - thirdAt, 3.0, 2 * kFrame);
}

// The cases touch the places in order, start with the last one, and use the middle one throughout.
// The last still encodes by sequence: 4 + 20 + 300 = 324.
INSTANTIATE_TEST_SUITE_P(Orders, P016_01ChoiceTest,
                         ::testing::Values(ChoiceCase{"InPlaceOrder", {3, 5, 1}, {1, 2, 3}, 153},
                                           ChoiceCase{"LastPlaceFirst", {6, 1, 2}, {3, 3, 1}, 216},
                                           ChoiceCase{"MiddlePlaceEachTime", {4, 2, 3}, {2, 2, 2}, 324}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& param) { return std::string(param.param.name); });

TEST_F(P016_01Test, OneFruitIsHeldAtATimeAndAMissFliesBackAtAThousandPointsASecond) {
    open();
    run(kChoiceDishArrived);
    press(fruitName(1));
    EXPECT_FALSE(node(fruitName(1))->getChildByName("shine")->isVisible());
    // The lock covers the held fruit too, and lasts until it is back at rest.
    for (int fruit = 1; fruit <= P016_01::kFruitCount; ++fruit) EXPECT_FALSE(base(fruitName(fruit))->isEnabled());
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
    EXPECT_EQ(soundStarts("Common:009").size(), 1u);
    run(0.2);
    moveBy(0, 200);
    release();
    const Vec2 away = node(fruitName(1))->getPosition();
    const Vec2 rest = base(fruitName(1))->getSavedPosition();
    // At a fixed speed the time depends on the distance: 200 points take 0.2 s.
    const double seconds = away.distance(rest) / 1000.0;
    // Guards the next wait: a very short flight would leave no moment at which the fruit is surely
    // still under way.
    ASSERT_GT(seconds, 0.1);
    run(seconds - 2 * kFrame);
    EXPECT_NE(node(fruitName(1))->getPosition(), rest) << "still flying back";
    EXPECT_FALSE(base(fruitName(2))->isEnabled());
    // Two frames before the end plus three is one frame past it, so the two checks enclose the
    // arrival.
    run(3 * kFrame);
    EXPECT_EQ(node(fruitName(1))->getPosition(), rest);
    EXPECT_TRUE(node(fruitName(1))->getChildByName("shine")->isVisible());
    EXPECT_EQ(node(fruitName(1))->getLocalZOrder(), base(fruitName(1))->getSavedZOrder());
    for (int fruit = 1; fruit <= P016_01::kFruitCount; ++fruit) EXPECT_TRUE(base(fruitName(fruit))->isEnabled());
    EXPECT_FALSE(choice->isOnDish(1));
    EXPECT_EQ(choice->getFruitsPlaced(), 0);
}

TEST_F(P016_01Test, AFruitOnTheDishCannotBeTakenAgain) {
    open();
    run(kChoiceDishArrived);
    dropOn(5, 1);
    run(0.3);
    const Vec2 onDish = node(fruitName(5))->getPosition();
    EXPECT_FALSE(base(fruitName(5))->isEnabled());
    EXPECT_TRUE(base(fruitName(4))->isEnabled());
    // A second drag aimed away from the dish: had the fruit been taken, its position or the count
    // of Common:010 would differ.
    dragNamed(fruitName(5), centreOf(node(placeName(3))) + Vec2(0, -200));
    run(0.5);
    EXPECT_EQ(node(fruitName(5))->getPosition(), onDish);
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
    EXPECT_EQ(choice->getFruitsPlaced(), 1);
    EXPECT_EQ(choice->getFruitOrder(), 5);
}

TEST_F(P016_01Test, TheHintStartsAfterTheArrivalAndNeverAgainAfterTheFirstTouch) {
    open();
    // Not shown at 1.4 s and shown at 1.6 s after the arrival encloses the delay without relying
    // on an exact frame.
    run(kChoiceDishArrived + 1.4);
    EXPECT_FALSE(fingerShown());
    run(0.2);
    ASSERT_TRUE(fingerShown());
    // A photo hides it at once and its closing brings a new one.
    choice->onSnapshotBefore();
    EXPECT_FALSE(fingerShown());
    choice->onSnapshotClosed();
    run(0.1);
    EXPECT_TRUE(fingerShown());

    press(fruitName(6));
    moveBy(0, 150);
    release();
    run(1.0);
    EXPECT_FALSE(fingerShown());
    EXPECT_TRUE(choice->wasTouched());
    choice->onSnapshotBefore();
    choice->onSnapshotClosed();
    // Far longer than the first delay, so neither the miss nor the closed photo has quietly
    // started another hint.
    run(6.0);
    EXPECT_FALSE(fingerShown());
}

}  // namespace
