// Choosing the guest's wish: the option group, the options' states and the four-step rotation.

#include <vector>

#include "app/Common.h"
#include "base/Log.h"
#include "characters/MainGuestNeed.h"
#include "config/ConfigDataTemplate.h"
#include "config/ConfigText.h"
#include "config/guesticon.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"

namespace {

constexpr int kGroupCounts[] = {2, 1, 1, 2, 2, 2, 1, 1};
constexpr int kFirstDishPage = GAME_TOAST;
constexpr int kLastDishPage = GAME_FRUIT_SLUSH;
/// The one page whose lock keys name the owned item whole.
constexpr int kWholeLockKeyPage = GAME_TEA;
/// The page whose only group is its second.
constexpr int kSecondGroupOnlyPage = GAME_BROWNIE;
constexpr int kSteps = 4;
constexpr int kStepUsable = 0;
constexpr int kStepPriced = 2;

using GuestIcons = ConfigDataTemplate<guesticon>;

std::string groupKey(const std::string& pageName, int group) { return pageName + "_" + config::threeDigits(group); }

std::string rowKey(const std::string& group, int option) { return group + ":" + config::threeDigits(option); }

/// The owned-item key of a priced option.
std::string itemKey(const guesticon& row, GameNumber page) {
    if (page == kWholeLockKeyPage) return row.lockKey;
    const std::string number = config::threeDigits(gxtext::readInt(row.optionNo));
    return row.lockKey + "__" + number + "__" + std::to_string(gxtext::readInt(row.optionNo));
}

int stateOf(const guesticon& row, GameNumber page) {
    if (row.lockType != guesticon::kBoughtWithHearts) return _NEED_ICON_STU::kUsable;
    return GameSaveData::getInstance()->isItemGetted(itemKey(row, page)) ? _NEED_ICON_STU::kUsable
                                                                          : _NEED_ICON_STU::kPriced;
}

/// The record the step asks for among the shuffled ones, else the first.
const _NEED_ICON_STU& pick(const std::vector<_NEED_ICON_STU>& shuffled, int step) {
    const int wanted = step == kStepUsable ? _NEED_ICON_STU::kUsable
                       : step == kStepPriced ? _NEED_ICON_STU::kPriced
                                             : -1;
    if (wanted >= 0)
        for (const _NEED_ICON_STU& record : shuffled)
            if (record.state == wanted) return record;
    return shuffled.front();
}

/// The wish picture of the page, or "" (logged) when there is none to choose.
std::string chooseWish(GameNumber page) {
    if (page < kFirstDishPage || page > kLastDishPage) {
        engine::log("MainGuestNeed: page %d is no dish's first page; no wish", static_cast<int>(page));
        return "";
    }
    int group = GXUtils::randomInt(kGroupCounts[page - kFirstDishPage]) + 1;
    if (page == kSecondGroupOnlyPage) ++group;

    const std::string options = groupKey(Common::getGameName(page), group);
    const guesticon* first = GuestIcons::find(rowKey(options, 1));
    const int count = first ? gxtext::readInt(first->optionCount) : 0;
    // A dish's first page is its own branch page, so the options' rows share the group's key.
    std::vector<_NEED_ICON_STU> records;
    for (int i = 0; i < count; ++i)
        if (const guesticon* row = GuestIcons::find(rowKey(options, i + 1)))
            records.push_back({i, stateOf(*row, page)});
    if (records.empty()) {
        engine::log("MainGuestNeed: option group \"%s\" has no options; no wish", options.c_str());
        return "";
    }
    GameUtils::MakeRandomVector(records);

    const int step = GameSaveData::getInstance()->getNeedIconIndex();
    const _NEED_ICON_STU& picked = pick(records, step);
    GameSaveData::getInstance()->setNeedIconIndex((step + 1) % kSteps);

    const guesticon* row = GuestIcons::find(rowKey(options, picked.index + 1));
    return row->iconFolder + "/" + config::threeDigits(gxtext::readInt(row->optionNo)) + ".png";
}

}  // namespace

std::string MainGuestNeed::getNeedIcon(GameNumber page) {
    needIcon_ = chooseWish(page);
    return needIcon_;
}
