/*
 * Turns a bone's local pose into a world matrix and origin, and maps points between the two
 * spaces. The world values are a snapshot: pose changes show only after `updateWorldTransform`,
 * which must run on the parent first.
 */
#include "skeleton/Bone.h"

#include "skeleton/BoneData.h"
#include "skeleton/Skeleton.h"

#include <cmath>

namespace engine {

Bone::Bone(const BoneData& data, Skeleton& skeleton, Bone* parent)
    : data_(data), skeleton_(skeleton), parent_(parent) {
    setToSetupPose();
}

void Bone::setToSetupPose() {
    x = data_.x;
    y = data_.y;
    rotation = data_.rotation;
    scaleX = data_.scaleX;
    scaleY = data_.scaleY;
}

// Builds the local matrix, then multiplies it by the parent's. At 90 degrees and scale 1, (la, lc)
// is (0, 1), so the x axis points up. A root adds the skeleton's position instead.
void Bone::updateWorldTransform() {
    const float radians = degreesToRadians(rotation);
    const float cosine = std::cos(radians), sine = std::sin(radians);
    const float la = cosine * scaleX, lb = -sine * scaleY;
    const float lc = sine * scaleX, ld = cosine * scaleY;
    if (!parent_) {
        a = la;
        b = lb;
        c = lc;
        d = ld;
        worldX = x + skeleton_.x;
        worldY = y + skeleton_.y;
        return;
    }
    const Bone& p = *parent_;
    worldX = p.a * x + p.b * y + p.worldX;
    worldY = p.c * x + p.d * y + p.worldY;
    a = p.a * la + p.b * lc;
    b = p.a * lb + p.b * ld;
    c = p.c * la + p.d * lc;
    d = p.c * lb + p.d * ld;
}

float Bone::getWorldRotationX() const { return radiansToDegrees(std::atan2(c, a)); }

float Bone::getWorldScaleX() const { return std::sqrt(a * a + c * c); }

float Bone::getWorldScaleY() const {
    const float length = std::sqrt(b * b + d * d);
    // A negative determinant means the axes are mirrored; the sign is put on y alone.
    return a * d - b * c < 0 ? -length : length;
}

Vec2 Bone::localToWorld(float localX, float localY) const {
    return {a * localX + b * localY + worldX, c * localX + d * localY + worldY};
}

Vec2 Bone::worldToLocal(float worldPointX, float worldPointY) const {
    const float determinant = a * d - b * c;
    // A zero determinant has no inverse and would divide by zero.
    if (determinant == 0) return Vec2::ZERO;
    const float dx = worldPointX - worldX, dy = worldPointY - worldY;
    return {(d * dx - b * dy) / determinant, (a * dy - c * dx) / determinant};
}

}  // namespace engine
