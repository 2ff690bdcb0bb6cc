/*
 * Each step measures how far the target has strayed from the last written position, then writes
 * the path point plus the total.
 */
#include "engine/actions/MovePath.h"

#include "engine/Node.h"

namespace engine {

void MovePath::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startPosition_ = previousPosition_ = target->getPosition();
    outsideChange_ = Vec2::ZERO;
}

void MovePath::setFixedEnd(const Vec2& end) {
    fixedEnd_ = end;
    hasFixedEnd_ = true;
}

void MovePath::update(float t) {
    if (!target_) return;
    // A target left at (50, 0) and found at (53, 0) adds (3, 0) to this and later steps.
    outsideChange_ += target_->getPosition() - previousPosition_;
    const Vec2 onPath = hasFixedEnd_ && t == 1.0f ? fixedEnd_ : pathPoint(t);
    previousPosition_ = onPath + outsideChange_;
    target_->setPosition(previousPosition_);
}

}  // namespace engine
