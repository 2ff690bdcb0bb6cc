// The macaroni plating step on its stand-ins: the side-dish piles from the frying step, the dish chosen by tap
// or drop with its variant and wished flag, decorations placed by tap at a bounded random opaque point or by
// drop where the food is opaque, their caps, the wished decoration's star, the three next stages and the
// items bought with hearts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MacaroniArt.h"
#include "MacaroniPlay.h"
#include "PlaceholderArt.h"
#include "app/PLoader.h"
#include "cooking/macaroni/P013_05.h"
#include "framework/GXLayer.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "support/CookingPageHarness.h"
#include "support/LayoutWriter.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::macaroni;
using namespace macaroniplay;

// Common start of the picture paths, used both to set wishes and to check which picture the dish
// shows.
constexpr const char* kFolder = "game/03_minigames/p013/";
const Vec2 kPlate(static_cast<float>(art::kPlate.x), static_cast<float>(art::kPlate.y));
/// A point on the dish but outside the decoration layer's random area, and one off the dish.
const Vec2 kOnDishEdge(static_cast<float>(art::kPlate.x - art::kPlateWidth / 2 + 20), static_cast<float>(art::kPlate.y));
// Far enough from the plate that a drop here misses the food, which makes it the place for refused
// drops and thrown decorations.
const Vec2 kOffDish(150, 650);

// Pads to three digits as the picture and node names need: 3 gives "003".
std::string three(int n) {
    char name[8];
    std::snprintf(name, sizeof name, "%03d", n);
    return name;
}

// toDecorations() runs toDishes(), which runs open(), so a test calls just one of them. Wishes and
// the side-dish list go into the game state before that call, so they are in place when the page
// is built.
class P013_05Test : public MacaroniPlay {
protected:
    P013_05Test() { placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "macaroni"}); }

    P013_05* open() {
        plate = enterPage<P013_05>(GAME_MACARONI_5);
        return plate;
    }
    // Looked up on each call and null if the node is not a GXSprite.
    GXSprite* dish() const { return dynamic_cast<GXSprite*>(node("dish")); }
    // Entries count from 0 while the shelf items count from 1, so dish 3 is stored as 2. An entry
    // of -1 is a dish that was replaced later.
    std::vector<int> variants() const { return state()->getIndexBranchRecipeList(GAME_MACARONI); }
    // For example, wish("decoicon", 3) stores "game/03_minigames/p013/decoicon/003.png" as the
    // wished icon.
    void wish(const char* iconFolder, int n) {
        state()->setNeedIconName(std::string(kFolder) + iconFolder + "/" + three(n) + ".png");
    }
    void dropItem(const char* shelf, int n, const Vec2& to) {
        press(item(shelf, n));
        // Moves by the distance left from the finger, so the release happens at the given point
        // wherever on the shelf the item was pressed.
        moveBy(to.x - finger().x, to.y - finger().y);
        release();
    }
    // Calls the button's handler directly, without a touch. The same handler serves all three
    // stages, so what a call does depends on how many came before.
    void next() { plate->onNextButtonClick(nullptr, nullptr); }
    /// From the entry until the dish items take touches.
    void toDishes() {
        open();
        platingToDishes();
    }
    /// The first next press and the decoration shelf in, taking touches.
    void toDecorations() {
        toDishes();
        next();
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after it still run and may fail as well.
        ASSERT_TRUE(runUntil([this] { return item("decoshelf", 1)->isEnabled(); }, 3.0));
    }
    /// The decorations placed on the food, in the order placed.
    std::vector<GXSprite*> placed() const {
        std::vector<GXSprite*> out;
        // The layer may hold other children too, so decorations are picked out by the "/deco/" in
        // their picture's path.
        for (engine::Node* child : plate->getPosLayer()->getChildren())
            if (auto* sprite = dynamic_cast<GXSprite*>(child))
                if (sprite->getSpriteFileName().find("/deco/") != std::string::npos) out.push_back(sprite);
        return out;
    }

    // Null until open() has run; next() and placed() use it without a check.
    P013_05* plate = nullptr;
};

TEST_F(P013_05Test, IsBuiltFromItsEntryWithBothShelvesWaitingRightAndTwoStarsLit) {
    ASSERT_NE(PLoader::getLoader(GAME_MACARONI_5), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(plate->getGameNumber(), GAME_MACARONI_5);
    const float right = plate->getVisibleRect().getMaxX();
    for (const char* shelf : {"dishshelf", "decoshelf"}) EXPECT_FLOAT_EQ(node(shelf)->getPositionX(), right + 500) << shelf;
    // The shelf takes no touches while it is still moving in, which is why the tests wait for
    // isEnabled() before tapping.
    EXPECT_FALSE(item("dishshelf", 1)->isEnabled());
    EXPECT_FALSE(plate->getDishLayer()->isVisible());
    ASSERT_TRUE(runUntil([this] { return item("dishshelf", 1)->isEnabled(); }, 3.0));
    EXPECT_FLOAT_EQ(node("dishshelf")->getPositionX(), right);
    run(0.5);
    EXPECT_EQ(litStars(), 2);
}

TEST_F(P013_05Test, CollapsingAShelfLeavesFiftyPointsAndAPhotoHidesTheShelves) {
    toDishes();
    engine::Node* shelf = node("dishshelf");
    const Vec2 rest = shelf->getPosition();
    const float right = plate->getVisibleRect().getMaxX();
    engine::Node* close = shelf->getChildByName("close");
    press(close);
    release();
    // The slide takes 0.5 s; two frames are added so that its last step has surely run.
    run(0.5 + 2.0 / 60);
    // The strip of 50 points that stays on screen holds the button, so the same press can bring
    // the shelf back.
    EXPECT_FLOAT_EQ(shelf->getBoundingBox().getMinX(), right - 50);
    press(close);
    release();
    run(0.5 + 2.0 / 60);
    EXPECT_EQ(shelf->getPosition(), rest);
    EXPECT_EQ(soundStarts("Common:006").size(), 3u) << "the entry and both presses";

    plate->onSnapshotBefore();
    EXPECT_FALSE(shelf->isVisible());
    plate->onSnapshotAfter();
    // The shelves stay hidden after the picture is taken and return only when the photo is closed.
    EXPECT_FALSE(shelf->isVisible());
    plate->onSnapshotClosed();
    EXPECT_TRUE(shelf->isVisible());
}

TEST_F(P013_05Test, ALayoutWithoutANodeBuildsNoPage) {
    // With only a root panel in the layout, the creator must return null and log the layout's name
    // rather than hand back a half-built page.
    app.writeAsset(art::kPlatingLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_MACARONI_5)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P013_05: layout \"game/json/p013_macaroni004.json\" has no node"));
}

struct PileCase {
    const char* name;
    // Stored in the game state as the frying step would leave it: side dish numbers in the order
    // they were put in.
    std::vector<int> sideDishes;
    // Expected visibility of food_001 to food_003, so it needs three entries whatever the length
    // of the list above.
    std::vector<bool> shown;
};
void PrintTo(const PileCase& c, std::ostream* os) { *os << c.name; }

class P013_05PileTest : public P013_05Test, public ::testing::WithParamInterface<PileCase> {};

TEST_P(P013_05PileTest, TheFryingStepsListShowsOnePilePerEntry) {
    // Set before open(), so that the list is there when the page is built.
    state()->setP013_04Bound(GetParam().sideDishes);
    open();
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(dish()->getChildByName("food_" + three(n))->isVisible(), GetParam().shown[n - 1]) << n;
}

// The length of the list decides, not the numbers in it: {3} shows the first pile and not the
// third.
INSTANTIATE_TEST_SUITE_P(Lists, P013_05PileTest,
                         ::testing::Values(PileCase{"AllThree", {2, 3, 1}, {true, true, true}},
                                           PileCase{"None", {}, {false, false, false}},
                                           PileCase{"OneEntry", {3}, {true, false, false}}),
                         [](const ::testing::TestParamInfo<PileCase>& param) { return std::string(param.param.name); });

TEST_F(P013_05Test, TheLastDishAppliedByTapOrDropCountsAndADropOffTheFoodChangesNothing) {
    // Dish 3 is wished, so isRightDishChosen() must follow each change of dish: true for 3, false
    // for 5, and true again at the end.
    wish("dishicon", 3);
    toDishes();
    tapItem("dishshelf", 3);
    EXPECT_EQ(dish()->getSpriteFileName(), std::string(kFolder) + "dish/003.png");
    EXPECT_EQ(variants(), std::vector<int>{2});
    EXPECT_TRUE(plate->isRightDishChosen());

    // A drop on the plate must do the same as a tap: change the picture, add the variant and put
    // the item back on the shelf.
    dropItem("dishshelf", 5, kPlate);
    EXPECT_EQ(dish()->getSpriteFileName(), std::string(kFolder) + "dish/005.png");
    EXPECT_EQ(variants(), (std::vector<int>{-1, 4})) << "the earlier dish's entry is struck out";
    EXPECT_FALSE(plate->isRightDishChosen());
    EXPECT_EQ(item("dishshelf", 5)->getPosition(), item("dishshelf", 5)->getSavedPosition());

    // The put sound is counted before the missed drop, to show that a miss makes none.
    const size_t puts = soundStarts("Common:060").size();
    dropItem("dishshelf", 3, kOffDish);
    run(0.2 + 2.0 / 60);
    EXPECT_EQ(item("dishshelf", 3)->getPosition(), item("dishshelf", 3)->getSavedPosition());
    EXPECT_EQ(dish()->getSpriteFileName(), std::string(kFolder) + "dish/005.png");
    EXPECT_EQ(variants(), (std::vector<int>{-1, 4}));
    EXPECT_FALSE(plate->isRightDishChosen());
    EXPECT_EQ(soundStarts("Common:060").size(), puts);
    tapItem("dishshelf", 3);
    EXPECT_TRUE(plate->isRightDishChosen()) << "a dish is taken again once the last one returned";
}

TEST_F(P013_05Test, ATapPlacesAtARandomOpaquePointAndADropOnlyWhereTheFoodIsOpaque) {
    toDecorations();
    // The random point is in the decoration layer's own coordinates, so the area starts at 0, 0
    // and not at the plate's place on screen.
    const engine::Rect area(0, 0, art::kPosLayerWidth, art::kPosLayerHeight);
    for (int n = 1; n <= 7; ++n) {
        // Takes items 2, 3, 4, 5, 6, 1 and 2, while the bursts run 1 to 6 and then 1 again. The
        // two never match, so the burst clearly follows its own turn and not the item.
        tapItem("decoshelf", n % 6 + 1);
        ASSERT_EQ(plate->getDecorationCount(), n);
        EXPECT_EQ(plate->getParticleIndex(), (n - 1) % 6 + 1) << "the bursts go deco001 .. deco006 in turn";
        EXPECT_TRUE(area.containsPoint(placed().back()->getPosition()));
        run(0.5 + 2.0 / 60);
    }
    EXPECT_EQ(item("decoshelf", 2)->getPosition(), item("decoshelf", 2)->getSavedPosition());

    // This point lies outside the random area but on opaque food, so a decoration here can only
    // have come from the finger's position.
    dropItem("decoshelf", 2, kOnDishEdge);
    ASSERT_EQ(plate->getDecorationCount(), 8);
    EXPECT_EQ(placed().back()->getPositionWorld(), kOnDishEdge) << "a drop places at the finger";
    // Tags count from 0, so item 2 leaves tag 1.
    EXPECT_EQ(placed().back()->getTag(), 1);
    run(0.5 + 2.0 / 60);
    dropItem("decoshelf", 2, kOffDish);
    run(0.5 + 2.0 / 60);
    EXPECT_EQ(plate->getDecorationCount(), 8);
    EXPECT_EQ(item("decoshelf", 2)->getPosition(), item("decoshelf", 2)->getSavedPosition());
}

TEST_F(P013_05Test, AFoodWithoutOpaquePixelsPutsATappedDecorationBackAndLogsOnce) {
    toDecorations();
    // The fully clear picture replaces the dish only after the shelf is in, so every random point
    // is turned down and the bounded search must give up.
    dish()->loadSpriteTexture(art::kClearDishPicture, false, true);
    tapItem("decoshelf", 1);
    run(0.5 + 2.0 / 60);
    EXPECT_EQ(plate->getDecorationCount(), 0);
    EXPECT_TRUE(placed().empty());
    EXPECT_TRUE(item("decoshelf", 1)->isVisible());
    EXPECT_EQ(item("decoshelf", 1)->getPosition(), item("decoshelf", 1)->getSavedPosition());
    const auto lines = app.logLines();
    // One line for the whole search, not one for each point tried.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("P013_05: no random point accepted") != std::string::npos; }),
              1);
}

TEST_F(P013_05Test, TouchesAreRefusedAboveOneHundredAndTapsPlaceOnlyBelowIt) {
    wish("decoicon", 3);
    toDecorations();
    // Fills the plate through the purchase callback, which places a decoration per call without
    // the touches and waits of a tap.
    for (int n = 0; n < 100; ++n) plate->enableItemClicked(UnlockType(0), "decoshelf", 1);
    ASSERT_EQ(plate->getDecorationCount(), 100);
    // Item 3 is the wished one, so a credit given before the limit is checked would show in the
    // count of right decorations.
    tapItem("decoshelf", 3);
    EXPECT_EQ(plate->getDecorationCount(), 100);
    EXPECT_EQ(plate->getRightDecorationCount(), 0) << "a tap that places nothing earns no star";
    run(0.5 + 2.0 / 60);
    // The two limits differ by one: a tap places only below 100, while a touch is refused only
    // above 100. A drop at exactly 100 therefore still makes 101.
    dropItem("decoshelf", 4, kOnDishEdge);
    EXPECT_EQ(plate->getDecorationCount(), 101) << "a drop still places at 100";
    run(0.5 + 2.0 / 60);
    dropItem("decoshelf", 4, kOnDishEdge);
    EXPECT_EQ(plate->getDecorationCount(), 101) << "above 100 a touch is refused";
}

struct WishCase {
    const char* name;
    int wishedPlaced;
    // How many of the placed ones are dragged off the plate; it cannot be more than wishedPlaced.
    int thrown;
    // Expected after the next press: the two stars lit on entry, plus one if a wished decoration
    // is still credited.
    int stars;
};
void PrintTo(const WishCase& c, std::ostream* os) { *os << c.name; }

class P013_05WishTest : public P013_05Test, public ::testing::WithParamInterface<WishCase> {};

TEST_P(P013_05WishTest, AThrownWishedDecorationTakesOneCreditAway) {
    const WishCase& c = GetParam();
    wish("decoicon", 3);
    toDecorations();
    for (int n = 0; n < c.wishedPlaced; ++n) {
        tapItem("decoshelf", 3);
        run(0.5 + 2.0 / 60);
    }
    ASSERT_EQ(plate->getRightDecorationCount(), c.wishedPlaced);
    for (int n = 0; n < c.thrown; ++n) {
        GXSprite* thrown = placed()[static_cast<size_t>(n)];
        press(thrown);
        // Dragging a placed decoration off the food and letting go removes it and takes back the
        // credit it earned.
        moveBy(kOffDish.x - finger().x, kOffDish.y - finger().y);
        release();
    }
    EXPECT_EQ(plate->getDecorationCount(), c.wishedPlaced - c.thrown);
    next();
    EXPECT_EQ(plate->getStarCount(), c.stars);
    run(0.5);
    EXPECT_EQ(litStars(), c.stars);
}

// With two placed and one thrown, one credit is left and the third star is given: 2 + 1 = 3. With
// the only one thrown, no credit is left and it stays at 2.
INSTANTIATE_TEST_SUITE_P(Wishes, P013_05WishTest,
                         ::testing::Values(WishCase{"TwoPlacedOneThrown", 2, 1, 3}, WishCase{"TheOnlyOneThrown", 1, 1, 2}),
                         [](const ::testing::TestParamInfo<WishCase>& param) { return std::string(param.param.name); });

TEST_F(P013_05Test, TheThreeNextStagesSwapTheShelvesHandTheDishOverAndOpenTheStars) {
    toDishes();
    next();
    ASSERT_TRUE(runUntil([this] { return item("decoshelf", 1)->isEnabled(); }, 3.0));
    EXPECT_FALSE(node("dishshelf")->isVisible());
    EXPECT_FLOAT_EQ(node("decoshelf")->getPositionX(), plate->getVisibleRect().getMaxX());
    tapItem("decoshelf", 1);

    // The second press ends decorating: the finished plate goes into the game state, the shelf
    // stops taking touches and the stars are counted.
    next();
    GXLayer* handed = state()->getMiniGameFood();
    ASSERT_EQ(handed, plate->getDishLayer());
    EXPECT_EQ(handed->getParent(), nullptr) << "the dish layer is detached from the page";
    EXPECT_EQ(handed->getChildrenCount(), 2u) << "copies of the dish and of the decoration layer";
    EXPECT_TRUE(plate->isPhotoTaken());
    EXPECT_FALSE(item("decoshelf", 1)->isEnabled());
    EXPECT_EQ(plate->getStarCount(), 2) << "nothing wished on the plate";

    // Only the third press opens the stars dialog.
    next();
    run(0.5);
    EXPECT_TRUE(starsDialogShown());
}

TEST_F(P013_05Test, ABoughtDishIsAppliedABoughtDecorationPlacedAndADeclineChangesNothing) {
    toDishes();
    // An index of -1 stands for a declined purchase and must leave the dish and the variants as
    // they were.
    plate->enableItemClicked(UnlockType(0), "dishshelf", -1);
    EXPECT_TRUE(variants().empty());
    plate->enableItemClicked(UnlockType(0), "dishshelf", 4);
    EXPECT_EQ(dish()->getSpriteFileName(), std::string(kFolder) + "dish/004.png");
    EXPECT_EQ(variants(), std::vector<int>{3});
    plate->enableItemClicked(UnlockType(0), "decoshelf", -1);
    EXPECT_EQ(plate->getDecorationCount(), 0);
    // A bought decoration goes straight onto the food without another tap. Its star007 mark is
    // hidden, and its tag is 7 - 1 = 6.
    plate->enableItemClicked(UnlockType(0), "decoshelf", 7);
    EXPECT_EQ(plate->getDecorationCount(), 1);
    EXPECT_FALSE(node("star007")->isVisible());
    EXPECT_EQ(placed().back()->getTag(), 6);
}

}  // namespace
