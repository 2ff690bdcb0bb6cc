#pragma once

#include "base/Geometry.h"

namespace engine {
class Node;
}
class GXSprite;

namespace cooking {

/// Repeat count of a drag hint that runs for as long as its page lives.
constexpr unsigned int kHintRepeatForever = 4294967294u;
/// Seconds between two strokes of a drag hint.
constexpr float kHintPause = 5.0f;

/// The step pages' drag hint on the parent (parent space points): `HVTipHelper::playFingerDragTip` after the
/// delay, repeated for ever with kHintPause between strokes, each stroke in the move time, no callback; the
/// finger is turned upright (rotation 0). Returns the finger; null when none could be made.
GXSprite* playDragHint(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, float delay,
                       float moveTime);
/// Shows or hides the parent's drag finger "finger_drag_tip"; nothing when the parent is null or has none.
void setDragHintFingerVisible(engine::Node* parent, bool visible);

}  // namespace cooking
