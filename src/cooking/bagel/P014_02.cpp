/*
 * Runs a baking page as a chain of steps in which each step enables the next. The ring is dragged
 * onto the oven, which makes the dish tappable; tapping the dish slides it in and closes the door;
 * the closed door enables the switch, and the switch starts the glow that ends in bakingDone() and
 * the move to GAME_BAGEL_3. Touch handlers set up in initGameStart() drive the chain, and delayed
 * actions space out its steps. Flags such as ringLocked_, arrowActive_ and petBusy_ carry state
 * between the handlers, the action callbacks and update(), which runs the jump arrow and the pet's
 * idle timer beside the chain.
 */
#include "cooking/bagel/P014_02.h"

#include <new>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "cooking/common/DragHintFinger.h"
#include "engine/Touch.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/Interaction.h"
#include "ui/StarProgressBar.h"
#include "ui/TipArrowSprite.h"

namespace {

using engine::Vec2;

// Assets.
constexpr const char* kLayoutFile = "game/json/p014_bagel001.json";
constexpr const char* kSmokeParticle = "particles/smoke.plist";
constexpr const char* kYellowStarParticle = "particles/yellowstar.plist";
constexpr const char* kCompleteParticle = "particles/complete.plist";
constexpr const char* kArrowPicture = "game/01_common/ui/finger_001.png";
constexpr const char* kSwitchOnPicture = "game/03_minigames/p009/oven_on.png";
constexpr const char* kSwitchOffPicture = "game/03_minigames/p009/oven_off.png";

// Nodes of the layout.
constexpr const char* kOvenName = "oven001";
constexpr const char* kDishName = "dish";
constexpr const char* kRingPlaceName = "sisi003_place";
constexpr const char* kClosedDoorName = "close";
constexpr const char* kOpenDoorName = "open";
constexpr const char* kJumpArrowName = "stickarrowdown";
constexpr const char* kRingName = "sisi003";
constexpr const char* kOvenGlowName = "oven002_B";
constexpr const char* kOvenSwitchName = "oven_off";
constexpr const char* kSwitchSparkName = "particle";
constexpr const char* kShadowName = "shadow";
constexpr const char* kPetName = "pet007";
constexpr const char* kPhotoLayerName = "takepic";
constexpr const char* kBoardName = "board";
// Looked up only when the dish is tapped and not part of the required table, so a layout without
// it still opens; the tap then logs its absence.
constexpr const char* kOvenTargetName = "poLayer";

// Set-up.
constexpr int kParticleZOrder = 499;
constexpr int kPhotoLayerZOrder = 9900;
constexpr const char* kIdleAnimation = "aniIdle";
constexpr const char* kClickAnimation = "aniClick";
constexpr const char* kWalkAnimation = "aniWalk";
// The pet's three tracks keep the looping idle, the timed fidget and the tap reaction apart, so
// petCompleted() can tell from the track number which one ended.
constexpr int kLoopTrack = 0;
constexpr int kIdleExtraTrack = 1;
constexpr int kTapTrack = 2;

// Entry and the finger hint.
constexpr float kStarBarDelay = 1.0f;
constexpr float kFirstHintAfter = 1.0f;
constexpr float kHintMoveSeconds = 1.0f;
constexpr int kLaterHintDelay = 5;

// The ring.
constexpr const char* kRingTouchSound = "Common:010";
// Marks the glide that starts on touch, so a missed drop can stop that one action and leave the
// ring's others alone.
constexpr int kGlideTag = 1;
constexpr float kGlideSeconds = 0.5f;
constexpr float kRingFadeSeconds = 0.2f;
constexpr const char* kRingPlacedSound = "P014:004";
constexpr TRAniTypeShow kRingPlaceShow = 3;
// Longer than kRingFadeSeconds: the ring is gone from the board and shown on the dish at 0.2 s,
// before the dish accepts a tap at 0.5 s.
constexpr float kDishReadyAfter = 0.5f;
constexpr float kBoardAway = 500.0f;
constexpr float kMoveOutDelay = 0.5f;
constexpr float kMoveOutSeconds = 0.5f;
constexpr const char* kRingLostSound = "Common:015";
constexpr float kRingBackSeconds = 0.5f;

// The jump arrow.
constexpr int kFramesPerJump = 60;
constexpr float kJumpHeight = 50.0f;
constexpr float kJumpSeconds = 0.2f;

// The dish and the door.
constexpr const char* kDishSound = "Common:074";
constexpr float kDishInSeconds = 0.5f;
// Equal to kDishInSeconds, so the door shuts as the dish arrives. Raise both together, or the door
// closes on a dish still moving.
constexpr float kDoorClosesAfter = 0.5f;
constexpr const char* kDoorSound = "Common:072";
constexpr Vec2 kArrowOffset(60.0f, -40.0f);
constexpr int kArrowZOrder = 9999;
constexpr float kArrowCorrection = -45.0f;
constexpr float kSwitchArrowDelay = 5.0f;
constexpr float kArrowPause = 3.0f;
constexpr float kArrowTiltSeconds = 1.0f;

// Baking.
constexpr const char* kSwitchSound = "Common:076";
constexpr const char* kOvenSound = "Common:073";
constexpr float kGlowSeconds = 4.0f;
constexpr float kDoneAfterGlow = 1.0f;
constexpr const char* kDoorOpensSound = "Common:082";
constexpr const char* kDoneSound = "Common:075";
constexpr float kDoneSoundAfter = 0.2f;
constexpr int kBakedStar = 2;
constexpr const char* kCompleteSound = "Common:091";
constexpr float kNextStepAfter = 2.5f;

// The pet.
constexpr float kPetIdleSeconds = 6.0f;

// A node's position is relative to its parent, so the parent does the conversion; a node without
// one returns its position as it is. With an unscaled, unrotated parent whose origin lies at (100,
// 50) in the world, a node at (20, 30) gives (120, 80).
Vec2 worldPositionOf(const engine::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// Null for a null parent, an absent child or a child of another type. Lookups can therefore be
// chained without checks between them, and initGameStart() tests the results in one go.
template <typename T>
T* childOf(engine::Node* parent, const char* name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

P014_02::P014_02() = default;

P014_02::~P014_02() = default;

engine::Node* P014_02::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P014_02();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P014_02::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P014_02::getGameNumber() const { return GAME_BAGEL_2; }

// Stops at the first failure. ready_ becomes true only when initGameStart() has found its required
// nodes, and update() and the entry code rely on it before they touch those pointers.
bool P014_02::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P014_02: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    ready_ = initGameStart();
    return ready_;
}

// ---- set-up ----

bool P014_02::initGameStart() {
    GXLayerJson* layout = _sceneJson;
    oven_ = layout->getSubSprite(kOvenName);
    dish_ = childOf<GXSprite>(oven_, kDishName);
    ringPlace_ = dish_ ? dish_->getChildByName(kRingPlaceName) : nullptr;
    closedDoor_ = oven_ ? oven_->getChildByName(kClosedDoorName) : nullptr;
    openDoor_ = oven_ ? oven_->getChildByName(kOpenDoorName) : nullptr;
    jumpArrow_ = childOf<GXSprite>(oven_, kJumpArrowName);
    ring_ = layout->getSubSprite(kRingName);
    ovenGlow_ = oven_ ? oven_->getChildByName(kOvenGlowName) : nullptr;
    ovenSwitch_ = childOf<GXSprite>(oven_, kOvenSwitchName);
    switchSpark_ = ovenSwitch_ ? ovenSwitch_->getChildByName(kSwitchSparkName) : nullptr;
    shadow_ = oven_ ? oven_->getChildByName(kShadowName) : nullptr;
    pet_ = layout->getSubSkeleton(kPetName);
    photoLayer_ = layout->getSubLayer(kPhotoLayerName);
    // Parents stand before their children. When the oven is missing, its children are null as
    // well, and the log then names the oven as the cause instead of one of them.
    const std::pair<const void*, const char*> required[] = {
        {oven_, kOvenName},           {dish_, kDishName},         {ringPlace_, kRingPlaceName},
        {closedDoor_, kClosedDoorName}, {openDoor_, kOpenDoorName}, {jumpArrow_, kJumpArrowName},
        {ring_, kRingName},           {ovenGlow_, kOvenGlowName}, {ovenSwitch_, kOvenSwitchName},
        {switchSpark_, kSwitchSparkName}, {shadow_, kShadowName}, {pet_, kPetName},
        {photoLayer_, kPhotoLayerName},
    };
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P014_02: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }

    // The opening state: door open, ring not yet on the dish, dish and switch disabled. The later
    // steps assume it and change only what differs.
    ringPlace_->setVisible(false);
    closedDoor_->setVisible(false);
    openDoor_->setVisible(true);
    // jumpSprite() returns the arrow to this saved position after a jump, so it has to be saved
    // before the first one.
    jumpArrow_->saveCurrentPosition();
    jumpArrow_->setVisible(false);
    keepOutOfPhotos(jumpArrow_);
    ring_->saveCurrentPosition();
    ring_->setOnTouchAble([this](engine::Node*, GXTouchEvent* event) { return onSisi003SwitchTouchAble(event); });
    ring_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onSisi003SwitchWillMoveTo(); });
    ring_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onSisi003SwitchTouchEnded(); });
    ring_->noClickMoveEffect();

    ovenGlow_->setVisible(false);
    ovenSwitch_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onOvenSwitchTouchAble(); });
    ovenSwitch_->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return false; });
    ovenSwitch_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onOvenSwitchTouchEnded(); });
    ovenSwitch_->noClickMoveEffect();
    // Stays disabled until doorClosed(), so the oven cannot be started while the door is open.
    ovenSwitch_->setEnabled(false, true);

    // Builds an effect that is idle until resetSystem(). Shadow, glow and particle are all
    // children of oven_, so position and z-order can be copied directly. The result may be null,
    // which is why smoke_ and yellowStars_ are tested before use.
    auto stoppedParticle = [this](const char* file) {
        engine::ParticleSystemQuad* particle = HVUtils::playParticle(file, oven_, kParticleZOrder);
        if (!particle) return particle;
        // Kept and restarted later: it must outlive its first, stopped run.
        particle->setAutoRemoveOnFinish(false);
        particle->setPosition(shadow_->getPosition());
        particle->setLocalZOrder(ovenGlow_->getLocalZOrder());
        particle->stopSystem();
        return particle;
    };
    smoke_ = stoppedParticle(kSmokeParticle);
    yellowStars_ = stoppedParticle(kYellowStarParticle);
    switchSpark_->setVisible(false);

    pet_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onPlaySwitchTouchAble(); });
    pet_->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return false; });
    pet_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onPlaySwitchTouchEnded(); });
    pet_->noClickMoveEffect();
    pet_->playAnimation(kIdleAnimation, true, kLoopTrack);
    pet_->setCompleteListener([this](int track, int) { petCompleted(track); });
    petIdleShown_ = false;
    scheduleUpdate();

    dish_->setOnTouchAble([](engine::Node*, GXTouchEvent*) { return true; });
    dish_->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return false; });
    dish_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onDishSwitchTouchEnded(); });
    dish_->noClickMoveEffect();
    // Enabled 0.5 s after the ring has been dropped on the oven, and disabled again by the first
    // tap.
    dish_->setEnabled(false, true);

    // The finger hint is played on this layer, so its high z-order also puts the hint above
    // siblings with lower values.
    photoLayer_->setLocalZOrder(kPhotoLayerZOrder);
    return true;
}

// ---- entry and the hints ----

void P014_02::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (ready_) showGameStart();
    // The bar is optional. Star 1 is lit on entry, and bakingDone() adds star 2.
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(1, false, true);
    }
}

void P014_02::showGameStart() {
    runActionDelay(kFirstHintAfter, [this] { fingerTip(); });
}

void P014_02::fingerTip() {
    // Ring and shadow need not share a parent, so both go through world space into the hint
    // layer's space; their raw positions could not be compared.
    const Vec2 from = photoLayer_->convertToNodeSpace(worldPositionOf(ring_));
    const Vec2 to = photoLayer_->convertToNodeSpace(worldPositionOf(shadow_));
    cooking::playDragHint(photoLayer_, from, to, static_cast<float>(hintDelay_), kHintMoveSeconds);
    // Only the first hint uses the starting value of hintDelay_. A hint after a missed drop waits
    // 5 s.
    hintDelay_ = kLaterHintDelay;
}

void P014_02::stopFingerTip() { HVTipHelper::stopFingerDragTip(photoLayer_); }

void P014_02::hideJumpArrow() {
    jumpArrow_->setVisible(false);
    jumpArrow_->setOpacity(0);
}

void P014_02::jumpSprite() {
    // One jump at a time, because the target is computed from the current position. With a saved y
    // of 100 a jump goes to 150; a second one started at y 120 would aim for 170.
    if (arrowJumping_) return;
    arrowJumping_ = true;
    jumpArrow_->setVisible(true);
    const Vec2 up = jumpArrow_->getPosition() + Vec2(0.0f, kJumpHeight);
    // Rise, fade out and fade in take 0.2 s each, 0.6 s in total. The position is put back while
    // the arrow is hidden, so its return is not seen, and the last callback frees arrowJumping_
    // for the next jump.
    jumpArrow_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kJumpSeconds, up), engine::FadeOut::create(kJumpSeconds), engine::Hide::create(),
        engine::CallFunc::create([this] {
            jumpArrow_->runAction(engine::Sequence::create(
                engine::CallFunc::create([this] { jumpArrow_->setPosition(jumpArrow_->getSavedPosition()); }),
                engine::FadeIn::create(kJumpSeconds), engine::Show::create(),
                engine::CallFunc::create([this] { arrowJumping_ = false; })));
        })));
}

void P014_02::playButtonArrowTip(float delay) {
    // The arrow exists only once doorClosed() has created it, and stays null when its picture
    // fails to load. The page then goes on without this hint.
    if (!switchHintArrow_) return;
    stopButtonArrowTip();
    switchHintArrow_->setVisible(true);
    switchHintArrow_->playTipAni(kArrowShortSlide, true, delay, kArrowPause, kArrowTiltSeconds);
}

void P014_02::stopButtonArrowTip() {
    if (switchHintArrow_) switchHintArrow_->stopTipAni();
}

// ---- the ring ----

bool P014_02::onSisi003SwitchTouchAble(GXTouchEvent* event) {
    // Comes before the lock test, so a refused touch is heard too.
    Common::sound.play(kRingTouchSound);
    if (ringLocked_) return false;
    // Held from the grab until the ring is back at its place or, after a hit, until the dish is
    // enabled. A second grab during the flight back is refused.
    ringLocked_ = true;
    hideJumpArrow();
    stopFingerTip();
    // MoveTo works in the parent's coordinates, hence the conversion of the touch point. Without a
    // touch or a parent the glide is skipped, but the grab still counts.
    if (event && event->touch && ring_->getParent()) {
        const Vec2 to = ring_->getParent()->convertToNodeSpace(event->touch->getLocation());
        engine::Action* glide = engine::EaseQuadraticActionOut::create(engine::MoveTo::create(kGlideSeconds, to));
        glide->setTag(kGlideTag);
        ring_->runAction(glide);
    }
    return true;
}

bool P014_02::onSisi003SwitchWillMoveTo() {
    jumpArrow_->setVisible(false);
    // The glow node is hidden at this stage and serves as the drop area. The result is kept for
    // onSisi003SwitchTouchEnded(), which does not test again.
    ringOverTarget_ =
        GameUtils::isNodeIntersectOtherNode(ring_, ovenGlow_, engine::Size(1, 1), engine::Size(1, 1));
    return true;
}

void P014_02::onSisi003SwitchTouchEnded() {
    // The grab has already stopped the hint, but the 1 s timer of showGameStart() can start it
    // during the drag, so it is stopped once more here.
    stopFingerTip();
    if (ringOverTarget_) {
        // A placed ring is not enabled again, so releasing ringLocked_ below does not make it
        // draggable.
        ring_->setEnabled(false, true);
        ringPlaced_ = true;
        ring_->runAction(engine::Sequence::create(engine::FadeOut::create(kRingFadeSeconds), engine::Hide::create(),
                                                  engine::CallFunc::create([this] {
                                                      Common::sound.play(kRingPlacedSound);
                                                      Interaction::showDefault(ringPlace_, kRingPlaceShow);
                                                  })));
        runActionDelay(kDishReadyAfter, [this] {
            ringLocked_ = false;
            if (GXSprite* board = _sceneJson->getSubSprite(kBoardName))
                moveOutItem(board, board->getPosition(),
                            Vec2(_visibleRect.getMaxX() + kBoardAway, board->getPositionY()), kMoveOutDelay,
                            kMoveOutSeconds, nullptr, 0);
            dish_->setEnabled(true, true);
            jumpArrow_->setVisible(false);
            // From here update() counts frames and makes the arrow jump until the dish is tapped.
            arrowActive_ = true;
            scheduleUpdate();
        });
        return;
    }
    // A glide still running would pull the ring towards the touch point while the action below
    // moves it home.
    ring_->stopActionByTag(kGlideTag);
    // The sound marks a drop away from the board; a ring let go over the board returns silently.
    GXSprite* board = _sceneJson->getSubSprite(kBoardName);
    if (!board || !GameUtils::isNodeIntersectOtherNode(board, ring_, engine::Size(1, 1), engine::Size(1, 1)))
        Common::sound.play(kRingLostSound);
    // The hint and the unlocking wait for the end of the 0.5 s flight, so fingerTip() measures
    // from the ring's resting place.
    ring_->runAction(engine::Sequence::create(engine::MoveTo::create(kRingBackSeconds, ring_->getSavedPosition()),
                                              engine::CallFunc::create([this] {
                                                  fingerTip();
                                                  ringLocked_ = false;
                                              })));
}

// ---- the dish and the door ----

void P014_02::onDishSwitchTouchEnded() {
    // Comes first so that a second tap cannot run the sequence twice.
    dish_->setEnabled(false, true);
    arrowActive_ = false;
    stopFingerTip();
    hideJumpArrow();
    Common::sound.play(kDishSound);
    if (engine::Node* target = oven_->getChildByName(kOvenTargetName))
        dish_->runAction(engine::MoveTo::create(kDishInSeconds, target->getPosition()));
    else
        engine::log("P014_02: layout \"%s\" has no node \"%s\"", kLayoutFile, kOvenTargetName);
    // Does not depend on the target node: even if the dish has nowhere to slide, the door closes
    // and the page can be finished.
    runActionDelay(kDoorClosesAfter, [this] { doorClosed(); });
}

void P014_02::doorClosed() {
    Common::sound.play(kDoorSound);
    openDoor_->setVisible(false);
    closedDoor_->setVisible(true);
    // Done before the arrow is created, so a missing picture costs the hint but not the switch.
    ovenSwitch_->setEnabled(true, true);
    switchSpark_->setVisible(true);
    // The arrow becomes a child of oven_, like the switch, so the offset applies directly: a
    // switch at (300, 200) puts it at (360, 160).
    TipArrowSprite* arrow =
        TipArrowSprite::create(kArrowPicture, ovenSwitch_->getPosition() + kArrowOffset, 0.0f, 1.0f);
    if (!arrow) {
        engine::log("P014_02: picture \"%s\" cannot be loaded", kArrowPicture);
        return;
    }
    oven_->addChild(arrow, kArrowZOrder);
    arrow->updateRotation(0.0f);
    arrow->correctArrowRotation(kArrowCorrection);
    switchHintArrow_ = arrow;
    playButtonArrowTip(kSwitchArrowDelay);
}

// ---- baking ----

bool P014_02::onOvenSwitchTouchAble() {
    Common::sound.play(kSwitchSound);
    switchSpark_->setVisible(false);
    stopButtonArrowTip();
    return true;
}

void P014_02::onOvenSwitchTouchEnded() {
    // The touch-able handler accepts each touch, so this is what prevents a second bake.
    ovenSwitch_->setEnabled(false, true);
    ovenGlow_->setVisible(true);
    // Visible but fully transparent, so that the fade-in starts from nothing. It takes 4 s, and
    // with the further second bakingDone() runs 5 s after the tap.
    ovenGlow_->setOpacity(0);
    if (smoke_) smoke_->resetSystem();
    Common::sound.play(kOvenSound);
    ovenGlow_->runAction(engine::Sequence::create(
        engine::FadeIn::create(kGlowSeconds), engine::Show::create(),
        engine::CallFunc::create([this] { runActionDelay(kDoneAfterGlow, [this] { bakingDone(); }); })));
    ovenSwitch_->loadSpriteTexture(kSwitchOnPicture, false, true);
}

void P014_02::bakingDone() {
    openDoor_->setVisible(true);
    Common::sound.play(kDoorOpensSound);
    // The oven sound is ended here and not left to run out, so it does not carry on over the
    // finishing sounds.
    Common::sound.stop(kOvenSound);
    Common::sound.stop(kDoneSound);
    runActionDelay(kDoneSoundAfter, [] { Common::sound.play(kDoneSound); });
    closedDoor_->setVisible(false);
    ovenGlow_->setVisible(false);
    ovenSwitch_->loadSpriteTexture(kSwitchOffPicture, false, true);
    if (yellowStars_) yellowStars_->resetSystem();
    if (_starProgressBar) _starProgressBar->lightToStar(kBakedStar, true, true);
    Common::sound.play(kCompleteSound);
    if (engine::ParticleSystemQuad* complete = HVUtils::playParticle(kCompleteParticle, _sceneJson, kParticleZOrder))
        complete->resetSystem();
    // The effects get 2.5 s before the scene changes, which is about 7.5 s after the switch was
    // tapped.
    HVUtils::delayExecuteWithNode(this, kNextStepAfter,
                                  engine::CallFunc::create([] { Loading::gotoScene(GAME_BAGEL_3, nullptr); }));
}

// ---- the pet ----

bool P014_02::onPlaySwitchTouchAble() {
    // Touches are refused until petCompleted() reports the end of the tap animation.
    if (petBusy_) return false;
    petBusy_ = true;
    return true;
}

void P014_02::onPlaySwitchTouchEnded() {
    // This also cuts off a fidget in progress. petIdleShown_ may then still be true, and the end
    // of the tap animation clears it.
    pet_->stopAllAnimation();
    const bool walk = engine::RandomHelper::random_int(0, 1) == 1;
    pet_->playAnimation(walk ? kWalkAnimation : kClickAnimation, false, kTapTrack);
}

void P014_02::petCompleted(int track) {
    // Completions on the loop track are ignored; otherwise each finished lap of the idle would set
    // petIdleTime_ back to 0 and delay the fidget.
    if (track != kIdleExtraTrack && track != kTapTrack) return;
    petIdleShown_ = false;
    petIdleTime_ = 0.0f;
    pet_->playAnimation(kIdleAnimation, true, kLoopTrack);
    // A fidget that ends does not clear petBusy_, since a tap may be in progress at that moment.
    if (track == kTapTrack) petBusy_ = false;
}

// ---- each frame ----

void P014_02::update(float dt) {
    PBase::update(dt);
    if (!ready_) return;
    if (arrowActive_) {
        // Counted from 0, the 60th frame triggers the jump. At 60 frames per second that is one
        // second, longer than the 0.6 s jump; at higher rates jumpSprite() may still be busy and
        // ignores the call.
        if (++frameCount_ > kFramesPerJump - 1) {
            jumpSprite();
            frameCount_ = 0;
        }
    } else {
        // Repeated each frame because a jump already under way when the dish is tapped ends with
        // Show, which would bring the arrow back.
        hideJumpArrow();
    }
    // While a fidget is playing the timer stands still; petCompleted() starts it again from 0.
    if (petIdleShown_) return;
    petIdleTime_ += dt;
    if (petIdleTime_ < kPetIdleSeconds) return;
    pet_->playAnimation(kClickAnimation, false, kIdleExtraTrack);
    petIdleShown_ = true;
    petIdleTime_ = 0.0f;
}

namespace {
// A namespace-scope object, constructed during static initialisation, that ties the game number to
// the page's factory and its preloader.
const PLoader registration(GAME_BAGEL_2, &P014_02::createSceneNode, &P014_02::asyncLoadSceneResource);
}  // namespace
