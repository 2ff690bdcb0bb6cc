/*
 * Expands a compact list of choice steps into one text row per option. Each step gives its icon
 * folder, option count and numbering, and the build computes every option's key, number and lock
 * from the position. Positions count from 1 within a step, while option numbers may start
 * elsewhere or skip, so the two must not be mixed up.
 */
#include "config/guesticon.h"

#include <string>

#include "config/ConfigText.h"

namespace {

constexpr int kMostLocksOfAStep = 3;

// A position of a step that is bought with hearts, and the key of its lock.
struct HeartLock {
    // A position, not an option number: in game 15, step 2, positions 4 and 5 are locked, which
    // are options 5 and 6.
    int position = 0;  // 0 ends the list
    const char* lockKey = "";
};

// One choice step. Its option numbers run from `firstOption` in strides of `optionStride`.
struct ChoiceStep {
    int game;
    int step;
    const char* iconFolder;
    int optionCount;
    int firstOption;
    int optionStride;
    HeartLock locks[kMostLocksOfAStep];
};

constexpr ChoiceStep kSteps[] = {
    {9, 1, "game/03_minigames/p009/patternicon", 6, 1, 1, {{4, "P028__pop"}, {5, "P028__pop"}, {6, "P028__pop"}}},
    {9, 2, "game/03_minigames/p009/decoicon", 8, 1, 1, {{7, "P029__shelf"}, {8, "P029__shelf"}}},
    {10, 1, "game/03_minigames/p010/basicicon", 5, 1, 1, {{2, "P010__selectList"}, {4, "P010__selectList"}}},
    {11, 1, "game/03_minigames/p011/boxicon", 6, 1, 1, {{1, "P011__boxshelf"}, {3, "P011__boxshelf"}}},
    {12, 1, "game/03_minigames/p012/decoicon", 6, 1, 1, {{3, "p012_deco_3"}, {5, "p012_deco_5"}}},
    {12, 2, "game/03_minigames/p012/teacupicon", 6, 1, 1, {{3, "p012_teacup_3"}, {5, "p012_teacup_5"}}},
    {13, 1, "game/03_minigames/p013/decoicon", 8, 1, 1, {{7, "P041__decoshelf"}, {8, "P041__decoshelf"}}},
    {13, 2, "game/03_minigames/p013/dishicon", 2, 3, 3, {}},
    {14, 1, "game/03_minigames/p014/diyshapeicon", 4, 1, 1, {{2, "P043__shape002"}}},
    {14, 2, "game/03_minigames/p014/littledecoicon", 6, 1, 1, {{2, "P043__shelf"}}},
    {15, 2, "game/03_minigames/p015/mujuicon", 5, 2, 1, {{4, "P049__shelf"}, {5, "P049__shelf"}}},
    {16, 1, "game/03_minigames/p016/decoicon", 7, 1, 1,
     {{2, "P054__shelfdeco"}, {4, "P054__shelfdeco"}, {7, "P054__shelfdeco"}}},
};

// The lock of a position: null when it is free.
const HeartLock* lockOf(const ChoiceStep& step, int position) {
    // Unused entries have position 0. They never match, as positions asked for start at 1, so the
    // loop need not stop at them.
    for (const HeartLock& lock : step.locks)
        if (lock.position == position) return &lock;
    return nullptr;
}

}  // namespace

void guesticon::InitData() {
    using Table = ConfigDataTemplate<guesticon>;
    if (!Table::needsBuild()) return;
    for (const ChoiceStep& step : kSteps) {
        const std::string stepKey = "P" + config::threeDigits(step.game) + "_" + config::threeDigits(step.step);
        for (int position = 1; position <= step.optionCount; ++position) {
            const HeartLock* lock = lockOf(step, position);
            // Game 13, step 2 starts at 3 with stride 3, so its positions 1 and 2 give options
            // "003" and "006" under the keys "P013_002:001" and "P013_002:002". The full option
            // count is repeated in each row of the step.
            Table::add(guesticon{stepKey + ":" + config::threeDigits(position),
                                 config::threeDigits(step.firstOption + (position - 1) * step.optionStride),
                                 step.iconFolder, std::to_string(step.optionCount),
                                 lock ? kBoughtWithHearts : kFree, lock ? lock->lockKey : ""});
        }
    }
}
