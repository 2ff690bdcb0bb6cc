#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Geometry.h"

class b2World;

namespace engine {

class PhysicsBody;

/// The physics world of a scene made with physics: one Box2D world whose bodies belong to nodes of the scene.
/// Callers speak points; inside, PHYSICS_POINTS_PER_METER points make one Box2D metre (PhysicsUnits.h). A
/// body is in the world while its node is in the running scene; each frame the world steps and every body's
/// node takes the body's position and rotation.
class PhysicsWorld {
public:
    /// An empty world with gravity (0, 0).
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Gravity in points per second squared.
    void setGravity(const Vec2& gravity);
    Vec2 getGravity() const;

    /// Steps the world by dt seconds (8 velocity and 1 position iterations), then moves each body's node to
    /// the body: its position in the parent's space and its rotation (minus the body angle, in degrees).
    /// Does nothing while the world holds no bodies.
    void update(float dt);

    /// The bodies in the world.
    size_t getBodyCount() const { return bodies_.size(); }
    /// How many times the world has stepped.
    uint64_t getStepCount() const { return stepCount_; }
    /// The Box2D world itself (never null), for what the engine layer does not cover.
    b2World* getBox2dWorld() const { return world_.get(); }

private:
    friend class PhysicsBody;

    std::unique_ptr<b2World> world_;
    std::vector<PhysicsBody*> bodies_;  // not owned: a body leaves the world before its node lets it go
    uint64_t stepCount_ = 0;
};

}  // namespace engine
