#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "engine/physics/PhysicsMaterial.h"

class b2Body;
class b2CircleShape;

namespace engine {

class Node;
class PhysicsWorld;

/// A dynamic body of a scene's physics world, carried by one node (`Node::setPhysicsBody`). It joins the world
/// of its node's scene when the node is in the running scene and leaves it when the node leaves the scene or
/// is cleaned up, keeping its velocities meanwhile. Moving or turning the node moves the body with it.
/// Lengths and speeds are in points, angles in radians (counter-clockwise, as Box2D turns).
class PhysicsBody : public Ref {
public:
    /// An autoreleased circle of the radius (points) centred on its node's position.
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = PhysicsMaterial());
    ~PhysicsBody() override;

    float getRadius() const { return radius_; }
    const PhysicsMaterial& getMaterial() const { return material_; }
    /// The mass follows the density again (Box2D's mass of the circle) until the next setMass.
    void setDensity(float density);
    void setRestitution(float restitution);
    void setFriction(float friction);
    /// Mass with the centre at the body's origin; the circle's inertia follows. Box2D takes a mass of 0 or
    /// less as 1.
    void setMass(float mass);
    float getMass() const;
    /// Linear velocity in points per second.
    void setVelocity(const Vec2& velocity);
    Vec2 getVelocity() const;
    /// Angular velocity in radians per second.
    void setAngularVelocity(float radiansPerSecond);
    float getAngularVelocity() const;

    /// The node carrying the body, or null.
    Node* getNode() const { return node_; }
    /// The world the body is in, or null while its node is outside a running physics scene.
    PhysicsWorld* getWorld() const { return world_; }
    /// The Box2D body while the body is in a world, else null.
    b2Body* getBox2dBody() const { return body_; }

private:
    friend class Node;
    friend class PhysicsWorld;

    PhysicsBody(float radius, const PhysicsMaterial& material);

    /// Joins the physics world of the node's scene when the node is running there; no change when in a world.
    void enterWorldOfNode();
    /// Leaves the world (if in one), keeping the velocities for the next entry.
    void leaveWorld();
    /// The world is going away: keeps the velocities and forgets the world and the Box2D body.
    void forgetWorld();
    /// Puts the Box2D body where the node now is, unless the world is moving the node.
    void followNode();
    /// Moves the node to the Box2D body after a step.
    void moveNodeToBody();
    /// The node's position in world points and its angle in Box2D radians.
    Vec2 nodeWorldPosition() const;
    float nodeAngle() const;
    void applyMass();
    /// The circle in Box2D metres.
    b2CircleShape circleShape() const;

    float radius_;
    PhysicsMaterial material_;
    float mass_ = -1.0f;  // below 0: the density's mass
    Vec2 velocity_;
    float angularVelocity_ = 0.0f;
    Node* node_ = nullptr;  // not owned: the node owns the body
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    bool movingNode_ = false;
};

}  // namespace engine
