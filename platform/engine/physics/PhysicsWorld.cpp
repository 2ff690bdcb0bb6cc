#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {}

PhysicsWorld::~PhysicsWorld() {
    // The Box2D bodies go with the Box2D world; the engine bodies stay with their nodes.
    for (PhysicsBody* body : bodies_) body->forgetWorld();
}

void PhysicsWorld::setGravity(const Vec2& gravity) {
    world_->SetGravity(pointsToMeters(gravity));
}

Vec2 PhysicsWorld::getGravity() const {
    return metersToPoints(world_->GetGravity());
}

void PhysicsWorld::update(float dt) {
    if (bodies_.empty()) return;
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    ++stepCount_;
    // A node's moves may add or remove bodies; walk a retained copy and skip bodies that left.
    const std::vector<PhysicsBody*> bodies = bodies_;
    for (PhysicsBody* body : bodies) body->retain();
    for (PhysicsBody* body : bodies)
        if (body->world_ == this) body->moveNodeToBody();
    for (PhysicsBody* body : bodies) body->release();
}

}  // namespace engine
