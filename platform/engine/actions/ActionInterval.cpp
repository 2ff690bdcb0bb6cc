/*
 * Turns elapsed time into progress for `update`, and lets composite actions drive their members by
 * absolute time through stepMember.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(duration, 0.0f);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    done_ = false;
    ++generation_;
}

void ActionInterval::stop() {
    ++generation_;
    FiniteTimeAction::stop();
}

void ActionInterval::step(float dt) { advanceTo(elapsed_ + dt); }

float ActionInterval::progressAt(double time) const {
    if (duration_ <= 0.0f) return 1.0f;
    // With a duration of 2, time 0.5 gives 0.25 and time 3 gives 1.
    return static_cast<float>(std::min(time / duration_, 1.0));
}

double ActionInterval::advanceTo(double time) {
    elapsed_ = time;
    update(progressAt(time));
    done_ = time >= duration_;
    // The overshoot: time 2.5 on a duration of 2 returns 0.5, which stepMember takes as ended.
    return time - duration_;
}

std::optional<double> ActionInterval::stepMember(FiniteTimeAction* member, bool* started, double time) {
    const unsigned int generation = generation_;
    if (!*started) {
        *started = true;
        member->startWithTarget(target_);
    }
    const double past = member->advanceTo(time);
    // Leaves before touching `*started` or the member, since the stop or restart may already have
    // changed them.
    if (interrupted(generation)) return std::nullopt;
    if (past >= 0.0) {
        member->stop();
        *started = false;
    }
    return past;
}

}  // namespace engine
