/*
 * Wraps an inner action in a curve picked at run time: the shorter create looks up the curve's
 * default parameter, and clone and reverse feed new inner actions to the full one.
 */
#include "engine/actions/EaseCurveAction.h"

namespace engine {

EaseCurveAction* EaseCurveAction::create(ActionInterval* action, EaseCurve curve) {
    return create(action, curve, easeDefaultParameter(curve));
}

EaseCurveAction* EaseCurveAction::create(ActionInterval* action, EaseCurve curve, float parameter) {
    auto* ease = new EaseCurveAction();
    return autoreleaseIfInitialised(ease, ease->initWithAction(action, curve, parameter));
}

EaseCurveAction* EaseCurveAction::clone() const {
    ActionInterval* copy = inner_->clone();
    return copy ? create(copy, curve_, parameter_) : nullptr;
}

EaseCurveAction* EaseCurveAction::reverse() const {
    ActionInterval* backwards = inner_->reverse();
    // Only the curve swaps: RATE_IN with parameter 2 becomes RATE_OUT with 2, t^(1/2).
    return backwards ? create(backwards, easeReversed(curve_), parameter_) : nullptr;
}

}  // namespace engine
