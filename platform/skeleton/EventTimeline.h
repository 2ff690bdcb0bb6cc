#pragma once
// The events an animation fires, in key order.

#include "skeleton/SkeletonEvent.h"
#include "skeleton/Timeline.h"

#include <vector>

namespace engine {

class EventTimeline : public Timeline {
public:
    explicit EventTimeline(int frameCount);
    /// Sets a key; the event's time is the key time.
    void setFrame(int frame, const SkeletonEvent& event);
    int getFrameCount() const { return static_cast<int>(events_.size()); }
    /// The keys in order of time.
    const std::vector<SkeletonEvent>& getEvents() const { return events_; }
    float getDuration() const override;
    /// Events do not pose the skeleton.
    void apply(Skeleton&, float, float) const override {}
    /// Appends the events whose key time lies in (`fromTime`, `toTime`]; a negative `fromTime`
    /// takes in a key at 0.
    void collect(float fromTime, float toTime, std::vector<const SkeletonEvent*>& out) const;

private:
    std::vector<SkeletonEvent> events_;
};

}  // namespace engine
