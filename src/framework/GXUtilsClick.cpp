#include "framework/GXUtils.h"

std::map<std::string, int64_t> GXUtils::s_canClickLastTimeMap;

bool GXUtils::canClick(const std::string& key, int64_t intervalMs) {
    return canClickWithStamps(s_canClickLastTimeMap, key, intervalMs);
}

bool GXUtils::canClickWithStamps(std::map<std::string, int64_t>& stamps, const std::string& key, int64_t intervalMs) {
    const int64_t now = millisecond();
    const auto [entry, inserted] = stamps.emplace(key, now);
    if (inserted) return true;
    int64_t& last = entry->second;
    // A time ahead of now was taken before the clock was set back; it must not refuse taps for hours.
    if (last <= now && intervalMs >= now - last) return false;
    last = now;
    return true;
}
