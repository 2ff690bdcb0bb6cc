/*
 * Numbers the level-locked picker items from 1 without gaps, and finds a level's rewards by
 * counting up from 1 until a number has no row.
 */
#include "config/ScrollItemsConfigMapLevel.h"

void ScrollItemsConfigMapLevel::InitData() {
    using Table = ConfigDataTemplate<ScrollItemsConfigMapLevel>;
    if (!Table::needsBuild()) return;
    int rewardIndex = 0;
    for (const auto& entry : ConfigDataTemplate<ScrollItemsConfig>::getMapData())
        if (entry.second->lockType == kLockRoleLevel)
            Table::add(ScrollItemsConfigMapLevel{std::to_string(++rewardIndex), entry.first});
    Table::addBlankRows(28);
}

std::vector<ScrollItemsConfig> ScrollItemsConfigMapLevel::rewardItems(int level) {
    std::vector<ScrollItemsConfig> items;
    // The gapless numbering makes the first absent number the end of the list; a removed row would
    // hide the ones after it.
    for (int index = 1;; ++index) {
        const ScrollItemsConfigMapLevel* reward =
            ConfigDataTemplate<ScrollItemsConfigMapLevel>::find(std::to_string(index));
        if (!reward) break;
        const ScrollItemsConfig* item = ConfigDataTemplate<ScrollItemsConfig>::find(reward->itemId);
        if (item && item->lockParamValue() == level) items.push_back(*item);
    }
    return items;
}
