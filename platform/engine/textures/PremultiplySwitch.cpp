#include "engine/textures/PremultiplySwitch.h"

#include <atomic>
#include <mutex>

namespace engine {
namespace premultiply {
namespace {

std::recursive_mutex& decodeLock() {
    static std::recursive_mutex lock;
    return lock;
}

std::atomic<bool> enabled{true};
// Holds of the lock by this thread; only the holder may keep stored colours.
thread_local int holds = 0;

}  // namespace

void switchOff() {
    decodeLock().lock();
    ++holds;
    enabled = false;
}

void switchOn() {
    enabled = true;
    // Unlocking a lock this thread does not hold would be undefined; such a call only sets the switch.
    if (holds == 0) return;
    --holds;
    decodeLock().unlock();
}

bool appliesToThisThread() { return enabled || holds == 0; }

}  // namespace premultiply
}  // namespace engine
