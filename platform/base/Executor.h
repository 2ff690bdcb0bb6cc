#pragma once
#include <functional>

namespace engine {

/// Runs background work off the main thread: image decoding for asynchronous texture loads, the layout
/// preloader's scans. Work never touches GL or nodes and never changes a reference count; it hands its
/// results to the main thread through the scheduler's queue.
class Executor {
public:
    virtual ~Executor() = default;

    /// Queues the work; it runs later, once, off the main thread. Dropped after `shutdown`. Any thread.
    virtual void post(std::function<void()> work) = 0;
    /// Drops the work not started yet and waits for the work running; later posts are dropped. Main thread.
    virtual void shutdown() = 0;
};

}  // namespace engine
