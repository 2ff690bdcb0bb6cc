/*
 * Builds the strip of a scroll layer, either from prepared items laid out one after another or
 * from children already standing in the layer, and later inserts and removes items. items_ holds a
 * counted reference per entry, in order along the strip, and the node tags follow the indices. An
 * insertion or removal changes items_ and the tags at once and lets the following nodes glide; a
 * one-shot timed to the end of the glide refreshes the scroll content and calls back. For an
 * insertion that one-shot also puts the new node into the gap.
 */
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "framework/GXScrollItem.h"
#include "framework/GXScrollLayer.h"
#include "framework/GXUtils.h"

namespace {

// A running number completes these names, so that two insertions or removals pending at once have
// separate schedules.
constexpr const char* kInsertKey = "scrollInsertItemKey";
constexpr const char* kRemoveKey = "scrollRemoveItemKey";
/// Where the bottom edge search of a vertical layer's children starts.
constexpr float kNoEdge = 99999.0f;

/// One reference on a node, dropped by release or at the latest when the hold goes.
class NodeHold {
public:
    explicit NodeHold(engine::Node* node) : node_(node) {
        if (node_) node_->retain();
    }
    // The source is left empty, so when a vector of holds grows, the reference moves along and is
    // released once.
    NodeHold(NodeHold&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    NodeHold(const NodeHold&) = delete;
    NodeHold& operator=(const NodeHold&) = delete;
    NodeHold& operator=(NodeHold&&) = delete;
    ~NodeHold() { release(); }

    engine::Node* get() const { return node_; }
    void release() {
        if (engine::Node* node = std::exchange(node_, nullptr)) node->release();
    }

private:
    engine::Node* node_;
};

/// A move by the offset in the duration (after the delay when above 0), then the new place becomes the
/// base's rest position.
engine::Action* shiftThenSave(GXBase* base, float delay, float duration, const engine::Vec2& offset) {
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0.0f) steps.push_back(engine::DelayTime::create(delay));
    steps.push_back(engine::MoveBy::create(duration, offset));
    // Runs as the last step, so the saved position is the one after the move; saving earlier would
    // record the old place.
    steps.push_back(engine::CallFunc::create([base] { base->saveCurrentPosition(); }));
    return engine::Sequence::create(steps);
}

}  // namespace

// Takes the new references before dropping the old ones: an item in both lists could otherwise
// reach a count of zero in between. The entries must not be null.
void GXScrollLayer::replaceItems(const std::vector<GXScrollItem*>& items) {
    for (GXScrollItem* item : items) item->retain();
    for (GXScrollItem* item : items_) item->release();
    items_ = items;
}

void GXScrollLayer::prepareItemTouches(GXBase* base) const {
    base->setTouchSwallowsTouches(false);
    // Ahead of the layer in the fixed order, so a touch on an item reaches both.
    if (getTouchPriority() != 0) base->setTouchPriority(getTouchPriority() - 1);
}

void GXScrollLayer::onItemClicked(engine::Node* node, GXTouchEvent* event) {
    // Items scrolled out of the window are still under the finger, but clipped away.
    if (!touchRect_.containsPoint(touchInParent(event->touch))) return;
    if (onItemClick_) onItemClick_(node, event);
}

// ---- initialisers ----

bool GXScrollLayer::initWithItems(const std::vector<GXScrollItem*>& items, const engine::Rect& scrollRect,
                                  const engine::Rect* touchRect, bool lazyLoad, uint8_t effectOpacity,
                                  const engine::Color3B& effectColor, bool clickable, bool itemTouchRects,
                                  bool clip, float spacing, float startOffset) {
    itemsFromSubNodes_ = false;
    scrollRect_ = scrollRect;
    touchRect_ = touchRect ? *touchRect : scrollRect;
    preSelectedItem_ = -2;
    selectedItem_ = -1;
    lazyLoad_ = lazyLoad;
    setCustomizeTouchRect(touchRect_, true);
    spacing_ = std::max(spacing, 0.0f);
    const bool pressEffect = effectOpacity != 255 || effectColor != engine::Color3B::WHITE;

    // A rebuild from the layer's own items finds their nodes among the children it removes.
    std::vector<NodeHold> kept;
    for (GXScrollItem* item : items) kept.emplace_back(item->getContentNode());
    replaceItems(items);
    removeAllChildrenWithCleanup(true);
    if (items_.empty()) return true;
    if (clip) setClipArea(scrollRect_, true);

    const bool horizontal = isHScrollbox();
    // cursor is the leading edge of the next item; it grows to the right in a horizontal strip and
    // falls from the top in a vertical one. With an origin of 10, a start offset of 5 and no
    // spacing, a 100 wide item anchored at 0.5 lands at 15 + 50 = 65 and the next one starts at
    // 115.
    float cursor = horizontal ? scrollRect_.origin.x + startOffset : scrollRect_.getMaxY() - startOffset;
    contentWidth_ = horizontal ? 0.0f : scrollRect_.size.width;
    contentHeight_ = horizontal ? scrollRect_.size.height : 0.0f;
    GXWeakNode self(this);
    for (size_t i = 0; i < items_.size(); ++i) {
        GXScrollItem* item = items_[i];
        const float width = item->getWidth();
        const float height = item->getHeight();
        engine::Node* node = item->getContentNode();
        // An item without a node still takes up its width or height and its index, which leaves a
        // blank stretch in the strip.
        if (node) {
            GXBase* base = item->getContentBase();
            node->setTag(static_cast<int>(i));
            const engine::Vec2 anchor = node->getAnchorPoint();
            // How far the anchor sits from the item's start; 0 when the anchor is moved onto the start.
            float correction = 0.0f;
            if (horizontal) {
                if (spacing_ > 0.0f) node->setAnchorPoint(engine::Vec2(0.0f, anchor.y));
                else correction = width * anchor.x;
                node->setPositionX(cursor + correction);
            } else {
                if (spacing_ > 0.0f) node->setAnchorPoint(engine::Vec2(anchor.x, 1.0f));
                else correction = height * (1.0f - anchor.y);
                node->setPositionY(cursor - correction);
            }
            base->saveCurrentProperties();
            prepareItemTouches(base);
            base->setClickAble(clickable);
            if (pressEffect) {
                base->setEffectOpacity(effectOpacity);
                base->setEffectColor(effectColor);
            } else {
                base->noClickMoveEffect();
            }
            if (selectedSuffix_) {
                base->setSelectedSpriteSuffix(selectedSuffix_->c_str(),
                                              selectedSuffixFile_ ? selectedSuffixFile_->c_str() : nullptr, false);
            }
            if (itemTouchRects && base->getGXInstanceType() == kInstanceLayer) {
                const engine::Vec2 at = node->getPosition();
                base->setCustomizeTouchRect(
                    horizontal ? engine::Rect(-correction, touchRect_.origin.y - at.y, width, touchRect_.size.height)
                               : engine::Rect(touchRect_.origin.x - at.x, -correction, touchRect_.size.width, height),
                    true);
            }
            if (clickable) {
                // The handler belongs to the item's base, which can outlive this layer if someone
                // else holds the node, so it goes through the weak handle and does nothing once
                // that yields null.
                base->setOnClick([self](engine::Node* clicked, GXTouchEvent* event) {
                    if (auto* layer = static_cast<GXScrollLayer*>(self.get())) layer->onItemClicked(clicked, event);
                });
            }
            addChild(node);
        }
        if (horizontal) {
            cursor += width + spacing_;
            contentWidth_ += width + spacing_;
        } else {
            cursor -= height + spacing_;
            contentHeight_ += height + spacing_;
        }
    }
    contentWidth_ *= getScaleX();
    contentHeight_ *= getScaleY();
    computePageCount();
    return true;
}

bool GXScrollLayer::initWithSubNodes(bool clip) {
    itemsFromSubNodes_ = true;
    scrollRect_ = getBoundingBox();
    if (clip) setClipArea(scrollRect_, true);
    touchRect_ = scrollRect_;
    setCustomizeTouchRect(touchRect_, true);
    preSelectedItem_ = -2;
    selectedItem_ = -1;
    replaceItems({});

    const bool horizontal = isHScrollbox();
    std::vector<engine::Node*> sorted = getChildren();
    if (horizontal) {
        std::stable_sort(sorted.begin(), sorted.end(), compareNodeByPositionX);
    } else {
        std::stable_sort(sorted.begin(), sorted.end(), compareNodeByPositionY);
        std::reverse(sorted.begin(), sorted.end());
    }

    const engine::Size size = getContentSize();
    float rightmost = 0.0f;
    float lowest = kNoEdge;
    const engine::Node* previous = nullptr;
    std::vector<GXScrollItem*> found;
    for (size_t i = 0; i < sorted.size(); ++i) {
        engine::Node* child = sorted[i];
        GXBase* base = GXBase::convertToGXBase(child);
        if (!base) continue;
        prepareItemTouches(base);
        const engine::Rect box = child->getBoundingBox();
        // Non-framework children still bound the gap after their predecessor.
        const engine::Node* next = i + 1 < sorted.size() ? sorted[i + 1] : nullptr;
        GXScrollItem* item = nullptr;
        if (horizontal) {
            // Neighbouring cells meet in the middle of the gap between their boxes. With boxes at
            // 0 to 100, 120 to 220 and 240 to 340, the middle cell runs from 110 to 230 and is 120
            // wide. The first cell starts at the layer's edge and the last one ends at its own
            // box.
            const float start = previous ? (previous->getBoundingBox().getMaxX() + box.getMinX()) * 0.5f : 0.0f;
            const float end = next ? (box.getMaxX() + next->getBoundingBox().getMinX()) * 0.5f : box.getMaxX();
            item = GXScrollItem::create(base, end - start, size.height);
        } else {
            const float start = previous ? (previous->getBoundingBox().getMinY() + box.getMaxY()) * 0.5f : size.height;
            const float end = next ? (box.getMinY() + next->getBoundingBox().getMaxY()) * 0.5f : box.getMinY();
            item = GXScrollItem::create(base, size.width, start - end);
        }
        // Numbered by found and not by i, since skipped children get no item and the tag has to
        // match the index in items_.
        child->setTag(static_cast<int>(found.size()));
        found.push_back(item);
        rightmost = std::max(rightmost, box.getMaxX());
        lowest = std::min(lowest, box.getMinY());
        previous = child;
    }
    replaceItems(found);

    if (horizontal) {
        contentWidth_ = rightmost * getScaleX();
        contentHeight_ = scrollRect_.size.height;
    } else {
        contentWidth_ = scrollRect_.size.width;
        contentHeight_ = scrollRect_.size.height - lowest * getScaleY();
    }
    firstPagePosition_ = getPosition();
    computePageCount();
    return true;
}

// ---- insertion and removal ----

void GXScrollLayer::shiftItemsFrom(int first, float delay, float duration, const engine::Vec2& offset) {
    // Called after items_ has changed, so i is already the new index. The tag takes it at once,
    // while the node arrives later.
    for (int i = first; i < getItemCount(); ++i) {
        GXScrollItem* item = items_[static_cast<size_t>(i)];
        engine::Node* node = item->getContentNode();
        if (!node) continue;
        node->setTag(i);
        node->runAction(shiftThenSave(item->getContentBase(), delay, duration, offset));
    }
}

void GXScrollLayer::placeInsertedNode(engine::Node* node, const engine::Vec2& point) {
    if (node->getParent() != this) {
        // Another parent has to let go of the node before addChild. It is taken out without
        // cleanup, so its running actions and schedules are kept; the caller's hold keeps it alive
        // in between.
        if (node->getParent()) node->removeFromParentAndCleanup(false);
        addChild(node);
    }
    node->setPosition(withAlongAxis(node->getPosition(), alongAxis(point)));
    if (GXBase* base = GXBase::convertToGXBase(node)) base->saveCurrentPosition();
}

// Opens a gap at the index and returns where the node will stand once delay and duration are over.
// Without an item or a node nothing changes, the callback is not called and the zero vector comes
// back.
engine::Vec2 GXScrollLayer::insertItem(int index, GXScrollItem* item, float duration,
                                       const GXScrollCallback& callback, float delay) {
    engine::Node* node = item ? item->getContentNode() : nullptr;
    if (!node) return engine::Vec2::ZERO;
    // With three items an index of 7 becomes 3 and appends, and a negative one becomes 0.
    index = std::clamp(index, 0, getItemCount());
    item->retain();
    items_.insert(items_.begin() + index, item);
    // Shared because the one-shot's callback may be copied, while a NodeHold cannot; the copies
    // then have a single reference between them.
    auto hold = std::make_shared<NodeHold>(node);

    const bool horizontal = isHScrollbox();
    engine::Vec2 origin;
    if (itemsFromSubNodes_) origin = horizontal ? engine::Vec2::ZERO : engine::Vec2(0.0f, getContentSize().height);
    else origin = horizontal ? engine::Vec2(scrollRect_.origin.x, 0.0f) : engine::Vec2(0.0f, scrollRect_.getMaxY());
    float widthsBefore = 0.0f;
    float heightsBefore = 0.0f;
    for (int i = 0; i < index; ++i) {
        widthsBefore += items_[static_cast<size_t>(i)]->getWidth();
        heightsBefore += items_[static_cast<size_t>(i)]->getHeight();
    }
    const float width = item->getWidth();
    const float height = item->getHeight();
    const bool last = index == getItemCount() - 1;
    engine::Vec2 point;
    // The first item's content sits flush with the start of the strip, the last one's flush with
    // the end of its cell, and one in between is centred. With a zero origin, widths of 200
    // before, a cell of 120 and content 80 wide, x is 40 at index 0, 260 in the middle and 280 at
    // the end.
    if (index == 0) {
        const engine::Size size = item->getContentBase()->getContentScaleSize();
        point = engine::Vec2(origin.x + size.width * 0.5f, origin.y - size.height * 0.5f);
    } else if (last) {
        const engine::Size size = item->getContentBase()->getContentScaleSize();
        point = engine::Vec2(origin.x + widthsBefore + width - size.width * 0.5f,
                             origin.y - heightsBefore - height + size.height * 0.5f);
    } else {
        point = engine::Vec2(origin.x + widthsBefore + width * 0.5f, origin.y - heightsBefore - height * 0.5f);
    }
    node->setTag(index);

    shiftItemsFrom(index + 1, delay, duration, horizontal ? engine::Vec2(width, 0.0f) : engine::Vec2(0.0f, -height));

    // The hold lets go of the node when the one-shot runs, or when it is dropped with the layer unrun.
    scheduleOnce(
        [this, hold, point, callback](float) {
            placeInsertedNode(hold->get(), point);
            hold->release();
            refreshScrollContent();
            if (callback) callback(this);
        },
        delay + duration, GXUtils::stringAddInt(kInsertKey, ++s_scheduleNo, 1));
    // The node has not been placed yet: the part along the strip is the target, the part across it
    // is the present one.
    return withAlongAxis(node->getPosition(), alongAxis(point));
}

engine::Vec2 GXScrollLayer::addItem(GXScrollItem* item, float duration, const GXScrollCallback& callback,
                                    float delay) {
    return insertItem(getItemCount(), item, duration, callback, delay);
}

void GXScrollLayer::removeItem(int index, float duration, bool removeNode, const GXScrollCallback& callback) {
    GXScrollItem* removed = getItem(index);
    if (!removed) return;
    // Erased first, so that index now names the first item behind the removed one. The reference
    // is kept until its sizes and node have been read.
    items_.erase(items_.begin() + index);
    // Closes the gap including the spacing: an item 100 wide with a spacing of 10 pulls the
    // followers 110 to the left. In a vertical strip they move up.
    shiftItemsFrom(index, 0.0f, duration,
                   isHScrollbox() ? engine::Vec2(-(removed->getWidth() + spacing_), 0.0f)
                                  : engine::Vec2(0.0f, removed->getHeight() + spacing_));
    // Without removeNode the node stays a child of the layer at its old place, though items_ no
    // longer knows it.
    if (removeNode) {
        if (engine::Node* node = removed->getContentNode()) node->removeFromParent();
    }
    removed->release();
    scheduleOnce(
        [this, callback](float) {
            refreshScrollContent();
            if (callback) callback(this);
        },
        duration, GXUtils::stringAddInt(kRemoveKey, ++s_scheduleNo, 1));
}

void GXScrollLayer::removeItem(GXScrollItem* item, float duration, bool removeNode,
                               const GXScrollCallback& callback) {
    // Compared by pointer. An item that is not in the list is ignored, and the callback is then
    // not called.
    const auto found = std::find(items_.begin(), items_.end(), item);
    if (found == items_.end()) return;
    removeItem(static_cast<int>(found - items_.begin()), duration, removeNode, callback);
}

void GXScrollLayer::removeItem(engine::Node* node, float duration, bool removeNode,
                               const GXScrollCallback& callback) {
    removeItem(getItemIndex(node), duration, removeNode, callback);
}
