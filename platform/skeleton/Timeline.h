#pragma once
// A keyed property of an animation.

#include <algorithm>
#include <vector>

namespace engine {

class Skeleton;

/// The last key whose time is at or before `time` in ascending key times; -1 before the first.
inline int findKey(const std::vector<float>& times, float time) {
    return static_cast<int>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
}

enum class TimelineType { Rotate, Translate, Scale, Attachment, Color, Deform, Event, DrawOrder };

class Timeline {
public:
    virtual ~Timeline() = default;
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    TimelineType getType() const { return type_; }
    /// Time of the last key, in seconds.
    virtual float getDuration() const = 0;
    /// Poses the skeleton at `time` (seconds): `alpha` 1 sets the keyed value, less blends the
    /// current value toward it. Before the first key nothing changes.
    virtual void apply(Skeleton& skeleton, float time, float alpha) const = 0;

protected:
    explicit Timeline(TimelineType type) : type_(type) {}

private:
    TimelineType type_;
};

}  // namespace engine
