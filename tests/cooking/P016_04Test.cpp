// The slush finishing step on its stand-ins: the balls of the fruit order, the bottle's pour into the dish,
// the locks that wait for their payment, the decorations' drops onto the slush, cup, front and candy, the tap
// placement, the cap, and the two Nexts with the dish, the variants and the stars.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "SlushArt.h"
#include "SlushPlay.h"
#include "app/PLoader.h"
#include "app/trkit/TRModalDialog.h"
#include "cooking/common/DecorationShelf.h"
#include "cooking/common/NumberedName.h"
#include "cooking/slush/P016_04.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"

namespace {

using cooking::numbered;
using engine::Vec2;
namespace art = placeholderart::slush;

using namespace slushplay;

// Ends in a slash, so a picture's relative name is appended directly and the result is compared
// whole with a sprite's file name.
const std::string kFolder = "game/03_minigames/p016/";
constexpr const char* kUseHeartsDialog = "game/json/usestar.json";

/// The first node of the name anywhere under the root.
engine::Node* findNamed(engine::Node* root, const std::string& name) {
    // The search goes depth first: a child's own name is tested before its subtree, and its
    // subtree before the next sibling. The root itself is not tested, and of several nodes with
    // one name the first in this order wins.
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

// The middle of the box around the opaque pixels. The pixel there is not looked at, so the point
// suits shapes that are filled at their middle.
Vec2 centreOfOpaque(const art::OpaquePicture& shape) {
    return Vec2(static_cast<float>((shape.minX() + shape.maxX()) / 2),
                static_cast<float>((shape.minY() + shape.maxY()) / 2));
}

// Tests the box around the opaque pixels, not the pixels themselves. The lower edges belong to it
// and the upper ones do not: with minX 10 and maxX 20, x 10 is inside and x 20 is outside.
bool insideOpaque(const art::OpaquePicture& shape, const Vec2& world) {
    return world.x >= shape.minX() && world.x < shape.maxX() && world.y >= shape.minY() && world.y < shape.maxY();
}

class P016_04Test : public SlushPlay {
protected:
    // The art is on disk before a test body runs, so a test can still replace a single picture and
    // then open the page. The fixed seed makes draws from std::rand repeat between runs.
    P016_04Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "slush"});
        std::srand(5);
    }

    // The order has to be in the state before the page is entered, as the balls' pictures follow
    // from it. Its digits are read from the last one upwards: 153 gives fruit 3 at the bottom, 5
    // in the middle and 1 on top.
    P016_04* open(int order = 153) {
        state()->setOrderOfFruit(order);
        finish = enterPage<P016_04>(GAME_FRUIT_SLUSH_4);
        return finish;
    }
    // The node must exist and be a GXSprite, since the result of the cast is used unchecked.
    std::string pictureOf(engine::Node* sprite) const { return dynamic_cast<GXSprite*>(sprite)->getSpriteFileName(); }
    /// From the entry until the bottles take touches.
    void toBottles() {
        ASSERT_NE(open(), nullptr);
        waitForBottles();
    }
    // Bottle 2 pours without a dialog. Afterwards the shelf items take touches, which the
    // decoration tests rely on.
    void decorate() {
        toBottles();
        pourCandy(2);
    }
    // Calls the handler itself, so neither a touch nor the button's state plays a part; one frame
    // then lets what it started take its first step.
    void next() {
        finish->onNextButtonClick(nullptr, nullptr);
        run(kFrame);
    }
    /// The open use-hearts dialog's layout, or null.
    static GXLayerJson* lockDialog() {
        // Looks at the direct children of the running scene and accepts a dialog that holds this
        // layout and is showing; one that is present but no longer showing counts as none.
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* modal = dynamic_cast<TRModalDialog*>(child))
                if (auto* layout = dynamic_cast<GXLayerJson*>(modal->getContentNode()))
                    if (layout->getJsonFileName() == kUseHeartsDialog && modal->isShowing()) return layout;
        return nullptr;
    }
    /// Taps the button of the open use-hearts dialog once it has faded in.
    void answerLock(const char* button) {
        // The dialog is checked before and after the second's wait, so one that closes by itself
        // fails here instead of giving the tap a null layout. The layout is fetched anew for the
        // tap.
        ASSERT_NE(lockDialog(), nullptr);
        run(1.0);
        ASSERT_NE(lockDialog(), nullptr);
        app.tapNode(lockDialog()->getSubNode(button));
        run(2 * kFrame);
    }

    P016_04* finish = nullptr;
};

TEST_F(P016_04Test, TheBallsShowTheOrdersFruitsAndTheDishLayerHoldsTheCupAndThem) {
    ASSERT_NE(open(153), nullptr);
    // The letter follows the ball's place and the digit comes from the order: C at the bottom, B
    // in the middle, A on top.
    EXPECT_EQ(pictureOf(node("down")), kFolder + "ball/ball3C.png");
    EXPECT_EQ(pictureOf(node("middle")), kFolder + "ball/ball5B.png");
    EXPECT_EQ(pictureOf(node("up")), kFolder + "ball/ball1A.png");
    EXPECT_EQ(node("suger")->getOpacity(), 0);
    // At entry the ball is still above the 768 points of the view's height, and both shelves are
    // still beyond its right edge at 1363.
    EXPECT_GT(node("down")->getPositionY(), 768.0f);
    EXPECT_GT(node("shelfbottle")->getPositionX(), 1363.0f);
    EXPECT_GT(node("shelfdeco")->getPositionX(), 1363.0f);

    GXLayer* dish = finish->dishLayer();
    EXPECT_FALSE(dish->isVisible());
    // Children are otherwise listed in the order they were added. Sorting by z makes the list
    // comparable with the expected one and fixes the indices used below: 1 is the cup, 2 the
    // bottom ball.
    dish->sortAllChildren();
    std::vector<std::pair<std::string, int>> parts;
    for (engine::Node* child : dish->getChildren()) parts.emplace_back(pictureOf(child), child->getLocalZOrder());
    const std::vector<std::pair<std::string, int>> expected = {
        {kFolder + "finish/shadow.png", 1}, {kFolder + "finish/beizi.png", 2}, {kFolder + "ball/ball3C.png", 3},
        {kFolder + "ball/ball5B.png", 4},   {kFolder + "ball/ball1A.png", 5},  {kFolder + "finish/beizi_f.png", 16}};
    EXPECT_EQ(parts, expected);
    // The page's own ball is still above the view at this moment, so the copy must come from its
    // resting place and not from where it is now. Comparing the difference to the cup leaves the
    // layer's own position out.
    EXPECT_NEAR(dish->getChildren()[2]->getPositionY() - dish->getChildren()[1]->getPositionY(),
                art::kBottomBall.at.y - art::kFinishCup.at.y, 0.5)
        << "the balls copied where they rest in the cup";

    // The three stretches of the entry one after the other, with two frames to spare, after which
    // the balls lie at their saved positions.
    run(1.5 + 0.6 + 0.3 + 2 * kFrame);
    EXPECT_EQ(litStars(), 2);
    for (const char* ball : {"down", "middle", "up"})
        EXPECT_FLOAT_EQ(node(ball)->getPositionY(), GXBase::convertToGXBase(node(ball))->getSavedPosition().y) << ball;
    // One sound for the whole entry, not one for each of the three balls.
    EXPECT_EQ(soundStarts("P016:011").size(), 1u);

    ASSERT_NE(PLoader::getLoader(GAME_FRUIT_SLUSH_4)->getCreateSceneSelector()(nullptr), nullptr);
    // The digits of order 0 give fruit 0, which is outside 1..6. The page is still built, with a
    // log line in place of a picture change.
    state()->setOrderOfFruit(0);
    ASSERT_NE(PLoader::getLoader(GAME_FRUIT_SLUSH_4)->getCreateSceneSelector()(nullptr), nullptr)
        << "without an order the layout's balls stay";
    EXPECT_TRUE(app.logContains("P016_04: fruit 0 of the order 0 is none of 1..6; the layout's picture stays"));
}

TEST_F(P016_04Test, ABottleDroppedOnTheSlushPoursItsCandyIntoTheDishOnce) {
    toBottles();
    EXPECT_NEAR(node("shelfbottle")->getPositionX(), art::kBottleShelf.x, 1.0);
    // Let go beside the slush: back to its place, the hint again 5 s later.
    GXSkeletonAnimation* first = finish->bottle(1);
    const Vec2 home = first->getPosition();
    dragTo(first, Vec2(1000, 650));
    run(1.0);
    EXPECT_NEAR(first->getPosition().distance(home), 0.0f, 1.0f);
    // The waiting hint is found by its tag: a release that poured nothing has scheduled it again,
    // and the pour below must remove it.
    EXPECT_NE(finish->getActionByTag(P016_04::kTagCandyHintLater), nullptr);
    EXPECT_FALSE(finish->isCandyPoured());

    dragTo(finish->bottle(2), centreOf(node("down")));
    // Already true one frame after the release, before the pouring animation has begun: it tells
    // that a bottle was chosen, not that the candy is visible.
    ASSERT_TRUE(finish->isCandyPoured());
    EXPECT_EQ(finish->getActionByTag(P016_04::kTagCandyHintLater), nullptr);
    // Disabling the whole row, the poured bottle included, is what keeps a second candy from being
    // dropped.
    for (int n = 1; n <= P016_04::kBottleCount; ++n) EXPECT_FALSE(finish->bottle(n)->isEnabled()) << n;
    EXPECT_EQ(pictureOf(node("suger")), kFolder + "candy/002.png");
    // The candy's copy was added last and the layer has not been sorted since, so it is at the
    // back of the list. Its z of 6 puts it over the top ball at 5 and behind the cup's front at
    // 16.
    engine::Node* candyCopy = finish->dishLayer()->getChildren().back();
    EXPECT_EQ(pictureOf(candyCopy), kFolder + "candy/002.png");
    EXPECT_EQ(candyCopy->getLocalZOrder(), 6);
    EXPECT_EQ(candyCopy->getOpacity(), 255);
    EXPECT_EQ(finish->bottle(2)->getParent(), finish->getSceneJson()) << "out of the shelf that leaves";

    ASSERT_TRUE(runUntil([this] { return finish->bottle(2)->getPlayingAnimationName(0) == "aniCandy"; }, 1.0));
    // The pour point is measured from the shelf's lower left corner, so half the shelf's size is
    // taken off its middle first. The shelf's resting place is used, because the shelf itself
    // moves away during the pour.
    const Vec2 pourPoint(static_cast<float>(art::kBottleShelf.x - art::kBottleShelfWidth / 2.0 + art::kPourPointInShelf.x),
                         static_cast<float>(art::kBottleShelf.y - art::kBottleShelfHeight / 2.0 + art::kPourPointInShelf.y));
    EXPECT_LT(finish->bottle(2)->getPositionWorld().distance(pourPoint), 1.0f) << "at the shelf's pour point";
    // Taken when the animation is first seen playing; the pour's sound is expected 0.4 s later,
    // give or take two frames.
    const double pouring = now();
    run(0.4 + 2 * kFrame);
    ASSERT_EQ(soundStarts("P010:005").size(), 1u);
    EXPECT_NEAR(soundStarts("P010:005")[0], pouring + 0.4, 2 * kFrame);
    EXPECT_GT(node("shelfbottle")->getPositionX(), 1363.0f);
    run(art::kCandyPourSeconds);
    EXPECT_EQ(node("suger")->getOpacity(), 255);
    // The decorations take touches again once their shelf has arrived, which also marks the end of
    // the pouring sequence.
    ASSERT_TRUE(runUntil([this] { return item(1)->isEnabled(); }, 3.0));
    EXPECT_GT(finish->bottle(2)->getPositionX(), 1363.0f);
    EXPECT_NEAR(node("shelfdeco")->getPositionX(), art::kDecorationShelf.x, 1.0);

    // A paid bottle's answer after the pour changes nothing.
    finish->enableItemClicked(UNLOCK_PAID_WITH_HEARTS, "shelfbottle", art::kLockedBottle);
    EXPECT_EQ(pictureOf(node("suger")), kFolder + "candy/002.png");
    EXPECT_EQ(finish->dishLayer()->getChildrenCount(), 7u);
}

TEST_F(P016_04Test, ALockedBottleOrDecorationDoesNothingUntilItsDialogIsPaid) {
    // Enough for exactly two locks. Cancelling leaves both prices, the bottle takes one, and the
    // other is left for the decoration.
    state()->setGameHeartCnt(2 * art::kLockedPrice, false);
    toBottles();
    GXSkeletonAnimation* locked = finish->bottle(art::kLockedBottle);
    // An unchanged z after the press shows that the bottle was not picked up for dragging.
    const int restingZ = locked->getLocalZOrder();
    press(locked);
    release();
    EXPECT_EQ(locked->getLocalZOrder(), restingZ) << "the lock took the touch";
    EXPECT_EQ(finish->getActionByTag(P016_04::kTagCandyHintLater), nullptr) << "no release of a taken touch";
    answerLock("cancel");
    run(1.0);
    EXPECT_FALSE(finish->isCandyPoured());
    EXPECT_EQ(state()->getGameHeartCnt(), 2 * art::kLockedPrice);

    press(locked);
    release();
    answerLock("sure");
    // Paying pours at once: the bottle does not have to be dragged to the slush again after the
    // dialog.
    ASSERT_TRUE(finish->isCandyPoured());
    EXPECT_EQ(state()->getGameHeartCnt(), art::kLockedPrice);
    EXPECT_EQ(pictureOf(node("suger")), kFolder + numbered("candy/%03d.png", art::kLockedBottle));
    for (int n = 1; n <= P016_04::kBottleCount; ++n) EXPECT_FALSE(finish->bottle(n)->isEnabled()) << n;
    ASSERT_TRUE(runUntil([this] { return item(1)->isEnabled(); }, 5.0));
    run(kFrame);

    app.tapNode(item(art::kLockedDecoration));
    // Long enough for a placement to have shown itself, so the empty list means that the tap is
    // waiting for the payment.
    run(0.6);
    EXPECT_TRUE(deco().placed().empty());
    EXPECT_TRUE(item(art::kLockedDecoration)->isVisible());
    answerLock("sure");
    ASSERT_EQ(deco().placed().size(), 1u);
    GXSprite* placed = deco().placed()[0];
    EXPECT_EQ(placed->getSpriteFileName(), kFolder + numbered("deco/%03d.png", art::kLockedDecoration));
    // The paid decoration lands as a tapped one does, on the slush, since no drop position exists
    // for it.
    EXPECT_TRUE(insideOpaque(art::kBottomBall, placed->getPositionWorld()));
    EXPECT_TRUE(item(art::kLockedDecoration)->isVisible());
    EXPECT_TRUE(item(1)->isEnabled());
}

TEST_F(P016_04Test, ADropStaysOnTheSlushTheCupItsFrontOrTheCandyAndGoesBackElsewhere) {
    decorate();
    struct Drop {
        const char* where;
        Vec2 at;
        bool stays;
    };
    // The points are told apart by the pixels they hit. The cup's box alone does not hold a
    // decoration, and neither does the top ball, although it is part of the same order.
    const Drop drops[] = {
        {"slush", centreOfOpaque(art::kBottomBall), true},
        {"cup", Vec2(600, 250), true},
        {"front below the cup's transparent side", Vec2(480, 150), true},
        {"candy", centreOfOpaque(art::kCandy), true},
        {"transparent side of the cup", Vec2(715, 430), false},
        {"top ball only", Vec2(600, 595), false},
    };
    // Counts the drops expected to stay, so each refused one must leave the list's size as it was.
    size_t placed = 0;
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.where);
        dragTo(item(1), drop.at);
        // Gives a refused decoration the time to get back before the shelf is looked at.
        run(0.6);
        if (drop.stays) ++placed;
        ASSERT_EQ(deco().placed().size(), placed);
        if (drop.stays) {
            EXPECT_LT(deco().placed().back()->getPositionWorld().distance(drop.at), 2.0f);
        }
        // Holds after both outcomes: the shelf keeps showing its item, so the same one can be
        // dragged again in the next round.
        EXPECT_TRUE(item(1)->isVisible());
        EXPECT_TRUE(item(2)->isEnabled());
    }

    // A placed decoration dragged off everything is thrown away and leaves the list at once.
    GXSprite* onCandy = deco().placed().back();
    dragTo(onCandy, Vec2(300, 650));
    // Checked one frame after the release, without waiting for the thrown decoration to disappear.
    EXPECT_EQ(deco().placed().size(), placed - 1);
    EXPECT_TRUE(item(1)->isEnabled());
}

TEST_F(P016_04Test, ATapPlacesOnARandomOpaquePointOfTheSlush) {
    decorate();
    for (int tap = 0; tap < 5; ++tap) {
        // Takes items 1, 2, 3, 1, 2 in turn, so a repeated item is covered as well.
        app.tapNode(item(1 + tap % 3));
        run(2 * kFrame);
        ASSERT_EQ(deco().placed().size(), static_cast<size_t>(tap + 1));
        EXPECT_TRUE(insideOpaque(art::kBottomBall, deco().placed().back()->getPositionWorld())) << tap;
        EXPECT_EQ(deco().placed().back()->getParent(), deco().decorationLayer());
    }
}

TEST_F(P016_04Test, ATapOnASlushWithoutAnOpaquePixelSendsTheDecorationBack) {
    // Replaces the bottom ball of order 153 before the page loads it. The size stays the same, so
    // the box still gives points to draw, but no pixel accepts one.
    app.writeAsset(kFolder + "ball/ball3C.png", testsupport::encodePng(testsupport::Pixels::filled(
                                                    art::kBottomBall.width, art::kBottomBall.height, 0, 0, 0, 0)));
    decorate();
    app.tapNode(item(1));
    run(2 * kFrame);
    EXPECT_TRUE(app.logContains("no random point accepted in 200 draws"));
    run(0.6);
    EXPECT_TRUE(deco().placed().empty());
    EXPECT_TRUE(item(1)->isVisible());
    EXPECT_TRUE(item(2)->isEnabled());
}

TEST_F(P016_04Test, TwoHundredDecorationsCloseTheShelfAndAThrowOpensIt) {
    decorate();
    // Fills the list through the shelf's own calls instead of 200 touches, going round items 1 to
    // 6.
    for (int k = 0; k < cooking::kMaxDecorations; ++k) {
        deco().createItem(item(1 + k % 6));
        deco().commonAddDeco(item(1 + k % 6));
    }
    // Puts them on the slush, where the last one can be grabbed for the throw below.
    for (GXSprite* placed : deco().placed()) placed->setPositionWorld(centreOfOpaque(art::kBottomBall));
    EXPECT_FALSE(item(1)->isEnabled());
    EXPECT_EQ(finish->getActionByTag(cooking::kTagIdleHint), nullptr) << "no decoration hint at the cap";
    dragTo(deco().placed().back(), Vec2(300, 650));
    // One below the cap is enough to open the shelf again.
    EXPECT_EQ(deco().placed().size(), static_cast<size_t>(cooking::kMaxDecorations - 1));
    EXPECT_TRUE(item(1)->isEnabled());
}

struct StarsCase {
    // Also becomes the test's suffix, so it must be unique and hold letters, digits or
    // underscores.
    const char* name;
    /// Shelf items (1-based) tapped onto the slush; item 3 is the guest's wish.
    std::vector<int> taps;
    /// Whether the last placed decoration is dragged off the slush before Next.
    bool throwLast;
    int stars;
};
// GoogleTest finds this by argument lookup, so it stays in the struct's namespace; a failure then
// shows the name instead of raw bytes.
void PrintTo(const StarsCase& c, std::ostream* os) { *os << c.name; }

class P016_04StarsTest : public P016_04Test, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(P016_04StarsTest, TheFirstNextHandsTheDishOverAndTheSecondRatesIt) {
    const StarsCase& c = GetParam();
    // The wish is set before the page opens, and its number 003 is what makes item 3 the wished
    // one.
    state()->setNeedIconName(kFolder + "decoicon/003.png");
    decorate();
    for (int n : c.taps) {
        app.tapNode(item(n));
        run(2 * kFrame);
    }
    if (c.throwLast) {
        dragTo(deco().placed().back(), Vec2(300, 650));
        run(0.5);
    }
    // A copy taken before Next, so the checks below compare with what lay on the slush at that
    // moment.
    const std::vector<GXSprite*> placed = deco().placed();

    next();
    EXPECT_TRUE(finish->isPhotoStage());
    EXPECT_EQ(state()->getMiniGameFood(), finish->dishLayer());
    EXPECT_FALSE(node("shelfdeco")->isVisible());
    EXPECT_EQ(soundStarts("Common:camera").size(), 1u) << "the food photo is taken";
    // Whether the wish is met is already settled at the first Next, before the stars are shown.
    EXPECT_EQ(state()->getFull3Love(), c.stars == 3);
    std::vector<int> variants;
    // The number at the start of the name counts from 1 and the variants from 0: a name beginning
    // with 003 gives 2.
    for (GXSprite* decoration : placed) variants.push_back(std::atoi(decoration->getName().c_str()) - 1);
    EXPECT_EQ(state()->getIndexBranchRecipeList(GAME_FRUIT_SLUSH), variants);

    GXLayer* dish = finish->dishLayer();
    ASSERT_EQ(dish->getChildrenCount(), 7u + placed.size()) << "cup, shadow, front, balls, candy, decorations";
    for (size_t k = 0; k < placed.size(); ++k) {
        // The first seven children are the dish's own parts, so the copy of decoration k is at 7 +
        // k, in the order of placing.
        engine::Node* copy = dish->getChildren()[7 + k];
        EXPECT_EQ(copy->getName(), placed[k]->getName());
        // The lowest possible sum for a z of 0 is 18, over the cup's front at 16, and the
        // decorations keep their order among themselves.
        EXPECT_EQ(copy->getLocalZOrder(), 7 + 11 + placed[k]->getLocalZOrder()) << "above the dish's own parts";
        EXPECT_FALSE(placed[k]->isEnabled());
    }

    run(1.5);
    next();
    ASSERT_TRUE(starsDialogShown());
    engine::Node* shown = findNamed(finish, "star_layer_" + std::to_string(c.stars));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // Compares two truths, so it also fails when a third star is lit in a case that earns two.
    EXPECT_EQ(litStars() == 3, c.stars == 3);
}

// Throwing away the last of items 1 and 3 removes the wish, so that case falls to two stars, the
// same as a dish with no decoration.
INSTANTIATE_TEST_SUITE_P(Wishes, P016_04StarsTest,
                         ::testing::Values(StarsCase{"WishedDecoration", {1, 3}, false, 3},
                                           StarsCase{"OtherDecorations", {1, 2}, false, 2},
                                           StarsCase{"WishedDecorationThrownAway", {1, 3}, true, 2},
                                           StarsCase{"NoDecoration", {}, false, 2}),
                         [](const ::testing::TestParamInfo<StarsCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(P016_04Test, ALayoutWithoutANodeBuildsNoPage) {
    // The layout has its root and nothing else. The page must give null and name the node it
    // misses, not come up half built.
    app.writeAsset(art::kFinishLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_FRUIT_SLUSH_4)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P016_04: layout \"game/json/p016_shabing004.json\" has no node \"down\""));
}

}  // namespace
