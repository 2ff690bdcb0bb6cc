// Experience, level-ups and the flying level icons.

#include <algorithm>

#include "base/Log.h"
#include "characters/Level.h"
#include "characters/RewardFlight.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXLayer.h"
#include "state/GameSaveData.h"

namespace {

constexpr const char* kFlyingIcon = "game/02_main/levelflyicon.png";
constexpr float kFlyingIconScale = 0.6f;

struct NeedBand {
    int lastLevel;
    int need;
};
// Ordered by lastLevel, because the first row that reaches the level wins: level 5 passes the row
// of 3 and takes 8 from the row of 7, level 11 takes 15.
constexpr NeedBand kNeedBands[] = {{3, 4}, {7, 8}, {10, 10}, {Level::kMaxLevel, 15}};

}  // namespace

int Level::storedLevel() {
    GameSaveData* save = GameSaveData::getInstance();
    const int stored = save->getRoleLevel();
    const int level = std::clamp(stored, 1, kMaxLevel);
    if (level != stored) {
        engine::log("Level: stored level %d out of 1..%d; %d stored", stored, kMaxLevel, level);
        save->setRoleLevel(level);
    }
    return level;
}

int Level::storedExp() {
    GameSaveData* save = GameSaveData::getInstance();
    const int stored = save->getExpCnt();
    if (stored >= 0) return stored;
    engine::log("Level: stored experience %d below 0; 0 stored", stored);
    save->setExpCnt(0);
    return 0;
}

int Level::updataSumExpCnt() {
    const int level = storedLevel();
    for (const NeedBand& band : kNeedBands)
        if (level <= band.lastLevel) return need_ = band.need;
    return need_;  // unreachable: the stored level is at most the last band's
}

int Level::updataProcess() {
    for (;;) {
        const int experience = storedExp();
        // need_ must be set by updataSumExpCnt before this division.
        progressBar_->setPercentage(static_cast<float>(experience) * 100.0f / static_cast<float>(need_));
        if (experience < need_) return need_;
        // At level 3 with 5 points of the needed 4, this stores level 4 with 0 points and the need
        // becomes 8; the next turn empties the bar and returns. Level 100 stays at 100 and also
        // starts over from 0.
        curLevel_ = std::min(storedLevel() + 1, kMaxLevel);
        GameSaveData* save = GameSaveData::getInstance();
        save->setRoleLevel(curLevel_);
        save->setExpCnt(0);
        updataSumExpCnt();
    }
}

void Level::updataLevel() { numberLabel_->setString(std::to_string(storedLevel())); }

void Level::addExpCnt(int n) { GameSaveData::getInstance()->setExpCnt(std::max(0, storedExp() + n)); }

void Level::addExp(engine::Node* from, const engine::Vec2& offset, int n, const std::function<void()>& done) {
    // Both start equal, so isLevelUp turns true only if updataProcess raises the level, which it
    // cannot do at 100.
    lastLevel_ = curLevel_ = storedLevel();
    addExpCnt(n);
    updataProcess();
    updataLevel();
    updataSumExpCnt();
    // By now the change is stored and shown, also for a negative n, which takes points away but
    // never lowers the level.
    if (n <= 0) return;
    rewardflight::fly(this, {kFlyingIcon, kFlyingIconScale, rewardflight::startFromNode(this, from, offset),
                             levelLayer_->getPosition(),
                             [](engine::Node* icon) { rewardflight::playArrivalSparkle(icon); }},
                      n, done);
}
