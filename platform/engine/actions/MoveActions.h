#pragma once
#include "engine/actions/MovePath.h"

namespace engine {

/// Moves the target by a displacement. Subclasses may override `update(t)` and read `startPosition_`.
class MoveBy : public MovePath {
public:
    /// An autoreleased move by the displacement in the seconds.
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    /// A move by the opposite displacement.
    MoveBy* reverse() const override;

protected:
    Vec2 pathPoint(float t) const override;

    Vec2 positionDelta_;
};

/// Moves the target to a position in its parent's space.
class MoveTo : public MoveBy {
public:
    /// An autoreleased move to the position in the seconds.
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    /// No reverse: null.
    MoveTo* reverse() const override { return nullptr; }

private:
    Vec2 endPosition_;
};

/// Moves the target by a displacement in hops of a height (parabolic arcs above the straight line).
class JumpBy : public MovePath {
public:
    /// An autoreleased jump by the displacement with the number of hops of the height, in the seconds.
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    /// A jump by the opposite displacement with the same hops.
    JumpBy* reverse() const override;

protected:
    Vec2 pathPoint(float t) const override;

    Vec2 delta_;
    float height_ = 0.0f;
    int jumps_ = 0;
};

/// Jumps the target to a position in its parent's space.
class JumpTo : public JumpBy {
public:
    /// An autoreleased jump to the position with the number of hops of the height, in the seconds.
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    /// No reverse: null.
    JumpTo* reverse() const override { return nullptr; }

private:
    Vec2 endPosition_;
};

/// The points of a cubic bezier flight, in the parent's space.
struct ccBezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

/// Flies the target along a cubic bezier curve from its position to an end point.
class BezierTo : public MovePath {
public:
    /// An autoreleased flight through the points in the seconds.
    static BezierTo* create(float duration, const ccBezierConfig& config);
    bool initWithDuration(float duration, const ccBezierConfig& config);
    BezierTo* clone() const override;
    /// No reverse: null.
    BezierTo* reverse() const override { return nullptr; }

protected:
    Vec2 pathPoint(float t) const override;

private:
    ccBezierConfig config_;
};

}  // namespace engine
