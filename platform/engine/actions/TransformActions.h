#pragma once
#include "engine/actions/ActionInterval.h"

namespace engine {

/// Scales the target from its scale at the start to a scale (x and y apart).
class ScaleTo : public ActionInterval {
public:
    /// An autoreleased scale to the uniform scale in the seconds.
    static ScaleTo* create(float duration, float scale);
    /// An autoreleased scale to the x and y scales in the seconds.
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
    /// No reverse: null.
    ScaleTo* reverse() const override { return nullptr; }

private:
    float startScaleX_ = 1.0f, startScaleY_ = 1.0f;
    float endScaleX_ = 1.0f, endScaleY_ = 1.0f;
};

/// Turns the target to an angle the short way round (clockwise degrees); it ends exactly on the angle given,
/// even when the turn started from beyond a full circle.
class RotateTo : public ActionInterval {
public:
    /// An autoreleased turn to the angle in the seconds.
    static RotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
    /// No reverse: null.
    RotateTo* reverse() const override { return nullptr; }

private:
    float endAngle_ = 0.0f;
    float startAngle_ = 0.0f;
    float turn_ = 0.0f;
};

/// Turns the target by an angle (clockwise degrees, any size).
class RotateBy : public ActionInterval {
public:
    /// An autoreleased turn by the angle in the seconds.
    static RotateBy* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    /// A turn by the opposite angle.
    RotateBy* reverse() const override;

private:
    float angle_ = 0.0f;
    float startAngle_ = 0.0f;
};

}  // namespace engine
