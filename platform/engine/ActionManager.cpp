#include "engine/ActionManager.h"

#include <algorithm>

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
    Element* element = find(target);
    if (!element) {
        element = new Element();
        element->target = target;
        element->paused = paused;
        elements_.push_back(element);
        byTarget_[target] = element;
    }
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element* element, size_t index) {
    Action* action = element->actions[index];
    element->actions[index] = nullptr;
    if (!updating_) element->actions.erase(element->actions.begin() + static_cast<long>(index));
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Element* element = find(action->getOriginalTarget());
    if (!element) return;
    auto it = std::find(element->actions.begin(), element->actions.end(), action);
    if (it == element->actions.end()) return;
    removeAt(element, static_cast<size_t>(it - element->actions.begin()));
    dropEmpty();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i];
        if (action && action->getTag() == tag) {
            removeAt(element, i);
            break;
        }
    }
    dropEmpty();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = element->actions.size(); i-- > 0;) {
        Action* action = element->actions[i];
        if (action && action->getTag() == tag) removeAt(element, i);
    }
    dropEmpty();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = element->actions.size(); i-- > 0;)
        if (element->actions[i]) removeAt(element, i);
    dropEmpty();
}

void ActionManager::removeAllActions() {
    const std::vector<Element*> copy = elements_;
    for (Element* element : copy) removeAllActionsFromTarget(element->target);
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

void ActionManager::dropEmpty() {
    if (updating_) return;
    for (size_t i = elements_.size(); i-- > 0;) {
        Element* element = elements_[i];
        if (!element->actions.empty()) continue;
        byTarget_.erase(element->target);
        elements_.erase(elements_.begin() + static_cast<long>(i));
        delete element;
    }
}

void ActionManager::update(float dt) {
    ++updating_;
    // Actions and targets added during the pass are appended; removed ones leave null slots until the end.
    for (size_t e = 0; e < elements_.size(); ++e) {
        Element* element = elements_[e];
        if (element->paused) continue;
        for (size_t i = 0; i < element->actions.size(); ++i) {
            Action* action = element->actions[i];
            if (!action) continue;
            action->retain();
            action->step(dt);
            if (element->actions[i] == action && action->isDone()) {
                action->stop();
                if (element->actions[i] == action) removeAt(element, i);
            }
            action->release();
        }
    }
    --updating_;
    if (updating_) return;
    for (Element* element : elements_)
        element->actions.erase(std::remove(element->actions.begin(), element->actions.end(), nullptr),
                               element->actions.end());
    dropEmpty();
}

}  // namespace engine
