#pragma once

namespace engine {

/// The easing curves. Each maps progress 0..1 to eased progress with f(0) = 0 and f(1) = 1; back and elastic
/// curves leave 0..1 on the way.
enum class EaseCurve {
    LINEAR,
    RATE_IN,      ///< t^rate
    RATE_OUT,     ///< t^(1/rate)
    RATE_IN_OUT,  ///< t^rate on each half
    SINE_IN,
    SINE_OUT,
    SINE_IN_OUT,
    QUADRATIC_IN,
    QUADRATIC_OUT,
    QUADRATIC_IN_OUT,
    CUBIC_IN,
    CUBIC_OUT,
    CUBIC_IN_OUT,
    QUARTIC_IN,
    QUARTIC_OUT,
    QUARTIC_IN_OUT,
    QUINTIC_IN,
    QUINTIC_OUT,
    QUINTIC_IN_OUT,
    EXPONENTIAL_IN,
    EXPONENTIAL_OUT,
    EXPONENTIAL_IN_OUT,
    CIRCLE_IN,
    CIRCLE_OUT,
    CIRCLE_IN_OUT,
    ELASTIC_IN,      ///< parameter: the period
    ELASTIC_OUT,     ///< parameter: the period
    ELASTIC_IN_OUT,  ///< parameter: the period
    BACK_IN,
    BACK_OUT,
    BACK_IN_OUT,
    BOUNCE_IN,
    BOUNCE_OUT,
    BOUNCE_IN_OUT,
};

/// The curve's value at progress t; `parameter` is the rate or the elastic period, unused by the others.
float easeValue(EaseCurve curve, float t, float parameter);

/// The parameter a curve takes when none is given: rate 1, elastic period 0.3.
constexpr float easeDefaultParameter(EaseCurve curve) {
    return curve == EaseCurve::ELASTIC_IN || curve == EaseCurve::ELASTIC_OUT || curve == EaseCurve::ELASTIC_IN_OUT
               ? 0.3f
               : 1.0f;
}

/// The curve that plays this one backwards in time: in and out swap, in-out stays.
constexpr EaseCurve easeReversed(EaseCurve curve) {
    switch (curve) {
        case EaseCurve::RATE_IN: return EaseCurve::RATE_OUT;
        case EaseCurve::RATE_OUT: return EaseCurve::RATE_IN;
        case EaseCurve::SINE_IN: return EaseCurve::SINE_OUT;
        case EaseCurve::SINE_OUT: return EaseCurve::SINE_IN;
        case EaseCurve::QUADRATIC_IN: return EaseCurve::QUADRATIC_OUT;
        case EaseCurve::QUADRATIC_OUT: return EaseCurve::QUADRATIC_IN;
        case EaseCurve::CUBIC_IN: return EaseCurve::CUBIC_OUT;
        case EaseCurve::CUBIC_OUT: return EaseCurve::CUBIC_IN;
        case EaseCurve::QUARTIC_IN: return EaseCurve::QUARTIC_OUT;
        case EaseCurve::QUARTIC_OUT: return EaseCurve::QUARTIC_IN;
        case EaseCurve::QUINTIC_IN: return EaseCurve::QUINTIC_OUT;
        case EaseCurve::QUINTIC_OUT: return EaseCurve::QUINTIC_IN;
        case EaseCurve::EXPONENTIAL_IN: return EaseCurve::EXPONENTIAL_OUT;
        case EaseCurve::EXPONENTIAL_OUT: return EaseCurve::EXPONENTIAL_IN;
        case EaseCurve::CIRCLE_IN: return EaseCurve::CIRCLE_OUT;
        case EaseCurve::CIRCLE_OUT: return EaseCurve::CIRCLE_IN;
        case EaseCurve::ELASTIC_IN: return EaseCurve::ELASTIC_OUT;
        case EaseCurve::ELASTIC_OUT: return EaseCurve::ELASTIC_IN;
        case EaseCurve::BACK_IN: return EaseCurve::BACK_OUT;
        case EaseCurve::BACK_OUT: return EaseCurve::BACK_IN;
        case EaseCurve::BOUNCE_IN: return EaseCurve::BOUNCE_OUT;
        case EaseCurve::BOUNCE_OUT: return EaseCurve::BOUNCE_IN;
        default: return curve;
    }
}

}  // namespace engine
