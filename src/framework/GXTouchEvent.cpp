/*
 * Decides from the distances recorded in a touch event whether it counts as a swipe in a given
 * direction. Each test checks the distance along the axis, then leaves drift and slope to one of
 * two shared helpers. The click flag lives in the owner, which must be set before it is read or
 * written.
 */
#include "framework/GXTouchEvent.h"

#include <cmath>

#include "framework/GXBase.h"

bool GXTouchEvent::isClick() const { return owner->isClick(); }

void GXTouchEvent::setIsClick(bool click) { owner->setIsClick(click); }

// A zero delta across gives an infinite ratio, which counts as a clean swipe.
bool GXTouchEvent::isMostlySideways(float a, float b) const {
    // With a = 100 and b = 50 the ratio must exceed 2: 90 across and 30 up passes, 50 and 30 does
    // not. The largest drift counts, so returning to the starting height does not undo a detour.
    return maxDeltaY < b && std::fabs(deltaX) / std::fabs(deltaY) > a / b;
}

bool GXTouchEvent::isMostlyUpright(float a, float b) const {
    return maxDeltaX < b && std::fabs(deltaY) / std::fabs(deltaX) > a / b;
}

bool GXTouchEvent::isDragOutLeft(float a, float b, float c) const { return deltaX < -c && isMostlySideways(a, b); }

bool GXTouchEvent::isDragOutRight(float a, float b, float c) const { return deltaX > c && isMostlySideways(a, b); }

bool GXTouchEvent::isDragOutLeftRight(float a, float b, float c) const {
    return std::fabs(deltaX) > c && isMostlySideways(a, b);
}

// World y grows upwards, so up is the positive side.
bool GXTouchEvent::isDragOutUp(float a, float b, float c) const { return deltaY > c && isMostlyUpright(a, b); }

bool GXTouchEvent::isDragOutDown(float a, float b, float c) const { return deltaY < -c && isMostlyUpright(a, b); }

bool GXTouchEvent::isDragOutUpDown(float a, float b, float c) const {
    return std::fabs(deltaY) > c && isMostlyUpright(a, b);
}

bool GXTouchEvent::isDragOut(float a, float b, float c) const {
    return isDragOutLeftRight(a, b, c) || isDragOutUpDown(a, b, c);
}
