#pragma once
#include "engine/Node.h"

namespace engine {

/// The scene's default 2D camera: kept as the scene's first child; it sees every camera mask.
class Camera : public Node {
public:
    static Camera* create();
    /// The default camera of the running scene, or null.
    static Camera* getDefaultCamera();

    /// World to clip space: the director's projection (the default camera adds no view transform).
    Mat4 getViewProjectionMatrix() const;
    /// A point in view coordinates (x right and y down from the top-left corner of a viewport of that size in
    /// points; z 0 on the near plane, 1 on the far plane) back to world space.
    void unproject(const Size& viewport, const Vec3* src, Vec3* dst) const;
};

}  // namespace engine
