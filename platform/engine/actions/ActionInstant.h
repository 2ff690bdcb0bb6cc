#pragma once
#include "engine/Action.h"

namespace engine {

/// Base of the actions that act once and take no time. `update` does the work; it runs on the first step
/// after the start, or, inside a sequence or repeat, exactly once per pass when the pass reaches it.
/// Subclasses override `update`. The base supports neither `clone` nor `reverse`: both return null.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;
    double advanceTo(double time) override;
    ActionInstant* clone() const override { return nullptr; }
    ActionInstant* reverse() const override { return nullptr; }

protected:
    ActionInstant() = default;

    bool done_ = false;
};

}  // namespace engine
