#pragma once
#include "engine/actions/ActionInterval.h"

namespace engine {

/// What a progress action drives: a node that shows a percentage, such as the progress timer. Such a node
/// derives from this interface as well as from Node.
class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    /// The shown percentage, 0..100.
    virtual float getPercentage() const = 0;
    virtual void setPercentage(float percentage) = 0;
};

/// Moves a progress target's percentage from its value at the start to a percentage. On a node that is not
/// a progress target it does nothing but wait.
class ProgressTo : public ActionInterval {
public:
    /// An autoreleased progress to the percentage in the seconds.
    static ProgressTo* create(float duration, float percentage);
    bool initWithDuration(float duration, float percentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;
    /// No reverse: null.
    ProgressTo* reverse() const override { return nullptr; }

private:
    ProgressTarget* progress_ = nullptr;
    float from_ = 0.0f;
    float to_ = 0.0f;
};

}  // namespace engine
