#pragma once
// A cooking step ended for the monkey as the step's own end ends it: what the step hands on to the dish's
// later steps written to the game state, with a seeded choice where a child chooses (a choice that need not be
// the guest's wish, as a child's need not), then the change to the dish's next step through the loading screen.
// A step whose end hands on nothing only changes. The bagel's painting is not handed on: its pictures are
// drawn by the painting step itself, so the bagel comes unpainted, as after a child who painted nothing.

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "app/Loading.h"
#include "app/PBase.h"
#include "cooking/icecream/P010_03.h"
#include "cooking/slush/FruitOrder.h"
#include "state/GameSaveData.h"

namespace arttest {

/// The dish's step after the page: its first further step after its first page, the next number after a further
/// one; GAME_NONE after the dish's last step and for a page that is no cooking step.
inline GameNumber nextStepOf(GameNumber page) {
    const GameNumber dish = PBase::changeToBranchRecipeGameNumber(page);
    if (dish == GAME_NONE) return GAME_NONE;
    // The further steps of a dish are numbered in a row.
    for (int number = page == dish ? GAME_TOAST_2 : page + 1; number <= GAME_FRUIT_SLUSH_4; ++number)
        if (PBase::changeToBranchRecipeGameNumber(static_cast<GameNumber>(number)) == dish)
            return static_cast<GameNumber>(number);
    return GAME_NONE;
}

/// A dish's last step, which ends with the food photo and the stars.
inline bool isLastStep(GameNumber page) {
    return PBase::changeToBranchRecipeGameNumber(page) != GAME_NONE && nextStepOf(page) == GAME_NONE;
}

namespace stepends {

inline int pick(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

/// `count` different numbers of 1..`of`, in a shuffled order.
inline std::vector<int> different(std::mt19937& random, int count, int of) {
    std::vector<int> numbers(static_cast<size_t>(of));
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), random);
    numbers.resize(static_cast<size_t>(count));
    return numbers;
}

inline GameSaveData* state() { return GameSaveData::getInstance(); }

/// What a step's end hands on, chosen with the random source.
struct HandOn {
    GameNumber step;
    void (*write)(std::mt19937& random);
};

/// Choices as the steps number them: 6 toast patterns, 5 ice-cream flavours, the chocolate (1) or pink (2) dip,
/// 6 topping dispensers, the 3 macaroni side dishes all put in, good (1) or charred (2) chips, 4 bagel cards
/// with a wrong pick's index 1, 6 brownie moulds with a wrong pick's 2 stars.
inline const std::vector<HandOn>& handOns() {
    static const std::vector<HandOn> table = {
        {GAME_TOAST_4,
         [](std::mt19937& random) {
             const int pattern = pick(random, 1, 6);
             state()->addIndexToBranchRecipeList(GAME_TOAST, pattern - 1);
             state()->setColorUWant(pattern);
         }},
        {GAME_ICE_CREAM,
         [](std::mt19937& random) {
             const int flavour = pick(random, 1, 5);
             state()->addIndexToBranchRecipeList(GAME_ICE_CREAM, flavour - 1);
             state()->setTypeOfIcecream(flavour);
         }},
        {GAME_ICE_CREAM_2, [](std::mt19937& random) { state()->setSelectOfcoco(pick(random, 1, 2)); }},
        {GAME_ICE_CREAM_3,
         [](std::mt19937& random) {
             int code = 0;
             for (int row : different(random, pick(random, 1, P010_03::kMostPicks), 6)) code = code * 10 + row;
             state()->setSelectOfThing(code);
         }},
        {GAME_CHIPS_2, [](std::mt19937& random) { state()->setP011_02Bound({pick(random, 1, 2)}); }},
        {GAME_MACARONI_4,
         [](std::mt19937& random) {
             state()->setP013_04Bound(different(random, 3, 3));
         }},
        {GAME_BAGEL_3,
         [](std::mt19937& random) {
             const int card = pick(random, 0, 3);
             state()->addIndexToBranchRecipeList(GAME_BAGEL, card);
             state()->setP014_03Index(1);
             state()->setP014_03Bound({card});
         }},
        {GAME_BROWNIE_5,
         [](std::mt19937& random) {
             state()->setP015_05Bound({pick(random, 1, 6)});
             state()->setP015_05Index(2);
         }},
        {GAME_FRUIT_SLUSH,
         [](std::mt19937& random) {
             const std::vector<int> fruits = different(random, cooking::kFruitsPerSlush, cooking::kFruitKinds);
             state()->setOrderOfFruit(cooking::encodeFruitOrder({fruits[0], fruits[1], fruits[2]}));
         }},
    };
    return table;
}

}  // namespace stepends

/// Ends the cooking step as its own end does: its hand-on, then the change to the dish's next step; nothing on a
/// dish's last step or a page that is no cooking step.
inline void endStep(GameNumber page, std::mt19937& random) {
    const GameNumber next = nextStepOf(page);
    if (next == GAME_NONE) return;
    for (const stepends::HandOn& handOn : stepends::handOns())
        if (handOn.step == page) handOn.write(random);
    Loading::gotoScene(next, nullptr);
}

}  // namespace arttest
