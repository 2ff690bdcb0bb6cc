/*
 * Runs one step of the toast game as a chain of engine actions and callbacks in which each stage
 * starts the next. Setup looks up the nodes once and records success in ready_; the later stages
 * use those pointers unchecked, so they may run only when it is true. The tray's arrival enables
 * the dish's touch handlers, an accepted swipe starts the push and the door, and the switch gets
 * its click handler only after the door has closed. Baking, opening and the finale then follow by
 * themselves until the next scene is requested. Three dish flags tie the touch handlers to the
 * delayed hints.
 */
#include "cooking/toast/P009_02.h"

#include <cstdint>
#include <new>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "engine/actions/Actions.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/HVUtils.h"
#include "ui/Interaction.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p009_toast002.json";

// Nodes of the layout.
constexpr const char* kDoughTrayName = "roll";
constexpr const char* kOpenDoorName = "open";
constexpr const char* kClosedDoorName = "close";
constexpr const char* kDishName = "dish_f";
constexpr const char* kDoughName = "miantuanroll";
constexpr const char* kDishArrowName = "stickarrowdown";
constexpr const char* kFingerName = "finger";
constexpr const char* kOvenSwitchName = "oven_off";
constexpr const char* kOvenGlowName = "oven002_B";
constexpr const char* kSwitchSparkleName = "Particle";

// Action tags.
constexpr int kTagFirstHint = 154212;
// Kept apart from the first hint's tag because delayed calls are stopped by tag; thingTouch
// therefore has to stop both.
constexpr int kTagHint = 154213;
constexpr int kTagFingerBlink = 3333;
/// The finger's engine tag while the switch hint runs, and otherwise.
constexpr int kFingerHintOn = 1;
constexpr int kFingerHintOff = 0;

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr float kTrayInSeconds = 0.5f;
constexpr float kFirstHintAfter = 1.5f;

// Arrow hint.
constexpr uint8_t kOpaque = 255;
constexpr float kArrowJumpSeconds = 1.0f;
constexpr float kArrowJumpHeight = 18.0f;
constexpr int kArrowJumps = 2;
constexpr float kArrowPause = 3.0f;

// Swipe.
constexpr const char* kTraySound = "Common:074";
constexpr float kTrayPushSeconds = 0.5f;
// An offset, not a target: a tray resting at y 200 when the swipe is accepted ends at y 350.
const Vec2 kTrayPush(0.0f, 150.0f);
constexpr const char* kStarsParticle = "yellowstar";
constexpr int kParticleZOrder = 200;
constexpr const char* kStarsSound = "Common:090";
constexpr float kDoorClosesAfter = 1.0f;
constexpr float kHintAgainAfter = 5.0f;

// Door closing: an instant half turn.
constexpr float kDoorRadius = 1.0f;
constexpr float kDoorHalfTurn = 180.0f;
constexpr const char* kDoorClosedSound = "Common:072";
constexpr float kSwitchStageAfter = 0.5f;

// Switch stage.
constexpr TRAniTypeTip kPulse = 0;
constexpr int kPulseRepeats = 0;
constexpr float kPulsePause = 5.0f;
constexpr float kPulsePeriod = 1.0f;
constexpr const char* kFingerSound = "Common:027";
constexpr float kBlinkSeconds = 2.0f;
constexpr int kBlinks = 4;
constexpr float kFingerPause = 5.0f;

// Switch press and baking.
constexpr const char* kSwitchSound = "Common:076";
// Must stay below kBakeSeconds: opendoor stops this sound once, when the baking ends, and a later
// start would escape that stop. Here it starts at 0.3 s and the stop comes at about 4 s.
constexpr float kOvenRunsAfter = 0.3f;
constexpr const char* kOvenRunningSound = "Common:073";
constexpr const char* kSwitchOnPicture = "game/03_minigames/p009/oven_on.png";
constexpr const char* kSmokeParticle = "smoke";
constexpr float kBakeSeconds = 4.0f;
constexpr const char* kBakedPicture = "game/03_minigames/p009/miantuan_roll002.png";
constexpr const char* kBakedSound = "Common:085";
constexpr const char* kClickParticle = "click";

// Door opening and finale.
constexpr const char* kSwitchOffPicture = "game/03_minigames/p009/oven_off.png";
constexpr const char* kDoorOpensSound = "Common:082";
constexpr float kDoorOpenSeconds = 0.5f;
constexpr float kDoorOpenRadius = -1.0f;
constexpr const char* kOpenedSound = "Common:075";
constexpr float kCompleteAfter = 2.0f;
constexpr const char* kCompleteParticle = "complete";
constexpr const char* kCompleteSound = "Common:091";
constexpr float kNextStepAfter = 1.0f;

/// The turn of the door about its vertical axis by half a turn, seen from the radius's side.
engine::OrbitCamera* doorHalfTurn(float seconds, float radius) {
    // The angle starts at 0 and changes by 180 degrees while radius and tilt stay constant. The
    // start is given outright, so a second turn does not continue from where the first one ended.
    return engine::OrbitCamera::create(seconds, radius, 0.0f, 0.0f, kDoorHalfTurn, 0.0f, 0.0f);
}

}  // namespace

engine::Node* P009_02::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P009_02();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

GameNumber P009_02::getGameNumber() const { return GAME_TOAST_2; }

bool P009_02::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    // initSceneJson returns nothing, so ready_ carries its outcome; it stays false when the layout
    // is null or a node is absent.
    return ready_;
}

void P009_02::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!_sceneJson) {
        engine::log("P009_02: layout \"%s\" cannot be built", file.c_str());
        return;
    }
    ready_ = initdata();
    if (!ready_) return;
    // Both calls dereference the nodes without checks, which is why a failed initdata returns
    // first.
    initPos();
    inithide();
}

// ---- set-up ----

bool P009_02::initdata() {
    GXLayerJson* layout = _sceneJson;
    dishTouched_ = dishHintShown_ = dishIn_ = false;
    doughTray_ = layout->getSubLayer(kDoughTrayName);
    openDoor_ = layout->getSubSprite(kOpenDoorName);
    closedDoor_ = layout->getSubSprite(kClosedDoorName);
    // The tray's children are sought only when the tray exists. The cast also gives null for a
    // node of another class, so the check below reports such a node as missing too.
    dishSprite_ = doughTray_ ? dynamic_cast<GXSprite*>(doughTray_->getChildByName(kDishName)) : nullptr;
    dough_ = doughTray_ ? dynamic_cast<GXSprite*>(doughTray_->getChildByName(kDoughName)) : nullptr;
    dishArrow_ = layout->getSubSprite(kDishArrowName);
    finger_ = layout->getSubSprite(kFingerName);
    ovenSwitch_ = layout->getSubSprite(kOvenSwitchName);
    ovenGlow_ = layout->getSubSprite(kOvenGlowName);
    switchSparkle_ = ovenSwitch_ ? dynamic_cast<engine::ParticleSystemQuad*>(ovenSwitch_->getChildByName(kSwitchSparkleName))
                                 : nullptr;
    const std::pair<const void*, const char*> required[] = {
        {doughTray_, kDoughTrayName}, {openDoor_, kOpenDoorName},   {closedDoor_, kClosedDoorName},
        {dishSprite_, kDishName},     {dough_, kDoughName},         {dishArrow_, kDishArrowName},
        {finger_, kFingerName},       {ovenSwitch_, kOvenSwitchName}, {ovenGlow_, kOvenGlowName},
        {switchSparkle_, kSwitchSparkleName},
    };
    // Only the first gap is logged. Parents stand before their children in the table, so a missing
    // tray is reported as "roll" and not as its dish, which is null as well in that case.
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P009_02: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }
    // Derived from the tray's order, whatever the layout gives: a tray at 5 puts the open door at
    // 6, in front of the dish sliding in.
    openDoor_->setLocalZOrder(doughTray_->getLocalZOrder() + 1);
    finger_->setTag(kFingerHintOff);
    switchSparkle_->stopSystem();
    keepOutOfPhotos(dishArrow_);
    keepOutOfPhotos(finger_);
    keepOutOfPhotos(switchSparkle_);
    return true;
}

void P009_02::initPos() {
    // Saved before the shift, because beginGame moves the tray back to this place. With a window
    // 640 high, a tray laid out at y 200 waits at y -120.
    doughTray_->saveCurrentPosition();
    doughTray_->setPositionY(doughTray_->getPositionY() - _winSize.height / 2);
    dishArrow_->saveCurrentPosition();
}

void P009_02::inithide() {
    closedDoor_->setVisible(false);
    finger_->setVisible(false);
    dishArrow_->setVisible(false);
    // The glow is made transparent instead of invisible, since toast only raises its opacity; an
    // invisible node would stay unseen through the whole fade.
    ovenGlow_->setOpacity(0);
}

// ---- entry and the dish ----

void P009_02::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // The bar is optional, whereas the game needs all the looked-up nodes and so starts only with
    // ready_ set.
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(1, false, true);
    }
    if (ready_) beginGame();
}

void P009_02::beginGame() {
    // The dish takes touches only once the tray stands still.
    doughTray_->runAction(engine::Sequence::create(engine::MoveTo::create(kTrayInSeconds, doughTray_->getSavedPosition()),
                                                   engine::CallFunc::create([this] { addEvent4dish(); })));
}

void P009_02::addEvent4dish() {
    runActionDelay(kFirstHintAfter, [this] { hint(); })->setTag(kTagFirstHint);
    dishSprite_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return thingTouch(); });
    dishSprite_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent* event) { return thingMove(event); });
    dishSprite_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { thingEnded(); });
    dishSprite_->noClickMoveEffect();
}

void P009_02::hint() {
    // Holds while a finger is on the dish and after a swipe; thingEnded clears the flag when a
    // touch ends without one, which lets the next hint through.
    if (dishTouched_) return;
    dishArrow_->setVisible(true);
    // One cycle lasts 4 s: two hops within 1 s while the arrow fades out, then a 3 s pause. The
    // instant fade to 255 at the start brings back the arrow that the previous cycle left
    // transparent, and the zero offset makes a completed jump land where it began.
    dishArrow_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(0.0f, kOpaque),
        engine::Spawn::create(engine::JumpBy::create(kArrowJumpSeconds, Vec2(0, 0), kArrowJumpHeight, kArrowJumps),
                              engine::FadeOut::create(kArrowJumpSeconds)),
        engine::DelayTime::create(kArrowPause))));
    dishHintShown_ = true;
}

bool P009_02::thingTouch() {
    dishTouched_ = true;
    stopActionByTag(kTagHint);
    stopActionByTag(kTagFirstHint);
    // Stopping the timers above prevents only hints still to come; an arrow already hopping
    // repeats forever and has to be stopped here.
    if (dishHintShown_) {
        dishArrow_->stopAllActions();
        dishArrow_->setVisible(false);
    }
    return true;
}

// Accepts a step whose slope dx / dy lies strictly between -1 and 1, with dy tested first so that
// it never divides by zero. A step of (3, 10) gives 0.3 and counts, as does (-3, -10); (10, 5)
// gives 2 and (5, 5) gives exactly 1, and both are ignored.
bool P009_02::thingMove(GXTouchEvent* event) {
    const float dx = event->stepX;
    const float dy = event->stepY;
    // Only a mostly vertical step, up or down, is the swipe; the dish itself never follows the finger.
    if (dishIn_ || dy == 0.0f || !(-1.0f < dx / dy && dx / dy < 1.0f)) return false;
    // Set before the touch is ended, so that thingEnded returns at once and schedules no hint for
    // a dish already on its way. It also stops further steps from starting a second push.
    dishIn_ = true;
    dishSprite_->endThisTouch(event->touch);
    dishSprite_->setEnabled(false, true);
    // The push takes 0.5 s and the door waits 1 s more, so closedoor runs about 1.5 s after the
    // swipe.
    doughTray_->runAction(engine::Sequence::create(
        engine::CallFunc::create([] { Common::sound.play(kTraySound); }), engine::MoveBy::create(kTrayPushSeconds, kTrayPush),
        engine::CallFunc::create([this] { burstAtDoor(); }), engine::DelayTime::create(kDoorClosesAfter),
        engine::CallFunc::create([this] { closedoor(); })));
    return false;
}

void P009_02::thingEnded() {
    if (dishIn_) return;
    // Clearing the touched flag is what allows hint to show the arrow again; without it the
    // delayed call would return without effect.
    dishTouched_ = dishHintShown_ = false;
    restartDelayed(kTagHint, kHintAgainAfter, &P009_02::hint);
}

// ---- the oven ----

void P009_02::closedoor() {
    // The turn takes no time, and the open picture gives way to the closed one right after it. The
    // switch becomes usable 0.5 s later, through switchStage.
    openDoor_->runAction(engine::Sequence::create(doorHalfTurn(0.0f, kDoorRadius), engine::CallFunc::create([this] {
                                                      openDoor_->setVisible(false);
                                                      closedDoor_->setVisible(true);
                                                      Common::sound.play(kDoorClosedSound);
                                                  }),
                                                  engine::DelayTime::create(kSwitchStageAfter),
                                                  engine::CallFunc::create([this] { switchStage(); })));
}

void P009_02::switchStage() {
    Interaction::tip(ovenSwitch_, kPulse, 0.0f, kPulseRepeats, true, kPulsePause, kPulsePeriod, nullptr, nullptr);
    finger_->setTag(kFingerHintOn);
    switchSparkle_->resetSystem();
    fingerHint();
    // Copied into the click handler, which runs long after this method has returned; a reference
    // to this local would dangle by then.
    const Vec2 doorPosition = closedDoor_->getPosition();
    ovenSwitch_->setOnClick([this, doorPosition](engine::Node*, GXTouchEvent*) { switchPressed(doorPosition); });
}

void P009_02::fingerHint() {
    // Stopping an earlier blink first keeps two loops from running together if the hint is started
    // again.
    finger_->stopActionByTag(kTagFingerBlink);
    finger_->setVisible(true);
    // One cycle lasts 7 s: a sound, four blinks in 2 s, then 5 s hidden. Blink drives the
    // visibility itself, so the finger reappears in the next cycle despite the Hide.
    engine::Action* blink = finger_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFunc::create([] { Common::sound.play(kFingerSound); }), engine::Blink::create(kBlinkSeconds, kBlinks),
        engine::Hide::create(), engine::DelayTime::create(kFingerPause))));
    blink->setTag(kTagFingerBlink);
}

void P009_02::switchPressed(const Vec2& doorPosition) {
    Common::sound.play(kSwitchSound);
    runActionDelay(kOvenRunsAfter, [] { Common::sound.play(kOvenRunningSound); });
    // Disabled at the first press, because a second one would start another bake and, through it,
    // another opening and finale.
    ovenSwitch_->setEnabled(false, true);
    ovenSwitch_->loadSpriteTexture(kSwitchOnPicture, false, true);
    finger_->setTag(kFingerHintOff);
    engine::ParticleSystemQuad* smoke = HVUtils::playParticle(kSmokeParticle, _sceneJson, kParticleZOrder);
    if (smoke) smoke->setPosition(doorPosition);
    // Held weakly because the smoke may be gone before finale asks for it. If no particle could be
    // made, the reference is simply reset to null.
    smoke_.reset(smoke);
    Interaction::stopTip(ovenSwitch_);
    // Ends the endless blink, which may stop in either phase, so the finger is then hidden
    // explicitly.
    finger_->stopAllActions();
    finger_->setVisible(false);
    switchSparkle_->stopSystem();
    toast();
    HVUtils::playParticle(kClickParticle, ovenSwitch_, kParticleZOrder);
}

void P009_02::toast() {
    // The fade is also the baking timer: the dough changes its picture only when full opacity is
    // reached, and the door starts to open after that. Changing kBakeSeconds moves everything that
    // follows.
    ovenGlow_->runAction(engine::Sequence::create(engine::FadeTo::create(kBakeSeconds, kOpaque), engine::CallFunc::create([this] {
                                                      dough_->loadSpriteTexture(kBakedPicture, false, true);
                                                      Common::sound.play(kBakedSound);
                                                  }),
                                                  engine::Hide::create(), engine::CallFunc::create([this] { opendoor(); })));
}

void P009_02::opendoor() {
    Common::sound.stop(kOvenRunningSound);
    Common::sound.play(kSwitchSound);
    ovenSwitch_->loadSpriteTexture(kSwitchOffPicture, false, true);
    // Undoes the swap made in closedoor before the turn runs, so that the opening movement is
    // visible.
    closedDoor_->setVisible(false);
    openDoor_->setVisible(true);
    openDoor_->runAction(engine::Sequence::create(engine::CallFunc::create([] { Common::sound.play(kDoorOpensSound); }),
                                                  doorHalfTurn(kDoorOpenSeconds, kDoorOpenRadius),
                                                  engine::CallFunc::create([this] { finale(); })));
}

void P009_02::finale() {
    // Null when the smoke has already removed itself. Stopping ends the emission and lets the
    // particles in the air fade out.
    if (engine::ParticleSystemQuad* smoke = smoke_.get()) smoke->stopSystem();
    burstAtDoor();
    Common::sound.play(kOpenedSound);
    // The second delay is nested in the first, so the scene changes 2 + 1 = 3 s after the finale
    // begins.
    runActionDelay(kCompleteAfter, [this] {
        HVUtils::playParticle(kCompleteParticle, _sceneJson, kParticleZOrder);
        Common::sound.play(kCompleteSound);
        runActionDelay(kNextStepAfter, [] { Loading::gotoScene(GAME_TOAST_3, nullptr); });
    });
}

// Used after the push and again in the finale. It reads only the closed door's position, so it
// works whichever door picture is showing, and the sound plays even if no particle was made.
void P009_02::burstAtDoor() {
    if (engine::ParticleSystemQuad* stars = HVUtils::playParticle(kStarsParticle, _sceneJson, kParticleZOrder))
        stars->setPosition(closedDoor_->getPosition());
    Common::sound.play(kStarsSound);
}

// ---- hints and photos ----

void P009_02::restartDelayed(int tag, float seconds, void (P009_02::*call)()) {
    // Stopping the pending call first leaves at most one per tag, so repeated short touches on the
    // dish push the hint back instead of piling hints up.
    stopActionByTag(tag);
    runActionDelay(seconds, [this, call] { (this->*call)(); })->setTag(tag);
}

namespace {
// The oven step reads its layout while it is built; the loading screen queues nothing for it.
const PLoader registration(GAME_TOAST_2, &P009_02::createSceneNode, nullptr);
}  // namespace
