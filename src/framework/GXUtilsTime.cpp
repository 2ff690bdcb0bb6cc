/*
 * Reads wall time and formatted local dates from the engine's clock, and the system uptime from
 * the Java side as text.
 */
#include <cstdlib>

#include "base/Clock.h"
#include "framework/GXJavaActions.h"
#include "framework/GXUtils.h"

int64_t GXUtils::millisecond() {
    int64_t seconds = 0;
    int64_t microseconds = 0;
    engine::Clock::wallTime(&seconds, &microseconds);
    const double milliseconds =
        static_cast<double>(seconds) * 1000.0 + static_cast<double>(microseconds) * 0.001;
    // The fraction is cut off, not rounded: 12 s and 345678 µs give 12345.
    return static_cast<int64_t>(milliseconds);
}

std::string GXUtils::getSystemYMD() { return engine::Clock::formatLocalTime("%Y%m%d"); }

std::string GXUtils::getSystemYMDHMS() { return engine::Clock::formatLocalTime("%Y%m%d%H%M%S"); }

int64_t GXUtils::getSystemUptime() {
    // An answer without leading digits gives 0.
    return std::strtoll(callaction_retstr(ACTION_GET_SYSTEM_UPTIME, "").c_str(), nullptr, 10);
}
