#include "engine/textures/PremultiplySwitch.h"

#include <mutex>

namespace engine {
namespace premultiply {
namespace {

std::recursive_mutex& decodeLock() {
    static std::recursive_mutex lock;
    return lock;
}

// Holds of the lock by this thread: its decodes keep stored colours until the outermost hold ends.
thread_local int holds = 0;

}  // namespace

void switchOff() {
    decodeLock().lock();
    ++holds;
}

void switchOn() {
    // Unlocking a lock this thread does not hold would be undefined; such a call does nothing.
    if (holds == 0) return;
    --holds;
    decodeLock().unlock();
}

bool appliesToThisThread() { return holds == 0; }

}  // namespace premultiply
}  // namespace engine
