/*
 * Drives the restaurant page inside a running scene with taps and stepped time, and checks its
 * popup menu, the heart and level widgets beside it, the service tags and the deco and gift-box
 * buttons. The fixture's constructor writes the pictures and the emitter and registers the welcome
 * page. Entering the restaurant then sets the shared `page` pointer, which the menu helpers
 * dereference, so it has to come before any of them. Store name and network state are set on the
 * host before that, because the menu and the tools are already built when the entry returns.
 */
#include <string>
#include <vector>

#include "PBasePhotosFixture.h"
#include "app/trkit/TRPopupMenu.h"
#include "app/trkit/TRSnapshotLayer.h"
#include "app/trkit/ToolbarButtonTag.h"
#include "characters/Heart.h"
#include "characters/Level.h"
#include "config/BuildSettings.h"
#include "engine/Scene.h"
#include "engine/nodes/particles/ParticleSystem.h"
#include "framework/GXButton.h"
#include "framework/GXServiceActions.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "support/ParticleFixtures.h"
#include "support/SoundLog.h"
#include "ui/HVActionHelper.h"
#include "ui/Interaction.h"

namespace {

using engine::Vec2;
using pbasetest::PhotoPageTest;
using pbasetest::PhotoPage;

constexpr int kMain = TOOLBAR_BUTTON_POPUP_MAIN;
constexpr int kHome = TOOLBAR_BUTTON_HOME;
constexpr int kPhoto = 109;
constexpr int kInfo = 111;
// The whole shift is horizontal, so the widgets' y must be the same with the menu open as with it
// closed.
const Vec2 kSlide(205.0f, 0.0f);

/// The restaurant's art besides the page base's: menu, entry, tool and photo-layer pictures and the gift
/// box's particle.
class PBaseMainToolsTest : public PhotoPageTest {
protected:
    PBaseMainToolsTest() {
        const auto picture = [this](const std::string& file) {
            app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(80, 80, 90, 160, 220, 255)));
        };
        for (const char* file : {"button/menu.png", "button/menu_opened.png", "button/rate.png", "button/deco.png",
                                 "game/01_common/ui/giftbox.png", TRSnapshotLayer::kBackgroundFile,
                                 TRSnapshotLayer::kFlashFile, "button/snapshot/close.png"})
            picture(file);
        testsupport::writeEmitter(app, "particles/giftboxp.plist");
        // Leaving the restaurant needs a registered page to arrive at; the home test counts how
        // often this one is built.
        pages.add<GAME_WELCOME>();
    }

    /// The restaurant page in a running scene.
    PhotoPage* enterRestaurant() { return enterPhotoPage(GAME_RESTAURANT, 0.5); }

    // The store test relies on null for a tag that has no button in this store's menu.
    GXButton* entry(int tag) const { return page->_popupMenu->getButtonByTag(tag); }

    /// Taps the main button and lets the slide end.
    void toggleMenu() {
        app.tapNode(entry(kMain));
        // Positions are compared right after this, so the step must outlast the slide; the
        // interrupted close below steps only 0.1 s to stay inside it.
        app.step(0.25);
    }

    static void expectAt(GXBase* widget, const Vec2& position) {
        EXPECT_NEAR(widget->nodeInstance()->getPositionX(), position.x, 0.01f);
        EXPECT_NEAR(widget->nodeInstance()->getPositionY(), position.y, 0.01f);
    }

};

class PBaseMainToolsStoreTest : public PBaseMainToolsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PBaseMainToolsStoreTest, TheMenuHasHomeAndPhotoAndInfoWhereTheStoreAllowsIt) {
    const std::string store = GetParam();
    host.setStoreName(store);
    enterRestaurant();
    TRPopupMenu* menu = page->_popupMenu;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), page->_topHudLayer);
    EXPECT_EQ(menu->getLocalZOrder(), 1000);
    EXPECT_EQ(entry(kMain)->getPosition(), Vec2(60.0f, 768.0f - 60.0f));
    EXPECT_EQ(entry(kMain)->getLocalZOrder(), 100);
    EXPECT_EQ(menu->getHorizontalButtonCount(), 2);
    EXPECT_NE(entry(kHome), nullptr);
    EXPECT_NE(entry(kPhoto), nullptr);
    const bool withInfo = store == "GOOGLE_PLAY";
    EXPECT_EQ(entry(kInfo) != nullptr, withInfo);
    // The info entry is the only one counted vertically, so the horizontal count above is 2 in
    // every listed store while this one is 1 or 0.
    EXPECT_EQ(menu->getVerticalButtonCount(), withInfo ? 1 : 0);
    EXPECT_EQ(entry(kHome)->getClickAniType(), GXButton::kClickAniSquash);

    page->initPopupMenu();
    EXPECT_EQ(page->_popupMenu, menu) << "a second call makes no second menu";
}

INSTANTIATE_TEST_SUITE_P(Stores, PBaseMainToolsStoreTest,
                         ::testing::Values("GOOGLE_PLAY", "Huawei_InTouch", "China_Telecom", "M4399"));

TEST_F(PBaseMainToolsTest, TheWidgetsSlideAsideWhileTheMenuIsOpenAndBackToRestAfterIt) {
    enterRestaurant();
    GXBase* heart = page->_heart;
    GXBase* level = page->_level;
    ASSERT_NE(heart, nullptr);
    ASSERT_NE(level, nullptr);
    // With the 205 point slide the heart goes from (167, 698) to (372, 698) and the level widget
    // from (270, 701) to (475, 701).
    const Vec2 heartRest(167.0f, 768.0f - 70.0f);
    const Vec2 levelRest(270.0f, 768.0f - 67.0f);
    expectAt(heart, heartRest);
    expectAt(level, levelRest);
    EXPECT_EQ(heart->nodeInstance()->getLocalZOrder(), 1005) << "drawn above the level widget";
    EXPECT_EQ(GameSaveData::getInstance()->getSceneHeartNode(), page->_heart);

    toggleMenu();
    EXPECT_TRUE(sounded("Common:button"));
    expectAt(heart, heartRest + kSlide);
    expectAt(level, levelRest + kSlide);
    toggleMenu();
    expectAt(heart, heartRest);
    expectAt(level, levelRest);

    // An open during the close slides on from where the widget stands; the next close still ends at rest.
    toggleMenu();
    app.tapNode(entry(kMain));
    app.step(0.1);
    toggleMenu();
    // With r points of the closing way still to go, the new open adds its full 205 to them, giving
    // 205 + r. As r lies strictly between 0 and 205, the offset must lie between 205 and 410.
    const float interrupted = heart->nodeInstance()->getPositionX() - heartRest.x;
    EXPECT_GT(interrupted, kSlide.x);
    EXPECT_LT(interrupted, 2 * kSlide.x);
    // This close has to aim at the rest position itself. Moving back by 205 would leave both
    // widgets r points too far right.
    toggleMenu();
    expectAt(heart, heartRest);
    expectAt(level, levelRest);
}

TEST_F(PBaseMainToolsTest, HomeAndTheBackKeyLeaveForTheWelcomePage) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "home entry");
        // Clears the build count of the first round, or the second round would find the welcome
        // page already built.
        loadingtest::g_pages.clear();
        enterRestaurant();
        if (byKey) {
            // The closed menu's hidden home entry answers the back key.
            app.keyReleased(6);
        } else {
            toggleMenu();
            app.tapNode(entry(kHome));
        }
        EXPECT_EQ(page->homeClicks, 1);
        EXPECT_TRUE(sounded("Common:button"));
        // Stops at the first frame on which the welcome page is built; the 600 frame limit turns a
        // page that never comes into a failed expectation instead of an endless loop.
        for (int frame = 0; frame < 600 && loadingtest::g_pages[GAME_WELCOME].built == 0; ++frame) app.stepFrames(1);
        EXPECT_EQ(loadingtest::g_pages[GAME_WELCOME].built, 1);
        app.step(1.0);
    }
}

TEST_F(PBaseMainToolsTest, ThePhotoEntrySharesTheCameraThrottle) {
    enterRestaurant();
    // The HUD camera took a photo a moment ago.
    ASSERT_TRUE(GXUtils::canClick("camera", 2000));
    toggleMenu();
    app.tapNode(entry(kPhoto));
    EXPECT_EQ(page->photos, 0);

    // Together with the 0.25 s of the menu's slide this makes 2.25 s since the throttle was taken,
    // just past its 2 s.
    app.step(2.0);
    ASSERT_TRUE(page->_popupMenu->isOpened()) << "an entry takes its tap; only taps beside the entries fold the menu";
    app.tapNode(entry(kPhoto));
    EXPECT_EQ(page->photos, 1);
    EXPECT_TRUE(page->_snapshotLayer->isVisible());
    EXPECT_FALSE(page->_popupMenu->isVisible()) << "the photo hides the menu";
}

TEST_F(PBaseMainToolsTest, TheSharedTagsOpenTheirServices) {
    enterRestaurant();
    struct Case {
        int tag;
        int action;
        std::string link;
    };
    for (const Case& c : {Case{125, ACTION_SHOW_MORE_GAME_DIALOG, buildsettings::kMoreGamesUrl},
                          Case{114, ACTION_SHOW_AWARD_DIALOG, buildsettings::kAwardUrl},
                          Case{132, ACTION_SHOW_AWARD_DIALOG, buildsettings::kAwardUrl}}) {
        SCOPED_TRACE(c.tag);
        // Tags 114 and 132 ask for the same action, so a request left from the round before would
        // make the count 2. The events are cleared with the requests.
        host.clearRequests();
        engine::Node* node = engine::Node::create();
        node->setTag(c.tag);
        // The handler goes by the node's tag alone, so a bare node stands in for a menu entry.
        page->onPopupMenuClick(node, nullptr);
        ASSERT_EQ(requests(c.action), 1u);
        const std::string payload = host.requestsFor(c.action)[0].payload;
        EXPECT_NE(payload.find(buildsettings::kAppId), std::string::npos) << payload;
        EXPECT_NE(payload.find(c.link), std::string::npos) << payload;
        // Only the more-games tag logs an event; the two award tags send their request without
        // one.
        EXPECT_EQ(events().size(), c.tag == 125 ? 1u : 0u);
    }
}

class PBaseMainToolsNetworkTest : public PBaseMainToolsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PBaseMainToolsNetworkTest, TheGiftBoxComesOnlyOnlineWithItsWiggleAndParticle) {
    const bool online = GetParam();
    host.setNetworkAvailable(online);
    enterRestaurant();
    GXSprite* deco = page->_decoButton;
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(deco->getParent(), page->_bottomHudLayer);
    expectAt(deco, Vec2(90.0f, 80.0f));
    EXPECT_NE(deco->getActionByTag(HVActionHelper::kTagBreath), nullptr);

    // The deco button checked above is there with or without a network; everything from here on
    // needs the gift box.
    if (!online) {
        EXPECT_EQ(page->_giftBox, nullptr);
        return;
    }
    GXSprite* giftBox = page->_giftBox;
    ASSERT_NE(giftBox, nullptr);
    EXPECT_EQ(giftBox->getParent(), page->_topHudLayer);
    expectAt(giftBox, Vec2(1363.0f - 165.0f, 768.0f - 65.0f));
    EXPECT_NE(giftBox->getActionByTag(Interaction::kTagTipRotate), nullptr);
    engine::ParticleSystem* particle = nullptr;
    // The particle is a sibling of the gift box, not its child, and is found by type. The last
    // match is kept, so a second emitter on this layer could be picked instead.
    for (engine::Node* child : page->_topHudLayer->getChildren())
        if (auto* found = dynamic_cast<engine::ParticleSystem*>(child)) particle = found;
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getPosition(), giftBox->getPosition());
    // One step above the box, so the particle is drawn over it.
    EXPECT_EQ(particle->getLocalZOrder(), giftBox->getLocalZOrder() + 1);

    app.tapNode(giftBox);
    // `PhotoPage` overrides the watch-ads handler with this counter, so the tap is proved without
    // any ad request.
    EXPECT_EQ(page->giftBoxClicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Network, PBaseMainToolsNetworkTest, ::testing::Bool());

}  // namespace
