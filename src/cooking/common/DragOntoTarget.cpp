/*
 * Handles the two outcomes of dragging an item: a drop fired on the first overlap with the target,
 * and a timed flight home for an item let go elsewhere.
 */
#include "cooking/common/DragOntoTarget.h"

#include "engine/actions/Actions.h"
#include "framework/GXBase.h"
#include "framework/GXTouchEvent.h"
#include "state/GameUtils.h"

namespace cooking {

bool dragOntoTarget(GXBase* item, engine::Node* target, GXTouchEvent* event, bool& dropped,
                    const std::function<void()>& drop) {
    if (dropped || !GameUtils::isNodeIntersectOtherNode(item->nodeInstance(), target, engine::Size(1.0f, 1.0f),
                                                        engine::Size(1.0f, 1.0f)))
        return true;
    // Set before the touch is ended and drop runs, so a drag step reaching here from either cannot
    // drop twice.
    dropped = true;
    if (event) item->endThisTouch(event->touch);
    drop();
    return true;
}

void flyBack(GXBase* item, const std::function<void()>& home) {
    engine::Node* node = item->nodeInstance();
    const engine::Vec2 back = item->getSavedPosition();
    // Constant speed: 500 points away takes 0.5 s.
    const float seconds = node->getPosition().distance(back) / kFlyBackPointsPerSecond;
    // The callback is captured by copy because the action runs after this call has returned.
    node->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, back), engine::CallFunc::create([home] {
                                                 if (home) home();
                                             })));
}

}  // namespace cooking
