/*
 * Keeps this node at another node's place, and on request at its scale and rotation, through an
 * update the scheduler runs each frame. The update works in the space of this node's own parent,
 * so the two may sit in different branches of the tree, and it ends itself once the followed node
 * is gone.
 */
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "framework/GXBase.h"

void GXBase::followNode(engine::Node* node, const engine::Vec2& offset, bool followScale, bool followRotation) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Keyed by this base, not by its node, so pausing the node does not pause the check for a vanished target.
    if (node) scheduler->scheduleUpdate(this, 0, false, [this](float) { updateFollowing(); });
    else scheduler->unscheduleUpdate(this);
    followedNode_.reset(node);
    followOffset_ = offset;
    followScale_ = followScale;
    followRotation_ = followRotation;
}

void GXBase::updateFollowing() {
    engine::Node* followed = followedNode_.get();
    if (!followed) {
        followNode(nullptr);
        return;
    }
    engine::Node* self = nodeInstance();
    // Until both nodes run, the update stays scheduled and changes nothing.
    if (!self || !self->isRunning() || !followed->isRunning()) return;

    // The offset is added after the conversion, so it counts in the units of this node's parent,
    // not of the followed node.
    const engine::Vec2 target = getPositionFromNode(followed) + followOffset_;
    const engine::Vec2& position = self->getPosition();
    if (target.x != position.x || target.y != position.y) self->setPosition(target);
    if (followScale_) {
        const engine::Vec2 scale = getScaleFromNode(followed);
        if (scale.x != self->getScaleX() || scale.y != self->getScaleY()) {
            self->setScaleX(scale.x);
            self->setScaleY(scale.y);
        }
    }
    if (followRotation_) {
        const engine::Vec2 rotation = getRotationFromNodeXY(followed);
        if (rotation.x != self->getRotationSkewX()) self->setRotationSkewX(rotation.x);
        if (rotation.y != self->getRotationSkewY()) self->setRotationSkewY(rotation.y);
    }
}
