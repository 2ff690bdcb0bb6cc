/*
 * Creates a page's widgets around its play area: the heart counter and level badge on the HUD, the
 * guest-need bubble, the pet tip and two dialogs. The heart and level need the top HUD layer first
 * and are left parked off screen, marked hidden. Game state kept in GameSaveData decides whether a
 * bubble or tip exists and what it shows. The pet tip is optional, so its wrappers do nothing and
 * its item checks answer false when it was not created.
 */
#include "app/PBase.h"

#include <cstdio>

#include "base/Log.h"
#include "characters/Heart.h"
#include "characters/Leave.h"
#include "characters/Level.h"
#include "characters/MainGuestNeed.h"
#include "characters/Nochair.h"
#include "characters/Pettips.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "state/HVUtils.h"
#include "ui/StarProgressBar.h"

using engine::Vec2;

namespace {

constexpr int kHeartZOrder = 1005;
constexpr int kLevelZOrder = 1000;
/// Guest-need bubble, pet tip and no-chair dialog: just below the HUD layers.
constexpr int kBelowHudZOrder = PBase::kHudZOrder - 1;
constexpr int kLeaveDialogZOrder = PBase::kHudZOrder + 200;
/// The heroine's bubble icon points at one of the pages 1..7.
constexpr int kBubblePageCount = 7;
constexpr int kHeroine = 0;

/// Click and idle animations, press effect, rest properties at the place, then waiting hidden off the side.
void prepareWidget(GXButton* widget, _eDirection hiddenSide) {
    widget->setClickAniType(GXButton::kClickAniPulse);
    widget->setNormalAniType(GXButton::kNormalAniWobble);
    widget->defaultClickMoveEffect();
    // Must come before the move off screen: it stores the place the caller has just set, and after
    // the move it would store the hidden place as the rest position.
    widget->saveCurrentProperties();
    HVUtils::setNodeOutScreen(widget, hiddenSide);
    widget->setUserString(PBase::kMarkHidden);
}

}  // namespace

void PBase::initHeart() {
    // A second call keeps the existing heart; without the layer nothing is made, so a later call
    // can still create it.
    if (_heart || !_topHudLayer) return;
    _heart = Heart::create();
    if (!_heart) {
        engine::log("PBase: no heart counter");
        return;
    }
    _heart->setPosition(getButtonPosition(true, 2, 1) + Vec2(-5.0f, -10.0f));
    _topHudLayer->addChild(_heart, kHeartZOrder);
    prepareWidget(_heart, kDirectionTop);
    GameSaveData::getInstance()->setSceneHeartNode(_heart);
}

void PBase::initLevel() {
    if (_level || !_topHudLayer) return;
    _level = Level::create();
    if (!_level) {
        engine::log("PBase: no level widget");
        return;
    }
    _level->setPosition(getButtonPosition(true, 1, 2) + Vec2(0.0f, 10.0f));
    _topHudLayer->addChild(_level, kLevelZOrder);
    prepareWidget(_level, kDirectionLeft);
}

GXBase* PBase::getLevelWidget() const { return _level; }

// Moves the stored index on once the page it points at is open. Index i stands for page i + 1: on
// page 3 with index 2 it stores 3, and on page 7 with index 6 it wraps to 0. On other pages the
// stored value stays, even when it was out of range and read as 0 here.
void PBase::setMirraBubbleIcon() {
    GameSaveData* state = GameSaveData::getInstance();
    int index = state->getMirraIconIndex();
    if (index < 0 || index >= kBubblePageCount) index = 0;
    const int number = getGameNumber();
    if (number == index + 1) state->setMirraIconIndex(number % kBubblePageCount);
}

void PBase::initGuestNeed() {
    GameSaveData* state = GameSaveData::getInstance();
    int character = kHeroine;
    if (!state->getIsMiniGameFromRecipe()) {
        // Outside the recipe route the bubble belongs to the guest at the selected desk; a
        // negative desk or a guest number of 0 or less means no bubble.
        const int desk = state->getSaveSelGameDeskIndex();
        character = desk >= 0 ? state->getGuestNoByDeskIndex(desk) : 0;
        if (character <= 0) return;
    }
    _guestNeed = MainGuestNeed::create(character, getGameNumber());
    if (!_guestNeed) return;
    // Starts invisible; the cook callback is what starts the game from the bubble.
    _guestNeed->setVisible(false);
    addChild(_guestNeed, kBelowHudZOrder);
    _guestNeed->setCookCallBack([this] { startGame(); });
}

void PBase::initPettips() {
    const std::string icon = GameSaveData::getInstance()->getNeedIconName();
    if (icon.empty()) return;
    _petTips = Pettips::create(icon);
    if (_petTips) addChild(_petTips, kBelowHudZOrder);
}

void PBase::initProgressBar() { _starProgressBar = StarProgressBar::create(this, kDirectionLeft); }

void PBase::showPettips() {
    if (_petTips) _petTips->show();
}

void PBase::showPettips(SKE_DIR side) {
    if (_petTips) _petTips->show(side);
}

void PBase::completePettips() {
    if (_petTips) _petTips->complete();
}

void PBase::hidePettips() {
    if (_petTips) _petTips->hide();
}

bool PBase::isRightItem(GXSprite* sprite) const { return _petTips && _petTips->isRightItem(sprite); }

// Tells whether a child named by three digits is the item the tip wants. With 12 children it tries
// "001" to "012", so numbering must start at 001 without gaps to be covered fully.
bool PBase::isNeedShowPettips(engine::Node* node) const {
    if (!node || !_petTips) return false;
    const int count = static_cast<int>(node->getChildrenCount());
    for (int i = 1; i <= count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d", i);
        if (isRightItem(dynamic_cast<GXSprite*>(node->getChildByName(name)))) return true;
    }
    return false;
}

void PBase::showLeaveGuestDialog() {
    Leave* dialog = Leave::create();
    if (!dialog) return;
    dialog->setPosition(Vec2(_winSize.width / 2, _winSize.height / 2));
    addChild(dialog, kLeaveDialogZOrder);
    dialog->setOnYesClick([this](engine::Node* node, GXTouchEvent* event) { onLeaveGuestYesClick(node, event); });
    dialog->setOnNoClick([this](engine::Node* node, GXTouchEvent* event) { onLeaveGuestNoClick(node, event); });
    dialog->setMaskDuration(0.0f);
    dialog->showDialog();
}

void PBase::showNochairDialog() {
    Nochair* dialog = Nochair::create();
    if (!dialog) return;
    dialog->setPosition(Vec2(_winSize.width / 2, _winSize.height / 2));
    addChild(dialog, kBelowHudZOrder);
    dialog->setOnCloseClick([this](engine::Node* node, GXTouchEvent* event) { onNoChairNoClick(node, event); });
    dialog->showDialog();
}
