#pragma once
#include <string>

namespace engine {

/// A bone's setup pose: local transform in its parent's space (skeleton units, degrees counter-clockwise).
struct BoneData {
    std::string name;
    /// Position in the skeleton's bone list; parents come before their children.
    int index = 0;
    /// Null for a root bone; owned by the skeleton data.
    const BoneData* parent = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

}  // namespace engine
