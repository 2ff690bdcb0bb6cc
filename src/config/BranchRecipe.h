#pragma once
#include <string>

#include "config/ConfigDataTemplate.h"

/// One recipe of a dish: keyed "P<dish game number 9..16, 3 digits>_<recipe 1..4, 3 digits>".
struct BranchRecipe {
    std::string recipeKey;
    /// The recipe's item variant, three decimal digits; also the recipe book's picture name.
    std::string variantNo;
    /// Folder of the dish's variant pictures; informational only.
    std::string assetFolder;

    /// The row's table key.
    const std::string& key() const { return recipeKey; }
    /// Builds the 32 recipes, the same in every language.
    static void InitData();
};
