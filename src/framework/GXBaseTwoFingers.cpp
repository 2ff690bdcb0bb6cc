/*
 * Adds pinch zoom and twist rotation to a node that the one-finger code already tracks.
 * touchesBegan adopts a second finger and can move the anchor between the two; touchesMoved
 * measures the line from the first finger's stored point to the second and feeds it to applyPinch
 * and applyTwist. Both work on the change since the last sample, with 0 standing for no sample
 * yet, and touchesEnded puts the samples back to 0.
 */
#include <algorithm>
#include <cmath>

#include "android/log.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "framework/GXBase.h"

namespace {

/// Smallest zoom factor of one move: a fast pinch shrinks the node but never turns it inside out.
constexpr float kMinZoomFactor = 0.01f;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

engine::Touch* findTouch(const std::vector<engine::Touch*>& touches, int id) {
    const auto it = std::find_if(touches.begin(), touches.end(),
                                 [id](const engine::Touch* touch) { return touch && touch->getId() == id; });
    return it == touches.end() ? nullptr : *it;
}

}  // namespace

void GXBase::touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* /*event*/) {
    if (!tracking_ || !(zoomAble_ || rotateAble_) || secondFingerId_ != -1) return;
    const auto second = std::find_if(touches.begin(), touches.end(), [this](const engine::Touch* touch) {
        return touch && touch->getId() != firstFingerId_;
    });
    if (second == touches.end()) return;
    secondFingerId_ = (*second)->getId();
    // This flag stops touchMoved from dragging until touchesEnded clears it. secondFingerSeen_ is
    // not cleared there, so the lift of the first finger raises no click.
    twoFingerGesture_ = true;
    secondFingerSeen_ = true;
    isClick_ = false;
    if (anchorAtFingers_ && !nodeInstance()->isIgnoreAnchorPointForPosition())
        anchorAtMidpoint((*second)->getLocation());
}

void GXBase::anchorAtMidpoint(const engine::Vec2& secondWorld) {
    engine::Node* node = nodeInstance();
    const engine::Size size = node->getContentSize();
    // An empty node has no anchor to move; dividing by its size would poison the anchor with NaN.
    if (size.width == 0.0f || size.height == 0.0f) return;
    const engine::Vec2 first = node->convertToNodeSpace(previousTouchWorld_);
    const engine::Vec2 middle = first + (node->convertToNodeSpace(secondWorld) - first) * 0.5f;
    // The world point must be taken before the position or anchor changes. Moving both to the same
    // spot keeps the picture in place: in a 200 by 100 node, fingers at (50, 20) and (150, 60)
    // meet at (100, 40), which gives the anchor (0.5, 0.4).
    const engine::Vec2 world = node->convertToWorldSpace(middle);
    const engine::Node* parent = node->getParent();
    node->setPosition(parent ? parent->convertToNodeSpace(world) : world);
    node->setAnchorPoint(engine::Vec2(middle.x / size.width, middle.y / size.height));
}

void GXBase::touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* /*event*/) {
    if (!tracking_ || !twoFingerGesture_ || endedByCode_) return;
    const engine::Touch* second = findTouch(touches, secondFingerId_);
    if (!second) return;
    // The first finger's last point, kept up to date by the one-by-one listener.
    const engine::Vec2 line = second->getLocation() - previousTouchWorld_;
    const double distance = std::sqrt(static_cast<double>(line.x) * line.x + static_cast<double>(line.y) * line.y);
    // The first sample is only stored, as there is nothing to compare it with. applyTwist does the
    // same with its angle on the next move, so rotation starts a move later than zoom.
    if (previousFingerDistance_ == 0.0) {
        previousFingerDistance_ = distance;
        return;
    }
    if (zoomAble_) applyPinch(distance);
    if (rotateAble_) applyTwist(line.x, line.y);
    previousFingerDistance_ = distance;
}

void GXBase::applyPinch(double distance) {
    engine::Node* node = nodeInstance();
    const double width = engine::Director::getInstance()->getWinSize().width;
    // On a window 800 wide, spreading the fingers from 100 to 140 apart gives 1 + 2 * 40 / 800 =
    // 1.1.
    const float factor =
        std::max(static_cast<float>(1.0 + 2.0 * (distance - previousFingerDistance_) / width), kMinZoomFactor);
    const auto limit = [this](float scale) {
        // Limits apply to the magnitude and keep the sign, so a mirrored node stays mirrored.
        if (std::fabs(scale) < zoomMinScale_) scale = std::copysign(zoomMinScale_, scale);
        if (std::fabs(scale) > zoomMaxScale_) scale = std::copysign(zoomMaxScale_, scale);
        return scale;
    };
    const float scaleX = limit(factor * node->getScaleX());
    if (node->getScaleX() == node->getScaleY()) {
        node->setScale(scaleX);
        return;
    }
    const float scaleY = limit(factor * node->getScaleY());
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
}

void GXBase::applyTwist(float dx, float dy) {
    // Fingers at one point have no line to measure.
    if (dx == 0.0f && dy == 0.0f) return;
    double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * kDegreesPerRadian;
    if (angle < 0.0) angle += 360.0;
    if (previousFingerAngle_ == 0.0) {
        previousFingerAngle_ = angle;
        return;
    }
    // The engine turns clockwise, the finger angle counter-clockwise: subtract to follow the fingers.
    float rotation = nodeInstance()->getRotation() - static_cast<float>(angle - previousFingerAngle_);
    // One correction is enough for a rotation that starts within 0 to 360. It also absorbs the
    // finger angle's jump at 0: from 350 to 10 the difference is -340, so a rotation of 30 becomes
    // 370 and then 10, the 20 degrees really turned.
    if (rotation > 360.0f) rotation -= 360.0f;
    if (rotation < 0.0f) rotation += 360.0f;
    nodeInstance()->setRotation(rotation);
    previousFingerAngle_ = angle;
}

void GXBase::touchesEnded(const std::vector<engine::Touch*>& /*touches*/, engine::Event* /*event*/) {
    twoFingerGesture_ = false;
    previousFingerDistance_ = 0.0;
    previousFingerAngle_ = 0.0;
}

void GXBase::touchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", "touchesCancelled", "touches cancelled");
    touchesEnded(touches, event);
}
