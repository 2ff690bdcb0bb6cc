#pragma once
#include "base/Ref.h"

namespace engine {

class Node;

/// Base of every action. The action manager retains running actions and calls `step(dt)` every frame until
/// `isDone()`, then `stop()`. Subclasses override `startWithTarget`, `update(t)` and friends; each override
/// calls its base.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ~Action() override;

    /// Binds the action to the node it runs on; called by the action manager when the action starts.
    virtual void startWithTarget(Node* target);
    /// Called once when the action ends or is removed; the target is forgotten.
    virtual void stop();
    /// Whether the action has finished.
    virtual bool isDone() const;
    /// Advances by dt seconds.
    virtual void step(float dt);
    /// Applies progress t (0..1 for timed actions).
    virtual void update(float t);
    /// A fresh copy that has not run.
    virtual Action* clone() const = 0;
    /// The action played backwards, or null when it has no reverse.
    virtual Action* reverse() const = 0;

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    unsigned int getFlags() const { return flags_; }
    void setFlags(unsigned int flags) { flags_ = flags; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
    unsigned int flags_ = 0;
};

/// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;
    /// Brings the action to `time` seconds after its start (double, so that long delays keep short steps
    /// exact); returns how far `time` lies past the action's end, negative while it still runs. Enclosing
    /// actions drive their members through it and carry the time past one member's end into the next.
    virtual double advanceTo(double time) = 0;

protected:
    float duration_ = 0.0f;
};

}  // namespace engine
