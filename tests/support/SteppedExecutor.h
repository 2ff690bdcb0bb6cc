#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "base/Executor.h"

namespace testsupport {

/// The tests' executor: background work waits in a queue until the test runs it, on a worker thread of
/// its own, so the frame on which its results reach the main thread is the test's choice.
class SteppedExecutor : public engine::Executor {
public:
    void post(std::function<void()> work) override;
    /// Drops the queued work; later posts are dropped.
    void shutdown() override;

    /// Runs the queued work, and what it queues meanwhile, in posting order on one worker thread and waits
    /// for it; returns the number of pieces run.
    size_t runQueued();
    /// The number of pieces waiting.
    size_t queuedCount() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
    bool stopped_ = false;
};

}  // namespace testsupport
