/*
 * Derives the picker items from the picker categories instead of listing them one by one. The
 * build walks the category table, finds the group whose prefix starts the category key, and makes
 * one row per item number from 1 to the category's count. The group gives scale and scene folder,
 * the category gives the icon folder, and the lock list overrides the free default by item key.
 * The category table must therefore be readable before this one is built, and a category without a
 * group gets no items.
 */
#include "config/ScrollItemsConfig.h"

#include <algorithm>

#include "config/ConfigText.h"
#include "config/ScrollCategoryConfig.h"
#include "framework/GXUtilsNumberText.h"

namespace {

// Scale and scene pictures of the categories sharing a key prefix. Scene pictures lie under the
// root, in a folder named by the key after the prefix; a null root means no scene picture.
struct ItemGroup {
    const char* prefix;
    float dragScale;
    const char* imageRoot;
};

constexpr ItemGroup kGroups[] = {
    {"mirra_", 1.2f, nullptr},
    {"p012_", 1.0f, "game/03_minigame/p012/"},
    {"p002_", 1.0f, "game/02_main/"},
    {"p004_", 1.0f, "game/03_minigames/p004/"},
};

// An entry takes effect only when its id equals a built item key exactly; one that matches no
// built item is simply never found. The parameter stays text because the row stores it as text.
struct ItemLock {
    const char* itemId;
    ScrollItemLockType lockType;
    const char* lockParam;
};

// Every item not listed is free.
constexpr ItemLock kLocks[] = {
    {"mirra_crown_3", kLockHearts, "3"},
    {"mirra_crown_6", kLockHearts, "3"},
    {"mirra_crown_8", kLockHearts, "3"},
    {"mirra_crown_9", kLockRoleLevel, "2"},
    {"mirra_crown_11", kLockHearts, "3"},
    {"mirra_crown_12", kLockRoleLevel, "3"},
    {"mirra_crown_14", kLockRoleLevel, "5"},
    {"mirra_hair_3", kLockHearts, "3"},
    {"mirra_hair_5", kLockHearts, "4"},
    {"mirra_hair_7", kLockHearts, "4"},
    {"mirra_hair_8", kLockRoleLevel, "3"},
    {"mirra_hair_9", kLockHearts, "6"},
    {"mirra_hair_11", kLockDailyBonus, "0"},
    {"mirra_dress_3", kLockHearts, "5"},
    {"mirra_dress_5", kLockHearts, "5"},
    {"mirra_dress_6", kLockRoleLevel, "6"},
    {"mirra_dress_8", kLockHearts, "7"},
    {"mirra_dress_9", kLockRoleLevel, "8"},
    {"mirra_dress_11", kLockHearts, "10"},
    {"mirra_dress_12", kLockRoleLevel, "10"},
    {"mirra_dress_14", kLockDailyBonus, "0"},
    {"mirra_mask_3", kLockHearts, "3"},
    {"mirra_mask_5", kLockHearts, "4"},
    {"mirra_mask_7", kLockHearts, "6"},
    {"mirra_mask_8", kLockRoleLevel, "7"},
    {"mirra_necklace_3", kLockHearts, "3"},
    {"mirra_necklace_5", kLockHearts, "3"},
    {"mirra_necklace_7", kLockHearts, "6"},
    {"mirra_necklace_9", kLockHearts, "6"},
    {"mirra_necklace_11", kLockRoleLevel, "5"},
    {"mirra_necklace_13", kLockRoleLevel, "2"},
    {"mirra_apron_3", kLockHearts, "3"},
    {"mirra_apron_5", kLockRoleLevel, "4"},
    {"mirra_apron_7", kLockHearts, "6"},
    {"mirra_apron_8", kLockDailyBonus, "0"},
    {"p012_teapot_3", kLockHearts, "5"},
    {"p012_teapot_5", kLockHearts, "5"},
    {"p012_teacup_3", kLockHearts, "5"},
    {"p012_teacup_5", kLockHearts, "5"},
    {"p012_deco_3", kLockHearts, "3"},
    {"p012_deco_5", kLockHearts, "3"},
    {"p012_deco_7", kLockHearts, "3"},
    {"p012_deco_9", kLockHearts, "5"},
    {"p012_deco_11", kLockHearts, "5"},
    {"p002_chair_3", kLockHearts, "3"},
    {"p002_chair_4", kLockRoleLevel, "3"},
    {"p002_wall_3", kLockHearts, "8"},
    {"p002_wall_4", kLockRoleLevel, "10"},
    {"p002_floor_3", kLockHearts, "8"},
    {"p002_floor_4", kLockRoleLevel, "10"},
    {"p002_desk_3", kLockHearts, "3"},
    {"p002_desk_4", kLockRoleLevel, "6"},
    {"p002_checkout_3", kLockHearts, "3"},
    {"p002_checkout_4", kLockRoleLevel, "5"},
    {"p002_xiangce_2", kLockHearts, "6"},
    {"p002_jiangbei_3", kLockHearts, "3"},
    {"p002_jiangbei_4", kLockRoleLevel, "10"},
    {"p002_deco_3", kLockHearts, "5"},
    {"p002_deco_5", kLockHearts, "7"},
    {"p002_deco_7", kLockDailyBonus, "0"},
    {"p002_menu_3", kLockHearts, "3"},
    {"p002_menu_4", kLockRoleLevel, "9"},
    {"p002_clean_3", kLockHearts, "3"},
    {"p002_clean_4", kLockRoleLevel, "5"},
    {"p002_guilei_3", kLockHearts, "3"},
    {"p002_guilei_4", kLockRoleLevel, "6"},
    {"p002_zhaocha_3", kLockHearts, "3"},
    {"p002_zhaocha_4", kLockRoleLevel, "7"},
    {"p004_paster_3", kLockHearts, "3"},
    {"p004_paster_5", kLockHearts, "3"},
    {"p004_paster_7", kLockHearts, "3"},
    {"p004_paster_9", kLockHearts, "3"},
};

constexpr const char* kDragOffset = "{-30, 30}";

// Starts-with test: rfind with position 0 can match only at the beginning of the key. No prefix in
// the list begins another, so the order of the groups does not matter. Null means that no group
// fits.
const ItemGroup* groupOf(const std::string& categoryId) {
    for (const ItemGroup& group : kGroups)
        if (categoryId.rfind(group.prefix, 0) == 0) return &group;
    return nullptr;
}

// Linear search by full item key, run once per item while the table is built. The iterators of a
// built-in array are plain pointers, so the one found can be returned as it is; the end pointer
// must become null, as it points to no entry.
const ItemLock* lockOf(const std::string& itemId) {
    const auto it = std::find_if(std::begin(kLocks), std::end(kLocks),
                                 [&](const ItemLock& lock) { return itemId == lock.itemId; });
    return it == std::end(kLocks) ? nullptr : it;
}

// Item 3 of category "p002_chair" gets the key "p002_chair_3" and the picture name "003.png". Its
// drag file is the category's icon folder plus that name. Its scene picture is the group root,
// then "chair" (the key without "p002_"), giving "game/02_main/chair/003.png". The fields not set
// here keep their defaults, so the item is dragged as a sprite and owned under its item key.
ScrollItemsConfig makeItem(const ScrollCategoryConfig& category, const ItemGroup& group, int number) {
    ScrollItemsConfig item;
    item.itemId = category.categoryId + "_" + std::to_string(number);
    item.dragScale = group.dragScale;
    item.dragOffset = kDragOffset;
    const std::string picture = config::threeDigits(number) + ".png";
    item.dragFile = category.itemIconFolder + picture;
    if (group.imageRoot)
        item.imageFile = group.imageRoot + category.categoryId.substr(std::string(group.prefix).size()) + "/" + picture;
    const ItemLock* lock = lockOf(item.itemId);
    item.lockType = lock ? lock->lockType : kLockFree;
    item.lockParam = lock ? lock->lockParam : "0";
    return item;
}

}  // namespace

void ScrollItemsConfig::InitData() {
    using Table = ConfigDataTemplate<ScrollItemsConfig>;
    if (!Table::needsBuild()) return;
    for (const auto& entry : ConfigDataTemplate<ScrollCategoryConfig>::getMapData()) {
        const ScrollCategoryConfig& category = *entry.second;
        const ItemGroup* group = groupOf(category.categoryId);
        if (!group) continue;  // the blank row
        // Numbers start at 1 even when the category has a cancel item 0, so the cancel item never
        // gets a row or a lock. A count of 0 adds nothing.
        for (int number = 1; number <= category.itemCountValue(); ++number)
            Table::add(makeItem(category, *group, number));
    }
}

// Returns a reference into this row, so it is valid only as long as the row is. Texts of one or
// two characters count as no key.
const std::string& ScrollItemsConfig::ownershipKey() const { return ownKey.size() > 2 ? ownKey : itemId; }

int ScrollItemsConfig::lockParamValue() const { return gxtext::readInt(lockParam); }
