/*
 * Plays the blender page as a chain of phases, each started by the end of the one before. The dish
 * slides in, is dragged to the drop zone and tips its fruits out; the tray then does the same with
 * the ice; at last the switch is pulled down, the blender works and the view zooms to the cup
 * before the next page. Dish and tray share one set of touch handlers and the flags `touching_`
 * and `dropped_`, which works because the dish is disabled before the tray becomes draggable. The
 * rest positions saved in `initData` are where the items later slide in.
 */
#include "cooking/slush/P016_02.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "skeleton/Animation.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p016_shabing002.json";
// Three digits with leading zeros: fruit 5 gives "005.png".
constexpr const char* kFruitPicture = "game/03_minigames/p016/fruit/%03d.png";

// Nodes of the layout.
constexpr const char* kTrayName = "Panel_ice";
constexpr const char* kTrayParticleName = "particle_ice";
constexpr const char* kDishName = "dish";
constexpr const char* kDishFruitNames[] = {"fruit001", "fruit002", "fruit003"};
constexpr const char* kPourPointName = "Node_point";
constexpr const char* kDropZoneName = "Panel_drop";
constexpr const char* kArrowName = "arrow";
constexpr const char* kZoomParticleName = "particlezoomup";
constexpr const char* kMachineName = "TRSpine_machine";
constexpr const char* kSwitchName = "switch";
constexpr const char* kMachineParticleName = "Particle_ice";
constexpr const char* kCupName = "beizi";
constexpr const char* kCupFrontName = "beizi_f";
constexpr const char* kFrontName = "front";

// Set-up: the dish and the tray wait right of their places by half the window width, the cup by one.
constexpr float kItemAwayWidths = 0.5f;
constexpr float kCupAwayWidths = 1.0f;

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr int kShownStar = 1;
constexpr float kDishInDelay = 2.0f;
constexpr float kHintAfterArrival = 1.5f;

// Dragging the dish and the tray.
constexpr const char* kTouchSound = "Common:010";
// Keeps the dragged item in front; the z-order saved at set-up is put back when it returns home
// or, for the dish, when it pours.
constexpr int kHeldZOrder = 9999;
constexpr float kReturnSpeed = 1000.0f;
constexpr float kHintAfterMiss = 5.0f;

// The dish's pour.
constexpr float kToPourPointSeconds = 0.5f;
constexpr const char* kDishDropParticle = "magic003";
constexpr int kParticleZOrder = 200;
constexpr const char* kDishDropSound = "Common:090";
// Used once as it is to tip an item and once negated to set it upright, so the two turns cancel
// out.
constexpr float kTilt = -75.0f;
constexpr float kDishTiltSeconds = 0.1f;
constexpr float kFruitsBelowDrop = 100.0f;
constexpr const char* kFruitsFallSound = "P016:003";
constexpr float kFruitFallSeconds = 0.5f;
constexpr float kAwaySeconds = 0.5f;

// The tray's pour.
constexpr float kTrayAbovePourPoint = 50.0f;
constexpr float kTrayTiltSeconds = 1.5f;
constexpr const char* kMachineHeapAnimation = "aniHeap";
constexpr const char* kIceSound = "P016:002";
constexpr float kIcePourSeconds = 0.5f;
constexpr float kCupInSeconds = 0.5f;
constexpr float kArrowAfterCup = 0.5f;

// The switch and the blender.
constexpr const char* kGushAnimation = "aniGush";
constexpr const char* kWorkAnimation = "aniWork";
// `onMachineComplete` recognises a finished animation by its track alone, so the machine's gush
// and work need different ones. The heap animation runs on the idle track, whose end is ignored
// there.
constexpr int kIdleTrack = 0;
constexpr int kGushTrack = 1;
constexpr int kWorkTrack = 2;
constexpr const char* kSwitchSound = "P016:005";
// A share of the gush animation's length, not seconds.
constexpr float kSwitchWorksAfterGush = 0.25f;
constexpr const char* kMachineSound = "P016:004";
constexpr const char* kWorkingSound = "P016:006";
constexpr float kWorkingSoundGap = 0.9f;

// Finish.
constexpr const char* kFinishSound = "P016:007";
constexpr float kZoomFactor = 1.5f;
constexpr float kNextStepAfter = 2.0f;

// Hints.
constexpr unsigned int kHintForever = static_cast<unsigned int>(-2);
constexpr float kHintMoveFromDistance = 0.0f;
constexpr float kHintPause = 5.0f;
constexpr float kArrowJumpHeight = 15.0f;
constexpr float kArrowJumpSeconds = 1.0f;
constexpr float kArrowFadeSeconds = 0.5f;

/// A downward stroke steeper than 45 degrees (y grows upwards); a vertical one counts.
bool isDownwardSwipe(float dx, float dy) { return dy < 0.0f && (dx == 0.0f || dy / dx > 1.0f || dy / dx < -1.0f); }

void moveRightBy(engine::Node* node, float dx) { node->setPositionX(node->getPositionX() + dx); }

}  // namespace

engine::Node* P016_02::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P016_02();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P016_02::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P016_02::getGameNumber() const { return GAME_FRUIT_SLUSH_2; }

bool P016_02::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P016_02: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    // The fruit pictures are set only after `initData` has proved that the dish's three fruit
    // sprites exist.
    ready_ = initData();
    if (ready_) initDishFruit();
    return ready_;
}

// ---- set-up ----

bool P016_02::initData() {
    GXLayerJson* layout = _sceneJson;
    tray_ = layout->getSubLayer(kTrayName);
    // A missing tray or dish leaves the nodes inside it null as well; nothing is reported until
    // the table below is checked.
    trayParticle_ = tray_ ? dynamic_cast<engine::ParticleSystemQuad*>(tray_->getChildByName(kTrayParticleName)) : nullptr;
    dish_ = layout->getSubSprite(kDishName);
    for (int i = 0; i < cooking::kFruitsPerSlush; ++i)
        dishFruits_[i] = dish_ ? dynamic_cast<GXSprite*>(dish_->getChildByName(kDishFruitNames[i])) : nullptr;
    pourPoint_ = layout->getChildByName(kPourPointName);
    dropZone_ = layout->getSubLayer(kDropZoneName);
    arrow_ = layout->getSubSprite(kArrowName);
    zoomParticle_ = layout->getSubParticle(kZoomParticleName);
    machine_ = layout->getSubSkeleton(kMachineName);
    switch_ = layout->getSubSkeleton(kSwitchName);
    machineParticle_ = layout->getSubParticle(kMachineParticleName);
    cup_ = layout->getSubSprite(kCupName);
    cupFront_ = dynamic_cast<GXSprite*>(layout->getChildByName(kCupFrontName));
    front_ = layout->getSubSprite(kFrontName);
    // The rest of the page uses these nodes without null tests, so a newly added node belongs in
    // this table too. The checks stop at the first one missing.
    const std::pair<const void*, const char*> required[] = {
        {tray_, kTrayName},
        {trayParticle_, kTrayParticleName},
        {dish_, kDishName},
        {dishFruits_[0], kDishFruitNames[0]},
        {dishFruits_[1], kDishFruitNames[1]},
        {dishFruits_[2], kDishFruitNames[2]},
        {pourPoint_, kPourPointName},
        {dropZone_, kDropZoneName},
        {arrow_, kArrowName},
        {zoomParticle_, kZoomParticleName},
        {machine_, kMachineName},
        {switch_, kSwitchName},
        {machineParticle_, kMachineParticleName},
        {cup_, kCupName},
        {cupFront_, kCupFrontName},
        {front_, kFrontName},
    };
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P016_02: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }

    const float width = _winSize.width;
    // Saving must come before the shift to the right. The saved position is the place on screen
    // that the item slides to and returns to after a miss; saved later, it would lie off screen.
    for (GXBase* item : {static_cast<GXBase*>(tray_), static_cast<GXBase*>(dish_)}) {
        item->saveCurrentPosition();
        item->saveCurrentZOrder();
    }
    // Stopped until `dropIce` restarts it at the moment the tray is tipped.
    trayParticle_->stopSystem();
    moveRightBy(tray_, width * kItemAwayWidths);
    moveRightBy(dish_, width * kItemAwayWidths);
    // Neither the tray nor the switch takes a touch before its phase.
    tray_->setEnabled(false, true);
    switch_->setEnabled(false, true);
    touching_ = hintShown_ = leverPulled_ = dropped_ = false;
    // Invisible through its opacity until `arrowHint` raises it.
    arrow_->setOpacity(0);
    zoomParticle_->stopSystem();
    machineParticle_->stopSystem();
    // The cup consists of two sprites, which must be shifted by the same amount to fit together
    // when they come in.
    for (GXSprite* cup : {cup_, cupFront_}) {
        cup->saveCurrentPosition();
        moveRightBy(cup, width * kCupAwayWidths);
    }
    return true;
}

void P016_02::initDishFruit() {
    // The places count from 0 and match the indices of `dishFruits_`. When no order was stored as
    // valid digits, the callback is not run for those places and the layout's pictures remain.
    fruits_ = cooking::showFruitOrder(GameSaveData::getInstance()->getOrderOfFruit(), "P016_02", [this](int place, int fruit) {
        // The longest name is 36 characters plus the terminator, as `showFruitOrder` passes on
        // only fruits 1 to 6.
        char picture[64];
        std::snprintf(picture, sizeof picture, kFruitPicture, fruit);
        // Without its picture the fruit keeps the layout's.
        if (!dishFruits_[place]->initWithFile(picture, true))
            engine::log("P016_02: picture \"%s\" cannot be loaded", picture);
    });
}

// ---- entry ----

void P016_02::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kShownStar, false, true);
    }
    // After a failed set-up some node pointers may be null, so no phase may start.
    if (ready_) beginGame();
}

void P016_02::beginGame() {
    // The drag handlers are attached in the arrival callback, so a touch cannot compete with the
    // slide. The hint's delay gets a tag because a touch has to be able to cancel it.
    HVActionHelper::playEaseMoveInScreenAction(dish_, kDirectionRight, dish_->getSavedPosition(), kDishInDelay,
                                               [this] {
                                                   HVActionHelper::playSuspenAction(dish_);
                                                   goinFruit();
                                                   runActionDelay(kHintAfterArrival, [this] { hint(); })
                                                       ->setTag(kTagHintAfterArrival);
                                               },
                                               true);
}

void P016_02::goinFruit() { addDragEvents(dish_, dish_); }

void P016_02::addEvent4Ice() { addDragEvents(tray_, tray_); }

// Both arguments are the same object seen through two types: `GXBase` offers the touch handling
// and saved values, `engine::Node` the actions and position. The handlers capture the node, and so
// one set serves both items.
void P016_02::addDragEvents(GXBase* item, engine::Node* node) {
    item->noClickMoveEffect();
    item->setEnabled(true, true);
    item->setOnTouchAble([this, node](engine::Node*, GXTouchEvent*) { return touchIceAble(node); });
    item->setOnWillMoveTo([this, node](engine::Node*, GXTouchEvent* event) { return touchIceMove(node, event); });
    item->setOnTouchEnded([this, node](engine::Node*, GXTouchEvent*) { touchIceEnded(node); });
}

// ---- dragging the dish and the tray ----

bool P016_02::touchIceAble(engine::Node* item) {
    Common::sound.play(kTouchSound);
    // Holds back `hint` from the grab on. It is cleared when a missed item is home, when the tray
    // has slid in and when the ice pours.
    touching_ = true;
    // The floating motion would otherwise keep shifting the item while the finger drags it.
    item->stopActionByTag(HVActionHelper::kTagSuspend);
    // A hint still waiting, from the arrival or from an earlier miss, must not appear in the
    // middle of this drag.
    stopActionByTag(kTagHintAfterMiss);
    stopActionByTag(kTagHintAfterArrival);
    HVTipHelper::stopFingerDragTip(_sceneJson);
    // Each drag starts undecided; a value left from the dish's drop would make the tray's moves
    // and its release do nothing.
    dropped_ = false;
    item->setLocalZOrder(kHeldZOrder);
    return true;
}

bool P016_02::touchIceMove(engine::Node* item, GXTouchEvent* event) {
    const engine::Size whole(1.0f, 1.0f);
    // Only the first overlap with the drop zone counts; later moves of the same touch must not
    // start a second pour.
    if (dropped_ || !GameUtils::isNodeIntersectOtherNode(item, dropZone_, whole, whole)) return true;
    // Set before the touch is ended, so that a `touchIceEnded` following from it leaves the item
    // to the pour.
    dropped_ = true;
    GXBase* base = GXBase::convertToGXBase(item);
    base->endThisTouch(event->touch);
    // The item cannot be grabbed again while the pour's actions are moving it.
    base->setEnabled(false, true);
    if (item == tray_)
        dropIce();
    else
        dropFruit();
    return true;
}

void P016_02::touchIceEnded(engine::Node* item) {
    // After a hit the pour moves the item, and a return to its rest would work against it.
    if (dropped_) return;
    GXBase* base = GXBase::convertToGXBase(item);
    const Vec2 rest = base->getSavedPosition();
    // Constant speed instead of constant time: a miss 300 points from the rest takes 0.3 s to get
    // back.
    item->runAction(engine::Sequence::create(
        engine::MoveTo::create(item->getPosition().distance(rest) / kReturnSpeed, rest),
        engine::CallFunc::create([this, item, base] {
            base->restoreSavedZOrder();
            HVActionHelper::playSuspenAction(item);
            touching_ = false;
            // Counted from the arrival at the rest, not from the release, and tagged so that the
            // next touch can cancel it.
            runActionDelay(kHintAfterMiss, [this] { hint(); })->setTag(kTagHintAfterMiss);
        })));
}

// ---- the dish's pour ----

void P016_02::dropFruit() {
    // The pour starts from one fixed point, wherever the dish touched the drop zone.
    dish_->runAction(engine::Sequence::create(engine::MoveTo::create(kToPourPointSeconds, pourPoint_->getPosition()),
                                              engine::CallFunc::create([this] { dropFruitIn(); })));
}

void P016_02::dropFruitIn() {
    // The burst may be null, in which case the pour goes on without it.
    if (engine::ParticleSystemQuad* burst = HVUtils::playParticle(kDishDropParticle, _sceneJson, kParticleZOrder))
        burst->setPosition(dropZone_->getPosition());
    Common::sound.play(kDishDropSound);
    dish_->restoreSavedZOrder();
    dish_->runAction(engine::Sequence::create(
        engine::RotateBy::create(kDishTiltSeconds, kTilt), engine::CallFunc::create([this] {
            const Vec2 below = dropZone_->getPosition() - Vec2(0.0f, kFruitsBelowDrop);
            // The fruits are children of the dish, so their target has to be in its space. It is
            // worked out here, after the tilt, because the turned dish has turned axes; a value
            // taken earlier would send the fruits in a wrong direction.
            const Vec2 target = dish_->convertToNodeSpace(_sceneJson->convertToWorldSpace(below));
            Common::sound.play(kFruitsFallSound);
            // Reset before the three fruits start, as each of them reports its landing once to
            // `fruitIn`.
            fruitsIn_ = 0;
            for (GXSprite* fruit : dishFruits_)
                fruit->runAction(engine::Sequence::create(engine::MoveTo::create(kFruitFallSeconds, target),
                                                          engine::Hide::create(),
                                                          engine::CallFunc::create([this] { fruitIn(); })));
        })));
}

void P016_02::fruitIn() {
    // The first two landings return here and the third goes on, whichever fruit happens to be
    // last.
    if (++fruitsIn_ < cooking::kFruitsPerSlush) return;
    front_->setVisible(false);
    // Set upright first, then moved a full window width to the right. The tray's entry waits for
    // the end of this, so the two do not cross.
    dish_->runAction(engine::Sequence::create(engine::RotateBy::create(kDishTiltSeconds, -kTilt),
                                              engine::MoveBy::create(kAwaySeconds, Vec2(_winSize.width, 0.0f)),
                                              engine::CallFunc::create([this] { goinIce(); })));
}

void P016_02::goinIce() {
    HVActionHelper::playEaseMoveInScreenAction(tray_, kDirectionRight, tray_->getSavedPosition(), 0.0f,
                                               [this] {
                                                   HVActionHelper::playSuspenAction(tray_);
                                                   // Still true from the dish's grab; without the reset
                                                   // the tray's hint would return at once.
                                                   touching_ = false;
                                                   addEvent4Ice();
                                                   runActionDelay(kHintAfterArrival, [this] { hint(); })
                                                       ->setTag(kTagHintAfterArrival);
                                               },
                                               true);
}

// ---- the tray's pour ----

void P016_02::dropIce() {
    // From the drop to the cup's start this takes 0.5 + 1.5 + 0.5 + 1.5 + 0.5 = 4.5 s. Each later
    // phase hangs on a callback in this sequence, so a changed duration shifts everything after
    // it.
    tray_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kToPourPointSeconds, pourPoint_->getPosition() + Vec2(0.0f, kTrayAbovePourPoint)),
        engine::RotateBy::create(kTrayTiltSeconds, kTilt), engine::CallFunc::create([this] {
            trayParticle_->resetSystem();
            machine_->playAnimation(kMachineHeapAnimation, false, kIdleTrack);
            Common::sound.play(kIceSound);
            touching_ = false;
            hintShown_ = false;
        }),
        engine::DelayTime::create(kIcePourSeconds), engine::CallFunc::create([this] {
            // Hiding the emitter removes at once whatever the stop would leave on screen, before
            // the tray turns back.
            trayParticle_->setVisible(false);
            trayParticle_->stopSystem();
        }),
        engine::RotateBy::create(kTrayTiltSeconds, -kTilt),
        engine::MoveBy::create(kAwaySeconds, Vec2(_winSize.width, 0.0f)), engine::CallFunc::create([this] {
            // Equal times and equal distances keep the two cup sprites together on their way in.
            for (GXSprite* cup : {cup_, cupFront_}) cup->runAction(engine::MoveTo::create(kCupInSeconds, cup->getSavedPosition()));
            addSwitchTouchEvent();
            // The delay equals the cup's travel time, so the arrow appears as the cup arrives.
            runActionDelay(kArrowAfterCup, [this] { arrowHint(); });
        })));
}

// ---- the switch and the blender ----

void P016_02::addSwitchTouchEvent() {
    switch_->noClickMoveEffect();
    // Disabled since set-up, the switch takes touches only from here, when the ice is in the
    // machine.
    switch_->setEnabled(true, true);
    switch_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onSwitchTouchAble(); });
    switch_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent* event) { return onSwitchWillMoveTo(event); });
    switch_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onSwitchTouchEnded(); });
}

bool P016_02::onSwitchTouchAble() {
    // Ends the endless bobbing as well; otherwise the next `arrowHint` would add a second loop on
    // top of it.
    arrow_->stopAllActions();
    arrow_->setVisible(false);
    return true;
}

bool P016_02::onSwitchWillMoveTo(GXTouchEvent* event) {
    // A step of (3, -5) has the slope -1.67 and pulls the lever; (5, -3) has -0.6 and is too flat.
    // The flag keeps further steps from pulling it twice.
    if (!leverPulled_ && isDownwardSwipe(event->stepX, event->stepY)) {
        switch_->endThisTouch(event->touch);
        pullLever();
    }
    // The switch itself never moves.
    return false;
}

void P016_02::onSwitchTouchEnded() {
    // A touch that ended without a pull brings the arrow back, since `onSwitchTouchAble` had
    // hidden it.
    if (!leverPulled_) arrowHint();
}

void P016_02::pullLever() {
    switch_->setEnabled(false, true);
    leverPulled_ = true;
    switch_->playAnimation(kGushAnimation, false, kGushTrack);
    Common::sound.play(kSwitchSound);
    const engine::Animation* gush = switch_->getAnimation(kGushAnimation);
    // With a gush of 2 s the switch changes to its work loop after 0.5 s. If the animation is not
    // found, the length counts as 0 and no division or null access can occur.
    switch_->runActionDelay((gush ? gush->getDuration() : 0.0f) * kSwitchWorksAfterGush, [this] {
        // Gush and work use different tracks, so starting the work loop alone would not end the
        // gush.
        switch_->stopAllAnimation();
        switch_->playAnimation(kWorkAnimation, true, kIdleTrack);
    });
    machine_->playAnimation(kGushAnimation, false, kGushTrack);
    Common::sound.play(kMachineSound);
    // From here the machine's animations drive the page: the end of the gush starts the work, and
    // the end of the work starts the finish.
    machine_->setCompleteListener([this](int track, int) { onMachineComplete(track); });
}

void P016_02::onMachineComplete(int track) {
    if (track == kGushTrack) {
        // Not looped, because its completion is the signal for `finalGo`.
        machine_->playAnimation(kWorkAnimation, false, kWorkTrack);
        machineParticle_->resetSystem();
        auto* sound = engine::CallFunc::create([] { Common::sound.play(kWorkingSound); });
        auto* gap = engine::DelayTime::create(kWorkingSoundGap);
        // The sound plays twice, 0.9 s apart. The second round uses clones because an action
        // object keeps its own running state and cannot stand in a sequence twice.
        runAction(engine::Sequence::create(sound, gap, sound->clone(), gap->clone()));
    } else if (track == kWorkTrack) {
        // The switch's work animation loops and would go on by itself after the machine has
        // finished.
        switch_->stopAllAnimation();
        Common::sound.stop(kMachineSound);
        finalGo();
    }
}

void P016_02::finalGo() {
    Common::sound.play(kFinishSound);
    // The particles start in the callback given to the zoom, and the next page follows 2 s after
    // that callback.
    GameUtils::nodeZoomIn(_sceneJson, cupFront_, engine::CallFunc::create([this] {
                              zoomParticle_->resetSystem();
                              runActionDelay(kNextStepAfter,
                                             [] { Loading::gotoScene(GAME_FRUIT_SLUSH_3, nullptr); });
                          }),
                          engine::Size(kZoomFactor, kZoomFactor), false);
}

// ---- hints ----

void P016_02::hint() {
    // An item is held, on its way home or pouring, so a finger showing the drag would be out of
    // place.
    if (touching_) return;
    HVTipHelper::playFingerDragTip(_sceneJson, tray_->getSavedPosition(), dropZone_->getPosition(), 0.0f,
                                   kHintForever, nullptr, kHintMoveFromDistance, kHintPause);
    hintShown_ = true;
}

void P016_02::arrowHint() {
    // Both are needed: set-up hides the arrow by opacity, a touch on the switch by visibility. A
    // fade broken off halfway also leaves the opacity somewhere below 255.
    arrow_->setVisible(true);
    arrow_->setOpacity(255);
    // One jump lasts 1 s, and fading out and in takes 0.5 + 0.5 s, so both halves of the loop end
    // together. The jump has no offset, so the arrow does not drift over the repeats.
    arrow_->runAction(engine::RepeatForever::create(engine::Spawn::create(
        engine::JumpBy::create(kArrowJumpSeconds, Vec2(0.0f, 0.0f), kArrowJumpHeight, 1),
        engine::Sequence::create(engine::FadeOut::create(kArrowFadeSeconds), engine::FadeIn::create(kArrowFadeSeconds)))));
}

namespace {
// Ties the page's number to its factory and its preloader during static initialisation;
// `Loading::gotoScene` is given the same kind of number.
const PLoader registration(GAME_FRUIT_SLUSH_2, &P016_02::createSceneNode, &P016_02::asyncLoadSceneResource);
}  // namespace
