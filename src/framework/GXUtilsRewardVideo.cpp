#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"

std::string GXUtils::s_lastRewardVideoKey;
std::map<std::string, GXUtils::RewardVideoRecord> GXUtils::s_rewardVideoRecords;

namespace {

/// One throttle for every video request, whatever its key.
constexpr const char* kRewardVideoClickKey = "playRewardVideo";
constexpr int64_t kRewardVideoIntervalMs = 2000;

}  // namespace

void GXUtils::playRewardVideo(const std::string& key) {
    if (!canClick(kRewardVideoClickKey, kRewardVideoIntervalMs)) return;
    s_lastRewardVideoKey = key;
    gxpayload::send(ACTION_PLAY_REWARD_VIDEO, "");
}

bool GXUtils::isRewardVideoReady() { return gxpayload::answers(ACTION_IS_REWARD_VIDEO_READY, "1"); }

std::string GXUtils::getLastRewardVideoLockKey() { return s_lastRewardVideoKey; }

void GXUtils::setRewardVideoGranted(const std::string& key, bool granted) {
    const auto record = s_rewardVideoRecords.find(key);
    if (record == s_rewardVideoRecords.end() && !granted) return;
    RewardVideoRecord& entry = record == s_rewardVideoRecords.end() ? s_rewardVideoRecords[key] : record->second;
    entry.granted = granted;
    if (granted) entry.grantedAt = millisecond();
}

bool GXUtils::isRewardVideoGranted(const std::string& key) {
    const auto record = s_rewardVideoRecords.find(key);
    return record != s_rewardVideoRecords.end() && record->second.granted;
}
