#pragma once
#include "engine/actions/DelayTime.h"

/// A delay of a random length in [min, max) in steps of 0.0001 s (min when max equals min), drawn at creation
/// and again at every start, so each pass of a repeat waits anew. Clones and reverses as a plain delay of
/// the current duration.
class GXActionDelayTimeRandom : public engine::DelayTime {
public:
    /// An autoreleased random delay between the seconds.
    static GXActionDelayTimeRandom* create(float minDuration, float maxDuration);
    void startWithTarget(engine::Node* target) override;

private:
    GXActionDelayTimeRandom(float minDuration, float maxDuration)
        : minDuration_(minDuration), maxDuration_(maxDuration) {}
    /// A fresh draw from the global random sequence (GXUtils::randomInt).
    float drawDuration() const;

    float minDuration_;
    float maxDuration_;
};
