#pragma once
#include <algorithm>
#include <functional>
#include <utility>

#include "support/TestApp.h"

namespace uitest {

/// Samples the value before and after each frame over the seconds; (min, max).
inline std::pair<float, float> sampleRange(testsupport::TestApp& app, double seconds,
                                           const std::function<float()>& value) {
    float low = value();
    float high = low;
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
        app.stepFrames(1);
        low = std::min(low, value());
        high = std::max(high, value());
    }
    return {low, high};
}

}  // namespace uitest
