// Presses on the think bubble: the shared bubble touch rules, the character's own gates and the page's callback.

#include "characters/Model.h"

#include "app/Common.h"
#include "characters/BubbleTouch.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"

namespace {

static_assert(Model::kTagBubblePress == bubbletouch::kTagPress, "one press tag for every bubble");

constexpr const char* kTapSound = "Common:078";

}  // namespace

void Model::setCanBubbleClick(bool canClick) { canBubbleClick_ = canClick; }

void Model::setOnThinkBubbleClickCallBack(const GXTouchCallback& callback) { bubbleClickCallback_ = callback; }

void Model::scaleBubbleToRest() { bubbletouch::scaleToRest(bubble_); }

bool Model::onThinkBubbleBegin(engine::Node* /*node*/, GXTouchEvent* event) {
    // Both gates must be open at the moment of the press: the game-wide one for clicking objects
    // and this character's own.
    const bool allowed = Common::isCanClickObj() && canBubbleClick_;
    // The touch start and the two flags are members because the move and end handlers go on with
    // the same press.
    return bubbletouch::press(bubble_, allowed, event, bubbleTouchStart_, bubbleMoved_, bubbleHoldsPress_);
}

bool Model::onThinkBubbleMove(engine::Node* /*node*/, GXTouchEvent* event) {
    bubbletouch::drift(bubble_, event, bubbleTouchStart_, bubbleMoved_);
    // The bubble never drags.
    return false;
}

void Model::onThinkBubbleEnd(engine::Node* node, GXTouchEvent* event) {
    bubbletouch::release(bubble_, this, bubbleMoved_, bubbleHoldsPress_, node, event, bubbleClickCallback_,
                         [this] { doThinkBubbleClickAction(); });
}

void Model::doThinkBubbleClickAction() {
    if (!bubble_) return;
    // No further tap should land while the bubble closes. A later startPopIdeaBubble decides about
    // taps again.
    bubble_->setEnabled(false, true);
    Common::sound.play(kTapSound);
    bubbleIcon_->setVisible(false);
    // Without this the heroine's loop would go on and open the bubble again by itself.
    stopActionByTag(kTagMirraIdeaLoop);
    scaleBubbleToRest();
    endPopIdeaBubble();
}
