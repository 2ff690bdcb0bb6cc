// The brownie finishing step on its stand-ins: the brownie of the handed-over mould (an empty list gives mould
// 0), decorations dropped where the plate is opaque or tapped onto a bounded random opaque point, the cap of
// 200, placed decorations moved or thrown away, hearts, and the two Next taps: the dish handed over as clones
// with its photo, then the stars of the mould step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BrownieArt.h"
#include "BrowniePlay.h"
#include "PlaceholderArt.h"
#include "app/PLoader.h"
#include "cooking/brownie/P015_07.h"
#include "framework/GXLayer.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "support/LayoutWriter.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::brownie;

using namespace brownieplay;

/// The plate's lower left corner in the world.
const Vec2 kPlateCorner(static_cast<float>(art::kPlate.x - art::kPlateWidth / 2.0),
                        static_cast<float>(art::kPlate.y - art::kPlateHeight / 2.0));
/// The opaque part of the plate in the world.
const engine::Rect kOpaque(kPlateCorner.x + art::kPlateOpaqueX, kPlateCorner.y + art::kPlateOpaqueY, art::kPlateOpaqueWidth,
                           art::kPlateOpaqueHeight);
/// A point where the plate is opaque (beside the brownie), one inside the plate's picture but transparent, and
/// one off the plate.
const Vec2 kOnPlate(kOpaque.getMinX() + 20, kOpaque.getMaxY() - 10);
// Fifteen units in from the plate's corner on both axes. A plain rectangle test would accept this
// point; it takes the picture's pixels to refuse it.
const Vec2 kClearPartOfPlate(kPlateCorner.x + 15, kPlateCorner.y + 15);
const Vec2 kOffPlate(200, 120);

// The result is cut to 63 characters. "star%03d" with 7 gives "star007".
std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Searches depth first and returns the first match: a child's own name is compared before its
// subtree is entered. The root itself is not compared, and null means that no descendant has the
// name.
engine::Node* findNamed(engine::Node* root, const std::string& name) {
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

/// The placed decoration pictures among the children.
std::vector<GXSprite*> decorationsIn(const engine::Node* layer) {
    // Sprites are told apart by their picture's path, so other nodes on the layer are left out.
    // Direct children are looked at, in the layer's order, which is why the tests can take
    // placed().back() as the newest decoration.
    std::vector<GXSprite*> out;
    for (engine::Node* child : layer->getChildren())
        if (auto* sprite = dynamic_cast<GXSprite*>(child))
            if (sprite->getSpriteFileName().find("/deco/") != std::string::npos) out.push_back(sprite);
    return out;
}

class P015_07Test : public BrowniePlay {
protected:
    // Unlike the fixtures of the steps before, this one registers no following page: the flow ends
    // here with the stars dialog.
    P015_07Test() { placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "brownie"}); }

    P015_07* open(const std::vector<int>& moulds = {1}, int stars = 3) {
        // The mould list and the stars have to be in the state before the page is entered, since
        // the page shows both from the start.
        state()->setP015_05Bound(moulds);
        state()->setP015_05Index(stars);
        finishing = enterPage<P015_07>(GAME_BROWNIE_7);
        return finishing;
    }
    /// From the entry until the shelf decorations take touches.
    void toDecorating(const std::vector<int>& moulds = {1}, int stars = 3) {
        open(moulds, stars);
        // Shelf decoration 1 taking touches marks the end of the shelf's slide. A failed ASSERT
        // leaves this helper, not the calling test.
        ASSERT_TRUE(runUntil([this] { return item(1)->isEnabled(); }, 2.0));
    }
    // Built from the scene on each call, independently of getPlacedCount(), so the tests can
    // notice when the count and the layer disagree.
    std::vector<GXSprite*> placed() const { return decorationsIn(node("posLayer")); }
    void dropItem(int n, const Vec2& to) { dragTo(item(n), to); }
    // Calls the handler directly with null arguments, so the tests depend on no button node and no
    // touch.
    void next() { finishing->onNextButtonClick(nullptr, nullptr); }

    P015_07* finishing = nullptr;
};

// One hand-over with the expected picture and whether the fallback to mould 0 must be logged.
struct BrownieCase {
    const char* name;
    std::vector<int> moulds;
    // Picture numbers count from 1 and mould indices from 0: index 4 needs picture 5, and the
    // fallback mould 0 needs picture 1.
    int picture;
    bool logged;
};
// Lets GoogleTest print the case's name instead of its raw bytes when a check fails.
void PrintTo(const BrownieCase& c, std::ostream* os) { *os << c.name; }

class P015_07BrownieTest : public P015_07Test, public ::testing::WithParamInterface<BrownieCase> {};

TEST_P(P015_07BrownieTest, TheBrownieIsTheHandedOverMouldsAndTheShelfSlidesIn) {
    const BrownieCase& c = GetParam();
    ASSERT_NE(open(c.moulds, 2), nullptr);
    EXPECT_EQ(finishing->getGameNumber(), GAME_BROWNIE_7);
    auto* brownie = dynamic_cast<GXSprite*>(node("plate001")->getChildByName("food"));
    EXPECT_EQ(brownie->getSpriteFileName(), numbered(art::kBrowniePictureFormat, c.picture));
    // Compared with the expected flag rather than just required, so a valid hand-over that logs
    // the fallback fails too.
    EXPECT_EQ(app.logContains("P015_07: the mould step handed over no mould; mould 0 is used"), c.logged);

    const float right = finishing->getVisibleRect().getMaxX();
    // The shelf starts 500 beyond the right edge with its decorations disabled; they become
    // touchable when it has arrived at the edge.
    EXPECT_FLOAT_EQ(node("shelf")->getPositionX(), right + 500);
    EXPECT_FALSE(item(1)->isEnabled());
    EXPECT_FALSE(finishing->getDishLayer()->isVisible());
    EXPECT_EQ(node("takepic")->getLocalZOrder(), 9900);
    EXPECT_EQ(litStars(), 2) << "the mould step's stars, lit at once";
    EXPECT_EQ(soundStarts("Common:006").size(), 1u);
    run(kHalfSecond);
    EXPECT_FLOAT_EQ(node("shelf")->getPositionX(), right);
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(item(n)->isEnabled()) << n;
}

// {4} is an ordinary hand-over; the empty list takes the fallback, picture 1 with its log line.
INSTANTIATE_TEST_SUITE_P(Moulds, P015_07BrownieTest,
                         ::testing::Values(BrownieCase{"MouldFive", {4}, 5, false}, BrownieCase{"AnEmptyList", {}, 1, true}),
                         [](const ::testing::TestParamInfo<BrownieCase>& param) { return std::string(param.param.name); });

TEST_F(P015_07Test, ALayoutWithoutANodeBuildsNoPage) {
    // A root panel without children stands in for the layout, and the selector must return null
    // instead of a half-built page.
    app.writeAsset(art::kFinishingLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_BROWNIE_7)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P015_07: layout \"game/json/p015_brownie006.json\" has no node"));
}

TEST_F(P015_07Test, ADropPlacesAtTheFingerOnlyWhereThePlateIsOpaqueAndTheShelfWaitsForItsLock) {
    toDecorating();
    dropItem(2, kOnPlate);
    ASSERT_EQ(finishing->getPlacedCount(), 1);
    GXSprite* first = placed().back();
    EXPECT_EQ(first->getSpriteFileName(), "game/03_minigames/p015/deco/002.png");
    // Compared in world coordinates, because the decoration's own position is relative to its
    // layer while the finger's is not.
    EXPECT_LT(first->getPositionWorld().distance(kOnPlate), 0.5f) << "placed at the finger";
    // A dropped decoration is scaled to 0.9, a tapped one to 1.0, so the scale also shows which
    // way it was placed.
    EXPECT_FLOAT_EQ(first->getScale(), 0.9f);
    EXPECT_EQ(first->getLocalZOrder(), 200);
    // The shelf's decoration is back home at once: what lies on the plate is a separate sprite,
    // and the shelf can supply more.
    EXPECT_EQ(item(2)->getPosition(), item(2)->getSavedPosition());
    EXPECT_EQ(finishing->getParticleCount(), 1);
    EXPECT_EQ(soundStarts("Common:060").size(), 1u);

    EXPECT_TRUE(finishing->isPickUpLocked());
    // Still inside the 0.5 s lock that follows a release, so the tap on decoration 3 must be
    // refused.
    run(0.3);
    tapItem(3);
    EXPECT_EQ(finishing->getPlacedCount(), 1) << "refused for 0.5 s after the release";
    run(kHalfSecond);
    // The first point lies within the plate's picture but on transparent pixels, the second is off
    // the plate; both must be refused in the same way.
    for (const Vec2& missed : {kClearPartOfPlate, kOffPlate}) {
        dropItem(3, missed);
        EXPECT_EQ(finishing->getPlacedCount(), 1);
        // Not home yet: after a miss the decoration glides back, unlike after a placement, where
        // it is home immediately.
        EXPECT_NE(item(3)->getPosition(), item(3)->getSavedPosition());
        run(kHalfSecond);
        EXPECT_EQ(item(3)->getPosition(), item(3)->getSavedPosition()) << "back on the shelf in 0.5 s";
    }
    dropItem(3, kOnPlate);
    EXPECT_EQ(finishing->getPlacedCount(), 2) << "taken again once back";
    // 201 follows directly on the first decoration's 200, so the two misses in between used up no
    // place in the drawing order.
    EXPECT_EQ(placed().back()->getLocalZOrder(), 201);
}

TEST_F(P015_07Test, ATapPlacesAtARandomOpaquePointOfThePlateWithTheParticlesInTurn) {
    toDecorating();
    // Decorations 7 and 8 are priced: a tap on them opens the hearts dialog.
    for (int n = 1; n <= 7; ++n) {
        // Maps the seven taps to the six free decorations: n = 6 gives 5 % 6 + 1 = 6, and n = 7
        // gives 6 % 6 + 1 = 1 again.
        const int free = (n - 1) % 6 + 1;
        tapItem(free);
        ASSERT_EQ(finishing->getPlacedCount(), n);
        GXSprite* last = placed().back();
        // The point is random, so the test asks for a position inside the opaque part and not for
        // a fixed one.
        EXPECT_TRUE(kOpaque.containsPoint(last->getPositionWorld())) << n;
        EXPECT_FLOAT_EQ(last->getScale(), 1.0f);
        // The order starts at 200 and grows by one for each decoration: 200 for the first, 206 for
        // the seventh.
        EXPECT_EQ(last->getLocalZOrder(), 199 + n);
        // The particle counter runs from 1 to 6 and then starts over, so after the seventh tap it
        // is 1 while the placed count is 7.
        EXPECT_EQ(finishing->getParticleCount(), free) << "the bursts deco001 .. deco006 in turn";
        EXPECT_EQ(item(free)->getPosition(), item(free)->getSavedPosition());
        EXPECT_TRUE(item(free)->isVisible());
        // Lets the pick-up lock run out, or the next tap would be refused.
        run(kHalfSecond);
    }
}

TEST_F(P015_07Test, APlateWithoutOpaquePixelsUnderThePosLayerSendsTheTappedDecorationBackWithOneLogLine) {
    toDecorating();
    // Swapping the plate's picture for a clear one and hiding the brownie leaves nothing opaque
    // under the decoration layer, so no random draw can be accepted.
    dynamic_cast<GXSprite*>(node("plate001"))->loadSpriteTexture(art::kClearPlatePicture, false, true);
    node("food")->setVisible(false);
    tapItem(4);
    run(kHalfSecond);
    EXPECT_EQ(finishing->getPlacedCount(), 0);
    // Count and layer are both checked: a sprite left behind without being counted would show up
    // here.
    EXPECT_TRUE(placed().empty());
    EXPECT_TRUE(item(4)->isVisible());
    EXPECT_TRUE(item(4)->isEnabled());
    EXPECT_EQ(item(4)->getPosition(), item(4)->getSavedPosition());
    // The search gives up after 200 draws and must report that once, not once per draw. The lines
    // are copied before the purchase below, whose own search is therefore not counted.
    const auto lines = app.logLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("P015_07: no random point accepted in 200 draws") != std::string::npos;
                            }),
              1);
    finishing->enableItemClicked(UnlockType(0), "shelf", 8);
    EXPECT_EQ(finishing->getPlacedCount(), 0) << "a bought decoration goes back the same way";
}

TEST_F(P015_07Test, TapsPlaceBelowTwoHundredAndTouchesAreRefusedAboveIt) {
    toDecorating();
    // Reporting an unlock places a decoration without a touch, so the pick-up lock does not apply
    // and 200 can be placed without advancing time.
    for (int n = 0; n < 200; ++n) finishing->enableItemClicked(UnlockType(0), "shelf", 1);
    ASSERT_EQ(finishing->getPlacedCount(), 200);
    run(kHalfSecond);
    tapItem(3);
    // The two limits differ by one: a tap needs fewer than 200 placed, while a drop is still
    // accepted at exactly 200, which makes 201 possible.
    EXPECT_EQ(finishing->getPlacedCount(), 200) << "at 200 a tap places nothing";
    run(kHalfSecond);
    dropItem(4, kOnPlate);
    EXPECT_EQ(finishing->getPlacedCount(), 201) << "a drop still places one";
    run(kHalfSecond);
    // Baseline for the refused drag: at 201 the pick-up sound must not play either, so the refusal
    // comes at the touch and not at the drop.
    const size_t picks = soundStarts("Common:010").size();
    dropItem(4, kOnPlate);
    EXPECT_EQ(finishing->getPlacedCount(), 201);
    EXPECT_EQ(soundStarts("Common:010").size(), picks) << "above 200 nothing is picked up";
}

TEST_F(P015_07Test, APlacedDecorationStaysForATouchWithoutMovementAndIsThrownAwayOffThePlate) {
    toDecorating();
    dropItem(1, kOnPlate);
    run(kHalfSecond);
    GXSprite* decoration = placed().back();
    const Vec2 at = decoration->getPosition();
    press(decoration);
    // It was placed at order 200 and takes the next free number when touched, so it is drawn above
    // the decorations placed before.
    EXPECT_EQ(decoration->getLocalZOrder(), 201) << "raised by the touch";
    release();
    EXPECT_EQ(decoration->getPosition(), at);
    EXPECT_EQ(finishing->getPlacedCount(), 1);

    dragTo(decoration, kOnPlate + Vec2(30, -20));
    EXPECT_EQ(finishing->getPlacedCount(), 1) << "moved on the plate";
    // The count falls as soon as the decoration is released off the plate, but the sprite stays on
    // the layer until it has finished leaving.
    dragTo(decoration, kOffPlate);
    EXPECT_EQ(finishing->getPlacedCount(), 0);
    EXPECT_EQ(soundStarts("Common:015").size(), 1u);
    // Dragged again while it is leaving; counting it a second time would take the count to -1.
    dragTo(decoration, kOffPlate + Vec2(50, 0));
    EXPECT_EQ(finishing->getPlacedCount(), 0) << "a decoration on its way out is not thrown twice";
    // Waits for the sprite itself to be gone, which comes later than the drop in the count.
    ASSERT_TRUE(runUntil([this] { return placed().empty(); }, 3.0));

    run(kHalfSecond);
    dropItem(1, kOnPlate);
    EXPECT_EQ(finishing->getPlacedCount(), 1) << "the count went down, new ones come in";
}

TEST_F(P015_07Test, BoughtDecorationsLoseTheirHeartMarkerAndArePlaced) {
    toDecorating();
    // An unlock result that carries number -1 must place nothing.
    finishing->enableItemClicked(UnlockType(3), "", -1);
    EXPECT_EQ(finishing->getPlacedCount(), 0);
    // Decorations 7 and 8 are the priced ones. For 7 the hidden marker is star007 and the placed
    // picture 007.png.
    for (int n : {7, 8}) {
        finishing->enableItemClicked(UnlockType(0), "shelf", n);
        EXPECT_FALSE(findNamed(node("shelf"), numbered("star%03d", n))->isVisible()) << n;
        EXPECT_EQ(placed().back()->getSpriteFileName(), numbered("game/03_minigames/p015/deco/%03d.png", n));
    }
    EXPECT_EQ(finishing->getPlacedCount(), 2);
}

TEST_F(P015_07Test, TheFirstNextHandsTheDishOverAsClonesWithItsPhotoAndTheSecondShowsTheMouldStepsStars) {
    // Mould index 2 must show up later as brownie picture 3, and the two stars as the one visible
    // star layer.
    toDecorating({2}, 2);
    dropItem(1, kOnPlate);
    run(kHalfSecond);
    tapItem(2);
    run(kHalfSecond);
    next();
    GXLayer* dish = state()->getMiniGameFood();
    // The state holds the page's own dish layer, the same object; it is the contents of that layer
    // that are clones.
    ASSERT_EQ(dish, finishing->getDishLayer());
    ASSERT_EQ(dish->getChildrenCount(), 2u) << "the plate and the decoration layer";
    engine::Node* plateCopy = dish->getChildren().at(0);
    engine::Node* layerCopy = dish->getChildren().at(1);
    EXPECT_EQ(plateCopy->getLocalZOrder(), 1);
    EXPECT_EQ(layerCopy->getLocalZOrder(), 2);
    EXPECT_NE(plateCopy, node("plate001"));
    EXPECT_EQ(dynamic_cast<GXSprite*>(findNamed(plateCopy, "food"))->getSpriteFileName(),
              numbered(art::kBrowniePictureFormat, 3));
    // One decoration was dropped and one tapped; both must be in the cloned layer.
    EXPECT_EQ(decorationsIn(layerCopy).size(), 2u);
    EXPECT_TRUE(finishing->isNextClicked());
    EXPECT_FALSE(node("shelf")->isVisible());
    EXPECT_FALSE(item(1)->isEnabled());
    // The photo is not checked right after Next but two frames later, by its camera sound.
    run(2 * kFrame);
    EXPECT_EQ(soundStarts("Common:camera").size(), 1u) << "the food photo is taken";

    // Changes the live layer after the hand-over. It now holds one decoration while the clone must
    // still hold two, which a shared layer would not.
    placed().front()->removeFromParent();
    EXPECT_EQ(decorationsIn(layerCopy).size(), 2u) << "later changes do not reach the dish";

    // The same button has a second meaning now that isNextClicked() is set: it opens the stars
    // dialog instead of handing over again.
    next();
    ASSERT_TRUE(starsDialogShown());
    for (int stars = 1; stars <= 3; ++stars) {
        engine::Node* layer = findNamed(finishing, "star_layer_" + std::to_string(stars));
        ASSERT_NE(layer, nullptr);
        // Exactly one of the three layers may be visible, the one for the stored two stars; the
        // loop also catches layers 1 or 3 left showing.
        EXPECT_EQ(layer->isVisible(), stars == 2) << stars;
    }
}

}  // namespace
