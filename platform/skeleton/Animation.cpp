/*
 * Poses a skeleton from a list of timelines and gathers the event keys that a step of time passes.
 * Both work in track time, which may run beyond the duration, and wrap it themselves when looping.
 * Neither changes the animation, so several track entries can share one.
 */
#include "skeleton/Animation.h"

#include "skeleton/EventTimeline.h"

#include <cmath>

namespace engine {

Animation::Animation(const std::string& name, std::vector<std::unique_ptr<Timeline>> timelines, float duration)
    : name_(name), timelines_(std::move(timelines)), duration_(duration) {}

void Animation::apply(Skeleton& skeleton, float time, bool loop, float alpha) const {
    if (loop && duration_ > 0) {
        time = std::fmod(time, duration_);
        // fmod keeps the sign of the time: with a duration of 2, -0.5 stays -0.5 and becomes 1.5
        // here.
        if (time < 0) time += duration_;
    }
    for (const auto& timeline : timelines_) timeline->apply(skeleton, time, alpha);
}

void Animation::collectEvents(float fromTime, float toTime, bool loop, std::vector<const SkeletonEvent*>& out) const {
    auto collectAll = [&](float from, float to) {
        for (const auto& timeline : timelines_)
            if (timeline->getType() == TimelineType::Event)
                static_cast<const EventTimeline&>(*timeline).collect(from, to, out);
    };
    if (!loop || duration_ <= 0) {
        collectAll(fromTime, toTime);
        return;
    }
    const float fromLoop = fromTime < 0 ? 0.0f : std::floor(fromTime / duration_);
    const float fromLocal = fromTime < 0 ? -1.0f : fromTime - fromLoop * duration_;
    const float toLoop = std::floor(toTime / duration_);
    const float toLocal = toTime - toLoop * duration_;
    if (toLoop <= fromLoop) {
        collectAll(fromLocal, toLocal);
        return;
    }
    // A step over a loop's end fires the rest of that pass and the start of the new one.
    collectAll(fromLocal, duration_);
    // The range excludes its start, so -1 takes in a key at 0. With a duration of 2, a step from
    // 1.5 to 2.5 collects (1.5, 2] and then (-1, 0.5].
    collectAll(-1.0f, toLocal);
}

}  // namespace engine
