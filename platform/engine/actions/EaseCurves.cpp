/*
 * Computes eased progress from small "in" curves. The templates inOut and out derive the other
 * variants from an in curve, and easeValue binds the parameter into one-argument lambdas so that
 * they fit those templates, then picks by curve. Nothing keeps state and t is not clamped, so the
 * same arguments give the same value.
 */
#include "engine/actions/EaseCurves.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;

/// In-out from an in curve: the in curve over the first half, its mirror over the second.
template <typename In>
float inOut(float t, In in) {
    // With t squared as the in curve, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.25 / 2 =
    // 0.875; the halves meet at 0.5.
    return t < 0.5f ? in(t * 2.0f) / 2.0f : 1.0f - in((1.0f - t) * 2.0f) / 2.0f;
}

/// Out from an in curve: the in curve played backwards.
template <typename In>
float out(float t, In in) {
    return 1.0f - in(1.0f - t);
}

float power(float t, float exponent) { return std::pow(t, exponent); }

// The power alone gives 2^-10, about 0.001, at t = 0, so zero is handled apart to make the curve
// start exactly at 0.
float exponentialIn(float t) { return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }

// Past t = 1 the root's argument would turn negative and give NaN; the clamp holds the curve at 1.
float circleIn(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }

// A sine wave whose swing grows as 2^(10s) towards the end. The quarter-period shift puts the sine
// at -1 when t = 1, so the negated product arrives at 1. The period is a divisor and must not be
// zero.
float elasticIn(float t, float period) {
    if (t == 0.0f || t == 1.0f) return t;
    const float shift = period / 4.0f;
    const float s = t - 1.0f;
    return -std::pow(2.0f, 10.0f * s) * std::sin((s - shift) * 2.0f * kPi / period);
}

// Negative until t reaches overshoot / (overshoot + 1): with 1.70158, t = 0.5 gives about -0.088.
float backIn(float t, float overshoot) { return t * t * ((overshoot + 1.0f) * t - overshoot); }

// Four parabolas of the same steepness, 7.5625 being 2.75 squared, so they join at height 1. The
// later arcs shift t to their own lowest point and add its height: t = 0.5 lies in the second arc
// and gives 0.015625 + 0.75 = 0.765625.
float bounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }

}  // namespace

float easeValue(EaseCurve curve, float t, float parameter) {
    const auto rateIn = [parameter](float x) { return power(x, parameter); };
    const auto elastic = [parameter](float x) { return elasticIn(x, parameter); };
    const auto back = [](float x) { return backIn(x, kBackOvershoot); };
    // The in-out back overshoots further on each half.
    const auto backHalf = [](float x) { return backIn(x, kBackOvershoot * 1.525f); };
    const auto sineIn = [](float x) { return 1.0f - std::cos(x * kHalfPi); };
    const auto powerIn = [](float exponent) { return [exponent](float x) { return power(x, exponent); }; };
    switch (curve) {
        case EaseCurve::LINEAR: return t;
        case EaseCurve::RATE_IN: return rateIn(t);
        // The inverse power, not the mirror that out would give: rate 2 at t = 0.25 yields 0.5,
        // while QUADRATIC_OUT yields 0.4375.
        case EaseCurve::RATE_OUT: return power(t, 1.0f / parameter);
        case EaseCurve::RATE_IN_OUT: return inOut(t, rateIn);
        case EaseCurve::SINE_IN: return sineIn(t);
        case EaseCurve::SINE_OUT: return std::sin(t * kHalfPi);
        case EaseCurve::SINE_IN_OUT: return 0.5f * (1.0f - std::cos(t * kPi));
        case EaseCurve::QUADRATIC_IN: return t * t;
        case EaseCurve::QUADRATIC_OUT: return out(t, powerIn(2.0f));
        case EaseCurve::QUADRATIC_IN_OUT: return inOut(t, powerIn(2.0f));
        case EaseCurve::CUBIC_IN: return t * t * t;
        case EaseCurve::CUBIC_OUT: return out(t, powerIn(3.0f));
        case EaseCurve::CUBIC_IN_OUT: return inOut(t, powerIn(3.0f));
        case EaseCurve::QUARTIC_IN: return power(t, 4.0f);
        case EaseCurve::QUARTIC_OUT: return out(t, powerIn(4.0f));
        case EaseCurve::QUARTIC_IN_OUT: return inOut(t, powerIn(4.0f));
        case EaseCurve::QUINTIC_IN: return power(t, 5.0f);
        case EaseCurve::QUINTIC_OUT: return out(t, powerIn(5.0f));
        case EaseCurve::QUINTIC_IN_OUT: return inOut(t, powerIn(5.0f));
        case EaseCurve::EXPONENTIAL_IN: return exponentialIn(t);
        case EaseCurve::EXPONENTIAL_OUT: return out(t, exponentialIn);
        case EaseCurve::EXPONENTIAL_IN_OUT: return inOut(t, exponentialIn);
        case EaseCurve::CIRCLE_IN: return circleIn(t);
        case EaseCurve::CIRCLE_OUT: return out(t, circleIn);
        case EaseCurve::CIRCLE_IN_OUT: return inOut(t, circleIn);
        case EaseCurve::ELASTIC_IN: return elastic(t);
        case EaseCurve::ELASTIC_OUT: return out(t, elastic);
        case EaseCurve::ELASTIC_IN_OUT: return inOut(t, elastic);
        case EaseCurve::BACK_IN: return back(t);
        case EaseCurve::BACK_OUT: return out(t, back);
        case EaseCurve::BACK_IN_OUT: return inOut(t, backHalf);
        case EaseCurve::BOUNCE_IN: return bounceIn(t);
        case EaseCurve::BOUNCE_OUT: return bounceOut(t);
        case EaseCurve::BOUNCE_IN_OUT: return inOut(t, bounceIn);
    }
    // Reached only by a value that matches no enumerator, which then eases linearly.
    return t;
}

}  // namespace engine
