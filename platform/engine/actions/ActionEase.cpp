/*
 * Passes start, stop and progress on to a retained inner action, bending only the progress on the
 * way.
 */
#include "engine/actions/ActionEase.h"

#include <algorithm>

namespace engine {

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

bool ActionEase::initWithAction(ActionInterval* action, EaseCurve curve, float parameter) {
    if (!action) return false;
    // Balanced by the release in the destructor; a null action returns earlier and leaves inner_
    // null, hence the check there.
    action->retain();
    inner_ = action;
    curve_ = curve;
    parameter_ = parameter;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(easeValue(curve_, std::clamp(t, 0.0f, 1.0f), parameter_)); }

}  // namespace engine
