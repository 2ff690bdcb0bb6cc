/*
 * Moves a node along a parabola computed directly from its start position, a velocity and the
 * progress of the action. init settles the velocity once, choosing a random one when none is
 * given, and update derives each position from it without accumulating.
 */
#include "ui/ParabolaMove.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "base/Ref.h"
#include "engine/Node.h"

namespace {

constexpr float kTiny = 0.1f;
constexpr float kMinSpeed = 500.0f;
constexpr float kMaxSpeed = 1000.0f;

/// A random speed in [300, 800) or (-800, -300], the sign drawn first.
float randomSpeed() {
    const bool positive = engine::rand_0_1() > 0.5f;
    const float magnitude = 300.0f + 500.0f * engine::rand_0_1();
    return positive ? magnitude : -magnitude;
}

/// The one moving component of a straight throw, kept within (500, 1000].
float clampSingle(float value) {
    if (value >= kMaxSpeed) return kMaxSpeed;
    if (value > kMinSpeed) return value;
    return kMinSpeed;
}

}  // namespace

ParabolaMove* ParabolaMove::create(float duration, const engine::Vec2& velocity) {
    auto* move = new ParabolaMove();
    return engine::autoreleaseIfInitialised(move, move->init(duration, velocity));
}

bool ParabolaMove::init(float duration, const engine::Vec2& velocity) {
    if (!MoveBy::initWithDuration(duration, engine::Vec2(0.0f, 0.0f))) return false;
    float vx = velocity.x;
    float vy = velocity.y;
    const bool stillX = std::fabs(vx) < kTiny;
    const bool stillY = std::fabs(vy) < kTiny;
    // Without a usable direction both components are drawn at random; their magnitudes of 300 to
    // 800 are not rescaled afterwards.
    if (stillX && stillY) {
        vx = randomSpeed();
        vy = randomSpeed();
    } else if (stillX) {
        vx = 0.0f;
        vy = clampSingle(vy);
    } else if (stillY) {
        vy = 0.0f;
        vx = clampSingle(vx);
    } else {
        // One factor for both components keeps the direction: (2000, 1000) becomes (1000, 500) and
        // (100, 200) becomes (250, 500). Both are at least kTiny here, so the division is never by
        // zero.
        const float largest = std::max(std::fabs(vx), std::fabs(vy));
        if (largest > kMaxSpeed) {
            vx *= kMaxSpeed / largest;
            vy *= kMaxSpeed / largest;
        } else if (largest < kMinSpeed) {
            vx *= kMinSpeed / largest;
            vy *= kMinSpeed / largest;
        }
    }
    velocity_ = engine::Vec2(vx, vy);
    return true;
}

void ParabolaMove::update(float t) {
    engine::Node* target = getTarget();
    if (!target) return;
    // Progress, not seconds, multiplies the velocity, so the duration changes the pace but not the
    // path. With a vertical velocity of 800 the height gained is 400 - 61.25 = 338.75 at t = 0.5
    // and 555 at t = 1.
    const float rise = velocity_.y * t;
    const double fall = static_cast<double>(t) * (static_cast<double>(t) * 245.00000000000003);
    const float dy = static_cast<float>(static_cast<double>(rise) - fall);
    target->setPosition(engine::Vec2(startPosition_.x + velocity_.x * t, startPosition_.y + dy));
    // The spin is added per update, so the total turn depends on the number of updates; 24 of them
    // make a full circle.
    target->setRotation(target->getRotation() + 15.0f);
}
