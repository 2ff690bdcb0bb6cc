#pragma once
#include "base/Geometry.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

/// Base of the actions that move their target along a path from where it stands when they start.
///
/// Moves stack: each step first adds to the path the position change the target had from elsewhere since
/// the previous step, so concurrent moves add up and a drag or a set position during a move is kept. An
/// action with a fixed end point lands on it exactly at progress 1 (plus any such outside change).
class MovePath : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MovePath() = default;
    /// The point of the path at progress t, before outside changes are added.
    virtual Vec2 pathPoint(float t) const = 0;
    /// Makes the path end exactly at the point.
    void setFixedEnd(const Vec2& end);

    /// Where the target stood when the action started.
    Vec2 startPosition_;

private:
    Vec2 previousPosition_;
    Vec2 outsideChange_;
    Vec2 fixedEnd_;
    bool hasFixedEnd_ = false;
};

}  // namespace engine
