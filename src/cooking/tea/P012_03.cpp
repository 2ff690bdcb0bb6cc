/*
 * Runs the page as a chain of touch handlers, timed actions and callbacks in which the end of one
 * stage arms the next: flowers, kettle, pouring, stove switch, next scene. init finds the nodes,
 * then initStartGame saves their layout places before moving them away, so later stages can send
 * them to their saved positions. hintStage_ picks the hint's start, while itemBusy_,
 * kettleGrabbed_ and the sprites' enabled flags mark what is in use between stages. The per-frame
 * update is scheduled for the pouring and unscheduled once the water is full. Delays run beside
 * the actions they wait for, with no link between them, so paired durations have to be changed
 * together.
 */
#include "cooking/tea/P012_03.h"

#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "cooking/common/NumberedName.h"
#include "cooking/common/AdleAction.h"
#include "cooking/common/DragHintFinger.h"
#include "engine/Touch.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"
#include "ui/TipArrowSprite.h"

namespace {

using cooking::numbered;

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p012_tea003.json";

// Nodes of the layout.
constexpr const char* kTeapotName = "teapot";
constexpr const char* kBottomName = "posNode";
constexpr const char* kFlowerEntryName = "flowerNode";
constexpr const char* kBackName = "back";
constexpr const char* kWaterName = "water";
constexpr const char* kPieceNameFormat = "power%03d";
constexpr const char* kStoveName = "fire";
constexpr const char* kFlameName = "Particle_2";
constexpr const char* kSwitchName = "off";
constexpr const char* kFrontFlameName = "Particle_2_front";
constexpr const char* kKettleName = "kattle";
constexpr const char* kPourName = "particle_water";
constexpr const char* kSpoutName = "kateleLayer";
constexpr const char* kPlateName = "plate";
constexpr const char* kFlowerNameFormat = "%03d";
constexpr const char* kOpeningName = "Panel_2";
constexpr const char* kPourPointName = "panelNode";
constexpr const char* kBackgroundName = "bg001";
constexpr const char* kHintLayerName = "takepic";

// Set-up.
constexpr float kTeapotAboveView = 100.0f;
// The plate and the kettle both wait and leave this far beyond the right edge; with an edge at
// 1024 that is x = 1324.
constexpr float kRightOfView = 300.0f;
constexpr int kPlateAboveTeapot = 3;
constexpr const char* kArrowPicture = "game/01_common/ui/finger_001.png";
const Vec2 kArrowOffset(50.0f, 80.0f);
constexpr int kArrowZOrder = 9999;
constexpr float kArrowCorrection = -140.0f;
constexpr int kHintLayerZOrder = 9900;

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr int kEarnedStars = 2;
constexpr const char* kTeapotSound = "Common:083";
constexpr float kTeapotDropSeconds = 0.5f;
constexpr float kPlateAfter = 0.5f;
constexpr float kMoveInDelay = 0.5f;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kMoveSoundKind = 0;

// Finger hint.
constexpr float kHintMoveSeconds = 1.5f;
// Replaces the first delay after a hint has been started, so repeated hints in one stage come
// after 5 s instead of 1.5 s.
constexpr float kLaterHintDelay = 5.0f;
constexpr float kFirstHintDelay = 1.5f;

// Flowers.
constexpr const char* kTouchSound = "Common:010";
constexpr int kDragZRaise = 10;
const engine::Size kWholeSize(1.0f, 1.0f);
constexpr int kInTeapotZOrder = 100;
constexpr float kToEntrySeconds = 0.5f;
constexpr float kSinkAfter = 0.3f;
constexpr const char* kSinkSound = "Common:009";
constexpr float kSinkSeconds = 0.5f;
// Equal to kSinkSeconds and counted from the start of the sink, so the flower is hidden as it
// reaches the bottom; a smaller value would make it vanish on the way down.
constexpr float kHideAfter = 0.5f;
constexpr float kHiddenX = 9999.0f;
constexpr float kFreeAfter = 0.5f;
// Compared with "greater than", so the plate leaves at a count of 5, not 4.
constexpr int kAllPlaced = 4;
constexpr float kMoveOutDelay = 0.5f;
constexpr float kMoveOutSeconds = 0.5f;
constexpr float kReturnSeconds = 0.3f;
// Longer than kReturnSeconds: the flower is back after 0.3 s and can be dragged again 0.2 s later.
constexpr float kRetryAfter = 0.5f;

// Kettle.
constexpr float kBobDelay = 0.5f;
constexpr float kTiltSeconds = 0.5f;
constexpr float kPourAngle = -35.0f;
// Matches kTiltSeconds, so the stream starts when the kettle has reached the pour point and its
// full tilt.
constexpr float kPourAfter = 0.5f;
constexpr const char* kPourSound = "P012:010";
constexpr float kKettleReturnSeconds = 0.5f;
constexpr float kKettleRetryAfter = 0.5f;
constexpr const char* kKettleBackSound = "P006:010";

// Pouring.
constexpr float kRisePerFrame = 0.5f;
constexpr float kKettleBackAfter = 0.5f;
constexpr const char* kFullSound = "Common:090";
constexpr const char* kFullParticle = "particles/littlebowl.plist";
constexpr float kPourStopAfter = 0.5f;
// Counted from the same moment as kKettleBackAfter: 0.5 s of waiting plus 0.5 s of return make the
// 1.0 s after which the kettle may leave.
constexpr float kKettleOutAfter = 1.0f;
constexpr float kSlideAfter = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kArrowAfter = 0.5f;
constexpr float kArrowDelay = 3.0f;
constexpr float kArrowPause = 3.0f;
constexpr float kArrowTiltSeconds = 1.0f;

// Stove switch.
constexpr float kPressedScale = 0.5f;
constexpr const char* kSwitchPressSound = "Common:076";
constexpr const char* kFlameSound = "P012:011";
constexpr const char* kSwitchOnPicture = "game/03_minigames/p012/on.png";
constexpr const char* kTeaParticle = "particles/tea.plist";
constexpr float kNextStepAfter = 3.0f;

constexpr int kParticleZOrder = 499;

// Gives null for a null parent, a missing child or a child of another type, so lookups can be
// chained without checks and judged together afterwards.
template <typename T>
T* childOf(engine::Node* parent, const std::string& name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

// A position is relative to the parent, so the parent does the conversion; a node without a parent
// has its position returned unchanged.
Vec2 worldOf(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

engine::Node* P012_03::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P012_03();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P012_03::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P012_03::getGameNumber() const { return GAME_TEA_3; }

bool P012_03::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P012_03: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    // Has to succeed before initStartGame, which uses the nodes without null checks.
    if (!lookUpNodes()) return false;
    initStartGame();
    return true;
}

// ---- set-up ----

bool P012_03::lookUpNodes() {
    // Looks everything up first and checks afterwards. A missing parent leaves its children null
    // as well, which childOf allows.
    GXLayerJson* layout = _sceneJson;
    teapot_ = layout->getSubLayer(kTeapotName);
    teapotBottom_ = childOf<engine::Node>(teapot_, kBottomName);
    flowerEntry_ = childOf<engine::Node>(teapot_, kFlowerEntryName);
    teapotBack_ = childOf<engine::Node>(teapot_, kBackName);
    teapotWater_ = childOf<GXSprite>(teapot_, kWaterName);
    stove_ = layout->getSubSprite(kStoveName);
    flameParticle_ = childOf<engine::ParticleSystemQuad>(stove_, kFlameName);
    switchPicture_ = childOf<GXSprite>(stove_, kSwitchName);
    frontFlameParticle_ = layout->getSubParticle(kFrontFlameName);
    kettle_ = layout->getSubSprite(kKettleName);
    pourParticle_ = childOf<engine::ParticleSystemQuad>(kettle_, kPourName);
    kettleSpout_ = childOf<engine::Node>(kettle_, kSpoutName);
    plate_ = layout->getSubSprite(kPlateName);
    teapotOpening_ = layout->getSubLayer(kOpeningName);
    pourPoint_ = layout->getSubLayer(kPourPointName);
    background_ = layout->getSubSprite(kBackgroundName);
    hintLayer_ = layout->getSubLayer(kHintLayerName);
    // Parents stand before their children and the first null entry is the one logged, so a missing
    // teapot is reported as the teapot and not as one of its parts.
    std::vector<std::pair<const void*, std::string>> required = {
        {teapot_, kTeapotName},          {teapotBottom_, kBottomName},    {flowerEntry_, kFlowerEntryName},
        {teapotBack_, kBackName},        {teapotWater_, kWaterName},      {stove_, kStoveName},
        {flameParticle_, kFlameName},    {switchPicture_, kSwitchName},   {frontFlameParticle_, kFrontFlameName},
        {kettle_, kKettleName},          {pourParticle_, kPourName},      {kettleSpout_, kSpoutName},
        {plate_, kPlateName},            {teapotOpening_, kOpeningName},  {pourPoint_, kPourPointName},
        {background_, kBackgroundName},  {hintLayer_, kHintLayerName},
    };
    for (int i = 0; i < kPieceCount; ++i) {
        // The array counts from 0 and the layout names from 1: index 0 belongs to number 1, index
        // 6 to number 7. The flowers below follow the same rule.
        floatingPieces_[i] = childOf<GXSprite>(teapot_, numbered(kPieceNameFormat, i + 1));
        required.emplace_back(floatingPieces_[i], numbered(kPieceNameFormat, i + 1));
    }
    for (int i = 0; i < kFlowerCount; ++i) {
        plateItems_[i] = childOf<GXSprite>(plate_, numbered(kFlowerNameFormat, i + 1));
        required.emplace_back(plateItems_[i], numbered(kFlowerNameFormat, i + 1));
    }
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P012_03: layout \"%s\" has no node \"%s\"", kLayoutFile, name.c_str());
        return false;
    }
    return true;
}

// Turns the finished layout into the starting state. Each position is saved before the node is
// moved, because the saved value is the target of its later entry, return or rise; saving after
// the move would lose the layout place.
void P012_03::initStartGame() {
    using namespace std::placeholders;
    const engine::Rect& visible = getVisibleRect();

    teapot_->saveCurrentPosition();
    teapot_->setPositionY(visible.getMaxY() + kTeapotAboveView);
    teapot_->saveCurrentZOrder();

    flameParticle_->stopSystem();
    frontFlameParticle_->stopSystem();

    kettle_->saveCurrentPosition();
    kettle_->saveCurrentRotation();
    kettle_->setOnTouchAble(std::bind(&P012_03::onaKttleSwitchTouchAble, this, _1, _2));
    kettle_->setOnWillMoveTo(std::bind(&P012_03::onKttleSwitchWillMoveTo, this, _1, _2));
    kettle_->setOnTouchEnded(std::bind(&P012_03::onKttleSwitchTouchEnded, this, _1, _2));
    kettle_->noClickMoveEffect();
    // Stays off until kettleArrives has brought the kettle in.
    kettle_->setEnabled(false, true);
    kettle_->setPositionX(visible.getMaxX() + kRightOfView);
    pourParticle_->stopSystem();

    plate_->saveCurrentPosition();
    // Relies on the teapot's z order having been saved above; with a saved z of 5 the plate gets 8
    // and lies in front of the teapot.
    plate_->setLocalZOrder(teapot_->getSavedZOrder() + kPlateAboveTeapot);
    plate_->setPositionX(visible.getMaxX() + kRightOfView);

    for (int i = 0; i < kFlowerCount; ++i) {
        GXSprite* item = plateItems_[i];
        item->saveCurrentPosition();
        item->saveCurrentGlobalZOrder();
        item->setOnTouchAble(std::bind(&P012_03::onPlatesgSwitchTouchAble, this, _1, _2));
        item->setOnWillMoveTo(std::bind(&P012_03::onPlatesgSwitchWillMoveTo, this, _1, _2));
        item->setOnTouchEnded(std::bind(&P012_03::onPlatesgSwitchTouchEnded, this, _1, _2));
        item->setTag(i);
        item->noClickMoveEffect();
    }

    teapotWater_->saveCurrentPosition();
    // The saved height is the full level and the bottom's height the empty one. Water, pieces and
    // bottom are all children of the teapot, so the y value can be copied without conversion.
    teapotWater_->setPositionY(teapotBottom_->getPositionY());
    for (GXSprite* piece : floatingPieces_) {
        piece->saveCurrentPosition();
        piece->setPositionY(teapotBottom_->getPositionY());
    }

    // The offset is added to the switch's position, so the arrow must be a child of the switch's
    // parent to share its space. A null arrow is tolerated here and by both arrow tip methods.
    stoveArrow_ = TipArrowSprite::create(kArrowPicture, switchPicture_->getPosition() + kArrowOffset, 0.0f, 1.0f);
    if (stoveArrow_) {
        switchPicture_->getParent()->addChild(stoveArrow_, kArrowZOrder);
        stoveArrow_->updateRotation(0.0f);
        stoveArrow_->correctArrowRotation(kArrowCorrection);
    }

    hintLayer_->setLocalZOrder(kHintLayerZOrder);
}

// ---- entry ----

void P012_03::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kEarnedStars, false, false);
    }
    DownTeaPot();
}

// The teapot lands after 0.5 s, and just then the plate's move is requested with its own 0.5 s
// delay and 0.5 s duration. The first finger hint is asked for when that move is done.
void P012_03::DownTeaPot() {
    Common::sound.play(kTeapotSound);
    teapot_->runAction(engine::MoveTo::create(kTeapotDropSeconds, teapot_->getSavedPosition()));
    runActionDelay(kPlateAfter, [this] {
        moveInItem(plate_, plate_->getPosition(), plate_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
                   [this] { fingerTip(); }, kMoveSoundKind);
    });
}

// ---- hints ----

void P012_03::fingerTip() {
    // Stage 0 starts the hint at a flower, later stages at the kettle; with no visible flower
    // there is no hint and the delay stays as it was.
    const engine::Node* start = hintStage_ == 0 ? static_cast<engine::Node*>(spriteTip()) : kettle_;
    if (!start) return;
    // Flowers, kettle and opening can have different parents, so both ends go through world space
    // into the hint layer's space.
    const Vec2 from = hintLayer_->convertToNodeSpace(worldOf(start));
    const Vec2 to = hintLayer_->convertToNodeSpace(worldOf(teapotOpening_));
    cooking::playDragHint(hintLayer_, from, to, hintDelay_, kHintMoveSeconds);
    hintDelay_ = kLaterHintDelay;
}

GXSprite* P012_03::spriteTip() const {
    for (GXSprite* item : plateItems_)
        if (item->isVisible()) return item;
    return nullptr;
}

void P012_03::stopFingerTip() { HVTipHelper::stopFingerDragTip(hintLayer_); }

void P012_03::playButtonArrowTip(float delay) {
    if (!stoveArrow_) return;
    // Ends a running tip first, so that a repeated call restarts the arrow.
    stoveArrow_->stopTipAni();
    stoveArrow_->playTipAni(kArrowShortSlide, true, delay, kArrowPause, kArrowTiltSeconds);
}

void P012_03::stopButtonArrowTip() {
    if (stoveArrow_) stoveArrow_->stopTipAni();
}

// ---- flowers ----

bool P012_03::onPlatesgSwitchTouchAble(engine::Node* node, GXTouchEvent* /*event*/) {
    // While a flower is busy the touch is still accepted, but the sound, the hint stop and the z
    // raise are skipped.
    if (itemBusy_) return true;
    Common::sound.play(kTouchSound);
    itemBusy_ = true;
    stopFingerTip();
    node->setLocalZOrder(node->getLocalZOrder() + kDragZRaise);
    return true;
}

// The flag is worked out again on each move, so the last one before the release decides: a flower
// dragged across the opening and out again goes back to the plate.
bool P012_03::onPlatesgSwitchWillMoveTo(engine::Node* node, GXTouchEvent* /*event*/) {
    // Only the dragged flower counts: another may still lie on the opening as it sinks.
    itemOverTeapot_ = node && GameUtils::isNodeIntersectOtherNode(node, teapotOpening_, kWholeSize, kWholeSize);
    return true;
}

void P012_03::onPlatesgSwitchTouchEnded(engine::Node* node, GXTouchEvent* /*event*/) {
    // All five flowers are switched off at the release. They come back on either 0.5 s later,
    // after the return, or when the dropped flower begins to sink.
    setFlowersEnabled(false);
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!item) return;
    if (itemOverTeapot_) {
        itemOverTeapot_ = false;
        stopFingerTip();
        dropIntoTeapot(item);
        return;
    }
    item->runAction(engine::MoveTo::create(kReturnSeconds, item->getSavedPosition()));
    runActionDelay(kRetryAfter, [this] {
        setFlowersEnabled(true);
        fingerTip();
        itemBusy_ = false;
    });
}

void P012_03::dropIntoTeapot(GXSprite* item) {
    // The flower becomes the teapot's child, so the entry and bottom positions, also children of
    // the teapot, can be used directly as move targets.
    GameUtils::layerChange(item, teapot_, 0.0f);
    item->setLocalZOrder(kInTeapotZOrder);
    auto sunk = [this, item] {
        runActionDelay(kHideAfter, [item] {
            item->setVisible(false);
            // Far from the saved plate position, so the flower still counts as placed when later
            // ones are dropped.
            item->setPositionX(kHiddenX);
        });
        runActionDelay(kFreeAfter, [this] { itemBusy_ = false; });
        setFlowersEnabled(true);
        itemsPlaced_ = 0;
        // Counted afresh on each drop: a flower counts when it is not at its saved position, so
        // those resting on the plate are left out and none is counted twice.
        for (GXSprite* each : plateItems_)
            if (each->getPosition() != each->getSavedPosition()) ++itemsPlaced_;
        fingerTip();
        if (itemsPlaced_ > kAllPlaced) {
            // The fifth flower stays visible for another 0.5 s, so the fingerTip call above may
            // have started a hint that has no use any more.
            stopFingerTip();
            moveOutItem(plate_, plate_->getPosition(), Vec2(getVisibleRect().getMaxX() + kRightOfView, plate_->getPositionY()),
                        kMoveOutDelay, kMoveOutSeconds, [this] { kettleArrives(); }, kMoveSoundKind);
        } else {
            // The fourth drop counts 4, fails the test and ends here, so getItemsPlaced gives 0
            // until the fifth drop leaves it at 5.
            itemsPlaced_ = 0;
        }
    };
    item->runAction(engine::Sequence::create(
        engine::MoveTo::create(kToEntrySeconds, flowerEntry_->getPosition()),
        engine::CallFunc::create([this, item] { item->setLocalZOrder(teapotBack_->getLocalZOrder() + 1); }),
        engine::DelayTime::create(kSinkAfter), engine::CallFunc::create([] { Common::sound.play(kSinkSound); }),
        engine::Spawn::create(engine::MoveTo::create(kSinkSeconds, teapotBottom_->getPosition()),
                              engine::CallFunc::create(sunk))));
}

void P012_03::setFlowersEnabled(bool enabled) {
    for (GXSprite* item : plateItems_) item->setEnabled(enabled, true);
}

void P012_03::kettleArrives() {
    moveInItem(kettle_, kettle_->getPosition(), kettle_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
               [this] {
                   kettle_->setEnabled(true, true);
                   cooking::addAdleAction(kettle_, kBobDelay);
                   stopFingerTip();
                   // The flower hints left the delay at 5 s; the new stage begins again with 1.5
                   // s. Delay and stage must both be set before fingerTip, which reads them.
                   hintDelay_ = kFirstHintDelay;
                   ++hintStage_;
                   fingerTip();
               },
               kMoveSoundKind);
}

// ---- kettle ----

bool P012_03::onaKttleSwitchTouchAble(engine::Node* /*node*/, GXTouchEvent* /*event*/) {
    Common::sound.play(kTouchSound);
    // The flag stays set from the grab until 0.5 s after a missed release, when the kettle is
    // back. After a hit it is never cleared, so the kettle cannot be grabbed a second time once it
    // pours.
    if (kettleGrabbed_) return false;
    kettleGrabbed_ = true;
    stopFingerTip();
    return true;
}

bool P012_03::onKttleSwitchWillMoveTo(engine::Node* /*node*/, GXTouchEvent* event) {
    stopFingerTip();
    // The spout is tested rather than the whole kettle. The first contact ends the drag without
    // waiting for the finger to lift, and kettleOverTeapot_ tells the end handler to pour.
    if (GameUtils::isNodeIntersectOtherNode(kettleSpout_, teapotOpening_, kWholeSize, kWholeSize)) {
        kettle_->endThisTouch(event->touch);
        kettleOverTeapot_ = true;
    }
    return true;
}

void P012_03::onKttleSwitchTouchEnded(engine::Node* /*node*/, GXTouchEvent* /*event*/) {
    stopFingerTip();
    // The idle action added on arrival ends before either move starts; only the return branch adds
    // it again, once the kettle is back at its place.
    cooking::stopAdleAction(kettle_);
    if (kettleOverTeapot_) {
        kettle_->setEnabled(false, true);
        // The pour point is converted to the space of the kettle's parent, and moving and tilting
        // run together for 0.5 s.
        kettle_->runAction(engine::Spawn::create(engine::MoveTo::create(kTiltSeconds, positionFor(pourPoint_, kettle_)),
                                                 engine::RotateTo::create(kTiltSeconds, kPourAngle)));
        runActionDelay(kPourAfter, [this] {
            Common::sound.play(kPourSound);
            pourParticle_->resetSystem();
            pouring_ = true;
            scheduleUpdate();
        });
        return;
    }
    kettle_->runAction(engine::MoveTo::create(kKettleReturnSeconds, kettle_->getSavedPosition()));
    runActionDelay(kKettleRetryAfter, [this] {
        fingerTip();
        cooking::addAdleAction(kettle_, kBobDelay);
        Common::sound.play(kKettleBackSound);
        kettleGrabbed_ = false;
    });
}

// ---- pouring ----

void P012_03::update(float /*dt*/) {
    // Frames outside the pouring change nothing.
    if (!pouring_) return;
    // The step is per frame, not per second: a rise of 60 points takes 120 frames, about 2 s at 60
    // frames a second. The water is declared full one frame after it arrives: from 10 to 11 it
    // reads 10.5, then 11, and the third frame sets the flag.
    if (teapotWater_->getPositionY() < teapotWater_->getSavedPosition().y)
        teapotWater_->setPositionY(teapotWater_->getPositionY() + kRisePerFrame);
    else
        waterFull_ = true;
    for (GXSprite* piece : floatingPieces_) {
        // Each piece stops at its own height and may pass it by less than one step: from 10
        // towards 10.3 it ends at 10.5.
        if (piece->getPositionY() >= piece->getSavedPosition().y) continue;
        piece->setPosition(Vec2(piece->getSavedPosition().x, piece->getPositionY() + kRisePerFrame));
    }
    // Comes after the pieces, so they still get their step in the last frame.
    if (waterFull_) waterFilled();
}

// Clearing pouring_ and unscheduling the update make this run once. From here, at 0.5 s the kettle
// starts back and the full sound plays, at 1.0 s the pour sound stops and the kettle's way out is
// requested. The slide to the stove follows 0.5 s after the kettle has left.
void P012_03::waterFilled() {
    pouring_ = false;
    unscheduleUpdate();
    pourParticle_->setVisible(false);
    pourParticle_->stopSystem();
    runActionDelay(kKettleBackAfter, [this] {
        kettle_->runAction(engine::Spawn::create(engine::MoveTo::create(kKettleReturnSeconds, kettle_->getSavedPosition()),
                                                 engine::RotateTo::create(kKettleReturnSeconds, 0.0f)));
        Common::sound.play(kFullSound);
        playParticleAt(kFullParticle, teapotOpening_);
        // Nested in the first delay, so its 0.5 s are added to that one: the pour sound ends 1.0 s
        // after the water is full.
        runActionDelay(kPourStopAfter, [] {
            Common::sound.stop(kPourSound);
            Common::sound.play(kKettleBackSound);
        });
    });
    runActionDelay(kKettleOutAfter, [this] {
        moveOutItem(kettle_, kettle_->getPosition(), Vec2(getVisibleRect().getMaxX() + kRightOfView, kettle_->getPositionY()),
                    kMoveOutDelay, kMoveOutSeconds, [this] { runActionDelay(kSlideAfter, [this] { moveToStove(); }); },
                    kMoveSoundKind);
    });
}

void P012_03::moveToStove() {
    const float x = background_->getPositionX();
    // Each node takes the background's x and keeps its own y. The opening has to travel along
    // because the tea particle is later placed at it.
    for (engine::Node* node : std::initializer_list<engine::Node*>{teapot_, stove_, frontFlameParticle_, teapotOpening_})
        node->runAction(engine::MoveTo::create(kSlideSeconds, Vec2(x, node->getPositionY())));
    runActionDelay(kArrowAfter, [this] { bindStoveSwitch(); });
}

// The handlers are attached only now, so earlier touches on the switch cannot light the stove or
// leave the page. The scale is saved first because the press and release handlers work from it.
void P012_03::bindStoveSwitch() {
    using namespace std::placeholders;
    playButtonArrowTip(kArrowDelay);
    stoveSwitch_ = switchPicture_;
    stoveSwitch_->saveCurrentScale();
    stoveSwitch_->setOnTouchAble(std::bind(&P012_03::onaButtonSwitchTouchAble, this, _1, _2));
    stoveSwitch_->setOnWillMoveTo(std::bind(&P012_03::onButtonSwitchWillMoveTo, this, _1, _2));
    stoveSwitch_->setOnTouchEnded(std::bind(&P012_03::onButtonSwitchTouchEnded, this, _1, _2));
}

// ---- stove switch ----

bool P012_03::onaButtonSwitchTouchAble(engine::Node* /*node*/, GXTouchEvent* /*event*/) {
    // Taken from the saved scale and not the current one, so repeated presses do not shrink the
    // switch further: a saved 0.8 always gives 0.4.
    stoveSwitch_->setScale(stoveSwitch_->getSavedScale() * kPressedScale);
    Common::sound.play(kSwitchPressSound);
    stopButtonArrowTip();
    return true;
}

// Answers false where the flower and kettle handlers answer true: the switch is pressed, not
// dragged.
bool P012_03::onButtonSwitchWillMoveTo(engine::Node* /*node*/, GXTouchEvent* /*event*/) { return false; }

void P012_03::onButtonSwitchTouchEnded(engine::Node* /*node*/, GXTouchEvent* /*event*/) {
    Common::sound.play(kFlameSound);
    stoveSwitch_->loadSpriteTexture(kSwitchOnPicture, false, true);
    // Switched off at the first release, so the scene change below is not requested again by
    // another tap.
    stoveSwitch_->setEnabled(false, true);
    flameParticle_->resetSystem();
    frontFlameParticle_->resetSystem();
    stoveSwitch_->setScale(stoveSwitch_->getSavedScale());
    playParticleAt(kTeaParticle, teapotOpening_);
    // The flame sound is stopped by hand before the change of scene, so it does not run on into
    // the next step. The callback uses no member of the page and captures nothing.
    runActionDelay(kNextStepAfter, [] {
        Common::sound.stop(kFlameSound);
        Loading::gotoScene(GAME_TEA_4, nullptr);
    });
}

// ---- helpers ----

Vec2 P012_03::positionFor(const engine::Node* node, const engine::Node* mover) {
    // Goes through world space because the two nodes may have different parents. The mover must
    // have a parent, which is used unchecked; the result can serve directly as the mover's move
    // target.
    return mover->getParent()->convertToNodeSpace(worldOf(node));
}

void P012_03::playParticleAt(const char* file, const engine::Node* node) {
    // When no particle is returned the effect is skipped and the step goes on without it.
    if (engine::ParticleSystemQuad* particle = HVUtils::playParticle(file, _sceneJson, kParticleZOrder)) {
        particle->setPosition(_sceneJson->convertToNodeSpace(worldOf(node)));
        // Restarted after it has been placed, so the emission begins at the new point.
        particle->resetSystem();
    }
}

namespace {
// Built during static initialisation, this ties the game number to the page's factory and its
// preload function, so no other code here has to register the page.
const PLoader registration(GAME_TEA_3, &P012_03::createSceneNode, &P012_03::asyncLoadSceneResource);
}  // namespace
