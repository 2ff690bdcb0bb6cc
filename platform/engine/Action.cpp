/*
 * Supplies the default behaviour of an action: done at once, steps without effect, and `stop`
 * clears only `target_`.
 */
#include "engine/Action.h"

namespace engine {

Action::~Action() = default;

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

bool Action::isDone() const { return true; }

void Action::step(float) {}

void Action::update(float) {}

}  // namespace engine
