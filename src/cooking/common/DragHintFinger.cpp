/*
 * Starts a looping finger hint under a parent node and later finds that finger again by name, so a
 * caller can hide it without keeping the returned pointer.
 */
#include "cooking/common/DragHintFinger.h"

#include "engine/Node.h"
#include "framework/GXSprite.h"
#include "ui/HVTipHelper.h"

namespace cooking {

GXSprite* playDragHint(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, float delay,
                       float moveTime) {
    GXSprite* finger =
        HVTipHelper::playFingerDragTip(parent, from, to, delay, kHintRepeatForever, nullptr, moveTime, kHintPause);
    if (finger) finger->setRotation(0.0f);
    return finger;
}

void setDragHintFingerVisible(engine::Node* parent, bool visible) {
    // The parent is tested before the lookup, so a null one ends up as no finger.
    if (engine::Node* finger = parent ? parent->getChildByName(HVTipHelper::kDragFingerName) : nullptr)
        finger->setVisible(visible);
}

}  // namespace cooking
