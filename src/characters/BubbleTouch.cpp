#include "characters/BubbleTouch.h"

#include "engine/Touch.h"
#include "engine/actions/TransformActions.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXTouchEvent.h"
#include "state/GameSaveData.h"

namespace bubbletouch {

namespace {

constexpr float kPressSeconds = 0.2f;
constexpr float kPressScale = 1.05f;
/// World points from the press at which the press no longer counts as a tap on the bubble.
constexpr float kPressMoveLimit = 20.0f;

void scaleTo(GXSkeletonAnimation* cloud, float factor) {
    cloud->stopActionByTag(kTagPress);
    engine::Action* scale = cloud->runAction(
        engine::ScaleTo::create(kPressSeconds, factor * cloud->getSavedScaleX(), factor * cloud->getSavedScaleY()));
    scale->setTag(kTagPress);
}

bool onCloud(GXSkeletonAnimation* cloud, const engine::Vec2& location) {
    return cloud->getContentRectInWorld().containsPoint(location);
}

}  // namespace

bool press(GXSkeletonAnimation* cloud, bool allowed, GXTouchEvent* event, engine::Vec2& touchStart,
           bool& moved, bool& held) {
    GameSaveData* save = GameSaveData::getInstance();
    if (!allowed || !save->getIsClickScene()) return false;
    // The scene, and every other bubble, takes no tap until this touch ends.
    save->setIsClickScene(false);
    held = true;
    touchStart = event->touch->getLocation();
    moved = false;
    scaleTo(cloud, kPressScale);
    return true;
}

bool drift(GXSkeletonAnimation* cloud, GXTouchEvent* event, const engine::Vec2& touchStart, bool& moved) {
    const engine::Vec2 location = event->touch->getLocation();
    if (location.distance(touchStart) < kPressMoveLimit && onCloud(cloud, location)) return false;
    scaleToRest(cloud);
    moved = true;
    return true;
}

void release(GXSkeletonAnimation* cloud, GXBase* owner, bool moved, bool& held, engine::Node* node,
             GXTouchEvent* event, const GXTouchCallback& callback, const std::function<void()>& tapFeedback) {
    GameSaveData::getInstance()->setIsClickScene(true);
    held = false;
    if (moved) return;
    if (!onCloud(cloud, event->touch->getLocation())) {
        owner->setEnabled(true, true);
        scaleToRest(cloud);
        return;
    }
    // A tap without a callback keeps the pressed scale until the bubble next closes.
    if (!callback || !node) return;
    tapFeedback();
    callback(node, event);
}

void abandon(bool& held) {
    if (!held) return;
    held = false;
    GameSaveData::getInstance()->setIsClickScene(true);
}

void scaleToRest(GXSkeletonAnimation* cloud) { scaleTo(cloud, 1.0f); }

}  // namespace bubbletouch
