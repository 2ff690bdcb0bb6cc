/*
 * Checks the list of chosen variant indexes that the game state keeps for each dish. Variants are
 * added once, withdrawn without moving the others, and left out when a recipe already seen asks
 * for them. Seen recipes come from the stored text of SaveOldRecipeList, so that text has to be in
 * place before the variants are added.
 */
#include <vector>

#include "GameStateFixture.h"
#include "SavedTextFixture.h"

namespace {

using statetest::GameStateTest;
using Indexes = std::vector<int>;

}  // namespace

TEST_F(GameStateTest, ChosenVariantsAreListedOnceAndWithdrawnInPlace) {
    GameSaveData* data = state();
    data->addIndexToBranchRecipeList(GAME_ICE_CREAM, 2);
    data->addIndexToBranchRecipeList(GAME_ICE_CREAM, 2);
    data->addIndexToBranchRecipeList(GAME_ICE_CREAM, 3);
    EXPECT_EQ(data->getIndexBranchRecipeList(GAME_ICE_CREAM), (Indexes{2, 3}));
    // A withdrawn variant becomes -1 in its slot, so the 3 behind it keeps its position; 7 is not
    // listed and changes nothing. Readers of the list have to skip -1.
    data->delIndexFromBranchRecipeList(GAME_ICE_CREAM, 2);
    data->delIndexFromBranchRecipeList(GAME_ICE_CREAM, 7);
    EXPECT_EQ(data->getIndexBranchRecipeList(GAME_ICE_CREAM), (Indexes{-1, 3}));
    // Adding 2 again appends it at the end; the -1 slot is not filled.
    data->addIndexToBranchRecipeList(GAME_ICE_CREAM, 2);
    EXPECT_EQ(data->getIndexBranchRecipeList(GAME_ICE_CREAM), (Indexes{-1, 3, 2}));

    data->addIndexToBranchRecipeList(GAME_FRUIT_SLUSH, 0);
    data->clearIndexBranchRecipeList(GAME_ICE_CREAM);
    EXPECT_TRUE(data->getIndexBranchRecipeList(GAME_ICE_CREAM).empty());
    EXPECT_EQ(data->getIndexBranchRecipeList(GAME_FRUIT_SLUSH), Indexes{0});

    // Other page numbers have no list and change none.
    for (const int page : {0, 8, 17, 26, -1}) {
        const auto dish = static_cast<GameNumber>(page);
        data->addIndexToBranchRecipeList(dish, 1);
        data->delIndexFromBranchRecipeList(dish, 1);
        data->clearIndexBranchRecipeList(dish);
        EXPECT_TRUE(data->getIndexBranchRecipeList(dish).empty()) << page;
    }
    EXPECT_EQ(data->getIndexBranchRecipeList(GAME_FRUIT_SLUSH), Indexes{0});
}

TEST_F(GameStateTest, AVariantOfASeenRecipeIsNotListed) {
    GameSaveData* data = state();
    // Recipe 0 of the toast asks for variant "001", recipe 1 of the tea for "003".
    statetest::storeText("SaveOldRecipeList", "P009:0|P012:1|");
    // Variant "001" has index 0 and "003" has index 2, so 0 is refused for the toast and 2 for the
    // tea, while the other index of each dish is listed.
    data->addIndexToBranchRecipeList(GAME_TOAST, 0);
    data->addIndexToBranchRecipeList(GAME_TOAST, 1);
    data->addIndexToBranchRecipeList(GAME_TEA, 2);
    data->addIndexToBranchRecipeList(GAME_TEA, 0);
    EXPECT_EQ(data->getIndexBranchRecipeList(GAME_TOAST), Indexes{1});
    EXPECT_EQ(data->getIndexBranchRecipeList(GAME_TEA), Indexes{0});

    // Seen recipes without a row (a corrupt list) exclude nothing.
    statetest::storeText("SaveOldRecipeList", "P011:4|P011:99999999999|P011:-1|");
    for (const int index : {0, 1, 2, 3, 4, 5}) data->addIndexToBranchRecipeList(GAME_CHIPS, index);
    EXPECT_EQ(data->getIndexBranchRecipeList(GAME_CHIPS), (Indexes{0, 1, 2, 3, 4, 5}));
}
