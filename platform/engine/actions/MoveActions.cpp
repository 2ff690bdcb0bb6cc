/*
 * Defines each move as a pathPoint formula over progress, which MovePath::update samples and
 * applies to the target. The "By" actions know their displacement from creation; the "To" actions
 * know only their end, so they work out the displacement in startWithTarget, once the start
 * position is recorded.
 */
#include "engine/actions/MoveActions.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

// ---- MoveBy, MoveTo ----

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* move = new MoveBy();
    return autoreleaseIfInitialised(move, move->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    positionDelta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

Vec2 MoveBy::pathPoint(float t) const { return startPosition_ + positionDelta_ * t; }

MoveBy* MoveBy::clone() const { return create(duration_, positionDelta_); }

// The way back begins wherever the target stands when the reversed action starts, not at this
// move's end point.
MoveBy* MoveBy::reverse() const { return create(duration_, -positionDelta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* move = new MoveTo();
    return autoreleaseIfInitialised(move, move->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    endPosition_ = position;
    // Start plus displacement can miss the end by a rounding error, so the exact point is
    // registered for progress 1.
    setFixedEnd(position);
    return ActionInterval::initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    // The base must run first because it records startPosition_, which the next line needs. From
    // (10, 0) to (110, 50) the displacement becomes (100, 50), so halfway the path is at (60, 25).
    MoveBy::startWithTarget(target);
    positionDelta_ = endPosition_ - startPosition_;
}

// Copies the end point, not positionDelta_, which depends on where the last run started.
MoveTo* MoveTo::clone() const { return create(duration_, endPosition_); }

// ---- JumpBy, JumpTo ----

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* jump = new JumpBy();
    return autoreleaseIfInitialised(jump, jump->initWithDuration(duration, delta, height, jumps));
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return ActionInterval::initWithDuration(duration);
}

Vec2 JumpBy::pathPoint(float t) const {
    // Each hop is a parabola of the height over its share of the way.
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // The product hop * (1 - hop) peaks at a quarter, so the factor 4 makes the top of the arc
    // equal height_. With 2 jumps of height 40, t = 0.125 gives hop 0.25 and a lift of 30, and t =
    // 0.25 gives the full 40. At t = 1 fmod returns 0, so the target lands.
    const float lift = height_ * 4.0f * hop * (1.0f - hop);
    return startPosition_ + Vec2(delta_.x * t, lift + delta_.y * t);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* jump = new JumpTo();
    return autoreleaseIfInitialised(jump, jump->initWithDuration(duration, position, height, jumps));
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    endPosition_ = position;
    setFixedEnd(position);
    // The zero displacement only holds the place until startWithTarget computes the real one.
    return JumpBy::initWithDuration(duration, Vec2::ZERO, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = endPosition_ - startPosition_;
}

JumpTo* JumpTo::clone() const { return create(duration_, endPosition_, height_, jumps_); }

// ---- BezierTo ----

BezierTo* BezierTo::create(float duration, const ccBezierConfig& config) {
    auto* flight = new BezierTo();
    return autoreleaseIfInitialised(flight, flight->initWithDuration(duration, config));
}

bool BezierTo::initWithDuration(float duration, const ccBezierConfig& config) {
    config_ = config;
    setFixedEnd(config.endPosition);
    return ActionInterval::initWithDuration(duration);
}

// Cubic Bernstein weights, which add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. The
// control points are absolute and not relative to the start, so starting elsewhere changes the
// curve's shape.
Vec2 BezierTo::pathPoint(float t) const {
    const float u = 1.0f - t;
    const Vec2& p1 = config_.controlPoint_1;
    const Vec2& p2 = config_.controlPoint_2;
    const Vec2& p3 = config_.endPosition;
    return startPosition_ * (u * u * u) + p1 * (3.0f * t * u * u) + p2 * (3.0f * t * t * u) + p3 * (t * t * t);
}

BezierTo* BezierTo::clone() const { return create(duration_, config_); }

}  // namespace engine
