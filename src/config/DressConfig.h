#pragma once
#include <string>

#include "config/ConfigDataTemplate.h"

/// How one of the heroine's dress categories is shown; keyed "mirra_<category>".
struct DressConfig {
    std::string partId;
    /// When longer than two characters the category switches skins named "%s%02i" (prefix, item).
    std::string skinPrefix;
    /// "#"-joined categories set to item 0 first when longer than two characters.
    std::string takesOff;
    /// "#"-joined skeleton slots that show the category's item.
    std::string slotNames;
    /// Point text "{x, y}" in the heroine skeleton's space: where dropped items fly and sparkle.
    std::string dropPoint;

    /// The row's table key.
    const std::string& key() const { return partId; }
    /// Builds the six categories and the blank row, the same in every language.
    static void InitData();
};
