#include "timeline/TweenEasing.h"

#include <array>
#include <cmath>

#include "base/Geometry.h"

namespace engine::timeline {
namespace {

constexpr std::array<EaseCurve, 28> kCurveByTweenType = {
    EaseCurve::LINEAR,
    EaseCurve::SINE_IN,        EaseCurve::SINE_OUT,        EaseCurve::SINE_IN_OUT,
    EaseCurve::QUADRATIC_IN,   EaseCurve::QUADRATIC_OUT,   EaseCurve::QUADRATIC_IN_OUT,
    EaseCurve::CUBIC_IN,       EaseCurve::CUBIC_OUT,       EaseCurve::CUBIC_IN_OUT,
    EaseCurve::QUARTIC_IN,     EaseCurve::QUARTIC_OUT,     EaseCurve::QUARTIC_IN_OUT,
    EaseCurve::QUINTIC_IN,     EaseCurve::QUINTIC_OUT,     EaseCurve::QUINTIC_IN_OUT,
    EaseCurve::EXPONENTIAL_IN, EaseCurve::EXPONENTIAL_OUT, EaseCurve::EXPONENTIAL_IN_OUT,
    EaseCurve::CIRCLE_IN,      EaseCurve::CIRCLE_OUT,      EaseCurve::CIRCLE_IN_OUT,
    EaseCurve::ELASTIC_IN,     EaseCurve::BACK_OUT,        EaseCurve::BACK_IN_OUT,
    EaseCurve::BOUNCE_IN,      EaseCurve::BOUNCE_OUT,      EaseCurve::BOUNCE_IN_OUT,
};

/// The point at parameter u of the Bezier curve over the control points (de Casteljau).
Vec2 bezierPoint(std::vector<Vec2> points, float u) {
    for (size_t count = points.size(); count > 1; --count)
        for (size_t i = 0; i + 1 < count; ++i) points[i] = points[i] + (points[i + 1] - points[i]) * u;
    return points.front();
}

/// y where the curve's x reaches t; x is taken to grow with the parameter, as in any easing curve.
float bezierProgress(const std::vector<float>& coordinates, float t) {
    std::vector<Vec2> points;
    for (size_t i = 0; i + 1 < coordinates.size(); i += 2) points.emplace_back(coordinates[i], coordinates[i + 1]);
    float low = 0.0f, high = 1.0f;
    for (int i = 0; i < 32; ++i) {
        const float middle = (low + high) / 2.0f;
        (bezierPoint(points, middle).x < t ? low : high) = middle;
    }
    const float y = bezierPoint(points, (low + high) / 2.0f).y;
    // Points from a broken file must not carry NaN into a node.
    return std::isfinite(y) ? y : t;
}

}  // namespace

EaseCurve easeCurveForTweenType(int tweenType) {
    if (tweenType < 0 || tweenType >= static_cast<int>(kCurveByTweenType.size())) return EaseCurve::LINEAR;
    return kCurveByTweenType[static_cast<size_t>(tweenType)];
}

float tweenProgress(int tweenType, const std::vector<float>& points, float t) {
    if (points.size() >= 4) return bezierProgress(points, t);
    const EaseCurve curve = easeCurveForTweenType(tweenType);
    return easeValue(curve, t, easeDefaultParameter(curve));
}

}  // namespace engine::timeline
