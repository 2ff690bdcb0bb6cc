/*
 * Checks three linked tables: categories, the items inside them, and the rewards that name items
 * unlocked by level. A category gives a count and an icon folder, from which item keys and icon
 * paths are built; those keys must find item rows, and reward rows point back at item keys. The
 * tests cross-check these links in both directions, so adding an item usually means updating the
 * counts, the lock totals and, for a level lock, the reward lists. The fixture sets up the Chinese
 * tables, and one test switches language to show that the categories stay the same.
 */
#include <map>
#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "config/ScrollCategoryConfig.h"
#include "config/ScrollItemsConfig.h"
#include "config/ScrollItemsConfigMapLevel.h"

namespace {

using Categories = ConfigDataTemplate<ScrollCategoryConfig>;
using Items = ConfigDataTemplate<ScrollItemsConfig>;
using Rewards = ConfigDataTemplate<ScrollItemsConfigMapLevel>;

using PickerTablesTest = configtest::ChineseTablesFixture;

const ScrollCategoryConfig& category(const std::string& key) { return configtest::rowOf<ScrollCategoryConfig>(key); }

TEST_F(PickerTablesTest, CountWithPlusOneStartsWithTheCancelItem) {
    const ScrollCategoryConfig& crown = category("mirra_crown");
    // The stored count is "15+1": 15 real items, with the "+1" adding a cancel item at index 0.
    // Real items are still numbered 1 to 15.
    EXPECT_EQ(crown.itemCountValue(), 15);
    EXPECT_TRUE(crown.hasCancelItem());
    EXPECT_EQ(crown.firstItemIndex(), 0);
    EXPECT_EQ(crown.itemIcon(0), "game/01_common/ui/cancel.png");
    // The item number is padded to three digits in the icon path, while item keys such as
    // "mirra_crown_1" use the plain number.
    EXPECT_EQ(crown.itemIcon(1), "game/03_minigames/p001/icon/crown/001.png");
    EXPECT_EQ(crown.itemIcon(15), "game/03_minigames/p001/icon/crown/015.png");

    const ScrollCategoryConfig& hair = category("mirra_hair");
    EXPECT_EQ(hair.itemCountValue(), 11);
    EXPECT_FALSE(hair.hasCancelItem());
    // Without the "+1" there is no cancel item, so the first index is 1.
    EXPECT_EQ(hair.firstItemIndex(), 1);
    EXPECT_EQ(category("p002_chair").itemIcon(4), "game/02_main/chairicon/004.png");
    EXPECT_EQ(category("p012_deco").itemCountValue(), 12);
}

TEST_F(PickerTablesTest, ItemKeysClampOutOfRangeIndexesToOne) {
    const ScrollCategoryConfig& crown = category("mirra_crown");
    // The last valid crown index is 15. Index 16 and index -1 both give the key of item 1, so a
    // bad index yields a usable key instead of one without a row.
    const std::pair<int, const char*> cases[] = {
        {12, "mirra_crown_12"}, {15, "mirra_crown_15"}, {16, "mirra_crown_1"}, {-1, "mirra_crown_1"}, {1, "mirra_crown_1"},
    };
    for (const auto& [index, key] : cases) EXPECT_EQ(crown.itemKey(index), key) << index;
    EXPECT_EQ(category("p002_chair").itemKey(4), "p002_chair_4");
    EXPECT_EQ(category("p002_chair").itemKey(6), "p002_chair_1");
}

TEST_F(PickerTablesTest, CategoryRowsAndFlags) {
    EXPECT_EQ(Categories::getMapData().size(), 23u);
    // The table holds a blank row under the empty key, which makes 23 rows out of 22 real
    // categories. Code that walks the table has to skip it.
    ASSERT_NE(Categories::find(""), nullptr);
    EXPECT_EQ(Categories::find("")->extraFloat, 0.0f);

    // The pair is multiSelect and then tapDeselects. A category not listed here must have both
    // flags off.
    const std::map<std::string, std::pair<bool, bool>> flagged = {
        {"mirra_mask", {false, true}}, {"mirra_apron", {false, true}}, {"p002_deco", {true, true}}};
    int filled = 0;
    for (const auto& [key, row] : Categories::getMapData()) {
        // The blank row breaks the rules checked below: its extraFloat is 0 and not 30. The folder
        // check also calls back(), which needs a non-empty string.
        if (key.empty()) continue;
        ++filled;
        const auto it = flagged.find(key);
        const std::pair<bool, bool> flags = it == flagged.end() ? std::make_pair(false, false) : it->second;
        EXPECT_EQ(row->multiSelect, flags.first) << key;
        EXPECT_EQ(row->tapDeselects, flags.second) << key;
        EXPECT_FALSE(row->dragConsumes) << key;
        EXPECT_EQ(row->extraFloat, 30.0f) << key;
        // Icon file names follow the folder directly, as in "game/02_main/chairicon/004.png", so
        // the folder has to end with a slash.
        EXPECT_EQ(row->itemIconFolder.back(), '/') << key;
    }
    EXPECT_EQ(filled, 22);

    const ScrollCategoryConfig& teaDeco = category("p012_deco");
    // The leading space is part of the expected name.
    EXPECT_EQ(teaDeco.displayName, " 装饰");
    EXPECT_EQ(teaDeco.categoryIcon, "game/03_minigames/p012/rank001icon/teadeco.png");
    EXPECT_EQ(category("p004_paster").categoryIcon, "game/02_main/rank001icon/desk.png");
    EXPECT_EQ(category("p004_paster").itemIconFolder, "game/03_minigames/p004/pastericon/");
    EXPECT_EQ(category("mirra_necklace").itemIconFolder, "game/03_minigames/p001/icon/bozi/");
    EXPECT_EQ(category("mirra_apron").displayName, "Mirra的围裙");
    EXPECT_EQ(category("p002_xiangce").itemCount, "3");
    EXPECT_EQ(Categories::find("p002_sofa"), nullptr);
}

TEST_F(PickerTablesTest, ALanguageChangeRebuildsTheSameCategories) {
    // Taken before the switch, because the next lookup after it reads the rebuilt table.
    const size_t before = Categories::getMapData().size();
    useLanguage(0);
    EXPECT_EQ(Categories::getMapData().size(), before);
    EXPECT_EQ(Categories::getLastLoadLanguage(), "English");
    EXPECT_EQ(category("mirra_crown").itemCount, "15+1");
}

TEST_F(PickerTablesTest, OneItemRowForEveryItemOfEveryCategory) {
    EXPECT_EQ(Items::getMapData().size(), 164u);
    std::map<std::string, int> perGroup;
    for (const auto& [key, row] : Categories::getMapData()) {
        if (key.empty()) continue;
        const int count = row->itemCountValue();
        // Groups by the text before the first underscore, so "p002_chair" and "p002_wall" both
        // count towards "p002".
        perGroup[key.substr(0, key.find('_'))] += count;
        for (int number = 1; number <= count; ++number) {
            // Walks from the category to the item: the key built for a number must have a row, and
            // that row's drag picture must be the icon the category shows for the same number.
            const ScrollItemsConfig* item = Items::find(row->itemKey(number));
            ASSERT_NE(item, nullptr) << key << " " << number;
            EXPECT_EQ(item->dragFile, row->itemIcon(number));
        }
        // These keys are put together by hand because itemKey would turn an index past the end
        // into item 1 and hide an extra row. For the crown, neither "mirra_crown_0" nor
        // "mirra_crown_16" may exist; the cancel item has no row.
        EXPECT_EQ(Items::find(key + "_0"), nullptr) << key;
        EXPECT_EQ(Items::find(key + "_" + std::to_string(count + 1)), nullptr) << key;
    }
    // 70 + 24 + 60 + 10 makes 164, the size of the item table, so no item row lies outside a
    // category.
    EXPECT_EQ(perGroup, (std::map<std::string, int>{{"mirra", 70}, {"p012", 24}, {"p002", 60}, {"p004", 10}}));

    std::map<int, int> perLock;
    for (const auto& [key, item] : Items::getMapData()) {
        ++perLock[item->lockType];
        EXPECT_EQ(item->dragNodeKind, 0) << key;
        EXPECT_EQ(item->dragOffset, "{-30, 30}") << key;
        EXPECT_TRUE(item->ownKey.empty() && item->animationName.empty() && item->skinName.empty()) << key;
        // With ownKey empty in every row, ownership is recorded under the row's own key.
        EXPECT_EQ(item->ownershipKey(), key);
        // Free and daily bonus items carry "0" because no amount applies to them; heart and role
        // level locks do use the parameter.
        if (item->lockType == kLockFree || item->lockType == kLockDailyBonus) {
            EXPECT_EQ(item->lockParam, "0") << key;
        }
    }
    // The four kinds add up to 164, so no row has another lock type. The 21 level locks must match
    // the 21 filled reward rows tested further down.
    EXPECT_EQ(perLock, (std::map<int, int>{{kLockFree, 92}, {kLockHearts, 47}, {kLockDailyBonus, 4}, {kLockRoleLevel, 21}}));
}

TEST_F(PickerTablesTest, ItemRowsSpotChecked) {
    struct Case {
        const char* key;
        int lockType;
        const char* lockParam;
        float dragScale;
        const char* dragFile;
        const char* imageFile;
    };
    // In these samples the mirra items have no separate image, while the p012, p002 and p004 items
    // name one beside the drag picture. For a heart lock the parameter is a number of hearts, for
    // a role level lock the level, as with "10" for p002_wall_4.
    const Case cases[] = {
        {"mirra_crown_1", kLockFree, "0", 1.2f, "game/03_minigames/p001/icon/crown/001.png", ""},
        {"mirra_crown_9", kLockRoleLevel, "2", 1.2f, "game/03_minigames/p001/icon/crown/009.png", ""},
        {"mirra_hair_2", kLockFree, "0", 1.2f, "game/03_minigames/p001/icon/hair/002.png", ""},
        {"mirra_hair_11", kLockDailyBonus, "0", 1.2f, "game/03_minigames/p001/icon/hair/011.png", ""},
        {"mirra_dress_11", kLockHearts, "10", 1.2f, "game/03_minigames/p001/icon/dress/011.png", ""},
        {"mirra_dress_14", kLockDailyBonus, "0", 1.2f, "game/03_minigames/p001/icon/dress/014.png", ""},
        {"mirra_necklace_13", kLockRoleLevel, "2", 1.2f, "game/03_minigames/p001/icon/bozi/013.png", ""},
        {"mirra_apron_8", kLockDailyBonus, "0", 1.2f, "game/03_minigames/p001/icon/weiqun/008.png", ""},
        {"p012_teapot_2", kLockFree, "0", 1.0f, "game/03_minigames/p012/teapoticon/002.png",
         "game/03_minigame/p012/teapot/002.png"},
        {"p012_deco_11", kLockHearts, "5", 1.0f, "game/03_minigames/p012/decoicon/011.png",
         "game/03_minigame/p012/deco/011.png"},
        {"p002_chair_1", kLockFree, "0", 1.0f, "game/02_main/chairicon/001.png", "game/02_main/chair/001.png"},
        {"p002_chair_3", kLockHearts, "3", 1.0f, "game/02_main/chairicon/003.png", "game/02_main/chair/003.png"},
        {"p002_wall_4", kLockRoleLevel, "10", 1.0f, "game/02_main/wallicon/004.png", "game/02_main/wall/004.png"},
        {"p002_xiangce_2", kLockHearts, "6", 1.0f, "game/02_main/xiangceicon/002.png", "game/02_main/xiangce/002.png"},
        {"p002_deco_7", kLockDailyBonus, "0", 1.0f, "game/02_main/decoicon/007.png", "game/02_main/deco/007.png"},
        {"p004_paster_9", kLockHearts, "3", 1.0f, "game/03_minigames/p004/pastericon/009.png",
         "game/03_minigames/p004/paster/009.png"},
        {"p004_paster_10", kLockFree, "0", 1.0f, "game/03_minigames/p004/pastericon/010.png",
         "game/03_minigames/p004/paster/010.png"},
    };
    for (const Case& c : cases) {
        const ScrollItemsConfig* item = Items::find(c.key);
        ASSERT_NE(item, nullptr) << c.key;
        EXPECT_EQ(item->lockType, c.lockType) << c.key;
        EXPECT_EQ(item->lockParam, c.lockParam) << c.key;
        // The expected scale is a float literal such as 1.2f, so equality holds only if the
        // table's text is converted to the same float.
        EXPECT_EQ(item->dragScale, c.dragScale) << c.key;
        EXPECT_EQ(item->dragFile, c.dragFile) << c.key;
        EXPECT_EQ(item->imageFile, c.imageFile) << c.key;
    }
    EXPECT_EQ(Items::find("p002_chair_3")->ownershipKey(), "p002_chair_3");
    EXPECT_EQ(Items::find("p002_wall_4")->lockParamValue(), 10);
}

TEST_F(PickerTablesTest, OwnershipKeyPrefersALongOwnKey) {
    // A copy, so the edits below do not reach the shared table that other tests read.
    ScrollItemsConfig item = *Items::find("p002_chair_3");
    // Two characters are too short to count as an own key, so the row key is used; three
    // characters, as in "abc" below, replace it.
    item.ownKey = "ab";
    EXPECT_EQ(item.ownershipKey(), "p002_chair_3");
    item.ownKey = "abc";
    EXPECT_EQ(item.ownershipKey(), "abc");
    // Text that does not start with a number reads as 0 instead of failing.
    item.lockParam = "x5";
    EXPECT_EQ(item.lockParamValue(), 0);
}

TEST_F(PickerTablesTest, RewardRowsNameTheLevelLockedItemsInKeyOrder) {
    // Sorted as text and not by number, so "mirra_crown_12" comes before "mirra_crown_9". A new
    // level-locked item therefore shifts the numbers of the rewards after it.
    const std::vector<std::string> expected = {
        "mirra_apron_5",   "mirra_crown_12",    "mirra_crown_14",    "mirra_crown_9",   "mirra_dress_12",
        "mirra_dress_6",   "mirra_dress_9",     "mirra_hair_8",      "mirra_mask_8",    "mirra_necklace_11",
        "mirra_necklace_13", "p002_chair_4",    "p002_checkout_4",   "p002_clean_4",    "p002_desk_4",
        "p002_floor_4",    "p002_guilei_4",     "p002_jiangbei_4",   "p002_menu_4",     "p002_wall_4",
        "p002_zhaocha_4",
    };
    EXPECT_EQ(Rewards::getMapData().size(), 22u);
    for (size_t i = 0; i < expected.size(); ++i) {
        // Reward keys are plain numbers from "1" to "21". The blank row brings the size to 22,
        // which is why "22" is not found, and "01" does not match "1".
        const ScrollItemsConfigMapLevel* reward = Rewards::find(std::to_string(i + 1));
        ASSERT_NE(reward, nullptr) << i + 1;
        EXPECT_EQ(reward->itemId, expected[i]) << i + 1;
    }
    ASSERT_NE(Rewards::find(""), nullptr);
    EXPECT_EQ(Rewards::find("")->itemId, "");
    EXPECT_EQ(Rewards::find("22"), nullptr);
    EXPECT_EQ(Rewards::find("01"), nullptr);
}

TEST_F(PickerTablesTest, LevelsUnlockTheirItemsInOrderAndEachItemOnce) {
    // Entry 0 belongs to level 1, hence the level - 1 below. An item sits under the level in its
    // lock parameter: mirra_crown_9 has "2" and is in the second entry. Levels 1 and 11 show that
    // a level without rewards gives an empty list.
    const std::vector<std::vector<std::string>> perLevel = {
        {},
        {"mirra_crown_9", "mirra_necklace_13"},
        {"mirra_crown_12", "mirra_hair_8", "p002_chair_4"},
        {"mirra_apron_5"},
        {"mirra_crown_14", "mirra_necklace_11", "p002_checkout_4", "p002_clean_4"},
        {"mirra_dress_6", "p002_desk_4", "p002_guilei_4"},
        {"mirra_mask_8", "p002_zhaocha_4"},
        {"mirra_dress_9"},
        {"p002_menu_4"},
        {"mirra_dress_12", "p002_floor_4", "p002_jiangbei_4", "p002_wall_4"},
        {},
    };
    std::map<std::string, int> seen;
    for (int level = 1; level <= 11; ++level) {
        std::vector<std::string> ids;
        for (const ScrollItemsConfig& item : ScrollItemsConfigMapLevel::rewardItems(level)) {
            ids.push_back(item.itemId);
            ++seen[item.itemId];
            EXPECT_EQ(item.dragFile, Items::find(item.itemId)->dragFile);
        }
        EXPECT_EQ(ids, perLevel[level - 1]) << "level " << level;
        EXPECT_LE(ids.size(), 4u) << "the level-up dialog has four gift slots";
    }
    // 21 different items, each seen once, means that no level-locked item is left out or handed
    // out at two levels.
    EXPECT_EQ(seen.size(), 21u);
    for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id;
    // The first reward of level 10 is mirra_dress_12, hence picture 012.
    EXPECT_EQ(ScrollItemsConfigMapLevel::rewardItems(10).front().dragFile, "game/03_minigames/p001/icon/dress/012.png");
}

}  // namespace
