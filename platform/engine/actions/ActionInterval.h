#pragma once
#include <optional>

#include "engine/Action.h"

namespace engine {

/// Base of the actions that take time. The elapsed time is kept in double precision from the start; each
/// step applies `update(t)` with the progress t = elapsed / duration, 1 once the duration has passed (at
/// once for a duration of 0). The first step comes in the action pass after the start and counts its whole
/// frame time, so an action of d seconds run between frames ends on the frame where d seconds have passed.
///
/// Subclasses override `update(t)` and, to read the target's state at the start, `startWithTarget`
/// (calling the base). The base supports neither `clone` nor `reverse`: both return null.
class ActionInterval : public FiniteTimeAction {
public:
    /// Sets the duration in seconds (negative counts as 0); false only for a failed initialisation.
    bool initWithDuration(float duration);

    /// Seconds since the start.
    double getElapsed() const { return elapsed_; }
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return done_; }
    void step(float dt) override;
    double advanceTo(double time) override;
    ActionInterval* clone() const override { return nullptr; }
    ActionInterval* reverse() const override { return nullptr; }

protected:
    ActionInterval() = default;
    /// The progress at a time: elapsed / duration, capped at 1 (1 for a duration of 0).
    float progressAt(double time) const;
    /// Whether the action was stopped or started again since `generation` was read; enclosing actions check
    /// it after each member, as a member's callback may stop or restart them.
    bool interrupted(unsigned int generation) const { return generation != generation_; }
    /// One step of a member of this composite action: starts it on the target when `*started` is false,
    /// brings it to the member's own time and, when it ended, stops it and clears `*started`. Returns how far
    /// the time lies past the member's end (negative while it runs), or nothing when the member's work
    /// stopped or restarted this action, which must then return at once.
    std::optional<double> stepMember(FiniteTimeAction* member, bool* started, double time);

    double elapsed_ = 0.0;
    bool done_ = false;
    /// Counts starts and stops.
    unsigned int generation_ = 0;
};

/// from + (to - from) x t, landing exactly on `to` at t = 1 (t may lie outside 0..1 when eased).
inline float interpolate(float from, float to, float t) { return t == 1.0f ? to : from + (to - from) * t; }

}  // namespace engine
