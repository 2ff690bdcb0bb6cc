#include "framework/GXActionDelayTimeRandom.h"

#include <algorithm>
#include <climits>

#include "base/Ref.h"
#include "framework/GXUtils.h"

GXActionDelayTimeRandom* GXActionDelayTimeRandom::create(float minDuration, float maxDuration) {
    auto* delay = new GXActionDelayTimeRandom(minDuration, maxDuration);
    return engine::autoreleaseIfInitialised(delay, delay->initWithDuration(delay->drawDuration()));
}

void GXActionDelayTimeRandom::startWithTarget(engine::Node* target) {
    // The base's rule for durations: negative counts as 0.
    initWithDuration(drawDuration());
    engine::DelayTime::startWithTarget(target);
}

float GXActionDelayTimeRandom::drawDuration() const {
    constexpr double kStepsPerSecond = 10000.0;
    // Clamped: a range beyond the int steps would make the conversion undefined.
    const double steps = std::clamp(static_cast<double>(maxDuration_ - minDuration_) * kStepsPerSecond,
                                    static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    return minDuration_ + static_cast<float>(GXUtils::randomInt(static_cast<int>(steps)) / kStepsPerSecond);
}
