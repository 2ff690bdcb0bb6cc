/*
 * Gives up a reference directly on the main thread; elsewhere the release waits in the director's
 * scheduler queue.
 */
#include "engine/ReleaseOnMainThread.h"

#include "base/MainThread.h"
#include "base/Ref.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace engine {

void releaseOnMainThread(Ref* ref) {
    if (!ref) return;
    if (isMainThread()) ref->release();
    else Director::getInstance()->getScheduler()->runOnMainThread([ref] { ref->release(); });
}

}  // namespace engine
