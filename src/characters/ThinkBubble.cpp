/*
 * Runs a tappable cloud through closed, opening, open and closing. `showBubble` starts the opening
 * animation, and the completion listener then turns touches on, shows the picture and starts the
 * idle loop; `hideBubble` turns touches off first and closes later. `bubbleHidden_` and the tagged
 * pending close together tell the listener whether a finished opening still counts. The touch
 * handlers pass the same press fields to the `bubbletouch` functions, and a tap leads to the click
 * feedback and the owner's callback.
 */
#include "characters/ThinkBubble.h"

#include "app/Common.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"

namespace {

constexpr const char* kOpening = "aniStart";
constexpr const char* kOpen = "aniIdle";
constexpr const char* kClosing = "aniEnd";
constexpr const char* kIconBone = "air";
constexpr const char* kLockFile = "lock.png";
constexpr const char* kLockName = "lock";
constexpr const char* kTapSound = "Common:000";
/// Layer action of a close waiting for its delay.
constexpr int kTagPendingClose = 6111115;

// Falls back to an empty sprite so that a missing picture does not make `init` fail and later code
// can use the picture without a check.
GXSprite* spriteOrEmpty(const std::string& file) {
    if (GXSprite* sprite = GXSprite::create(file, true)) return sprite;
    engine::log("ThinkBubble: picture \"%s\" missing; an empty sprite stands in", file.c_str());
    return GXSprite::create();
}

}  // namespace

ThinkBubble* ThinkBubble::create(const std::string& iconFile, bool lockShown) {
    auto* bubble = new ThinkBubble();
    return engine::autoreleaseIfInitialised(bubble, bubble->init(iconFile, lockShown));
}

bool ThinkBubble::init(const std::string& iconFile, bool lockShown) {
    if (!GXLayer::init()) return false;
    setAnchorPoint(engine::Vec2::ZERO);

    bubbleSkeleton_ = GXSkeletonAnimation::createWithFile(kSkeletonFile, 1.0f);
    if (!bubbleSkeleton_) {
        engine::log("ThinkBubble: cloud skeleton \"%s\" unreadable", kSkeletonFile);
        return false;
    }
    addChild(bubbleSkeleton_);
    bubbleSkeleton_->setCompleteListener([this](int track, int /*loopCount*/) { onCloudAnimationComplete(track); });

    bubbleIcon_ = spriteOrEmpty(iconFile);
    bubbleSkeleton_->addChild(bubbleIcon_);
    // A step of zero length poses the skeleton before the picture is bound to its bone, without
    // moving any animation on.
    bubbleSkeleton_->update(0.0f);
    bubbleSkeleton_->bindNodeToBone(bubbleIcon_, kIconBone, engine::Vec2::ZERO);
    bubbleIcon_->setVisible(false);

    // The lock sits on the picture's lower right corner.
    bubbleLock_ = spriteOrEmpty(kLockFile);
    // Measured once, from the first picture: one 120 wide puts the lock at (120, 0).
    // `changeBubble` does not move it.
    bubbleLock_->setPosition(bubbleIcon_->getBoundingBox().size.width, 0.0f);
    bubbleLock_->setName(kLockName);
    bubbleLock_->setVisible(lockShown);
    bubbleIcon_->addChild(bubbleLock_);

    noClickMoveEffect();
    setEnabled(false, true);
    setTouchSwallowsTouches(false);
    setOnTouchAble([this](engine::Node* node, GXTouchEvent* event) { return onThinkBubbleBegin(node, event); });
    setOnWillMoveTo([this](engine::Node* node, GXTouchEvent* event) { return onThinkBubbleMove(node, event); });
    setOnTouchEnded([this](engine::Node* node, GXTouchEvent* event) { onThinkBubbleEnd(node, event); });
    return true;
}

bool ThinkBubble::getCanBubbleCall() const { return canBubbleCall_; }
void ThinkBubble::setCanBubbleCall(bool canCall) { canBubbleCall_ = canCall; }
BubbleType ThinkBubble::getRoleBubbleType() const { return roleBubbleType_; }
void ThinkBubble::setRoleBubbleType(BubbleType type) { roleBubbleType_ = type; }
engine::Node* ThinkBubble::getModelNode() const { return modelNode_; }
void ThinkBubble::setModelNode(engine::Node* node) { modelNode_ = node; }

void ThinkBubble::setOnThinkBubbleClickCallBack(const GXTouchCallback& callback) { bubbleClickCallback_ = callback; }

// ---- opening and closing ----

void ThinkBubble::showBubble(float delay) {
    // The flag changes when the delay ends, not at the call, so until then a closed bubble still
    // counts as closed to `hideBubble`.
    runActionDelay(delay, [this] {
        setVisible(true);
        setOpacity(255);
        bubbleHidden_ = false;
        bubbleSkeleton_->playAnimation(kOpening, false, 0);
    });
}

void ThinkBubble::onCloudAnimationComplete(int track) {
    // The listener also hears the idle loop and the closing animation complete; reacting to those
    // would open the bubble again.
    if (bubbleSkeleton_->getAnimationName(track) != kOpening) return;
    // An opening that finishes while a close waits for its delay opens nothing.
    if (bubbleHidden_ || getActionByTag(kTagPendingClose)) return;
    setEnabled(true, true);
    canClick_ = true;
    canBubbleCall_ = true;
    bubbleIcon_->setVisible(true);
    bubbleSkeleton_->playAnimation(kOpen, true, track);
}

void ThinkBubble::hideBubble(float delay) {
    if (bubbleHidden_) return;
    setEnabled(false, true);
    // Suppose `aniStart` lasts 0.5 s and `hideBubble(1.0f)` comes at 0.2 s. The opening ends at
    // 0.5 s with `bubbleHidden_` still false, but the listener finds the close by its tag, so the
    // picture stays hidden; `aniEnd` starts at 1.2 s.
    engine::Action* close = runActionDelay(delay, [this] {
        bubbleHidden_ = true;
        bubbleSkeleton_->playAnimation(kClosing, false, 0);
        bubbleIcon_->setVisible(false);
    });
    close->setTag(kTagPendingClose);
}

void ThinkBubble::changeBubble(const std::string& file) { bubbleIcon_->loadSpriteTexture(file, false, true); }

void ThinkBubble::updateBubbleLock() {
    if (engine::Node* lock = bubbleIcon_->getChildByName(kLockName)) lock->setVisible(false);
}

// ---- touch ----

bool ThinkBubble::onThinkBubbleBegin(engine::Node* /*node*/, GXTouchEvent* event) {
    return bubbletouch::press(bubbleSkeleton_, canClick_, event, bubbleTouchStart_, bubbleMoved_, bubbleHoldsPress_);
}

bool ThinkBubble::onThinkBubbleMove(engine::Node* /*node*/, GXTouchEvent* event) {
    if (bubbletouch::drift(bubbleSkeleton_, event, bubbleTouchStart_, bubbleMoved_)) endThisTouch(event->touch);
    // The bubble never drags.
    return false;
}

void ThinkBubble::onThinkBubbleEnd(engine::Node* node, GXTouchEvent* event) {
    // The lambda is the tap's own part: touches go off before the feedback, and the next finished
    // opening turns them on again.
    bubbletouch::release(bubbleSkeleton_, this, bubbleMoved_, bubbleHoldsPress_, node, event, bubbleClickCallback_,
                         [this] {
                             setEnabled(false, true);
                             doThinkBubbleClickAction();
                         });
}

// Does not close the bubble: the cloud keeps its animation and `bubbleHidden_` stays false, so a
// later `hideBubble` still plays the closing.
void ThinkBubble::doThinkBubbleClickAction() {
    bubbleSkeleton_->setEnabled(false, true);
    // Played only when the sound table has the key.
    Common::sound.play(kTapSound);
    bubbleIcon_->setVisible(false);
    bubbletouch::scaleToRest(bubbleSkeleton_);
}

// ---- engine hooks ----

void ThinkBubble::onEnterTransitionDidFinish() { GXLayer::onEnterTransitionDidFinish(); }

void ThinkBubble::onExit() {
    // A bubble removed in mid-press may get no touch end, which is where the press is otherwise
    // given up.
    bubbletouch::abandon(bubbleHoldsPress_);
    GXLayer::onExit();
}
