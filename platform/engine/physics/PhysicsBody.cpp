/*
 * Keeps one circle as plain values and, while its node runs in a scene with a physics world, also
 * as a Box2D body with a single fixture. Setters store the value first and pass it on if body_
 * exists, so enterWorldOfNode can build the body from what was stored. body_ and world_ are set
 * and cleared together. Between steps followNode carries the node's moves to the body; after a
 * step moveNodeToBody carries the result back.
 */
#include "engine/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include <cmath>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material) {
    // The negated comparison also turns away NaN, which a plain radius <= 0 test would let
    // through; isfinite is there for infinity.
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        log("PhysicsBody: a circle needs a positive radius, not %f", static_cast<double>(radius));
        return nullptr;
    }
    return autoreleaseIfInitialised(new PhysicsBody(radius, material), true);
}

PhysicsBody::PhysicsBody(float radius, const PhysicsMaterial& material) : radius_(radius), material_(material) {}

PhysicsBody::~PhysicsBody() { leaveWorld(); }

void PhysicsBody::setDensity(float density) {
    material_.density = density;
    mass_ = -1.0f;
    if (!body_) return;
    // Box2D leaves the body's mass alone when a fixture's density changes; applyMass, with mass_
    // now below 0, has it recomputed.
    body_->GetFixtureList()->SetDensity(density);
    applyMass();
}

void PhysicsBody::setRestitution(float restitution) {
    material_.restitution = restitution;
    if (body_) body_->GetFixtureList()->SetRestitution(restitution);
}

void PhysicsBody::setFriction(float friction) {
    material_.friction = friction;
    if (body_) body_->GetFixtureList()->SetFriction(friction);
}

void PhysicsBody::setMass(float mass) {
    mass_ = mass;
    applyMass();
}

float PhysicsBody::getMass() const {
    if (body_) return body_->GetMass();
    if (mass_ >= 0.0f) return mass_;
    // Outside a world the shape gives the figure: a radius of 32 points is 1 metre, so density 1
    // yields about 3.14 kg.
    b2MassData data;
    circleShape().ComputeMass(&data, material_.density);
    return data.mass;
}

b2CircleShape PhysicsBody::circleShape() const {
    b2CircleShape circle;
    circle.m_radius = radius_ / PHYSICS_POINTS_PER_METER;
    return circle;
}

void PhysicsBody::applyMass() {
    if (!body_) return;
    if (mass_ < 0.0f) {
        body_->ResetMassData();
        return;
    }
    const float radius = circleShape().m_radius;
    b2MassData data;
    data.mass = mass_;
    data.center.SetZero();
    data.I = 0.5f * mass_ * radius * radius;  // a disc about its centre
    body_->SetMassData(&data);
}

void PhysicsBody::setVelocity(const Vec2& velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(pointsToMeters(velocity));
}

Vec2 PhysicsBody::getVelocity() const { return body_ ? metersToPoints(body_->GetLinearVelocity()) : velocity_; }

void PhysicsBody::setAngularVelocity(float radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (body_) body_->SetAngularVelocity(radiansPerSecond);
}

float PhysicsBody::getAngularVelocity() const { return body_ ? body_->GetAngularVelocity() : angularVelocity_; }

Vec2 PhysicsBody::nodeWorldPosition() const {
    const Node* parent = node_->getParent();
    return parent ? parent->convertToWorldSpace(node_->getPosition()) : node_->getPosition();
}

// Node rotation is in degrees and runs against Box2D's turn: a node at 90 gives an angle of about
// -1.57.
float PhysicsBody::nodeAngle() const { return -degreesToRadians(node_->getRotation()); }

void PhysicsBody::enterWorldOfNode() {
    if (world_ || !node_ || !node_->isRunning()) return;
    Scene* scene = node_->getScene();
    PhysicsWorld* world = scene ? scene->getPhysicsWorld() : nullptr;
    if (!world) return;

    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    bodyDef.position = pointsToMeters(nodeWorldPosition());
    bodyDef.angle = nodeAngle();
    bodyDef.linearVelocity = pointsToMeters(velocity_);
    bodyDef.angularVelocity = angularVelocity_;
    body_ = world->getBox2dWorld()->CreateBody(&bodyDef);

    // A local shape is enough, because CreateFixture clones it.
    const b2CircleShape circle = circleShape();
    b2FixtureDef fixtureDef;
    fixtureDef.shape = &circle;
    fixtureDef.density = material_.density;
    fixtureDef.restitution = material_.restitution;
    fixtureDef.friction = material_.friction;
    body_->CreateFixture(&fixtureDef);
    // Must follow CreateFixture, which recomputes the mass from a positive density and would
    // overwrite one given by setMass.
    applyMass();

    world_ = world;
    world_->bodies_.push_back(this);
}

// Needs the Box2D body still alive, as the velocities are read from it. The entry in the world's
// bodies_ stays, because the world's destructor walks that list while calling this; leaveWorld
// erases it itself.
void PhysicsBody::forgetWorld() {
    if (!world_) return;
    velocity_ = metersToPoints(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity();
    body_ = nullptr;
    world_ = nullptr;
}

void PhysicsBody::leaveWorld() {
    if (!world_) return;
    PhysicsWorld* world = world_;
    b2Body* body = body_;
    // Clears world_ and body_, hence the copies above, and must run before DestroyBody frees the
    // body it reads.
    forgetWorld();
    world->getBox2dWorld()->DestroyBody(body);
    auto& bodies = world->bodies_;
    for (auto it = bodies.begin(); it != bodies.end(); ++it) {
        if (*it == this) {
            bodies.erase(it);
            break;
        }
    }
}

void PhysicsBody::followNode() {
    if (!body_ || movingNode_) return;
    body_->SetTransform(pointsToMeters(nodeWorldPosition()), nodeAngle());
}

// Needs a body that is in a world: PhysicsWorld::update checks world_ before each call, since
// moving one node may take another's body out.
void PhysicsBody::moveNodeToBody() {
    const Vec2 world = metersToPoints(body_->GetPosition());
    const Node* parent = node_->getParent();
    // After setPosition the node has its new place but still its old angle; the flag keeps
    // followNode from writing that half-moved state into the body.
    movingNode_ = true;
    node_->setPosition(parent ? parent->convertToNodeSpace(world) : world);
    node_->setRotation(-radiansToDegrees(body_->GetAngle()));
    movingNode_ = false;
}

}  // namespace engine
