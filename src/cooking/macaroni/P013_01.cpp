/*
 * Runs the boiling page as a chain of callbacks and timed steps, in which each stage starts the
 * next. Set-up looks up the layout's nodes, moves the movable ones off screen and builds the
 * physics world; the opening then brings in the pot, the fire and the box. Releasing the box over
 * the pot starts the pour, which creates one physics body per raw picture, and the box's departure
 * brings in the shovel. Shovel drags go to the stir helper, whose counts start the cooked look and
 * finally set the done flag. From the pour on, the raw pictures carry the movement and the cooked
 * pictures copy it each frame.
 */
#include "cooking/macaroni/P013_01.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <cstdio>
#include <new>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "cooking/common/DragHintFinger.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/OffScreenParking.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "engine/physics/BodyBitMask.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "physics/SimpleBox2d.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

// Assets.
constexpr const char* kLayoutFile = "game/json/p013_macaroni.json";
constexpr const char* kWaterShapes = "game/03_minigames/p013/water.plist";
constexpr const char* kWaterShape = "water";
constexpr const char* kSingleShapes = "game/03_minigames/p013/single.plist";
constexpr const char* kSingleShape = "single";
constexpr const char* kCookedPicture = "game/03_minigames/p013/single001.png";
constexpr const char* kCompleteParticle = "particles/complete.plist";

// Nodes of the layout.
constexpr const char* kPotName = "bigguo";
constexpr const char* kShovelName = "shovel";
constexpr const char* kBoxName = "macaroni";
constexpr const char* kWaterName = "water";
constexpr const char* kPourParticleName = "particle";
constexpr const char* kShadowName = "shadow";
constexpr const char* kHintLayerName = "takepic";
constexpr const char* kFireName = "fire";
constexpr const char* kFireParticleName = "particle_fire";
constexpr const char* kFrontFireParticleName = "particle_fire_front";
constexpr const char* kWaterWallName = "water01";
constexpr const char* kShovelWaterParticleName = "particlewater";
constexpr const char* kNotePosName = "notePos";

// Physics world: the ground's and the pasta's filters; the pasta's damping.
constexpr int kGroundBits = 1;
constexpr int kPastaBits = 17;
constexpr float kPastaDamping = 0.9f;

// Set-up.
constexpr float kOffScreen = 300.0f;
// Sizes every loop over the pasta and fixes the layout names looked up, "001" to "023". It must
// stay within the 33 picture slots and the 50 body slots of the header's arrays, because nothing
// checks the index at run time.
constexpr int kPastaCount = 23;
constexpr int kHintLayerZOrder = 9900;

// Opening.
constexpr float kPotMoveSeconds = 1.0f;
constexpr float kBoilSoundAfter = 0.3f;
constexpr const char* kBoilSound = "P012:011";
constexpr float kBoilVolume = 0.7f;
constexpr float kBoilFadeSeconds = 0.7f;
constexpr float kPotSoundAfter = 1.0f;
constexpr const char* kPotSound = "Common:083";
constexpr float kBoxAfterFire = 1.5f;
constexpr float kMoveInDelay = 0.5f;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kMoveInSound = 0;
constexpr float kStarBarDelay = 1.0f;

// Finger hint.
constexpr float kFirstHintDelay = 1.5f;
constexpr float kHintMoveSeconds = 1.0f;
constexpr float kLaterHintDelay = 6.0f;

// The box.
constexpr const char* kPickSound = "Common:010";
constexpr float kToPourPointSeconds = 0.5f;
constexpr float kTipSeconds = 0.5f;
constexpr float kTipRotation = -110.0f;
constexpr float kBoxBackSeconds = 0.3f;

// Pour.
constexpr float kPastaSpread = 360.0f;
constexpr float kPastaAngleOffset = 0.01f;
constexpr float kPastaSpeed = 0.2f;
constexpr const char* kPourSound = "P013:002";
constexpr float kPourSeconds = 1.0f;

// After the pour.
constexpr float kBoxUprightSeconds = 0.5f;
constexpr float kShadowBackAfter = 0.5f;
constexpr float kBoxLeavesAfter = 1.0f;
constexpr float kMoveOutDelay = 0.5f;
constexpr float kMoveOutSeconds = 0.5f;
constexpr float kShovelAfterBox = 0.5f;

// Stirring.
constexpr float kStirRadius = 220.0f;
constexpr float kStirPathPerCount = 600.0f;
constexpr float kCookSeconds = 4.0f;
constexpr int kStirCounts = 5;
constexpr const char* kStirredSound = "P013:001";
constexpr float kCompleteAfter = 0.7f;

// Completion.
constexpr int kCompleteZOrder = 499;
constexpr const char* kCompleteSound = "Common:091";
constexpr float kNextStepAfter = 3.0f;

using cooking::childOf;
using cooking::worldPositionOf;

}  // namespace

// The first hint delay is only a starting value: fingerTip() replaces it with the longer one after
// its first use.
P013_01::P013_01() : stir_(kStirRadius, kStirPathPerCount), hintDelay_(kFirstHintDelay) {}

// Defined here and not in the header because the unique_ptr to SimpleBox2d needs the complete type
// to delete it, and the header only forward-declares that class.
P013_01::~P013_01() = default;

engine::Node* P013_01::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P013_01();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P013_01::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P013_01::getGameNumber() const { return GAME_MACARONI; }

// The base has to be initialised before the layout is built, and the layout before its nodes are
// looked up. The result of the set-up is also kept in ready_, which startGame() tests before it
// touches any node.
bool P013_01::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P013_01: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    ready_ = initStartGame();
    return ready_;
}

// ---- set-up ----

bool P013_01::initStartGame() {
    GXLayerJson* layout = _sceneJson;
    pot_ = layout->getSubLayer(kPotName);
    // The pot is tested here because the common null check of all nodes comes only after the
    // lookups.
    water_ = pot_ ? pot_->getChildByName(kWaterName) : nullptr;
    box_ = layout->getSubLayer(kBoxName);
    pourParticle_ = childOf<engine::ParticleSystemQuad>(box_, kPourParticleName);
    shovel_ = layout->getSubSprite(kShovelName);
    shovelWaterParticle_ = childOf<engine::ParticleSystemQuad>(shovel_, kShovelWaterParticleName);
    water01_ = layout->getSubSprite(kWaterWallName);
    shadow_ = layout->getSubSprite(kShadowName);
    hintLayer_ = layout->getSubLayer(kHintLayerName);
    fireParticle_ = childOf<engine::ParticleSystemQuad>(layout->getSubSprite(kFireName), kFireParticleName);
    frontFireParticle_ = layout->getSubParticle(kFrontFireParticleName);
    notePos_ = layout->getSubNode(kNotePosName);
    // Pairs each pointer with its layout name so that one loop can check them all. The first null
    // one is logged and ends the set-up, so the code after the loop, and the later stages, use
    // these members without testing them again.
    const std::pair<const void*, const char*> required[] = {
        {pot_, kPotName},
        {water_, kWaterName},
        {box_, kBoxName},
        {pourParticle_, kPourParticleName},
        {shovel_, kShovelName},
        {shovelWaterParticle_, kShovelWaterParticleName},
        {water01_, kWaterWallName},
        {shadow_, kShadowName},
        {hintLayer_, kHintLayerName},
        {fireParticle_, kFireParticleName},
        {frontFireParticle_, kFrontFireParticleName},
        {notePos_, kNotePosName},
    };
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P013_01: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }
    for (int i = 0; i < kPastaCount; ++i) {
        char name[32];
        // The layout counts from one with three digits: index 0 gives "001" and index 22 gives
        // "023".
        std::snprintf(name, sizeof name, "%03d", i + 1);
        rawPictures_[i] = childOf<GXSprite>(pot_, name);
        if (!rawPictures_[i]) {
            engine::log("P013_01: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
            return false;
        }
    }

    // Pot above the screen; box, shovel and shadow right of it.
    cooking::parkOffScreen(pot_, _visibleRect, kDirectionTop, kOffScreen);
    // Saved while the box is still upright; afterPour() turns it back to this angle after the tip
    // to -110 degrees.
    box_->saveCurrentRotation();
    cooking::parkOffScreen(box_, _visibleRect, kDirectionRight, kOffScreen);
    box_->noClickMoveEffect();
    // The box gets its touch callbacks already here, unlike the shovel, which gets them only once
    // it has slid in.
    box_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onPollenBoxSwitchTouchAble(); });
    box_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onPollenBoxSwitchWillMoveTo(); });
    box_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onPollenBoxSwitchTouchEnded(); });
    shovel_->noClickMoveEffect();
    cooking::parkOffScreen(shovel_, _visibleRect, kDirectionRight, kOffScreen);

    // Raw pasta hidden in the pot, each with its cooked look on top, transparent.
    for (int i = 0; i < kPastaCount; ++i) {
        GXSprite* raw = rawPictures_[i];
        raw->saveCurrentOpacity();
        raw->saveCurrentPosition();
        raw->saveCurrentScale();
        raw->saveCurrentRotation();
        raw->setVisible(false);
        GXSprite* cooked = GXSprite::create(kCookedPicture, true);
        if (!cooked) {
            engine::log("P013_01: picture \"%s\" cannot be loaded", kCookedPicture);
            return false;
        }
        // Raw and cooked picture share the pot as parent, so position, scale and rotation can be
        // copied between them without converting coordinates, both here and in update().
        pot_->addChild(cooked, raw->getLocalZOrder());
        cooked->setPosition(raw->getPosition());
        cooked->setScaleX(raw->getScaleX());
        cooked->setScaleY(raw->getScaleY());
        cooked->setRotation(raw->getRotation());
        // The cooked picture stays visible as a node, and only its zero opacity hides it until
        // startCookedLook() fades it in.
        cooked->setOpacity(0);
        cookedPictures_[i] = cooked;
    }

    // The pot's inside wall as the world's ground, without gravity.
    physics_.reset(SimpleBox2d::creatSimpleBox2d(water01_, kWaterShapes, kWaterShape));
    // Without gravity the pieces do not fall to one side of the pot; they move by their starting
    // speed, by collisions and by the shovel, and damping slows them down.
    physics_->setBox2dGravity(b2Vec2(0.0f, 0.0f));
    engine::setBodyBitMask(physics_->getBodyGround(), kGroundBits);

    pourParticle_->stopSystem();
    cooking::parkOffScreen(shadow_, _visibleRect, kDirectionRight, kOffScreen);
    hintLayer_->setLocalZOrder(kHintLayerZOrder);
    fireParticle_->stopSystem();
    frontFireParticle_->stopSystem();
    return true;
}

// ---- opening ----

void P013_01::startGame() {
    PBase::startGame();
    if (ready_) showStartGame();
    if (_starProgressBar) _starProgressBar->show(true, kStarBarDelay, false);
}

// The times are matched: the boiling sound starts after 0.3 s and fades for 0.7 s, so it reaches
// its volume at 1.0 s, when the pot's move ends and the pot sound plays.
void P013_01::showStartGame() {
    pot_->runAction(engine::Sequence::create(engine::MoveTo::create(kPotMoveSeconds, pot_->getSavedPosition()),
                                             engine::CallFunc::create([this] { potArrived(); })));
    runActionDelay(kBoilSoundAfter, [] {
        Common::sound.play(kBoilSound, 0.0f, 0.0f, true, nullptr, 0.0f);
        Common::sound.setVolumeFadeTo(kBoilSound, kBoilFadeSeconds, kBoilVolume, 0.0f, false, nullptr);
    });
    runActionDelay(kPotSoundAfter, [] { Common::sound.play(kPotSound); });
}

void P013_01::potArrived() {
    fireParticle_->resetSystem();
    frontFireParticle_->resetSystem();
    runActionDelay(kBoxAfterFire, [this] {
        // Shadow and box get the same delay and duration so that they slide in together; only the
        // box carries the callback that continues the page.
        moveInItem(shadow_, shadow_->getPosition(), shadow_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
                   nullptr, kMoveInSound);
        moveInItem(box_, box_->getPosition(), box_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
                   [this] { boxArrived(); }, kMoveInSound);
    });
}

void P013_01::boxArrived() {
    // Asks for the per-frame update() calls that step the physics world. They have to run before
    // the pour, since the bodies would not move without them.
    scheduleUpdate();
    fingerTip();
}

// ---- finger hint ----

void P013_01::fingerTip() {
    const Vec2 from = hintLayer_->convertToNodeSpace(worldPositionOf(box_));
    const Vec2 to = hintLayer_->convertToNodeSpace(worldPositionOf(water_));
    cooking::playDragHint(hintLayer_, from, to, hintDelay_, kHintMoveSeconds);
    hintDelay_ = kLaterHintDelay;
}

void P013_01::stopFingerTip() { HVTipHelper::stopFingerDragTip(hintLayer_); }

// ---- the box ----

bool P013_01::onPollenBoxSwitchTouchAble() {
    if (boxTaken_) return false;
    boxTaken_ = true;
    // Only drag steps tell whether the box is over the pot.
    boxOverPot_ = false;
    stopFingerTip();
    Common::sound.play(kPickSound);
    shadow_->setVisible(false);
    return true;
}

// Evaluated again on each drag step, so the last step before the release decides: dragging over
// the pot and away again counts as a miss. A tap without a drag step leaves the flag false.
bool P013_01::onPollenBoxSwitchWillMoveTo() {
    boxOverPot_ = GameUtils::isNodeIntersectOtherNode(box_, pot_, engine::Size(1, 1), engine::Size(1, 1));
    return true;
}

void P013_01::onPollenBoxSwitchTouchEnded() {
    if (boxOverPot_) {
        // MoveTo works in the coordinates of the box's parent, so the pour point is converted into
        // them. Moving and tipping take 0.5 s each, which puts pour() 1 s after the release.
        const Vec2 pourPoint = box_->getParent()->convertToNodeSpace(worldPositionOf(notePos_));
        box_->runAction(engine::Sequence::create(engine::MoveTo::create(kToPourPointSeconds, pourPoint),
                                                 engine::RotateTo::create(kTipSeconds, kTipRotation),
                                                 engine::CallFunc::create([this] { pour(); })));
        return;
    }
    box_->runAction(engine::MoveTo::create(kBoxBackSeconds, box_->getSavedPosition()));
    // Waits exactly as long as the move back. Only then is the box home, so the hint starts from
    // the right place, the shadow lies under the box again and a new take is allowed.
    runActionDelay(kBoxBackSeconds, [this] {
        fingerTip();
        boxTaken_ = false;
        shadow_->setVisible(true);
    });
}

// ---- pour ----

void P013_01::pour() {
    pourParticle_->resetSystem();
    for (int i = 0; i < kPastaCount; ++i) {
        GXSprite* raw = rawPictures_[i];
        const float turn = engine::RandomHelper::random_real(0.0f, kPastaSpread);
        // Water and pasta pictures are both children of the pot, so the water's position can be
        // used as it is. All pieces start at this one point and differ in angle and speed.
        raw->setPosition(water_->getPosition());
        raw->setRotation(turn);
        raw->setVisible(true);
        b2Body* body = physics_->addBodyByPlist(raw, b2_dynamicBody, kSingleShapes, kSingleShape,
                                                turn + kPastaAngleOffset);
        // bodyCount_ serves as the next free slot and, after the loop, as the number of bodies; it
        // runs from 0 to 23.
        pastaBodies_[static_cast<size_t>(bodyCount_)] = body;
        const auto a = static_cast<float>(GXUtils::randomInt(360));
        const auto b = static_cast<float>(GXUtils::randomInt(360));
        // The two components are drawn separately, and each stays within 0.2 either way. The speed
        // is therefore at most about 0.28, reached when both are at their limit.
        body->SetLinearVelocity(b2Vec2(kPastaSpeed * std::sin(a), kPastaSpeed * std::cos(b)));
        body->SetLinearDamping(kPastaDamping);
        body->SetAngularDamping(kPastaDamping);
        engine::setBodyBitMask(body, kPastaBits);
        ++bodyCount_;
    }
    Common::sound.play(kPourSound);
    runActionDelay(kPourSeconds, [this] { afterPour(); });
}

// Turning upright and moving home run together for 0.5 s, and the shadow reappears as they end. At
// 1.0 s box and shadow leave to the right, and 0.5 s after the box has gone the shovel slides in.
void P013_01::afterPour() {
    picturesFollow_ = true;
    pourParticle_->stopSystem();
    pourParticle_->setVisible(false);
    box_->runAction(engine::Spawn::create(engine::RotateTo::create(kBoxUprightSeconds, box_->getSavedRotation()),
                                          engine::MoveTo::create(kBoxUprightSeconds, box_->getSavedPosition())));
    runActionDelay(kShadowBackAfter, [this] { shadow_->setVisible(true); });
    runActionDelay(kBoxLeavesAfter, [this] {
        // Beyond the right edge of the visible area by the parking distance: with an edge at 1000
        // the target is 1300. The height is kept, so both leave in a straight line.
        const float outX = _visibleRect.getMaxX() + kOffScreen;
        moveOutItem(shadow_, shadow_->getPosition(), Vec2(outX, shadow_->getPositionY()), kMoveOutDelay,
                    kMoveOutSeconds, nullptr, 0);
        moveOutItem(box_, box_->getPosition(), Vec2(outX, box_->getPositionY()), kMoveOutDelay, kMoveOutSeconds,
                    [this] {
                        runActionDelay(kShovelAfterBox, [this] {
                            moveInItem(shovel_, shovel_->getPosition(), shovel_->getSavedPosition(), kMoveInDelay,
                                       kMoveInSeconds, [this] { setShovelTouches(); }, kMoveInSound);
                        });
                    },
                    0);
    });
}

// Called when the shovel has arrived, so no stirring is counted while it is still sliding in.
void P013_01::setShovelTouches() {
    shovel_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onShovelBoxSwitchTouchAble(); });
    shovel_->setOnWillMoveTo(
        [this](engine::Node*, GXTouchEvent* event) { return onShovelBoxSwitchWillMoveTo(event); });
    shovel_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onShovelBoxSwitchTouchEnded(); });
}

// ---- stirring ----

bool P013_01::onShovelBoxSwitchTouchAble() {
    Common::sound.play(kPickSound);
    // Pairs with the release in onShovelBoxSwitchTouchEnded(); the joint exists only between the
    // two.
    stir_.take(physics_.get(), shovel_);
    return true;
}

bool P013_01::onShovelBoxSwitchWillMoveTo(GXTouchEvent* event) {
    bool inWater = false;
    const bool counted = stir_.step(shovel_, water_, event, &inWater);
    // Restarted only after it has run out; a reset on every drag step would keep throwing the
    // running splash back to its start.
    if (inWater && !shovelWaterParticle_->isActive()) shovelWaterParticle_->resetSystem();
    if (counted) {
        ++stirCount_;
        if (!cookedLookStarted_) startCookedLook();
        // The count rises by one at a time, so the equality cannot be skipped. Stirring on in the
        // same drag may take the count past five, but done_ stays set.
        if (stirCount_ == kStirCounts) done_ = true;
    }
    return true;
}

// Cross-fades both sets over the same 4 s. The raw pictures end up hidden but must stay in the
// pot, since update() still reads their positions. The flag set at the end keeps later counts from
// starting the fades again.
void P013_01::startCookedLook() {
    for (int i = 0; i < kPastaCount; ++i) {
        rawPictures_[i]->runAction(
            engine::Sequence::create(engine::FadeOut::create(kCookSeconds), engine::Hide::create()));
        cookedPictures_[i]->runAction(
            engine::Sequence::create(engine::FadeIn::create(kCookSeconds), engine::Show::create()));
    }
    cookedLookStarted_ = true;
}

void P013_01::onShovelBoxSwitchTouchEnded() {
    // The joint is released on every touch end, finished or not. The step ends here and not at the
    // fifth count, so the player is never interrupted in mid-drag; before that count the shovel
    // can simply be taken again.
    stir_.release(physics_.get(), shovel_);
    if (!done_) return;
    // Disabled before the delay so that another take and release cannot call complete() a second
    // time.
    shovel_->setEnabled(false, true);
    Common::sound.play(kStirredSound);
    runActionDelay(kCompleteAfter, [this] { complete(); });
}

void P013_01::complete() {
    HVUtils::playParticle(kCompleteParticle, _sceneJson, kCompleteZOrder);
    Common::sound.play(kCompleteSound);
    HVUtils::delayExecuteWithNode(this, kNextStepAfter,
                                  engine::CallFunc::create([] { Loading::gotoScene(GAME_MACARONI_2, nullptr); }));
}

// ---- each frame ----

void P013_01::update(float dt) {
    PBase::update(dt);
    // The world is stepped before the copying, so the cooked pictures show this frame's positions
    // and not the previous ones.
    if (physics_) physics_->update(dt);
    // Set one second after the pour. Until then the cooked pictures stay where the set-up put
    // them, which does not show because they are fully transparent.
    if (!picturesFollow_) return;
    for (int i = 0; i < kPastaCount; ++i) {
        GXSprite* raw = rawPictures_[i];
        GXSprite* cooked = cookedPictures_[i];
        cooked->setPosition(raw->getPosition());
        cooked->setScaleX(raw->getScaleX());
        cooked->setScaleY(raw->getScaleY());
        cooked->setRotation(raw->getRotation());
    }
}

namespace {
// Constructed during static initialisation, this object hands the page's factory and its preload
// function to the loader under the game number; no other code here refers to it by name.
const PLoader registration(GAME_MACARONI, &P013_01::createSceneNode, &P013_01::asyncLoadSceneResource);
}  // namespace
