/*
 * Runs the brownie's mixing step, where flour, three plates and an egg plate are dragged from a
 * shelf into a bowl and a tap on the mixer then finishes the page. Each item has three touch
 * callbacks: accept, track the overlap with the bowl's back, and drop or return. The callbacks
 * share busy_, so only one item is handled at a time, and itemsAdded_, whose fifth count starts
 * the mixing through JiaoBan. layerCounter_ stacks the bowl's contents in the order they arrive,
 * and hintStage_ picks what the finger hint points at. Later stages are chained through action and
 * delay callbacks.
 */
#include "cooking/brownie/P015_04.h"

#include <new>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "cooking/brownie/StepEnd.h"
#include "cooking/common/NumberedName.h"
#include "cooking/common/DragHintFinger.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/OffScreenParking.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/GameUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using cooking::numbered;

using engine::Vec2;

// Assets and nodes of the layout.
constexpr const char* kLayoutFile = "game/json/p015_brownie003.json";
constexpr const char* kBowlName = "bigbowl";
constexpr const char* kBackName = "back";
constexpr const char* kFrontName = "front";
constexpr const char* kFlourInBowlName = "flourbowl";
constexpr const char* kEggsInBowlName = "eggbowl";
constexpr const char* kMixFormat = "mix%03d";
constexpr int kMixLayers = 3;
constexpr const char* kEggSpotName = "posLayer";
constexpr const char* kShelfName = "shelf";
constexpr const char* kFlourName = "flour";
constexpr const char* kFlourPourPlaceName = "layerFlour";
constexpr const char* kFlourPourName = "TRSpine_flour";
constexpr const char* kSlotFormat = "plate%03d";
constexpr const char* kPlateName = "plate";
constexpr const char* kEggSlotName = "plateJiDan";
constexpr const char* kEggCrackPlaceName = "plateLayer";
constexpr const char* kToolPlaceName = "tool";
constexpr const char* kMixerName = "spinetool";
constexpr const char* kMixingBowlName = "spinebigbowl";
constexpr const char* kHighlightName = "off001_f";
constexpr const char* kShadowName = "spineshadow";
constexpr const char* kParticleNames[] = {"Particle_3", "Particle_5", "Particle_4"};
constexpr const char* kHintLayerName = "takepic";
constexpr const char* kBackgroundName = "bg001";

/// A plate slot and what it puts in the bowl, by the slot's tag.
struct PlateKind {
    const char* bowlLayer;
    const char* dropSound;
};
// The order is fixed: entry i belongs to slots_[i], plates_[i] and plateContents_[i], and a
// plate's tag is that same i. With tag 1, for example, dropping the plate shows "butterbowl" and
// plays "Common:009".
constexpr PlateKind kPlateKinds[] = {
    {"nutbowl", "P015:009"},
    {"butterbowl", "Common:009"},
    {"chocolatebowl", "Common:009"},
};
// Lies outside the valid tags 0 to 2, so it can't be mistaken for a plate index.
constexpr int kUsedSlotTag = -1;
/// The bowl layer whose z-order starts the layer counter.
constexpr const char* kTopBowlLayer = "chocolatebowl";

// Set-up.
constexpr int kShelfZOrder = 100;
constexpr float kShelfRight = 500.0f;
constexpr float kBowlLeft = 500.0f;
constexpr int kFrontZOrder = 100;
constexpr float kMixerRight = 500.0f;
constexpr const char* kMixerRestAnimation = "aniStop";
constexpr int kHintLayerZOrder = 9900;

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr int kEarlierStars = 2;
constexpr float kMoveInDelay = 0.5f;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kMoveInSound = 1;

// Finger hint.
constexpr int kHintFlour = 0;
// Must stay one above kHintFlour, because pourFlour reaches this stage by adding 1 to the current
// one.
constexpr int kHintEggs = 1;
constexpr int kHintPlates = 3;
constexpr float kFirstHintDelay = 1.5f;
constexpr float kHintMoveSeconds = 1.5f;
constexpr float kLaterHintDelay = 6.0f;

// Picking up and returning.
constexpr const char* kPickSound = "Common:010";
// Higher than the shelf's 100, so a carried item draws over its siblings. Z-order only compares
// children of one parent, which is why the plates and eggs raise their slot instead of themselves.
constexpr int kHeldZOrder = 999;
constexpr float kReturnSeconds = 0.5f;
constexpr float kMoveOutDelay = 0.5f;
constexpr float kMoveOutSeconds = 0.5f;
constexpr float kItemOutRight = 500.0f;
/// Items in the bowl after which the mixing begins.
constexpr int kItemsBeforeMixing = 4;

// The flour.
constexpr float kFlourAboveBowl = 200.0f;
constexpr float kFlourMoveSeconds = 0.5f;
constexpr float kFlourTiltSeconds = 0.5f;
constexpr float kFlourTilt = -15.0f;
constexpr const char* kFlourPourAnimation = "aniPour";
constexpr const char* kFlourPourSound = "P015:006";
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFlourOutRight = 300.0f;

// The plates.
constexpr float kPlateFadeSeconds = 0.5f;
// Must outlast the 0.5 s fade-in of the bowl's content, whose callback tests itemsAdded_. The lock
// then holds until that test has run, so the next item can't be counted before it and start the
// mixing twice.
constexpr float kPlateBusyFor = 1.0f;

// The eggs.
constexpr float kEggPlateHeldScale = 2.0f;
constexpr float kEggMoveSeconds = 0.5f;
constexpr const char* kCrackAnimation = "aniEgg";
// The two egg animations need different tracks, since the completion listener tells them apart by
// track number alone.
constexpr int kCrackTrack = 1;
constexpr const char* kCrackSound = "P015:015";
constexpr float kSecondCrackAfter = 0.3f;
constexpr const char* kSlideAnimation = "aniEgg2";
constexpr int kSlideTrack = 2;
constexpr const char* kSlideSound = "P009:002";

// Mixing.
constexpr float kShelfLeavesAfter = 1.0f;
constexpr int kMixerMoveInSound = 0;
constexpr float kMixerHintAfter = 1.5f;
constexpr float kHighlightScale = 1.1f;
constexpr float kHighlightRotation = -25.0f;
constexpr float kHighlightSeconds = 0.5f;
constexpr const char* kMixStartSound = "P013:005";
constexpr const char* kMagicParticle = "particles/magic002.plist";
constexpr const char* kMixerWorkAnimation = "aniWork";
constexpr const char* kBowlMixAnimation = "aniMix";
constexpr const char* kMixSound = "Common:090";
constexpr const char* kBlowParticle = "particles/huhu.plist";
constexpr float kFinishAfter = 1.0f;

// The end.
constexpr const char* kFinishSound = "Common:091";
constexpr const char* kStarParticle = "particles/yellowstar.plist";
constexpr int kParticleZOrder = 499;
constexpr float kNextStepAfter = 2.0f;

// Spawn runs both at once: Show makes the node visible straight away while the opacity rises for
// 0.5 s. An action placed after it in a Sequence therefore starts when the fade is complete. Each
// call builds a new action, as one action object can't drive two nodes.
engine::FiniteTimeAction* fadeInAndShow() {
    return engine::Spawn::create(engine::FadeIn::create(kFadeInSeconds), engine::Show::create());
}

}  // namespace

P015_04::P015_04() : hintDelay_(kFirstHintDelay) {}

// Gives null both when the allocation fails, since nothrow new returns null instead of throwing,
// and when init() returns false.
engine::Node* P015_04::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P015_04();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P015_04::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P015_04::getGameNumber() const { return GAME_BROWNIE_4; }

// ready_ is set last, after every node has been found and set up. onEnterTransitionDidFinish tests
// it before the slide-ins, which use those node pointers unchecked.
bool P015_04::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P015_04: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    if (!findNodes()) return false;
    initGameStart();
    ready_ = true;
    return true;
}

// ---- set-up ----

bool P015_04::findNodes() {
    // Every lookup runs even after a miss, but only the first missing name is kept and logged at
    // the end. The rest of the class uses these pointers without null checks, so a new node member
    // needs its own need() call here.
    GXLayerJson* layout = _sceneJson;
    const char* missing = nullptr;
    auto need = [&missing](const void* node, const char* name) {
        if (!node && !missing) missing = name;
    };
    bowl_ = layout->getSubLayer(kBowlName);
    need(bowl_, kBowlName);
    back_ = cooking::childOf<engine::Node>(bowl_, kBackName);
    need(back_, kBackName);
    front_ = cooking::childOf<engine::Node>(bowl_, kFrontName);
    need(front_, kFrontName);
    flourInBowl_ = cooking::childOf<GXSprite>(bowl_, kFlourInBowlName);
    need(flourInBowl_, kFlourInBowlName);
    for (int i = 0; i < kPlates; ++i) {
        plateContents_[static_cast<size_t>(i)] = cooking::childOf<GXSprite>(bowl_, kPlateKinds[i].bowlLayer);
        need(plateContents_[static_cast<size_t>(i)], kPlateKinds[i].bowlLayer);
    }
    eggsInBowl_ = cooking::childOf<GXSprite>(bowl_, kEggsInBowlName);
    need(eggsInBowl_, kEggsInBowlName);
    // These layers are only checked, not stored. initGameStart looks them up again by name and
    // uses the result directly, so it relies on this check. A miss is logged with the format
    // "mix%03d", not with the number of the layer.
    for (int n = 1; n <= kMixLayers; ++n) need(cooking::childOf<engine::Node>(bowl_, numbered(kMixFormat, n).c_str()), kMixFormat);
    eggSpot_ = cooking::childOf<engine::Node>(bowl_, kEggSpotName);
    need(eggSpot_, kEggSpotName);
    shelf_ = layout->getSubSprite(kShelfName);
    need(shelf_, kShelfName);
    flour_ = cooking::childOf<GXLayer>(shelf_, kFlourName);
    need(flour_, kFlourName);
    flourPourPlace_ = cooking::childOf<engine::Node>(flour_, kFlourPourPlaceName);
    need(flourPourPlace_, kFlourPourPlaceName);
    flourPour_ = cooking::childOf<GXSkeletonAnimation>(flour_, kFlourPourName);
    need(flourPour_, kFlourPourName);
    for (int i = 0; i < kPlates; ++i) {
        const size_t at = static_cast<size_t>(i);
        // The layout numbers its slots from 1 while the arrays start at 0, so slots_[0] is
        // "plate001".
        slots_[at] = cooking::childOf<GXSprite>(shelf_, numbered(kSlotFormat, i + 1).c_str());
        need(slots_[at], kSlotFormat);
        plates_[at] = cooking::childOf<GXSprite>(slots_[at], kPlateName);
        need(plates_[at], kPlateName);
    }
    eggSlot_ = cooking::childOf<GXSprite>(shelf_, kEggSlotName);
    need(eggSlot_, kEggSlotName);
    eggPlate_ = cooking::childOf<GXSkeletonAnimation>(eggSlot_, kPlateName);
    need(eggPlate_, kPlateName);
    eggCrackPlace_ = cooking::childOf<engine::Node>(eggSlot_, kEggCrackPlaceName);
    need(eggCrackPlace_, kEggCrackPlaceName);
    toolPlace_ = layout->getSubSprite(kToolPlaceName);
    need(toolPlace_, kToolPlaceName);
    mixer_ = layout->getSubSkeleton(kMixerName);
    need(mixer_, kMixerName);
    mixingBowl_ = layout->getSubSkeleton(kMixingBowlName);
    need(mixingBowl_, kMixingBowlName);
    mixerHighlight_ = layout->getSubSprite(kHighlightName);
    need(mixerHighlight_, kHighlightName);
    shadow_ = layout->getSubNode(kShadowName);
    need(shadow_, kShadowName);
    for (size_t i = 0; i < particles_.size(); ++i) {
        particles_[i] = layout->getSubParticle(kParticleNames[i]);
        need(particles_[i], kParticleNames[i]);
    }
    hintLayer_ = layout->getSubLayer(kHintLayerName);
    need(hintLayer_, kHintLayerName);
    background_ = layout->getSubNode(kBackgroundName);
    need(background_, kBackgroundName);
    if (!missing) return true;
    engine::log("P015_04: layout \"%s\" has no node \"%s\"", kLayoutFile, missing);
    return false;
}

void P015_04::initGameStart() {
    shelf_->setLocalZOrder(kShelfZOrder);
    // The shelf waits off the right edge and the bowl off the left. showGameStart later slides
    // both from where they stand now to their saved positions.
    cooking::parkOffScreen(shelf_, _visibleRect, kDirectionRight, kShelfRight);
    cooking::parkOffScreen(bowl_, _visibleRect, kDirectionLeft, kBowlLeft);
    flourInBowl_->setOpacity(0);
    for (GXSprite* content : plateContents_) content->setOpacity(0);
    eggsInBowl_->setVisible(false);
    for (int n = 1; n <= kMixLayers; ++n) bowl_->getChildByName(numbered(kMixFormat, n))->setOpacity(0);

    flour_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onFlourSwitchTouchAble(); });
    flour_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onFlourSwitchWillMoveTo(); });
    flour_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onFlourSwitchTouchEnded(); });
    flour_->noClickMoveEffect();
    // Items stay disabled until showGameStart's second slide has ended, so nothing can be picked
    // up while the shelf is still moving.
    flour_->setEnabled(false, true);
    flour_->saveCurrentGlobalZOrder();
    flourPour_->setVisible(false);
    flourPour_->setEnabled(false, true);
    // The pouring flour is hidden and also shrunk to nothing, so pourFlour has to restore both the
    // visibility and the scale.
    flourPour_->setScale(0.0f);
    flourPour_->stopAllAnimation();

    for (int i = 0; i < kPlates; ++i) {
        GXSprite* slot = slots_[static_cast<size_t>(i)];
        GXSprite* plate = plates_[static_cast<size_t>(i)];
        slot->saveCurrentZOrder();
        slot->saveCurrentGlobalZOrder();
        slot->saveCurrentPosition();
        // Slot and plate start with the same tag but use it differently. The plate keeps its tag
        // for good as the array index, while the slot's tag turns into kUsedSlotTag once the plate
        // is emptied.
        slot->setTag(i);
        plate->setTag(i);
        plate->saveCurrentPosition();
        plate->setOnTouchAble([this, plate](engine::Node*, GXTouchEvent*) { return onPlateSwitchTouchAble(plate); });
        plate->setOnWillMoveTo([this, plate](engine::Node*, GXTouchEvent*) { return onPlateSwitchWillMoveTo(plate); });
        plate->setOnTouchEnded([this, plate](engine::Node*, GXTouchEvent*) { onPlateSwitchTouchEnded(plate); });
        plate->noClickMoveEffect();
        plate->setEnabled(false, true);
    }

    eggSlot_->saveCurrentGlobalZOrder();
    eggPlate_->saveCurrentPosition();
    // The plate is enlarged while it is held, so its normal scale is stored here for the way back
    // after a miss.
    eggPlate_->saveCurrentScale();
    eggPlate_->saveCurrentGlobalZOrder();
    eggPlate_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onJiDanSwitchTouchAble(); });
    eggPlate_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onJiDanSwitchWillMoveTo(); });
    eggPlate_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onJiDanSwitchTouchEnded(); });
    eggPlate_->noClickMoveEffect();
    eggPlate_->setEnabled(false, true);
    eggPlate_->setCompleteListener([this](int track, int) { onEggAnimationComplete(track); });

    // Only a marker: it stays hidden, and its saved position is where the mixer comes to rest.
    toolPlace_->saveCurrentPosition();
    toolPlace_->setVisible(false);
    front_->setLocalZOrder(kFrontZOrder);
    // Each arriving ingredient raises the counter by one and takes the new value, so it covers the
    // earlier ones whatever order the player chooses. If the chocolate layer has z-order 10, the
    // first item gets 11 and the fifth 15. The bowl's front, at 100, stays on top as long as the
    // start is below 95. The lookup can't fail, because findNodes checked the same name among the
    // plate contents.
    layerCounter_ = static_cast<float>(bowl_->getChildByName(kTopBowlLayer)->getLocalZOrder());
    for (engine::ParticleSystemQuad* particle : particles_) particle->stopSystem();
    mixingBowl_->stopAllAnimation();
    mixingBowl_->setVisible(false);

    mixer_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onToolSwitchTouchAble(); });
    mixer_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onToolSwitchWillMoveTo(); });
    mixer_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onToolSwitchTouchEnded(); });
    mixer_->noClickMoveEffect();
    mixer_->setEnabled(false, true);
    mixer_->stopAllAnimation();
    // Only x changes, so the mixer waits at its layout height past the right edge until JiaoBan
    // brings it in.
    mixer_->setPositionX(_visibleRect.getMaxX() + kMixerRight);
    mixer_->playAnimation(kMixerRestAnimation, true, 0);

    // TipeDemp works out every pulse from these saved values, not the current ones, so repeated
    // pulses don't drift.
    mixerHighlight_->saveCurrentScale();
    mixerHighlight_->saveCurrentRotation();
    mixerHighlight_->setVisible(false);
    hintLayer_->setLocalZOrder(kHintLayerZOrder);
    shadow_->setVisible(false);
}

// ---- entry ----

void P015_04::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (ready_) showGameStart();
    // The star bar is optional and does not depend on ready_, unlike the slide-ins.
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kEarlierStars, false, true);
    }
}

void P015_04::showGameStart() {
    // The shelf starts only from the bowl's completion callback, and the items are enabled only
    // from the shelf's. Each leg has a 0.5 s delay and a 0.5 s slide, so play opens about 2 s
    // after the page's entry.
    moveInItem(bowl_, bowl_->getPosition(), bowl_->getSavedPosition(), kMoveInDelay, kMoveInSeconds, [this] {
        moveInItem(shelf_, shelf_->getPosition(), shelf_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
                   [this] {
                       fingerTip();
                       flour_->setEnabled(true, true);
                       for (GXSprite* slot : slots_) slot->setEnabled(true, true);
                       eggPlate_->setEnabled(true, true);
                   },
                   kMoveInSound);
    }, kMoveInSound);
}

// ---- finger hint ----

GXSprite* P015_04::TipSprite() {
    // Takes the first slot in array order that is still full: with tags -1, 1, 2 it is the second
    // slot. When all are used it stops the hint and returns null, on which fingerTip does nothing.
    for (GXSprite* slot : slots_)
        if (slot->getTag() != kUsedSlotTag) return slot;
    stopFingerTip();
    return nullptr;
}

// Points from the item of the current stage to the bowl. Callers run it again after an item has
// been handled, because picking one up stops the hint.
void P015_04::fingerTip() {
    engine::Node* from = nullptr;
    if (hintStage_ == kHintFlour)
        from = flour_;
    else if (hintStage_ == kHintEggs)
        from = eggSlot_;
    else if (hintStage_ == kHintPlates)
        from = TipSprite();
    if (!from) return;
    // The item and the bowl have different parents, so both places go through world coordinates
    // into the hint layer's own space.
    cooking::playDragHint(hintLayer_, hintLayer_->convertToNodeSpace(cooking::worldPositionOf(from)),
                          hintLayer_->convertToNodeSpace(cooking::worldPositionOf(bowl_)), hintDelay_,
                          kHintMoveSeconds);
    // Set after use, so the first hint waits 1.5 s and each later one 6 s. A call that finds no
    // item returns earlier and leaves the delay as it was.
    hintDelay_ = kLaterHintDelay;
}

void P015_04::stopFingerTip() { HVTipHelper::stopFingerDragTip(hintLayer_); }

// ---- the flour ----

bool P015_04::onFlourSwitchTouchAble() {
    // Refuses the touch while another item is being handled. An accepted touch takes the lock, and
    // each path out of the drop must release it, or no shelf item could be picked up again.
    if (busy_) return false;
    Common::sound.play(kPickSound);
    busy_ = true;
    flour_->setLocalZOrder(kHeldZOrder);
    stopFingerTip();
    return true;
}

bool P015_04::onFlourSwitchWillMoveTo() {
    // Recomputed on every move and only read when the touch ends, so the last position of the drag
    // decides between pouring and returning.
    flourOverBowl_ = GameUtils::isNodeIntersectOtherNode(flour_, back_, engine::Size(1, 1), engine::Size(1, 1));
    return true;
}

void P015_04::onFlourSwitchTouchEnded() {
    if (!flourOverBowl_) {
        flour_->runAction(engine::MoveTo::create(kReturnSeconds, flour_->getSavedPosition()));
        // Runs alongside the move and lasts just as long, so the lock is released and the hint
        // returns only when the flour is back in its place.
        runActionDelay(kReturnSeconds, [this] {
            busy_ = false;
            fingerTip();
            flour_->setLocalZOrder(flour_->getSavedGlobalZOrder());
        });
        return;
    }
    // Counted at the drop, although the test for the mixing comes later, once the flour has left
    // the screen.
    ++itemsAdded_;
    stopFingerTip();
    flour_->setEnabled(false, true);
    GameUtils::layerChange(flour_, _sceneJson, 0.0f);
    flour_->setLocalZOrder(kHeldZOrder);
    // Computed after the change of parent above, since MoveTo works in the coordinates of the
    // flour's current parent.
    const Vec2 aboveBowl = cooking::placeOf(bowl_, flour_) + Vec2(0.0f, kFlourAboveBowl);
    // The steps run one after another: 0.5 s of travel and 0.5 s of tilting, so the pouring starts
    // 1 s after the drop.
    flour_->runAction(engine::Sequence::create(engine::MoveTo::create(kFlourMoveSeconds, aboveBowl),
                                               engine::RotateTo::create(kFlourTiltSeconds, kFlourTilt),
                                               engine::CallFunc::create([this] { pourFlour(); })));
}

// The pour animation loops and has no end of its own. What ends it is the 0.5 s fade-in of the
// flour in the bowl, whose callback stops the animation and its sound and sends the flour off to
// the right.
void P015_04::pourFlour() {
    layerCounter_ += 1.0f;
    flourPour_->setVisible(true);
    flourPour_->setScale(1.0f);
    flourPour_->setPosition(flourPourPlace_->getPosition());
    flourPour_->playAnimation(kFlourPourAnimation, true, 0);
    Common::sound.play(kFlourPourSound);
    flourInBowl_->setLocalZOrder(static_cast<int>(layerCounter_));
    flourInBowl_->runAction(engine::Sequence::create(fadeInAndShow(), engine::CallFunc::create([this] {
        flourPour_->setVisible(false);
        flourPour_->stopAllAnimation();
        Common::sound.stop(kFlourPourSound);
        moveOutItem(flour_, flour_->getPosition(),
                    Vec2(_visibleRect.getMaxX() + kFlourOutRight, flour_->getPositionY()), kMoveOutDelay,
                    kMoveOutSeconds, [this] {
                        // If the eggs are already in, the hint goes straight to the plates (3).
                        // Otherwise the stage goes from 0 to 1, the eggs.
                        hintStage_ = eggsDone_ ? kHintPlates : hintStage_ + 1;
                        fingerTip();
                        busy_ = false;
                        // The flour, three plates and the eggs make five items, so "more than 4"
                        // is first true for the last of them. The plate and egg paths make the
                        // same test, as any item can come last.
                        if (itemsAdded_ > kItemsBeforeMixing) JiaoBan();
                    },
                    0);
    })));
}

// ---- the plates ----

bool P015_04::onPlateSwitchTouchAble(GXSprite* plate) {
    if (busy_) return false;
    busy_ = true;
    Common::sound.play(kPickSound);
    // The plate is a child of its slot, so the whole slot has to rise for the plate to pass over
    // the neighbouring slots.
    slots_[static_cast<size_t>(plate->getTag())]->setLocalZOrder(kHeldZOrder);
    stopFingerTip();
    return true;
}

bool P015_04::onPlateSwitchWillMoveTo(GXSprite* plate) {
    plateOverBowl_ = GameUtils::isNodeIntersectOtherNode(plate, back_, engine::Size(1, 1), engine::Size(1, 1));
    return true;
}

void P015_04::onPlateSwitchTouchEnded(GXSprite* plate) {
    // Disabled for both outcomes. Only the return after a miss enables the plate again, so an
    // emptied plate can't be used twice.
    plate->setEnabled(false, true);
    const int tag = plate->getTag();
    GXSprite* slot = slots_[static_cast<size_t>(tag)];
    if (!plateOverBowl_) {
        plate->runAction(engine::Sequence::create(engine::MoveTo::create(kReturnSeconds, plate->getSavedPosition()),
                                                  engine::CallFunc::create([this, plate, slot] {
                                                      plate->setEnabled(true, true);
                                                      busy_ = false;
                                                      fingerTip();
                                                      slot->setLocalZOrder(slot->getSavedGlobalZOrder());
                                                  })));
        return;
    }
    // The three plates share this flag. Left set, it would make the next plate count as dropped in
    // the bowl if it were touched and released without a move.
    plateOverBowl_ = false;
    ++itemsAdded_;
    Common::sound.play(kPlateKinds[tag].dropSound);
    stopFingerTip();
    // Marked before the next hint is chosen, so TipSprite passes over this slot. The index was
    // read from the plate's tag, which does not change.
    slot->setTag(kUsedSlotTag);
    // The plate fades out during the same 0.5 s in which its content fades in inside the bowl.
    plate->runAction(engine::Sequence::create(engine::FadeOut::create(kPlateFadeSeconds), engine::Hide::create()));
    layerCounter_ += 1.0f;
    GXSprite* content = plateContents_[static_cast<size_t>(tag)];
    content->setLocalZOrder(static_cast<int>(layerCounter_));
    content->runAction(engine::Sequence::create(fadeInAndShow(), engine::CallFunc::create([this, slot] {
        moveOutItem(slot, slot->getPosition(), Vec2(_visibleRect.getMaxX() + kItemOutRight, slot->getPositionY()),
                    kMoveOutDelay, kMoveOutSeconds, [this] { fingerTip(); }, 0);
        if (itemsAdded_ > kItemsBeforeMixing) {
            JiaoBan();
            stopFingerTip();
        }
    })));
    runActionDelay(kPlateBusyFor, [this] { busy_ = false; });
}

// ---- the eggs ----

bool P015_04::onJiDanSwitchTouchAble() {
    if (busy_) return false;
    Common::sound.play(kPickSound);
    busy_ = true;
    eggPlateHeld_ = true;
    // Doubles the plate's size while it is held. A miss scales it back to the saved value, while a
    // drop on the bowl keeps it enlarged for the cracking.
    eggPlate_->setScale(eggPlate_->getScale() * kEggPlateHeldScale);
    eggSlot_->setLocalZOrder(kHeldZOrder);
    stopFingerTip();
    return true;
}

bool P015_04::onJiDanSwitchWillMoveTo() {
    eggsOverBowl_ = GameUtils::isNodeIntersectOtherNode(eggPlate_, back_, engine::Size(1, 1), engine::Size(1, 1));
    return true;
}

void P015_04::onJiDanSwitchTouchEnded() {
    eggPlate_->setEnabled(false, true);
    if (!eggsOverBowl_) {
        // No finger hint here: it comes back once the next item has been handled.
        eggPlate_->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::ScaleTo::create(kReturnSeconds, eggPlate_->getSavedScale()),
                                  engine::MoveTo::create(kReturnSeconds, eggPlate_->getSavedPosition())),
            engine::CallFunc::create([this] {
                eggPlate_->setEnabled(true, true);
                eggSlot_->setLocalZOrder(eggSlot_->getSavedGlobalZOrder());
                eggPlateHeld_ = false;
                busy_ = false;
            })));
        return;
    }
    ++itemsAdded_;
    stopFingerTip();
    // The plate first moves to the cracking place, and only then does the crack animation start.
    // Its completion continues in onEggAnimationComplete, and busy_ stays set until the empty slot
    // has left the screen.
    eggPlate_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kEggMoveSeconds, cooking::placeOf(eggCrackPlace_, eggPlate_)),
        engine::CallFunc::create([this] {
            eggPlate_->playAnimation(kCrackAnimation, false, kCrackTrack);
            Common::sound.play(kCrackSound);
            runActionDelay(kSecondCrackAfter, [] { Common::sound.play(kCrackSound); });
        })));
}

void P015_04::onEggAnimationComplete(int track) {
    // First of two stages. When the crack ends, the plate becomes a child of the bowl, so the egg
    // spot's position, given in the bowl's space, can be used directly as the target. The slide
    // animation started there leads to the second stage below.
    if (track == kCrackTrack) {
        GameUtils::layerChange(eggPlate_, bowl_, 0.0f);
        layerCounter_ += 1.0f;
        eggPlate_->setLocalZOrder(static_cast<int>(layerCounter_));
        eggPlate_->runAction(engine::Sequence::create(
            engine::MoveTo::create(kEggMoveSeconds, eggSpot_->getPosition()), engine::CallFunc::create([this] {
                eggPlate_->playAnimation(kSlideAnimation, false, kSlideTrack);
                Common::sound.play(kSlideSound);
            })));
        return;
    }
    if (track != kSlideTrack) return;
    // The plate is swapped for the eggs in the bowl at the same z-order, so they take its exact
    // place in the stack.
    eggPlate_->setVisible(false);
    eggsInBowl_->setLocalZOrder(static_cast<int>(layerCounter_));
    eggsInBowl_->setVisible(true);
    moveOutItem(eggSlot_, eggSlot_->getPosition(),
                Vec2(_visibleRect.getMaxX() + kItemOutRight, eggSlot_->getPositionY()), kMoveOutDelay,
                kMoveOutSeconds, [this] {
                    eggsDone_ = true;
                    // While the flour is still on the shelf the hint stays on it, and pourFlour
                    // later uses eggsDone_ to skip the egg stage.
                    if (hintStage_ != kHintFlour) hintStage_ = kHintPlates;
                    fingerTip();
                    busy_ = false;
                    if (itemsAdded_ > kItemsBeforeMixing) {
                        stopFingerTip();
                        JiaoBan();
                    }
                },
                0);
}

// ---- mixing ----

void P015_04::JiaoBan() {
    // A chain in which each step starts from the end of the one before: a 1 s wait, the shelf
    // leaves, the mixer enters, the mixer is enabled, and 1.5 s later the highlight begins. When a
    // plate was the last item, the wait equals its slot's own exit, 0.5 s of delay plus 0.5 s of
    // slide.
    runActionDelay(kShelfLeavesAfter, [this] {
        moveOutItem(shelf_, shelf_->getPosition(), Vec2(_visibleRect.getMaxX() + kItemOutRight, shelf_->getPositionY()),
                    kMoveOutDelay, kMoveOutSeconds, [this] {
                        moveInItem(mixer_, mixer_->getPosition(), toolPlace_->getSavedPosition(), kMoveInDelay,
                                   kMoveInSeconds, [this] {
                                       mixer_->setEnabled(true, true);
                                       runActionDelay(kMixerHintAfter, [this] { TipeDemp(); });
                                   },
                                   kMixerMoveInSound);
                    },
                    0);
    });
}

void P015_04::TipeDemp() {
    // Tested once per cycle, so after a tap the running cycle still plays out, on a highlight that
    // onToolSwitchTouchEnded has already hidden. The next call then ends the loop.
    if (mixerUsed_) {
        mixerHighlight_->setVisible(false);
        return;
    }
    mixerHighlight_->setVisible(true);
    mixerHighlight_->runAction(
        engine::Spawn::create(engine::ScaleTo::create(kHighlightSeconds, mixerHighlight_->getSavedScale() * kHighlightScale),
                              engine::RotateTo::create(kHighlightSeconds, kHighlightRotation)));
    // One cycle takes 1 s: 0.5 s to grow to 1.1 times the saved scale and turn to -25 degrees,
    // then 0.5 s back. The function then schedules itself again.
    runActionDelay(kHighlightSeconds, [this] {
        mixerHighlight_->runAction(
            engine::Spawn::create(engine::ScaleTo::create(kHighlightSeconds, mixerHighlight_->getSavedScale()),
                                  engine::RotateTo::create(kHighlightSeconds, mixerHighlight_->getSavedRotation())));
        runActionDelay(kHighlightSeconds, [this] { TipeDemp(); });
    });
}

bool P015_04::onToolSwitchTouchAble() {
    mixer_->setEnabled(false, true);
    Common::sound.play(kPickSound);
    return true;
}

// Unlike the items on the shelf, the mixer answers false to every move: a tap is enough, and no
// overlap with the bowl is tested.
bool P015_04::onToolSwitchWillMoveTo() { return false; }

void P015_04::onToolSwitchTouchEnded() {
    mixer_->setEnabled(false, true);
    shadow_->setVisible(true);
    Common::sound.play(kMixStartSound);
    // The burst is added to the scene and not to the bowl, so hiding the bowl just below doesn't
    // hide it. The bowl's position remains usable while it is invisible, as the second burst
    // shows.
    cooking::brownie::burstAt(kMagicParticle, _sceneJson, bowl_->getPosition(), kParticleZOrder);
    mixerHighlight_->setVisible(false);
    mixerUsed_ = true;
    bowl_->setVisible(false);
    // Kept tappable: a further tap starts the mixing over; only the first page change goes through.
    mixer_->setEnabled(true, true);
    mixingBowl_->stopAllAnimation();
    mixingBowl_->setVisible(true);
    mixer_->playAnimation(kMixerWorkAnimation, true, 0);
    mixingBowl_->playAnimation(kBowlMixAnimation, true, 0);
    Common::sound.play(kMixSound);
    cooking::brownie::burstAt(kBlowParticle, _sceneJson, bowl_->getPosition(), kParticleZOrder);
    // Both mixing animations loop, so this timer and not their end leads on to finish().
    runActionDelay(kFinishAfter, [this] { finish(); });
}

void P015_04::finish() {
    Common::sound.play(kFinishSound);
    cooking::brownie::burstAt(kStarParticle, _sceneJson, background_->getPosition(), kParticleZOrder);
    // The next page is due 2 s after the stars, which makes about 3 s from the tap on the mixer.
    cooking::brownie::openStepAfter(this, kNextStepAfter, GAME_BROWNIE_5);
}

namespace {
// Constructed during static initialisation, before any page exists, which is why both functions it
// receives are static members.
const PLoader registration(GAME_BROWNIE_4, &P015_04::createSceneNode, &P015_04::asyncLoadSceneResource);
}  // namespace
