/*
 * Keeps posted work in a queue guarded by a mutex until runQueued drains it on a thread that it
 * starts and joins.
 */
#include "support/SteppedExecutor.h"

#include <thread>

namespace testsupport {

void SteppedExecutor::post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!stopped_ && work) queue_.push_back(std::move(work));
}

void SteppedExecutor::shutdown() {
    // Declared before the lock, so the dropped work is destroyed after the mutex is released.
    std::deque<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    stopped_ = true;
    dropped.swap(queue_);
}

size_t SteppedExecutor::runQueued() {
    size_t ran = 0;
    std::thread worker([this, &ran] {
        for (;;) {
            std::function<void()> work;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (queue_.empty()) return;
                work = std::move(queue_.front());
                queue_.pop_front();
            }
            // Runs unlocked, so the work itself may post more, which this loop then picks up.
            work();
            ++ran;
        }
    });
    worker.join();
    return ran;
}

size_t SteppedExecutor::queuedCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

}  // namespace testsupport
