#pragma once

#include "base/Geometry.h"
#include "state/HVDirection.h"

namespace engine {
class Node;
}

namespace cooking {

/// Saves the framework node's position as its rest position and parks it `distance` points beyond the side's
/// edge of the visible rectangle (right: x = max x + distance, top: y = max y + distance, left and bottom
/// likewise below the minimum); the other coordinate is kept. Nothing for null or a non-framework node.
void parkOffScreen(engine::Node* node, const engine::Rect& visible, _eDirection side, float distance);

}  // namespace cooking
