/*
 * Chooses what is said at closing time and by whom. The three-star count selects a group of three
 * talks, and an index stored for each group makes its talks take turns. The talk number then
 * leads, together with a line number, to the configured row and its speaker.
 */
#include "restaurant/P051Talk.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Log.h"
#include "config/AnimeTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"

namespace closingtalk {
namespace {

constexpr int kTalksPerGroup = 3;
constexpr int kFirstPet = 8;
constexpr int kPetCount = 13;

/// One group of talks: the highest three-star count it covers, its first talk and its stored rotation.
struct TalkGroup {
    int maxStars;
    int firstTalk;
    int (GameSaveData::*getIndex)() const;
    void (GameSaveData::*setIndex)(int);
};

// Must stay in ascending order of maxStars, because takeTalk uses the first group that covers the
// count. The last one covers the rest of the int range.
constexpr TalkGroup kGroups[] = {
    {2, 0, &GameSaveData::getCloseTimeStar2Index, &GameSaveData::setCloseTimeStar2Index},
    {4, 3, &GameSaveData::getCloseTimeStar3and4Index, &GameSaveData::setCloseTimeStar3and4Index},
    {0x7fffffff, 6, &GameSaveData::getCloseTimeStar5Index, &GameSaveData::setCloseTimeStar5Index},
};

}  // namespace

// For example, a count of 3 falls into the second group; with a stored index of 1 it returns talk
// 3 + 1 = 4 and stores 2.
int takeTalk(int threeStarCount) {
    GameSaveData* state = GameSaveData::getInstance();
    for (const TalkGroup& group : kGroups) {
        if (threeStarCount > group.maxStars) continue;
        // A stored index outside the group (an edited store) still picks one of its talks.
        const int index = (((state->*group.getIndex)() % kTalksPerGroup) + kTalksPerGroup) % kTalksPerGroup;
        (state->*group.setIndex)((index + 1) % kTalksPerGroup);
        return group.firstTalk + index;
    }
    return 0;
}

// Draws again until the pet differs from the last one, so the same pet does not come twice in a
// row.
int drawPet() {
    GameSaveData* state = GameSaveData::getInstance();
    const int last = state->getLastCloseTimePetIndex();
    int pet = kFirstPet + GXUtils::randomInt(kPetCount);
    while (pet == last) pet = kFirstPet + GXUtils::randomInt(kPetCount);
    state->setLastCloseTimePetIndex(pet);
    return pet;
}

const AnimeTemplate* lineOf(int talk, int line) {
    char key[32];
    std::snprintf(key, sizeof key, "plan%d_%d", talk + 1, line);
    const AnimeTemplate* row = ConfigDataTemplate<AnimeTemplate>::find(key);
    if (!row) engine::log("P051: no talk line %s", key);
    return row;
}

// Text that is not a number yields 0.
int speakerOf(const AnimeTemplate& row) { return std::atoi(row.speakerNo.c_str()); }

}  // namespace closingtalk
