/*
 * Exercises what a page puts around its content: analytics events, the room it makes for an ad
 * banner, dialogs, the star bar, pet tip queries and the button for parents. A test enters a page
 * by number through the fixture, moves time on with app.step, then reads the page's nodes or the
 * requests the host recorded. Requests pile up in the host, so tests clear them just before the
 * action whose requests they count. The banner's size and the store's name are set before the page
 * is entered.
 */
#include <string>
#include <vector>

#include "PBaseFixture.h"
#include "app/Common.h"
#include "characters/Leave.h"
#include "characters/Nochair.h"
#include "config/BuildSettings.h"
#include "config/ConfigLanguageSetting.h"
#include "engine/Layer.h"
#include "framework/GXButton.h"
#include "framework/GXServiceActions.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "support/SoundLog.h"
#include "ui/StarProgressBar.h"

namespace {

using pbasetest::PBaseTest;
using pbasetest::TestPage;
using engine::Vec2;

/// The banner's height in the fixture (device pixels are design points on the design-sized window).
constexpr float kBannerHeight = 60.0f;

// Looks at direct children and returns the first that is a T, or null if there is none, so it
// cannot tell two dialogs of one type on the same page apart.
template <typename T>
T* childOf(engine::Node* parent) {
    for (engine::Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

TEST_F(PBaseTest, AnalyticsEventsAndKeysFollowThePagesTables) {
    struct Case {
        GameNumber number;
        // Both event lists are compared whole and in order, so an extra event fails the case as
        // much as a missing one; {} expects no event.
        std::vector<std::string> entryEvents;
        std::vector<std::string> homeEvents;
        const char* finishKey;
        bool lockedFinish;
    };
    const Case cases[] = {
        {GAME_TOAST_5, {}, {"gameBack_pack,p009_toast"}, "p009_toast", true},
        {GAME_TOAST, {"gameIn_pack,p009_toast"}, {"gameBack_pack,p009_toast"}, "", false},
        {GAME_SORT_FOOD, {"gameIn_free,p005_sort"}, {"gameBack_free,p005_sort"}, "p005_sort", false},
        {GAME_SET_THE_TABLE, {}, {"gameBack_free,p006_dish"}, "p006_dish", false},
        {GAME_ICE_CREAM_3, {}, {"gameBack_free,p010_icecream"}, "", false},
        {GAME_PET_CHOICE, {}, {}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        host.clearRequests();
        TestPage* page = enter(c.number);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(events(), c.entryEvents);
        EXPECT_EQ(page->getUmengKeyMiniGameFinish(), c.finishKey);
        EXPECT_EQ(page->isLockMiniGameFinish(), c.lockedFinish);

        // Requests are cleared again after this wait, which keeps late entry events out of the
        // list checked for the home button.
        app.step(1.2);
        host.clearRequests();
        // The count grows over the cases, so the value before the tap is the baseline. The loop
        // below ends on the frame that builds the restaurant, or after 600 frames.
        const int restaurants = loadingtest::g_pages[GAME_RESTAURANT].built;
        app.tapNode(page->_homeButton);
        EXPECT_EQ(events(), c.homeEvents);
        for (int frame = 0; frame < 600 && loadingtest::g_pages[GAME_RESTAURANT].built == restaurants; ++frame)
            app.stepFrames(1);
        app.step(0.5);
    }
}

TEST_F(PBaseTest, VisitingThePageTheBubbleIconPointsAtMovesItOn) {
    struct Case {
        int index;
        GameNumber page;
        int after;
    };
    // Index 6 on the reward room goes to 0, so the icons wrap after seven. An index outside that
    // range is accepted too: 9 ends at 1 on the dress-up room, just as 0 does.
    for (const Case& c : {Case{0, GAME_DRESS_UP_ROOM, 1}, Case{6, GAME_REWARD_ROOM, 0}, Case{3, GAME_PHOTO_ALBUM, 4},
                          Case{3, GAME_SORT_FOOD, 3}, Case{2, GAME_DRESS_UP_ROOM, 2},
                          Case{9, GAME_DRESS_UP_ROOM, 1}}) {
        SCOPED_TRACE(std::to_string(c.index) + " on " + std::to_string(c.page));
        // Set before the page is entered, because entering it is what moves the index on.
        GameSaveData::getInstance()->setMirraIconIndex(c.index);
        ASSERT_NE(enter(c.page), nullptr);
        if (c.index == c.after) continue;
        EXPECT_EQ(GameSaveData::getInstance()->getMirraIconIndex(), c.after);
    }
}

class PBaseBannerTest : public PBaseTest {
protected:
    PBaseBannerTest() { host.setAdsSize(1363, static_cast<int>(kBannerHeight)); }

    // Scripts the host's answer to the visibility question. The page reacts as time passes, so
    // step the app after calling this and before checking positions.
    void setBannerOnScreen(bool shown) { host.scriptText(ACTION_IS_ADS_REALLY_VISIBLE, shown ? "Y" : "N"); }
};

TEST_F(PBaseBannerTest, ABannerPushesTheHudOnItsSideClearAndBack) {
    struct Case {
        const char* name;
        bool top;
        Vec2 frameShown;
        float topShift;
        float bottomShift;
    };
    // A banner of 60 moves the HUD layer on its side by 60 + 10 = 70, down at the top and up at
    // the bottom, while the other layer keeps its place. Read as the frame's upper edge, y 768 is
    // the top of the screen and y 60 the top of a strip along the bottom.
    for (const Case& c : {Case{"top", true, Vec2(0, 768), -(kBannerHeight + 10), 0.0f},
                          Case{"bottom", false, Vec2(0, kBannerHeight), 0.0f, kBannerHeight + 10}}) {
        SCOPED_TRACE(c.name);
        setBannerOnScreen(false);
        TestPage* page = enter(GAME_SORT_FOOD);
        ASSERT_NE(page, nullptr);
        engine::LayerColor* frame = page->_adsFrame;
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getParent(), page);
        EXPECT_EQ(frame->getLocalZOrder(), PBase::kAdsFrameZOrder);
        EXPECT_EQ(frame->getContentSize(), engine::Size(1363, kBannerHeight));
        EXPECT_EQ(frame->getPosition(), Vec2(0, 768 + kBannerHeight + 5)) << "just above the screen";
        EXPECT_EQ(frame->getOpacity(), 0);
        const Vec2 topRest = page->_topHudLayer->getSavedPosition();
        const Vec2 bottomRest = page->_bottomHudLayer->getSavedPosition();

        // The opposite side is requested first, so the case also shows that the last request
        // decides where the banner goes.
        Common::showAds(!c.top);
        Common::showAds(c.top);
        setBannerOnScreen(true);
        // The move is checked in two parts: after 0.3 s the layer is still travelling, and 0.2 s
        // later it has arrived. Other timings in the page would need other steps here.
        app.step(0.3);
        EXPECT_TRUE(page->_isAdsShown);
        GXLayer* pushed = c.top ? page->_topHudLayer : page->_bottomHudLayer;
        EXPECT_NE(pushed->getPosition(), pushed->getSavedPosition()) << "on the way";
        EXPECT_NE(pushed->getActionByTag(PBase::kTagAdsMove), nullptr);
        app.step(0.2);
        EXPECT_EQ(frame->getPosition(), c.frameShown);
        EXPECT_EQ(page->_topHudLayer->getPosition(), topRest + Vec2(0, c.topShift));
        EXPECT_EQ(page->_bottomHudLayer->getPosition(), bottomRest + Vec2(0, c.bottomShift));

        app.step(1.0);
        EXPECT_EQ(page->_topHudLayer->getActionByTag(PBase::kTagAdsMove), nullptr) << "nothing moves while unchanged";
        EXPECT_EQ(page->_bottomHudLayer->getActionByTag(PBase::kTagAdsMove), nullptr);

        setBannerOnScreen(false);
        app.step(0.5);
        EXPECT_FALSE(page->_isAdsShown);
        EXPECT_EQ(page->_topHudLayer->getPosition(), topRest);
        EXPECT_EQ(page->_bottomHudLayer->getPosition(), bottomRest);
        // The frame leaves on the side where it was shown: up to 768 + 60 + 5 = 833, or down to
        // -5.
        EXPECT_EQ(frame->getPosition(), c.top ? Vec2(0, 768 + kBannerHeight + 5) : Vec2(0, -5));
    }
}

TEST_F(PBaseTest, TheRestaurantsDialogsAnswerThroughThePagesHooks) {
    app.writeAsset("pics/button.png", testsupport::encodePng(testsupport::Pixels::filled(80, 80, 200, 120, 40, 255)));
    for (const auto& [file, buttons] : {std::pair<std::string, std::vector<std::string>>{"game/json/leave.json", {"cancel_0", "cancel"}},
                                        {"game/json/nochair.json", {"cancel"}}}) {
        testsupport::LayoutObject root = testsupport::panel("dialog").size(400, 300);
        root.child(testsupport::text("text", "?"));
        for (const std::string& button : buttons) root.child(testsupport::sprite(button, "pics/button.png"));
        app.writeAsset(file, testsupport::layoutFile(root));
    }
    TestPage* page = enter(GAME_RESTAURANT);
    ASSERT_NE(page, nullptr);

    page->showLeaveGuestDialog();
    auto* leave = childOf<Leave>(page);
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->getLocalZOrder(), 1200);
    EXPECT_EQ(leave->getPosition(), Vec2(1363.0f / 2, 768.0f / 2));
    // The handlers are called directly with null arguments instead of through taps, so this checks
    // the way from the dialog to the page's hook and not the buttons.
    leave->OnYesClick(nullptr, nullptr);
    EXPECT_EQ(page->leaveYes, 1);
    page->showLeaveGuestDialog();
    app.step(1.0);
    // The first dialog was already answered with yes. Comparing with its pointer makes sure that
    // the no goes to the second one, even if the first is still among the children.
    for (engine::Node* child : page->getChildren())
        if (auto* dialog = dynamic_cast<Leave*>(child); dialog && dialog != leave) dialog->OnNoClick(nullptr, nullptr);
    EXPECT_EQ(page->leaveNo, 1);

    page->showNochairDialog();
    auto* nochair = childOf<Nochair>(page);
    ASSERT_NE(nochair, nullptr);
    EXPECT_EQ(nochair->getLocalZOrder(), 999);
    nochair->OnCloseClick(nullptr, nullptr);
    EXPECT_EQ(page->noChairClosed, 1);
}

TEST_F(PBaseTest, TheStarBarLinesUpUnderTheLevelWidgetWhenItShows) {
    TestPage* page = enter(GAME_SORT_FOOD);
    ASSERT_NE(page, nullptr);
    StarProgressBar* bar = page->getStarProgressBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), page);
    EXPECT_EQ(bar->getSavedPosition(), Vec2(0, 768.0f / 2 - 230));
    bar->show(false, 0.0f, false);
    // The bar's own space starts half its height below its middle.
    const float levelInBar = page->getLevelWidget()->getSavedPosition().y - (768.0f / 2 - 230 - 200);
    // The bar's middle rests at 384 - 230 = 154 and its own space starts 200 lower, at -46. A
    // level widget saved at y 700 is thus at 746 in the bar, and the content layer belongs at 746
    // - 430 = 316.
    EXPECT_FLOAT_EQ(bar->getContentLayer()->getPositionY(), levelInBar - 430);
}

TEST_F(PBaseTest, WithoutAPetTipItsQuestionsAnswerNo) {
    TestPage* page = enter(GAME_SORT_FOOD);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->_petTips, nullptr);
    engine::Node* shelf = engine::Node::create();
    GXSprite* item = GXSprite::create("button/home.png", true);
    shelf->addChild(item, 0, "001");
    EXPECT_FALSE(page->isRightItem(item));
    EXPECT_FALSE(page->isNeedShowPettips(shelf));
    EXPECT_FALSE(page->isNeedShowPettips(nullptr));
    // Nothing is compared after these calls: the test passes if they return normally while
    // _petTips is null.
    page->showPettips();
    page->completePettips();
    page->hidePettips();
}

TEST_F(PBaseTest, TheForParentsButtonFliesInAndOpensThePlatformDialog) {
    struct Case {
        const char* store;
        int language;
        bool visible;
        const char* address;
    };
    // The language picks the address, 1 the Chinese one and 0 the other, while the store decides
    // whether the button is shown at all.
    for (const Case& c : {Case{"GOOGLE_PLAY", 1, true, buildsettings::kForParentsUrlChinese},
                          Case{"GOOGLE_PLAY", 0, true, buildsettings::kForParentsUrl},
                          Case{"China_Telecom", 1, false, nullptr}}) {
        SCOPED_TRACE(std::string(c.store) + " language " + std::to_string(c.language));
        // Comes before the store name and language are set, so that each case starts from fresh
        // services state.
        GXUtils::resetServicesStateForTesting();
        host.setStoreName(c.store);
        ConfigLanguageSetting::instance()->setCurLanguage(c.language);
        TestPage* page = enter(GAME_WELCOME);
        ASSERT_NE(page, nullptr);
        page->showForParents();
        GXButton* button = page->_forParentsButton;
        ASSERT_NE(button, nullptr);
        // The button starts above the screen's top edge at 768 and has reached its saved position
        // 1.1 s later.
        EXPECT_GT(button->getPositionY(), 768.0f);
        app.step(1.1);
        EXPECT_EQ(button->getPosition(), button->getSavedPosition());
        EXPECT_EQ(button->isVisible(), c.visible);
        if (!c.visible) {
            EXPECT_EQ(button->getSavedPosition(), Vec2(-1000, -1000));
            // The hidden case has a null address, which must not reach the string concatenation at
            // the end of the loop.
            continue;
        }
        EXPECT_EQ(button->getSavedPosition(), Vec2(pbasetest::kButtonSide / 2 + 15, 768 - 60));
        testsupport::clearStartedSounds();
        host.clearRequests();
        app.tapNode(button);
        EXPECT_TRUE(sounded("Common:button"));
        const std::vector<engine::JavaRequest> dialogs = host.requestsFor(ACTION_SHOW_FOR_PARENT_DIALOG);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].payload, std::string(buildsettings::kAppId) + "|" + c.address);
    }
}

}  // namespace
