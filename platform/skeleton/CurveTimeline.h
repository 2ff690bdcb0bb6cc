#pragma once
// Keys at times with values, and the easing of each segment between two keys.

#include "skeleton/Timeline.h"

#include <vector>

namespace engine {

class CurveTimeline : public Timeline {
public:
    int getFrameCount() const { return frameCount_; }
    float getFrameTime(int frame) const { return times_[frame]; }
    float getDuration() const override;

    /// Easing of the segment from `frame` to the next key: straight, held until the next key,
    /// or a cubic Bezier through (0,0), (cx1,cy1), (cx2,cy2), (1,1) with cx1, cx2 in 0..1.
    void setLinear(int frame);
    void setStepped(int frame);
    void setBezier(int frame, float cx1, float cy1, float cx2, float cy2);

protected:
    CurveTimeline(TimelineType type, int frameCount, int valuesPerFrame);

    /// The last frame whose time is at or before `time`; -1 before the first key.
    int findFrame(float time) const { return findKey(times_, time); }
    /// Eased progress 0..1 from `frame` to the next one at `time`.
    float getPercent(int frame, float time) const;
    /// Value `value` (0-based) of a frame.
    float frameValue(int frame, int value) const { return values_[frame * valuesPerFrame_ + value]; }
    void setFrameTimeAndValues(int frame, float time, const float* values);

private:
    static constexpr int kBezierSamples = 10;
    enum class Curve : unsigned char { Linear, Stepped, Bezier };

    int frameCount_;
    int valuesPerFrame_;
    std::vector<float> times_;
    std::vector<float> values_;
    std::vector<Curve> curves_;
    std::vector<float> samples_;  // per frame: x,y of the Bezier at kBezierSamples - 1 inner points
};

}  // namespace engine
