#pragma once
#include "engine/actions/ActionInterval.h"

namespace engine {

/// Waits for its duration. Subclasses may draw a new duration in `startWithTarget` before calling the base;
/// `clone` and `reverse` give a plain delay of the current duration.
class DelayTime : public ActionInterval {
public:
    /// An autoreleased delay of the seconds.
    static DelayTime* create(float duration);
    void update(float t) override;
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

}  // namespace engine
