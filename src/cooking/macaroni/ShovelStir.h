#pragma once
#include "base/Geometry.h"

namespace engine {
class Node;
}
class GXSprite;
class GXTouchEvent;
class SimpleBox2d;
class b2MouseJoint;

namespace cooking {

/// The macaroni steps' stirring with the shovel sprite: while it is held, a body of the shovel's shape (filter
/// 16) is pulled after the sprite by a mouse joint on the world's ground, and the finger path made within a
/// radius of a target node adds up towards a stir count. Main thread only.
class ShovelStir {
public:
    /// Counts a stir for every `pathPerCount` points of finger path made within `radius` points of the target.
    ShovelStir(float radius, float pathPerCount);

    /// The shovel is taken: its body (the shape "shovel" of "game/03_minigames/p013/shivel.plist", not moving
    /// the sprite) and the joint pulling it, woken.
    void take(SimpleBox2d* physics, GXSprite* shovel);
    /// One drag step: the joint's target becomes the shovel's world position before the step, the touch's move
    /// is added to the path while the shovel lies within the radius of the target (`inside` tells whether it
    /// did), and a full path makes a count (the path back to 0). Whether this step made a count.
    bool step(GXSprite* shovel, engine::Node* target, const GXTouchEvent* event, bool* inside = nullptr);
    /// The shovel is let go: it goes back to its rest in 0.5 s, the joint and its body are destroyed. The path
    /// is kept.
    void release(SimpleBox2d* physics, GXSprite* shovel);

    /// The path collected towards the next count.
    float path() const { return path_; }
    /// The joint pulling the shovel; null while it is not held.
    b2MouseJoint* joint() const { return joint_; }

private:
    float radius_;
    float pathPerCount_;
    float path_ = 0.0f;
    b2MouseJoint* joint_ = nullptr;
};

}  // namespace cooking
