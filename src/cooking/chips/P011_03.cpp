/*
 * Serves the fried chips in stages: the spatula tips them into a box, a box is chosen, a sauce is
 * poured and garnishes are placed before a photo and the stars. init finds the nodes, then
 * prepares touch handlers, skins and off-screen positions; no stage starts unless that succeeded.
 * Each stage is opened by the end callback of the move that brings its props in, so control runs
 * through chained callbacks and delays rather than a per-frame update. stage_ and nextPhase_ hold
 * the progress, and separate busy flags keep a second touch from restarting an action that is
 * still running. The hint finger shares tipIndex_, tipBottle_ and tipDelay_, which must be set
 * before fingerTip is called.
 */
#include "cooking/chips/P011_03.h"

#include <new>
#include <utility>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "cooking/common/AdleAction.h"
#include "cooking/common/DragHintFinger.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/NumberedName.h"
#include "cooking/common/OffScreenParking.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXButton.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

// Layout and its nodes.
constexpr const char* kLayoutFile = "game/json/p011_chips003.json";
constexpr const char* kFoodName = "boxchips";
// Shared by the chips, the boxes and the shelf items, whose node names count from 1, so number 7
// is looked up as "007".
constexpr const char* kChipFormat = "%03d";
constexpr const char* kSauceLayerName = "chips_cream";
constexpr const char* kBoxName = "box";
constexpr const char* kBoxFrontName = "box_f";
constexpr const char* kBoxShadowName = "boxchipsshadow";
constexpr const char* kBoxShelfName = "boxshelf";
constexpr const char* kCreamName = "cream";
constexpr const char* kNozzleName = "cheeseNode";
constexpr const char* kSpatulaLayerName = "chanzichips";
constexpr const char* kSpatulaName = "click";
constexpr const char* kSpatulaPlaceName = "place";
constexpr const char* kSpineSpatulaName = "spinechanzi";
constexpr const char* kSpineBoxFrontName = "spinebox_f";
constexpr const char* kSpineBoxName = "spinebox";
constexpr const char* kShelfName = "shelf";
constexpr const char* kHintLayerName = "takepic";

// Set-up.
constexpr float kOffRight = 500.0f;
constexpr const char* kCharredChipPicture = "game/03_minigames/p011/shutiaoj002_s.png";
// These two values are what the frying step hands over, and they also become the digit in the skin
// names below, so they cannot be renumbered on their own.
constexpr int kCharred = 2;
constexpr int kGood = 1;
constexpr const char* kSpatulaSkinFormat = "chips%d";
constexpr const char* kBoxSkinFormat = "box%d";
// Fixed, unlike the spatula and box skins, which follow the frying result.
constexpr const char* kBoxFrontSkin = "box2";
constexpr const char* kIdleAnimation = "aniIdle";
constexpr const char* kPourAnimation = "aniPour";
constexpr int kIdleTrack = 0;
// The pour has a track of its own; the completion listener in pour() compares against this number.
constexpr int kPourTrack = 1;
constexpr const char* kCharredSpatulaPicture = "game/03_minigames/p011/chip02.png";
const Vec2 kDishAnchor(0.5f, 0.5f);
constexpr int kHintLayerZOrder = 9900;

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr int kStarsSoFar = 2;

// Stages and hints.
constexpr float kSpatulaAfter = 2.0f;
constexpr float kMoveDelay = 0.5f;
constexpr float kMoveSeconds = 0.5f;
constexpr int kMoveInSoundKind = 0;
// fingerTip uses this delay for the first hint of a stage and then switches to the later one, so a
// repeated hint comes after 6 s instead of 1.5 s.
constexpr float kFirstTipDelay = 1.5f;
constexpr float kLaterTipDelay = 6.0f;
constexpr float kTipMoveSeconds = 1.5f;
constexpr float kBobAfter = 0.5f;
constexpr int kSpatulaTip = 0;
constexpr int kBoxTip = 1;
constexpr int kSauceTip = 2;
constexpr int kShelfTip = 3;
constexpr const char* kBoxTipStart = "002";
constexpr float kBottleTipBelow = 20.0f;
constexpr const char* kShelfTipStart = "001";

// The spatula.
constexpr const char* kPickSound = "Common:010";
// Size factor for the dragged node in the overlap test; overlapsFood divides it by the spatula
// layer's scale.
constexpr float kSpatulaFactor = 0.5f;
constexpr float kSpatulaBackSeconds = 0.5f;
constexpr float kPourSoundAfter = 0.5f;
constexpr const char* kPourSound = "P011:008";
constexpr const char* kPouredParticle = "particles/yellowstar.plist";
constexpr int kEffectZOrder = 499;
constexpr const char* kDoneSound = "Common:090";

// The boxes.
constexpr float kBoxPressScale = 1.1f;
constexpr float kBoxScaleSeconds = 0.1f;
// Counted from the release. The chips' shake lasts about 0.37 s in all, so it has ended before
// another box can be pressed.
constexpr float kBoxFreeAfter = 0.5f;
constexpr const char* kBoxParticles[] = {"particles/magic002.plist", "particles/magic003.plist"};
constexpr const char* kBoxSound = "P011:010";
constexpr const char* kBoxPictureFormat = "game/03_minigames/p011/box/%03d.png";
constexpr const char* kBoxFrontPictureFormat = "game/03_minigames/p011/box/%03d_f.png";
/// The chips' shake after a box change: x steps that sum to zero, with their seconds.
struct ShakeStep {
    float dx;
    float seconds;
};
// The swing shrinks from 4 to 3, 2 and 1 units, and each group returns to the middle: -4, +8, -4
// puts a chip at -4, +4 and 0. Keep the sum at zero when editing, because the moves are relative
// and a remainder would shift the chips further with each box change.
constexpr ShakeStep kShake[] = {{-4, 0.017f},   {8, 0.051f},    {-4, 0.085f},   {-3, 0.0119f}, {6, 0.0153f},
                                {-3, 0.0187f},  {-2, 0.0221f},  {4, 0.0255f},   {-2, 0.0272f}, {-1, 0.017f},
                                {2, 0.051f},    {-1, 0.013f},   {0, 0.017f}};
constexpr float kBoxFrontPressScale = 1.2f;

// The first next press.
constexpr float kBoxStageEndAfter = 1.0f;
constexpr int kStarsWithRightBox = 3;
constexpr float kCreamAfter = 0.5f;

/// One sauce bottle, by tag − 1: tomato, mustaro, cheese.
struct Sauce {
    // The holder is the node that slides on and off the screen; the bottle inside it is the sprite
    // that is dragged and turned.
    const char* holder;
    const char* bottle;
    const char* picture;
    const char* particle;
    /// The pour's sound; the tomato pours silently.
    const char* sound;
    /// Whether reaching the food ends the sauce hint's moves to the bottle released last.
    bool endsHintMoves;
};

// Shared by two sauces, so the one stop call in the move and release handlers covers both.
constexpr const char* kSauceSound = "P011:011";
constexpr int kBottleZOrder = 100;
constexpr float kBottleTurnSeconds = 0.5f;
constexpr float kBottleTilt = 40.0f;
constexpr int kPourZOrder = 999;
constexpr const char* kSauceDoneParticle = "particles/magic.plist";
constexpr float kBottleBackSeconds = 0.5f;
constexpr float kSauceFreeAfter = 0.5f;

// The order is bound to the bottles' tags: initStartGame gives entry i the tag i + 1, and the
// handlers read kSauces[tag - 1].
constexpr Sauce kSauces[P011_03::kSauceCount] = {
    {"tomato", "tomato_s", "game/03_minigames/p011/tomato_s.png", "particles/tomato.plist", nullptr, true},
    {"mustaro", "mustaro_s", "game/03_minigames/p011/mustaro_s.png", "particles/mustaro.plist", kSauceSound, false},
    {"cheese", "cheese_s", "game/03_minigames/p011/cheese_s.png", "particles/cheese.plist", kSauceSound, false},
};
/// The bottles in the order their overlap with the food is tested.
constexpr int kSauceTestOrder[] = {2, 1, 0};

// The garnishes.
constexpr const char* kItemIconFormat = "game/03_minigames/p011/decoicon/%03d.png";
constexpr float kItemFreeAfter = 0.5f;
constexpr float kFoodDownAfter = 0.5f;

}  // namespace

// A failed allocation gives null here instead of an exception; otherwise the result of init
// decides what the helper returns.
engine::Node* P011_03::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P011_03();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P011_03::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

// The tray is given the page while the page is still being constructed; its callbacks are handed
// over later, in init, once the layout's nodes are known.
P011_03::P011_03() : tray_(this, cooking::kGarnishPages[cooking::kChipsGarnish]) {}

GameNumber P011_03::getGameNumber() const { return GAME_CHIPS_3; }

// The order matters: findNodes reads _sceneJson, and initStartGame uses the found nodes without
// testing them. ready_ stays false on a failure, which makes the entry and next-button handlers
// stop after the base class's part.
bool P011_03::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P011_03: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    if (!findNodes()) return false;
    ready_ = tray_.setUp([this](GXSprite* item, bool placed) { itemBack(item, placed); },
                         [this](bool pressed) { garnishPressed(pressed); });
    if (ready_) initStartGame();
    return ready_;
}

void P011_03::initSceneJson(const std::string& file) { PBase::initSceneJson(file); }

void P011_03::onEnter() { PBase::onEnter(); }

void P011_03::onExit() { PBase::onExit(); }

// ---- set-up ----

bool P011_03::findNodes() {
    GXLayerJson* layout = _sceneJson;
    food_ = layout->getSubLayer(kFoodName);
    boxShelf_ = layout->getSubSprite(kBoxShelfName);
    cream_ = layout->getSubNode(kCreamName);
    spatulaLayer_ = layout->getSubNode(kSpatulaLayerName);
    shelf_ = layout->getSubSprite(kShelfName);
    hintLayer_ = layout->getSubNode(kHintLayerName);
    sauceLayer_ = cooking::childOf<GXSprite>(food_, kSauceLayerName);
    box_ = cooking::childOf<GXSprite>(food_, kBoxName);
    boxFront_ = cooking::childOf<GXSprite>(food_, kBoxFrontName);
    boxShadow_ = cooking::childOf<GXSprite>(food_, kBoxShadowName);
    spatula_ = cooking::childOf<GXSprite>(spatulaLayer_, kSpatulaName);
    spatulaPlace_ = cooking::childOf<engine::Node>(spatulaLayer_, kSpatulaPlaceName);
    spineSpatula_ = cooking::childOf<GXSkeletonAnimation>(spatulaLayer_, kSpineSpatulaName);
    spineBoxFront_ = cooking::childOf<GXSkeletonAnimation>(spatulaLayer_, kSpineBoxFrontName);
    spineBox_ = cooking::childOf<GXSkeletonAnimation>(spatulaLayer_, kSpineBoxName);
    // Pairs each pointer with the name to log. The chips, boxes, shelf items and bottles are
    // appended below, some with their parent's name in front because the same numbers occur under
    // several parents.
    std::vector<std::pair<const void*, std::string>> required = {
        {food_, kFoodName},           {boxShelf_, kBoxShelfName},       {cream_, kCreamName},
        {spatulaLayer_, kSpatulaLayerName}, {shelf_, kShelfName},       {hintLayer_, kHintLayerName},
        {sauceLayer_, kSauceLayerName}, {box_, kBoxName},               {boxFront_, kBoxFrontName},
        {boxShadow_, kBoxShadowName}, {spatula_, kSpatulaName},         {spatulaPlace_, kSpatulaPlaceName},
        {spineSpatula_, kSpineSpatulaName}, {spineBoxFront_, kSpineBoxFrontName}, {spineBox_, kSpineBoxName},
    };
    for (int n = 1; n <= kChipCount; ++n) {
        const std::string name = cooking::numbered(kChipFormat, n);
        chips_[static_cast<size_t>(n - 1)] = cooking::childOf<GXSprite>(food_, name.c_str());
        required.emplace_back(chips_[static_cast<size_t>(n - 1)], name);
    }
    for (int n = 1; n <= kBoxCount; ++n) {
        const std::string name = cooking::numbered(kChipFormat, n);
        boxes_[static_cast<size_t>(n - 1)] = cooking::childOf<GXSprite>(boxShelf_, name.c_str());
        required.emplace_back(boxes_[static_cast<size_t>(n - 1)], std::string(kBoxShelfName) + "/" + name);
    }
    for (int n = 1; n <= kShelfItemCount; ++n) {
        const std::string name = cooking::numbered(kChipFormat, n);
        items_[static_cast<size_t>(n - 1)] = cooking::childOf<GXSprite>(shelf_, name.c_str());
        required.emplace_back(items_[static_cast<size_t>(n - 1)], std::string(kShelfName) + "/" + name);
    }
    for (size_t i = 0; i < bottles_.size(); ++i) {
        engine::Node* holder = cream_ ? cream_->getChildByName(kSauces[i].holder) : nullptr;
        bottles_[i] = cooking::childOf<GXSprite>(holder, kSauces[i].bottle);
        required.emplace_back(bottles_[i], kSauces[i].bottle);
        // The nozzle is checked but not kept: startPour looks it up again by name and uses the
        // result without a test.
        required.emplace_back(bottles_[i] ? bottles_[i]->getChildByName(kNozzleName) : nullptr,
                              std::string(kSauces[i].bottle) + "/" + kNozzleName);
    }
    // Stops at the first gap, so the log names one missing node even if there are more.
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P011_03: layout \"%s\" has no node \"%s\"", kLayoutFile, name.c_str());
        return false;
    }

    const std::vector<int>& bound = GameSaveData::getInstance()->getP011_02Bound();
    // With nothing stored, for example when the frying step has not delivered a result, the chips
    // count as good.
    fryingResult_ = bound.empty() ? kGood : bound.front();
    if (fryingResult_ != kGood && fryingResult_ != kCharred) {
        // A stored value of another kind would ask the skeletons for skins they do not have.
        engine::log("P011_03: frying result %d is neither good nor charred, good served", fryingResult_);
        fryingResult_ = kGood;
    }
    return true;
}

// Puts the found nodes into their starting state. The saved positions, scales, rotations and
// z-orders are the reference the later animations return to, so they have to be recorded before
// anything is dragged or scaled.
void P011_03::initStartGame() {
    food_->saveCurrentGlobalZOrder();
    food_->saveCurrentPosition();
    food_->setVisible(false);
    parkRight(shelf_);
    parkRight(boxShelf_);
    for (int n = 1; n <= kBoxCount; ++n) {
        GXSprite* box = boxes_[static_cast<size_t>(n - 1)];
        box->saveCurrentPosition();
        box->saveCurrentScale();
        // Box tags start at 1 because they double as the picture number; the recipe index is the
        // tag minus 1.
        box->setTag(n);
        box->setOnTouchAble([this, box](engine::Node*, GXTouchEvent*) { return HeZichipsTouchAble(box); });
        box->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return false; });
        box->setOnTouchEnded([this, box](engine::Node*, GXTouchEvent*) { HeZichipsTouchEnded(box); });
        box->noClickMoveEffect();
        // The boxes stay disabled until boxShelfArrived, so none can be chosen while the shelf is
        // outside or moving.
        box->setEnabled(false, true);
    }
    for (GXSprite* chip : chips_) {
        chip->saveCurrentScale();
        chip->setVisible(true);
        if (fryingResult_ == kCharred) chip->loadSpriteTexture(kCharredChipPicture, false, true);
    }

    parkRight(cream_);
    for (size_t i = 0; i < bottles_.size(); ++i) {
        GXSprite* bottle = bottles_[i];
        // Tag 1 is entry 0 of kSauces; tipBottle_ uses the same numbering from 1.
        bottle->setTag(static_cast<int>(i) + 1);
        bottle->setOnTouchAble([this, bottle](engine::Node*, GXTouchEvent*) { return TuMochipsTouchAble(bottle); });
        bottle->setOnWillMoveTo(
            [this, bottle](engine::Node*, GXTouchEvent* event) { return TuMochipsWillMoveTo(bottle, event); });
        bottle->setOnTouchEnded([this, bottle](engine::Node*, GXTouchEvent*) { TuMochipsTouchEnded(bottle); });
        bottle->saveCurrentPosition();
        bottle->saveCurrentRotation();
        bottle->saveCurrentZOrder();
        bottle->noClickMoveEffect();
    }
    // The sauce layer's opacity is also the pour's progress counter: it starts at 0 and
    // TuMochipsWillMoveTo raises it to kSauceFull.
    sauceLayer_->setOpacity(0);

    box_->saveCurrentScale();
    boxFront_->saveCurrentScale();
    boxFront_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onbox_fSwitchTouchAble(); });
    boxFront_->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return false; });
    boxFront_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onbox_fSwitchTouchEnded(); });
    boxFront_->noClickMoveEffect();

    spatula_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return ChanzichipsTouchAble(); });
    spatula_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent* event) { return ChanzichipsWillMoveTo(event); });
    spatula_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { ChanzichipsTouchEnded(); });
    spatula_->saveCurrentRotation();
    spatula_->noClickMoveEffect();
    // Disabled until showStartGame's move has ended.
    spatula_->setEnabled(false, true);
    parkRight(spatula_);
    spatulaPlace_->setVisible(false);
    spineSpatula_->stopAllAnimation();
    spineSpatula_->setVisible(false);
    // The skin carries the frying result: 1 selects "chips1", 2 selects "chips2". findNodes has
    // already limited the value to these two.
    spineSpatula_->setSkin(cooking::numbered(kSpatulaSkinFormat, fryingResult_));
    spineBoxFront_->stopAllAnimation();
    spineBoxFront_->setSkin(kBoxFrontSkin);
    spineBox_->stopAllAnimation();
    spineBox_->setSkin(cooking::numbered(kBoxSkinFormat, fryingResult_));
    // The box idles in a loop until pour() stops it.
    spineBox_->playAnimation(kIdleAnimation, true, kIdleTrack);
    if (fryingResult_ == kCharred) spatula_->loadSpriteTexture(kCharredSpatulaPicture, false, true);

    // A hidden layer that receives the copy of the finished food on the photo press. If it cannot
    // be created the page still works, and that press skips the copying and saving.
    dish_ = engine::createAutoreleased<GXLayer>();
    if (dish_) {
        addChild(dish_);
        dish_->setVisible(false);
        dish_->setIgnoreAnchorPointForPosition(false);
        dish_->setAnchorPoint(kDishAnchor);
        dish_->setPosition(food_->getPosition());
    }

    hintLayer_->setLocalZOrder(kHintLayerZOrder);
    boxShadow_->saveCurrentScale();
}

// ---- entry, stages and hints ----

void P011_03::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (!ready_) return;
    nextGameStart();
    if (_starProgressBar) {
        _starProgressBar->show(false, kStarBarDelay, false);
        _starProgressBar->lightToStar(kStarsSoFar, false, true);
    }
}

// Acts for stage 0 on entry and for stage 2 once the sauce is finished. Stage 1 has no branch
// because the first next press brings the sauces in itself.
void P011_03::nextGameStart() {
    if (stage_ == 0) {
        runActionDelay(kSpatulaAfter, [this] { showStartGame(); });
    } else if (stage_ == 2) {
        moveIn(shelf_, [this] { shelfArrived(); });
        for (size_t i = 0; i < items_.size(); ++i) {
            GXSprite* item = items_[i];
            item->noClickMoveEffect();
            // The shelf may be moving while this runs, but a child's position is relative to its
            // parent, so the saved places stay valid.
            item->saveCurrentPosition();
            item->saveCurrentScale();
            item->saveCurrentRotation();
            item->saveCurrentGlobalZOrder();
            // Item tags start at 0, unlike those of the boxes and bottles, so the item handlers
            // add 1 to get the picture and garnish number.
            item->setTag(static_cast<int>(i));
            item->setOnTouchAble([this, item](engine::Node*, GXTouchEvent*) { return WuJianTouchAble(item); });
            item->setOnWillMoveTo([this, item](engine::Node*, GXTouchEvent*) { return WuJianWillMoveTo(item); });
            item->setOnTouchEnded([this, item](engine::Node*, GXTouchEvent* event) { WuJianTouchEnded(item, event); });
        }
    }
}

void P011_03::showStartGame() {
    moveIn(spatula_, [this] {
        spatula_->setEnabled(true, true);
        tipIndex_ = kSpatulaTip;
        tipDelay_ = kFirstTipDelay;
        fingerTip();
        cooking::addAdleAction(spatula_, kBobAfter);
    });
}

// Shows the next button only when the shelf is in place. nextPhase_ is 1 by then, so the press
// leads to the photo.
void P011_03::shelfArrived() {
    stopFingerTip();
    tipIndex_ = kShelfTip;
    tipDelay_ = kFirstTipDelay;
    showNextButton();
    fingerTip();
}

// Plays a drag hint from the current stage's prop to the food. Both ends are taken as world
// positions and converted into the hint layer's space, because the props have different parents. A
// start node that is not found means no hint.
void P011_03::fingerTip() {
    engine::Node* from = nullptr;
    Vec2 below;
    switch (tipIndex_) {
        case kSpatulaTip: from = spatula_; break;
        case kBoxTip: from = boxShelf_->getChildByName(kBoxTipStart); break;
        case kSauceTip:
            // tipBottle_ is a tag, so tag 3 reads bottles_[2].
            from = bottles_[static_cast<size_t>(tipBottle_ - 1)];
            below = Vec2(0.0f, -kBottleTipBelow);
            break;
        case kShelfTip: from = shelf_->getChildByName(kShelfTipStart); break;
        default: return;
    }
    if (!from) return;
    const Vec2 start = hintLayer_->convertToNodeSpace(cooking::worldPositionOf(from) + below);
    const Vec2 end = hintLayer_->convertToNodeSpace(cooking::worldPositionOf(food_));
    cooking::playDragHint(hintLayer_, start, end, tipDelay_, kTipMoveSeconds);
    tipStarted_ = true;
    // Only the first hint after a stage change is quick; every stage sets tipDelay_ back to the
    // short delay.
    tipDelay_ = kLaterTipDelay;
}

void P011_03::stopFingerTip() {
    // tipStarted_ records that a hint has been started at some time and is not cleared here, so
    // stopping twice in a row simply repeats the call.
    if (tipStarted_) HVTipHelper::stopFingerDragTip(hintLayer_);
}

// ---- the spatula ----

bool P011_03::ChanzichipsTouchAble() {
    Common::sound.play(kPickSound);
    if (stage_ != 0 || spatulaBusy_) return false;
    spatulaBusy_ = true;
    stopFingerTip();
    cooking::stopAdleAction(spatula_);
    return true;
}

// Tests a node against the food with the node's size reduced. Dividing by the layer's scale evens
// out that scale: at scale 1 the factor is 0.5, at scale 0.5 it is 1.0. The bottles use the same
// test with the spatula layer's scale, which must not be zero.
bool P011_03::overlapsFood(engine::Node* node) const {
    const engine::Size factors(kSpatulaFactor / spatulaLayer_->getScaleX(), kSpatulaFactor / spatulaLayer_->getScaleY());
    return GameUtils::isNodeIntersectOtherNode(node, food_, factors, engine::Size(1.0f, 1.0f));
}

bool P011_03::ChanzichipsWillMoveTo(GXTouchEvent* event) {
    // The flag latches on the first overlap, so the touch is ended once and ChanzichipsTouchEnded
    // can tell an arrival from a release elsewhere.
    if (!spatulaArrived_ && overlapsFood(spatula_)) {
        spatulaArrived_ = true;
        spatula_->endThisTouch(event->touch);
    }
    return true;
}

// Released away from the food, the spatula returns to its saved position, and only then is it
// freed and the hint played again. After an arrival it glides to the marker node and the pour
// starts when it gets there.
void P011_03::ChanzichipsTouchEnded() {
    stopFingerTip();
    if (!spatulaArrived_) {
        spatula_->runAction(engine::Sequence::create(
            engine::MoveTo::create(kSpatulaBackSeconds, spatula_->getSavedPosition()), engine::CallFunc::create([this] {
                spatulaBusy_ = false;
                stopFingerTip();
                fingerTip();
                cooking::addAdleAction(spatula_, kBobAfter);
            })));
        return;
    }
    // The marker's place is converted for the spatula, since MoveTo works in the coordinates of
    // the moved node's parent.
    spatula_->runAction(engine::Sequence::create(engine::MoveTo::create(kSpatulaBackSeconds, cooking::placeOf(spatulaPlace_, spatula_)),
                                                 engine::CallFunc::create([this] { pour(); })));
}

// Swaps the dragged sprite for the skeleton and plays the pour on the spatula, the box and the box
// front together. The spatula's completion drives what follows: it slides out, and then pourDone
// runs.
void P011_03::pour() {
    spatula_->setVisible(false);
    spineSpatula_->setVisible(true);
    runActionDelay(kPourSoundAfter, [] { Common::sound.play(kPourSound); });
    // The pour plays once: its completion is the only one of its track.
    spineSpatula_->setCompleteListener([this](int track, int) {
        if (track == kPourTrack) moveOut(spineSpatula_, [this] { pourDone(); });
    });
    spineSpatula_->playAnimation(kPourAnimation, false, kPourTrack);
    // The looping idle is on another track, so starting the pour would not replace it; it has to
    // be stopped first.
    spineBox_->stopAllAnimation();
    spineBox_->playAnimation(kPourAnimation, false, kPourTrack);
    spineBoxFront_->playAnimation(kPourAnimation, false, kPourTrack);
}

void P011_03::pourDone() {
    playOnLayout(kPouredParticle, food_->getPosition());
    Common::sound.play(kDoneSound);
    food_->setVisible(true);
    // The real food sprites take over from the skeletons at this moment, so the two must be
    // switched together.
    for (engine::Node* node : {spatulaLayer_, static_cast<engine::Node*>(spineSpatula_),
                               static_cast<engine::Node*>(spineBox_), static_cast<engine::Node*>(spineBoxFront_)})
        node->setVisible(false);
    moveIn(boxShelf_, [this] { boxShelfArrived(); });
}

void P011_03::boxShelfArrived() {
    if (isNeedShowPettips(boxShelf_)) showPettips();
    // Steps from the spatula hint to the box hint, which relies on tipIndex_ still being
    // kSpatulaTip from showStartGame.
    ++tipIndex_;
    tipDelay_ = kFirstTipDelay;
    fingerTip();
    for (GXSprite* box : boxes_) box->setEnabled(true, true);
    showNextButton();
}

// ---- the boxes and the box front ----

bool P011_03::HeZichipsTouchAble(GXSprite* box) {
    if (boxBusy_) return false;
    boxBusy_ = true;
    // Scales from the saved size, not the current one, so repeated presses do not add up: a box
    // saved at 0.8 grows to 0.88 every time.
    box->runAction(engine::ScaleTo::create(kBoxScaleSeconds, box->getSavedScale() * kBoxPressScale));
    stopFingerTip();
    return true;
}

// Applies the chosen box. It can run again for another box until the next button is pressed, so
// each run replaces the previous choice, including rightBox_; the last box decides the star.
void P011_03::HeZichipsTouchEnded(GXSprite* box) {
    Common::sound.play(kPickSound);
    rightBox_ = isRightItem(box);
    if (rightBox_) completePettips();
    box->runAction(engine::ScaleTo::create(kBoxScaleSeconds, box->getSavedScale()));
    runActionDelay(kBoxFreeAfter, [this] { boxBusy_ = false; });
    playOnLayout(kBoxParticles[particleToggle_ ? 1 : 0], food_->getPosition());
    particleToggle_ = !particleToggle_;
    // The previous index is removed before the new one is added, so the recipe does not collect
    // every box that was tried. Tag 3 is stored as index 2.
    delIndexFromBranchRecipeList(previousBoxIndex_);
    previousBoxIndex_ = box->getTag() - 1;
    addIndexToBranchRecipeList(previousBoxIndex_);
    Common::sound.play(kBoxSound);
    // The box has a back and a front picture with the same number: tag 3 loads "003.png" and
    // "003_f.png", so the chips can sit between them.
    box_->loadSpriteTexture(cooking::numbered(kBoxPictureFormat, box->getTag()), false, true);
    boxFront_->loadSpriteTexture(cooking::numbered(kBoxFrontPictureFormat, box->getTag()), false, true);
    shakeChips();
}

void P011_03::shakeChips() {
    for (GXSprite* chip : chips_) {
        std::vector<engine::FiniteTimeAction*> steps;
        for (const ShakeStep& step : kShake) steps.push_back(engine::MoveBy::create(step.seconds, Vec2(step.dx, 0.0f)));
        chip->runAction(engine::Sequence::create(steps));
    }
}

bool P011_03::onbox_fSwitchTouchAble() {
    if (boxPressBusy_) return false;
    // Held from the press until the shrink in scaleFood has ended, so a new press cannot start
    // growing against it.
    boxPressBusy_ = true;
    scaleFood(kBoxFrontPressScale, false);
    return true;
}

void P011_03::onbox_fSwitchTouchEnded() { scaleFood(1.0f, true); }

// Scales the whole serving as one. Factors apply to saved sizes: with a box front saved at 1.0, a
// press takes it, the sauce and the chips to 1.2.
void P011_03::scaleFood(float factor, bool clearsBusy) {
    // The sauce and the chips follow the box front's scale (the chips their own when scaled back).
    const float front = boxFront_->getSavedScale() * factor;
    const std::pair<GXSprite*, float> parts[] = {{box_, box_->getSavedScale() * factor},
                                                 {sauceLayer_, front},
                                                 {boxFront_, front},
                                                 {boxShadow_, boxShadow_->getSavedScale() * factor}};
    for (const auto& [part, scale] : parts) {
        engine::FiniteTimeAction* scaling = engine::ScaleTo::create(kBoxScaleSeconds, scale);
        // Every part's sequence clears the same flag; they all take 0.1 s, so it does not matter
        // which one is first.
        if (clearsBusy)
            scaling = engine::Sequence::create(scaling, engine::CallFunc::create([this] { boxPressBusy_ = false; }));
        part->runAction(scaling);
    }
    for (GXSprite* chip : chips_)
        chip->runAction(engine::ScaleTo::create(kBoxScaleSeconds, factor == 1.0f ? chip->getSavedScale() : front));
}

// ---- the next button ----

void P011_03::onNextButtonClick(engine::Node* node, GXTouchEvent* event) {
    PBase::onNextButtonClick(node, event);
    if (!ready_) return;
    if (nextPhase_ == 0) {
        stopFingerTip();
        if (GXBase* pressed = GXBase::convertToGXBase(node)) pressed->setEnabled(false, true);
        boxFront_->setEnabled(false, true);
        box_->setEnabled(false, true);
        // nextPhase_ stays 0 through the whole sauce stage, so this flag keeps another press from
        // starting the chain below twice.
        if (boxChoiceEnded_) return;
        boxChoiceEnded_ = true;
        for (GXSprite* box : boxes_) box->setEnabled(false, true);
        hidePettips();
        // The star comes 1 s after the press, together with the start of the box shelf's exit; the
        // sauces are sent in 0.5 s later, so the two moves overlap little.
        runActionDelay(kBoxStageEndAfter, [this] {
            if (rightBox_) {
                stars_ = kStarsWithRightBox;
                if (_starProgressBar) _starProgressBar->lightToStar(kStarsWithRightBox, true, true);
            }
            moveOut(boxShelf_, nullptr);
            runActionDelay(kCreamAfter, [this] {
                moveIn(cream_, [this] {
                    stopFingerTip();
                    tipIndex_ = kSauceTip;
                    tipDelay_ = kFirstTipDelay;
                    fingerTip();
                    stage_ = 1;
                });
            });
        });
    } else if (!photoTaken_) {
        // Hints, touches, the camera button and the shelf are dealt with before showGameFoodPhoto
        // receives the layout.
        hidePinchTip();
        cooking::setDragHintFingerVisible(hintLayer_, false);
        for (GXSprite* item : items_) item->setEnabled(false, true);
        if (dish_) {
            // The copy is made and saved before the photo is requested, so the stored food has the
            // box, sauce and garnishes the food node holds at this press.
            food_->cloneToNode(dish_, -99999, false, true);
            GameSaveData::getInstance()->saveMiniGameFood(dish_);
        }
        if (_cameraButton) _cameraButton->setVisible(false);
        shelf_->setVisible(false);
        runActionDelay(kMoveDelay, [this] { showNextButton(); });
        photoTaken_ = true;
        showGameFoodPhoto(_sceneJson, true);
    } else {
        hidePinchTip();
        showStars(stars_);
    }
}

// ---- the sauces ----

bool P011_03::TuMochipsTouchAble(GXSprite* bottle) {
    Common::sound.play(kPickSound);
    if (sauceBusy_) return false;
    sauceBusy_ = true;
    stopFingerTip();
    SetEnabledJiang(bottle->getTag());
    if (!sauceChosen_) {
        sauceLayer_->loadSpriteTexture(kSauces[bottle->getTag() - 1].picture, false, true);
        for (GXSprite* other : bottles_)
            if (other != bottle) moveOut(other->getParent(), nullptr);
        sauceChosen_ = true;
    }
    bottle->setLocalZOrder(kBottleZOrder);
    bottle->runAction(engine::RotateTo::create(kBottleTurnSeconds, kBottleTilt));
    return true;
}

void P011_03::SetEnabledJiang(int tag) {
    for (GXSprite* bottle : bottles_)
        if (bottle->getTag() != tag) bottle->setEnabled(false, true);
}

// Runs for each move of the dragged bottle and fills the sauce while a bottle is over the food.
// All bottles are tested, in the fixed order, and not just the dragged one, so the overlapping
// entry and the bottle parameter are kept apart.
bool P011_03::TuMochipsWillMoveTo(GXSprite* bottle, GXTouchEvent* event) {
    int overlapping = -1;
    for (int index : kSauceTestOrder) {
        if (!overlapsFood(bottles_[static_cast<size_t>(index)])) continue;
        overlapping = index;
        break;
    }
    if (overlapping < 0) {
        // The sound stops as soon as the bottle leaves the food, but pouring_ stays set until the
        // release, so the particles are started once per drag.
        Common::sound.stop(kSauceSound);
        return true;
    }
    const Sauce& sauce = kSauces[overlapping];
    if (sauce.endsHintMoves) sauceReached_ = true;
    if (!pouring_) startPour(overlapping, bottle);
    // Adds one step of opacity per move event, so filling depends on movement and not on time. The
    // value is kept between drags, so a half-filled sauce continues where it stopped. The
    // comparison stops the counter at kSauceFull.
    if (sauceLayer_->getOpacity() < kSauceFull) sauceLayer_->setOpacity(static_cast<uint8_t>(sauceLayer_->getOpacity() + 1));
    // sauceDone_ makes the finish happen once. Ending the touch leads on to the release handler,
    // whose delayed part sees the full opacity and moves to the garnishes.
    if (sauceLayer_->getOpacity() >= kSauceFull && !sauceDone_) {
        Common::sound.play(kDoneSound);
        if (engine::ParticleSystemQuad* magic = HVUtils::playParticle(kSauceDoneParticle, food_, kPourZOrder)) {
            magic->setPosition(sauceLayer_->getPosition());
            magic->resetSystem();
        }
        sauceDone_ = true;
        bottle->setEnabled(false, true);
        bottle->endThisTouch(event->touch);
    }
    return true;
}

void P011_03::startPour(int index, GXSprite* bottle) {
    const Sauce& sauce = kSauces[index];
    if (sauce.sound) Common::sound.play(sauce.sound);
    // Played self-removing: a stopped pour goes once its last drops have fallen.
    if (engine::ParticleSystemQuad* particles = HVUtils::playParticle(sauce.particle, bottle, kPourZOrder)) {
        // The particles are the bottle's child, so the nozzle's position in the bottle applies
        // directly and the stream follows the drag.
        particles->setPosition(bottle->getChildByName(kNozzleName)->getPosition());
        particles->resetSystem();
        // Held weakly because the effect removes itself when it has run out, possibly before
        // stopPours looks at it.
        pourParticles_[static_cast<size_t>(index)] = engine::WeakNode<engine::ParticleSystemQuad>(particles);
    }
    pouring_ = true;
    if (sauce.endsHintMoves) stopFingerTip();
}

void P011_03::stopPours() {
    for (auto& held : pourParticles_) {
        // An effect that has already gone gives null and is skipped; the handle is emptied either
        // way.
        if (engine::ParticleSystemQuad* particles = held.get()) particles->stopSystem();
        held = engine::WeakNode<engine::ParticleSystemQuad>();
    }
}

void P011_03::TuMochipsTouchEnded(GXSprite* bottle) {
    Common::sound.stop(kSauceSound);
    Common::sound.play(kPickSound);
    // Until the tomato has reached the food, the hint moves to whichever bottle was released last.
    if (!sauceReached_) tipBottle_ = bottle->getTag();
    stopPours();
    pouring_ = false;
    bottle->restoreSavedZOrder();
    bottle->runAction(engine::Spawn::create(engine::RotateTo::create(kBottleBackSeconds, bottle->getSavedRotation()),
                                            engine::MoveTo::create(kBottleBackSeconds, bottle->getSavedPosition())));
    // The wait equals the 0.5 s of the return flight, so the bottle is at rest when this runs.
    // With a partly filled sauce it is free for another drag; with a full one the flag is set
    // again and the holder leaves for good.
    runActionDelay(kSauceFreeAfter, [this, bottle] {
        sauceBusy_ = false;
        fingerTip();
        if (sauceLayer_->getOpacity() < kSauceFull) return;
        sauceBusy_ = true;
        moveOut(bottle->getParent(), [this] {
            stage_ = 2;
            // stage_ must be 2 before this call, since nextGameStart chooses its branch by it.
            nextGameStart();
            box_->setEnabled(true, true);
            nextPhase_ = 1;
        });
    });
}

// ---- the garnishes ----

bool P011_03::WuJianTouchAble(GXSprite* item) {
    Common::sound.play(kPickSound);
    if (!tray_.canPlace()) return false;
    if (!firstItemTouch_) {
        firstItemTouch_ = true;
        stopFingerTip();
    }
    if (itemDragging_) return false;
    itemDragging_ = true;
    // Leaves a copy in the item's place, with the same scale, position and z-order, so the shelf
    // shows no gap while the original is dragged. Tag 4 loads "005.png". If the picture cannot be
    // created, the drag goes on without a copy.
    if (GXSprite* copy = GXSprite::create(cooking::numbered(kItemIconFormat, item->getTag() + 1), true)) {
        copy->setScale(item->getSavedScale());
        copy->setPosition(item->getPosition());
        item->getParent()->addChild(copy, item->getLocalZOrder());
        copies_.push_back(copy);
    }
    tray_.raiseItem(item);
    return true;
}

bool P011_03::WuJianWillMoveTo(GXSprite* item) {
    // An item that has already left the shelf may keep moving even if the tray can take no more.
    return tray_.canPlace() || item->getParent() != shelf_;
}

// A click lets the tray choose the garnish's place, a drag drops it where it was released; a null
// event is treated as a drag. The lock and the item are freed 0.5 s later whatever the outcome.
void P011_03::WuJianTouchEnded(GXSprite* item, GXTouchEvent* event) {
    runActionDelay(kItemFreeAfter, [this, item] {
        itemDragging_ = false;
        item->setEnabled(true, true);
    });
    const int number = item->getTag() + 1;
    if (event && event->isClick()) {
        if (tray_.canPlace()) tray_.RandomGarnish(item, number);
        return;
    }
    tray_.drop(item, number);
}

// Called back by the tray. For a placed item the original returns to its saved place on the shelf,
// ready for another use, and the copies standing in for it are hidden. Without a placement nothing
// is changed here.
void P011_03::itemBack(GXSprite* item, bool placed) {
    if (!placed) return;
    for (GXSprite* copy : copies_) copy->setVisible(false);
    GameUtils::layerChange(item, shelf_, 0.0f);
    item->setVisible(true);
    item->setPosition(item->getSavedPosition());
}

// Lifts the food above the shelf while a garnish is pressed and lowers it 0.5 s after the release:
// with the shelf at z-order 10 it goes to 11 and then to 9.
void P011_03::garnishPressed(bool pressed) {
    if (pressed) {
        food_->setLocalZOrder(shelf_->getLocalZOrder() + 1);
        return;
    }
    runActionDelay(kFoodDownAfter, [this] { food_->setLocalZOrder(shelf_->getLocalZOrder() - 1); });
}

// ---- helpers ----

void P011_03::parkRight(engine::Node* node) const { cooking::parkOffScreen(node, _visibleRect, kDirectionRight, kOffRight); }

// Keeps the node's height and moves it 500 past the right edge: with a visible right edge at 1000,
// x becomes 1500.
Vec2 P011_03::offRight(engine::Node* node) const { return Vec2(_visibleRect.getMaxX() + kOffRight, node->getPositionY()); }

// Slides a node from where it is to its saved position, then calls end. A node that is not a
// GXBase is left alone and end is not called, so a stage waiting for it would not begin.
void P011_03::moveIn(engine::Node* node, const std::function<void()>& end) {
    GXBase* base = GXBase::convertToGXBase(node);
    if (!base) return;
    moveInItem(node, node->getPosition(), base->getSavedPosition(), kMoveDelay, kMoveSeconds, end, kMoveInSoundKind);
}

// Starts from the current position, so a node that was moved meanwhile does not jump. Several
// callers pass a null end.
void P011_03::moveOut(engine::Node* node, const std::function<void()>& end) {
    moveOutItem(node, node->getPosition(), offRight(node), kMoveDelay, kMoveSeconds, end, 0);
}

// The place is in the layout's coordinates, because the effect becomes a child of the layout; an
// effect that cannot be created is skipped.
void P011_03::playOnLayout(const char* particle, const Vec2& at) {
    if (engine::ParticleSystemQuad* particles = HVUtils::playParticle(particle, _sceneJson, kEffectZOrder)) {
        particles->setPosition(at);
        particles->resetSystem();
    }
}

void P011_03::hidePinchTip() {
    // The tray may have no pinch hint, so null is an ordinary case here.
    if (GXSkeletonAnimation* pinch = tray_.pinchTip()) pinch->setVisible(false);
}

namespace {
// Built during static initialisation, before the game runs, so the page's factory and preload are
// tied to its game number without a call from elsewhere.
const PLoader registration(GAME_CHIPS_3, &P011_03::createSceneNode, &P011_03::asyncLoadSceneResource);
}  // namespace
