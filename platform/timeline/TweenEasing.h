#pragma once
#include <vector>

#include "engine/actions/EaseCurves.h"

namespace engine::timeline {

/// The curve of an editor tween type: 1-27 sine, quadratic, cubic, quartic, quintic, exponential and circle
/// (each in, out, in-out), then 22 elastic in, 23 back out, 24 back in-out, 25-27 bounce in, out, in-out;
/// 0 and every other value linear.
EaseCurve easeCurveForTweenType(int tweenType);

/// Eased progress at t (0..1). With at least two points in `points` (x then y of each, in order) the
/// progress follows the Bezier curve they span, read as y over x; otherwise the tween type's curve.
float tweenProgress(int tweenType, const std::vector<float>& points, float t);

}  // namespace engine::timeline
