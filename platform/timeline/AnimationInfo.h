#pragma once
#include <string>

namespace engine::timeline {

/// A named range of a timeline's frames, both ends included in the play.
struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

}  // namespace engine::timeline
