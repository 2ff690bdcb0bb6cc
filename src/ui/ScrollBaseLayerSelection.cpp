// The selected items of each category and how the current category's items show them.
#include <algorithm>
#include <cstdio>

#include "engine/files/FileUtils.h"
#include "framework/GXScrollItem.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "ui/ScrollBaseLayer.h"

namespace {

constexpr const char* kPicture = ".png";
constexpr const char* kSelectedPicture = "_s.png";

/// "<prefix>_%03i", the key a selection is recorded under.
std::string selectedKey(const std::string& prefix, int index) {
    // The width is a minimum, so index 7 gives "_007" and 1234 gives "_1234". Even the longest
    // 32-bit value, "_-2147483648", fits the 16 bytes with its end mark.
    char digits[16];
    std::snprintf(digits, sizeof digits, "_%03i", index);
    return prefix + digits;
}

bool contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

/// The record's background and its icon; null for a record without them.
GXSprite* backgroundOf(const GXScrollItem* item) { return dynamic_cast<GXSprite*>(item->getContentNode()); }
GXSprite* iconOf(const GXSprite* background) {
    return dynamic_cast<GXSprite*>(background->getChildByName(ScrollBaseLayer::kItemIconName));
}

// Rebuilds the key from what the background carries. It matches a recorded key only if the prefix
// given to setItemIsSelected equals the background's user string.
std::string selectedKeyOf(const GXSprite* background) {
    return selectedKey(background->getUserString(), static_cast<int>(background->getUserTag()));
}

/// Shows the icon's "_s.png" picture while selected, its plain one otherwise, where that file exists.
void showSelectedPicture(GXSprite* icon, bool selected) {
    std::string file = icon->getSpriteFileName();
    // Turning "a.png" on gives "a_s.png". An icon that already shows "a_s.png" would become
    // "a_s_s.png"; the file test below then keeps the present picture.
    const bool renamed = selected ? GXUtils::replace(file, kPicture, kSelectedPicture)
                                  : GXUtils::replace(file, kSelectedPicture, kPicture);
    if (renamed && engine::FileUtils::getInstance()->isFileExist(file)) icon->loadSpriteTexture(file, false, true);
}

}  // namespace

// Records the choice under its key and redraws the list. Without a prefix the category itself
// starts the key. Categories whose row sets dragConsumes record nothing.
void ScrollBaseLayer::setItemIsSelected(const std::string& category, int index, bool selected, const char* prefix) {
    // A category without row has every flag off.
    const ScrollCategoryConfig* row = findCategoryRow(category);
    if (row && row->dragConsumes) return;
    const std::string key = selectedKey(prefix ? prefix : category, index);
    std::vector<std::string>& keys = _selectedItems[category];
    // Several items may be on together. The keys stay in the order they were chosen, and a key
    // already present is not added twice.
    if (row && row->multiSelect) {
        const auto found = std::find(keys.begin(), keys.end(), key);
        if (found != keys.end() && !selected) keys.erase(found);
        else if (found == keys.end() && selected) keys.push_back(key);
    } else {
        // Single choice: the old key goes first, so at most one remains. Deselecting any index
        // therefore empties the category.
        keys.clear();
        if (selected) keys.push_back(key);
    }
    refreshItemsSelectState(category);
}

void ScrollBaseLayer::refreshItemsSelectState(const std::string& category) {
    // The listed records belong to the current category; another category's keys are just kept in
    // the map.
    if (category != _category) return;
    const std::vector<std::string>& keys = _selectedItems[category];
    for (GXScrollItem* item : _items) {
        GXSprite* background = backgroundOf(item);
        if (!background) continue;
        const bool selected = contains(keys, selectedKeyOf(background));
        background->setIsSelected(selected);
        GXSprite* icon = iconOf(background);
        if (!icon) continue;
        icon->setIsSelected(selected);
        showSelectedPicture(icon, selected);
    }
}

// The icons come in list order, not in the order of choosing. A recorded key with no record in the
// list adds nothing.
std::vector<engine::Node*> ScrollBaseLayer::getSelectedIcons() {
    std::vector<engine::Node*> icons;
    const std::vector<std::string>& keys = _selectedItems[_category];
    for (GXScrollItem* item : _items) {
        GXSprite* background = backgroundOf(item);
        if (!background || !contains(keys, selectedKeyOf(background))) continue;
        if (GXSprite* icon = iconOf(background)) icons.push_back(icon);
    }
    return icons;
}

// Looks up with find because this method is const and must not add an entry. An unknown category
// gives an empty list.
std::vector<std::string> ScrollBaseLayer::getSelectedItemKeys(const std::string& category) const {
    const auto found = _selectedItems.find(category);
    return found == _selectedItems.end() ? std::vector<std::string>{} : found->second;
}
