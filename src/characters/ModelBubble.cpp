// The think bubble: making it, its open-stay-close cycle, its picture and lock, and the heroine's idea loop.

#include "characters/Model.h"

#include <cmath>

#include "app/Common.h"
#include "base/Log.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "framework/GXActionInstant.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtilsNumberText.h"
#include "state/GameSaveData.h"
#include "ui/HVActionHelper.h"

namespace {

constexpr const char* kOpening = "aniStart";
constexpr const char* kOpen = "aniIdle";
constexpr const char* kClosing = "aniEnd";
constexpr const char* kIconBone = "air";
constexpr const char* kEmptyIcon = "base/none.png";
constexpr const char* kLockFile = "lock.png";
constexpr const char* kLockName = "lock";
constexpr int kLockZOrder = 999;
constexpr const char* kPopSound = "Common:014";
constexpr const char* kPopupSound = "Common:popup";
constexpr float kPopSoundDelay = 0.2f;
constexpr float kShowTapsDelay = 0.1f;
/// Row stay times from this many seconds on keep the bubble open.
constexpr float kStayForeverFrom = 100.0f;
constexpr int kPopSoundEvery = 3;
constexpr float kMirraIdeaSeconds = 5.0f;
constexpr int kMirraIconCount = 7;
constexpr float kMirraIconScale = 0.8f;
constexpr float kBreathFactor = 0.95f;

}  // namespace

// The bubble comes out hidden and frozen on the first frame of its opening animation, as a child
// of the skeleton, so it follows the character. skeleton_ and config_ must be set before.
GXSkeletonAnimation* Model::makeBubble() {
    GXSkeletonAnimation* bubble = GXSkeletonAnimation::createWithFile(kBubbleSkeletonFile, 1.0f);
    if (!bubble) {
        engine::log("Model: think bubble skeleton unreadable; \"%s\" has no bubble", modelName_.c_str());
        return nullptr;
    }
    const engine::Vec2 scale = engine::PointFromString(config_.bubbleScale);
    bubble->setScaleX(scale.x);
    bubble->setScaleY(scale.y);
    bubble->setPosition(engine::PointFromString(config_.bubblePos));
    skeleton_->addChild(bubble);
    bubble->setVisible(false);
    // Saved before any action can change the scale, because endPopIdeaBubble puts this scale back.
    bubble->saveCurrentProperties();
    engine::TrackEntry* closed = bubble->playAnimation(kOpening, false, 0);
    GXSkeletonAnimation::seekAnimation(closed, 0.0f);
    GXSkeletonAnimation::pauseAnimation(closed);
    return bubble;
}

// Made on first use. After a failure bubble_ stays null, so the next call tries again.
GXSkeletonAnimation* Model::getIdealBubble() {
    if (!bubble_) bubble_ = makeBubble();
    return bubble_;
}

void Model::initThinkBubble() {
    // Without a bubble the icon and the lock are not made either, which is why the methods below
    // test bubble_ before they touch the icon.
    if (!getIdealBubble()) return;
    bubble_->noClickMoveEffect();
    // Touches on the bubble still reach the nodes beneath it.
    bubble_->setTouchSwallowsTouches(false);
    bubble_->setOnTouchAble([this](engine::Node* node, GXTouchEvent* event) { return onThinkBubbleBegin(node, event); });
    bubble_->setOnWillMoveTo([this](engine::Node* node, GXTouchEvent* event) { return onThinkBubbleMove(node, event); });
    bubble_->setOnTouchEnded([this](engine::Node* node, GXTouchEvent* event) { onThinkBubbleEnd(node, event); });

    bubbleIcon_ = spriteOrEmpty(kEmptyIcon);
    bubble_->addChild(bubbleIcon_);
    bubble_->update(0.0f);
    bubble_->bindNodeToBone(bubbleIcon_, kIconBone, engine::Vec2::ZERO, false, 0.0f, false, 1.0f);
    bubbleIcon_->setVisible(false);

    bubbleLock_ = spriteOrEmpty(kLockFile);
    bubbleLock_->setName(kLockName);
    bubbleLock_->setVisible(false);
    // As a child of the icon the lock is hidden and scaled with it. The bubble cycle toggles only
    // the bubble's direct children, so the lock's own flag set by updateBubbleLock survives each
    // round.
    bubbleIcon_->addChild(bubbleLock_, kLockZOrder);
}

void Model::initIdeaBubble() {}

// Has no null test of its own: callers check bubble_ first.
void Model::setBubbleChildrenVisible(bool visible) {
    for (engine::Node* child : bubble_->getChildren()) child->setVisible(visible);
}

// ---- the cycle ----

void Model::startPopIdeaBubble(float delay, bool playPopSound, bool enableTaps) {
    if (!bubble_) return;
    bubble_->setVisible(true);
    bubble_->stopAllActions();
    // Taps stay off through the delay and the opening; the cycle switches them as enableTaps says
    // once the children have been shown.
    bubble_->setEnabled(false, true);
    setBubbleChildrenVisible(false);
    bubble_->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                engine::CallFunc::create([this, playPopSound, enableTaps] {
                                                    bubble_->setToSetupPose();
                                                    runBubbleCycle(playPopSound, enableTaps);
                                                })));
}

void Model::runBubbleCycle(bool playPopSound, bool enableTaps) {
    const float rowStay = config_.bubbleStaySeconds;
    // Stay times are cut to whole seconds and never negative: 3.7 gives 3, -1 gives 0, and 100 or
    // more gives kBubbleStayForever.
    const float stay = rowStay < kStayForeverFrom ? std::fmax(0.0f, std::trunc(rowStay))
                                                  : static_cast<float>(kBubbleStayForever);
    auto* open = engine::CallFunc::create([this, playPopSound] {
        if (playPopSound) runActionDelay(kPopSoundDelay, [this] { playBubblePopSound(); });
        bubble_->playAnimation(kOpening, false, 0);
        bubble_->addAnimation(kOpen, true, 0);
    });
    auto* close = engine::CallFunc::create([this] {
        bubble_->playAnimation(kClosing, false, 0);
        // The children vanish as the closing animation starts, not when it ends.
        setBubbleChildrenVisible(false);
    });
    // One round is opening, children shown, 0.1 seconds, taps switched, stay, closing, pause. With
    // a stay of 3 and a pause of 2 it lasts the opening's length plus 5.1 seconds. The closing
    // animation plays inside the pause, so a pause shorter than it would cut it off.
    bubble_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        open, engine::DelayTime::create(durationOf(bubble_, kOpening)),
        engine::CallFunc::create([this] { setBubbleChildrenVisible(true); }),
        engine::DelayTime::create(kShowTapsDelay), GXActionSetEnabled::create(enableTaps, true),
        engine::DelayTime::create(stay), close, engine::DelayTime::create(config_.bubblePauseSeconds))));
}

void Model::playBubblePopSound() {
    // Only a bubble the player can see pops audibly.
    const float x = bubbleIcon_->getPositionWorld().x;
    const engine::Vec2 origin = Common::getVisibleOrigin();
    // Only the horizontal position is tested. Leaving here also keeps an unseen pop out of
    // bubblePopCount_.
    if (x < origin.x || x > origin.x + Common::getVisibleSize().width) return;
    const bool popupSounding = Common::sound.isPlaying(kPopupSound);
    if (!playSoundByBubbleCount_) {
        if (!popupSounding) Common::sound.play(kPopSound);
        return;
    }
    // Counts 0, 3 and 6 sound, the ones between are silent. The counter advances even when the
    // popup sound suppresses the pop, so the rhythm is kept.
    if (bubblePopCount_ % kPopSoundEvery == 0 && !popupSounding) Common::sound.play(kPopSound);
    ++bubblePopCount_;
}

// The wait runs on the bubble, so a startPopIdeaBubble in the meantime cancels it. When it ends, a
// bubble whose icon is hidden, as during closing and pause, is left alone.
void Model::endPopIdeaBubble(float delay) {
    if (!bubble_) return;
    bubble_->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this] {
                                                    if (bubbleIcon_->isVisible()) endPopIdeaBubble();
                                                })));
}

// Stopping the actions ends the endless cycle, and may cut a scaling short, hence the saved scale
// is put back. The bubble itself stays visible so that its closing animation can be seen.
void Model::endPopIdeaBubble() {
    if (!bubble_) return;
    bubble_->stopAllActions();
    bubble_->setScaleX(bubble_->getSavedScaleX());
    bubble_->setScaleY(bubble_->getSavedScaleY());
    bubble_->setToSetupPose();
    bubble_->playAnimation(kClosing, false, 0);
    setBubbleChildrenVisible(false);
}

// Judged by the animation on track 0, not by the node's visible flag: the closing animation and
// the pause after it count as not visible.
bool Model::isPopIdeaVisible() const {
    if (!bubble_) return false;
    const std::string current = bubble_->getAnimationName(0);
    return current == kOpening || current == kOpen;
}

// ---- picture, lock and place ----

void Model::changeBubbleIcon(const std::string& file, float scaleX, float scaleY) {
    if (!bubble_) return;
    bubbleIcon_->loadSpriteTexture(file, false, true);
    bubbleIcon_->setScaleX(scaleX);
    bubbleIcon_->setScaleY(scaleY);
    bubbleIcon_->saveCurrentScale();
    // The lock keeps its size on screen whatever the picture's and the character's scale.
    bubbleLock_->setScale(std::fabs(1.0f / scaleX / getScaleX()));
    // The bounding box includes the icon's scale, so this must follow the scaling above. A width
    // of 120 puts the lock at x = 80.
    bubbleLock_->setPosition(bubbleIcon_->getBoundingBox().size.width - 40.0f, 10.0f);
}

void Model::updateBubbleLock(bool visible) {
    if (bubbleLock_) bubbleLock_->setVisible(visible);
}

void Model::setIdeaBubbleSpriteIsVisible(bool visible, bool /*unused*/) {
    if (bubble_) setBubbleChildrenVisible(visible);
}

// Offsets add up: each call moves the bubble on from where it is now, not from its configured
// place.
void Model::setBubbleOffsetPos(const engine::Vec2& offset) {
    if (bubble_) bubble_->setPosition(bubble_->getPosition() + offset);
}

engine::Vec2 Model::getIconWorldPos() const {
    // Without a bubble the result is the zero point, which a caller cannot tell from a real
    // position.
    return bubble_ ? bubble_->getBoneWorldPosition(kIconBone) : engine::Vec2::ZERO;
}

// ---- the heroine's idea loop ----

void Model::startPopMirraIdeaBubbleLoop(float delay, bool flag) {
    engine::Action* loop = runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([this] { showNextMirraIdea(); }),
        engine::DelayTime::create(kMirraIdeaSeconds), engine::CallFunc::create([this, flag] {
            endPopIdeaBubble();
            startPopMirraIdeaBubbleLoop(kMirraIdeaSeconds, flag);
        })));
    // Since a new round begins only from the old one's last step, stopping the action with this
    // tag ends the whole loop.
    loop->setTag(kTagMirraIdeaLoop);
}

void Model::showNextMirraIdea() {
    GameSaveData* save = GameSaveData::getInstance();
    const int saved = save->getMirraIconIndex();
    // A saved value outside 0..6 (negative ones too) starts again at the first icon.
    const int icon = static_cast<unsigned int>(saved) < static_cast<unsigned int>(kMirraIconCount) ? saved + 1 : 1;
    mirraBubbleIconIndex_ = icon - 1;
    changeBubbleIcon("game/02_main/mirraicon/" + gxtext::padded(icon, 3) + ".png", kMirraIconScale, kMirraIconScale);
    startPopIdeaBubble(0.0f, true, true);
    save->setMirraIconIndex(icon % kMirraIconCount);
}

void Model::breathNodeChildren(engine::Node* node) {
    // Children that already breathe are skipped, so repeated calls do not stack a second breath
    // action on them.
    if (!node) return;
    for (engine::Node* child : node->getChildren())
        if (!child->getActionByTag(HVActionHelper::kTagBreath)) HVActionHelper::playBreathAction(child, true, kBreathFactor);
}
