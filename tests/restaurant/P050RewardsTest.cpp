// The restaurant's rewards: the rating gift with its close button and the return from the store, the gift
// box's rewarded video behind the touch shield, and the daily bonus hearing of closed videos.

#include <string>
#include <vector>

#include "P050DayFixture.h"
#include "app/AppDelegate.h"
#include "app/AppGlobals.h"
#include "app/Common.h"
#include "base/Clock.h"
#include "characters/Dailybonus.h"
#include "characters/Heart.h"
#include "config/CommonTemplate.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "java/JavaBridge.h"
#include "java/JavaProtocol.h"
#include "skeleton/Animation.h"
#include "skeleton/TrackEntry.h"
#include "ui/TRModalDialogEx.h"

namespace restauranttest {
namespace {

using Strings = std::vector<std::string>;

// Action numbers of the requests the game sends to the Java side. The tests filter the recorded
// requests by them.
constexpr int kOpenUrl = 1;
constexpr int kMessage = 7;
constexpr int kPlayRewardVideo = 51;
// The request whose scripted answer carries the rating gift's settings.
constexpr int kRateButtonConfig = 148;
// Carries no countdown of its own, so the close button falls back to its 7 second delay.
constexpr const char* kShowGift = R"({"ifButtShow":true})";

// Plays the platform's part for the reward tests: scripted settings, video results, and trips to
// the background measured on a clock the test moves itself.
class P050RewardsTest : public P050DayTest {
protected:
    P050RewardsTest() {
        // As the launch does: the Java side's answers reach the game.
        GXUtils::start();
        // No new day by default, which keeps the daily bonus out of the way. The bonus tests call
        // setDay(true, false) before they arrive.
        setDay(false, false);
    }

    // Call it before arrive(), because the page decides about the gift while it comes up.
    void rateSettings(const std::string& json) { host.scriptText(kRateButtonConfig, json); }
    GXSkeletonAnimation* gift() const { return page->rateGift.get(); }
    // The part of the gift that takes the rating tap. The gift must exist, as the pointer is used
    // unchecked.
    engine::Node* ratingBox() const { return gift()->getChildByName("box"); }
    // Recognises the button by its picture, not by a node name, and gives null when no child shows
    // that picture.
    GXSprite* closeButton() const {
        for (engine::Node* child : gift()->getChildren())
            if (auto* sprite = dynamic_cast<GXSprite*>(child); sprite && sprite->getSpriteFileName() == kRateGiftCloseButton)
                return sprite;
        return nullptr;
    }
    engine::Node* giftBox() const { return page->giftBoxPanel.get(); }
    // Gives an empty name when there is no skeleton or nothing is playing, so a comparison fails
    // instead of the test crashing. The box itself must exist.
    std::string giftBoxAnimation() const {
        auto* skeleton = dynamic_cast<GXSkeletonAnimation*>(giftBox()->getChildByName("giftboxspine"));
        engine::TrackEntry* entry = skeleton ? skeleton->getCurrent(0) : nullptr;
        return entry ? entry->getAnimation().getName() : "";
    }
    /// The Java side ends the last requested video: its reward when granted, then its close.
    void closeVideo(bool granted) {
        // Grant and close are both posted for the next Java frame, the grant first, so the reward
        // is already known when the close is handled. The eight frames afterwards give the answers
        // time to reach the page.
        const int64_t frame = engine::javaFrameNumber() + 1;
        if (granted) host.grantRewardVideo(frame);
        host.post(frame, engine::JavaAnswer{0, "closed", engine::JavaAnswerType::RewardVideoClosed});
        app.stepFrames(8);
    }
    /// The app goes to the background and comes back the milliseconds later.
    void awayFor(int64_t ms) {
        // The clock moves between the two calls, so the game sees the whole absence at once when
        // it comes back and the test need not wait.
        app.enterBackground();
        engine::Clock::setWallMilliseconds(GXUtils::millisecond() + ms);
        app.enterForeground();
    }
    // Payloads keep the order in which the requests were made. Comparing with a one-element list
    // therefore also proves that there was just one.
    Strings payloads(int action) const {
        Strings found;
        for (const engine::JavaRequest& request : host.requestsFor(action)) found.push_back(request.payload);
        return found;
    }

    // Needs a live daily bonus. The result is null until the bonus has added its modal dialog, so
    // tests step 0.8 s first.
    TRModalDialogEx* bonusDialog() const {
        for (engine::Node* child : page->dailyBonus.get()->getChildren())
            if (auto* modal = dynamic_cast<TRModalDialogEx*>(child)) return modal;
        return nullptr;
    }
    // Must follow a non-null bonusDialog(), since neither the dialog nor its layout is checked
    // here.
    void openFirstBox() {
        auto* layout = dynamic_cast<GXLayerJson*>(bonusDialog()->getContentNode());
        app.tapNode(layout->getSubSprite("day001")->getChildByName("day001_gift"));
    }

    /// The application, whose return from the background announces the end of a store visit.
    AppDelegate delegate;
};

TEST_F(P050RewardsTest, TheRatingGiftStandsInTheCornerOnlyWhenThePlatformAsksAndNobodyRated) {
    const struct {
        const char* settings;
        bool rated;
        bool shown;
    } cases[] = {{"", false, false}, {R"({"ifButtShow":false})", false, false}, {kShowGift, true, false},
                 {kShowGift, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + (c.rated ? " rated" : ""));
        // Settings and the rated flag both go in before arrive(). A wish from the platform alone
        // is not enough: the third case has it but is already rated.
        rateSettings(c.settings);
        Common::setRate5(c.rated);
        arrive();
        ASSERT_NE(gift(), nullptr);
        EXPECT_EQ(gift()->isVisible(), c.shown);
        EXPECT_EQ(gift()->getParent(), page);
        EXPECT_FLOAT_EQ(gift()->getPositionX(), page->_visibleRect.getMaxX() - 120.0f);
    }
    // The gift hangs on the page, not on the strip, so moving the strip 300 points must leave its
    // world position alone.
    const float worldX = gift()->getPositionWorld().x;
    page->setX(page->x() - 300.0f);
    EXPECT_FLOAT_EQ(gift()->getPositionWorld().x, worldX) << "the strip scrolls under it";
}

TEST_F(P050RewardsTest, TheCloseButtonComesAfterThePlatformDelayAndClosingPutsTheGiftAwayForTheProcess) {
    // The second settings text brings its own countdown of 3 s, which replaces the 7 s used by the
    // first.
    const struct {
        const char* settings;
        double delay;
    } cases[] = {{kShowGift, 7.0}, {R"({"ifButtShow":true,"buttCloseCountdown":3})", 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        rateSettings(c.settings);
        arrive();
        GXSprite* close = closeButton();
        ASSERT_NE(close, nullptr);
        // Looks 0.1 s on either side of the delay, at 6.9 s and 7.1 s for the first case.
        app.step(c.delay - 0.1);
        EXPECT_FALSE(close->isVisible());
        app.step(0.2);
        EXPECT_TRUE(close->isVisible());
        EXPECT_EQ(close->getPosition(), engine::Vec2(30, 70)) << "on the bone \"close\"";
    }
    // Comes after the loop because closing puts the gift away for later pages too, which would
    // spoil a following case. The page in use is the one from the 3 s case, whose button is
    // showing by now.
    app.tapNode(closeButton());
    EXPECT_FALSE(gift()->isVisible());
    EXPECT_FALSE(page->rateGiftAllowed);
    arrive();
    EXPECT_FALSE(gift()->isVisible()) << "the page built again";
}

TEST_F(P050RewardsTest, ARatingTapWithoutNetworkShowsTheMessageAndChangesNoFlag) {
    rateSettings(kShowGift);
    host.setNetworkAvailable(false);
    arrive();
    // Drops what the arrival itself requested, so the checks below see the tap's requests alone.
    host.clearRequests();
    app.tapNode(ratingBox());
    EXPECT_EQ(payloads(kMessage), Strings{"Connect to rate."});
    EXPECT_TRUE(payloads(kOpenUrl).empty());
    EXPECT_FALSE(g_is5StarsRate);
    EXPECT_FALSE(g_isGameInBackGround);
    // Six seconds would be long enough to count as a store visit. Nothing is paid because the
    // refused tap never started one.
    awayFor(6000);
    EXPECT_FALSE(Common::isRate5());
}

TEST_F(P050RewardsTest, AStoreVisitPays30OnceWhenTheAppLeftWithin2sAndCameBackLaterThan4999Ms) {
    // The expected address is read from the same settings table, so the test follows the table
    // when the entry changes.
    const CommonTemplate* link = ConfigDataTemplate<CommonTemplate>::find("Google:THIS_APP_STORE_URL");
    ASSERT_NE(link, nullptr);
    ASSERT_FALSE(link->settingValue.empty());
    // The first case stays away a full minute but leaves 0.1 s too late. The other two leave in
    // time and meet the limit from both sides, 4999 ms and 5000 ms. The paid case has to be last,
    // as the gift stays hidden once someone has rated.
    const struct {
        double leavesAfter;
        int64_t awayMs;
        bool paid;
    } cases[] = {{2.1, 60000, false}, {1.0, 4999, false}, {1.0, 5000, true}};
    rateSettings(kShowGift);
    host.setNetworkAvailable(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.leavesAfter) + " s, " + std::to_string(c.awayMs) + " ms");
        state->setGameHeartCnt(5, false);
        arrive();
        host.clearRequests();
        app.tapNode(ratingBox());
        EXPECT_EQ(payloads(kOpenUrl), Strings{link->settingValue});
        EXPECT_TRUE(g_is5StarsRate);
        app.step(c.leavesAfter);
        awayFor(c.awayMs);
        // The 30 hearts come on top of the 5 set above.
        EXPECT_EQ(hearts(), c.paid ? 35 : 5);
        EXPECT_EQ(Common::isRate5(), c.paid);
        EXPECT_EQ(gift()->isVisible(), !c.paid);
    }
    // Once per installation: a later announcement and a later tap pay nothing.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("tr5StarsRateClosedNotif");
    host.clearRequests();
    // A hidden gift would not take the tap, so it is shown by force. That puts the rated flag
    // itself to the test.
    gift()->setVisible(true);
    app.tapNode(ratingBox());
    EXPECT_TRUE(payloads(kOpenUrl).empty());
    EXPECT_EQ(hearts(), 35);
    arrive();
    EXPECT_FALSE(gift()->isVisible());
}

TEST_F(P050RewardsTest, AWatchedGiftBoxVideoPays10BehindTheTouchShieldAndPutsEverythingBack) {
    rateSettings(kShowGift);
    host.setNetworkAvailable(true);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(window.width / 2, window.height / 2);
    // The second pair checks the ceiling: 9995 + 10 would be 10005, but hearts stop at 9999.
    for (const auto& [before, after] : {std::pair{5, 15}, std::pair{9995, 9999}}) {
        SCOPED_TRACE(before);
        state->setGameHeartCnt(before, false);
        arrive();
        // Scrolls away from the arrival position, so putting the box back is checked on a moved
        // strip.
        page->setX(-400.0f);
        app.stepFrames(1);
        engine::Node* box = giftBox();
        engine::Node* shield = page->node("touchLayerPanel");
        ASSERT_NE(box, nullptr);
        ASSERT_NE(shield, nullptr);
        // Remembered before the tap, because the reward moves the box, the shield and the heart
        // display to other parents and orders and must undo all of it.
        const engine::Vec2 position = box->getPosition();
        const int boxZ = box->getLocalZOrder();
        const int shieldZ = shield->getLocalZOrder();
        const int heartZ = page->_heart->getLocalZOrder();

        host.clearRequests();
        app.tapNode(box);
        EXPECT_EQ(host.requestsFor(kPlayRewardVideo).size(), 1u);
        EXPECT_EQ(GXUtils::getLastRewardVideoLockKey(), P050::kGiftBoxVideoKey);
        app.step(1.0);
        closeVideo(true);
        // Using up the grant keeps the same video from paying a second time.
        EXPECT_FALSE(GXUtils::isRewardVideoGranted(P050::kGiftBoxVideoKey)) << "the grant is used up";
        EXPECT_TRUE(shield->isVisible());
        EXPECT_EQ(shield->getParent(), page);
        // The order is what makes the shield work: 99999 covers the page, while the box at 100000
        // and the heart display at 100009 stay visible above it.
        EXPECT_EQ(shield->getLocalZOrder(), 99999);
        EXPECT_EQ(page->_heart->getParent(), page);
        EXPECT_EQ(page->_heart->getLocalZOrder(), 100009);
        EXPECT_EQ(box->getParent(), page);
        EXPECT_EQ(box->getLocalZOrder(), 100000);
        app.tapNode(ratingBox());
        EXPECT_TRUE(payloads(kOpenUrl).empty()) << "the shield takes the tap";

        // Counted from the end of closeVideo(), the box is open in the centre at 0.5 s, the hearts
        // are unchanged at 2.4 s and paid at 2.6 s, and everything is back in place at 4.6 s.
        app.step(0.5);
        EXPECT_EQ(box->getPosition(), centre);
        EXPECT_FLOAT_EQ(box->getScaleX(), 0.7f);
        EXPECT_EQ(giftBoxAnimation(), "aniOpen");
        app.step(1.9);
        EXPECT_EQ(hearts(), before);
        app.step(0.2);
        EXPECT_EQ(hearts(), after);
        app.step(2.0);
        EXPECT_FALSE(shield->isVisible());
        EXPECT_EQ(shield->getParent(), page->_sceneJson);
        EXPECT_EQ(shield->getLocalZOrder(), shieldZ);
        EXPECT_EQ(page->_heart->getParent(), page->_topHudLayer);
        EXPECT_EQ(page->_heart->getLocalZOrder(), heartZ);
        EXPECT_EQ(box->getParent(), page->_sceneJson);
        EXPECT_EQ(box->getLocalZOrder(), boxZ);
        EXPECT_EQ(box->getPosition(), position);
        EXPECT_EQ(giftBoxAnimation(), "aniIdle");
        // The box takes taps again, so another video can be started.
        EXPECT_TRUE(GXBase::convertToGXBase(box)->isEnabled());
        // The scale is checked a second later than the rest, as the bounce still changes it when
        // the box gets back.
        app.step(1.0);
        EXPECT_FLOAT_EQ(box->getScaleX(), 1.2f) << "after its bounce";
        EXPECT_FLOAT_EQ(box->getScaleY(), 0.9f);
        EXPECT_EQ(hearts(), after);
        app.tapNode(ratingBox());
        EXPECT_EQ(payloads(kOpenUrl).size(), 1u) << "taps reach the page again";
    }
}

TEST_F(P050RewardsTest, ANewDaysBonusOpensOverTheHudAndItsEndStartsTheDay) {
    // Without network the first box is enough to finish the bonus, so the test needs no answer to
    // a one-more offer.
    host.setNetworkAvailable(false);
    setDay(true, false);
    arrive();
    Dailybonus* bonus = page->dailyBonus.get();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->getParent(), page);
    EXPECT_EQ(bonus->getLocalZOrder(), page->_topHudLayer->getLocalZOrder() + 1);
    app.step(0.8);
    TRModalDialogEx* dialog = bonusDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isShowing());
    // The page refuses taps while the bonus is open, and its end must allow them again.
    EXPECT_FALSE(page->canClick);

    openFirstBox();
    // Waits up to 10 s in tenths and leaves early once the bonus reports its end. The check after
    // the loop tells an end from a timeout.
    for (int tenth = 0; tenth < 100 && !page->dailyBonusClosed; ++tenth) app.step(0.1);
    EXPECT_TRUE(page->dailyBonusClosed) << "the close-done step ran";
    EXPECT_TRUE(page->canClick);
}

TEST_F(P050RewardsTest, WithoutItsDialogANewDayStartsAtOnce) {
    // The layout is blanked before the page arrives, so the bonus cannot be built. Were the day to
    // wait for a dialog that never opens, taps would stay closed for good.
    app.writeAsset("game/json/dailybonus02.json", "");
    setDay(true, false);
    arrive();
    EXPECT_EQ(page->dailyBonus.get(), nullptr);
    EXPECT_TRUE(page->dailyBonusClosed);
    EXPECT_TRUE(page->canClick);
}

TEST_F(P050RewardsTest, AVideoOfAnotherKeyStartsNoRewardAndReachesAnOpenDailyBonus) {
    host.setNetworkAvailable(true);
    setDay(true, false);
    arrive();
    ASSERT_NE(page->dailyBonus.get(), nullptr);
    EXPECT_FALSE(page->dailyBonusClosed);
    app.step(0.8);
    ASSERT_NE(bonusDialog(), nullptr);
    auto* dialog = dynamic_cast<GXLayerJson*>(bonusDialog()->getContentNode());
    openFirstBox();
    GXSprite* oneMore = dialog->getSubSprite("onemore");
    // The offer appears some time after the box opens. The loop allows 6 s for it, and the
    // assertion stops the test if it has not come.
    for (int tenth = 0; tenth < 60 && !oneMore->isVisible(); ++tenth) app.step(0.1);
    ASSERT_TRUE(oneMore->isVisible()) << "the one-more offer";
    // Read after the first box was opened, right before the offer is tapped, so the last check
    // covers just what follows the video.
    const int heartsBefore = hearts();

    app.tapNode(oneMore);
    EXPECT_EQ(GXUtils::getLastRewardVideoLockKey(), Dailybonus::kOneMoreVideoKey);
    closeVideo(true);
    EXPECT_FALSE(oneMore->isVisible()) << "the dialog armed its boxes again";
    // A granted video with a foreign key must leave the gift box in the strip and the shield
    // hidden, or it would start the page's own reward as well.
    EXPECT_EQ(giftBox()->getParent(), page->_sceneJson);
    EXPECT_FALSE(page->node("touchLayerPanel")->isVisible());
    // Longer than the roughly 2.6 s after which a gift box video pays, so a wrongly started reward
    // would be noticed.
    app.step(3.0);
    EXPECT_EQ(hearts(), heartsBefore);
}

}  // namespace
}  // namespace restauranttest
