#pragma once
#include <sys/types.h>

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"

namespace engine {

class Action;
class Node;

/// Runs the actions of every node; the director's scheduler steps it first in each frame.
/// Actions are retained while they run; targets are not.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    /// Starts the action on the target; a paused action waits until the target is resumed.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    /// The first running action of the target with the tag, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    ssize_t getNumberOfRunningActionsInTarget(const Node* target) const;
    ssize_t getNumberOfRunningActionsByTag(const Node* target, int tag) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    /// Steps every action of every unpaused target by dt seconds.
    void update(float dt);

private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions;
        bool paused = false;
    };

    Element* find(const Node* target) const;
    void removeAt(Element* element, size_t index);
    void dropEmpty();

    std::vector<Element*> elements_;
    std::unordered_map<const Node*, Element*> byTarget_;
    int updating_ = 0;
};

}  // namespace engine
