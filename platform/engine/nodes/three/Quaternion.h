#pragma once
#include "base/Mat4.h"

namespace engine {

/// A rotation as a unit quaternion (x, y, z the vector part, w the scalar part), as model files store them.
struct Quaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    /// The same rotation scaled to unit length; the identity for a zero quaternion.
    Quaternion normalized() const;
    /// The rotation matrix of the unit quaternion.
    Mat4 toMat4() const;
    /// Spherical interpolation along the shorter arc from `from` (t 0) to `to` (t 1); unit length.
    static Quaternion slerp(const Quaternion& from, const Quaternion& to, float t);
};

/// Translation, then rotation, then scale, composed as one matrix (T x R x S).
Mat4 composeTransform(const Vec3& translation, const Quaternion& rotation, const Vec3& scale);

}  // namespace engine
