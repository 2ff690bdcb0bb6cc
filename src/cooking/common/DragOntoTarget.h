#pragma once
#include <functional>

namespace engine {
class Node;
}
class GXBase;
struct GXTouchEvent;

namespace cooking {

/// Points a second at which a dragged item let go off its target flies back to its saved position.
constexpr float kFlyBackPointsPerSecond = 1000.0f;

/// A drag step of an item meant for the target: the first step on which the item overlaps it (their content
/// rectangles, unscaled) sets `dropped`, ends the touch from code and runs `drop`. Always true: the item follows
/// the finger.
bool dragOntoTarget(GXBase* item, engine::Node* target, GXTouchEvent* event, bool& dropped,
                    const std::function<void()>& drop);

/// Flies the item back to its saved position at kFlyBackPointsPerSecond, then runs `home` (may be empty).
void flyBack(GXBase* item, const std::function<void()>& home);

}  // namespace cooking
