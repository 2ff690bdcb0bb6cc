#include <climits>
#include <cstdlib>
#include <map>

#include "app/Common.h"

namespace {

/// The pages whose names are not "P" and their number.
const std::map<GameNumber, std::string>& fixedGameNames() {
    static const std::map<GameNumber, std::string> names = {
        {GAME_DRESS_UP_ROOM, "P001Mirradress"}, {GAME_PET_CHOICE, "P002SelectPet"},
        {GAME_FIND_DIFFERENCES, "P003Box2d"},   {GAME_RESTAURANT, "P050Main"},
        {GAME_CLOSING_TIME, "P051ClosingTime"},
    };
    return names;
}

/// A dish's first page and its last further step; the further steps of the dishes follow one another.
struct DishChain {
    GameNumber first;
    GameNumber lastStep;
};

constexpr DishChain kDishChains[] = {
    {GAME_TOAST, GAME_TOAST_5},       {GAME_ICE_CREAM, GAME_ICE_CREAM_4}, {GAME_CHIPS, GAME_CHIPS_3},
    {GAME_TEA, GAME_TEA_4},           {GAME_MACARONI, GAME_MACARONI_5},   {GAME_BAGEL, GAME_BAGEL_5},
    {GAME_BROWNIE, GAME_BROWNIE_7},   {GAME_FRUIT_SLUSH, GAME_FRUIT_SLUSH_4},
};

bool inRange(int number, int low, int high) { return number >= low && number <= high; }

}  // namespace

std::string Common::getGameName(GameNumber gameNumber) {
    const auto fixed = fixedGameNames().find(gameNumber);
    if (fixed != fixedGameNames().end()) return fixed->second;
    return GXUtils::stringAddInt("P", gameNumber, 3);
}

GameNumber Common::getGameNumber(const std::string& gameName) {
    for (const auto& entry : fixedGameNames())
        if (entry.second == gameName) return entry.first;
    if (gameName.empty()) return static_cast<GameNumber>(0);
    // As the standard text-to-int conversion reads it, but an out-of-range number saturates rather than
    // being undefined.
    const long number = std::strtol(gameName.c_str() + 1, nullptr, 10);
    return static_cast<GameNumber>(number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : number);
}

GameNumber Common::changeToBranchRecipeGameNumber(GameNumber gameNumber) {
    if (inRange(gameNumber, GAME_TOAST, GAME_FRUIT_SLUSH)) return gameNumber;
    int firstStep = GAME_TOAST_2;
    for (const DishChain& chain : kDishChains) {
        if (inRange(gameNumber, firstStep, chain.lastStep)) return chain.first;
        firstStep = chain.lastStep + 1;
    }
    return GAME_NONE;
}

bool Common::isNeedShowCharboost(GameNumber gameNumber) {
    return gameNumber == GAME_DRESS_UP_ROOM || inRange(gameNumber, GAME_FIND_DIFFERENCES, GAME_FRUIT_SLUSH) ||
           inRange(gameNumber, GAME_TOAST_2, GAME_FRUIT_SLUSH_4);
}
