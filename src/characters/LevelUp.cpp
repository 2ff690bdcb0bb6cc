/*
 * Shows the level-up dialog over a page and waits for one tap to close it. show picks one of two
 * panels from the previous level: the portraits of both levels with the unlocked items, or the
 * hearts. A full-screen catcher takes the tap, but only from 3 seconds after show. closeOnTap then
 * closes the dialog, pays the hearts if show chose them and runs the close callback; paysHearts
 * carries that choice from show to the tap.
 */
#include "characters/LevelUp.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/Common.h"
#include "app/PBase.h"
#include "characters/Heart.h"
#include "base/Log.h"
#include "config/ScrollItemsConfigMapLevel.h"
#include "engine/Director.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr const char* kLayoutFile = "game/json/levelup.json";
constexpr const char* kSound = "Common:022";
constexpr const char* kAnalyticsEvent = "level_up";
/// From this previous level on the dialog shows the hearts panel.
constexpr int kHeartsPanelLevel = 10;
constexpr int kIconSlots = 4;
/// Right shift of the shown icons by their count (1..4), which centres the row.
constexpr float kRowShift[kIconSlots] = {170.0f, 115.0f, 50.0f, 0.0f};
constexpr int kTouchCatcherZOrder = 800;
constexpr float kTapDelay = 3.0f;
constexpr int kAnimationKind = 2;
constexpr int kLevelOverTenHearts = 5;

std::string portraitOf(int level) { return GXUtils::stringAddInt("game/03_minigames/p007/touxiang/", level, 3) + ".png"; }

}  // namespace

LevelUp* LevelUp::create() { return engine::createAutoreleased<LevelUp>(); }

bool LevelUp::init() {
    if (!GXLayer::init()) return false;
    GXLayerJson* built = GXLayerJson::create(kLayoutFile);
    if (!built) {
        engine::log("LevelUp: %s cannot be built; no level-up dialog", kLayoutFile);
        return false;
    }
    TRModalDialogEx* modal = TRModalDialogEx::addCentred(this, built);
    if (!modal) return false;
    layout.reset(built);
    dialog.reset(modal);

    levelLow = built->getSubSprite("levellow");
    levelHigh = built->getSubSprite("levelhigh");
    level10Layer = built->getSubNode("level10");
    level11Layer = built->getSubNode("level11");
    for (Node* panel : {level10Layer, level11Layer})
        if (panel) panel->setVisible(false);
    // Only logged: the dialog still opens and closes, and the later steps check these pointers
    // before use.
    if (!levelLow || !levelHigh || !level10Layer || !level11Layer)
        engine::log("LevelUp: %s lacks \"levellow\", \"levelhigh\", \"level10\" or \"level11\"", kLayoutFile);

    touchCatcher = engine::createAutoreleased<GXLayer>();
    if (!touchCatcher) return false;
    const engine::Director* director = engine::Director::getInstance();
    touchCatcher->setCustomizeTouchRect(engine::Rect(director->getVisibleOrigin(), director->getVisibleSize()), false);
    touchCatcher->setTouchSwallowsTouches(true);
    touchCatcher->noClickMoveEffect();
    touchCatcher->setOnClick([this](Node*, GXTouchEvent*) { closeOnTap(); });
    addChild(touchCatcher, kTouchCatcherZOrder);
    // Off until show's delay has passed, so an early tap does not close the dialog.
    touchCatcher->setEnabled(false, true);
    return true;
}

void LevelUp::show(int previousLevel, int newLevel) {
    Common::sound.play(kSound);
    // Going from 9 to 10 shows the items of level 10; going from 10 to 11 pays hearts.
    paysHearts = previousLevel >= kHeartsPanelLevel;
    if (paysHearts) {
        GXUtils::umengEvent1(kAnalyticsEvent, "level_over10");
        if (level11Layer) level11Layer->setVisible(true);
    } else {
        GXUtils::umengEvent1(kAnalyticsEvent, GXUtils::stringAddInt("level_", newLevel, 1).c_str());
        showUnlockedItems(previousLevel, newLevel);
    }
    if (TRModalDialogEx* modal = dialog.get()) modal->show(kAnimationKind, true);
    GXLayer* catcher = touchCatcher;
    runActionDelay(kTapDelay, [catcher] { catcher->setEnabled(true, true); });
}

void LevelUp::showUnlockedItems(int previousLevel, int newLevel) {
    if (!level10Layer) return;
    level10Layer->setVisible(true);
    if (levelLow) levelLow->loadSpriteTexture(portraitOf(previousLevel), false, true);
    if (levelHigh) levelHigh->loadSpriteTexture(portraitOf(newLevel), false, true);

    const std::vector<ScrollItemsConfig> unlocked = ScrollItemsConfigMapLevel::rewardItems(newLevel);
    const int shown = std::min(static_cast<int>(unlocked.size()), kIconSlots);
    for (int slot = 1; slot <= kIconSlots; ++slot) {
        auto* gift = dynamic_cast<GXSprite*>(level10Layer->getChildByName(GXUtils::stringAddInt("gift", slot, 3)));
        Node* frame = level10Layer->getChildByName(GXUtils::stringAddInt("f", slot, 3));
        for (Node* node : {static_cast<Node*>(gift), frame}) {
            if (!node) continue;
            node->setVisible(slot <= shown);
            // The shift is added to the current position, so this runs once per dialog. With 2
            // items, slots 1 and 2 move by 115 and the other two are hidden; with none, no slot
            // passes the test and kRowShift is not read at -1.
            if (slot <= shown) node->setPositionX(node->getPositionX() + kRowShift[shown - 1]);
        }
        if (gift && slot <= shown) gift->loadSpriteTexture(unlocked[slot - 1].dragFile, false, true);
    }
}

void LevelUp::closeOnTap() {
    // Switched off first, so a second tap cannot pay or call back again.
    touchCatcher->setEnabled(false, true);
    if (TRModalDialogEx* modal = dialog.get()) modal->close(kAnimationKind);
    if (Common::sound.isPlaying(kSound)) Common::sound.stop(kSound);
    // Paid before the callback, which may detach the dialog from the page whose counter gets the
    // hearts.
    if (paysHearts) payHearts();
    // The callback may take this dialog from its page, or set a new callback.
    retain();
    const std::function<void()> callback = std::move(closeCallback);
    // A moved-from std::function is in an unspecified state, so it is emptied here, before the
    // call, to keep a callback set during the call.
    closeCallback = nullptr;
    if (callback) callback();
    release();
}

void LevelUp::payHearts() {
    // No owner, counter or panel means no payment.
    Heart* counter = owner ? owner->getHeart() : nullptr;
    if (!counter || !level11Layer) return;
    std::vector<Node*> hearts;
    for (int number = 1; number <= kLevelOverTenHearts; ++number)
        hearts.push_back(level11Layer->getChildByName(GXUtils::stringAddInt("heart", number, 3)));
    // Missing hearts come in as null and are skipped, yet 5 hearts are paid as long as one is
    // found.
    counter->addHeart(hearts, kLevelOverTenHearts, nullptr);
}
