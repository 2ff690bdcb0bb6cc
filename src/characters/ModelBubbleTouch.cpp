// Presses on the think bubble: the scene-tap hand-over, the press scale and the page's callback.

#include "characters/Model.h"

#include "app/Common.h"
#include "engine/Touch.h"
#include "engine/actions/TransformActions.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"

namespace {

constexpr float kPressSeconds = 0.2f;
constexpr float kPressScale = 1.05f;
/// World points from the press at which the press no longer counts as a tap on the bubble.
constexpr float kPressMoveLimit = 20.0f;
constexpr const char* kTapSound = "Common:078";

}  // namespace

void Model::setCanBubbleClick(bool canClick) { canBubbleClick_ = canClick; }

void Model::setOnThinkBubbleClickCallBack(const GXTouchCallback& callback) { bubbleClickCallback_ = callback; }

void Model::scaleBubbleToRest() {
    bubble_->stopActionByTag(kTagBubblePress);
    engine::Action* back =
        bubble_->runAction(engine::ScaleTo::create(kPressSeconds, bubble_->getSavedScaleX(), bubble_->getSavedScaleY()));
    back->setTag(kTagBubblePress);
}

bool Model::onThinkBubbleBegin(engine::Node* /*node*/, GXTouchEvent* event) {
    GameSaveData* save = GameSaveData::getInstance();
    if (!Common::isCanClickObj() || !canBubbleClick_ || !save->getIsClickScene()) return false;
    // The scene takes no other tap until this touch ends.
    save->setIsClickScene(false);
    bubbleHoldsPress_ = true;
    bubbleTouchStart_ = event->touch->getLocation();
    bubbleMoved_ = false;
    bubble_->stopActionByTag(kTagBubblePress);
    engine::Action* press = bubble_->runAction(engine::ScaleTo::create(
        kPressSeconds, kPressScale * bubble_->getSavedScaleX(), kPressScale * bubble_->getSavedScaleY()));
    press->setTag(kTagBubblePress);
    return true;
}

bool Model::onThinkBubbleMove(engine::Node* /*node*/, GXTouchEvent* event) {
    const engine::Vec2 location = event->touch->getLocation();
    if (location.distance(bubbleTouchStart_) >= kPressMoveLimit ||
        !bubble_->getContentRectInWorld().containsPoint(location)) {
        scaleBubbleToRest();
        bubbleMoved_ = true;
    }
    // The bubble never drags.
    return false;
}

void Model::onThinkBubbleEnd(engine::Node* node, GXTouchEvent* event) {
    GameSaveData::getInstance()->setIsClickScene(true);
    bubbleHoldsPress_ = false;
    if (bubbleMoved_) return;
    if (bubble_->getContentRectInWorld().containsPoint(event->touch->getLocation())) {
        if (bubbleClickCallback_ && node) {
            doThinkBubbleClickAction();
            bubbleClickCallback_(node, event);
        }
        return;
    }
    setEnabled(true, true);
    scaleBubbleToRest();
}

void Model::doThinkBubbleClickAction() {
    if (!bubble_) return;
    bubble_->setEnabled(false, true);
    Common::sound.play(kTapSound);
    bubbleIcon_->setVisible(false);
    stopActionByTag(kTagMirraIdeaLoop);
    scaleBubbleToRest();
    endPopIdeaBubble();
}
