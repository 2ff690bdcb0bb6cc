#pragma once
#include "engine/Node.h"

namespace engine {

/// The scene's default 2D camera: kept as the scene's first child; it sees every camera mask.
class Camera : public Node {
public:
    static Camera* create();
    /// The default camera of the running scene, or null.
    static Camera* getDefaultCamera();
};

}  // namespace engine
