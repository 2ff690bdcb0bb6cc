// The item pickers' pictures, for every category of the picker tables: category and item icons, each
// item's drag-out picture or skeleton, the bonus picture of a daily-bonus item's category, and the scene
// pictures it puts in with the variants the scenes derive from them.

#include <cstdio>
#include <set>
#include <string>

#include "PlaceholderArt.h"
#include "config/ConfigDataTemplate.h"
#include "config/ScrollCategoryConfig.h"
#include "config/ScrollItemsConfig.h"
#include "ui/ScrollBaseLayer.h"

namespace placeholderart {

namespace {

/// The restaurant's decoration categories, whose scene pictures the restaurant shows in variants.
constexpr const char* kRestaurantCategories = "p002_";
/// Variants of a scene picture: the quarters of walls and floors, the menu's two parts, a sign.
constexpr const char* kVariants[] = {"_a", "_b", "_c", "_d", "_1", "_2", "_s"};
constexpr int kDeskStyles = 10;

std::string stemOf(const std::string& picture) {
    const size_t dot = picture.rfind(".png");
    return dot == std::string::npos ? picture : picture.substr(0, dot);
}

}  // namespace

void writePickerArt(const ArtWriter& art) {
    ScrollCategoryConfig::InitData();
    ScrollItemsConfig::InitData();
    std::set<std::string> done;
    const auto picture = [&](const std::string& file, int width, int height) {
        if (!file.empty() && done.insert(file).second) art.picture(file, width, height);
    };
    for (const auto& entry : ConfigDataTemplate<ScrollCategoryConfig>::getMapData()) {
        const ScrollCategoryConfig& category = *entry.second;
        if (category.categoryId.empty()) continue;
        picture(category.categoryIcon, 80, 80);
        for (int index = category.firstItemIndex(); index <= category.itemCountValue(); ++index)
            picture(category.itemIcon(index), 100, 100);
    }
    for (const auto& entry : ConfigDataTemplate<ScrollItemsConfig>::getMapData()) {
        const ScrollItemsConfig& item = *entry.second;
        if (item.dragNodeKind == 1 && !item.dragFile.empty() && done.insert(item.dragFile).second)
            art.skeleton(stemOf(item.dragFile), {item.animationName.size() > 2 ? item.animationName : "animation"}, 120,
                         120,
                         item.skinName.empty() ? std::vector<std::string>{} : std::vector<std::string>{item.skinName});
        else if (item.dragNodeKind == 0)
            picture(item.dragFile, 120, 120);
        // A daily-bonus item shows its category's bonus picture until it is collected.
        if (item.lockType == kLockDailyBonus) {
            char bonus[256];
            std::snprintf(bonus, sizeof bonus, ScrollBaseLayer::kBonusIconPattern,
                          item.itemId.substr(0, item.itemId.rfind('_')).c_str());
            picture(bonus, 100, 100);
        }
        if (item.imageFile.empty()) continue;
        picture(item.imageFile, 160, 160);
        if (item.itemId.rfind(kRestaurantCategories, 0) != 0) continue;
        for (const char* variant : kVariants) picture(stemOf(item.imageFile) + variant + ".png", 200, 200);
    }
    for (int style = 1; style <= kDeskStyles; ++style)
        for (const char* quarter : {"a", "b", "c", "d"}) {
            char file[64];
            std::snprintf(file, sizeof file, "game/02_main/desk/%03d_%s.png", style, quarter);
            picture(file, 260, 140);
        }
}

}  // namespace placeholderart
