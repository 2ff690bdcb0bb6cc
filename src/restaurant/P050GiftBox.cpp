// The gift box: a tap plays its rewarded video; a watched one flies the box to the window centre behind a
// touch shield, opens it, pays 10 hearts and puts everything back. Closed videos also reach an open daily
// bonus.

#include <algorithm>

#include "base/Log.h"
#include "characters/Dailybonus.h"
#include "characters/Heart.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TransformActions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXUtils.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "ui/HVActionHelper.h"

namespace {

constexpr const char* kGiftBoxPanel = "giftboxspinePanel";
constexpr const char* kGiftBoxSkeleton = "giftboxspine";
constexpr const char* kTouchShield = "touchLayerPanel";
constexpr int kTouchShieldZOrder = 99999;
// One above the shield's 99999. Both become children of the page during the show, and the box has
// to be drawn over the shield.
constexpr int kFlyingGiftBoxZOrder = 100000;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightScale = 0.7f;
constexpr float kOpenSeconds = 2.0f;
constexpr float kHeartsSeconds = 2.0f;

GXBase* frameworkNode(const GXWeakNode& node) { return GXBase::convertToGXBase(node.get()); }

// A missing panel, a missing child and a child of another type all end as null, because
// dynamic_cast passes null through. playGiftBox therefore needs a single test.
GXSkeletonAnimation* giftBoxSkeleton(engine::Node* panel) {
    return dynamic_cast<GXSkeletonAnimation*>(panel ? panel->getChildByName(kGiftBoxSkeleton) : nullptr);
}

void playGiftBox(engine::Node* panel, const char* animation, bool loop) {
    GXSkeletonAnimation* skeleton = giftBoxSkeleton(panel);
    if (skeleton && !skeleton->playAnimation(animation, loop))
        engine::log("P050: the gift box lacks the animation \"%s\"", animation);
}

}  // namespace

void P050::initGiftBox() {
    GXBase* panel = _sceneJson->getSubBase(kGiftBoxPanel);
    if (!panel) {
        engine::log("P050: the layout has no gift box \"%s\"", kGiftBoxPanel);
        return;
    }
    // The node is kept in a weak handle, which later steps test before use. Without a gift box in
    // the layout the handle stays empty, and runGiftBoxReward pays without the show.
    giftBoxPanel.reset(_sceneJson->getSubNode(kGiftBoxPanel));
    panel->noClickMoveEffect();
    panel->setOnClick([this](engine::Node*, GXTouchEvent*) { onGiftBoxTapped(); });
}

// The grant is cleared before the video starts, so one left from an earlier video cannot count for
// a video that is closed too soon.
void P050::onGiftBoxTapped() {
    HVActionHelper::playBounceAction(giftBoxPanel.get(), 1, false);
    GXUtils::setRewardVideoGranted(kGiftBoxVideoKey, false);
    GXUtils::playRewardVideo(kGiftBoxVideoKey);
}

// Each closed video goes to the base class and to a bonus dialog that is still open. Only the gift
// box's own video goes on to the reward, and only if the grant was given.
void P050::onRewardVideoClosed(const std::string& key, bool granted) {
    PBase::onRewardVideoClosed(key, granted);
    if (Dailybonus* bonus = dailyBonus.get(); bonus && !dailyBonusClosed) bonus->onRewardVideoClosed(key);
    if (key != kGiftBoxVideoKey || !GXUtils::isRewardVideoGranted(GXUtils::getLastRewardVideoLockKey())) return;
    // The grant is used up before the show starts, so one watched video pays once even if the
    // closing is reported again.
    GXUtils::setRewardVideoGranted(kGiftBoxVideoKey, false);
    runGiftBoxReward();
}

// Runs the whole show as one sequence on the box: 0.5 seconds of flight, the opening, 2 seconds of
// waiting, the hearts, 2 more seconds, then endGiftBoxReward. That makes 4.5 seconds with the
// shield up.
void P050::runGiftBoxReward() {
    engine::Node* panel = giftBoxPanel.get();
    const engine::Vec2 centre(_winSize.width / 2, _winSize.height / 2);
    // Without a gift box in its place (none, or one already flying) the hearts come without the show.
    if (!panel || panel->getParent() != _sceneJson) {
        payHearts(centre, kGiftBoxHearts);
        return;
    }
    // The box is disabled first and stays so until endGiftBoxReward, so it cannot be tapped for
    // another video in flight.
    frameworkNode(giftBoxPanel)->setEnabled(false, true);
    raiseTouchShield();
    liftHeartCounter();
    // Z-order, position and scale are saved while the box still belongs to the scene. After the
    // change of parent they would describe its place on the page and could not restore it.
    giftBoxZOrder = panel->getLocalZOrder();
    giftBoxPosition = panel->getPosition();
    giftBoxScale = engine::Vec2(panel->getScaleX(), panel->getScaleY());
    // The target is half the window size, which is a point on the page and not in the scrolling
    // scene, so the box must move to the page before it flies.
    GameUtils::layerChange(panel, this, 0.0f);
    panel->setLocalZOrder(kFlyingGiftBoxZOrder);
    panel->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kFlightSeconds, centre),
                              engine::ScaleTo::create(kFlightSeconds, kFlightScale)),
        engine::CallFunc::create([panel] { playGiftBox(panel, "aniOpen", false); }),
        engine::DelayTime::create(kOpenSeconds),
        engine::CallFunc::create([this, centre] { payHearts(centre, kGiftBoxHearts); }),
        engine::DelayTime::create(kHeartsSeconds), engine::CallFunc::create([this] { endGiftBoxReward(); })));
}

// Undoes runGiftBoxReward. The shield and the heart counter are restored before the box is tested,
// so the page becomes usable again even if the box is gone.
void P050::endGiftBoxReward() {
    lowerTouchShield();
    restoreHeartCounter();
    engine::Node* panel = giftBoxPanel.get();
    if (!panel) return;
    playGiftBox(panel, "aniIdle", true);
    // The parent comes first, because the saved scale, z-order and position belong to the scene
    // and would be wrong or overwritten if set before the move.
    GameUtils::layerChange(panel, _sceneJson, 0.0f);
    panel->setScale(giftBoxScale.x, giftBoxScale.y);
    panel->setLocalZOrder(giftBoxZOrder);
    panel->setPosition(giftBoxPosition);
    HVActionHelper::playBounceAction(panel, 1, false);
    frameworkNode(giftBoxPanel)->setEnabled(true, true);
}

// Lifts the layout's own shield layer from the scene to the page, so it covers the window wherever
// the scene is scrolled. Without a shield the show goes on, and touchShield is not set here.
void P050::raiseTouchShield() {
    engine::Node* shield = _sceneJson->getSubNode(kTouchShield);
    GXBase* base = GXBase::convertToGXBase(shield);
    if (!base) {
        engine::log("P050: the layout has no touch shield \"%s\"", kTouchShield);
        return;
    }
    touchShield.reset(shield);
    shield->setVisible(true);
    base->setTouchSwallowsTouches(true);
    base->noClickMoveEffect();
    base->setOnTouchAble([this](engine::Node* node, GXTouchEvent* event) { return onFullScreenTouchAble(node, event); });
    base->setOnWillMoveTo([this](engine::Node* node, GXTouchEvent* event) { return onFullScreenWillMoveTo(node, event); });
    base->setOnTouchEnded([this](engine::Node* node, GXTouchEvent* event) { onFullScreenTouchEnded(node, event); });
    // Read before the change of parent and the new z-order, so that lowerTouchShield can put the
    // layer back where it was.
    touchShieldZOrder = shield->getLocalZOrder();
    GameUtils::layerChange(shield, this, 0.0f);
    shield->setLocalZOrder(kTouchShieldZOrder);
}

// Hides the shield before handing it back to the scene. With no shield raised there is nothing to
// undo.
void P050::lowerTouchShield() {
    engine::Node* shield = touchShield.get();
    if (!shield) return;
    shield->setVisible(false);
    GameUtils::layerChange(shield, _sceneJson, 0.0f);
    shield->setLocalZOrder(touchShieldZOrder);
}

// Accepts every touch. Together with the swallowing switched on in raiseTouchShield, this keeps
// taps from the nodes beneath.
bool P050::onFullScreenTouchAble(engine::Node*, GXTouchEvent*) { return true; }

bool P050::onFullScreenWillMoveTo(engine::Node*, GXTouchEvent*) { return false; }

void P050::onFullScreenTouchEnded(engine::Node*, GXTouchEvent*) {}

void P050::payHearts(const engine::Vec2& from, int hearts) {
    if (_heart) {
        _heart->addHeart(from, engine::Vec2::ZERO, hearts, nullptr);
        return;
    }
    // Without a counter to fly into, the hearts are stored all the same.
    GameSaveData* state = GameSaveData::getInstance();
    // The sum is capped at Heart::kMaxHearts: with 4 hearts missing to the limit, a gift of 10
    // adds just 4.
    state->setGameHeartCnt(std::min(state->getGameHeartCnt() + hearts, Heart::kMaxHearts), true);
}
