#pragma once
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"

namespace engine {

class Action;
class Node;

/// Runs the actions of every node; the director's scheduler steps it first in each frame.
///
/// Actions are retained while they run, and so is their target: a node whose action removes it from its
/// parent lives until its actions have ended or were stopped. An action starts on its target when it is
/// added; its first step comes in the next pass, also when it is added during a pass. The actions of one
/// target step in the order they were added; a done action gets `stop` and is removed after its step.
/// Removing an action also calls its `stop`, so it forgets its target. Adding, stopping and removing actions
/// from inside a step is safe.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    /// Starts the action on the target; a paused action waits until the target is resumed. An action that is
    /// already running (it has a target) is refused with a log line.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    /// Stops the first action of the target with the tag.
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
        /// Actions at this index or later were added during the current pass and wait for the next.
        size_t stepLimit = 0;
        bool paused = false;
    };

    Element* find(const Node* target) const;
    /// Takes the matching actions out of the target's list (all, or the first only), then stops and releases
    /// them; the target is released when it has no action left.
    void detach(Node* target, const std::function<bool(const Action*)>& matches, bool firstOnly);
    /// Forgets and releases the target when it has no action left (not during a pass).
    void dropIfEmpty(Node* target);
    /// The same for every target, at the end of a pass.
    void dropAllEmpty();

    std::vector<Element*> elements_;
    std::unordered_map<const Node*, Element*> byTarget_;
    int updating_ = 0;
    bool hasRemovedSlots_ = false;
};

}  // namespace engine
