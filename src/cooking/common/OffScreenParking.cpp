/*
 * Moves a node just outside one screen edge after recording where it belongs, so it can be brought
 * back in later.
 */
#include "cooking/common/OffScreenParking.h"

#include "framework/GXBase.h"

namespace cooking {

void parkOffScreen(engine::Node* node, const engine::Rect& visible, _eDirection side, float distance) {
    GXBase* base = GXBase::convertToGXBase(node);
    if (!base) return;
    // Must come before the move, or the parked position would be saved as the rest position.
    base->saveCurrentPosition();
    switch (side) {
        // With max x 1024 and distance 100, x becomes 1124.
        case kDirectionRight: node->setPositionX(visible.getMaxX() + distance); break;
        case kDirectionLeft: node->setPositionX(visible.getMinX() - distance); break;
        case kDirectionTop: node->setPositionY(visible.getMaxY() + distance); break;
        case kDirectionBottom: node->setPositionY(visible.getMinY() - distance); break;
    }
}

}  // namespace cooking
