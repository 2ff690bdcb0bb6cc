#pragma once
#include <string>

#include "config/ConfigDataTemplate.h"

/// One category of an item picker: its items, selection rules and icons.
struct ScrollCategoryConfig {
    std::string categoryId;
    /// Title text; informational only.
    std::string displayName;
    /// Item count: decimal digits N, optionally followed by "+1" for a leading cancel item 0.
    std::string itemCount;
    /// Several items may be selected at once.
    bool multiSelect = false;
    /// A tap on the selected item deselects it.
    bool tapDeselects = false;
    /// An item dragged out leaves the list and the category keeps no selection.
    bool dragConsumes = false;
    /// Picture of the category's icon in the category column.
    std::string categoryIcon;
    /// Folder of the item icons, ending in "/".
    std::string itemIconFolder;
    /// Unused number carried by the table.
    float extraFloat = 0.0f;

    /// Picture of every category's cancel item 0.
    static constexpr const char* kCancelIcon = "game/01_common/ui/cancel.png";

    /// The row's table key.
    const std::string& key() const { return categoryId; }
    /// Builds the 22 categories and the blank row, the same in every language.
    static void InitData();

    /// N, the number of the last item.
    int itemCountValue() const;
    /// Whether item 0 is the cancel item (the count ends in "+1").
    bool hasCancelItem() const;
    /// Number of the first item: 0 with a cancel item, else 1.
    int firstItemIndex() const { return hasCancelItem() ? 0 : 1; }
    /// Icon picture of an item: the cancel icon for a cancel item 0, else folder + "%03i.png".
    std::string itemIcon(int index) const;
    /// Item-table key "<category>_<index>"; an index above N or below 0 is taken as 1.
    std::string itemKey(int index) const;
};
