/*
 * Builds the restaurant's tools: the popup menu, the heart counter, the level widget, the gift box
 * and the deco button. The menu's buttons all report to one click handler, which tells them apart
 * by tag. Opening the menu slides the heart and level aside and closing it brings them back to
 * their saved positions, so these have to be saved when the widgets are placed. The HUD layers
 * must exist before either init method is called, or it returns without building anything.
 */
#include <string>

#include "android/log.h"
#include "app/BuildConstants.h"
#include "app/Common.h"
#include "app/Loading.h"
#include "app/PBase.h"
#include "app/TestGameMenu.h"
#include "app/trkit/TRPopupMenu.h"
#include "app/trkit/ToolbarButtonTag.h"
#include "characters/Heart.h"
#include "characters/Level.h"
#include "config/BuildSettings.h"
#include "config/CommonTemplate.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXButton.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/Interaction.h"

using engine::Vec2;

namespace {

constexpr const char* kLogTag = "PBase";

/// Entries of the restaurant's popup menu and the shared tags it answers, besides those of the toolbar.
constexpr int kTagPhoto = 109;
constexpr int kTagInfo = 111;
constexpr int kTagMoreGames = 125;
constexpr int kTagAward = 114;
constexpr int kTagAwardToo = 132;

constexpr int kMenuZOrder = 1000;
constexpr int kMainButtonZOrder = 100;
constexpr float kMainButtonInset = 60.0f;
/// Stores on which the menu has no info entry.
constexpr const char* kStoresWithoutInfo[] = {"Huawei_InTouch", "China_Telecom", "M4399"};

/// The heart counter's and level widget's slide while the menu opens or closes.
constexpr int kTagWidgetSlide = 202003131;
constexpr float kWidgetSlideDuration = 0.2f;
const Vec2 kWidgetSlide(205.0f, 0.0f);

constexpr int kHeartZOrder = 1005;
constexpr int kToolZOrder = 1000;
constexpr const char* kGiftBoxFile = "game/01_common/ui/giftbox.png";
constexpr const char* kGiftBoxParticle = "giftboxp.plist";
constexpr int kGiftBoxParticleZOrder = 200;
constexpr int kTipWiggle = 4;
constexpr const char* kDecoButtonFile = "button/deco.png";
constexpr float kDecoBreathFactor = 0.95f;

constexpr const char* kClickSound = "Common:button";

/// The app id the Java side's dialogs are opened for, from the common settings.
std::string appId() {
    // Without the settings row the id is an empty string, which the dialogs then receive.
    const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::find("Google:THIS_APP_ID");
    return row ? row->settingValue : std::string();
}

bool storeHasInfoEntry() {
    const std::string store = GXUtils::getPlatformStoreName();
    for (const char* name : kStoresWithoutInfo)
        if (store == name) return false;
    return true;
}

/// Every menu entry presses with the squash and shows no press tint.
void styleMenuEntry(GXButton* button) {
    if (!button) return;
    button->setClickAniType(GXButton::kClickAniSquash);
    button->noClickMoveEffect();
}

/// Starts the widget's slide, replacing a slide still running.
void slideWidget(engine::Node* widget, engine::FiniteTimeAction* move) {
    if (!widget) return;
    // The slide has its own tag, so replacing it leaves the widget's other actions running.
    widget->stopActionByTag(kTagWidgetSlide);
    move->setTag(kTagWidgetSlide);
    widget->runAction(move);
}

/// A framework sprite of the file at the position, or null (logged) when the picture cannot be loaded.
GXSprite* toolSprite(const char* file, const Vec2& position) {
    GXSprite* sprite = GXSprite::create(file, true);
    if (!sprite) {
        __android_log_print(ANDROID_LOG_ERROR, kLogTag, "no picture \"%s\"", file);
        return nullptr;
    }
    sprite->setPosition(position);
    return sprite;
}

}  // namespace

void PBase::initPopupMenu() {
    // A second call keeps the menu already built, and without a top HUD layer there is nothing to
    // attach one to.
    if (_popupMenu || !_topHudLayer) return;
    _popupMenu = TRPopupMenu::create([this](engine::Node* node, GXTouchEvent* event) { onPopupMenuClick(node, event); });
    if (!_popupMenu) return;
    _popupMenu->setAutoCloseMenu(true);
    styleMenuEntry(_popupMenu->setMainButton("button/menu.png", _visibleRect.getMinX() + kMainButtonInset,
                                             _visibleRect.getMaxY() - kMainButtonInset, TOOLBAR_BUTTON_POPUP_MAIN,
                                             1.0f, nullptr, nullptr, kMainButtonZOrder, 0));
    styleMenuEntry(_popupMenu->addHorizontalButton("button/home.png", TOOLBAR_BUTTON_HOME, 1.0f, nullptr, nullptr, 0));
    styleMenuEntry(_popupMenu->addHorizontalButton("button/camera.png", kTagPhoto, 1.0f, nullptr, nullptr, 0));
    // On the listed stores the vertical part of the menu gets no entry here, so the info tag
    // cannot come from this menu.
    if (storeHasInfoEntry())
        styleMenuEntry(_popupMenu->addVerticalButton("button/rate.png", kTagInfo, 1.0f, nullptr, nullptr, 0));
    _popupMenu->saveCurrentPosition();
    _topHudLayer->addChild(_popupMenu, kMenuZOrder);

    // The callbacks read the heart and level when they run, not now, so those widgets may be
    // created after the menu.
    _popupMenu->setOpenMenuCallBack([this] {
        for (engine::Node* widget : {static_cast<engine::Node*>(_heart), static_cast<engine::Node*>(_level)})
            slideWidget(widget, engine::MoveBy::create(kWidgetSlideDuration, kWidgetSlide));
    });
    // Opening moves by a distance, but closing moves to the saved position. A menu closed halfway
    // through its opening slide therefore still puts the widgets back exactly where they belong.
    _popupMenu->setCloseMenuCallBack([this] {
        for (GXButton* widget : {static_cast<GXButton*>(_heart), static_cast<GXButton*>(_level)})
            if (widget) slideWidget(widget, engine::MoveTo::create(kWidgetSlideDuration, widget->getSavedPosition()));
    });
}

void PBase::onPopupMenuClick(engine::Node* node, GXTouchEvent*) {
    if (!node) return;
    // Back, more games and award are not among the entries added above; the handler answers their
    // tags for other buttons that share it. Unknown tags are ignored.
    switch (node->getTag()) {
        case TOOLBAR_BUTTON_POPUP_MAIN: Common::sound.play(kClickSound); break;
        case TOOLBAR_BUTTON_HOME:
            // The page's own hook runs before the scene change is requested, while the page is
            // still in place.
            onGoHomeClick();
            Common::sound.play(kClickSound);
            Loading::gotoScene(GAME_WELCOME, nullptr);
            break;
        case kTagPhoto:
            // The photo sounds itself.
            if (GXUtils::canClick("camera", 2000)) showSnapshot(nullptr);
            break;
        case kTagInfo: showInfoDialog(); break;
        case TOOLBAR_BUTTON_BACK:
            Common::sound.play(kClickSound);
            Loading::gotoScene(GAME_RESTAURANT, nullptr);
            break;
        case kTagMoreGames:
            // Debug builds open the test menu in place of the dialog; the event below is sent in
            // both cases.
            if (DEBUG_APP)
                TestGameMenu::show();
            else
                GXUtils::showMoreGameDialog(appId().c_str(), buildsettings::kMoreGamesUrl);
            GXUtils::umengEvent0("moregame");
            break;
        case kTagAward:
        case kTagAwardToo:
            GXUtils::showAwardDialog(appId().c_str(), buildsettings::kAwardUrl);
            break;
        default: break;
    }
}

void PBase::initMainSceneTool() {
    if (!_topHudLayer || !_bottomHudLayer) return;
    const float top = _visibleRect.getMaxY();
    // The widget is created only if the page has none yet, and a failed creation leaves the
    // pointer null and skips the setup.
    if (!_heart && (_heart = Heart::create())) {
        _heart->setPosition(_visibleOrigin.x + 150.0f + 17.0f, top - 70.0f);
        _heart->defaultClickMoveEffect();
        _topHudLayer->addChild(_heart, kHeartZOrder);
        // This is the place the heart returns to when the popup menu closes, so it is saved after
        // positioning and before a slide can start.
        _heart->saveCurrentProperties();
        GameSaveData::getInstance()->setSceneHeartNode(_heart);
    }
    if (!_level && (_level = Level::create())) {
        _level->setPosition(_visibleOrigin.x + 250.0f + 20.0f, top - 67.0f);
        _level->defaultClickMoveEffect();
        _topHudLayer->addChild(_level, kToolZOrder);
        _level->saveCurrentProperties();
    }
    // The checks run from left to right, so the picture is loaded only for a build and a network
    // state that allow the gift box. Otherwise `_giftBox` stays null.
    if (!_giftBox && Common::IsDiyAndroid() && GXUtils::isNetworkAvailable() &&
        (_giftBox = toolSprite(kGiftBoxFile, Vec2(_visibleRect.getMaxX() - 165.0f, top - 65.0f)))) {
        _giftBox->noClickMoveEffect();
        _giftBox->setOnClick([this](engine::Node* node, GXTouchEvent* event) { onWatchAdsButtonClick(node, event); });
        _topHudLayer->addChild(_giftBox, kToolZOrder);
        _giftBox->saveCurrentProperties();
        Interaction::tip(_giftBox, kTipWiggle, 0.0f, 3, true, 2.0f, 1.0f, nullptr, nullptr);
        if (engine::Node* particle = HVUtils::playParticle(kGiftBoxParticle, _topHudLayer, kGiftBoxParticleZOrder)) {
            // The particle belongs to the HUD layer, not to the box, so the box's world position
            // is converted into the layer's space. Its z order of 1001 puts it just in front of
            // the box at 1000.
            particle->setPosition(_topHudLayer->convertToNodeSpace(_giftBox->getPositionWorld()));
            particle->setLocalZOrder(_giftBox->getLocalZOrder() + 1);
        }
    }
    // The button sits in the bottom HUD layer, so a banner at the bottom edge pushes it up along
    // with that layer.
    if (GXSprite* deco = toolSprite(kDecoButtonFile, Vec2(_visibleOrigin.x + 80.0f + 10.0f, _visibleRect.getMinY() + 80.0f))) {
        _decoButton = deco;
        deco->defaultClickMoveEffect();
        deco->setOnClick([this](engine::Node* node, GXTouchEvent* event) { onDecoButtonClick(node, event); });
        _bottomHudLayer->addChild(deco, kToolZOrder);
        // Hiding the button later restores this position, so it is saved before the breathing
        // action starts.
        deco->saveCurrentProperties();
        HVActionHelper::playBreathAction(deco, false, kDecoBreathFactor);
    }
}
