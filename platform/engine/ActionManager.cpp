/*
 * Keeps a list of actions for each target and steps them once per `update`. `elements_` holds the
 * stepping order and `byTarget_` finds the same elements by node, so both must change together.
 * Removal goes through `detach`, which during a pass only empties slots; the outermost `update`
 * closes the gaps and drops targets without actions when it finishes. The manager holds one
 * reference to each listed action and one to each target, released after its own lists are
 * consistent.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // `stop` clears the target, so a set one marks an action that still runs, here or in another
    // list.
    if (action->getTarget()) {
        log("an action that is still running was run again; ignored");
        return;
    }
    Element* element = find(target);
    if (!element) {
        element = new Element();
        element->target = target;
        element->paused = paused;
        // One reference per element, however many actions it gets; `dropIfEmpty` or `dropAllEmpty`
        // gives it back.
        target->retain();
        elements_.push_back(element);
        byTarget_[target] = element;
    }
    action->retain();
    element->actions.push_back(action);
    // Comes last so that a start hook calling back into the manager finds the action already
    // listed.
    action->startWithTarget(target);
}

void ActionManager::detach(Node* target, const std::function<bool(const Action*)>& matches, bool firstOnly) {
    Element* element = find(target);
    if (!element) return;
    std::vector<Action*> taken;
    for (Action*& slot : element->actions) {
        if (!slot || !matches(slot)) continue;
        taken.push_back(slot);
        slot = nullptr;
        if (firstOnly) break;
    }
    if (taken.empty()) return;
    if (updating_) {
        // Indices of the running pass stay valid; the empty slots go at its end.
        hasRemovedSlots_ = true;
    } else {
        element->actions.erase(std::remove(element->actions.begin(), element->actions.end(), nullptr),
                               element->actions.end());
    }
    // Stop hooks may run or stop other actions; the lists above are already consistent.
    for (Action* action : taken) {
        // The slot's reference moved to `taken`, so the action is still alive for `stop`; the
        // release may destroy it.
        action->stop();
        action->release();
    }
    // Looks the element up again by target, because a stop hook may have dropped it or added a new
    // action meanwhile.
    dropIfEmpty(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // The original target survives `stop`, unlike the current one. For an action never started it
    // is null, which matches no element, so nothing happens.
    detach(action->getOriginalTarget(), [action](const Action* a) { return a == action; }, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    detach(target, [tag](const Action* a) { return a->getTag() == tag; }, true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    detach(target, [tag](const Action* a) { return a->getTag() == tag; }, false);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    detach(target, [](const Action*) { return true; }, false);
}

void ActionManager::removeAllActions() {
    // Works on a copy, since each removal can erase from `elements_`.
    std::vector<Node*> targets;
    for (Element* element : elements_) targets.push_back(element->target);
    // A target stays alive until its own removal below releases it.
    for (Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Element* element = find(target))
        for (Action* action : element->actions)
            if (action && action->getTag() == tag) return action;
    return nullptr;
}

ssize_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    if (!element) return 0;
    // Slots emptied during a pass remain as nulls until it ends, so the vector's size would count
    // too many.
    return std::count_if(element->actions.begin(), element->actions.end(), [](Action* a) { return a != nullptr; });
}

ssize_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
    Element* element = find(target);
    if (!element) return 0;
    return std::count_if(element->actions.begin(), element->actions.end(),
                         [tag](Action* a) { return a && a->getTag() == tag; });
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

namespace {

bool hasNoAction(const std::vector<Action*>& actions) {
    return std::none_of(actions.begin(), actions.end(), [](const Action* a) { return a != nullptr; });
}

}  // namespace

void ActionManager::dropIfEmpty(Node* target) {
    Element* element = find(target);
    // During a pass the element must stay, because `update` holds a pointer to it and indexes
    // `elements_`; `dropAllEmpty` collects it later.
    if (updating_ || !element || !hasNoAction(element->actions)) return;
    elements_.erase(std::find(elements_.begin(), elements_.end(), element));
    byTarget_.erase(target);
    delete element;
    // Last, because the node may be destroyed now and call back into the manager.
    target->release();
}

void ActionManager::dropAllEmpty() {
    // The stable partition keeps the remaining targets in their stepping order.
    auto firstEmpty = std::stable_partition(elements_.begin(), elements_.end(),
                                            [](const Element* element) { return !hasNoAction(element->actions); });
    std::vector<Node*> released;
    for (auto it = firstEmpty; it != elements_.end(); ++it) {
        byTarget_.erase((*it)->target);
        released.push_back((*it)->target);
        delete *it;
    }
    elements_.erase(firstEmpty, elements_.end());
    // Released only after both containers are final: a node destroyed here may call back into the
    // manager, which could upset the loop above.
    for (Node* target : released) target->release();
}

void ActionManager::update(float dt) {
    // A counter instead of a flag, so an `update` called from inside a step leaves the cleanup to
    // the outer pass.
    ++updating_;
    const size_t elementCount = elements_.size();
    // The limits are set for all targets before any action steps. If a target has 3 actions and
    // one adds a fourth, it lands at index 3 and waits; a target added meanwhile lies beyond
    // `elementCount`.
    for (size_t e = 0; e < elementCount; ++e) elements_[e]->stepLimit = elements_[e]->actions.size();
    for (size_t e = 0; e < elementCount; ++e) {
        Element* element = elements_[e];
        // `paused` is read before each action, so a step that pauses its own target holds back the
        // remaining ones.
        for (size_t i = 0; i < element->stepLimit && !element->paused; ++i) {
            Action* action = element->actions[i];
            if (!action) continue;
            // The step may remove this very action and release the manager's reference; this extra
            // one keeps it alive for the checks below.
            action->retain();
            action->step(dt);
            // An emptied slot means the step removed the action and `detach` already stopped it,
            // so it must not be stopped again.
            if (element->actions[i] == action && action->isDone()) {
                // Emptied before `stop`, so a hook that removes the same action no longer finds
                // it.
                element->actions[i] = nullptr;
                hasRemovedSlots_ = true;
                action->stop();
                action->release();
            }
            action->release();
        }
    }
    --updating_;
    if (updating_ || !hasRemovedSlots_) return;
    // Cleared before targets are released, since their destruction may start new work in the
    // manager.
    hasRemovedSlots_ = false;
    for (Element* element : elements_)
        element->actions.erase(std::remove(element->actions.begin(), element->actions.end(), nullptr),
                               element->actions.end());
    dropAllEmpty();
}

}  // namespace engine
