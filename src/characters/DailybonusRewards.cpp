/*
 * Defines the rewards by name and builds the list a box draws from. The names link the steps: the
 * same string is looked up in the save, tested for its kind, turned into a heart count and made
 * into a picture path. A new reward therefore needs a matching picture.
 */
#include "characters/DailybonusRewards.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "characters/Dailybonus.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"

namespace {

constexpr const char* kDecoration = "p002_deco_7";
/// The specials in the order the list takes them.
constexpr const char* kSpecialItems[] = {kDecoration, "mirra_hair_11", "mirra_dress_14", "mirra_apron_8"};

struct HeartBag {
    const char* name;
    int hearts;
};
constexpr HeartBag kHeartBags[] = {{"star01", 5}, {"star02", 10}, {"star03", 7}, {"star04", 3}};
constexpr int kBagCount = static_cast<int>(std::size(kHeartBags));
constexpr size_t kRewardCount = 7;

}  // namespace

namespace dailybonus {

// Goes by the prefix alone, so a special item must not have a name that begins with "star".
bool isHeartBag(const std::string& reward) { return GXUtils::startWith(reward, "star"); }

int heartsOf(const std::string& reward) {
    for (const HeartBag& bag : kHeartBags)
        if (reward == bag.name) return bag.hearts;
    // An unknown bag counts as zero hearts, which makes afterRewardAnimation go straight to the
    // offer.
    return 0;
}

bool isDecoration(const std::string& reward) { return reward == kDecoration; }

std::string pictureOf(const std::string& reward) { return "game/01_common/dailybonus/" + reward + ".png"; }

}  // namespace dailybonus

std::vector<std::string> Dailybonus::rewardList() {
    const GameSaveData* save = GameSaveData::getInstance();
    std::vector<std::string> rewards;
    for (const char* item : kSpecialItems)
        if (!save->isItemGetted(item)) rewards.emplace_back(item);
    // With every special still to win the list is full with three bags; otherwise all four bags come first.
    const int bags = rewards.size() == std::size(kSpecialItems) ? kBagCount - 1 : kBagCount;
    // With two specials still to win, four bags make six entries and one random bag brings the
    // list to seven.
    for (int i = 0; i < bags; ++i) rewards.emplace_back(kHeartBags[i].name);
    while (rewards.size() < kRewardCount) rewards.emplace_back(kHeartBags[GXUtils::randomInt(kBagCount)].name);
    GameUtils::MakeRandomVector(rewards);
    return rewards;
}
