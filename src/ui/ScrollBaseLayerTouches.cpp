// Touches on item icons: which touches start, drag-out of a copy, taps and the dialogs of locked items.
#include <algorithm>

#include "app/Common.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "engine/WeakNode.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/ScrollBaseLayer.h"
#include "ui/VScrollLayer.h"

namespace {

constexpr const char* kTapThrottleKey = "fast_click";
// Shortest time between two accepted taps on items, in milliseconds.
constexpr int64_t kTapThrottleMs = 300;
// A drag-out: more than 10 points towards the middle, never 50 across, sideways share 20 of 50.
constexpr float kDragOutShare = 20.0f;
constexpr float kDragOutDrift = 50.0f;
constexpr float kDragOutDistance = 10.0f;

}  // namespace

bool ScrollBaseLayer::itemTouchAble(engine::Node* node, GXTouchEvent* event) {
    // The idle timer is stopped when a touch begins and started again in itemTouchEnd, so the
    // panel does not slide away under a finger.
    cancelAutoHide();
    if (_itemTouchAbleCallback) return _itemTouchAbleCallback(node, event);
    return isItemTouchAble(node, event);
}

// Besides answering, this sets the flag that doItemWillMoveTo reads to allow dragging. A page
// callback that answers without calling it leaves the flag as it was.
bool ScrollBaseLayer::isItemTouchAble(engine::Node* node, GXTouchEvent* event) {
    if (_itemList->isScrollPaused()) return false;
    const GXBase* base = GXBase::convertToGXBase(node);
    // Only the cancel item is clickable, and it alone stays in the list.
    _isItemDragAble = !(base && base->isClickAble());
    if (!dynamic_cast<GXSprite*>(node)) return false;
    // The touch must lie inside the list's window, not just on the icon. User data means a copy is
    // already being carried, so a second touch on that icon is refused.
    return GXUtils::isVisibleInParent(node) && event && event->touch &&
           _itemList->containsTouchLocation(event->touch) && !node->getUserData();
}

bool ScrollBaseLayer::itemWillMoveTo(engine::Node* node, GXTouchEvent* event) {
    if (_itemWillMoveToCallback) return _itemWillMoveToCallback(node, event);
    return doItemWillMoveTo(node, event);
}

// Answers false on every path because the icon itself stays in place; only its copy follows the
// finger.
bool ScrollBaseLayer::doItemWillMoveTo(engine::Node* node, GXTouchEvent* event) {
    auto* icon = dynamic_cast<GXSprite*>(node);
    if (!_isItemDragAble || !icon || !event) return false;
    const bool locked = _itemStates[getItemConfigKey(icon)] != kItemAvailable;
    // Out means towards the middle of the screen: left from a right-hand panel, right from a
    // left-hand one.
    const bool draggedOut = isRightSide() ? event->isDragOutLeft(kDragOutShare, kDragOutDrift, kDragOutDistance)
                                          : event->isDragOutRight(kDragOutShare, kDragOutDrift, kDragOutDistance);
    if (!draggedOut) {
        // Once a copy exists it follows the finger even when the movement no longer counts as a
        // drag-out. Without a copy this does nothing.
        if (!locked) moveDragCopy(icon, event);
        return false;
    }
    // Pulling out a locked item acts like a tap and opens its dialog. Cancelling the touch
    // afterwards keeps further movement from opening it again.
    if (locked) {
        clickedItem(icon, event);
        icon->cancelThisTouch(event->touch);
        return false;
    }
    // The copy was made by an earlier move of this touch, so it is only moved and no second one is
    // created.
    if (icon->getUserData()) {
        moveDragCopy(icon, event);
        return false;
    }
    stopDragTip();
    if (createDragoutNodeInTouch(icon, event)) {
        if (_itemDragOutCallback) _itemDragOutCallback(icon, event);
    } else {
        // No copy to carry: the rest of this touch scrolls the list.
        icon->cancelThisTouch(event->touch);
    }
    return false;
}

// The icon's user data points to the copy while a drag runs and is null otherwise. The copy moves
// by the step since the last event: from (100, 50) a step of (4, -2) leads to (104, 48).
void ScrollBaseLayer::moveDragCopy(GXSprite* icon, GXTouchEvent* event) {
    auto* copy = static_cast<engine::Node*>(icon->getUserData());
    if (!copy) return;
    copy->setPosition(copy->getPosition() + engine::Vec2(event->stepX, event->stepY));
    if (_itemDragMoveCallback) _itemDragMoveCallback(icon, event);
}

void ScrollBaseLayer::itemTouchEnd(engine::Node* node, GXTouchEvent* event) {
    if (_itemTouchEndedCallback) {
        _itemTouchEndedCallback(node, event);
    } else {
        stopDragTip();
        doItemTouchEnded(node, event);
    }
    dealAutoHide();
}

void ScrollBaseLayer::doItemTouchEnded(engine::Node* node, GXTouchEvent* event) {
    auto* icon = dynamic_cast<GXSprite*>(node);
    if (!icon) return;
    // The end of a drag is not a tap. A page callback takes over the finished drag entirely;
    // without one the list merely scrolls again.
    if (icon->getUserData()) {
        if (_itemDragEndCallback) _itemDragEndCallback(icon, event);
        else _itemList->resumeScroll();
        return;
    }
    if (event && event->isClick() && HVUtils::canClick(kTapThrottleKey, kTapThrottleMs)) clickedItem(icon, event);
}

// Handles a tap, and also choices made by code when an item unlocks or is collected. In those
// cases the event is null, and the click callback receives that null.
void ScrollBaseLayer::clickedItem(GXSprite* icon, GXTouchEvent* event) {
    if (!icon) return;
    // Kept with a reference so that celebrateUnlock can later tell whether the item that unlocked
    // is the one last tapped.
    engine::assignRetained(_lastClickedItem, icon);
    const int index = static_cast<int>(icon->getUserTag());
    // An index of 0 or below has no item key, so nothing is selected or played and the page alone
    // reacts.
    if (index <= 0) {
        if (_itemClickCallback) _itemClickCallback(icon, event);
        return;
    }
    Common::sound.play(kItemTapSound);
    const _eItemState state = _itemStates[getItemConfigKey(icon)];
    // A locked item is neither selected nor reported to the click callback.
    if (state != kItemAvailable) {
        openLockDialog(icon, state, getItemConfig(icon));
        return;
    }
    const bool cancelAble =
        getCategoryConfig(icon).tapDeselects ||
        std::find(_clickCancelAbleCategories.begin(), _clickCancelAbleCategories.end(), _category) !=
            _clickCancelAbleCategories.end();
    const GXBase* background = GXBase::convertToGXBase(icon->getParent());
    // A second tap turns the item off only where the category's row or the page's list permits it.
    // Elsewhere tapping a selected item leaves it selected.
    const bool selected = !(cancelAble && background && background->isSelected());
    // Recorded before the click callback runs, so the callback already sees the new selection.
    setItemIsSelected(_category, index, selected, icon->getUserString().c_str());
    HVActionHelper::playBounceAction(icon, 1, false);
    if (_itemClickCallback) _itemClickCallback(icon, event);
}

void ScrollBaseLayer::openLockDialog(GXSprite* icon, _eItemState state, const ScrollItemsConfig& row) {
    engine::Node* parent = getParent();
    switch (state) {
        case kItemCostsHearts: {
            // Exactly the price is enough: with a price of 30, 30 hearts offer the purchase and 29
            // do not.
            const bool enough = GameSaveData::getInstance()->getGameHeartCnt() >= row.lockParamValue();
            const std::string key = icon->getUserString() + "_" + std::to_string(static_cast<int>(icon->getUserTag()));
            GameUtils::showDialog(enough ? DIALOG_USE_STAR : DIALOG_NO_STAR, key, heartsAnswer(this, row), parent,
                                  enough ? icon : nullptr, true);
            break;
        }
        case kItemFromDailyBonus:
            GameUtils::showDialog(DIALOG_DAILY_TIPS, row.lockParam, nullptr, parent, icon, false);
            break;
        case kItemNeedsRoleLevel:
            GameUtils::showDialog(DIALOG_NO_LEVEL, row.lockParam, nullptr, parent, icon, false);
            break;
        case kItemAvailable: break;
    }
}

std::function<void(const std::string&, const std::string&)> ScrollBaseLayer::heartsAnswer(
    ScrollBaseLayer* picker, const ScrollItemsConfig& row) {
    // The dialog may still be open when the picker is gone, so the answer holds the picker weakly
    // and its own copy of the row.
    const engine::WeakNode<ScrollBaseLayer> weak(picker);
    return [weak, row](const std::string& key, const std::string& answer) {
        if (answer != "YES") return;
        GameSaveData* save = GameSaveData::getInstance();
        // Read again when the answer comes, since the count may have changed while the dialog was
        // open.
        const int hearts = save->getGameHeartCnt();
        const int price = row.lockParamValue();
        // The not-enough-hearts dialog gets this answer too: never pay what the hearts do not reach.
        if (hearts < price) {
            engine::log("ScrollBaseLayer: %d hearts do not pay %d for %s; nothing bought", hearts, price, key.c_str());
            return;
        }
        // With 50 hearts and a price of 30, 20 are saved.
        save->setGameHeartCnt(hearts - price, true);
        // An item owned under its own key is looked up there.
        save->setItemGetted(row.ownKey.size() > 2 ? row.ownKey : key);
        // The purchase is saved with or without the picker. If it still exists, the refresh finds
        // the item owned, unlocks it and selects it if it was the last one tapped.
        if (ScrollBaseLayer* alive = weak.get()) alive->refreshItems(0.0f);
    };
}
