#pragma once
#include <cstdint>

namespace engine {
class Touch;
}

class GXBase;

/// One touch event as the framework's callbacks see it. Built for each dispatched event and gone once the
/// hooks have returned: callbacks must not keep the pointer. Locations x/y are in the node's parent space,
/// the deltas in world points.
struct GXTouchEvent {
    /// Touch location in the parent's space; for will-move-to and moving the proposed node position,
    /// which a will-move-to callback may change.
    float x = 0.0f;
    float y = 0.0f;
    /// (x, y) minus the touch location at the start, parent space (taken before any proposal).
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    /// World location minus world location at the start.
    float deltaX = 0.0f;
    float deltaY = 0.0f;
    /// Largest absolute deltaX / deltaY of this touch so far, this event included.
    float maxDeltaX = 0.0f;
    float maxDeltaY = 0.0f;
    /// World location minus world location at the previous event.
    float stepX = 0.0f;
    float stepY = 0.0f;
    /// World location minus the point where the drag last changed direction.
    float turnDeltaX = 0.0f;
    float turnDeltaY = 0.0f;
    /// Milliseconds since the touch began.
    int64_t duration = 0;
    /// The engine touch of the event (not owned); pass it to endThisTouch or cancelThisTouch.
    engine::Touch* touch = nullptr;
    /// The base that dispatched the event (not owned).
    GXBase* owner = nullptr;

    /// The owner's is-click flag.
    bool isClick() const;
    /// Overwrites the owner's is-click flag.
    void setIsClick(bool click);

    // Swipe tests with a = sideways share, b = largest drift across, c = distance along (points).
    /// Moved more than c to the left, never drifted b vertically, |dx| / |dy| > a / b.
    bool isDragOutLeft(float a, float b, float c) const;
    /// Moved more than c to the right, never drifted b vertically, |dx| / |dy| > a / b.
    bool isDragOutRight(float a, float b, float c) const;
    /// Moved more than c left or right, never drifted b vertically, |dx| / |dy| > a / b.
    bool isDragOutLeftRight(float a, float b, float c) const;
    /// Moved more than c up, never drifted b sideways, |dy| / |dx| > a / b.
    bool isDragOutUp(float a, float b, float c) const;
    /// Moved more than c down, never drifted b sideways, |dy| / |dx| > a / b.
    bool isDragOutDown(float a, float b, float c) const;
    /// Moved more than c up or down, never drifted b sideways, |dy| / |dx| > a / b.
    bool isDragOutUpDown(float a, float b, float c) const;
    /// isDragOutLeftRight or else isDragOutUpDown.
    bool isDragOut(float a, float b, float c) const;

private:
    bool isMostlySideways(float a, float b) const;
    bool isMostlyUpright(float a, float b) const;
};
