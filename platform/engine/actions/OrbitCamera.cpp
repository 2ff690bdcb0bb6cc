/*
 * Each update works out the x scale afresh from the stored start values and progress, then hands
 * the node a complete transform, so no error builds up between steps.
 */
#include "engine/actions/OrbitCamera.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    auto* orbit = new OrbitCamera();
    return autoreleaseIfInitialised(
        orbit, orbit->initWithDuration(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX));
}

bool OrbitCamera::initWithDuration(float duration, float radius, float deltaRadius, float angleZ,
                                   float deltaAngleZ, float angleX, float deltaAngleX) {
    radius_ = radius;
    deltaRadius_ = deltaRadius;
    angleZ_ = angleZ;
    deltaAngleZ_ = deltaAngleZ;
    angleX_ = angleX;
    deltaAngleX_ = deltaAngleX;
    return ActionInterval::initWithDuration(duration);
}

void OrbitCamera::update(float t) {
    if (!target_) return;
    const float radius = radius_ + deltaRadius_ * t;
    // Only the sign of the radius counts, and zero counts as the front. An angle of 60 degrees
    // gives a scale of 0.5, and 90 degrees shows the node edge-on.
    const float facing = radius < 0.0f ? -1.0f : 1.0f;
    const float scaleX = facing * std::cos(degreesToRadians(angleZ_ + deltaAngleZ_ * t));
    // x' = anchor + (x - anchor) * scaleX, in the node's own space.
    AffineTransform turn;
    turn.a = scaleX;
    // Keeps the anchor in place: with anchor x 50 and scale 0.5, tx is 25, so 50 maps to 50 and
    // 100 to 75.
    turn.tx = target_->getAnchorPointInPoints().x * (1.0f - scaleX);
    target_->setAdditionalTransform(&turn);
}

OrbitCamera* OrbitCamera::clone() const {
    return create(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}

}  // namespace engine
