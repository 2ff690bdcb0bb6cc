/*
 * Gives a dragged shovel sprite a physics body and measures how far it stirs. take builds the body
 * and ties it to a mouse joint, step drags the joint's target after the sprite and reports each
 * completed stretch of stirring, and release sends the sprite back and removes joint and body.
 * Only the joint is stored here; release finds the body through the sprite's user data.
 */
#include "cooking/macaroni/ShovelStir.h"

#include <box2d/b2_mouse_joint.h>
#include <box2d/b2_world.h>

#include "cooking/common/NodePlaces.h"
#include "engine/Touch.h"
#include "engine/actions/Actions.h"
#include "engine/physics/BodyBitMask.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "physics/SimpleBox2d.h"
#include "state/GameUtils.h"

namespace cooking {

namespace {

using engine::Vec2;

constexpr const char* kShovelShapes = "game/03_minigames/p013/shivel.plist";
constexpr const char* kShovelShape = "shovel";
constexpr int kShovelBits = 16;
constexpr float kJointForcePerMass = 2000.0f;
constexpr float kJointFrequency = 5.0f;
constexpr float kJointDampingRatio = 0.7f;
constexpr float kBackSeconds = 0.5f;

using cooking::worldPositionOf;

b2Vec2 metres(const Vec2& points) {
    return b2Vec2(points.x / SimpleBox2d::kPointsPerMetre, points.y / SimpleBox2d::kPointsPerMetre);
}

}  // namespace

ShovelStir::ShovelStir(float radius, float pathPerCount) : radius_(radius), pathPerCount_(pathPerCount) {}

void ShovelStir::take(SimpleBox2d* physics, GXSprite* shovel) {
    b2Body* body = physics->addBodyByPlist(shovel, b2_dynamicBody, kShovelShapes, kShovelShape, 0.0f);
    // The sprite follows the finger, not the body; the joint pulls the body after the sprite.
    body->GetUserData().pointer = 0;
    engine::setBodyBitMask(body, kShovelBits);
    b2Body* ground = physics->getBodyGround();
    b2MouseJointDef joint;
    joint.bodyA = ground;
    joint.bodyB = body;
    joint.collideConnected = true;
    joint.target = metres(worldPositionOf(shovel));
    // The limit grows with the mass, so a heavy shape is pulled as briskly as a light one: a mass
    // of 2 allows a force of 4000.
    joint.maxForce = kJointForcePerMass * body->GetMass();
    b2LinearStiffness(joint.stiffness, joint.damping, kJointFrequency, kJointDampingRatio, ground, body);
    joint_ = static_cast<b2MouseJoint*>(physics->getWorld()->CreateJoint(&joint));
    // A sleeping body is not simulated and would not follow the joint.
    body->SetAwake(true);
}

bool ShovelStir::step(GXSprite* shovel, engine::Node* target, const GXTouchEvent* event, bool* inside) {
    const Vec2 shovelAt = worldPositionOf(shovel);
    if (joint_) joint_->SetTarget(metres(shovelAt));
    const bool near = GameUtils::isPointInsideCircle(shovelAt, target, radius_);
    // Adds the finger's travel, and only while the shovel is within the radius. Leaving the circle
    // pauses the sum without resetting it.
    if (near) path_ += event->touch->getLocation().distance(event->touch->getPreviousLocation());
    if (inside) *inside = near;
    if (path_ < pathPerCount_) return false;
    // The excess is dropped: with 100 per count, moves of 60 and 50 reach 110, report true and
    // start again from 0.
    path_ = 0.0f;
    return true;
}

void ShovelStir::release(SimpleBox2d* physics, GXSprite* shovel) {
    shovel->stopAllActions();
    shovel->runAction(engine::MoveTo::create(kBackSeconds, shovel->getSavedPosition()));
    b2World* world = physics->getWorld();
    if (joint_) {
        // The joint goes first, because Box2D destroys a body's joints along with the body and
        // joint_ would then dangle.
        world->DestroyJoint(joint_);
        joint_ = nullptr;
    }
    if (auto* body = static_cast<b2Body*>(shovel->getUserData())) {
        // Cleared before the body is destroyed, so a second release finds nothing to destroy.
        shovel->setUserData(nullptr);
        world->DestroyBody(body);
    }
}

}  // namespace cooking
