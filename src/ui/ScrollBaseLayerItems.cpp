/*
 * Builds the item records of a category, fills the picker's list with them and moves single items
 * in and out of it. Loading a category creates the records, or takes the delegate's, then drops
 * the items already recorded as removed and resets the item states. _items holds one reference to
 * each loaded record, including those currently out of the list, while _removedItems remembers
 * removals by key across category changes. The category and index stored on each icon and its
 * background lead from a sprite back to its table rows.
 */
#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "engine/WeakNode.h"
#include "engine/actions/InstantActions.h"
#include "framework/GXScrollItem.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "framework/GXVScrollLayer.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/ScrollBaseLayer.h"
#include "ui/VScrollLayer.h"

namespace {

/// Gap between two listed items.
constexpr float kItemSpacing = 1.0f;

/// The removal key of an item: "<category>_<index>", the index as given.
std::string removalKey(const std::string& category, int index) { return category + "_" + std::to_string(index); }

/// The background's user tag as an item index; -1 for a record without node.
int indexOf(const GXScrollItem* item) {
    const GXBase* background = item->getContentBase();
    return background ? static_cast<int>(background->getUserTag()) : -1;
}

// Null when the record has no node or its background has no sprite under the icon name, so callers
// must check.
GXSprite* iconOf(const GXScrollItem* item) {
    engine::Node* background = item->getContentNode();
    return background ? dynamic_cast<GXSprite*>(background->getChildByName(ScrollBaseLayer::kItemIconName)) : nullptr;
}

}  // namespace

// Once the picker is gone, the first two callbacks answer false and the last does nothing.
void ScrollBaseLayer::bindItemTouches(GXSprite* icon) {
    // The icon may outlive the picker once a page takes it out.
    const engine::WeakNode<ScrollBaseLayer> self(this);
    icon->setOnTouchAble([self](engine::Node* node, GXTouchEvent* event) {
        ScrollBaseLayer* picker = self.get();
        return picker && picker->itemTouchAble(node, event);
    });
    icon->setOnWillMoveTo([self](engine::Node* node, GXTouchEvent* event) {
        ScrollBaseLayer* picker = self.get();
        return picker && picker->itemWillMoveTo(node, event);
    });
    icon->setOnTouchEnded([self](engine::Node* node, GXTouchEvent* event) {
        if (ScrollBaseLayer* picker = self.get()) picker->itemTouchEnd(node, event);
    });
}

// Icon and background carry the same index and category, so lookups that start from either one
// agree: indexOf reads the background, getItemConfigKey accepts both. Null means the background or
// the icon picture could not be created.
GXScrollItem* ScrollBaseLayer::createScrollItem(const std::string& category, const std::string& iconFile, int index) {
    GXSprite* background = createRecordBackground(_itemsBg);
    if (!background) return nullptr;
    GXSprite* icon = GXSprite::create(iconFile, true);
    if (!icon) return nullptr;
    background->setScale(1.0f);

    const engine::Size size = background->getContentSize();
    icon->setName(kItemIconName);
    icon->setPosition(size.width * 0.5f, size.height * 0.5f);
    // Touches must also reach the list beneath, or a drag that begins on an icon could not scroll
    // it.
    icon->setTouchSwallowsTouches(false);
    icon->setMoveAble(true);
    // Only the cancel item is clickable, so it alone cannot be dragged out.
    icon->setClickAble(index == 0);
    icon->setUserTag(static_cast<float>(index));
    icon->setUserString(category);
    bindItemTouches(icon);
    icon->noClickMoveEffect();
    background->addChild(icon);
    background->setUserTag(icon->getUserTag());
    background->setUserString(category);
    return GXScrollItem::create(background, size.width, size.height);
}

std::vector<GXScrollItem*> ScrollBaseLayer::createScrollItems(const std::string& category) {
    std::vector<GXScrollItem*> records;
    const ScrollCategoryConfig* row = findCategoryRow(category);
    if (!row) return records;
    // The upper bound is included: a first index of 0 with a count of 5 gives six records, 0 to 5.
    // The first record that fails ends the loop, and those built before it are still returned.
    for (int index = row->firstItemIndex(); index <= row->itemCountValue(); ++index) {
        GXScrollItem* record = createScrollItem(category, row->itemIcon(index), index);
        if (!record) break;
        records.push_back(record);
    }
    return records;
}

void ScrollBaseLayer::loadItemsWithCategory(const std::string& category) {
    // Set before the records are made, since loadItems selects, filters and removes by the current
    // category.
    _category = category;
    std::vector<GXScrollItem*> records = createScrollItems(category);
    // The delegate's records replace the built ones entirely, even when it returns none.
    if (_delegate) records = _delegate->createScrollItems(this, category);
    loadItems(records);
}

void ScrollBaseLayer::loadItems(const std::vector<GXScrollItem*>& records) {
    // New records are retained before old ones are released, so a record present in both lists
    // never loses its last reference in between.
    for (GXScrollItem* record : records) record->retain();
    for (GXScrollItem* record : _items) record->release();
    _items = records;
    _itemList->initWithItems(_items, _itemRect, nullptr, false, 255, engine::Color3B::GRAY, false, false, true,
                             kItemSpacing, 0.0f);
    refreshItemsSelectState(_category);

    // A copy: removing an item may touch the list of removed keys.
    const std::vector<std::string> removed = _removedItems;
    const std::string prefix = _category + "_";
    for (const std::string& key : removed) {
        // Only this category's own keys: "p002_deco_3", not a longer category's "p002_deco_x_3".
        if (!GXUtils::startWith(key, prefix) || key.find('_', prefix.size()) != std::string::npos) continue;
        // For "p002_deco_3" the last part is "3", so item 3 is removed. Its key is already
        // recorded and is not added twice.
        const std::vector<std::string> parts = HVUtils::split(key, "_");
        removeScrollItem(_category, std::atoi(parts.back().c_str()), false, true);
    }

    _isLoadingItems = true;
    _itemStates.clear();
    // Walks _items rather than the visible list, so items removed above get a state too.
    // refreshItems then runs over this fresh map with the loading flag raised.
    for (GXScrollItem* record : _items) {
        if (GXSprite* icon = iconOf(record)) _itemStates.emplace(getItemConfigKey(icon), kItemAvailable);
    }
    refreshItems(0.0f);
    _isLoadingItems = false;

    // This kind plays its demonstration on every load, and the waiting items are refreshed when it
    // ends. For kind 1, showWithDragTip schedules that refresh.
    if (_kind == 2) {
        const float demoTime = HVActionHelper::playScrollBarDemoAction(_itemList, 0.5f, _category.c_str());
        HVUtils::delayExecuteWithNode(_itemList, demoTime,
                                      engine::CallFunc::create([this] { refreshWaitGetItems(); }));
    }
}

// The key is recorded even when another category is on show; loadItems applies it once that
// category is loaded. The record itself stays in _items.
void ScrollBaseLayer::removeScrollItem(const std::string& category, int index, bool animated, bool remove) {
    const std::string key = removalKey(category, index);
    if (std::find(_removedItems.begin(), _removedItems.end(), key) == _removedItems.end()) _removedItems.push_back(key);
    if (category != _category) return;
    const std::vector<GXScrollItem*>& listed = _itemList->getItems();
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [index](const GXScrollItem* item) { return indexOf(item) == index; });
    if (found != listed.end()) _itemList->removeItem(*found, animated, remove, nullptr);
}

void ScrollBaseLayer::resumeLists() {
    if (_categoryList) _categoryList->resumeScroll();
    _itemList->resumeScroll();
}

// Undoes removeScrollItem. True means the record is going back into the list and scrolling resumes
// when the insertion reports back; false means there was nothing to insert, and scrolling resumes
// immediately.
bool ScrollBaseLayer::insertScrollItem(const std::string& category, int index) {
    const auto removed = std::find(_removedItems.begin(), _removedItems.end(), removalKey(category, index));
    if (removed != _removedItems.end()) _removedItems.erase(removed);
    if (category == _category) {
        const std::vector<GXScrollItem*>& listed = _itemList->getItems();
        // The first listed item with an index not below the given one marks the place, which
        // relies on ascending order. With 1, 2, 5 listed, index 3 goes to position 2 and index 6
        // to the end, position 3.
        const auto after = std::find_if(listed.begin(), listed.end(),
                                        [index](const GXScrollItem* item) { return indexOf(item) >= index; });
        const int position = static_cast<int>(after - listed.begin());
        const auto record = std::find_if(_items.begin(), _items.end(),
                                         [index](const GXScrollItem* item) { return indexOf(item) == index; });
        if (record != _items.end()) {
            _itemList->insertItem(position, *record, [this](GXScrollLayer*) { resumeLists(); });
            return true;
        }
    }
    resumeLists();
    return false;
}

// Here the index is a position in the list, not an item index. A record new to the picker is
// retained once; one already in _items is only inserted again, so its references stay balanced.
void ScrollBaseLayer::addItem(int index, GXScrollItem* item) {
    if (!item) return;
    if (std::find(_items.begin(), _items.end(), item) == _items.end()) {
        item->retain();
        _items.insert(_items.begin(), item);
    }
    if (engine::Node* node = item->getContentNode()) node->setPositionX(_itemsBg->getContentSize().width * 0.5f);
    _itemList->insertItem(index, item, [this](GXScrollLayer*) { resumeLists(); });
}

// Unlike removeScrollItem, this forgets the record and notes no key: insertScrollItem can no
// longer find it, and a later load of the category is not filtered by it.
void ScrollBaseLayer::removeItem(GXScrollItem* item, bool animated) {
    if (!item) return;
    // Held across the list's removal, which still reads the record after the picker let go of it.
    item->retain();
    // Only a record found in _items gives up the reference taken by loadItems or addItem.
    const auto found = std::find(_items.begin(), _items.end(), item);
    if (found != _items.end()) {
        _items.erase(found);
        item->release();
    }
    _itemList->removeItem(item, animated, true, nullptr);
    item->release();
}

// Returns a copy, and for an unknown category a default row that carries just the id, so callers
// need no check.
ScrollCategoryConfig ScrollBaseLayer::getCategoryConfig(GXSprite* sprite) {
    const std::string category = sprite ? sprite->getUserString() : std::string();
    if (const ScrollCategoryConfig* row = findCategoryRow(category)) return *row;
    ScrollCategoryConfig blank;
    blank.categoryId = category;
    return blank;
}

std::string ScrollBaseLayer::getItemConfigKey(GXSprite* icon) {
    if (!icon) return {};
    return getCategoryConfig(icon).itemKey(static_cast<int>(icon->getUserTag()));
}

// An item without a row still yields a usable result: the key is filled in and the other fields
// keep their defaults.
ScrollItemsConfig ScrollBaseLayer::getItemConfig(GXSprite* icon) {
    const std::string key = getItemConfigKey(icon);
    if (const ScrollItemsConfig* row = ConfigDataTemplate<ScrollItemsConfig>::find(key)) return *row;
    engine::log("ScrollBaseLayer: item %s has no table row; it is free", key.c_str());
    ScrollItemsConfig blank;
    blank.itemId = key;
    return blank;
}
