#pragma once
#include "engine/actions/ActionInterval.h"

namespace engine {

/// Shared pass loop of Repeat and RepeatForever. Passes are counted whole, never derived from durations;
/// the time past one pass's end carries into the next, so a frame may finish several short passes. A pass
/// that takes no time (only instant members) runs once per step.
class RepeatPasses : public ActionInterval {
public:
    ~RepeatPasses() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advanceTo(double time) override;
    /// Brings the repeat to the time t x duration (used when it is eased).
    void update(float t) override;
    /// The inner action.
    FiniteTimeAction* getInnerAction() const { return inner_; }
    /// Passes completed since the start.
    unsigned int getCompletedPasses() const { return passes_; }

protected:
    RepeatPasses() = default;
    /// Retains the inner action; false when it is null.
    bool initWithInner(FiniteTimeAction* inner, float duration);
    /// Whether the pass count reached its end.
    virtual bool isLastPass() const = 0;

    FiniteTimeAction* inner_ = nullptr;
    bool innerStarted_ = false;
    unsigned int passes_ = 0;
    /// When the current pass started, in seconds since the repeat started.
    double passStart_ = 0.0;
};

/// Runs an action a number of times (0 to 4294967295).
class Repeat : public RepeatPasses {
public:
    /// An autoreleased repeat; null without an action.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);
    unsigned int getTimes() const { return times_; }
    Repeat* clone() const override;
    /// The inner action reversed, as many times; null when it has no reverse.
    Repeat* reverse() const override;

protected:
    bool isLastPass() const override { return passes_ >= times_; }

private:
    unsigned int times_ = 0;
};

/// Runs an interval action again and again until stopped.
class RepeatForever : public RepeatPasses {
public:
    /// An autoreleased endless repeat; null without an action.
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);
    RepeatForever* clone() const override;
    /// The inner action reversed, for ever; null when it has no reverse.
    RepeatForever* reverse() const override;

protected:
    bool isLastPass() const override { return false; }
};

}  // namespace engine
