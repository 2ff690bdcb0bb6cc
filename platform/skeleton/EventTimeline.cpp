/*
 * Stores events by key index and hands out those that a step of time passes over, as pointers into
 * its own storage.
 */
#include "skeleton/EventTimeline.h"

namespace engine {

EventTimeline::EventTimeline(int frameCount) : Timeline(TimelineType::Event), events_(frameCount) {}

void EventTimeline::setFrame(int frame, const SkeletonEvent& event) { events_[frame] = event; }

float EventTimeline::getDuration() const { return events_.empty() ? 0.0f : events_.back().time; }

// Leaving out the start keeps back-to-back steps from reporting an event twice: a key at 0.5 is in
// (0.2, 0.5] but not in (0.5, 0.8].
void EventTimeline::collect(float fromTime, float toTime, std::vector<const SkeletonEvent*>& out) const {
    for (const SkeletonEvent& event : events_)
        if (event.time > fromTime && event.time <= toTime) out.push_back(&event);
}

}  // namespace engine
