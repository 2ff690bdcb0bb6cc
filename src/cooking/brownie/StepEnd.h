#pragma once

#include "app/GameNumber.h"
#include "base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

namespace cooking::brownie {

/// Plays the particle file on `layer` at `at`, a point in the layer's space, from its start; a file that cannot
/// be played plays nothing.
void burstAt(const char* file, engine::Node* layer, const engine::Vec2& at, int zOrder);

/// A finished step's hand-over: `seconds` later, while the page still runs, the step `next` opens.
void openStepAfter(engine::Node* page, float seconds, GameNumber next);

}  // namespace cooking::brownie
