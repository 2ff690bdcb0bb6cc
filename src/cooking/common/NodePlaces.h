#pragma once

#include "base/Geometry.h"
#include "engine/Node.h"

namespace cooking {

/// The node's position in world space (its own position when it has no parent).
engine::Vec2 worldPositionOf(const engine::Node* node);
/// Where the target stands, in the mover's parent space: the point a move of the mover onto the target goes
/// to, wherever the two hang in the layout.
engine::Vec2 placeOf(const engine::Node* target, const engine::Node* mover);

/// The parent's child of the name as the type; null for a null parent, no such child or another type.
template <typename T>
T* childOf(engine::Node* parent, const char* name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace cooking
