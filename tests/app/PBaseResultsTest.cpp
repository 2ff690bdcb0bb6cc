// The stars dialog and dish completion: the online timeline and payment, the offline hand-over, the double
// video paying once, the page after it, the food photo, and the dish of every page.

#include <string>
#include <vector>

#include "PBaseResultsFixture.h"
#include "characters/Heart.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXButton.h"
#include "framework/GXJavaActions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXServiceActions.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "skeleton/Animation.h"
#include "skeleton/TrackEntry.h"
#include "ui/HVActionHelper.h"
#include "ui/SnapshotLayerJsonEx.h"

namespace {

using pbaseresultstest::ResultsTest;
using testsupport::LayoutObject;

// Drives the dialog through the page's protected members and moves time with `app.step`, so every
// moment is counted from `showStars`. Online, hearts are paid at a tap or by a granted video;
// offline, the dialog ends by itself after about two seconds.
class StarsDialogTest : public ResultsTest {
protected:
    /// The page of the number online or not, holding `startHearts` hearts, its stars dialog open.
    void open(GameNumber number, int stars, bool online, const std::function<void()>& onClose = nullptr) {
        // Connectivity is fixed before the page and dialog exist, because it decides which ending
        // the dialog takes. The heart count is set after the page is up and before the dialog
        // opens, so payments are measured from exactly 5, also in tests that call this in a loop.
        host.setNetworkAvailable(online);
        enterPage(number);
        GameSaveData::getInstance()->setGameHeartCnt(kStartHearts, false);
        page->showStars(stars, onClose);
    }
    /// Steps to the next-offered step (4 s after opening, a frame later).
    void stepToNextOffer() { app.step(4.0 + 2.0 / 60.0); }
    // Reads track 0 and gives "" while nothing plays there, so an empty result means "not started
    // yet". The skeleton name must exist in the layout, since the lookup is not checked for null.
    std::string animationOf(const char* skeleton) const {
        const engine::TrackEntry* entry = page->_starsJson->getSubSkeleton(skeleton)->getCurrent(0);
        return entry ? entry->getAnimation().getName() : "";
    }

    // Payments are checked as sums on top of this: three stars give 5 + 3 = 8, a doubled hand-over
    // of three gives 5 + 6 = 11.
    static constexpr int kStartHearts = 5;
};

// Steps add up to 0.4, 0.6, 0.9, 1.9, 2.1, 3.9, 4.2 and 4.8 s after opening. Checks come in pairs
// around each event: the skeleton starts between 0.4 and 0.6 s, the hand-over and the double
// button come between 1.9 and 2.1 s, the next button between 3.9 and 4.2 s. Changing one step
// shifts all later checks.
TEST_F(StarsDialogTest, OnlineThreeStarsFlyStoreOfferAndPayAtTheNextTap) {
    open(GAME_TOAST_5, 3, true);
    GXLayerJson* stars = page->_starsJson;
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getLocalZOrder(), PBase::kStarsZOrder);
    // The star count picks the layer: three stars show "star_layer_3" alone, whose skeleton
    // "star3_3" is the one read below.
    EXPECT_TRUE(stars->getSubLayer("star_layer_3")->isVisible());
    EXPECT_FALSE(stars->getSubLayer("star_layer_1")->isVisible());
    EXPECT_FALSE(stars->getSubLayer("star_layer_2")->isVisible());
    EXPECT_FALSE(page->_doubleButton->isVisible());
    EXPECT_FALSE(page->_homeButton->isVisible());
    EXPECT_FALSE(page->_homeButton->isEnabled());
    // The heart takes the home button's exact position, so the button has to be both hidden and
    // disabled.
    EXPECT_EQ(page->_heart->getPosition(), page->_homeButton->getPosition());
    EXPECT_TRUE(sounded("Common:013"));
    EXPECT_TRUE(GameSaveData::getInstance()->getIsCompleteMiniGame());
    EXPECT_EQ(GameSaveData::getInstance()->getSaveGameNumber(), GAME_TOAST_5);
    // The native panel over "adspic" (in a 1363 x 768 window at scale 1), its button hidden.
    ASSERT_EQ(host.requestsFor(ACTION_SHOW_FEED_LIST).size(), 1u);
    // Position travels as fractions of the window, 100 / 1363 = 0.07 and 600 / 768 = 0.78,
    // followed by the 200 x 100 size enlarged by a tenth to 220 x 110.
    EXPECT_EQ(host.requestsFor(ACTION_SHOW_FEED_LIST)[0].payload, "0.07|||0.78|||220.00|||110.00");
    EXPECT_FALSE(stars->getSubNode("adsfbutton")->isVisible());

    app.step(0.4);
    EXPECT_EQ(animationOf("star3_3"), "");
    EXPECT_FALSE(sounded("Common:012"));
    app.step(0.2);
    EXPECT_EQ(animationOf("star3_3"), "aniFly03");
    app.step(0.3);
    EXPECT_TRUE(sounded("Common:012"));
    app.step(1.0);  // 1.9 s
    // The hand-over is kept apart from the heart count: it receives the three stars at about 2 s,
    // while the hearts themselves change only at the tap.
    EXPECT_EQ(handOver(), 0);
    app.step(0.2);
    EXPECT_EQ(handOver(), 3);
    EXPECT_TRUE(page->_doubleButton->isVisible());
    EXPECT_NE(page->_doubleButton->getActionByTag(HVActionHelper::kTagBreath), nullptr);
    app.step(1.8);  // 3.9 s
    EXPECT_FALSE(page->_nextButton->isVisible());
    app.step(0.3);
    EXPECT_TRUE(page->_nextButton->isVisible());

    app.step(0.6);
    // Waiting alone must not pay. At 4.8 s the flag is still false, so the tap is what sets it.
    EXPECT_FALSE(GameSaveData::getInstance()->getSaveGameHeartPaid());
    app.tapNode(page->_nextButton);
    app.stepFrames(2);
    EXPECT_EQ(hearts(), kStartHearts + 3);
    EXPECT_TRUE(GameSaveData::getInstance()->getSaveGameHeartPaid()) << "the restaurant must not pay again";
    EXPECT_FALSE(page->_doubleButton->isVisible());
    // The hand-over still holds 3 after the payment and is 0 only once the restaurant is built. In
    // between, the paid flag is what marks these stars as already counted.
    EXPECT_EQ(handOver(), 3);
    // Leaving is delayed: 1.8 s after the tap the restaurant has not been built yet.
    app.step(1.8);
    EXPECT_EQ(loadingtest::g_pages[GAME_RESTAURANT].built, 0);
    EXPECT_TRUE(changedTo(GAME_RESTAURANT));
    EXPECT_EQ(handOver(), 0);
    EXPECT_EQ(hearts(), kStartHearts + 3);
    EXPECT_EQ(GameSaveData::getInstance()->getSaveGameStars(), 3) << "the day counts the dish by its stars";
}

// The recipe flag must be set before the dialog is used, as it sends the exit to the recipe book
// instead of the restaurant. The number told there is the dish, so GAME_TOAST_5 arrives as
// GAME_TOAST.
TEST_F(StarsDialogTest, FromTheRecipeBookTheDishIsToldAndAnEmptyHandOverStillPaysOne) {
    GameSaveData::getInstance()->setIsMiniGameFromRecipe(true);
    open(GAME_TOAST_5, 2, true);
    app.step(2.1);
    // Cleared only after 2.1 s, because the dialog writes the hand-over at about 2 s and would
    // overwrite an earlier zero. The tap then pays the minimum of one: 5 + 1 = 6.
    GameSaveData::getInstance()->setSaveGameHeartCnt(0);
    stepToNextOffer();
    app.tapNode(page->_nextButton);
    app.stepFrames(2);
    EXPECT_EQ(hearts(), kStartHearts + 1);
    EXPECT_TRUE(changedTo(GAME_RECIPE_BOOK));
    EXPECT_EQ(GameSaveData::getInstance()->getGameNumberFromMiniGameBack(), GAME_TOAST);
    EXPECT_EQ(loadingtest::g_pages[GAME_RESTAURANT].built, 0);
}

// Without a callback, the two stars go into the hand-over and the restaurant follows. With one,
// the callback runs once, nothing is handed over and the page stays. Hearts remain at 5 either
// way.
TEST_F(StarsDialogTest, OfflineTheStarsStayForTheRestaurantOrTheCallbackRunsAlone) {
    for (const bool withCallback : {false, true}) {
        SCOPED_TRACE(withCallback ? "with onClose" : "without onClose");
        int closes = 0;
        open(GAME_TOAST_5, 2, false, withCallback ? std::function<void()>([&closes] { ++closes; }) : nullptr);
        // Zeroed before the 2 s event, so a 2 read afterwards was written in this pass and is not
        // left from the one before.
        GameSaveData::getInstance()->setSaveGameHeartCnt(0);
        app.step(2.1);
        EXPECT_EQ(closes, withCallback ? 1 : 0);
        EXPECT_EQ(handOver(), withCallback ? 0 : 2);
        EXPECT_EQ(hearts(), kStartHearts);
        EXPECT_FALSE(GameSaveData::getInstance()->getSaveGameHeartPaid()) << "left for the restaurant to pay";
        EXPECT_EQ(host.requestsFor(ACTION_HIDE_FEED_LIST).empty(), false);
        // The wait is capped at 3 s because the callback pass uses all of it, waiting for a page
        // that must not come.
        EXPECT_EQ(changedTo(GAME_RESTAURANT, 3.0), !withCallback);
        leave();
        // `changedTo` looks at the build count, so a restaurant built in the first pass would
        // otherwise pass for a page change in the second.
        loadingtest::g_pages.clear();
    }
}

// Covers the two early returns of `showStars`: zero stars, and a dialog that is already open.
TEST_F(StarsDialogTest, NoStarsRunOnlyTheCallbackAndASecondCallIsIgnored) {
    enterPage(GAME_TOAST_5);
    int first = 0;
    // No time is stepped before the check, so the callback must run inside the call itself. The
    // call after it has no callback at all and must get by without one. Neither leaves a state
    // that stops the real dialog below from opening.
    page->showStars(0, [&first] { ++first; });
    page->showStars(0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(page->_starsJson, nullptr);

    host.setNetworkAvailable(false);
    int opened = 0;
    int second = 0;
    page->showStars(1, [&opened] { ++opened; });
    GXLayerJson* stars = page->_starsJson;
    // The second call keeps the same layout object and drops its callback, so `second` stays 0
    // even after the first dialog has ended.
    page->showStars(3, [&second] { ++second; });
    EXPECT_EQ(page->_starsJson, stars);
    app.step(2.1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(second, 0);
}

// A variant page and a base dish page both set the flag, while a page with no dish leaves it
// false.
TEST_F(StarsDialogTest, OnlyDishPagesMarkTheDishCompleted) {
    const struct {
        GameNumber page;
        bool completed;
    } cases[] = {{GAME_TOAST_5, true}, {GAME_TOAST, true}, {GAME_SORT_FOOD, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // The save data is shared by all pages, so without this reset GAME_SORT_FOOD could read
        // the true left by GAME_TOAST.
        GameSaveData::getInstance()->setIsCompleteMiniGame(false);
        open(c.page, 1, false, [] {});
        EXPECT_EQ(GameSaveData::getInstance()->getIsCompleteMiniGame(), c.completed);
    }
}

// The payment is twice the hand-over, with an empty hand-over counted as one: 3 gives 6 and ends
// at 11 hearts, 0 gives 2 and ends at 7.
TEST_F(StarsDialogTest, GrantedDoubleVideoPaysTwiceTheHandOverOnceAndLeaves) {
    const struct {
        int handOver;
        int paid;
    } cases[] = {{3, 6}, {0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handOver);
        open(GAME_TOAST_5, 3, true);
        EXPECT_FALSE(GameSaveData::getInstance()->getSaveGameHeartPaid()) << "a new dialog has paid nothing yet";
        app.step(2.1);
        // Set after the dialog's own write at about 2 s, which would otherwise replace the case's
        // value with 3.
        GameSaveData::getInstance()->setSaveGameHeartCnt(c.handOver);
        app.tapNode(page->_doubleButton);
        app.stepFrames(2);
        ASSERT_FALSE(host.requestsFor(ACTION_PLAY_REWARD_VIDEO).empty());
        EXPECT_EQ(GXUtils::getLastRewardVideoLockKey(), "DoubleVedioKey");
        // The event is handled during the dispatch, so the hearts are checked without stepping a
        // frame.
        closeVideo("DoubleVedioKey", true);
        EXPECT_EQ(hearts(), kStartHearts + c.paid);
        EXPECT_TRUE(GameSaveData::getInstance()->getSaveGameHeartPaid());
        EXPECT_FALSE(page->_doubleButton->isVisible());
        // The grant is used up by the payment, so it cannot be spent a second time.
        EXPECT_FALSE(GXUtils::isRewardVideoGranted("DoubleVedioKey"));
        // Past the next button's offer (4 s), just before the exit (2 s after the grant): it was not offered.
        app.step(1.9);
        EXPECT_FALSE(page->_nextButton->isVisible());
        EXPECT_TRUE(changedTo(GAME_RESTAURANT));
        EXPECT_EQ(handOver(), 0);
        EXPECT_EQ(hearts(), kStartHearts + c.paid);
        leave();
        loadingtest::g_pages.clear();
        GXUtils::resetServicesStateForTesting();
        GXUtils::start();
        // Without this, the request logged in the first pass would satisfy the reward video check
        // of the second, even if its tap asked for nothing.
        host.clearRequests();
    }
}

// Both taps land before a frame is stepped, so the video is still open when the next button pays
// 3. The late grant must add nothing, leaving 8 hearts rather than 14.
TEST_F(StarsDialogTest, AVideoGrantedAfterTheNextTapNeitherPaysNorLeavesAgain) {
    open(GAME_TOAST_5, 3, true);
    stepToNextOffer();
    app.tapNode(page->_doubleButton);
    app.tapNode(page->_nextButton);
    app.stepFrames(2);
    EXPECT_EQ(hearts(), kStartHearts + 3);
    closeVideo("DoubleVedioKey", true);
    EXPECT_EQ(hearts(), kStartHearts + 3);
    EXPECT_TRUE(changedTo(GAME_RESTAURANT));
    // Keeps running after the restaurant was built, so a second exit started by the grant would
    // show up as a build count of 2.
    app.step(4.0);
    EXPECT_EQ(loadingtest::g_pages[GAME_RESTAURANT].built, 1);
    EXPECT_EQ(hearts(), kStartHearts + 3);
}

// A refused video is no ending: nothing is paid, and the player can choose again.
TEST_F(StarsDialogTest, AVideoNotWatchedToTheEndOffersDoubleAndNextAgain) {
    open(GAME_TOAST_5, 3, true);
    stepToNextOffer();
    app.tapNode(page->_doubleButton);
    app.stepFrames(2);
    // The test hides both buttons itself, so finding them visible later proves that the report
    // brought them back.
    page->_doubleButton->setVisible(false);
    page->hideNextButton();
    app.step(0.6);
    closeVideo("DoubleVedioKey", false);
    app.step(0.6);
    EXPECT_TRUE(page->_doubleButton->isVisible());
    EXPECT_TRUE(page->_nextButton->isVisible());
    EXPECT_EQ(hearts(), kStartHearts);
    // Its tap still pays the stars.
    app.tapNode(page->_nextButton);
    app.stepFrames(2);
    EXPECT_EQ(hearts(), kStartHearts + 3);
}

// The file is replaced before the page opens the dialog, so building the layout fails. No time is
// stepped before the checks: the two stars are handed over and the dish is marked at once,
// although the page is online.
TEST_F(StarsDialogTest, AStarsLayoutThatCannotBeBuiltEndsAsOffline) {
    app.writeAsset(PBase::kStarsLayoutFile, "not a layout");
    open(GAME_TOAST_5, 2, true);
    EXPECT_EQ(page->_starsJson, nullptr);
    EXPECT_EQ(handOver(), 2);
    EXPECT_TRUE(GameSaveData::getInstance()->getIsCompleteMiniGame());
    EXPECT_TRUE(changedTo(GAME_RESTAURANT));
}

TEST_F(StarsDialogTest, WithoutTheDoubleButtonTheNextTapStillLeavesWithTheStarsHandedOver) {
    // Holds only the layer needed for two stars, so the dialog is built but its double button
    // stays null.
    app.writeAsset(PBase::kStarsLayoutFile,
                   testsupport::layoutFile(testsupport::panel("root").size(1363, 768).child(testsupport::panel("star_layer_2"))));
    open(GAME_TOAST_5, 2, true);
    ASSERT_NE(page->_starsJson, nullptr);
    ASSERT_EQ(page->_doubleButton, nullptr);
    stepToNextOffer();
    app.tapNode(page->_nextButton);
    EXPECT_TRUE(app.logContains("has no \"double\""));
    EXPECT_TRUE(changedTo(GAME_RESTAURANT));
    // Here the tap leaves without paying, so the two stars must outlive the page change. In the
    // paid case the hand-over is 0 by this point.
    EXPECT_EQ(handOver(), 2) << "the restaurant pays them";
    EXPECT_FALSE(GameSaveData::getInstance()->getSaveGameHeartPaid());
    EXPECT_EQ(hearts(), kStartHearts);
}

// A layout with a "takepic" panel gives a picture of that panel's size, 300 x 200; one without it
// falls back to 624 x 478.
TEST_F(ResultsTest, FoodPhotoShowsTheCaptureAreaWithLabelsAlbumIconAndStamp) {
    writeMessages({{"snapshot:show", "Show"}, {"snapshot:share", "Share"}});
    const struct {
        bool takepic;
        float width;
        float height;
    } cases[] = {{false, 624, 478}, {true, 300, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.takepic);
        LayoutObject root = testsupport::panel("root").size(1363, 768);
        root.child(testsupport::sprite("dish", "pics/button.png").position(600, 350));
        if (c.takepic) root.child(testsupport::panel("takepic").position(500, 300).size(300, 200));
        // Written before `enterPage`, because the page builds its scene from this file in `init`.
        app.writeAsset(pbasetest::kPageLayout, testsupport::layoutFile(root));
        enterPage(GAME_TOAST_5);
        // A null node must open no photo dialog, and the valid call right after it must still
        // work.
        page->showGameFoodPhoto(nullptr, true);
        EXPECT_EQ(page->_photoDialog.get(), nullptr);

        page->showGameFoodPhoto(page->getSceneJson(), true);
        SnapshotLayerJsonEx* photo = page->_photoDialog.get();
        ASSERT_NE(photo, nullptr);
        EXPECT_EQ(photo->getParent(), page);
        EXPECT_EQ(photo->getLocalZOrder(), PBase::kHudZOrder - 1);
        EXPECT_FALSE(page->_cameraButton->isVisible());
        EXPECT_FALSE(page->_backButton->isVisible());
        EXPECT_TRUE(sounded("Common:camera"));
        EXPECT_TRUE(sounded("Common:025"));
        EXPECT_EQ(photo->getPictureSprite()->getContentSize(), engine::Size(c.width, c.height));
        GXLayerJson* layout = photo->getLayerJson();
        EXPECT_EQ(layout->getSubLabel("word001")->getString(), "Show");
        // The layout text is "?", so an empty string shows that the label was written although the
        // table has no row for it.
        EXPECT_EQ(layout->getSubLabel("word003")->getString(), "");
        GXSprite* albumIcon = page->_albumIcon.get();
        ASSERT_NE(albumIcon, nullptr);
        EXPECT_EQ(albumIcon->getParent(), photo);
        EXPECT_FALSE(albumIcon->isVisible());
        EXPECT_FLOAT_EQ(albumIcon->getScale(), 0.45f);
        // Measured from the visible area's origin rather than from zero, so the icon keeps its
        // 20-point margin when that origin is moved.
        EXPECT_EQ(albumIcon->getPosition(), page->getVisibleRect().origin + engine::Vec2(20, 20));

        app.step(1.0);
        app.tapNode(layout->getSubSprite("share"));
        app.stepFrames(2);
        // The tap reaches the page's `onSnapshotClick` override. Each pass creates a new page, so
        // the count starts from 0 again.
        EXPECT_EQ(page->snapshotClicks, 1);
        // The stars dialog hides it.
        page->showStars(1, [] {});
        EXPECT_FALSE(photo->isVisible());
        leave();
    }
}

// The mapping is static, so no page or app is needed. Numbered variants give their base dish,
// GAME_BROWNIE_7 for example GAME_BROWNIE, and a base dish gives itself. Pages without a dish and
// the bare numbers 17 and 55 give GAME_NONE.
TEST(BranchRecipeDish, EveryPageMapsToItsDish) {
    const struct {
        GameNumber page;
        GameNumber dish;
    } cases[] = {{GAME_TOAST, GAME_TOAST},         {GAME_FRUIT_SLUSH, GAME_FRUIT_SLUSH}, {GAME_TOAST_2, GAME_TOAST},
                 {GAME_TOAST_5, GAME_TOAST},       {GAME_ICE_CREAM_4, GAME_ICE_CREAM},   {GAME_CHIPS_2, GAME_CHIPS},
                 {GAME_TEA_4, GAME_TEA},           {GAME_MACARONI_5, GAME_MACARONI},     {GAME_BAGEL_2, GAME_BAGEL},
                 {GAME_BROWNIE_7, GAME_BROWNIE},   {GAME_FRUIT_SLUSH_4, GAME_FRUIT_SLUSH}, {GAME_RECIPE_BOOK, GAME_NONE},
                 {static_cast<GameNumber>(17), GAME_NONE}, {GAME_SET_THE_TABLE, GAME_NONE},
                 {static_cast<GameNumber>(55), GAME_NONE}};
    for (const auto& c : cases) EXPECT_EQ(PBase::changeToBranchRecipeGameNumber(c.page), c.dish) << c.page;
}

// The page is a variant, yet the list is stored under its dish, GAME_ICE_CREAM. After adding 1 and
// 2 and deleting 1, a -1 entry still stands before the 2, so code reading the list must expect
// entries that are no variant.
TEST_F(ResultsTest, ChosenVariantsGoToThePageDishOnly) {
    enterPage(GAME_ICE_CREAM_3);
    page->addIndexToBranchRecipeList(1);
    page->addIndexToBranchRecipeList(2);
    page->delIndexFromBranchRecipeList(1);
    EXPECT_EQ(GameSaveData::getInstance()->getIndexBranchRecipeList(GAME_ICE_CREAM), (std::vector<int>{-1, 2}));
}

}  // namespace
