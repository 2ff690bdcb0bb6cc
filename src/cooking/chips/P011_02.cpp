/*
 * Runs the frying step of the chips dish: fries fly in, a first tap on the switch starts the heat,
 * and the moment of a second tap decides which result is stored. Control passes from init(), which
 * binds the layout's nodes, through a delayed fly-in to onSetUp(), which makes the physics world
 * and overlays and unlocks the switch. While frying, update() moves a needle past three marks, and
 * its position drives sounds, tips, colours and the right to stop. Touch handlers and update()
 * communicate through member flags such as switchLocked_, frying_, rawPassed_ and charred_, so the
 * order in which these change matters.
 */
#include "cooking/chips/P011_02.h"

#include <box2d/b2_body.h>

#include <cmath>
#include <cstdio>
#include <new>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "engine/physics/BodyBitMask.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "physics/SimpleBox2d.h"
#include "state/GameSaveData.h"
#include "state/HVUtils.h"
#include "ui/Interaction.h"
#include "ui/StarProgressBar.h"
#include "ui/TipArrowSprite.h"

namespace {

using engine::Vec2;

// Layout and its nodes.
constexpr const char* kLayoutFile = "game/json/p011_chips002.json";
constexpr const char* kFriesLayerName = "potato";
// Filled with a number starting at 1, this gives "01" for the first fry but "010", not "10", for a
// tenth; the names in the layout have to follow the same pattern.
constexpr const char* kFryNameFormat = "0%d";
constexpr const char* kFriedPicture = "game/03_minigames/p011/shutiaos003.png";
constexpr const char* kCharredPicture = "game/03_minigames/p011/shutiaoj003.png";
constexpr const char* kSwitchName = "switch";
constexpr const char* kNeedleName = "zhizhen";
constexpr const char* kRawMarkName = "rawEnd";
constexpr const char* kGoodMarkName = "goodEnd";
constexpr const char* kCharredMarkName = "charredEnd";
constexpr const char* kLayoutParticleNames[] = {"Particle_1", "Particle_2"};
constexpr const char* kOilName = "oil";
constexpr const char* kPotName = "guo";
constexpr const char* kBackgroundName = "bg001";
constexpr const char* kPhotoLayerName = "takepic";

// Set-up.
constexpr float kFryStartAbove = 600.0f;
constexpr int kPhotoLayerZOrder = 9900;

// Entry.
constexpr float kFlyInAfter = 1.0f;
constexpr float kStarBarDelay = 1.0f;
constexpr int kEntryStar = 1;

// Fly-in.
constexpr const char* kFlyInSound = "P011:005";
constexpr float kFlyMinSeconds = 1.0f;
constexpr float kFlyMaxSeconds = 4.0f;
constexpr int kArrivalEffectAt = 29;
constexpr int kEffectZOrder = 499;
constexpr const char* kArrivalParticles = "particles/circle001.plist";
constexpr const char* kArrivalSound = "Common:090";
constexpr const char* kArrivalTrail = "particles/fishtail001.plist";
// Matches the longest flight, kFlyMaxSeconds, and counts from the same moment. With a shorter
// value, bodies would be made for fries still in the air.
constexpr float kSetUpAfter = 4.0f;
constexpr const char* kSmokeParticles = "particles/smoke.plist";
constexpr const char* kBoomParticles = "particles/boom.plist";
constexpr const char* kChipsParticles = "particles/chips.plist";
constexpr const char* kYellowStarParticles = "particles/yellowstar.plist";

// Set-up callback: the finger arrow, the world and the fries' bodies.
constexpr const char* kArrowPicture = "game/01_common/ui/finger_001.png";
constexpr Vec2 kArrowOffset = {50.0f, 80.0f};
constexpr int kArrowZOrder = 9999;
constexpr float kArrowSlideCorrection = -145.0f;
constexpr float kFirstArrowDelay = 3.0f;
constexpr float kArrowPause = 3.0f;
constexpr float kArrowTiltSeconds = 1.0f;
constexpr const char* kOilShapes = "game/03_minigames/p011/oil.plist";
constexpr const char* kOilShape = "oil";
constexpr int kGroundBits = 1;
constexpr const char* kFryShapes = "game/03_minigames/p011/shutiaos003.plist";
constexpr const char* kFryShape = "shutiaos003";
constexpr float kStartSpeed = 0.2f;
constexpr int kFryBits = 1;
constexpr int kDirections = 360;

// Per frame.
constexpr int kIdleJiggleFrames = 5;
constexpr float kIdleSpeed = 0.1f;
constexpr int kColourStepFrames = 3;
constexpr float kOpacityPerSpeed = 10.0f;
constexpr int kOpacityFloor = 2;
constexpr float kCharringAmplitude = 1.0f;
constexpr const char* kRawPassedSound = "P011:013";
constexpr float kRawArrowDelay = 1.0f;
constexpr float kTipTimerStep = 0.1f;
constexpr float kTipTimerPulse = 2.0f;
constexpr int kPulseKind = 0;
constexpr float kPulsePause = 5.0f;
constexpr float kPulseUnitSeconds = 1.0f;
constexpr const char* kGoodSound = "P011:007";
constexpr float kGoodVolume = 0.6f;
constexpr float kGoodFadeSeconds = 0.1f;

// The switch.
constexpr float kPressScale = 1.1f;
constexpr float kPressSeconds = 0.3f;
constexpr const char* kPressParticles = "particles/click.plist";
constexpr const char* kPressSound = "Common:076";
constexpr const char* kFryingSound = "P011:004";
constexpr const char* kStartSound = "P011:012";
constexpr float kStartFadeSeconds = 0.7f;
constexpr const char* kOnPicture = "game/03_minigames/p011/on.png";
constexpr float kStopFadeSeconds = 0.8f;
constexpr const char* kStopPicture = "game/03_minigames/p011/stop.png";
constexpr int kResultStar = 2;
constexpr float kNextStepAfter = 2.5f;
constexpr const char* kLayerTapParticles = "particles/click002.plist";

/// The result by the moment of the stop: before a colour step ran past the good mark, and after.
constexpr int kResultByCharred[] = {1, 2};

/// The key's latest sound set to the first volume, then faded to the second; never stopped.
void fadeFryingSound(float from, float to, float seconds) {
    // Without an entry for the key there is no effect id to address, so the immediate jump to the
    // first volume is skipped and the fade alone is requested.
    const auto it = Common::sound.conParams.find(kFryingSound);
    if (it != Common::sound.conParams.end()) engine::AudioEngine::setVolume(it->second.effectId, from);
    Common::sound.setVolumeFadeTo(kFryingSound, seconds, to, 0.0f, false, nullptr);
}

/// The overlay on its fry: same position, scale and rotation.
void followFry(const GXSprite* fry, GXSprite* overlay) {
    overlay->setPosition(fry->getPosition());
    overlay->setScaleX(fry->getScaleX());
    overlay->setScaleY(fry->getScaleY());
    overlay->setRotation(fry->getRotation());
}

/// The opacity less (negative) or more, truncated to a whole number in 0..255.
void addOpacity(engine::Node* node, float change) {
    // With a change of -2.5, 255 becomes 252.5 and is stored as 252; with +2.5, 0 is stored as 2.
    // Dropped fractions therefore quicken a fade-out and slow a fade-in. The clamp has to come
    // before the cast, because converting a float whose whole part does not fit uint8_t is
    // undefined.
    const float value = static_cast<float>(node->getOpacity()) + change;
    node->setOpacity(static_cast<uint8_t>(value < 0.0f ? 0.0f : value > 255.0f ? 255.0f : value));
}

}  // namespace

engine::Node* P011_02::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P011_02();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P011_02::asyncLoadSceneResource() {
    // Names the same constant as init(), so what is preloaded is the layout the page then builds.
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

P011_02::P011_02() = default;

// Releasing the world in the destructor's body ends it while the page's other members and its base
// still exist, whatever order the members are declared in.
P011_02::~P011_02() { world_.reset(); }

GameNumber P011_02::getGameNumber() const { return GAME_CHIPS_2; }

bool P011_02::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P011_02: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    // Kept as a flag as well as returned, because onEnterTransitionDidFinish() tests it before it
    // starts the fly-in, which uses the bound nodes without null checks.
    ready_ = initStopSwitch();
    return ready_;
}

void P011_02::initSceneJson(const std::string& file) { PBase::initSceneJson(file); }

void P011_02::onEnter() { PBase::onEnter(); }

void P011_02::onExit() { PBase::onExit(); }

// ---- set-up ----

bool P011_02::initStopSwitch() {
    GXLayerJson* layout = _sceneJson;
    friesLayer_ = layout->getSubLayer(kFriesLayerName);
    switch_ = layout->getSubSprite(kSwitchName);
    needle_ = layout->getSubSprite(kNeedleName);
    rawMark_ = layout->getSubLayer(kRawMarkName);
    goodMark_ = layout->getSubLayer(kGoodMarkName);
    charredMark_ = layout->getSubLayer(kCharredMarkName);
    oil_ = layout->getSubSprite(kOilName);
    pot_ = layout->getSubNode(kPotName);
    background_ = layout->getSubNode(kBackgroundName);
    photoLayer_ = layout->getSubLayer(kPhotoLayerName);
    std::array<engine::ParticleSystemQuad*, 2> layoutParticles{};
    for (size_t i = 0; i < layoutParticles.size(); ++i) layoutParticles[i] = layout->getSubParticle(kLayoutParticleNames[i]);
    // All lookups are done before the check, and the check comes before any callback is set or
    // node changed. A missing node thus ends the set-up with the layout unaltered, and later code
    // may use these pointers untested.
    const std::pair<const void*, const char*> required[] = {
        {friesLayer_, kFriesLayerName}, {switch_, kSwitchName},         {needle_, kNeedleName},
        {rawMark_, kRawMarkName},       {goodMark_, kGoodMarkName},     {charredMark_, kCharredMarkName},
        {oil_, kOilName},               {pot_, kPotName},               {background_, kBackgroundName},
        {photoLayer_, kPhotoLayerName}, {layoutParticles[0], kLayoutParticleNames[0]},
        {layoutParticles[1], kLayoutParticleNames[1]},
    };
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P011_02: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }

    friesLayer_->setOnTouchAble(
        [this](engine::Node*, GXTouchEvent* event) { return onPotatoLayerSwitchTouchAble(Vec2(event->x, event->y)); });
    friesLayer_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onPotatoLayerSwitchWillMoveTo(); });
    friesLayer_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onPotatoLayerSwitchTouchEnded(); });
    friesLayer_->noClickMoveEffect();
    friesLayer_->setEnabled(false, true);

    for (int i = 0; i < kFryCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, kFryNameFormat, i + 1);
        // The cast also yields null when a child of that name exists but is not a GXSprite, so a
        // node of the wrong type is treated like a missing one.
        GXSprite* fry = dynamic_cast<GXSprite*>(friesLayer_->getChildByName(name));
        fries_[static_cast<size_t>(i)] = fry;
        if (!fry) {
            // Every loop skips it: the fly-in, the bodies, the overlays and the colour steps.
            engine::log("P011_02: layout \"%s\" has no fry \"%s\"", kLayoutFile, name);
            continue;
        }
        // The landing place has to be saved before the fry is raised: with y = 200 in the layout,
        // 200 is saved and the fry starts at 800. Saved afterwards, the fly-in would end 600 too
        // high.
        fry->saveCurrentPosition();
        fry->saveCurrentRotation();
        fry->saveCurrentScale();
        fry->setVisible(false);
        fry->setPositionY(fry->getPositionY() + kFryStartAbove);
    }

    switch_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onStopSwitchTouchAble(); });
    switch_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onStopSwitchWillMoveTo(); });
    switch_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onStopSwitchTouchEnded(); });
    switch_->saveCurrentScale();
    switch_->noClickMoveEffect();

    for (engine::ParticleSystemQuad* particles : layoutParticles) particles->stopSystem();
    oil_->setVisible(false);
    photoLayer_->setLocalZOrder(kPhotoLayerZOrder);
    return true;
}

void P011_02::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (!ready_) return;
    runActionDelay(kFlyInAfter, [this] {
        initShwoSwitch();
        if (!_starProgressBar) return;
        _starProgressBar->show(false, kStarBarDelay, false);
        _starProgressBar->lightToStar(kEntryStar, false, true);
    });
}

// ---- fly-in ----

void P011_02::initShwoSwitch() {
    Common::sound.play(kFlyInSound);
    for (GXSprite* fry : fries_) {
        if (!fry) continue;
        const float seconds = engine::RandomHelper::random_real(kFlyMinSeconds, kFlyMaxSeconds);
        fry->setVisible(true);
        fry->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, fry->getSavedPosition()),
                                                engine::CallFunc::create([this] { ++arrivedCount_; }),
                                                engine::CallFunc::create([this] { onFryArrived(); })));
    }
    runActionDelay(kSetUpAfter, [this] { onSetUp(); });
    // The pot's position is relative to its own parent, while the effects become children of the
    // layout. Going through world space gives the right place even if the pot is nested deeper.
    const Vec2 potPlace = pot_->getParent()->convertToWorldSpace(pot_->getPosition());
    const Vec2 inLayout = _sceneJson->convertToNodeSpace(potPlace);
    smoke_ = addEffect(kSmokeParticles, inLayout);
    boom_ = addEffect(kBoomParticles, inLayout);
    chips_ = addEffect(kChipsParticles, inLayout);
    yellowStars_ = addEffect(kYellowStarParticles, background_->getPosition());
    // These four are created ahead of time and held still; resetSystem() starts each of them at
    // its moment. An effect that failed to load stays null, so every later use tests the pointer.
    for (engine::ParticleSystemQuad* particles : {smoke_, boom_, chips_, yellowStars_})
        if (particles) particles->stopSystem();
}

void P011_02::onFryArrived() {
    // The count grows by one per landing, so the equality holds once: the 28th landing returns
    // here, the 29th plays the effects, and later ones return again. A fry missing from the layout
    // never lands and is not counted.
    if (arrivedCount_ != kArrivalEffectAt) return;
    if (auto* circle = addEffect(kArrivalParticles, background_->getPosition())) circle->resetSystem();
    Common::sound.play(kArrivalSound);
    addEffect(kArrivalTrail, background_->getPosition());
}

// The place is in the layout's coordinates, since the new particle node becomes its child. Returns
// null after logging when the file cannot be loaded, which callers have to allow for.
engine::ParticleSystemQuad* P011_02::addEffect(const char* file, const Vec2& place) {
    engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(file);
    if (!particles) {
        engine::log("P011_02: particles \"%s\" cannot be loaded", file);
        return nullptr;
    }
    particles->setPosition(place);
    _sceneJson->addChild(particles, kEffectZOrder);
    return particles;
}

// Runs once the fries have had time to land. A missing arrow picture or a failed world is logged
// and the method goes on, so fingerArrow_ and world_ may both stay null.
void P011_02::onSetUp() {
    fingerArrow_ = TipArrowSprite::create(kArrowPicture, switch_->getPosition() + kArrowOffset, 0.0f, 1.0f);
    if (fingerArrow_) {
        switch_->getParent()->addChild(fingerArrow_, kArrowZOrder);
        fingerArrow_->updateRotation(0.0f);
        fingerArrow_->correctArrowRotation(kArrowSlideCorrection);
        playButtonArrowTip(kFirstArrowDelay);
    } else {
        engine::log("P011_02: picture \"%s\" cannot be loaded", kArrowPicture);
    }

    world_.reset(SimpleBox2d::creatSimpleBox2d(oil_, kOilShapes, kOilShape));
    if (world_) {
        // With no gravity the fries do not sink; they drift with the velocities jiggle() gives
        // them and with their collisions.
        world_->setBox2dGravity(b2Vec2(0.0f, 0.0f));
        engine::setBodyBitMask(world_->getBodyGround(), kGroundBits);
        putFoodInPhysicsWorld();
    } else {
        engine::log("P011_02: the pot's world cannot be made from \"%s\"", kOilShapes);
    }
    // Opens the switch for the first tap, at a point where the overlays and bodies that frying
    // works on have been made.
    switchLocked_ = false;
}

void P011_02::putFoodInPhysicsWorld() {
    for (size_t i = 0; i < fries_.size(); ++i) {
        GXSprite* fry = fries_[i];
        if (!fry) continue;
        // The number has two uses: it is the overlay's height above its fry, and it selects the
        // array below. A fry at z-order 5 gets the fried picture at 6 and the charred one at 7, so
        // each darker picture covers the lighter one.
        const std::pair<const char*, int> overlays[] = {{kFriedPicture, 1}, {kCharredPicture, 2}};
        for (const auto& [picture, above] : overlays) {
            GXSprite* overlay = GXSprite::create(picture, true);
            if (!overlay) {
                engine::log("P011_02: picture \"%s\" cannot be loaded", picture);
                // An empty sprite stands in for a missing picture because the overlay is more than
                // decoration: colourStep() reads the fried overlay's opacity to decide how far the
                // charring has come, and update() moves both overlays without testing the charred
                // one.
                overlay = GXSprite::create();
            }
            followFry(fry, overlay);
            overlay->setOpacity(0);
            friesLayer_->addChild(overlay, fry->getLocalZOrder() + above);
            (above == 1 ? friedOverlays_ : charredOverlays_)[i] = overlay;
        }
        // The body turns the other way round from the node, in radians.
        const float angle = -fry->getRotation() * static_cast<float>(M_PI) / 180.0f;
        b2Body* body = world_->addBodyByPlist(fry, b2_dynamicBody, kFryShapes, kFryShape, angle);
        fryBodies_[i] = body;
        // The overlays are already stored at this point, so a fry without a body still changes
        // colour; it just is not jiggled.
        if (!body) continue;
        jiggle(body, kStartSpeed);
        engine::setBodyBitMask(body, kFryBits);
    }
    // Scheduled after the loop, so the first update() finds the overlay and body arrays filled.
    scheduleUpdate();
}

// Replaces the velocity instead of adding to it, so repeated calls cannot build up speed. The two
// axes are drawn independently, each within plus or minus the amplitude: 0.2 gives a total speed
// between 0 and about 0.28.
void P011_02::jiggle(b2Body* body, float amplitude) const {
    const auto a = static_cast<float>(GXUtils::randomInt(kDirections));
    const auto b = static_cast<float>(GXUtils::randomInt(kDirections));
    body->SetLinearVelocity(b2Vec2(amplitude * std::sin(a), amplitude * std::cos(b)));
}

// ---- finger arrow ----

void P011_02::playButtonArrowTip(float delay) {
    if (!fingerArrow_) return;
    fingerArrow_->stopTipAni();
    fingerArrow_->setVisible(true);
    fingerArrow_->playTipAni(kArrowLongSlide, true, delay, kArrowPause, kArrowTiltSeconds);
}

void P011_02::stopButtonArrowTip() {
    if (fingerArrow_) fingerArrow_->stopTipAni();
}

// ---- per frame ----

void P011_02::update(float dt) {
    // The idle drift gets a new direction every fifth frame until the switch is first pressed.
    // After that the test stops at switchTouched_, and new velocities come from colourStep()
    // instead.
    if (!switchTouched_ && ++idleFrameCount_ >= kIdleJiggleFrames) {
        for (b2Body* body : fryBodies_)
            if (body && body->GetType() != b2_staticBody) jiggle(body, kIdleSpeed);
        idleFrameCount_ = 0;
    }
    // Stands before the frying_ test so that the fries keep floating before the start and after
    // the stop. The overlays follow after the world's step, otherwise they would trail their fries
    // by a frame.
    if (world_) {
        world_->update(dt);
        for (size_t i = 0; i < fries_.size(); ++i) {
            if (!friedOverlays_[i]) continue;
            followFry(fries_[i], friedOverlays_[i]);
            followFry(fries_[i], charredOverlays_[i]);
        }
    }
    if (!frying_) return;

    // Frying is counted in frames, not in dt: the needle moves on every frame and the colours
    // change on every third. A change to one of these rates shifts the look of the fries against
    // the marks.
    if (++colourFrameCount_ >= kColourStepFrames) {
        colourStep();
        colourFrameCount_ = 0;
    }
    // Read once, so the checks below all judge the position before this frame's move. The x values
    // are compared directly, which requires the needle and the marks to share one coordinate
    // space.
    const float needleX = needle_->getPositionX();
    if (needleX > rawMark_->getPositionX()) {
        // The first tap locks the switch, and passing the raw mark opens it for the second. This
        // is reached only while frying_ is set; the stopping tap clears that flag, so its own lock
        // is not undone here.
        switchLocked_ = false;
        if (!rawPassed_) {
            Common::sound.play(kRawPassedSound);
            playButtonArrowTip(kRawArrowDelay);
        }
        tipTimer_ += kTipTimerStep;
        // Set after the test above, which is what limits the sound and the arrow's restart to the
        // first frame past the mark. It also tells onStopSwitchTouchEnded() that a tap now means
        // stop.
        rawPassed_ = true;
        // Twenty additions of 0.1 may sum to slightly less than 2.0 in floating point. Comparing
        // with 1.95 makes the pulse come on the twentieth frame after a reset regardless.
        if (tipTimer_ >= kTipTimerPulse - kTipTimerStep / 2 && !tipsOff_) {
            Interaction::tip(switch_, kPulseKind, 0.0f, 0, true, kPulsePause, kPulseUnitSeconds, nullptr, nullptr);
            tipTimer_ = 0.0f;
        }
    }
    if (!goodPassed_ && needleX > goodMark_->getPositionX()) {
        Common::sound.play(kGoodSound);
        fadeFryingSound(kGoodVolume, kGoodVolume, kGoodFadeSeconds);
        // Remembered for stop(), which plays the yellow stars only if the needle had not yet
        // passed the good mark.
        boomPlayed_ = true;
        for (engine::ParticleSystemQuad* particles : {boom_, chips_})
            if (particles) particles->resetSystem();
        goodPassed_ = true;
    }
    // The test precedes the move, so the needle may come to rest slightly past the mark: at 99.9
    // with speed 0.3 and the mark at 100 it goes to 100.2 and stays. Zero speed also makes the
    // colour step zero, so the fries stop changing, but frying_ stays set until the tap.
    if (needleX >= charredMark_->getPositionX()) needleSpeed_ = 0.0f;
    needle_->setPositionX(needleX + needleSpeed_);
}

// Crossfades raw to fried, and past the good mark fried to charred. The amount is tied to the
// needle's speed: at speed 0.3 each step shifts the opacities by 3 while the needle covers 0.9 in
// the three frames between steps.
void P011_02::colourStep() {
    const float step = needleSpeed_ * kOpacityPerSpeed;
    const bool pastGood = needle_->getPositionX() > goodMark_->getPositionX();
    for (size_t i = 0; i < fries_.size(); ++i) {
        GXSprite* fry = fries_[i];
        GXSprite* fried = friedOverlays_[i];
        GXSprite* charredOverlay = charredOverlays_[i];
        if (!fry || !fried) continue;
        if (fryBodies_[i]) jiggle(fryBodies_[i], jiggleAmplitude_);
        if (fry->getOpacity() > kOpacityFloor) {
            addOpacity(fry, -step);
            addOpacity(fried, step);
        } else {
            // An opacity of 2 or less is cut to 0, so no faint trace of the raw picture lingers.
            fry->setOpacity(0);
        }
        if (!pastGood) continue;
        // Decides the stored result. It is set by a colour step, not by the needle's crossing
        // itself, so it can follow goodPassed_ by up to two frames; a stop within them still
        // counts as not charred.
        charred_ = true;
        // If the raw picture has not gone yet, the fried overlay was raised just above and is
        // lowered again here, so it roughly holds its level while the charred one grows.
        if (fried->getOpacity() > kOpacityFloor) {
            jiggleAmplitude_ = kCharringAmplitude;
            addOpacity(fried, -step);
            addOpacity(charredOverlay, step);
        } else {
            fried->setOpacity(0);
            charredOverlay->setOpacity(255);
        }
    }
}

// ---- the switch ----

bool P011_02::onStopSwitchTouchAble() {
    // Refusing before any effect keeps a locked switch silent and still. An accepted press already
    // sets switchTouched_, so the idle jiggle ends when the finger goes down, not when it lifts.
    if (switchLocked_) return false;
    switch_->runAction(engine::ScaleTo::create(kPressSeconds, switch_->getSavedScale() * kPressScale));
    switchTouched_ = true;
    if (auto* click = addEffect(kPressParticles, switch_->getPosition())) click->resetSystem();
    Common::sound.play(kPressSound);
    return true;
}

bool P011_02::onStopSwitchWillMoveTo() { return false; }

// Handles both taps. The first finds started_ false and begins frying; the second, possible once
// update() has unlocked the switch, ends it. Locking at the top keeps further taps out in between.
void P011_02::onStopSwitchTouchEnded() {
    friesLayer_->setEnabled(true, true);
    switchLocked_ = true;
    if (!started_) {
        Common::sound.play(kFryingSound);
        Common::sound.play(kStartSound);
        fadeFryingSound(0.0f, 1.0f, kStartFadeSeconds);
        if (smoke_) smoke_->resetSystem();
        switch_->loadSpriteTexture(kOnPicture, false, true);
        frying_ = true;
    } else {
        if (!smokeStopped_) {
            tipsOff_ = true;
            if (smoke_) smoke_->stopSystem();
            smokeStopped_ = true;
        }
        frying_ = false;
    }
    started_ = true;
    switch_->runAction(engine::ScaleTo::create(kPressSeconds, switch_->getSavedScale()));
    stopButtonArrowTip();
    // Has to come last, because stop() disables the fries layer that was enabled at the top. On
    // the first tap rawPassed_ is still false, as update() sets it only while frying.
    if (rawPassed_) stop();
}

void P011_02::stop() {
    fadeFryingSound(1.0f, 0.0f, kStopFadeSeconds);
    Common::sound.stop(kPressSound);
    switch_->loadSpriteTexture(kStopPicture, false, true);
    tipsOff_ = true;
    Interaction::stopTip(switch_);
    friesLayer_->setEnabled(false, true);
    if (!boomPlayed_ && yellowStars_) yellowStars_->resetSystem();
    // A stop with charred_ false picks index 0 and stores 1; with charred_ true it picks index 1
    // and stores 2. The list is handed to the save data before the page change is scheduled.
    result_.push_back(kResultByCharred[charred_ ? 1 : 0]);
    GameSaveData::getInstance()->setP011_02Bound(result_);
    switch_->setEnabled(false, true);
    if (_starProgressBar) _starProgressBar->lightToStar(kResultStar, true, true);
    HVUtils::delayExecuteWithNode(this, kNextStepAfter,
                                  engine::CallFunc::create([] { Loading::gotoScene(GAME_CHIPS_3, nullptr); }));
}

// ---- the fries layer ----

bool P011_02::onPotatoLayerSwitchTouchAble(const Vec2& location) {
    // A tap on the fries has no effect on the cooking; it only shows a burst at the touched point.
    if (auto* click = addEffect(kLayerTapParticles, location)) click->resetSystem();
    return true;
}

bool P011_02::onPotatoLayerSwitchWillMoveTo() { return false; }

void P011_02::onPotatoLayerSwitchTouchEnded() {}

namespace {
// Built during static initialisation, this object hands over the page's factory and preload
// function without any explicit call.
const PLoader registration(GAME_CHIPS_2, &P011_02::createSceneNode, &P011_02::asyncLoadSceneResource);
}  // namespace
