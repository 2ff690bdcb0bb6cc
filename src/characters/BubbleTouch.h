#pragma once
// The touch rules every think bubble follows: a press takes the scene's taps until its touch ends and swells
// the cloud; a drift of 20 points or out of the cloud cancels the tap; the end gives the scene its taps back.
// The owner keeps the touch's state (start, moved, held) and decides what a tap or an outside end does.

#include "base/Geometry.h"

class GXSkeletonAnimation;
struct GXTouchEvent;

namespace bubbletouch {

/// Action tag of the cloud's press scale, on the cloud.
constexpr int kTagPress = 6111114;

/// What the end of a touch on a bubble amounts to.
enum class Release {
    /// The touch drifted or left the cloud on the way: no tap.
    Moved,
    /// It ended outside the cloud: the cloud is back at rest, no tap.
    Outside,
    /// It ended on the cloud: a tap.
    Inside,
};

/// Takes the press when the owner allows it and the scene gives its taps: clears the scene-tap flag, records
/// the start, clears `moved`, sets `held` and swells the cloud to 1.05 times its saved scale in 0.2 s. False,
/// nothing changed, otherwise.
bool press(GXSkeletonAnimation* cloud, bool allowed, const GXTouchEvent& event, engine::Vec2& touchStart,
           bool& moved, bool& held);
/// True when the touch is 20 points or more from its start or outside the cloud (world space); the cloud
/// then shrinks back to rest and `moved` is set.
bool drift(GXSkeletonAnimation* cloud, const GXTouchEvent& event, const engine::Vec2& touchStart, bool& moved);
/// Gives the scene its taps back, clears `held`, and tells what the end amounts to; an end outside the cloud
/// shrinks it back to rest.
Release release(GXSkeletonAnimation* cloud, const GXTouchEvent& event, bool moved, bool& held);
/// Gives the scene its taps back when the bubble leaves the stage while it holds a press, whose end never
/// comes then; nothing without a held press.
void abandon(bool& held);
/// Shrinks the cloud back to its saved scale in 0.2 s under `kTagPress`.
void scaleToRest(GXSkeletonAnimation* cloud);

}  // namespace bubbletouch
