/*
 * Follows one finger on a node from press to lift and turns it into click, double-click and drag
 * hooks. touchBegan decides whether the node takes the finger and stores the start points,
 * touchMoved spoils the click or hands the step to dragTo, and touchEnded picks the closing hook.
 * The hooks get a record from newTouchEvent, measured against the stored start, previous and
 * direction-origin points, so a move advances the previous points last. endedByCode_ is checked
 * again after a hook, since it can change while one runs.
 */
#include <algorithm>
#include <cmath>

#include "android/log.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "framework/GXBase.h"
#include "framework/GXUtils.h"

namespace {

/// A single step longer than this (world points) sets a drag direction.
constexpr float kDirectionStep = 20.0f;

float clampInto(float value, float low, float high) { return std::min(std::max(value, low), high); }

}  // namespace

engine::Vec2 GXBase::touchInParent(engine::Touch* touch) const {
    const engine::Node* parent = nodeInstance()->getParent();
    // Without a parent the last stored point is returned, so a step measured from it is zero.
    return parent ? parent->convertToNodeSpace(touch->getLocation()) : previousTouchParent_;
}

GXTouchEvent GXBase::newTouchEvent(engine::Touch* touch) {
    const engine::Vec2 world = touch->getLocation();
    const engine::Vec2 parent = touchInParent(touch);
    GXTouchEvent event;
    event.x = parent.x;
    event.y = parent.y;
    event.offsetX = parent.x - startTouchParent_.x;
    event.offsetY = parent.y - startTouchParent_.y;
    event.deltaX = world.x - startTouchWorld_.x;
    event.deltaY = world.y - startTouchWorld_.y;
    // Building a record also updates the drift, which is kept per axis and does not shrink during
    // a touch: records at 30 and then 5 points right give deltaX 5 but maxDeltaX 30.
    largestDrift_.x = std::max(largestDrift_.x, std::fabs(event.deltaX));
    largestDrift_.y = std::max(largestDrift_.y, std::fabs(event.deltaY));
    event.maxDeltaX = largestDrift_.x;
    event.maxDeltaY = largestDrift_.y;
    event.stepX = world.x - previousTouchWorld_.x;
    event.stepY = world.y - previousTouchWorld_.y;
    event.turnDeltaX = world.x - directionOriginWorld_.x;
    event.turnDeltaY = world.y - directionOriginWorld_.y;
    event.duration = GXUtils::millisecond() - touchStartTime_;
    event.touch = touch;
    event.owner = this;
    return event;
}

bool GXBase::hasPressLook() const {
    const bool variant = selectedSuffix_.has_value();
    return (clickAble_ && (clickEffect_ || variant)) || (moveAble_ && (moveEffect_ || variant));
}

bool GXBase::containsTouchLocation(engine::Touch* touch) {
    const engine::Node* node = nodeInstance();
    // A custom rectangle replaces the content rectangle. The hollow one is tested with the same
    // point, so both must be given in the same space.
    if (customTouchRectSet_) {
        const engine::Vec2 point = customRectInNodeSpace_ ? node->convertTouchToNodeSpace(touch) : touch->getLocation();
        return customTouchRect_.containsPoint(point) && !(hollowTouchRectSet_ && hollowTouchRect_.containsPoint(point));
    }
    return getContentRectInNode().containsPoint(node->convertTouchToNodeSpace(touch));
}

bool GXBase::touchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    engine::Node* node = nodeInstance();
    if (!clickAble_ && !moveAble_) return false;
    if (!enabled_) return false;
    if (!invisibleTouchAble_ && !GXUtils::isVisibleInParent(node)) return false;
    // -1 means no finger is held. A different held finger blocks this one only when
    // touchOneNodeOnce_ is set.
    if (globalMovingTouchId != -1 && globalMovingTouchId != touch->getId() && touchOneNodeOnce_) return false;
    if (tracking_ || secondFingerSeen_) return false;
    if (!containsTouchLocation(touch)) return false;

    touchId_ = firstFingerId_ = touch->getId();
    secondFingerId_ = -1;
    tracking_ = true;
    endedByCode_ = false;
    globalMovingTouchId = touchId_;

    startNodePosition_ = node->getPosition();
    const engine::Vec2 world = touch->getLocation();
    startTouchParent_ = previousTouchParent_ = touchInParent(touch);
    startTouchWorld_ = previousTouchWorld_ = directionOriginWorld_ = world;
    largestDrift_ = engine::Vec2::ZERO;
    touchStartTime_ = GXUtils::millisecond();
    firstMovePending_ = true;
    isClick_ = true;
    previousFingerDistance_ = 0.0;
    previousFingerAngle_ = 0.0;

    GXTouchEvent event = newTouchEvent(touch);
    const bool accepted = doEventTouchAble(node, &event);
    // The hook's own answer is returned, so a touch accepted but ended by code gives true with
    // tracking_ off, and touchEnded then returns at once.
    if (!accepted || endedByCode_) {
        // A veto also frees the finger for other nodes, whoever held it.
        tracking_ = false;
        touchId_ = -1;
        globalMovingTouchId = -1;
        secondFingerSeen_ = false;
        return accepted;
    }
    if (hasPressLook()) setEffect(true);
    return true;
}

// Steps of up to 20 points either way keep the old direction. Going from y 100 to 125 is a step of
// 25 and counts as up; if the drag went down before, the origin moves to the previous point, y
// 100. The first move only settles the flags, as this touch has no earlier direction to turn from.
void GXBase::updateDragDirection(const engine::Vec2& worldPoint) {
    const engine::Vec2 step = worldPoint - previousTouchWorld_;
    bool up = verticalDirection_;
    bool right = horizontalDirection_;
    if (step.y > kDirectionStep) up = true;
    else if (step.y < -kDirectionStep) up = false;
    if (step.x > kDirectionStep) right = true;
    else if (step.x < -kDirectionStep) right = false;
    if (!firstMovePending_ && (up != verticalDirection_ || right != horizontalDirection_))
        directionOriginWorld_ = previousTouchWorld_;
    verticalDirection_ = up;
    horizontalDirection_ = right;
    firstMovePending_ = false;
}

bool GXBase::dragTo(engine::Touch* touch, const engine::Vec2& parentPoint, const engine::Vec2& worldPoint) {
    engine::Node* node = nodeInstance();
    // Built before the direction update, so its turn deltas refer to the origin as it was.
    GXTouchEvent event = newTouchEvent(touch);
    updateDragDirection(worldPoint);
    if (!horizontalMove_ && !verticalMove_) {
        doEventMoving(node, &event);
        return true;
    }

    engine::Vec2 proposal;
    // The two modes differ after clamping. Take a node at x 50 with its right limit at 70, and a
    // finger going from 100 to 130 and back to 120: the relative mode steps back from 70 to 60 at
    // once, while the other computes 50 + 20 and stays at 70.
    if (relativeMove_) {
        proposal = node->getPosition();
        if (horizontalMove_) proposal.x += parentPoint.x - previousTouchParent_.x;
        if (verticalMove_) proposal.y += parentPoint.y - previousTouchParent_.y;
    } else {
        proposal = startNodePosition_;
        if (horizontalMove_) proposal.x += parentPoint.x - startTouchParent_.x;
        if (verticalMove_) proposal.y += parentPoint.y - startTouchParent_.y;
    }
    // A rectangle of zero width and height means no limits. With only one of them zero, that axis
    // is pinned to the rectangle's origin, and the clamp also covers an axis the drag does not
    // move.
    if (moveAbleRect_.size.width != 0.0f || moveAbleRect_.size.height != 0.0f) {
        proposal.x = clampInto(proposal.x, moveAbleRect_.getMinX(), moveAbleRect_.getMaxX());
        proposal.y = clampInto(proposal.y, moveAbleRect_.getMinY(), moveAbleRect_.getMaxY());
    }

    event.x = proposal.x;
    event.y = proposal.y;
    // The hook runs first, so moveAble_ and endedByCode_ are read as it left them.
    if (!doEventWillMoveTo(node, &event) || !moveAble_ || endedByCode_) return false;
    // The callback's edits stand as written, unclamped.
    node->setPosition(event.x, event.y);
    doEventMoving(node, &event);
    return true;
}

void GXBase::touchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Vec2 world = touch->getLocation();
    const engine::Vec2 parent = touchInParent(touch);
    // A two-finger gesture suspends dragging, but the previous points below still advance:
    // touchesMoved takes them as the first finger's position.
    if (!twoFingerGesture_ && !endedByCode_) {
        if (isClick_ && (secondFingerSeen_ || std::fabs(world.x - startTouchWorld_.x) >= kClickMoveLimit ||
                         std::fabs(world.y - startTouchWorld_.y) >= kClickMoveLimit))
            isClick_ = false;
        const bool stepTaken = !moveAble_ || dragTo(touch, parent, world);
        // A tap that turns into a slide loses its press look at once.
        if (stepTaken && clickAble_ && !moveAble_ && !isClick_ && (clickEffect_ || selectedSuffix_))
            setEffect(selected_);
    }
    previousTouchParent_ = parent;
    previousTouchWorld_ = world;
}

void GXBase::touchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (endedByCode_ || !tracking_) return;
    engine::Node* node = nodeInstance();
    if (hasPressLook()) setEffect(selected_);
    GXTouchEvent event = newTouchEvent(touch);
    if (clickAble_ && isClick_) {
        if (!secondFingerSeen_ && enabled_) {
            const int64_t now = GXUtils::millisecond();
            // Without a double-click listener a quick second tap is a plain click. The time is
            // stored after a double click too, so with a limit of 300, taps at 1000, 1200 and 1400
            // after a long pause give click, double click, double click.
            if (now - lastClickTime_ <= doubleClickSpeed_ && onDoubleClick_) doEventDblClick(node, &event);
            else doEventClick(node, &event);
            lastClickTime_ = now;
        }
    } else if (moveAble_) {
        doEventMoveEnded(node, &event);
    }
    releaseTrackedTouch();
    doEventTouchEnded(node, &event);
}

void GXBase::touchCancelled(engine::Touch* touch, engine::Event* event) {
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", "touchCancelled", "touch cancelled");
    GXTouchEvent record = newTouchEvent(touch);
    doEventTouchCancelled(nodeInstance(), &record);
    touchEnded(touch, event);
}
