#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Executor.h"

namespace engine {

/// An executor on worker threads of its own, started at the first post. Work starts in posting order; with
/// one worker it also ends in that order, with several, pieces posted one after another may run at once.
class ThreadExecutor : public Executor {
public:
    /// An executor with the given number of workers (at least one).
    explicit ThreadExecutor(int workers);
    /// Shuts down (see `shutdown`).
    ~ThreadExecutor() override;
    ThreadExecutor(const ThreadExecutor&) = delete;
    ThreadExecutor& operator=(const ThreadExecutor&) = delete;

    void post(std::function<void()> work) override;
    /// Drops queued work, lets running work finish and joins every worker.
    void shutdown() override;

private:
    void run();

    const int workerCount_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> workers_;
    bool stopped_ = false;
};

}  // namespace engine
