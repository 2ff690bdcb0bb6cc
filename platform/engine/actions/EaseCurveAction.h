#pragma once
#include "engine/actions/ActionEase.h"

namespace engine {

/// An ease whose curve is chosen at run time (a file's tween type, say), where `EaseAction` fixes it when
/// compiled. It eases exactly as the `EaseAction` of the same curve.
class EaseCurveAction final : public ActionEase {
public:
    /// An autoreleased ease of the action by the curve; the parameter is the rate or elastic period, unused by
    /// the other curves. Null without an action.
    static EaseCurveAction* create(ActionInterval* action, EaseCurve curve);
    static EaseCurveAction* create(ActionInterval* action, EaseCurve curve, float parameter);
    /// An ease of a copy of the inner action by the same curve; null when it has no copy.
    EaseCurveAction* clone() const override;
    /// The inner action reversed under the curve that plays this one backwards; null when it has no reverse.
    EaseCurveAction* reverse() const override;

private:
    EaseCurveAction() = default;
};

}  // namespace engine
