/*
 * Runs posted functions on threads that share one queue under mutex_. post adds work and wakes a
 * thread, run takes it out, and shutdown sets stopped_, which ends the loops and turns later posts
 * into no-ops.
 */
#include "base/ThreadExecutor.h"

#include <algorithm>

namespace engine {

ThreadExecutor::ThreadExecutor(int workers) : workerCount_(std::max(1, workers)) {}

ThreadExecutor::~ThreadExecutor() { shutdown(); }

void ThreadExecutor::post(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopped_ || !work) return;
        queue_.push_back(std::move(work));
        if (workers_.empty())
            for (int i = 0; i < workerCount_; ++i) workers_.emplace_back([this] { run(); });
    }
    ready_.notify_one();
}

void ThreadExecutor::shutdown() {
    std::vector<std::thread> workers;
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = true;
        dropped.swap(queue_);
        // Moving the threads out under the lock leaves a second shutdown, such as the
        // destructor's, none to join.
        workers.swap(workers_);
    }
    // What the dropped work holds goes before the wait: running work may be waiting for it.
    dropped.clear();
    ready_.notify_all();
    // Posted work must not call shutdown, since a thread cannot join itself.
    for (std::thread& worker : workers) worker.join();
}

void ThreadExecutor::run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            ready_.wait(lock, [this] { return stopped_ || !queue_.empty(); });
            if (stopped_) return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs with the mutex free, so the work may itself post more.
        work();
    }
}

}  // namespace engine
