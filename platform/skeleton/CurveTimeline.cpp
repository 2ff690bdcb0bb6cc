/*
 * Stores key times, values and the easing of each segment, and turns a time into eased progress.
 * Bezier curves are sampled once in `setBezier`, so `getPercent` only interpolates between stored
 * points.
 */
#include "skeleton/CurveTimeline.h"

#include <algorithm>

namespace engine {

CurveTimeline::CurveTimeline(TimelineType type, int frameCount, int valuesPerFrame)
    : Timeline(type),
      frameCount_(frameCount),
      valuesPerFrame_(valuesPerFrame),
      times_(frameCount, 0.0f),
      values_(static_cast<size_t>(frameCount) * valuesPerFrame, 0.0f),
      curves_(frameCount, Curve::Linear),
      samples_(static_cast<size_t>(frameCount) * (kBezierSamples - 1) * 2, 0.0f) {}

float CurveTimeline::getDuration() const { return frameCount_ > 0 ? getFrameTime(frameCount_ - 1) : 0.0f; }

void CurveTimeline::setLinear(int frame) { curves_[frame] = Curve::Linear; }

void CurveTimeline::setStepped(int frame) { curves_[frame] = Curve::Stepped; }

void CurveTimeline::setBezier(int frame, float cx1, float cy1, float cx2, float cy2) {
    curves_[frame] = Curve::Bezier;
    // Keeping the x controls within 0..1 stops the curve from running backwards in time. The y
    // controls are not clamped, so progress may overshoot 0..1.
    cx1 = std::clamp(cx1, 0.0f, 1.0f);
    cx2 = std::clamp(cx2, 0.0f, 1.0f);
    float* out = &samples_[static_cast<size_t>(frame) * (kBezierSamples - 1) * 2];
    for (int i = 1; i < kBezierSamples; ++i) {
        const float t = static_cast<float>(i) / kBezierSamples;
        const float u = 1 - t;
        const float b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        *out++ = b1 * cx1 + b2 * cx2 + b3;
        *out++ = b1 * cy1 + b2 * cy2 + b3;
    }
}

void CurveTimeline::setFrameTimeAndValues(int frame, float time, const float* values) {
    times_[frame] = time;
    std::copy(values, values + valuesPerFrame_, values_.begin() + static_cast<size_t>(frame) * valuesPerFrame_);
}

// Reads the next key's time, so `frame` must not be the last one.
float CurveTimeline::getPercent(int frame, float time) const {
    const float start = getFrameTime(frame);
    const float span = getFrameTime(frame + 1) - start;
    // Two keys at the same time leave no span to divide by; progress then counts as complete.
    const float linear = span > 0 ? std::clamp((time - start) / span, 0.0f, 1.0f) : 1.0f;
    switch (curves_[frame]) {
        case Curve::Linear: return linear;
        case Curve::Stepped: return 0.0f;
        case Curve::Bezier: break;
    }
    // The sampled Bezier is monotonic in x; interpolate between the samples around `linear`.
    const float* samples = &samples_[static_cast<size_t>(frame) * (kBezierSamples - 1) * 2];
    float previousX = 0, previousY = 0;
    // The extra pass supplies the end point (1,1), which is not stored, just as the zeros above
    // supply (0,0).
    for (int i = 0; i <= kBezierSamples - 1; ++i) {
        const bool end = i == kBezierSamples - 1;
        const float x = end ? 1.0f : samples[i * 2];
        const float y = end ? 1.0f : samples[i * 2 + 1];
        if (x >= linear) {
            const float dx = x - previousX;
            // For 0.25 between samples at x 0.2 and 0.3, the result lies halfway between their y
            // values.
            return dx > 0 ? previousY + (y - previousY) * (linear - previousX) / dx : y;
        }
        previousX = x;
        previousY = y;
    }
    return 1.0f;
}

}  // namespace engine
