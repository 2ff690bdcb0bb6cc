#pragma once
#include <string>

#include "timeline/ActionTimeline.h"

namespace engine {
struct Json;
}

/// The timeline of a layout: the editor's timeline action with the layout's length, speed and named ranges.
class GXActionTimeline : public engine::timeline::ActionTimeline {
public:
    /// The timeline of the content's "Animation" and "AnimationList"; null when "Duration" is 0 or less.
    /// Autoreleased.
    static GXActionTimeline* createFromJson(engine::Json* content);

    /// Seconds of the whole timeline at its speed; 0 at a speed of 0 or less.
    float getDurationSeconds() const;
    /// Seconds of the named range at the timeline's speed; 0 for a name it does not list.
    float getAnimationDurationSeconds(const std::string& name) const;

private:
    GXActionTimeline() = default;
    /// Seconds of `frames` frames at the timeline's speed.
    float secondsOf(int frames) const;
};
