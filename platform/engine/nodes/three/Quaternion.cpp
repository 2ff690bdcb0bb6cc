/*
 * Provides the rotation arithmetic for model nodes: normalizing, conversion to a matrix, blending
 * between two rotations, and composing a node's local transform. Matrices are column-major, with
 * the translation in elements 12 to 14.
 */
#include "engine/nodes/three/Quaternion.h"

#include <cmath>

namespace engine {

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    // The negated test also catches NaN, which compares false with everything.
    if (!(length > 0.0f) || !std::isfinite(length)) return Quaternion{};
    return {x / length, y / length, z / length, w / length};
}

// Holds for unit length only: (0, 0, 2, 0) would give 1 - 2 * 4 = -7 in m[0], where the unit (0,
// 0, 1, 0) gives -1.
Mat4 Quaternion::toMat4() const {
    Mat4 m;
    m.m[0] = 1 - 2 * (y * y + z * z);
    m.m[1] = 2 * (x * y + z * w);
    m.m[2] = 2 * (x * z - y * w);
    m.m[4] = 2 * (x * y - z * w);
    m.m[5] = 1 - 2 * (x * x + z * z);
    m.m[6] = 2 * (y * z + x * w);
    m.m[8] = 2 * (x * z + y * w);
    m.m[9] = 2 * (y * z - x * w);
    m.m[10] = 1 - 2 * (x * x + y * y);
    return m;
}

Quaternion Quaternion::slerp(const Quaternion& from, const Quaternion& to, float t) {
    Quaternion end = to;
    float cosine = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    if (cosine < 0.0f) {  // q and -q are one rotation: take the shorter way
        end = {-to.x, -to.y, -to.z, -to.w};
        cosine = -cosine;
    }
    float a = 1.0f - t;
    float b = t;
    // Nearly equal rotations: the sine below vanishes, and a straight blend is as good.
    if (cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        // Halfway from the identity to (0, 0, 1, 0), the cosine is 0 and both factors are 0.707,
        // giving a quarter turn about z.
        a = std::sin((1.0f - t) * angle) / sine;
        b = std::sin(t * angle) / sine;
    }
    return Quaternion{a * from.x + b * end.x, a * from.y + b * end.y, a * from.z + b * end.z, a * from.w + b * end.w}
        .normalized();
}

Mat4 composeTransform(const Vec3& translation, const Quaternion& rotation, const Vec3& scale) {
    Mat4 m = rotation.toMat4();
    // Scaling whole columns applies the scale before the rotation.
    for (int row = 0; row < 3; ++row) {
        m.m[row] *= scale.x;
        m.m[4 + row] *= scale.y;
        m.m[8 + row] *= scale.z;
    }
    m.m[12] = translation.x;
    m.m[13] = translation.y;
    m.m[14] = translation.z;
    return m;
}

}  // namespace engine
