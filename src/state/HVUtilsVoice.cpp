/*
 * Limits how often a click or a voice is accepted and keeps voices from overlapping. Click times
 * are kept per key in s_clickStamps, and s_lastVoice remembers the voice accepted last.
 */
#include <cmath>

#include "app/Common.h"
#include "framework/GXUtils.h"
#include "state/HVUtils.h"

namespace {
constexpr const char* kVoiceKey = "play_voice";
constexpr float kLeastVoiceInterval = 0.01f;
}  // namespace

std::map<std::string, int64_t> HVUtils::s_clickStamps;
std::string HVUtils::s_lastVoice;

bool HVUtils::canClick(const char* key, int64_t intervalMs) {
    return GXUtils::canClickWithStamps(s_clickStamps, key ? key : "", intervalMs);
}

bool HVUtils::playVoice(const std::string& key, float delay, float minimumInterval) {
    // A stored name of two characters or fewer never counts as sounding.
    const bool sounding = s_lastVoice.size() > 2 && Common::sound.isPlaying(s_lastVoice);
    // The debounce comes first: an accepted check restarts its interval even when the overlap refuses.
    if (minimumInterval >= kLeastVoiceInterval &&
        !canClick(kVoiceKey, static_cast<int64_t>(minimumInterval * 1000.0f))) {
        return false;
    }
    if (sounding) return false;
    s_lastVoice = key;
    Common::sound.play(key, 0.0f, delay, false, nullptr, 1.0f);
    return true;
}

void HVUtils::resetForTesting() {
    s_particleTurns.clear();
    s_lastPositions.clear();
    s_clickStamps.clear();
    s_lastVoice.clear();
}
