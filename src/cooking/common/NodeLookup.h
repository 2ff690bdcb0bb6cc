#pragma once
// Small node look-ups of the step pages: a node's world position and a typed child by name.

#include "base/Geometry.h"
#include "engine/Node.h"

namespace cooking {

/// The node's position in world space; a node without parent stands in world space already.
inline engine::Vec2 worldPositionOf(const engine::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

/// The parent's child of the name as T; null for a null parent, no such child or another kind.
template <typename T>
T* childOf(engine::Node* parent, const char* name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace cooking
