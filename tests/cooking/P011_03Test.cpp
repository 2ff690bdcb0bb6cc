// The chips boxing and serving step on its stand-ins: the frying result's look, the spatula's pour and its
// return, the box choice with its branch index and third star, the sauce's filling and hint bottle, the
// garnishes on the dish under the cap, and the three next presses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChipsArt.h"
#include "ChipsPlay.h"
#include "app/PLoader.h"
#include "cooking/chips/P011_03.h"
#include "cooking/common/AdleAction.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "skeleton/Skeleton.h"
#include "skeleton/Skin.h"
#include "state/GameSaveData.h"
#include "support/LayoutWriter.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::chips;

constexpr double kFrame = testsupport::TestApp::kFrameTime;
// The folder of this step's pictures, put before each expected file name.
const std::string kFolder = "game/03_minigames/p011/";

class P011_03Test : public chipsplay::ChipsDishTest {
protected:
    // Stores a good frying result before any page opens. Tests that need another result overwrite
    // it before they call open().
    P011_03Test() { state()->setP011_02Bound({1}); }

    P011_03* open() {
        boxing = enterPage<P011_03>(GAME_CHIPS_3);
        return boxing;
    }
    GXSprite* sprite(const std::string& name) const { return dynamic_cast<GXSprite*>(node(name)); }
    GXBase* base(engine::Node* target) const { return GXBase::convertToGXBase(target); }
    std::string skinOf(const std::string& skeleton) const {
        auto* spine = dynamic_cast<GXSkeletonAnimation*>(node(skeleton));
        // A node that isn't a skeleton, or has no skin set, gives an empty name, so a comparison
        // fails with a message instead of crashing on null.
        const engine::Skin* skin = spine && spine->getSkeleton() ? spine->getSkeleton()->getSkin() : nullptr;
        return skin ? skin->getName() : "";
    }
    GXSprite* item(int n) const { return boxing->shelfItem(n); }
    // The amount of sauce on the food is held as the opacity of its picture, so this value is the
    // filling level.
    int sauceOpacity() const { return node("chips_cream")->getOpacity(); }
    /// The world rectangle of a picture's opaque part, the picture centred at the world point.
    static engine::Rect opaqueRect(const Vec2& centre, double width, double height, const art::Box& opaque) {
        // Half the picture's size leads from its centre to its bottom-left corner, and the opaque
        // box is an offset from there. With centre x 100, width 40 and an offset of 5 the left
        // edge is 100 - 20 + 5 = 85.
        return engine::Rect(static_cast<float>(centre.x - width / 2 + opaque.x), static_cast<float>(centre.y - height / 2 + opaque.y),
                            static_cast<float>(opaque.width), static_cast<float>(opaque.height));
    }
    static Vec2 inWorld(art::Place inFood) {
        // The art's places are relative to the food, so the food's own position is added to get
        // world coordinates.
        return Vec2(static_cast<float>(art::kFood.x + inFood.x), static_cast<float>(art::kFood.y + inFood.y));
    }
    static bool onTheDish(const Vec2& point) {
        // The dish counts as the opaque part of the box or that of the sauce, so a point in a
        // transparent margin is not on it.
        return opaqueRect(inWorld(art::kBoxInFood), art::kBoxWidth, art::kBoxHeight, art::kBoxOpaque).containsPoint(point) ||
               opaqueRect(inWorld(art::kSauceInFood), art::kSauceWidth, art::kSauceHeight, art::kSauceOpaque).containsPoint(point);
    }
    std::vector<GXSprite*> garnishes() const {
        // Placed garnishes are the sprites directly in the tray's position layer, in the order in
        // which that layer holds them.
        std::vector<GXSprite*> placed;
        for (engine::Node* child : boxing->tray().positionLayer()->getChildren())
            if (auto* garnish = dynamic_cast<GXSprite*>(child)) placed.push_back(garnish);
        return placed;
    }
    /// The shelf item dragged to the world point and let go there.
    void dragItemTo(int n, const Vec2& to) {
        press(item(n));
        // Measured from where the finger pressed, so six equal steps end on the target. For a
        // target 120 points to the right, each step is 20 points.
        const Vec2 step = (to - finger()) / 6;
        for (int i = 0; i < 6; ++i) moveBy(step.x, step.y);
        release();
    }

    P011_03* boxing = nullptr;
};

TEST_F(P011_03Test, TheEntryIsRegisteredWithItsPreload) {
    const PLoader* entry = PLoader::getLoader(GAME_CHIPS_3);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAsyncLoadSceneSelector(), &P011_03::asyncLoadSceneResource);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(litStars(), 2);
    EXPECT_FALSE(node("boxchips")->isVisible());
    EXPECT_EQ(node("chips_cream")->getOpacity(), 0);
    // Everything that comes in later waits at least 500 points beyond the right edge at 1363, with
    // one point allowed for rounding.
    for (const char* parked : {"shelf", "boxshelf", "cream", "click"})
        EXPECT_GE(node(parked)->getPositionX(), 1363.0f + 500.0f - 1.0f) << parked;
}

struct LookCase {
    const char* name;
    // What the frying step left behind. It may be empty or hold an unknown value, and the page
    // must still choose a look.
    std::vector<int> bound;
    int result;
};
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class P011_03LookTest : public P011_03Test, public ::testing::WithParamInterface<LookCase> {};

TEST_P(P011_03LookTest, TheFryingResultChoosesPicturesAndSkins) {
    const LookCase& c = GetParam();
    // Replaces the good result set by the fixture, and has to happen before open(), because the
    // pictures are already chosen when the page stands.
    state()->setP011_02Bound(c.bound);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(boxing->fryingResult(), c.result);
    const bool charred = c.result == 2;
    EXPECT_EQ(sprite("001")->getSpriteFileName(), kFolder + (charred ? "shutiaoj002_s.png" : "shutiaos002_s.png"));
    // The first and the sixty-second picture must match, which shows that the look is applied
    // across the pile and not only at its start.
    EXPECT_EQ(sprite("062")->getSpriteFileName(), sprite("001")->getSpriteFileName());
    EXPECT_EQ(sprite("click")->getSpriteFileName(), kFolder + (charred ? "chip02.png" : "chip01.png"));
    EXPECT_EQ(skinOf("spinechanzi"), "chips" + std::to_string(c.result));
    EXPECT_EQ(skinOf("spinebox"), "box" + std::to_string(c.result));
    EXPECT_EQ(skinOf("spinebox_f"), "box2") << "the front always";
    EXPECT_FALSE(node("spinechanzi")->isVisible());
}

// Only the value 2 gives the charred look. An empty list and the unknown value 7 both fall back to
// 1, the good one.
INSTANTIATE_TEST_SUITE_P(Results, P011_03LookTest,
                         ::testing::Values(LookCase{"Good", {1}, 1}, LookCase{"Charred", {2}, 2},
                                           LookCase{"NothingStored", {}, 1}, LookCase{"NeitherKind", {7}, 1}),
                         [](const ::testing::TestParamInfo<LookCase>& row) { return std::string(row.param.name); });

TEST_F(P011_03Test, ASpatulaLetGoBesideTheFoodSlidesBackAndBobsAgain) {
    ASSERT_NE(open(), nullptr);
    toSpatula(boxing);
    engine::Node* spatula = node("click");
    EXPECT_NE(spatula->getActionByTag(cooking::kAdleActionTag), nullptr) << "bobbing";
    // The bob moves the spatula around, so its saved position and not its current one serves as
    // the resting place.
    const Vec2 rest = base(spatula)->getSavedPosition();
    dragNamed("click", centreOf(spatula) + Vec2(0, 150));
    EXPECT_EQ(spatula->getActionByTag(cooking::kAdleActionTag), nullptr) << "the bob stops at the touch";
    // The two waits enclose the slide back: still on the way after 0.45 s, arrived after 0.55 s.
    run(0.45);
    EXPECT_GT(spatula->getPosition().distance(rest), 1.0f);
    run(0.1);
    EXPECT_LT(spatula->getPosition().distance(rest), 1.0f);
    EXPECT_NE(spatula->getActionByTag(cooking::kAdleActionTag), nullptr) << "bobbing again";
    EXPECT_FALSE(node("boxchips")->isVisible());

    // The failed attempt must not use up the step, so the same spatula is now poured with success.
    pourChips(boxing);
    // The chips change hands by visibility: those in the box appear and those on the spatula
    // vanish.
    EXPECT_TRUE(node("boxchips")->isVisible());
    EXPECT_FALSE(node("chanzichips")->isVisible());
    EXPECT_EQ(soundStarts("P011:008").size(), 1u);
    EXPECT_EQ(soundStarts("Common:090").size(), 1u);
    EXPECT_NEAR(node("boxshelf")->getPositionX(), art::kBoxShelf.x, 1.0);
}

struct BoxCase {
    const char* name;
    // The boxes tapped in order, counted from 1. An empty list means that the player goes on
    // without choosing.
    std::vector<int> taps;
    int stars;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class P011_03BoxTest : public P011_03Test, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(P011_03BoxTest, TheLastBoxBeforeTheFirstNextDecidesTheThirdStar) {
    const BoxCase& c = GetParam();
    // Box 3 is the guest's wish.
    state()->setNeedIconName(kFolder + "boxicon/003.png");
    ASSERT_NE(open(), nullptr);
    pourChips(boxing);
    for (int n : c.taps) chooseBox(n);
    if (!c.taps.empty()) {
        const int last = c.taps.back();
        std::vector<int> listed = state()->getIndexBranchRecipeList(GAME_CHIPS);
        // The recipe list holds the box counted from 0, so box 3 is listed as 2.
        EXPECT_EQ(listed.back(), last - 1);
        listed.pop_back();
        // An earlier choice is overwritten with -1 and not removed from the list, so only the last
        // entry can hold a valid index.
        for (int earlier : listed) EXPECT_EQ(earlier, -1) << "an earlier box's index is deleted";
        EXPECT_EQ(sprite("box")->getSpriteFileName(), kFolder + "box/00" + std::to_string(last) + ".png");
        // The box is drawn as two pictures, a back and a front, and both have to change to the
        // same number.
        EXPECT_EQ(sprite("box_f")->getSpriteFileName(), kFolder + "box/00" + std::to_string(last) + "_f.png");
        EXPECT_EQ(soundStarts("P011:010").size(), c.taps.size());
    }
    // The third star is settled by this press and not by the taps, which lets the player change
    // the box freely until then.
    endBoxChoice(boxing);
    EXPECT_EQ(boxing->stars(), c.stars);
    EXPECT_EQ(litStars(), c.stars);
    EXPECT_FALSE(base(boxOnShelf(1))->isEnabled());
    EXPECT_FALSE(base(node("box_f"))->isEnabled());
    EXPECT_NEAR(node("cream")->getPositionX(), 0.0, 1.0) << "the sauces have arrived";
}

// Tapping 5 and then 3 earns the star, while 3 and then 5 loses it again, so it is the last choice
// that counts and not whether the right box was ever tapped.
INSTANTIATE_TEST_SUITE_P(Choices, P011_03BoxTest,
                         ::testing::Values(BoxCase{"RightBoxLast", {5, 3}, 3}, BoxCase{"RightBoxReplaced", {3, 5}, 2},
                                           BoxCase{"NoBox", {}, 2}),
                         [](const ::testing::TestParamInfo<BoxCase>& row) { return std::string(row.param.name); });

TEST_F(P011_03Test, TheSauceGrowsByOneUnitPerMoveOverTheFoodAndKeepsItsLevel) {
    ASSERT_NE(open(), nullptr);
    pourChips(boxing);
    endBoxChoice(boxing);
    EXPECT_EQ(boxing->tipBottle(), 1) << "the hint starts from the tomato";

    // The mustard lifted early: the level stays, the other bottles leave, the hint moves to the mustard.
    pourSauce("mustaro_s", 40);
    const int afterFirst = sauceOpacity();
    // The level may pass 40 a little, so the exact value is kept in afterFirst and later checks
    // compare with that.
    EXPECT_GE(afterFirst, 40);
    EXPECT_LE(afterFirst, 40 + 8) << "the approach's moves over the food count too";
    EXPECT_EQ(sprite("chips_cream")->getSpriteFileName(), kFolder + "mustaro_s.png");
    EXPECT_FALSE(soundStarts("P011:011").empty());
    EXPECT_EQ(boxing->tipBottle(), 2);
    run(0.6);
    // Lifting the bottle pauses the sauce without draining it, and the bottle can be picked up
    // again to go on.
    EXPECT_EQ(sauceOpacity(), afterFirst);
    EXPECT_GT(node("tomato")->getPositionX(), 1363.0f) << "the unchosen sauces have gone";
    EXPECT_GT(node("cheese")->getPositionX(), 1363.0f);

    // Further moves beside the food add nothing; over it one unit each.
    press("mustaro_s");
    // Five short moves close to the bottle's resting place never reach the food, so the level must
    // not change.
    for (int i = 0; i < 5; ++i) moveBy(0, 4);
    EXPECT_EQ(sauceOpacity(), afterFirst);
    release();
    run(0.6);
    pourSauce("mustaro_s", P011_03::kSauceFull);
    // Exactly full: the filling starts from the level reached before and ends at the limit.
    EXPECT_EQ(sauceOpacity(), P011_03::kSauceFull);
    EXPECT_TRUE(boxing->isSauceDone());
    EXPECT_EQ(soundStarts("Common:090").size(), 2u) << "the pour's and the full sauce's";
    EXPECT_FALSE(base(node("mustaro_s"))->isEnabled());
    // The next button's phase changes only after the full sauce's effects, so the test waits for
    // it instead of checking at once.
    ASSERT_TRUE(runUntil([this] { return boxing->nextPhase() == 1; }, 3.0));
    EXPECT_EQ(boxing->stage(), 2);
}

TEST_F(P011_03Test, TheTomatoReachingTheFoodKeepsTheHintOnIt) {
    ASSERT_NE(open(), nullptr);
    pourChips(boxing);
    endBoxChoice(boxing);
    // The hint already points at the tomato. A pour from it has to leave the hint at 1, where the
    // mustard moved it to 2.
    pourSauce("tomato_s", 10);
    run(0.6);
    EXPECT_EQ(boxing->tipBottle(), 1);
    EXPECT_TRUE(soundStarts("P011:011").empty()) << "the tomato pours silently";
}

TEST_F(P011_03Test, GarnishesLandOnTheDishOnlyAndStopAtTheCap) {
    ASSERT_NE(open(), nullptr);
    pourChips(boxing);
    endBoxChoice(boxing);
    toGarnish(boxing);
    EXPECT_NEAR(node("shelf")->getPositionX(), art::kShelf.x, 1.0);

    // The loop counts from 0 and the shelf items from 1, so each of the items 1 to 6 is tapped
    // once.
    for (int k = 0; k < 6; ++k) tapShelfItem(boxing, k + 1);
    std::vector<GXSprite*> placed = garnishes();
    ASSERT_EQ(placed.size(), 6u);
    // The page picks the spot for a tapped garnish, so the test checks only that it lies on the
    // dish and not at which point.
    for (GXSprite* garnish : placed) EXPECT_TRUE(onTheDish(garnish->getPositionWorld())) << garnish->getPositionWorld().x;
    EXPECT_EQ(placed[0]->getSpriteFileName(), kFolder + "deco/001.png");
    EXPECT_NEAR(item(1)->getPositionX(), base(item(1))->getSavedPosition().x, 0.01) << "back on the shelf";
    // What lands on the dish is a new sprite. The item itself returns to the shelf as its child
    // and can be used again.
    EXPECT_EQ(item(1)->getParent(), node("shelf"));
    for (GXSprite* copy : boxing->itemCopies()) EXPECT_FALSE(copy->isVisible());

    // A drop beside the dish slides back; on the box it stays.
    dragItemTo(2, Vec2(art::kFood.x + 5, art::kFood.y + art::kFoodSide - 5));
    run(0.6);
    // The refused drop leaves the count at 6, and the item is back at its saved place within 0.6
    // s.
    EXPECT_EQ(garnishes().size(), 6u);
    EXPECT_NEAR(item(2)->getPositionX(), base(item(2))->getSavedPosition().x, 0.5);
    dragItemTo(2, inWorld(art::kBoxInFood));
    run(0.6);
    ASSERT_EQ(garnishes().size(), 7u);

    // At the cap no drag moves an item and no tap places one.
    while (boxing->tray().placedCount() < cooking::kMaxGarnishes) {
        // Calls the tray directly instead of dragging, which fills it to the cap without waiting
        // for any slide.
        item(3)->setPositionWorld(inWorld(art::kBoxInFood));
        // The assertion also ends the loop: if the tray refused a garnish early, the count would
        // stand still and the loop would never finish.
        ASSERT_TRUE(boxing->tray().drop(item(3), 4));
    }
    const Vec2 home = item(4)->getPosition();
    dragItemTo(4, inWorld(art::kBoxInFood));
    // Exact equality, because at the cap the item must not follow the finger at all; a slide back
    // afterwards would not be enough.
    EXPECT_EQ(item(4)->getPosition(), home);
    tapShelfItem(boxing, 4);
    EXPECT_EQ(boxing->tray().placedCount(), cooking::kMaxGarnishes);
}

TEST_F(P011_03Test, TheThreeNextPressesEndTheBoxesStoreAndPhotographTheDishAndRateIt) {
    ASSERT_NE(open(), nullptr);
    pourChips(boxing);
    chooseBox(2);
    // This is the first of the three presses. The other two are made below with pressNext().
    endBoxChoice(boxing);
    toGarnish(boxing);
    tapShelfItem(boxing, 1);

    // The second press stores the dish and takes the photo but must not open the stars, as the
    // checks below confirm.
    pressNext(boxing);
    EXPECT_TRUE(boxing->isPhotoTaken());
    EXPECT_EQ(state()->getMiniGameFood(), boxing->dishLayer());
    EXPECT_FALSE(boxing->dishLayer()->getChildren().empty()) << "the food's copy";
    EXPECT_FALSE(node("shelf")->isVisible());
    // The shelf is hidden and its items are switched off as well, so the stored dish can't be
    // changed any more.
    EXPECT_FALSE(base(item(1))->isEnabled());
    EXPECT_TRUE(photoShown());
    EXPECT_FALSE(starsDialogShown());
    // Box 2 was the only choice, so the list holds the single index 1.
    EXPECT_EQ(state()->getIndexBranchRecipeList(GAME_CHIPS), std::vector<int>{1});
    run(0.6);
    pressNext(boxing);
    EXPECT_TRUE(starsDialogShown());
}

TEST_F(P011_03Test, ALayoutWithoutANodeBuildsNoPage) {
    // A root panel without any children, so the first lookup already fails.
    app.writeAsset(art::kBoxingLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_CHIPS_3)->getCreateSceneSelector()(nullptr), nullptr);
    // Only the start of the message is compared, which leaves open which node the page looks for
    // first.
    EXPECT_TRUE(app.logContains("P011_03: layout \"game/json/p011_chips003.json\" has no node"));
}

}  // namespace
