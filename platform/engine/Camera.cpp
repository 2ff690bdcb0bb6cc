/*
 * Maps points from view coordinates back to world space through the inverse of the director's
 * projection, and looks up the running scene's default camera.
 */
#include "engine/Camera.h"

#include "engine/Director.h"
#include "engine/Scene.h"

namespace engine {

Camera* Camera::create() { return createAutoreleased<Camera>(); }

Camera* Camera::getDefaultCamera() {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? scene->getDefaultCamera() : nullptr;
}

Mat4 Camera::getViewProjectionMatrix() const {
    return Director::getInstance()->getMatrix(MATRIX_STACK_PROJECTION);
}

void Camera::unproject(const Size& viewport, const Vec3* src, Vec3* dst) const {
    if (!src || !dst || viewport.width <= 0 || viewport.height <= 0) return;
    // View coordinates to normalised device coordinates (-1..1 on every axis, y up).
    const float x = src->x / viewport.width * 2.0f - 1.0f;
    // Flips y as well as scaling it: with a height of 320, a src y of 0 gives 1 and 320 gives -1.
    const float y = (viewport.height - src->y) / viewport.height * 2.0f - 1.0f;
    const float z = src->z * 2.0f - 1.0f;
    const Mat4 inverse = getViewProjectionMatrix().getInversed();
    const float* m = inverse.m;
    // The fourth row of the column-major inverse, needed for the perspective divide.
    const float w = m[3] * x + m[7] * y + m[11] * z + m[15];
    const Vec3 p = inverse.transformPoint(Vec3(x, y, z));
    *dst = w != 0.0f ? p * (1.0f / w) : p;
}

}  // namespace engine
