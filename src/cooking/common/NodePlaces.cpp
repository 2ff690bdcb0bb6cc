/*
 * Converts positions between nodes that hang under different parents, going through world space.
 */
#include "cooking/common/NodePlaces.h"

namespace cooking {

engine::Vec2 worldPositionOf(const engine::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

engine::Vec2 placeOf(const engine::Node* target, const engine::Node* mover) {
    const engine::Vec2 world = worldPositionOf(target);
    // With unscaled parents, a target at world x 110 and a mover's parent at x 30 give x 80.
    return mover->getParent() ? mover->getParent()->convertToNodeSpace(world) : world;
}

}  // namespace cooking
