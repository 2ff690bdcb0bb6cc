#pragma once
#include <cstdint>
#include <ctime>
#include <string>

namespace engine {

/// The one source of time for the engine and the game. On the desktop it reads the system clocks;
/// tests switch it to a virtual clock that only moves when told, so every timer is reproducible.
class Clock {
public:
    /// Wall-clock time in milliseconds since the epoch (follows clock changes, like gettimeofday).
    static int64_t wallMilliseconds();
    /// Wall-clock time as seconds and microseconds, like gettimeofday.
    static void wallTime(int64_t* seconds, int64_t* microseconds);
    /// Monotonic time in microseconds.
    static int64_t monotonicMicroseconds();
    /// Local calendar time of the wall clock.
    static std::tm localTime();
    /// strftime of the local wall-clock time, for example "%Y%m%d".
    static std::string formatLocalTime(const char* format);

    /// Switches to the virtual clock starting at the given wall time; the monotonic clock starts at 0.
    static void useVirtualClock(int64_t wallMillisecondsStart);
    /// Back to the system clocks.
    static void useSystemClock();
    static bool isVirtual();
    /// Moves the virtual clock forward by dt seconds (both wall and monotonic); ignored on the system clock.
    static void advance(double seconds);
    /// Sets the virtual wall clock (it may go back, as a device clock can); the monotonic clock stays.
    static void setWallMilliseconds(int64_t ms);
    /// Time zone used for local times of the virtual clock, in seconds east of UTC (default 0).
    static void setVirtualUtcOffset(int seconds);
};

}  // namespace engine
