/*
 * Builds the page's standard HUD buttons, places them on a grid measured from the upper screen
 * corners and handles their clicks. Creation leaves a button outside the screen, marked hidden and
 * with its rest position saved; the HUD moves later bring it in by that mark and position. The
 * paster and deco buttons are shown through Interaction instead, and take touches only once their
 * show has ended. Clicks that leave the page disable touch input before the scene changes.
 */
#include "app/PBase.h"

#include "app/Common.h"
#include "app/Loading.h"
#include "app/trkit/TRPopupMenu.h"
#include "base/Log.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXButton.h"
#include "framework/GXUtils.h"
#include "state/HVUtils.h"
#include "ui/Interaction.h"

using engine::Vec2;

namespace {

constexpr float kColumnSpacing = 104.0f;
constexpr float kFirstColumnInset = 52.0f;
constexpr float kRowSpacing = 120.0f;
constexpr float kFirstRowInset = 60.0f;
constexpr int kButtonZOrder = 100;

constexpr const char* kHomePicture = "button/home.png";
constexpr const char* kBackPicture = "button/back.png";
constexpr const char* kCameraPicture = "button/camera.png";
constexpr const char* kNextPicture = "button/next.png";
constexpr const char* kPasterPicture = "game/03_minigames/p004/paster.png";
constexpr const char* kNextHintParticle = "particles/hint.plist";
constexpr int kNextHintZOrder = 200;

constexpr const char* kClickSound = "Common:button";
constexpr int64_t kBackThrottleMs = 100;
constexpr int64_t kCameraThrottleMs = 2000;
constexpr const char* kCameraThrottleKey = "camera";
constexpr float kHomeLeaveDelay = 0.2f;

constexpr TRAniTypeShow kPasterShowKind = 0;
constexpr TRAniTypeShow kDecoShowKind = 3;
constexpr TRAniTypeIdle kDecoIdleKind = 0;

}  // namespace

// Columns and rows count from 1, and columns run inwards from the chosen side. Column 1 lies 52
// from the edge and column 2 lies 156 (104 * 2 - 52); row 1 lies 60 below the top and row 2 lies
// 180.
Vec2 PBase::getButtonPosition(bool left, int column, int row) const {
    const float inset = kColumnSpacing * column - kFirstColumnInset;
    const float x = left ? _visibleRect.getMinX() + inset : _visibleRect.getMaxX() - inset;
    return Vec2(x, _visibleRect.getMaxY() - (kRowSpacing * row - kFirstRowInset));
}

GXButton* PBase::createButton(const std::string& file, bool left, int column) {
    // A button of a missing picture would be an invisible hit area.
    if (!_topHudLayer || !engine::TextureCache::getInstance()->addImage(file)) {
        engine::log("PBase: HUD button %s cannot be made", file.c_str());
        return nullptr;
    }
    GXButton* button = GXButton::create(file);
    if (!button) return nullptr;
    button->setClickAniType(GXButton::kClickAniPulse);
    button->setNormalAniType(GXButton::kNormalAniWobble);
    _topHudLayer->addChild(button, kButtonZOrder);
    button->setPosition(getButtonPosition(left, column, 1));
    // The rest place must be saved before the button is moved out, because showing it later moves
    // it back to the saved position.
    button->saveCurrentProperties();
    HVUtils::setNodeOutScreen(button, kDirectionTop);
    button->setUserString(kMarkHidden);
    return button;
}

void PBase::initCommonButtons() {
    // Home and back take the same place at the left, so a page is expected to show one of them at
    // a time. Camera and next also start in one place at the right, but there the camera gives way
    // to the second column.
    _homeButton = createButton(kHomePicture, true, 1);
    if (_homeButton) _homeButton->setOnClick([this](engine::Node*, GXTouchEvent*) { onHomeButtonClick(); });
    _backButton = createButton(kBackPicture, true, 1);
    if (_backButton)
        _backButton->setOnClick([this](engine::Node* node, GXTouchEvent* event) { onBackButtonClick(node, event); });
    _cameraButton = createButton(kCameraPicture, false, 1);
    if (_cameraButton)
        _cameraButton->setOnClick([this](engine::Node* node, GXTouchEvent* event) { onCameraButtonClick(node, event); });
    _nextButton = createButton(kNextPicture, false, 1);
    if (!_nextButton) return;
    _nextButton->setOnClick([this](engine::Node* node, GXTouchEvent* event) { onNextButtonClick(node, event); });
    if (engine::ParticleSystemQuad* hint = HVUtils::playParticle(kNextHintParticle, _nextButton, kNextHintZOrder)) {
        // The particle has to outlive its own run: showing the button restarts it and hiding the
        // button stops it, both through this user reference.
        hint->setAutoRemoveOnFinish(false);
        _nextButton->setUserRef(hint);
    }
    _nextButton->setVisible(false);
}

void PBase::initPasterButton() {
    _pasterButton = createButton(kPasterPicture, false, 2);
    if (!_pasterButton) return;
    _pasterButton->setOnClick([this](engine::Node* node, GXTouchEvent* event) { onPasterButtonClick(node, event); });
    _pasterButton->setVisible(false);
}

void PBase::onHomeButtonClick() {
    const std::string key = getUmengKeyMiniGameBack();
    if (!key.empty()) GXUtils::umengEvent1(isLockMiniGameBack() ? "gameBack_pack" : "gameBack_free", key.c_str());
    // No further touch may reach the page before it changes.
    setEnabled(false, true);
    Common::sound.play(kClickSound);
    // Touches are already off during these 0.2 seconds, which leave the click sound and the press
    // animation time before the page goes.
    HVUtils::delayExecuteWithNode(this, kHomeLeaveDelay,
                                  engine::CallFunc::create([] { Loading::gotoScene(GAME_RESTAURANT, nullptr); }));
}

void PBase::onBackButtonClick(engine::Node*, GXTouchEvent*) {
    if (!GXUtils::canClick("", kBackThrottleMs)) return;
    // The throttle covers only 100 ms, so the button is also disabled to keep a later tap from
    // asking for the scene again.
    if (_backButton) _backButton->setEnabled(false, true);
    pauseGame();
    Common::sound.play(kClickSound);
    Loading::gotoScene(GAME_RESTAURANT, nullptr);
}

void PBase::onCameraButtonClick(engine::Node*, GXTouchEvent*) {
    // A second photo within two seconds is ignored. The throttle has its own key, apart from the
    // empty one of the back button.
    if (GXUtils::canClick(kCameraThrottleKey, kCameraThrottleMs)) showSnapshot(nullptr);
}

void PBase::onNextButtonClick(engine::Node*, GXTouchEvent*) {
    Common::sound.play(kClickSound);
    onVNextButtonClick();
}

void PBase::onVNextButtonClick() { hideNextButton(); }

void PBase::onPasterButtonClick(engine::Node*, GXTouchEvent*) { hidePasterButton(); }

void PBase::onDecoButtonClick(engine::Node* node, GXTouchEvent*) {
    if (_popupMenu) _popupMenu->closeMenu(true, false);
    Interaction::stopIdle(node);
    hideDecoButton();
}

void PBase::showPasterButton() {
    if (!_pasterButton) return;
    GXButton* paster = _pasterButton;
    // Touches stay off until the show's end function runs, so the button cannot be clicked while
    // it is still appearing.
    paster->setEnabled(false, true);
    Interaction::showWithEndFunc(paster, kPasterShowKind,
                                 engine::CallFunc::create([paster] { paster->setEnabled(true, true); }));
}

void PBase::hidePasterButton() {
    if (!_pasterButton) return;
    _pasterButton->setEnabled(false, true);
    _pasterButton->setVisible(false);
}

void PBase::showDecoButton() {
    if (!_decoButton) return;
    Common::showAds(false);
    GXSprite* deco = _decoButton;
    deco->setEnabled(false, true);
    // The idle animation starts only after the show has ended, so the two do not drive the same
    // sprite at once.
    Interaction::showWithEndFunc(deco, kDecoShowKind, engine::CallFunc::create([deco] {
                                     deco->setEnabled(true, true);
                                     Interaction::idle(deco, kDecoIdleKind, 0.0f, 1.0f, nullptr);
                                 }));
}

void PBase::hideDecoButton() {
    if (!_decoButton) return;
    Interaction::stopIdle(_decoButton);
    // Whatever still runs on the button is stopped before its position is restored, or it could
    // move the button away again. The next show then starts from the rest place.
    _decoButton->stopAllActions();
    _decoButton->setVisible(false);
    _decoButton->restoreSavedPosition(0.0f);
    GXUtils::hideAds();
}
