#pragma once
#include "base/Geometry.h"
#include "timeline/Frame.h"

namespace engine::timeline {

/// A frame whose value is a pair of floats, eased toward the next frame of the same kind.
class PairFrame : public Frame {
protected:
    void showValue(const Frame* nextFrame, float progress) override;
    /// Sets the pair on the node.
    virtual void setOnNode(Node* node, const Vec2& value) const = 0;
    /// A copy of kind T with this frame's pair and common properties.
    template <typename T>
    T* clonePair() const {
        T* copy = cloneCommon<T>();
        static_cast<PairFrame*>(copy)->value_ = value_;
        return copy;
    }

    Vec2 value_;
};

/// Moves the node: position in the parent's space.
class PositionFrame : public PairFrame {
public:
    /// An autoreleased frame at (0, 0).
    static PositionFrame* create();
    const Vec2& getPosition() const { return value_; }
    void setPosition(const Vec2& position) { value_ = position; }
    float getX() const { return value_.x; }
    float getY() const { return value_.y; }
    void setX(float x) { value_.x = x; }
    void setY(float y) { value_.y = y; }
    PositionFrame* clone() const override { return clonePair<PositionFrame>(); }

protected:
    void setOnNode(Node* node, const Vec2& value) const override;
};

/// Scales the node: x and y scale.
class ScaleFrame : public PairFrame {
public:
    /// An autoreleased frame of scale (1, 1).
    static ScaleFrame* create();
    float getScaleX() const { return value_.x; }
    float getScaleY() const { return value_.y; }
    void setScaleX(float scaleX) { value_.x = scaleX; }
    void setScaleY(float scaleY) { value_.y = scaleY; }
    /// Both scales.
    void setScale(float scale) { value_ = Vec2(scale, scale); }
    ScaleFrame* clone() const override { return clonePair<ScaleFrame>(); }

protected:
    void setOnNode(Node* node, const Vec2& value) const override;
};

/// Turns the node: rotation skews x and y, in clockwise degrees.
class RotationSkewFrame : public PairFrame {
public:
    /// An autoreleased frame of skews (0, 0).
    static RotationSkewFrame* create();
    float getSkewX() const { return value_.x; }
    float getSkewY() const { return value_.y; }
    void setSkewX(float degrees) { value_.x = degrees; }
    void setSkewY(float degrees) { value_.y = degrees; }
    RotationSkewFrame* clone() const override { return clonePair<RotationSkewFrame>(); }

protected:
    void setOnNode(Node* node, const Vec2& value) const override;
};

/// Sets the node's anchor point (fractions of its content size).
class AnchorPointFrame : public PairFrame {
public:
    /// An autoreleased frame at anchor (0, 0).
    static AnchorPointFrame* create();
    const Vec2& getAnchorPoint() const { return value_; }
    void setAnchorPoint(const Vec2& anchor) { value_ = anchor; }
    AnchorPointFrame* clone() const override { return clonePair<AnchorPointFrame>(); }

protected:
    void setOnNode(Node* node, const Vec2& value) const override;
};

}  // namespace engine::timeline
