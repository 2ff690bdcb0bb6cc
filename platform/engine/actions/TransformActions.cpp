#include "engine/actions/TransformActions.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

// ---- ScaleTo ----

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* scale = new ScaleTo();
    return autoreleaseIfInitialised(scale, scale->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    endScaleX_ = scaleX;
    endScaleY_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startScaleX_ = target->getScaleX();
    startScaleY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(interpolate(startScaleX_, endScaleX_, t));
    target_->setScaleY(interpolate(startScaleY_, endScaleY_, t));
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endScaleX_, endScaleY_); }

// ---- RotateTo ----

RotateTo* RotateTo::create(float duration, float angle) {
    auto* rotate = new RotateTo();
    return autoreleaseIfInitialised(rotate, rotate->initWithDuration(duration, angle));
}

bool RotateTo::initWithDuration(float duration, float angle) {
    endAngle_ = angle;
    return ActionInterval::initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // The way round is measured from the current angle folded into one turn, so a node spun to 1080 turns
    // to 0 without unwinding its three turns.
    startAngle_ = std::fmod(target->getRotation(), 360.0f);
    turn_ = std::fmod(endAngle_ - startAngle_, 360.0f);
    if (turn_ > 180.0f) turn_ -= 360.0f;
    if (turn_ < -180.0f) turn_ += 360.0f;
}

void RotateTo::update(float t) {
    if (!target_) return;
    target_->setRotation(t == 1.0f ? endAngle_ : startAngle_ + turn_ * t);
}

RotateTo* RotateTo::clone() const { return create(duration_, endAngle_); }

// ---- RotateBy ----

RotateBy* RotateBy::create(float duration, float angle) {
    auto* rotate = new RotateBy();
    return autoreleaseIfInitialised(rotate, rotate->initWithDuration(duration, angle));
}

bool RotateBy::initWithDuration(float duration, float angle) {
    angle_ = angle;
    return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) startAngle_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(startAngle_ + angle_ * t);
}

RotateBy* RotateBy::clone() const { return create(duration_, angle_); }

RotateBy* RotateBy::reverse() const { return create(duration_, -angle_); }

}  // namespace engine
