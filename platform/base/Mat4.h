#pragma once
#include "base/Geometry.h"

namespace engine {

/// 4x4 float matrix, column-major as GL expects (m[12..14] is the translation).
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static const Mat4 IDENTITY;

    static Mat4 createTranslation(float x, float y, float z);
    static Mat4 createScale(float x, float y, float z);
    /// Rotation about the z axis, counter-clockwise radians.
    static Mat4 createRotationZ(float radians);
    /// Orthographic projection mapping the box to clip space.
    static Mat4 createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear, float zFar);
    /// Embeds a 2D affine transform.
    static Mat4 fromAffine(const AffineTransform& t);

    Mat4 operator*(const Mat4& other) const;
    Mat4& operator*=(const Mat4& other) { return *this = *this * other; }
    bool operator==(const Mat4& other) const;

    /// The inverse; the identity when the matrix is singular.
    Mat4 getInversed() const;
    bool isIdentity() const { return *this == IDENTITY; }
    /// Transforms a point (w = 1).
    Vec3 transformPoint(const Vec3& p) const;
    Vec2 transformPoint(const Vec2& p) const;
    /// Transforms a direction (w = 0).
    Vec3 transformVector(const Vec3& v) const;
    /// The 2D affine part.
    AffineTransform toAffine() const;
    void translate(float x, float y, float z) { *this *= createTranslation(x, y, z); }
};

/// The axis-aligned box of a rectangle's four corners through a matrix.
Rect RectApplyTransform(const Rect& rect, const Mat4& transform);

struct OBB;

/// Line from an origin along a direction.
struct Ray {
    Vec3 origin;
    Vec3 direction;
    /// Whether the ray meets the oriented box; the distance along the ray to the first hit when asked.
    bool intersects(const OBB& box, float* distance = nullptr) const;
};

/// Axis-aligned box in 3D.
struct AABB {
    Vec3 min;
    Vec3 max;
    bool containsPoint(const Vec3& p) const;
    bool intersects(const AABB& other) const;
    /// Whether the ray meets the box; the distance along the ray to the first hit when asked.
    bool intersectsRay(const Ray& ray, float* distance = nullptr) const;
    void transform(const Mat4& mat);
    /// Makes the box empty (min above max), so that the first merge takes the other box as it is.
    void reset();
    /// Whether the box holds no point (after `reset`, before any merge).
    bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    /// Grows the box to hold the other one; an empty other box changes nothing.
    void merge(const AABB& other);
    /// The eight corners: front face (z max) top left, bottom left, bottom right, top right (0-3); back face
    /// (z min) top right, bottom right, bottom left, top left (4-7); 0-7, 1-6, 2-5, 3-4 join the faces.
    void getCorners(Vec3* corners) const;
};

/// Oriented box: centre, three unit axes and half extents along them.
struct OBB {
    OBB() = default;
    explicit OBB(const AABB& box);
    Vec3 center;
    Vec3 xAxis{1, 0, 0}, yAxis{0, 1, 0}, zAxis{0, 0, 1};
    Vec3 extents;
    bool containsPoint(const Vec3& p) const;
    bool intersectsRay(const Ray& ray, float* distance = nullptr) const;
    void transform(const Mat4& mat);
};

}  // namespace engine
