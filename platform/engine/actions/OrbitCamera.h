#pragma once
#include "engine/actions/ActionInterval.h"

namespace engine {

/// Turns the target about its vertical axis as a camera orbiting it would show it: the node is drawn with an
/// x scale of cos(angle) about its anchor point, through its additional transform, so its own scale stays.
/// The angle runs from angleZ to angleZ + deltaAngleZ (degrees); a negative radius looks from behind, which
/// mirrors the picture. The x angles and the radius size do not change the flat picture. The end look stays
/// after the action.
class OrbitCamera : public ActionInterval {
public:
    /// An autoreleased orbit in the seconds.
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    bool initWithDuration(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                          float angleX, float deltaAngleX);
    void update(float t) override;
    OrbitCamera* clone() const override;
    /// No reverse: null.
    OrbitCamera* reverse() const override { return nullptr; }

private:
    float radius_ = 0.0f, deltaRadius_ = 0.0f;
    float angleZ_ = 0.0f, deltaAngleZ_ = 0.0f;
    float angleX_ = 0.0f, deltaAngleX_ = 0.0f;
};

}  // namespace engine
