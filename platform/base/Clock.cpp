/*
 * Answers time queries from the system clocks or from process-wide atomic counters, as one mode
 * flag decides at each call. Wall milliseconds, local time and formatted time all start from
 * wallTime, so they agree on the source. The virtual counters move only through the setters here,
 * and advance has an effect only after useVirtualClock.
 */
#include "base/Clock.h"

#include <sys/time.h>

#include <atomic>
#include <chrono>

namespace engine {
namespace {

// The virtual clock counts microseconds so that 1/60 s steps do not drift.
std::atomic<bool> virtualMode{false};
std::atomic<int64_t> virtualWallMicros{0};
std::atomic<int64_t> virtualMonotonicMicros{0};
std::atomic<int> virtualUtcOffset{0};

}  // namespace

int64_t Clock::wallMilliseconds() {
    int64_t seconds = 0, micros = 0;
    wallTime(&seconds, &micros);
    return seconds * 1000 + micros / 1000;
}

void Clock::wallTime(int64_t* seconds, int64_t* microseconds) {
    if (virtualMode) {
        // A single load, so seconds and microseconds belong to the same instant even if another
        // thread advances the clock in between.
        const int64_t now = virtualWallMicros;
        *seconds = now / 1000000;
        *microseconds = now % 1000000;
        return;
    }
    timeval tv{};
    gettimeofday(&tv, nullptr);
    *seconds = tv.tv_sec;
    *microseconds = tv.tv_usec;
}

int64_t Clock::monotonicMicroseconds() {
    if (virtualMode) return virtualMonotonicMicros;
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

std::tm Clock::localTime() {
    int64_t seconds = 0, micros = 0;
    wallTime(&seconds, &micros);
    std::tm result{};
    if (virtualMode) {
        // Shifting first and converting as UTC keeps the result independent of the machine's time
        // zone: with an offset of 3600, 00:30 UTC reads as 01:30.
        const time_t shifted = static_cast<time_t>(seconds + virtualUtcOffset);
        gmtime_r(&shifted, &result);
    } else {
        const time_t now = static_cast<time_t>(seconds);
        localtime_r(&now, &result);
    }
    return result;
}

std::string Clock::formatLocalTime(const char* format) {
    const std::tm now = localTime();
    char buffer[128];
    // strftime returns 0 when the text does not fit in the buffer, and the result is then an empty
    // string.
    const size_t length = std::strftime(buffer, sizeof buffer, format, &now);
    return std::string(buffer, length);
}

void Clock::useVirtualClock(int64_t wallMillisecondsStart) {
    virtualWallMicros = wallMillisecondsStart * 1000;
    virtualMonotonicMicros = 0;
    // Set last, so a thread that sees virtual mode also sees the starting values.
    virtualMode = true;
}

void Clock::useSystemClock() { virtualMode = false; }

bool Clock::isVirtual() { return virtualMode; }

void Clock::advance(double seconds) {
    if (!virtualMode || seconds <= 0.0) return;
    // Adding a half rounds to the nearest microsecond: 1/60 s is 16666.67 and becomes 16667.
    const int64_t micros = static_cast<int64_t>(seconds * 1e6 + 0.5);
    virtualWallMicros += micros;
    virtualMonotonicMicros += micros;
}

void Clock::setWallMilliseconds(int64_t ms) { virtualWallMicros = ms * 1000; }

void Clock::setVirtualUtcOffset(int seconds) { virtualUtcOffset = seconds; }

}  // namespace engine
