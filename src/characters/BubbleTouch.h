#pragma once
// The touch rules every think bubble follows: a press takes the scene's taps until its touch ends and swells
// the cloud; a drift of 20 points or out of the cloud cancels the tap; the end gives the scene its taps back.
// The owner keeps the touch's state (start, moved, held) and brings its own gates and tap feedback.

#include <functional>

#include "base/Geometry.h"
#include "framework/GXBase.h"

class GXSkeletonAnimation;

namespace bubbletouch {

/// Action tag of the cloud's press scale, on the cloud.
constexpr int kTagPress = 6111114;

/// Takes the press when the owner allows it and the scene gives its taps: clears the scene-tap flag, records
/// the start, clears `moved`, sets `held` and swells the cloud to 1.05 times its saved scale in 0.2 s. False,
/// nothing changed, otherwise.
bool press(GXSkeletonAnimation* cloud, bool allowed, GXTouchEvent* event, engine::Vec2& touchStart,
           bool& moved, bool& held);
/// True when the touch is 20 points or more from its start or outside the cloud (world space); the cloud
/// then shrinks back to rest and `moved` is set.
bool drift(GXSkeletonAnimation* cloud, GXTouchEvent* event, const engine::Vec2& touchStart, bool& moved);
/// The end of the touch: gives the scene its taps back and clears `held`. After a drift nothing more; an end
/// beside the cloud lets the owner take touches again (recursively) and shrinks the cloud back; an end on it
/// with a callback and a node runs the tap feedback, then the callback.
void release(GXSkeletonAnimation* cloud, GXBase* owner, bool moved, bool& held, engine::Node* node,
             GXTouchEvent* event, const GXTouchCallback& callback, const std::function<void()>& tapFeedback);
/// Gives the scene its taps back when the bubble leaves the stage while it holds a press, whose end never
/// comes then; nothing without a held press.
void abandon(bool& held);
/// Shrinks the cloud back to its saved scale in 0.2 s under `kTagPress`.
void scaleToRest(GXSkeletonAnimation* cloud);

}  // namespace bubbletouch
