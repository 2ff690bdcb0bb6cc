/*
 * Builds the welcome page at rest, with its title screen prepared but motionless and the intro
 * laid over it. init stacks the page's children by z-order: toolbar 10, intro 20, black fade layer
 * 30, badges on top. It leaves the toolbar lowered, the play button at scale zero and the
 * skeletons frozen, which is the state doWelcome later starts from. A missing toolbar or fade
 * layer makes init fail, while missing layouts, sprites or badges only leave gaps. Taps on the
 * toolbar arrive in onToolbarClick, which tells the buttons apart by tag.
 */
#include "restaurant/P052.h"

#include <new>
#include <string>

#include "app/Common.h"
#include "app/PLoader.h"
#include "app/trkit/TRToolbar.h"
#include "app/trkit/ToolbarButtonTag.h"
#include "base/Log.h"
#include "config/BuildSettings.h"
#include "engine/Layer.h"
#include "framework/GXButton.h"
#include "framework/GXJavaActions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "restaurant/P052Layout.h"

using engine::Vec2;

namespace {

constexpr float kToolbarHiddenDrop = 80.0f;
constexpr int kToolbarZOrder = 10;
// Above the toolbar and the intro, so that the fade blackens both, yet below kTopZOrder, so the
// badges stay visible through it.
constexpr int kFadeLayerZOrder = 30;
constexpr float kWideTitleSkeletonScale = 0.8f;
constexpr const char* kHiddenSprite = "songshenCN";
constexpr const char* kMoreChannel = "OPPO";
constexpr const char* kMoreButtonFile = "button/more.png";
constexpr float kMoreButtonInset = 90.0f;
constexpr int kTopZOrder = 999999;
constexpr const char* kAgeBadgeFile = "button/uiButton_age008.png";
constexpr float kAgeBadgeScale = 0.5f;
constexpr Vec2 kAgeBadgeFromTopLeft(90.0f, -150.0f);

// ---- the toolbar ----

enum : int { kTagInfo = 126, kTagPrivacyPolicy = 133, kTagTermsOfUse = 134, kTagSeparator = 135 };

/// A button of the toolbar, its picture and place from the visible origin, each in language 1 and in the
/// others.
struct ToolbarButton {
    // Set on the button's node; onToolbarClick gets it back through getTag.
    int tag;
    const char* fileChinese;
    const char* file;
    Vec2 offsetChinese;
    Vec2 offset;
};
// Offsets count from the button's bottom-left corner. The separator and the terms button stand 40
// further right outside language 1: x 300 and 330 instead of 260 and 290.
constexpr ToolbarButton kLegalButtons[] = {
    {kTagPrivacyPolicy, "191104market/button/privacypolicy_L01_zh.png", "191104market/button/privacypolicy_L01.png",
     {100, 30}, {100, 30}},
    {kTagSeparator, "191104market/button/line_L01.png", "191104market/button/line_L01.png", {260, 25}, {300, 25}},
    {kTagTermsOfUse, "191104market/button/termsofuse_l01_zh.png", "191104market/button/termsofuse_L01.png",
     {290, 30}, {330, 30}},
};
constexpr ToolbarButton kInfoButton = {kTagInfo, "button/uiButton014.png", "button/uiButton014.png", {20, 20}, {20, 20}};
/// Stores whose builds show no info button.
constexpr const char* kStoresWithoutInfo[] = {"Huawei_InTouch", "China_Telecom", "M4399", "VIVO"};

constexpr const char* kMusicPlaceholderFile = "base/none.png";
constexpr const char* kMusicOnFile = "button/uiButton015.png";
constexpr const char* kMusicOffFile = "button/uiButton016.png";
/// The music toggle's bottom-right corner from the right edge and the visible origin's y.
constexpr Vec2 kMusicFromRight(-220.0f, 25.0f);
constexpr Vec2 kMusicFromRightSmallScreen(-260.0f, 20.0f);

/// The maker's web pages of the legal links: Chinese and other paths.
struct WebPage {
    int tag;
    const char* pathChinese;
    const char* path;
};
constexpr WebPage kWebPages[] = {
    {kTagPrivacyPolicy, "/privacy_policy_zh.html", "/privacy_policy.html"},
    {kTagTermsOfUse, "/terms_of_use_zh.html", "/terms_of_use.html"},
};

// The store name must match an entry exactly, case included; an unknown or empty name shows the
// button.
bool showsInfo() {
    const std::string store = GXUtils::getPlatformStoreName();
    for (const char* without : kStoresWithoutInfo)
        if (store == without) return false;
    return true;
}

}  // namespace

// The nothrow allocation turns a lack of memory into a null page instead of an exception.
engine::Node* P052::createSceneNode(void*) {
    auto* page = new (std::nothrow) P052();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P052::asyncLoadSceneResource() {
    for (const char* file : {welcomelayout::kTitleLayout, welcomelayout::kIntroLayout})
        GXLayerJsonPreload::getInstance()->asyncPreload(file, nullptr, GXPreloadCallback());
}

GameNumber P052::getGameNumber() const { return GAME_WELCOME; }

// The order matters: the layout comes first because the play button, logo and title skeleton are
// looked up in it, and the toolbar must exist before its rest position can be read.
bool P052::init() {
    if (!PBase::init()) return false;
    moreButton_ = nullptr;
    // A missing layout is only logged: the look-ups below accept a null layout, and the intro
    // still leads on to a title screen without its sprites.
    initSceneJson(welcomelayout::kTitleLayout);
    if (!_sceneJson) engine::log("P052: title layout %s missing", welcomelayout::kTitleLayout);

    initToolbar();
    if (!toolbar_) return false;
    // Saved before the toolbar is lowered, since doWelcome moves it back to exactly this point.
    // With a rest y of 0 the toolbar waits at -80.
    toolbarRestPosition_ = toolbar_->getPosition();
    toolbar_->setPosition(toolbarRestPosition_ + Vec2(0.0f, -kToolbarHiddenDrop));

    initIntroAnimation();

    playButton_ = welcomelayout::spriteOf(_sceneJson, welcomelayout::kPlayButton);
    if (playButton_) {
        // Scale zero hides the button until doWelcome spins it up to full size.
        playButton_->setScale(0.0f);
        playButton_->setOnClick([this](engine::Node* node, GXTouchEvent* event) { playClicked(node, event); });
    }

    fadeLayer_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), getContentSize().width,
                                            getContentSize().height);
    // The layer does more than darken: the intro's scene timing runs as actions on it, and that
    // code uses the pointer unchecked, so the page cannot go on without it.
    if (!fadeLayer_) return false;
    // Created opaque black, then made transparent; the fades later change only this opacity.
    fadeLayer_->setOpacity(0);
    addChild(fadeLayer_, kFadeLayerZOrder);

    // Logo and title stand on their first frames while the intro covers them, so the same pictures
    // are there when it clears and doWelcome plays them from the start.
    welcomelayout::holdAtStart(welcomelayout::skeletonOf(_sceneJson, welcomelayout::kLogo), welcomelayout::kLogoEnter);
    if (GXSkeletonAnimation* title = welcomelayout::skeletonOf(_sceneJson, welcomelayout::kTitleSkeleton)) {
        if (Common::isWideScreenDevice()) title->setScale(kWideTitleSkeletonScale);
        welcomelayout::holdAtStart(title, welcomelayout::kSkeletonAnimation);
    }
    if (engine::Node* hidden = _sceneJson ? _sceneJson->getSubNode(kHiddenSprite) : nullptr) hidden->setVisible(false);

    initBadges();
    return true;
}

// On failure toolbar_ stays null and nothing is added; init checks for that right afterwards.
void P052::initToolbar() {
    toolbar_ = TRToolbar::create([this](engine::Node* node, GXTouchEvent* event) { onToolbarClick(node, event); });
    if (!toolbar_) return;
    const bool chinese = Common::isChinese();
    auto add = [this, chinese](const ToolbarButton& button) {
        const Vec2 offset = chinese ? button.offsetChinese : button.offset;
        if (GXButton* added = toolbar_->addButton(chinese ? button.fileChinese : button.file,
                                                  _visibleOrigin.x + offset.x, _visibleOrigin.y + offset.y, button.tag))
            added->setAnchorPoint(Vec2(0.0f, 0.0f));
    };
    if (showsInfo()) add(kInfoButton);
    for (const ToolbarButton& button : kLegalButtons) add(button);

    const Vec2 music = GXUtils::isSmallScreen() ? kMusicFromRightSmallScreen : kMusicFromRight;
    // Placed by its bottom-right corner, so the gap to the right edge holds whatever the picture's
    // width: with a right edge at 960 the corner lies at 740, or at 700 on a small screen.
    // onToolbarClick has no branch for this tag.
    if (GXButton* toggle = toolbar_->addButton(kMusicPlaceholderFile, _visibleRect.getMaxX() + music.x,
                                               _visibleOrigin.y + music.y, TOOLBAR_BUTTON_MUSIC))
        toggle->setAnchorPoint(Vec2(1.0f, 0.0f));
    toolbar_->setMusicButtonFile(kMusicOnFile, kMusicOffFile);
    addChild(toolbar_, kToolbarZOrder);
}

void P052::initBadges() {
    if (GXUtils::getTavroChannel() == kMoreChannel) {
        moreButton_ = GXSprite::create(kMoreButtonFile, true);
        if (moreButton_) {
            // Hidden during the intro; doWelcome shows it.
            moreButton_->setVisible(false);
            // With the visible top-right corner at (960, 640) the button's position is (870, 550).
            moreButton_->setPosition(_visibleRect.getMaxX() - kMoreButtonInset, _visibleRect.getMaxY() - kMoreButtonInset);
            moreButton_->setOnClick([](engine::Node*, GXTouchEvent*) { GXUtils::callaction_void(ACTION_MORE_BUTTON, ""); });
            addChild(moreButton_, kTopZOrder);
        } else {
            engine::log("P052: more button %s missing", kMoreButtonFile);
        }
    }
    // Unlike the more button, the badge is visible from the start, over the intro too.
    if (GXSprite* badge = GXSprite::create(kAgeBadgeFile, true)) {
        badge->setScale(kAgeBadgeScale);
        badge->setPosition(_visibleRect.getMinX() + kAgeBadgeFromTopLeft.x, _visibleRect.getMaxY() + kAgeBadgeFromTopLeft.y);
        addChild(badge, kTopZOrder);
    }
}

// A null node reads as tag -1, which matches no button. The separator's tag has no entry in
// kWebPages either, so a tap on it does nothing.
void P052::onToolbarClick(engine::Node* node, GXTouchEvent*) {
    const int tag = node ? node->getTag() : -1;
    if (tag == kTagInfo) {
        showInfoDialog();
        return;
    }
    for (const WebPage& page : kWebPages) {
        if (page.tag != tag) continue;
        const std::string url = std::string(buildsettings::kWebSiteUrl) + (Common::isChinese() ? page.pathChinese : page.path);
        GXUtils::openURL(url.c_str(), true);
    }
}

// Undoes what onEnterTransitionDidFinish and doWelcome showed. Both calls are made even when the
// page is left before the intro has ended.
void P052::onExit() {
    Common::hideHuaweiSignInButton();
    GXUtils::hideMoreGameButton();
    PBase::onExit();
}

namespace {
// A static object, so its constructor hands over the factory and the preloader during static
// initialisation, without a call from elsewhere in this code.
const PLoader registration(GAME_WELCOME, &P052::createSceneNode, &P052::asyncLoadSceneResource);
}  // namespace
