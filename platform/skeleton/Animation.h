#pragma once
// A named set of timelines with a duration.

#include "skeleton/Timeline.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Skeleton;
struct SkeletonEvent;

class Animation {
public:
    /// `duration` in seconds.
    Animation(const std::string& name, std::vector<std::unique_ptr<Timeline>> timelines, float duration);
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    const std::string& getName() const { return name_; }
    /// Seconds.
    float getDuration() const { return duration_; }
    /// All timelines, event timelines among them, in the order they were read.
    const std::vector<std::unique_ptr<Timeline>>& getTimelines() const { return timelines_; }

    /// Poses the skeleton at `time` seconds; a looping animation wraps the time into its duration.
    void apply(Skeleton& skeleton, float time, bool loop, float alpha) const;
    /// Appends the events keyed in (`fromTime`, `toTime`], both in track time; a looping
    /// animation also fires the keys it passes again after wrapping. A negative `fromTime`
    /// takes in a key at 0.
    void collectEvents(float fromTime, float toTime, bool loop, std::vector<const SkeletonEvent*>& out) const;

private:
    std::string name_;
    std::vector<std::unique_ptr<Timeline>> timelines_;
    float duration_;
};

}  // namespace engine
