// The counter's content, its stored count and the refresh on "star_change_notify".

#include <algorithm>
#include <cstdio>

#include "base/Log.h"
#include "characters/Heart.h"
#include "characters/RewardFlight.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXLayer.h"
#include "state/GameSaveData.h"

namespace {

constexpr const char* kCounterLayer = "star_bar_layer";
constexpr const char* kCounterLabel = "star_lbl";
constexpr const char* kChangeEvent = "star_change_notify";

}  // namespace

Heart* Heart::create() { return engine::createAutoreleased<Heart>(); }

bool Heart::init() {
    if (!GXSpriteImageView::init()) return false;
    counterLayer_ = rewardflight::adoptLayoutLayer(this, kCounterLayer, "Heart");
    if (!counterLayer_) return false;
    counterLabel_ = dynamic_cast<engine::Label*>(counterLayer_->getChildByName(kCounterLabel));
    if (!counterLabel_) {
        engine::log("Heart: \"%s\" has no label \"%s\"; no counter", kCounterLayer, kCounterLabel);
        return false;
    }
    // A change of 0 writes the saved count back clamped and fills heartCount_ from it.
    addHeartCnt(0, false);
    displayedCount_ = heartCount_;
    showCount(displayedCount_);
    return true;
}

void Heart::updateHeartCount(int delta) {
    // The sum starts from the store, not from heartCount_, because another page's counter may have
    // changed the count since.
    GameSaveData* save = GameSaveData::getInstance();
    // In 64 bits, so that a delta near the int limits clamps instead of overflowing.
    const long long sum = static_cast<long long>(save->getGameHeartCnt()) + delta;
    // With 9998 stored, a delta of 5 gives 10003 and stores 9999; with 3 stored, a delta of -5
    // stores 0.
    heartCount_ = static_cast<int>(std::clamp<long long>(sum, 0, kMaxHearts));
    save->setGameHeartCnt(heartCount_, false);
}

void Heart::addHeartCnt(int delta, bool show) {
    updateHeartCount(delta);
    if (show) showCount(heartCount_);
}

void Heart::showCount(int count) {
    char text[16];
    // A count of 7 reads "07" and 123 reads "123"; 16 bytes hold any int.
    std::snprintf(text, sizeof text, "%02d", count);
    counterLabel_->setString(text);
}

void Heart::onEnterTransitionDidFinish() {
    GXButton::onEnterTransitionDidFinish();
    // The transition can finish more than once, and a second listener would overwrite the only
    // pointer by which onExit removes the first.
    if (changeListener_) return;
    changeListener_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        kChangeEvent, [this](engine::EventCustom*) { showCount(GameSaveData::getInstance()->getGameHeartCnt()); });
}

void Heart::onExit() {
    GXButton::onExit();
    if (!changeListener_) return;
    // The listener captures this, so it must not stay registered once the counter leaves its page.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(changeListener_);
    changeListener_ = nullptr;
}
