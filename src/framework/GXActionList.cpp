/*
 * Keeps one reference per stored pointer: pushBack and copying add references, while destruction
 * and assignment release those held before.
 */
#include "framework/GXActionList.h"

#include <utility>

#include "engine/actions/ActionList.h"

GXActionList::~GXActionList() { engine::releaseActions(actions_); }

GXActionList::GXActionList(const GXActionList& other) : actions_(engine::retainedActions(other.actions_)) {}

GXActionList& GXActionList::operator=(const GXActionList& other) {
    if (this != &other) {
        // Retained before the release below, so an action present in both lists cannot drop to
        // zero references in between.
        std::vector<engine::FiniteTimeAction*> copy = engine::retainedActions(other.actions_);
        engine::releaseActions(actions_);
        actions_ = std::move(copy);
    }
    return *this;
}

GXActionList::GXActionList(GXActionList&& other) noexcept : actions_(std::move(other.actions_)) {
    // The references moved along with the pointers; clearing keeps the source's destructor from
    // releasing them again.
    other.actions_.clear();
}

GXActionList& GXActionList::operator=(GXActionList&& other) noexcept {
    if (this != &other) {
        engine::releaseActions(actions_);
        actions_ = std::move(other.actions_);
        other.actions_.clear();
    }
    return *this;
}

void GXActionList::pushBack(engine::FiniteTimeAction* action) {
    if (!action) return;
    action->retain();
    actions_.push_back(action);
}
