/*
 * Helpers for lists of actions: retainedActions takes a reference on each entry it keeps, and
 * releaseActions gives those references back.
 */
#include "engine/actions/ActionList.h"

namespace engine {

std::vector<FiniteTimeAction*> retainedActions(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        kept.push_back(action);
    }
    return kept;
}

void releaseActions(const std::vector<FiniteTimeAction*>& actions) {
    // Expects no null entries, which retainedActions has already dropped.
    for (FiniteTimeAction* action : actions) action->release();
}

bool copyActions(const std::vector<FiniteTimeAction*>& actions, std::vector<FiniteTimeAction*>* out, bool reversed) {
    for (const FiniteTimeAction* action : actions) {
        FiniteTimeAction* copy = reversed ? action->reverse() : action->clone();
        // Copies made so far stay in `out`: if the second of three has none, one entry was added.
        if (!copy) return false;
        out->push_back(copy);
    }
    return true;
}

}  // namespace engine
