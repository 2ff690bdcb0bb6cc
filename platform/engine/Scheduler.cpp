/*
 * Runs per-frame updates in priority order, then interval timers, and keeps a locked queue of
 * functions handed over from other threads. The owning lists hold the entries, while maps keyed by
 * target hold raw pointers for lookup. Removal drops the map pointer and marks the entry at once,
 * but the memory is freed only outside a pass, so callbacks may schedule and unschedule freely. A
 * paused target keeps its entries, which are skipped and gather no time.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "base/MainThread.h"

namespace engine {

struct Scheduler::Timer {
    std::function<void(float)> callback;
    void* target = nullptr;
    std::string key;
    float interval = 0.0f;
    unsigned int repeat = 0;
    float delay = 0.0f;
    float elapsed = 0.0f;
    unsigned int timesExecuted = 0;
    // True until the first firing, which then waits for the delay instead of the interval.
    bool waitingForDelay = false;
    bool removed = false;
    unsigned long long addedInPass = 0;
};

struct Scheduler::UpdateEntry {
    std::function<void(float)> callback;
    void* target = nullptr;
    int priority = 0;
    bool removed = false;
};

namespace {
// Slack in seconds when comparing elapsed time with the due time.
constexpr float kTimeTolerance = 1e-4f;
}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    auto it = timersByTarget_.find(target);
    if (it == timersByTarget_.end()) return nullptr;
    for (Timer* timer : it->second)
        if (!timer->removed && timer->key == key) return timer;
    return nullptr;
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key) {
    assertMainThread("Scheduler::schedule");
    if (!callback || !target) return;
    // Passing false does not resume a target that is already paused.
    if (paused) pausedTargets_.insert(target);
    Timer* timer = findTimer(key, target);
    // A live timer with the same key and target is reused: its settings are replaced and its count
    // restarts, so a key never runs twice for one target.
    if (!timer) {
        timers_.push_back(std::make_unique<Timer>());
        timer = timers_.back().get();
        timer->target = target;
        timer->key = key;
        timersByTarget_[target].push_back(timer);
    }
    timer->callback = callback;
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->elapsed = 0.0f;
    timer->timesExecuted = 0;
    timer->waitingForDelay = timer->delay > 0.0f;
    // A timer set during a pass carries that pass's number, and update() skips it until a later
    // pass, even if it was an existing timer not yet reached.
    timer->addedInPass = updating_ ? currentPass_ : 0;
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, kRepeatForever, 0.0f, paused, key);
}

// Takes the timer out of the lookup map but leaves it in timers_, so callers looping over timers_
// stay valid. Freeing it is left to compact().
void Scheduler::removeTimer(Timer* timer) {
    if (timer->removed) return;
    timer->removed = true;
    timer->callback = nullptr;
    auto it = timersByTarget_.find(timer->target);
    if (it != timersByTarget_.end()) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), timer), list.end());
        if (list.empty()) timersByTarget_.erase(it);
    }
    needsCompaction_ = true;
}

void Scheduler::unschedule(const std::string& key, void* target) {
    assertMainThread("Scheduler::unschedule");
    if (Timer* timer = findTimer(key, target)) removeTimer(timer);
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::unscheduleAllTimersForTarget(void* target) {
    assertMainThread("Scheduler::unscheduleAllTimersForTarget");
    auto it = timersByTarget_.find(target);
    if (it == timersByTarget_.end()) return;
    // Works on a copy, because removeTimer() shrinks the mapped list and erases it once empty.
    const std::vector<Timer*> list = it->second;
    for (Timer* timer : list) removeTimer(timer);
    if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    assertMainThread("Scheduler::unscheduleAllForTarget");
    unscheduleAllTimersForTarget(target);
    unscheduleUpdate(target);
    // Also forgets the pause, so later entries under the same pointer do not start out paused.
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll() {
    assertMainThread("Scheduler::unscheduleAll");
    for (auto& timer : timers_) removeTimer(timer.get());
    // Targets are gathered first, since unscheduleUpdate() may compact the lists being walked.
    // Updates with a priority below PRIORITY_NON_SYSTEM_MIN survive; timers have no such
    // exemption.
    std::vector<void*> gameTargets;
    for (const auto* list : {&updates_, &pendingUpdates_})
        for (const auto& entry : *list)
            if (!entry->removed && entry->priority >= PRIORITY_NON_SYSTEM_MIN) gameTargets.push_back(entry->target);
    for (void* target : gameTargets) unscheduleUpdate(target);
    if (!updating_) compact();
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, const std::function<void(float)>& update) {
    assertMainThread("Scheduler::scheduleUpdate");
    if (!target || !update) return;
    if (paused) pausedTargets_.insert(target);
    auto existing = updateByTarget_.find(target);
    if (existing != updateByTarget_.end()) {
        // The same priority only swaps the callback and keeps the place in line; a different one
        // removes the entry and adds a new one.
        if (existing->second->priority == priority) {
            existing->second->callback = update;
            return;
        }
        unscheduleUpdate(target);
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->callback = update;
    entry->target = target;
    entry->priority = priority;
    updateByTarget_[target] = entry.get();
    if (updating_)
        pendingUpdates_.push_back(std::move(entry));
    else
        insertUpdate(std::move(entry));
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    const int priority = entry->priority;
    // Keeps updates_ sorted with equal priorities in order of insertion: adding 0 to 0, 0, 5 puts
    // it at index 2.
    auto position = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                     [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    updates_.insert(position, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target) {
    assertMainThread("Scheduler::unscheduleUpdate");
    auto it = updateByTarget_.find(target);
    if (it == updateByTarget_.end()) return;
    it->second->removed = true;
    it->second->callback = nullptr;
    updateByTarget_.erase(it);
    needsCompaction_ = true;
    if (!updating_) compact();
}

void Scheduler::pauseTarget(void* target) { pausedTargets_.insert(target); }
void Scheduler::resumeTarget(void* target) { pausedTargets_.erase(target); }
bool Scheduler::isTargetPaused(const void* target) const { return pausedTargets_.count(target) != 0; }

void Scheduler::runOnMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queued_.push_back(std::move(fn));
}

void Scheduler::runQueuedFunctions() {
    assertMainThread("Scheduler::runQueuedFunctions");
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Swapping the queue out lets the functions run without the lock, so one may call
        // runOnMainThread() itself; what it adds waits for the next call.
        ready.swap(queued_);
    }
    for (auto& fn : ready) fn();
}

// Must not run during a pass, because update() walks these lists by index and holds raw pointers
// into them.
void Scheduler::compact() {
    if (!needsCompaction_) return;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->removed; }),
                  timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& u) { return u->removed; }),
                   updates_.end());
    pendingUpdates_.erase(
        std::remove_if(pendingUpdates_.begin(), pendingUpdates_.end(), [](const auto& u) { return u->removed; }),
        pendingUpdates_.end());
    needsCompaction_ = false;
}

void Scheduler::update(float dt) {
    assertMainThread("Scheduler::update");
    if (dt <= 0.0f) return;
    updating_ = true;
    const unsigned long long pass = currentPass_;

    // Entries are only marked removed while the pass runs (new ones wait in pendingUpdates_), so indexes stay
    // valid and nothing runs twice.
    for (size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry* entry = updates_[i].get();
        if (entry->removed || isTargetPaused(entry->target)) continue;
        const auto callback = entry->callback;
        callback(dt);
    }

    // Timers added by callbacks land beyond this count and are not visited in this pass.
    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer* timer = timers_[i].get();
        if (timer->removed || timer->addedInPass == pass || isTargetPaused(timer->target)) continue;
        timer->elapsed += dt;
        // With delay 2 and interval 1, the timer fires at about 2 s, then 3 s. Without a delay,
        // the first call comes after one interval.
        const float due = timer->waitingForDelay ? timer->delay : timer->interval;
        // Sums of 1/60 s frames fall a hair short of round intervals; do not let that cost a frame.
        if (timer->elapsed + kTimeTolerance < due) continue;
        // The callback gets the real time since the last firing, and the excess is not carried
        // over: interval 0.1 with 0.04 s frames fires on the third frame with 0.12, then counts
        // from zero.
        const float elapsed = timer->elapsed;
        timer->elapsed = 0.0f;
        timer->waitingForDelay = false;
        ++timer->timesExecuted;
        // The first call is not counted as a repeat: with repeat 2, the third call makes 3 > 2 and
        // is the last.
        const bool last = timer->repeat != kRepeatForever && timer->timesExecuted > timer->repeat;
        // Copied first: the callback may unschedule or replace its own timer.
        const auto callback = timer->callback;
        // Removed before the call, so a callback that schedules the same key again gets a fresh
        // timer instead of having it removed afterwards.
        if (last) removeTimer(timer);
        callback(elapsed);
    }

    updating_ = false;
    ++currentPass_;
    std::vector<std::unique_ptr<UpdateEntry>> joining;
    joining.swap(pendingUpdates_);
    // Entries unscheduled while waiting are still inserted here, and the compact() below drops
    // them.
    for (auto& entry : joining) insertUpdate(std::move(entry));
    compact();
}

size_t Scheduler::getTimerCount() const {
    size_t count = 0;
    for (const auto& timer : timers_)
        if (!timer->removed) ++count;
    return count;
}

}  // namespace engine
