#pragma once
#include <string>

namespace engine {

/// A named event a skeleton declares, with the default values of its keys.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// One key of an event timeline: the event, when it fires and the values it carries.
struct SkeletonEvent {
    /// Owned by the skeleton data.
    const EventData* data = nullptr;
    /// Seconds from the start of the animation.
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

}  // namespace engine
