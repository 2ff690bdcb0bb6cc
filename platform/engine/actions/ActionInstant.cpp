#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) { advanceTo(dt); }

double ActionInstant::advanceTo(double time) {
    if (time < 0.0) return time;
    if (!done_) {
        // Marked first: the work may stop or restart the enclosing action.
        done_ = true;
        update(1.0f);
    }
    return time;
}

}  // namespace engine
