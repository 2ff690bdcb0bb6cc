// The info dialog, the photo contest's tip and mail, and the ten-hearts video of the gift box.

#include <string>
#include <vector>

#include "PBaseResultsFixture.h"
#include "app/trkit/TRModalDialog.h"
#include "characters/Heart.h"
#include "config/CommonTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "config/TextConfig.h"
#include "engine/files/UserDefault.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXJavaActions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXServiceActions.h"
#include "framework/GXSprite.h"

namespace {

using pbaseresultstest::ResultsTest;
using testsupport::LayoutObject;

/// The dialog of the running scene or the page that wraps a layout of the file; null when none is open.
TRModalDialog* dialogOf(engine::Node* parent, const std::string& file) {
    // Searches direct children only, so the caller has to pass the node the dialog hangs on. A
    // dialog that is still attached but no longer showing counts as closed.
    for (engine::Node* child : parent->getChildren())
        if (auto* dialog = dynamic_cast<TRModalDialog*>(child))
            if (auto* layout = dynamic_cast<GXLayerJson*>(dialog->getContentNode()))
                if (layout->getJsonFileName() == file && dialog->isShowing()) return dialog;
    return nullptr;
}

// Gives null for any other content; dialogs found by `dialogOf` have already passed this cast.
GXLayerJson* layoutOf(TRModalDialog* dialog) { return dynamic_cast<GXLayerJson*>(dialog->getContentNode()); }

// The info dialog is attached to the scene, while the contest tip and the gift box dialog are
// attached to the page, so the tests search different parents.
engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// Messages and layouts are written in the constructor, before a test enters a page. The pictures
// they name come from the base class, whose constructor has run by then.
class RewardsTest : public ResultsTest {
protected:
    RewardsTest() {
        // Eighty wide letters overflow the 300 x 100 limit and force scaling, while "Hi" fits as
        // it is. Keys left out here, such as the one for rating, must end as empty labels.
        writeMessages({{"infoDialog:contacttext", std::string(80, 'W')},
                       {"infoDialog:liketext", "Hi"},
                       {"showtips:title", "Contest"}});
        writeInfoLayout();
        writeTipLayout();
        writeWatchAdsLayout();
    }

    // Each entry carries its label as a child named "text". Entries are 80 high and 100 apart, so
    // a tap on one cannot hit its neighbour.
    static LayoutObject entry(const std::string& name, double y) {
        return testsupport::sprite(name, "pics/button.png").position(300, y).size(80, 80).child(testsupport::text("text", "?"));
    }
    // "text_limited" is the box the entry labels are fitted into, and "adspic" is the place the
    // native panel is requested for.
    void writeInfoLayout() const {
        LayoutObject root = testsupport::panel("root").size(600, 400);
        root.child(testsupport::panel("text_limited").size(300, 100))
            .child(entry("contact_us", 300))
            .child(entry("like_us", 200))
            .child(entry("rate_us", 100))
            .child(testsupport::sprite("close", "pics/button.png").position(560, 360))
            .child(testsupport::panel("adsframe").child(testsupport::sprite("adspic", "pics/ad.png")));
        app.writeAsset("game/json/infoDialog02.json", testsupport::layoutFile(root));
    }
    // Every label starts as "?", so a text that was set to empty can be told from one that was
    // never touched.
    void writeTipLayout() const {
        LayoutObject root = testsupport::panel("root").size(600, 400);
        for (const char* label : {"word001", "title", "title002", "gotitle"}) root.child(testsupport::text(label, "?"));
        root.child(testsupport::sprite("go", "pics/button.png").position(450, 80))
            .child(testsupport::sprite("cancel", "pics/button.png").position(150, 80));
        app.writeAsset("game/json/showtips.json", testsupport::layoutFile(root));
    }
    // The three nodes are set farther apart than their 80 x 80 picture, so each tap has one
    // possible target.
    void writeWatchAdsLayout() const {
        LayoutObject root = testsupport::panel("root").size(600, 400);
        root.child(testsupport::sprite("cancel", "pics/button.png").position(150, 80))
            .child(testsupport::sprite("watchads", "pics/button.png").position(300, 200))
            .child(testsupport::sprite("box_f", "pics/button.png").position(450, 80));
        app.writeAsset("game/json/watchads.json", testsupport::layoutFile(root, 30, 1.0, {{"hearts", 0, 30}}));
    }

    /// Taps the sub-node of the layout once its dialog is shown.
    void tapIn(TRModalDialog* dialog, const std::string& name) {
        // The dialog must not be null and must contain the named node, as neither is checked here;
        // callers assert the dialog first. The two frames after the tap let its effects happen
        // before the caller looks at them.
        app.step(1.0);
        app.tapNode(layoutOf(dialog)->getSubNode(name));
        app.stepFrames(2);
    }
};

// Follows one opening of the dialog: texts, scaling, hidden entry and panel request first, then
// the contact entry through to the mail.
TEST_F(RewardsTest, InfoDialogTextsFitAndTheirEntries) {
    enterPage(GAME_SORT_FOOD);
    page->showInfoDialog();
    TRModalDialog* dialog = dialogOf(runningScene(), "game/json/infoDialog02.json");
    ASSERT_NE(dialog, nullptr);
    GXLayerJson* layout = layoutOf(dialog);
    // All three entries name their label "text", so it is looked up below its own entry and not in
    // the whole layout.
    const auto label = [layout](const char* name) {
        return layout->getSubNode(name)->getChildByName<engine::Label*>("text");
    };
    EXPECT_EQ(label("contact_us")->getString(), std::string(80, 'W'));
    EXPECT_EQ(label("rate_us")->getString(), "");
    // The long text is scaled into 300 x 100 keeping its proportions; the short one keeps its scale.
    engine::Label* wide = label("contact_us");
    EXPECT_LT(wide->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(wide->getScaleX(), wide->getScaleY());
    // The extra 0.01 allows for float rounding when the scaled width comes out at exactly the
    // limit.
    EXPECT_LE(wide->getContentSize().width * wide->getScaleX(), 300.01f);
    EXPECT_FLOAT_EQ(label("like_us")->getScale(), 1.0f);
    // The entry stays hidden even though its message exists and was written into its label.
    EXPECT_FALSE(layout->getSubNode("like_us")->isVisible());
    EXPECT_EQ(layout->getSubNode("close")->getTag(), 3103);
    EXPECT_EQ(host.requestsFor(ACTION_SHOW_FEED_LIST).size(), 1u);

    // The reply is scripted before the tap, since the handler asks for the text while it puts the
    // mail together. The payload is the configured setting with this text appended directly,
    // without a separator.
    host.scriptText(ACTION_GET_FEEDBACK_TEXT, "device info");
    tapIn(dialog, "contact_us");
    const std::string setting = ConfigDataTemplate<CommonTemplate>::find("Google:EMAIL_FEEDBACK")->settingValue;
    ASSERT_EQ(host.requestsFor(ACTION_SEND_EMAIL).size(), 1u);
    EXPECT_EQ(host.requestsFor(ACTION_SEND_EMAIL)[0].payload, setting + "device info");
}

// The entry needs the right channel and a store that is not excluded. The first two rows differ
// only in the store, the first and third only in the channel, so each condition is tested alone.
TEST_F(RewardsTest, RateEntryShowsOnlyOnItsChannelAndNeverOnItsStore) {
    const struct {
        const char* channel;
        const char* store;
        bool visible;
    } cases[] = {{"HUAWEI_GAME", "GOOGLE_PLAY", true}, {"HUAWEI_GAME", "VIVO", false}, {"OPPO", "GOOGLE_PLAY", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + c.store);
        // Every row restarts the services before setting its names, so that it does not build on
        // the state of the row before.
        GXUtils::resetServicesStateForTesting();
        GXUtils::start();
        host.setChannelName(c.channel);
        host.setStoreName(c.store);
        enterPage(GAME_SORT_FOOD);
        page->showInfoDialog();
        TRModalDialog* dialog = dialogOf(runningScene(), "game/json/infoDialog02.json");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(layoutOf(dialog)->getSubNode("rate_us")->isVisible(), c.visible);
        if (c.visible) {
            tapIn(dialog, "rate_us");
            // One row alone is visible and gets tapped, so the count is 1 without clearing the
            // request log between rows.
            EXPECT_EQ(host.requestsFor(ACTION_RATING_NOW).size(), 1u);
        }
    }
}

// The native panel is hidden on both pages; only the banner request depends on the page, one on
// GAME_SORT_FOOD and none on GAME_WELCOME.
TEST_F(RewardsTest, ClosingInfoBringsTheBannerBackExceptOnTheWelcomePage) {
    for (const GameNumber number : {GAME_SORT_FOOD, GAME_WELCOME}) {
        SCOPED_TRACE(number);
        enterPage(number);
        page->showInfoDialog();
        TRModalDialog* dialog = dialogOf(runningScene(), "game/json/infoDialog02.json");
        ASSERT_NE(dialog, nullptr);
        app.step(1.0);
        // Drops the requests made while entering the page and opening the dialog, so the counts
        // below belong to the closing alone.
        host.clearRequests();
        app.keyReleased(6);
        app.stepFrames(2);
        EXPECT_EQ(host.requestsFor(ACTION_SHOW_ADS).size(), number == GAME_WELCOME ? 0u : 1u);
        EXPECT_EQ(host.requestsFor(ACTION_HIDE_FEED_LIST).size(), 1u);
        app.step(1.0);
        EXPECT_EQ(dialogOf(runningScene(), "game/json/infoDialog02.json"), nullptr);
    }
}

// The request log is never cleared, so the mail count runs through the whole test: 0 while the tip
// is open, 1 after "go", 2 after the direct mail, and still 2 after "cancel".
TEST_F(RewardsTest, ContestTipOncePerPageForGoodThenTheMail) {
    // The folder is set before the capture, because the expected payload is the configured text
    // followed by this path and "screenshot.jpg".
    host.setTemporaryFolder(app.writablePath());
    picture("photos/last.png", 40, 30);
    ASSERT_NE(GXUtils::captureScreenFromFile("photos/last.png"), nullptr);
    const std::string mail = ConfigDataTemplate<TextConfig>::find("contest_email")->text + app.writablePath() +
                             "screenshot.jpg";

    enterPage(GAME_TOAST);
    page->showContestDialog();
    TRModalDialog* tip = dialogOf(page, "game/json/showtips.json");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), 9010);
    EXPECT_EQ(layoutOf(tip)->getSubLabel("title")->getString(), "Contest");
    EXPECT_EQ(layoutOf(tip)->getSubLabel("word001")->getString(), "");
    EXPECT_TRUE(host.requestsFor(ACTION_SEND_EMAIL).empty());
    tapIn(tip, "go");
    ASSERT_EQ(host.requestsFor(ACTION_SEND_EMAIL).size(), 1u);
    EXPECT_EQ(host.requestsFor(ACTION_SEND_EMAIL)[0].payload, mail);

    // A restart that loses every unflushed value still remembers the tip.
    engine::UserDefault::reloadForTesting();
    enterPage(GAME_TOAST);
    // The tip was already shown for this page, so the call sends the mail at once instead of
    // opening a dialog.
    page->showContestDialog();
    EXPECT_EQ(dialogOf(page, "game/json/showtips.json"), nullptr);
    EXPECT_EQ(host.requestsFor(ACTION_SEND_EMAIL).size(), 2u);

    // The memory is kept per page: another dish shows its own tip although GAME_TOAST has had one.
    enterPage(GAME_ICE_CREAM);
    page->showContestDialog();
    TRModalDialog* other = dialogOf(page, "game/json/showtips.json");
    ASSERT_NE(other, nullptr);
    tapIn(other, "cancel");
    EXPECT_EQ(host.requestsFor(ACTION_SEND_EMAIL).size(), 2u);
}

// The count goes from 1 to 11 exactly once: a refused video, a repeated report and an unknown key
// all leave it unchanged.
TEST_F(RewardsTest, GiftVideoPaysTenOnlyWhenWatchedAndCancelReturnsTheCounter) {
    enterPage(GAME_SORT_FOOD);
    Heart* heart = page->_heart;
    // Read before the dialog opens, because opening it changes the heart's order and cancel has to
    // restore this value.
    const int restZ = heart->getLocalZOrder();
    GameSaveData::getInstance()->setGameHeartCnt(1, false);
    page->onWatchAdsButtonClick(page->_homeButton, nullptr);
    TRModalDialog* dialog = dialogOf(page, "game/json/watchads.json");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), 12000);
    // The heart is taken out of the top HUD layer and put on the page itself, where its order of
    // 99999 keeps the counter above the dialog at 12000.
    EXPECT_EQ(heart->getParent(), page);
    EXPECT_EQ(heart->getLocalZOrder(), 99999);

    // The back key does not close it.
    EXPECT_EQ(dialog->getBackKeyHandler(), nullptr);

    tapIn(dialog, "watchads");
    EXPECT_EQ(GXUtils::getLastRewardVideoLockKey(), "WatchAdsGetHeart");
    // Refused first and granted afterwards under the same key, so a refusal must not use up the
    // reward.
    closeVideo("WatchAdsGetHeart", false);
    EXPECT_EQ(hearts(), 1);
    closeVideo("WatchAdsGetHeart", true);
    EXPECT_EQ(hearts(), 11);
    EXPECT_FALSE(GXUtils::isRewardVideoGranted("WatchAdsGetHeart"));
    // Once paid, the same report pays nothing; nor does a key of no reward.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("trRewardVideoClosedNotif");
    page->onRewardVideoClosed("OtherKey", true);
    EXPECT_EQ(hearts(), 11);
    // Paying does not close the dialog; it stays open until "cancel", which also returns the heart
    // to its layer and order.
    EXPECT_TRUE(dialog->isShowing());

    tapIn(dialog, "cancel");
    EXPECT_EQ(heart->getParent(), page->_topHudLayer);
    EXPECT_EQ(heart->getLocalZOrder(), restZ);
    app.step(1.0);
    EXPECT_EQ(dialogOf(page, "game/json/watchads.json"), nullptr);
}

}  // namespace
