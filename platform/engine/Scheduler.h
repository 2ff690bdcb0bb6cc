#pragma once
#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Ref.h"

namespace engine {

/// Repeat count meaning "until unscheduled".
constexpr unsigned int kRepeatForever = 0xFFFFFFFEu;

/// Drives timers and per-frame updates from the director's frame.
///
/// Each frame `update(dt)` runs, in order: per-frame updates by priority (lower first, equal priorities in
/// scheduling order; the engine's own systems use negative priorities and so run first), then keyed timers in
/// scheduling order. A timer gets the time accumulated since its last run (or since it was scheduled), at
/// least its interval, and runs at most once a frame. Timers and updates added during a pass start in the
/// next pass. Paused targets gain no time. Everything here is main-thread only (Debug builds abort otherwise),
/// except `runOnMainThread`.
class Scheduler : public Ref {
public:
    /// Priority of the engine's own per-frame systems (action manager first; the audio engine and the
    /// physics world follow at +1 and +2). Priorities below PRIORITY_NON_SYSTEM_MIN are the engine's own
    /// and survive `unscheduleAll`.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;
    static constexpr int PRIORITY_NON_SYSTEM_MIN = PRIORITY_SYSTEM + 100;

    Scheduler();
    ~Scheduler() override;

    /// Schedules a keyed timer on the target (any Ref, not retained). Interval 0 means every frame;
    /// repeat counts the runs after the first (kRepeatForever for no end). A key already scheduled on the
    /// target keeps its one timer and takes the new interval, repeat and delay, counting from now.
    void schedule(const std::function<void(float)>& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    /// Removes the target's timers and its per-frame update.
    void unscheduleAllForTarget(void* target);
    void unscheduleAllTimersForTarget(void* target);
    /// Removes every timer and update except the engine's own systems.
    void unscheduleAll();

    /// Calls `update(dt)` for the target every frame at the given priority; one update per target.
    void scheduleUpdate(void* target, int priority, bool paused, const std::function<void(float)>& update);
    void unscheduleUpdate(void* target);

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    /// Queues a function from any thread; the director runs the queue at the start of the next frame,
    /// in posting order.
    void runOnMainThread(std::function<void()> fn);
    /// Runs what was queued so far (the director calls it).
    void runQueuedFunctions();

    /// One scheduler pass of dt seconds; dt <= 0 advances nothing.
    void update(float dt);

    /// Number of keyed timers, for tests and benchmarks.
    size_t getTimerCount() const;

private:
    struct Timer;
    struct UpdateEntry;

    Timer* findTimer(const std::string& key, const void* target) const;
    void removeTimer(Timer* timer);
    void compact();
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);

    std::vector<std::unique_ptr<Timer>> timers_;
    std::unordered_map<const void*, std::vector<Timer*>> timersByTarget_;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    // Updates scheduled during a pass join `updates_` after it, so the running pass keeps its order.
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;
    std::unordered_map<const void*, UpdateEntry*> updateByTarget_;
    std::unordered_set<const void*> pausedTargets_;
    bool updating_ = false;
    bool needsCompaction_ = false;
    // Pass numbers let timers added during a pass wait for the next one; each scheduler counts its own, so
    // another scheduler's pass run inside this one's cannot release them early.
    unsigned long long currentPass_ = 1;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queued_;
};

}  // namespace engine
