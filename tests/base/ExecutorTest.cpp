/*
 * Checks the order, thread and shutdown rules of the background executor. Promises fix the timing
 * between the test and the worker, so no test relies on sleeping.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <vector>

#include "base/MainThread.h"
#include "base/ThreadExecutor.h"

using engine::ThreadExecutor;

namespace {

/// Sets the promise when the work holding it is destroyed unrun.
struct DropSignal {
    explicit DropSignal(std::promise<void>& promise) : promise_(promise) {}
    // A promise can be set once, so exactly one of these may exist per promise.
    ~DropSignal() { promise_.set_value(); }
    std::promise<void>& promise_;
};

}  // namespace

TEST(ThreadExecutor, RunsWorkOffTheMainThreadInPostingOrder) {
    // With a single worker, the plain vector and flag need no lock.
    ThreadExecutor executor(1);
    std::vector<int> order;
    bool anyOnMainThread = false;
    std::promise<void> done;
    for (int i = 0; i < 5; ++i) {
        executor.post([&, i] {
            anyOnMainThread = anyOnMainThread || engine::isMainThread();
            order.push_back(i);
            if (i == 4) done.set_value();
        });
    }
    // Waiting comes before shutdown, which would drop pieces still queued.
    done.get_future().wait();
    executor.shutdown();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(anyOnMainThread);
}

TEST(ThreadExecutor, ShutdownDropsQueuedWorkWaitsForTheRunningPieceAndRefusesLaterWork) {
    ThreadExecutor executor(1);
    std::promise<void> started;
    std::promise<void> dropped;
    std::future<void> droppedSeen = dropped.get_future();
    bool finished = false;
    bool queuedRan = false;
    bool lateRan = false;
    // The running piece can only end once the queued piece is dropped, so the order is fixed.
    executor.post([&] {
        started.set_value();
        droppedSeen.wait();
        finished = true;
    });
    // Makes sure the first piece is running, not queued, when shutdown begins.
    started.get_future().wait();
    // Sharing the signal lets the work be copied while the promise is still set once.
    executor.post([&queuedRan, signal = std::make_shared<DropSignal>(dropped)] { queuedRan = true; });
    // The queue must be dropped before waiting for the worker, or both would wait forever.
    executor.shutdown();
    EXPECT_TRUE(finished) << "the running piece ran to its end before shutdown returned";
    EXPECT_FALSE(queuedRan);

    executor.post([&] { lateRan = true; });
    executor.shutdown();
    EXPECT_FALSE(lateRan);
}
