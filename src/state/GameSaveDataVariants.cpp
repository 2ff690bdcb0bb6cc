#include <algorithm>
#include <cstdint>

#include "config/BranchRecipe.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "state/GameSaveData.h"

namespace {

// The variant the recipe (0-based) of the dish asks for, 1-based; nothing when the recipe has no row.
bool recipeVariant(GameNumber dish, int recipe, int64_t& variant) {
    // Widened: a corrupt stored recipe number at the top of the int range must not overflow.
    const std::string key = GXUtils::stringAddInt("P", dish, 3) + "_" + gxtext::padded(int64_t{recipe} + 1, 3);
    const BranchRecipe* row = ConfigDataTemplate<BranchRecipe>::find(key);
    if (!row) return false;
    variant = gxtext::readInt(row->variantNo);
    return true;
}

// The list of a dish 9..16; false for any other number.
bool dishSlot(GameNumber dish, size_t& slot) {
    if (dish < GAME_TOAST || dish > GAME_FRUIT_SLUSH) return false;
    slot = static_cast<size_t>(dish - GAME_TOAST);
    return true;
}

}  // namespace

void GameSaveData::addIndexToBranchRecipeList(GameNumber dish, int index) {
    size_t slot = 0;
    if (!dishSlot(dish, slot)) return;
    // A variant that a recipe already seen asks for discovers nothing.
    for (const int recipe : getOldRecipeFromFile(dish)) {
        int64_t variant = 0;
        if (recipeVariant(dish, recipe, variant) && variant - 1 == index) return;
    }
    std::vector<int>& list = BranchRecipeLists_[slot];
    if (std::find(list.begin(), list.end(), index) == list.end()) list.push_back(index);
}

void GameSaveData::delIndexFromBranchRecipeList(GameNumber dish, int index) {
    size_t slot = 0;
    if (!dishSlot(dish, slot)) return;
    std::vector<int>& list = BranchRecipeLists_[slot];
    const auto listed = std::find(list.begin(), list.end(), index);
    if (listed != list.end()) *listed = -1;
}

std::vector<int> GameSaveData::getIndexBranchRecipeList(GameNumber dish) const {
    size_t slot = 0;
    return dishSlot(dish, slot) ? BranchRecipeLists_[slot] : std::vector<int>();
}

void GameSaveData::clearIndexBranchRecipeList(GameNumber dish) {
    size_t slot = 0;
    if (dishSlot(dish, slot)) BranchRecipeLists_[slot].clear();
}
