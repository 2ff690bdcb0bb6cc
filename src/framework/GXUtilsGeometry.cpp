/*
 * Converts between design units and view pixels, and works out angles between points. Each
 * conversion reads the view's scale and origin afresh through viewMapping, so a changed view takes
 * effect at the next call. The angle functions build on one another: twoPointRadian gives a slope,
 * twoPointRadianNormal turns it into a direction over the full circle, and twoPointDegreeNormal
 * changes the unit.
 */
#include <cmath>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "framework/GXUtils.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 2.0f * engine::kPi;

// The GL view's design-to-frame scale and viewport origin; plain units before a view exists.
struct ViewMapping {
    float scaleX = 1.0f, scaleY = 1.0f;
    float originX = 0.0f, originY = 0.0f;
};

ViewMapping viewMapping() {
    ViewMapping mapping;
    if (const engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
        mapping.scaleX = view->getScaleX();
        mapping.scaleY = view->getScaleY();
        mapping.originX = view->getViewPortRect().origin.x;
        mapping.originY = view->getViewPortRect().origin.y;
    }
    return mapping;
}

int designToRuntime(float value, float scale, float origin, GXAlignment alignment) {
    // With value 100, scale 2 and origin 30 this is 230; alignment 2 adds the origin again for
    // 260, and alignment 1 cancels it for 200. The final cast drops the fraction.
    float runtime = origin + value * scale;
    if (alignment == 2)
        runtime += origin;
    else if (alignment == 1)
        runtime -= origin;
    return static_cast<int>(runtime);
}

}  // namespace

int GXUtils::design2RuntimeX(float x, GXAlignment alignment) {
    const ViewMapping mapping = viewMapping();
    return designToRuntime(x, mapping.scaleX, mapping.originX, alignment);
}

int GXUtils::design2RuntimeY(float y, GXAlignment alignment) {
    const ViewMapping mapping = viewMapping();
    return designToRuntime(y, mapping.scaleY, mapping.originY, alignment);
}

int GXUtils::design2RuntimeW(float width) { return static_cast<int>(viewMapping().scaleX * width); }

int GXUtils::design2RuntimeH(float height) { return static_cast<int>(viewMapping().scaleY * height); }

float GXUtils::runtime2DesignW(float width) { return width / viewMapping().scaleX; }

float GXUtils::runtime2DesignH(float height) { return height / viewMapping().scaleY; }

void GXUtils::zoomRect(engine::Rect& rect, float factor) {
    const engine::Size old = rect.size;
    // Moves the origin by half the growth so the centre stays put: width 100 and factor 1.5 shift
    // x by -25 and give width 150.
    rect.origin.x -= old.width * (factor - 1.0f) / 2.0f;
    rect.origin.y -= old.height * (factor - 1.0f) / 2.0f;
    rect.size = old * factor;
}

float GXUtils::radianToDegree(float radians) { return radians * kDegreesPerRadian; }

float GXUtils::degreeToRadian(float degrees) { return degrees * kRadiansPerDegree; }

float GXUtils::twoPointRadian(const engine::Vec2& a, const engine::Vec2& b) {
    if (a.y == b.y) return 0.0f;
    // Must come before the division, whose divisor would be zero here.
    if (a.x == b.x) return kHalfPi;
    return std::atan((a.y - b.y) / (a.x - b.x));
}

float GXUtils::twoPointRadianNormal(const engine::Vec2& a, const engine::Vec2& b) {
    const float slope = twoPointRadian(a, b);
    // The result is the direction from b to a, from 0 up to a full turn: a (0,0) and b (1,1) have
    // a slope of 45 degrees, both flags are false, and half a turn more gives 225. Identical
    // points give 180.
    const bool right = b.x < a.x;
    const bool above = b.y < a.y;
    if (right && !above) return slope < 0.0f ? slope + kTwoPi : slope;
    if (!right && !above) return slope + engine::kPi;
    if (!right && above) return slope < 0.0f ? slope + engine::kPi : slope;
    return slope;
}

float GXUtils::twoPointDegreeNormal(const engine::Vec2& a, const engine::Vec2& b) {
    return twoPointRadianNormal(a, b) * kDegreesPerRadian;
}

// The smaller angle between two directions, 0 to 180, for inputs no more than 360 apart: 350 and
// 10 differ by 340, which becomes 20.
float GXUtils::subDegree(float a, float b) {
    const float difference = a - b;
    if (difference < -180.0f) return difference + 360.0f;
    if (difference < 0.0f) return -difference;
    if (difference <= 180.0f) return difference;
    return 360.0f - difference;
}
