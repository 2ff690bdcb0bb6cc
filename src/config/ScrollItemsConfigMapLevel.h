#pragma once
#include <string>
#include <vector>

#include "config/ConfigDataTemplate.h"
#include "config/ScrollItemsConfig.h"

/// One item a role level unlocks, under a running number "1", "2", ...
struct ScrollItemsConfigMapLevel {
    std::string rewardIndex;
    /// Key of the item in the picker item table.
    std::string itemId;

    /// The row's table key.
    const std::string& key() const { return rewardIndex; }
    /// Builds one row per level-locked picker item, in byte-wise order of their keys, and the
    /// blank row; the same in every language.
    static void InitData();

    /// Copies of the items whose role level is exactly `level`, in running-number order.
    static std::vector<ScrollItemsConfig> rewardItems(int level);
};
