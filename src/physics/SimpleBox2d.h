#pragma once
// One ready Box2D world for a cooking step, with a static ground, and the framework nodes that stand for its
// bodies kept on them.

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include "base/Geometry.h"

namespace engine {
class Node;
class Renderer;
}  // namespace engine

class GXBase;
class GLESDebugDraw;
class b2World;

/// A physics world at 32 points per metre, its ground body, and the step that moves each body's node. A body
/// made here has the node's GXBase as its user data, and the node's engine node has the body as its user
/// data; every body of the world with user data must carry a GXBase. Owned by the page that makes it (not
/// reference-counted). Main thread.
class SimpleBox2d {
public:
    /// Points per metre of every conversion here.
    static constexpr float kPointsPerMetre = 32.0f;

    /// A new wrapper (the caller owns it) with a ring of 16 edges about the centre (points) as its ground.
    static SimpleBox2d* creatSimpleBox2d(const engine::Vec2& centre, float radius);
    /// A new wrapper; with the flag, its ground is the area's outline (the visible screen for the zero
    /// rectangle) turned by minus the rotation (degrees) about its centre.
    static SimpleBox2d* creatSimpleBox2d(const engine::Rect& area, bool withGround, float rotation);
    /// A new wrapper whose static ground at the node's world position has the named shape of the shape file.
    static SimpleBox2d* creatSimpleBox2d(GXBase* node, const char* shapeFile, const char* shapeName);

    SimpleBox2d() = default;
    /// Drops every cached shape (PhysicsLoader::reset), then deletes the world with its bodies and the debug
    /// drawer when one is set.
    ~SimpleBox2d();
    SimpleBox2d(const SimpleBox2d&) = delete;
    SimpleBox2d& operator=(const SimpleBox2d&) = delete;

    /// Makes the world: gravity (0, -100) m/s^2, sleeping allowed, continuous physics, no listeners.
    void initBox2dWorld();
    /// The world, and with the flag the area's ground.
    void init(const engine::Rect& area, bool withGround);
    /// The world and the ground from the named shape of the shape file.
    void init(GXBase* node, const char* shapeFile, const char* shapeName);
    /// The world, and a static ring of 16 edges at the origin about the centre (points).
    void initGroup(const engine::Vec2& centre, float radius);
    /// A static ground at the origin of four edges along the area (see the factory); the world must exist.
    void initGroup(const engine::Rect& area);
    /// A static ground at the node's world position with the named shape's fixtures (filter 1 / 0xFFFF / 0);
    /// the node's engine node gets it as user data. The world must exist.
    void initGroup(GXBase* node, const char* shapeFile, const char* shapeName);

    /// A dynamic body at the node's world position and the angle (radians) with one box of the node's content
    /// size (density 1, friction 0.3), a sensor with the flag.
    b2Body* addBoxBody(GXBase* node, float angle, bool sensor);
    /// A dynamic body at the node's world position plus the offset (points) with one circle (density 1,
    /// friction 1); a radius of 0 or less takes half the node's content width.
    b2Body* addCircleBody(GXBase* node, float radius, const engine::Vec2& offset);
    /// A dynamic body at the node's world position and minus the angle (taken as radians unconverted) with one
    /// circle of the given values (radius rule as above) and damping.
    b2Body* addCircleBody(GXBase* node, float density, float friction, float restitution, float radius,
                          float linearDamping, float angularDamping, float angle);
    /// A body of the type at the node's world position and the angle (radians) with the named shape's fixtures
    /// (filter 1 / 0xFFFF / 0); the node takes the shape's anchor point.
    b2Body* addBodyByPlist(GXBase* node, b2BodyType type, const char* shapeFile, const char* shapeName, float angle);

    /// Steps the world by the delta time (8 velocity, 1 position iteration) and puts every enabled body's node
    /// at its body's place and turn; nothing without a world.
    void update(float deltaTime);
    /// The world; null before it is made.
    b2World* getWorld() const { return world_; }
    /// The ground body; null for a wrapper made without ground.
    b2Body* getBodyGround() const { return groundBody_; }
    /// Sets the world's gravity (m/s^2); nothing without a world.
    void setBox2dGravity(const b2Vec2& gravity);
    /// Allows or forbids sleeping; nothing without a world.
    void setWorldAllowSleeping(bool allowed);
    /// Draws nothing.
    void draw(engine::Renderer* renderer, engine::Node* node);

private:
    /// A body of the type at the node's world position plus the offset (points), with the node as user data,
    /// and the body as the node's engine node's user data.
    b2Body* createNodeBody(GXBase* node, const engine::Vec2& offset, float angle, b2BodyType type = b2_dynamicBody);
    /// One circle fixture at the body's origin.
    void addCircleFixture(b2Body* body, GXBase* node, float radius, float density, float friction, float restitution);

    b2World* world_ = nullptr;
    b2Body* groundBody_ = nullptr;
    GLESDebugDraw* debugDraw_ = nullptr;
    float rotation_ = 0.0f;
};
