#pragma once
// A bone of a skeleton instance: its current local pose and the world transform derived from it.

#include "base/Geometry.h"

namespace engine {

struct BoneData;
class Skeleton;

class Bone {
public:
    /// `parent` is null for a root bone; both it and the skeleton outlive the bone.
    Bone(const BoneData& data, Skeleton& skeleton, Bone* parent);
    Bone(const Bone&) = delete;
    Bone& operator=(const Bone&) = delete;

    const BoneData& getData() const { return data_; }
    Skeleton& getSkeleton() const { return skeleton_; }
    Bone* getParent() const { return parent_; }

    /// Local pose in the parent's space (skeleton units, degrees counter-clockwise).
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    /// World transform from the last `updateWorldTransform`: the matrix columns (a, c) and (b, d)
    /// are the bone's x and y axes, (worldX, worldY) its origin, in the skeleton's space (which
    /// includes the skeleton's own x, y).
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    /// Copies the setup pose into the local pose.
    void setToSetupPose();
    /// Computes the world transform from the local pose and the parent's world transform.
    void updateWorldTransform();

    /// Angle of the bone's x axis in the world, degrees counter-clockwise.
    float getWorldRotationX() const;
    /// Lengths of the world axes; the y scale is negative when the transform mirrors.
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    /// A point in the bone's space to the skeleton's space.
    Vec2 localToWorld(float localX, float localY) const;
    /// A point in the skeleton's space to the bone's space (a degenerate transform gives the origin).
    Vec2 worldToLocal(float worldPointX, float worldPointY) const;

private:
    const BoneData& data_;
    Skeleton& skeleton_;
    Bone* parent_;
};

}  // namespace engine
