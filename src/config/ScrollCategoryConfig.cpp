/*
 * Builds the table of scroll categories and gives each row the count, icon and key of its items.
 * InitData runs at each table lookup and refills the table once the language name has changed. The
 * item methods read only their own row. Index 0 is special: it stands for the cancel item in
 * categories whose count text ends in "+1".
 */
#include "config/ScrollCategoryConfig.h"

#include "config/ConfigText.h"
#include "framework/GXUtilsNumberText.h"

void ScrollCategoryConfig::InitData() {
    using Table = ConfigDataTemplate<ScrollCategoryConfig>;
    if (!Table::needsBuild()) return;
    // Icon folders end in "/", because itemIcon puts the number straight after them.
    const ScrollCategoryConfig rows[] = {
        {"mirra_crown", "Mirra皇冠", "15+1", false, false, false, "game/03_minigames/p001/icon/crown.png", "game/03_minigames/p001/icon/crown/", 30.0f},
        {"mirra_hair", "Mirra头发", "11", false, false, false, "game/03_minigames/p001/icon/hair.png", "game/03_minigames/p001/icon/hair/", 30.0f},
        {"mirra_dress", "Mirra裙子", "14", false, false, false, "game/03_minigames/p001/icon/dress.png", "game/03_minigames/p001/icon/dress/", 30.0f},
        {"mirra_mask", "Mirra的面具", "9+1", false, true, false, "game/03_minigames/p001/icon/mask.png", "game/03_minigames/p001/icon/mask/", 30.0f},
        {"mirra_necklace", "Mirra项链", "13+1", false, false, false, "game/03_minigames/p001/icon/bozi.png", "game/03_minigames/p001/icon/bozi/", 30.0f},
        {"mirra_apron", "Mirra的围裙", "8+1", false, true, false, "game/03_minigames/p001/icon/weiqun.png", "game/03_minigames/p001/icon/weiqun/", 30.0f},
        {"p012_teapot", "茶壶", "6", false, false, false, "game/03_minigames/p012/rank001icon/teapot.png", "game/03_minigames/p012/teapoticon/", 30.0f},
        {"p012_teacup", "茶杯", "6", false, false, false, "game/03_minigames/p012/rank001icon/teacup.png", "game/03_minigames/p012/teacupicon/", 30.0f},
        {"p012_deco", " 装饰", "12+1", false, false, false, "game/03_minigames/p012/rank001icon/teadeco.png", "game/03_minigames/p012/decoicon/", 30.0f},
        {"p002_chair", "", "5", false, false, false, "game/02_main/rank001icon/chair.png", "game/02_main/chairicon/", 30.0f},
        {"p002_wall", "", "5", false, false, false, "game/02_main/rank001icon/wall.png", "game/02_main/wallicon/", 30.0f},
        {"p002_floor", "", "5", false, false, false, "game/02_main/rank001icon/floor.png", "game/02_main/flooricon/", 30.0f},
        {"p002_desk", "", "5", false, false, false, "game/02_main/rank001icon/desk.png", "game/02_main/deskicon/", 30.0f},
        {"p002_checkout", "", "5", false, false, false, "game/02_main/rank001icon/checkout.png", "game/02_main/checkouticon/", 30.0f},
        {"p002_xiangce", "", "3", false, false, false, "game/02_main/rank001icon/xiangce.png", "game/02_main/xiangceicon/", 30.0f},
        {"p002_jiangbei", "", "5", false, false, false, "game/02_main/rank001icon/jiangbei.png", "game/02_main/jiangbeiicon/", 30.0f},
        {"p002_deco", "", "7+1", true, true, false, "game/02_main/rank001icon/deco.png", "game/02_main/decoicon/", 30.0f},
        {"p002_menu", "", "5", false, false, false, "game/02_main/rank001icon/menu.png", "game/02_main/menuicon/", 30.0f},
        {"p002_clean", "", "5", false, false, false, "game/02_main/rank001icon/clean.png", "game/02_main/cleanicon/", 30.0f},
        {"p002_guilei", "", "5", false, false, false, "game/02_main/rank001icon/guilei.png", "game/02_main/guileiicon/", 30.0f},
        {"p002_zhaocha", "", "5", false, false, false, "game/02_main/rank001icon/zhaocha.png", "game/02_main/zhaochaicon/", 30.0f},
        {"p004_paster", "贴纸", "10", false, false, false, "game/02_main/rank001icon/desk.png", "game/03_minigames/p004/pastericon/", 30.0f},
    };
    for (const ScrollCategoryConfig& row : rows) Table::add(row);
    // One blank entry stays under the key "", so walking the whole table meets a row without a
    // category id.
    Table::addBlankRows(7);
}

int ScrollCategoryConfig::itemCountValue() const { return gxtext::readInt(itemCount); }

// Looks at the ending alone: "15+1" has a cancel item, "14" has not.
bool ScrollCategoryConfig::hasCancelItem() const {
    static const std::string kCancelSuffix = "+1";
    // The length test must come first: for a one-character count such as "6" the unsigned
    // subtraction would wrap round and compare would throw std::out_of_range.
    return itemCount.size() >= kCancelSuffix.size() &&
           itemCount.compare(itemCount.size() - kCancelSuffix.size(), kCancelSuffix.size(), kCancelSuffix) == 0;
}

std::string ScrollCategoryConfig::itemIcon(int index) const {
    // Without a cancel item, index 0 falls through to the numbered name and asks for "000.png".
    if (index == 0 && hasCancelItem()) return kCancelIcon;
    // Index 3 of mirra_crown gives "game/03_minigames/p001/icon/crown/003.png"; the index is not
    // limited here, as it is in itemKey.
    return itemIconFolder + config::threeDigits(index) + ".png";
}

std::string ScrollCategoryConfig::itemKey(int index) const {
    // An index below 0 or past the count falls back to item 1, while 0 is kept: for p002_xiangce
    // with 3 items, 4 gives "p002_xiangce_1" and 0 gives "p002_xiangce_0".
    const int clamped = index > itemCountValue() || index < 0 ? 1 : index;
    // The number is not padded, unlike in the icon's file name: item 3 ends in "_3".
    return categoryId + "_" + std::to_string(clamped);
}
