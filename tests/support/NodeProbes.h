#pragma once
// Probes for tests that check hit tests and actions without a running frame: a touch at a world point and
// the place an action leaves a fresh node at.

#include "base/Geometry.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Touch.h"

namespace testsupport {

/// A touch at the world point (y up), held for the probe's life.
class WorldTouch {
public:
    explicit WorldTouch(const engine::Vec2& world) {
        const engine::Vec2 view = engine::Director::getInstance()->convertToUI(world);
        touch_->setTouchInfo(0, view.x, view.y);
    }
    ~WorldTouch() { touch_->release(); }
    WorldTouch(const WorldTouch&) = delete;
    WorldTouch& operator=(const WorldTouch&) = delete;
    engine::Touch* get() const { return touch_; }

private:
    engine::Touch* touch_ = new engine::Touch();
};

/// Where the action leaves a node that stands at `start`, after the fraction t of it; the action is
/// stopped again.
inline engine::Vec2 positionAt(engine::FiniteTimeAction* action, const engine::Vec2& start, float t) {
    engine::Node* target = engine::Node::create();
    target->setPosition(start);
    action->startWithTarget(target);
    action->update(t);
    const engine::Vec2 position = target->getPosition();
    action->stop();
    return position;
}

}  // namespace testsupport
