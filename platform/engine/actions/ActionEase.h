#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/actions/EaseCurves.h"

namespace engine {

/// Runs an interval action with its progress bent by an easing curve. The action's own progress (0..1)
/// goes through the curve; the eased value goes to the inner action unclamped, so back and elastic curves
/// overshoot. An eased move still stacks with other moves.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    /// The eased action.
    ActionInterval* getInnerAction() const { return inner_; }
    EaseCurve getCurve() const { return curve_; }
    /// The rate or elastic period.
    float getParameter() const { return parameter_; }
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

protected:
    ActionEase() = default;
    /// Retains the inner action and takes its duration; false when it is null.
    bool initWithAction(ActionInterval* action, EaseCurve curve, float parameter);

    ActionInterval* inner_ = nullptr;
    EaseCurve curve_ = EaseCurve::LINEAR;
    float parameter_ = 1.0f;
};

/// An ease with one fixed curve; the named easings below are its instances.
template <EaseCurve Curve>
class EaseAction final : public ActionEase {
public:
    /// An autoreleased ease of the action; the parameter is the rate (rate easings) or the period (elastic),
    /// unused by the other curves. Null without an action.
    static EaseAction* create(ActionInterval* action, float parameter = easeDefaultParameter(Curve)) {
        auto* ease = new EaseAction();
        return autoreleaseIfInitialised(ease, ease->initWithAction(action, Curve, parameter));
    }
    /// An ease of a copy of the inner action; null when it has no copy.
    EaseAction* clone() const override {
        ActionInterval* copy = inner_->clone();
        return copy ? create(copy, parameter_) : nullptr;
    }
    /// The inner action reversed under the curve that plays this one backwards; null when it has no reverse.
    ActionEase* reverse() const override {
        ActionInterval* backwards = inner_->reverse();
        return backwards ? EaseAction<easeReversed(Curve)>::create(backwards, parameter_) : nullptr;
    }
};

using EaseIn = EaseAction<EaseCurve::RATE_IN>;
using EaseOut = EaseAction<EaseCurve::RATE_OUT>;
using EaseInOut = EaseAction<EaseCurve::RATE_IN_OUT>;
using EaseSineIn = EaseAction<EaseCurve::SINE_IN>;
using EaseSineOut = EaseAction<EaseCurve::SINE_OUT>;
using EaseSineInOut = EaseAction<EaseCurve::SINE_IN_OUT>;
using EaseQuadraticActionIn = EaseAction<EaseCurve::QUADRATIC_IN>;
using EaseQuadraticActionOut = EaseAction<EaseCurve::QUADRATIC_OUT>;
using EaseQuadraticActionInOut = EaseAction<EaseCurve::QUADRATIC_IN_OUT>;
using EaseCubicActionIn = EaseAction<EaseCurve::CUBIC_IN>;
using EaseCubicActionOut = EaseAction<EaseCurve::CUBIC_OUT>;
using EaseCubicActionInOut = EaseAction<EaseCurve::CUBIC_IN_OUT>;
using EaseQuarticActionIn = EaseAction<EaseCurve::QUARTIC_IN>;
using EaseQuarticActionOut = EaseAction<EaseCurve::QUARTIC_OUT>;
using EaseQuarticActionInOut = EaseAction<EaseCurve::QUARTIC_IN_OUT>;
using EaseQuinticActionIn = EaseAction<EaseCurve::QUINTIC_IN>;
using EaseQuinticActionOut = EaseAction<EaseCurve::QUINTIC_OUT>;
using EaseQuinticActionInOut = EaseAction<EaseCurve::QUINTIC_IN_OUT>;
using EaseExponentialIn = EaseAction<EaseCurve::EXPONENTIAL_IN>;
using EaseExponentialOut = EaseAction<EaseCurve::EXPONENTIAL_OUT>;
using EaseExponentialInOut = EaseAction<EaseCurve::EXPONENTIAL_IN_OUT>;
using EaseCircleActionIn = EaseAction<EaseCurve::CIRCLE_IN>;
using EaseCircleActionOut = EaseAction<EaseCurve::CIRCLE_OUT>;
using EaseCircleActionInOut = EaseAction<EaseCurve::CIRCLE_IN_OUT>;
using EaseElasticIn = EaseAction<EaseCurve::ELASTIC_IN>;
using EaseElasticOut = EaseAction<EaseCurve::ELASTIC_OUT>;
using EaseElasticInOut = EaseAction<EaseCurve::ELASTIC_IN_OUT>;
using EaseBackIn = EaseAction<EaseCurve::BACK_IN>;
using EaseBackOut = EaseAction<EaseCurve::BACK_OUT>;
using EaseBackInOut = EaseAction<EaseCurve::BACK_IN_OUT>;
using EaseBounceIn = EaseAction<EaseCurve::BOUNCE_IN>;
using EaseBounceOut = EaseAction<EaseCurve::BOUNCE_OUT>;
using EaseBounceInOut = EaseAction<EaseCurve::BOUNCE_IN_OUT>;

}  // namespace engine
