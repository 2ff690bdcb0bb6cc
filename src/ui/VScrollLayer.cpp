/*
 * Lays the items of a vertical list out from the top edge and animates the change when one enters
 * or leaves. Insertion and removal edit the shared item vector, then call refreshCoordinate to
 * start the moves and finishAfterGlide to queue the content refresh and the caller's callback. The
 * vector holds one reference per listed item: insertItem takes it and removeItem gives it back.
 */
#include "ui/VScrollLayer.h"

#include <algorithm>

#include "base/Ref.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/WeakNode.h"
#include "framework/GXScrollItem.h"
#include "state/HVUtils.h"

VScrollLayer* VScrollLayer::create() { return engine::createAutoreleased<VScrollLayer>(); }

void VScrollLayer::enableItemAt(size_t position) {
    // The list may have shrunk since the glide started.
    const std::vector<GXScrollItem*>& items = getItems();
    if (position >= items.size()) return;
    if (GXBase* base = items[position]->getContentBase()) base->setEnabled(true, true);
}

void VScrollLayer::refreshCoordinate(bool animated, int jumpIndex) {
    const std::vector<GXScrollItem*>& items = getItems();
    if (items.empty()) return;
    float top = getScrollRect().getMaxY();
    // The glide runs on the item, which may outlive this list once taken elsewhere.
    const engine::WeakNode<VScrollLayer> self(this);
    for (size_t i = 0; i < items.size(); ++i) {
        GXScrollItem* item = items[i];
        engine::Node* node = item->getContentNode();
        if (node) {
            // Cancels an earlier glide with its pending enable call, and also the fade-out and
            // hide of an item that is shown again.
            node->stopAllActions();
            node->setVisible(true);
            if (static_cast<int>(i) == jumpIndex) node->setPositionY(top);
            const engine::Vec2 place(node->getPositionX(), top);
            GXBase* base = item->getContentBase();
            if (animated) {
                node->runAction(engine::Sequence::create(
                    engine::Spawn::create(engine::FadeTo::create(kGlideTime, 255),
                                          engine::MoveTo::create(kGlideTime, place)),
                    engine::CallFunc::create([self, i] {
                        // The index is captured rather than the item, so whichever item holds that
                        // slot on arrival is enabled.
                        if (VScrollLayer* list = self.get()) list->enableItemAt(i);
                    })));
            } else {
                node->setOpacity(255);
                node->setPositionY(top);
                base->setEnabled(true, true);
            }
            node->setTag(static_cast<int>(i));
            base->setSavedPosition(place);
        }
        // An item without a content node still takes up room. With top at 500, height 100 and
        // spacing 10, the next item lies at 390.
        top -= item->getHeight() + getItemSpacing();
    }
}

void VScrollLayer::finishAfterGlide(const std::function<void(GXScrollLayer*)>& callback) {
    // The callback is captured by value because the caller's function object may be gone when the
    // delay ends.
    HVUtils::delayExecuteWithNode(this, kGlideTime, engine::CallFunc::create([this, callback] {
                                      refreshScrollContent();
                                      if (callback) callback(this);
                                  }));
}

void VScrollLayer::insertItem(int index, GXScrollItem* item, const std::function<void(GXScrollLayer*)>& callback) {
    if (!item || !item->getContentNode()) return;
    std::vector<GXScrollItem*>& items = mutableItems();
    // With three items, index 9 becomes 3 and appends, while -2 becomes 0.
    const int position = std::clamp(index, 0, static_cast<int>(items.size()));
    if (std::find(items.begin(), items.end(), item) == items.end()) {
        item->retain();
        items.insert(items.begin() + position, item);
    }
    // Comes before the layout, which reads the node's x and so needs it in this list's
    // coordinates.
    HVUtils::reorderNodeToOtherParent(item->getContentNode(), this, -1);
    refreshCoordinate(true, position);
    finishAfterGlide(callback);
}

void VScrollLayer::removeItem(GXScrollItem* item, bool animated, bool remove,
                              const std::function<void(GXScrollLayer*)>& callback) {
    if (!item) return;
    if (engine::Node* node = item->getContentNode()) {
        // A glide still running would fade the item back in and enable it again.
        node->stopAllActions();
        item->getContentBase()->setEnabled(false, true);
        node->runAction(engine::Sequence::create(engine::FadeTo::create(kFadeOutTime, 0), engine::Hide::create()));
    }
    // On this path the callback is not called.
    if (!remove) return;
    std::vector<GXScrollItem*>& items = mutableItems();
    const auto found = std::find(items.begin(), items.end(), item);
    // Only the list's own reference goes; an item that was not listed keeps its references.
    if (found != items.end()) {
        items.erase(found);
        item->release();
    }
    // The removed item is out of the vector by now, so the layout leaves its fade-out running.
    refreshCoordinate(animated, -1);
    finishAfterGlide(callback);
}
