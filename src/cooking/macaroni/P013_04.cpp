/*
 * Runs a cooking step as a chain of callbacks: each finished slide, animation or drag starts the
 * next stage, from oil bottle to pasta, side dishes, bowl and shovel. Set-up first stores the
 * resting places and scales of the moving nodes and then puts most of them off screen, so later
 * stages slide them back to the stored values. The physics world is created after the oil has
 * spread and must exist before a piece gets a body or the shovel is taken. Flags and counters such
 * as hintStage_, sideDishesAdded_, bowlCalled_ and done_ decide what may happen next and keep a
 * stage from starting twice. update() steps the world and fades the steam while these chains run.
 */
#include "cooking/macaroni/P013_04.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "cooking/common/AdleAction.h"
#include "cooking/common/DragHintFinger.h"
#include "cooking/common/NodePlaces.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "engine/physics/BodyBitMask.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "physics/SimpleBox2d.h"
#include "skeleton/Animation.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

// Assets.
constexpr const char* kLayoutFile = "game/json/p013_macaroni003.json";
constexpr const char* kShapeFile = "game/03_minigames/p013/oilput.plist";
constexpr const char* kPanShape = "guo002";
constexpr const char* kPastaShape = "cooked001";
constexpr const char* kMagicParticle = "particles/magic.plist";
constexpr const char* kDecoParticle = "particles/deco004.plist";
constexpr const char* kCompleteParticle = "particles/complete.plist";

// Nodes of the layout.
constexpr const char* kPanName = "guo002";
constexpr const char* kBowlName = "bowl";
constexpr const char* kBowlSkeletonName = "spinebowl";
constexpr const char* kBottleName = "TRSpine_2";
constexpr const char* kShovelName = "shovel";
constexpr const char* kFoodName = "food";
constexpr const char* kOilName = "oilput";
constexpr const char* kDropPointName = "layer";
constexpr const char* kBowlTargetName = "nextStep";
constexpr const char* kSteamName = "guo_huhu";
constexpr const char* kHintLayerName = "takepic";
// The pieces are looked up as "001" to "061", so the layout must hold an unbroken run of that many
// names; one gap makes set-up fail.
constexpr int kPastaCount = 61;
constexpr int kPiecesPerDish = 18;

/// The side dishes: their layout layers, the layers dragged, the pieces' name pattern and shape.
struct SideDishRow {
    const char* dish;
    const char* layer;
    const char* piecePattern;
    const char* pieceShape;
};
// The row order fixes the dish numbers: row d belongs to the drag layer tagged d + 1, and that
// number is what gets saved. Row 1, for example, is dish 2, with pieces "b001" to "b018".
// Reordering rows changes the meaning of saved choices.
constexpr SideDishRow kSideDishRows[] = {
    {"peicai001", "peicaiLayer01", "a%03d", "001_001"},
    {"peicai002", "peicaiLayer02", "b%03d", "002_001"},
    {"peicai003", "peicaiLayer03", "c%03d", "003_001"},
};

// Tags.
constexpr int kUnusedTag = 1;
// Set on the outer dish layer once its pieces are in the pan; Finger() passes over dishes that
// carry it.
constexpr int kUsedTag = -1;
// Must differ from the drag layers' tags 1 to 3, because the bowl shares their touch handlers and
// the release tells them apart by tag.
constexpr int kBowlTag = 4;

// Physics world.
constexpr int kGroundBits = 1;
constexpr int kPieceBits = 17;
constexpr float kPieceDamping = 0.9f;
constexpr float kPieceSpeed = 0.2f;

// Set-up.
constexpr float kPanBelow = 500.0f;
constexpr float kOffScreen = 300.0f;
constexpr float kOilStartScale = 0.01f;
constexpr int kFirstPieceZ = 999;
constexpr int kHintLayerZOrder = 9900;

// Entry and opening.
constexpr float kStarBarDelay = 1.0f;
constexpr int kEntryStars = 1;
constexpr const char* kFrySound = "P013:014";
constexpr float kFryFadeSeconds = 0.7f;
constexpr float kFryVolume = 0.6f;
constexpr float kMoveInDelay = 0.5f;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kMoveInSound = 0;
constexpr float kAdleDelay = 0.5f;

// Finger hint.
constexpr float kHintDelay = 2.0f;
constexpr float kHintMoveSeconds = 1.0f;

// The oil bottle.
constexpr const char* kPickSound = "Common:010";
constexpr float kHeldScale = 1.1f;
constexpr float kScaleSeconds = 0.3f;
// The return move and the retry delay below are both 0.5 s, so a missed bottle becomes takeable
// again about when it is back in place. Change them together.
constexpr float kBottleBackSeconds = 0.5f;
constexpr float kBottleRetryAfter = 0.5f;

// Oil pour.
constexpr const char* kPourAnimation = "aniPour";
constexpr int kOnceTrack = 1;
constexpr float kPourSoundsAfter = 0.4f;
constexpr const char* kOilSound = "P013:007";
constexpr const char* kPourSound = "P013:013";
constexpr float kSpreadAfter = 1.0f;
constexpr float kSpreadSeconds = 2.0f;
constexpr float kFallAfterWorld = 1.5f;
constexpr int kOilStars = 2;
constexpr const char* kInPanSound = "Common:090";
constexpr float kMoveOutDelay = 0.5f;
constexpr float kMoveOutSeconds = 0.5f;
constexpr int kParticleZOrder = 499;

// Pasta fall and side dishes coming in.
constexpr const char* kFallSound = "P013:010";
constexpr float kFallStep = 0.07f;
constexpr float kDishMoveInDelay = 0.4f;
constexpr float kDishMoveInSeconds = 0.4f;

// Side dishes and bowl.
constexpr int kParentRaise = 100;
constexpr int kNodeRaise = 999;
constexpr int kParentRestZOrder = 100;
constexpr float kReturnSeconds = 0.5f;
constexpr float kBowlCallAfter = 0.5f;
constexpr float kBowlInAfter = 1.5f;
constexpr const char* kPutInSound = "P013:008";

// Bowl pour.
constexpr float kToTargetSeconds = 0.5f;
constexpr float kBowlSoundAfter = 0.4f;
constexpr const char* kBowlPourSound = "P011:011";
constexpr float kBowlSoundEndsBefore = 1.1f;
/// The pouring loop is stopped at least this long after it started, however short the pour animation.
constexpr float kBowlSoundAtLeast = 0.1f;
constexpr float kBowlBackAfter = 0.5f;
constexpr float kBowlBackSeconds = 0.5f;
constexpr float kShovelAfter = 1.5f;

// Steam.
constexpr int kSteamOpaque = 255;

// Stirring.
constexpr float kStirRadius = 220.0f;
// With five counts needed, the whole stir takes 5 x 550 = 2750 points of counted path.
constexpr float kStirPathPerCount = 550.0f;
constexpr const char* kStirSound = "P013:008";
constexpr int kStirCounts = 5;
constexpr const char* kCompleteSound = "Common:091";
constexpr float kNextStepAfter = 2.5f;

using cooking::childOf;
using cooking::worldPositionOf;

}  // namespace

P013_04::P013_04() : stir_(kStirRadius, kStirPathPerCount), nextPieceZ_(kFirstPieceZ) {}

// Defined here, where SimpleBox2d is a complete type; the header only forward-declares it, and
// unique_ptr cannot delete an incomplete type.
P013_04::~P013_04() = default;

engine::Node* P013_04::createSceneNode(void* /*data*/) {
    // The nothrow form yields null when memory runs out, which is passed on as a null page instead
    // of an exception.
    auto* page = new (std::nothrow) P013_04();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P013_04::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P013_04::getGameNumber() const { return GAME_MACARONI_4; }

bool P013_04::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    // A layout that could not be built shows up as a null _sceneJson, so this test has to come
    // before initGameStart() dereferences it.
    if (!_sceneJson) {
        engine::log("P013_04: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    ready_ = initGameStart();
    return ready_;
}

// ---- set-up ----

bool P013_04::initGameStart() {
    // Works in two passes: first it looks up and checks the nodes, returning false at the first
    // missing one, then it moves nodes and installs handlers. Later code can therefore use these
    // members without null checks.
    GXLayerJson* layout = _sceneJson;
    const auto missing = [](const char* name) {
        engine::log("P013_04: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    };
    pan_ = layout->getSubSprite(kPanName);
    bowl_ = layout->getSubLayer(kBowlName);
    bowlSkeleton_ = childOf<GXSkeletonAnimation>(bowl_, kBowlSkeletonName);
    bottle_ = layout->getSubSkeleton(kBottleName);
    shovel_ = layout->getSubSprite(kShovelName);
    food_ = layout->getSubLayer(kFoodName);
    oil_ = layout->getSubSprite(kOilName);
    bowlTarget_ = layout->getSubSprite(kBowlTargetName);
    steam_ = layout->getSubSprite(kSteamName);
    hintLayer_ = layout->getSubLayer(kHintLayerName);
    // The nodes have different types, so they are held as untyped pointers just for the null test.
    // The list order decides which name is logged when several are missing.
    const std::pair<const void*, const char*> required[] = {
        {pan_, kPanName},       {bowl_, kBowlName},           {bowlSkeleton_, kBowlSkeletonName},
        {bottle_, kBottleName}, {shovel_, kShovelName},       {food_, kFoodName},
        {oil_, kOilName},       {bowlTarget_, kBowlTargetName}, {steam_, kSteamName},
        {hintLayer_, kHintLayerName},
    };
    for (const auto& [node, name] : required)
        if (!node) return missing(name);
    // Checked here because the release handler fetches this child again and putInSideDish() reads
    // its position without a test.
    if (!food_->getChildByName(kDropPointName)) return missing(kDropPointName);
    for (int i = 0; i < kPastaCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%03d", i + 1);
        foodPieces_[i] = childOf<GXSprite>(food_, name);
        if (!foodPieces_[i]) return missing(name);
    }
    for (int d = 0; d < kSideDishes; ++d) {
        const SideDishRow& row = kSideDishRows[d];
        sideDishes_[d] = layout->getSubLayer(row.dish);
        if (!sideDishes_[d]) return missing(row.dish);
        sideDishLayers_[d] = childOf<GXLayer>(sideDishes_[d], row.layer);
        if (!sideDishLayers_[d]) return missing(row.layer);
        for (int n = 0; n < kPiecesPerDish; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, row.piecePattern, n + 1);
            sideDishPieces_[d][n] = childOf<GXSprite>(sideDishLayers_[d], name);
            if (!sideDishPieces_[d][n]) return missing(name);
        }
    }

    const float right = _visibleRect.getMaxX();
    const float top = _visibleRect.getMaxY();
    // In this and the blocks below, saving has to come before moving: the saved place is the
    // target of the later slide in. Swapped, the node would slide to its off-screen spot.
    pan_->saveCurrentPosition();
    pan_->setPositionY(_visibleRect.getMinY() - kPanBelow);

    // One set of handlers serves the bowl and the three side-dish layers; the node passed in, and
    // its tag, tell them which item is being dragged.
    const auto bindPeicai = [this](GXBase* node) {
        node->setOnTouchAble([this](engine::Node* target, GXTouchEvent*) { return onPeicaiSwitchTouchAble(target); });
        node->setOnWillMoveTo([this](engine::Node* target, GXTouchEvent*) { return onPeicaiSwitchWillMoveTo(target); });
        node->setOnTouchEnded([this](engine::Node* target, GXTouchEvent*) { onPeicaiSwitchTouchEnded(target); });
    };
    bowl_->saveCurrentPosition();
    bowl_->setVisible(true);
    bowl_->setPositionX(right + kOffScreen);
    bowl_->setTag(kBowlTag);
    bowl_->noClickMoveEffect();
    bindPeicai(bowl_);

    for (int d = kSideDishes - 1; d >= 0; --d) {
        GXLayer* dish = sideDishes_[d];
        dish->setTag(kUnusedTag);
        dish->saveCurrentPosition();
        dish->setPositionX(right + kOffScreen);
    }

    bottle_->saveCurrentPosition();
    bottle_->saveCurrentScale();
    // The rotation is zeroed before it is saved, so the stored resting rotation is upright
    // whatever the layout holds.
    bottle_->setRotation(0);
    bottle_->saveCurrentRotation();
    bottle_->setPositionY(top + kOffScreen);
    bottle_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onOilSwitchTouchAble(); });
    bottle_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent* event) { return onOilSwitchWillMoveTo(event); });
    bottle_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onOilSwitchTouchEnded(); });
    bottle_->noClickMoveEffect();
    // Stays untouchable until its slide in has ended; showGameStart() enables it again.
    bottle_->setEnabled(false, true);

    shovel_->saveCurrentPosition();
    shovel_->setPositionY(top + kOffScreen);

    // The full scale is kept before the shrink to 0.01, since pourOil() grows the oil back to the
    // saved values.
    oil_->saveCurrentScale();
    oil_->setScaleX(kOilStartScale);
    oil_->setScaleY(kOilStartScale);
    food_->setVisible(true);

    for (int i = 0; i < kPastaCount; ++i) {
        foodPieces_[i]->saveCurrentPosition();
        foodPieces_[i]->setPositionY(top + kOffScreen);
    }

    for (int d = 0; d < kSideDishes; ++d) {
        GXLayer* layer = sideDishLayers_[d];
        layer->saveCurrentGlobalZOrder();
        initlockItem(d, layer);
    }
    for (int d = 0; d < kSideDishes; ++d) {
        GXLayer* layer = sideDishLayers_[d];
        // This is the drag layer's place inside its dish, so it stays valid although the dish
        // itself is now off screen. A missed drag returns here.
        layer->saveCurrentPosition();
        bindPeicai(layer);
        layer->setTag(d + 1);
        layer->noClickMoveEffect();
        // The layers stay disabled until the last dish has arrived; sideDishIn() then enables all
        // three together.
        layer->setEnabled(false, true);
    }

    // A hidden marker: pourBowl() uses just its position as the place to pour from.
    bowlTarget_->setVisible(false);
    steam_->saveCurrentScale();
    steam_->setOpacity(0);
    hintLayer_->setLocalZOrder(kHintLayerZOrder);
    return true;
}

// ---- opening ----

void P013_04::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (ready_) showGameStart();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kEntryStars, true, true);
    }
}

void P013_04::showGameStart() {
    // The sound is started first and its volume then brought to 0.6 over 0.7 s, so the frying
    // noise swells in instead of starting abruptly.
    Common::sound.play(kFrySound, 0.0f, 0.0f, true, nullptr, 0.0f);
    Common::sound.setVolumeFadeTo(kFrySound, kFryFadeSeconds, kFryVolume, 0.0f, false, nullptr);
    // The pan comes first and the bottle follows from its callback. Enabling the bottle, the
    // finger hint and the idle action wait for the bottle's own arrival, so it cannot be dragged
    // while it is sliding.
    moveInItem(pan_, pan_->getPosition(), pan_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
               [this] {
                   moveInItem(bottle_, bottle_->getPosition(), bottle_->getSavedPosition(), kMoveInDelay,
                              kMoveInSeconds,
                              [this] {
                                  bottle_->setEnabled(true, true);
                                  fingerTip();
                                  cooking::addAdleAction(bottle_, kAdleDelay);
                              },
                              kMoveInSound);
               },
               kMoveInSound);
}

// ---- finger hint ----

void P013_04::fingerTip() {
    // hintStage_ picks the start of the hint: 0 the bottle, 1 the first side dish not yet used, 2
    // the bowl. The end is the oil in all cases. With no start node, as when the three dishes are
    // used up and the bowl is not in yet, no hint is played.
    engine::Node* from = nullptr;
    if (hintStage_ == 0) from = bottle_;
    if (hintStage_ == 1) {
        Finger();
        from = hintTarget_;
    }
    if (hintStage_ == 2) from = bowl_;
    if (!from) return;
    // Start and end sit under different parents, so both go through world coordinates into the
    // hint layer's space.
    cooking::playDragHint(hintLayer_, hintLayer_->convertToNodeSpace(worldPositionOf(from)),
                          hintLayer_->convertToNodeSpace(worldPositionOf(oil_)), kHintDelay, kHintMoveSeconds);
}

void P013_04::Finger() {
    // Cleared first so that a target from an earlier call does not survive when all dishes are
    // used. With dish 1 used and the others not, the target becomes dish 2.
    hintTarget_ = nullptr;
    for (GXLayer* dish : sideDishes_) {
        if (dish->getTag() == kUsedTag) continue;
        hintTarget_ = dish;
        return;
    }
}

void P013_04::stopFingerTip() { HVTipHelper::stopFingerDragTip(hintLayer_); }

// ---- the oil bottle ----

bool P013_04::onOilSwitchTouchAble() {
    Common::sound.play(kPickSound);
    cooking::stopAdleAction(bottle_);
    // bottleTaken_ refuses a second grab while the bottle is held or returning. After a miss it is
    // cleared by the delayed block in onOilSwitchTouchEnded(); after a hit it stays set, so the
    // oil is poured once.
    if (bottleTaken_) return false;
    bottleTaken_ = true;
    // The held size is computed from the saved scale, not the current one, so repeated grabs do
    // not make the bottle grow further.
    bottle_->runAction(engine::ScaleTo::create(kScaleSeconds, bottle_->getSavedScale() * kHeldScale));
    stopFingerTip();
    return true;
}

bool P013_04::onOilSwitchWillMoveTo(GXTouchEvent* event) {
    // Touching the food layer is enough: the flag is set and the drag is ended at once, without
    // waiting for the finger to lift. The flag must be set before endThisTouch(), because the
    // release handler branches on it.
    if (GameUtils::isNodeIntersectOtherNode(bottle_, food_, engine::Size(1, 1), engine::Size(1, 1))) {
        bottleOverPan_ = true;
        bottle_->setEnabled(false, true);
        bottle_->endThisTouch(event->touch);
    }
    return true;
}

void P013_04::onOilSwitchTouchEnded() {
    bottle_->runAction(engine::ScaleTo::create(kScaleSeconds, bottle_->getSavedScale()));
    if (bottleOverPan_) {
        cooking::stopAdleAction(bottle_);
        // The pour is chained behind the return move, so the animation plays from the bottle's
        // resting place and not from wherever the drag ended.
        bottle_->runAction(engine::Sequence::create(engine::MoveTo::create(kBottleBackSeconds, bottle_->getSavedPosition()),
                                                    engine::CallFunc::create([this] { pourOil(); })));
        return;
    }
    bottle_->runAction(engine::MoveTo::create(kBottleBackSeconds, bottle_->getSavedPosition()));
    runActionDelay(kBottleRetryAfter, [this] {
        bottleTaken_ = false;
        fingerTip();
        cooking::addAdleAction(bottle_, kAdleDelay);
    });
}

void P013_04::pourOil() {
    bottle_->setEnabled(false, true);
    // Completions on other tracks are ignored; the pour runs on track 1, and its end alone leads
    // to oilPoured(). The listener is in place before the animation starts so that its end is not
    // missed.
    bottle_->setCompleteListener([this](int track, int) {
        if (track == kOnceTrack) oilPoured();
    });
    bottle_->playAnimation(kPourAnimation, false, kOnceTrack);
    runActionDelay(kPourSoundsAfter, [] {
        Common::sound.play(kOilSound);
        Common::sound.play(kPourSound);
    });
    // Counted from the start of the pour, the oil begins to spread at 1.0 s, is full at 3.0 s,
    // when the world is made, and the pasta starts to fall at 4.5 s. This chain runs on timers,
    // independent of when the pour animation ends.
    runActionDelay(kSpreadAfter, [this] {
        oil_->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kSpreadSeconds, oil_->getSavedScaleX(), oil_->getSavedScaleY()),
            engine::CallFunc::create([this] {
                // The page takes ownership of the new world. It is built once the oil has its full
                // scale, since oil_ is the node it is made from, and the ground body exists from
                // here on for the mask set below.
                physics_.reset(SimpleBox2d::creatSimpleBox2d(oil_, kShapeFile, kPanShape));
                // Without gravity the pieces spread over the pan instead of sliding towards the
                // bottom of the screen.
                physics_->setBox2dGravity(b2Vec2(0.0f, 0.0f));
                engine::setBodyBitMask(physics_->getBodyGround(), kGroundBits);
                runActionDelay(kFallAfterWorld, [this] {
                    // This page requests its frame updates here, which is what starts the stepping
                    // of the world made above.
                    scheduleUpdate();
                    SwitchFood();
                });
            })));
    });
}

void P013_04::oilPoured() {
    if (_starProgressBar) _starProgressBar->lightToStar(kOilStars, true, true);
    Common::sound.stop(kOilSound);
    Common::sound.play(kInPanSound);
    // The bottle keeps its x and leaves straight up, to 300 points above the visible top.
    moveOutItem(bottle_, bottle_->getPosition(), Vec2(bottle_->getPositionX(), _visibleRect.getMaxY() + kOffScreen),
                kMoveOutDelay, kMoveOutSeconds, nullptr, 0);
    if (engine::ParticleSystemQuad* magic = HVUtils::playParticle(kMagicParticle, _sceneJson, kParticleZOrder)) {
        magic->setPosition(_sceneJson->convertToNodeSpace(worldPositionOf(oil_)));
        magic->resetSystem();
    }
}

// ---- pasta and side dishes coming in ----

void P013_04::addBody(GXSprite* piece, const char* shape) {
    // Keeps the index inside bodies_. The page itself needs 61 + 3 x 18 = 115 of the 500 slots.
    // Past the limit a piece would stay visible but get no body.
    if (bodyCount_ >= kBodySlots) return;
    b2Body* body = physics_->addBodyByPlist(piece, b2_dynamicBody, kShapeFile, shape, 0.0f);
    // Kept without ownership: Box2D bodies belong to their world and are gone when it is
    // destroyed.
    bodies_[static_cast<size_t>(bodyCount_)] = body;
    const auto a = static_cast<float>(GXUtils::randomInt(360));
    const auto b = static_cast<float>(GXUtils::randomInt(360));
    // Sine and cosine use separate random values, so each component lies between -0.2 and 0.2 and
    // the pieces drift apart in varied directions. The damping below lets that drift die away.
    body->SetLinearVelocity(b2Vec2(kPieceSpeed * std::sin(a), kPieceSpeed * std::cos(b)));
    body->SetLinearDamping(kPieceDamping);
    body->SetAngularDamping(kPieceDamping);
    engine::setBodyBitMask(body, kPieceBits);
    ++bodyCount_;
}

void P013_04::SwitchFood() {
    Common::sound.play(kFallSound);
    for (int i = 0; i < kPastaCount; ++i) {
        // All moves start together but each lasts 0.07 s longer than the one before, so the pieces
        // land one by one: the first after 0.07 s, the last after 61 x 0.07 = 4.27 s. The sum left
        // in fallTime_ is then the delay before the first side dish.
        fallTime_ += kFallStep;
        GXSprite* piece = foodPieces_[i];
        // The body is added on landing, so physics does not act on a piece while the move action
        // is still setting its position.
        piece->runAction(engine::Sequence::create(engine::MoveTo::create(fallTime_, piece->getSavedPosition()),
                                                  engine::CallFunc::create([this, piece] { addBody(piece, kPastaShape); })));
    }
    runActionDelay(fallTime_, [this] { sideDishIn(0); });
}

void P013_04::sideDishIn(int index) {
    GXLayer* dish = sideDishes_[static_cast<size_t>(index)];
    moveInItem(dish, dish->getPosition(), dish->getSavedPosition(), kDishMoveInDelay, kDishMoveInSeconds,
               [this, index] {
                   // Calls itself from the arrival callback, so the dishes enter one after
                   // another. The last arrival enables dragging and moves the hint on to stage 1.
                   if (index + 1 < kSideDishes) {
                       sideDishIn(index + 1);
                       return;
                   }
                   for (GXLayer* layer : sideDishLayers_) layer->setEnabled(true, true);
                   ++hintStage_;
                   fingerTip();
               },
               kMoveInSound);
}

// ---- side dishes and bowl ----

bool P013_04::onPeicaiSwitchTouchAble(engine::Node* node) {
    Common::sound.play(kPickSound);
    // A true result refuses the drag, and this comes before the z-order changes, so a refused item
    // is left as it was. The pick-up sound has played by then either way.
    if (KmClickItem(node)) return false;
    engine::Node* parent = node->getParent();
    // Both levels are raised: the node's own z-order counts just among its siblings, so without
    // lifting the parent a dragged item could pass behind other items.
    parent->setLocalZOrder(parent->getLocalZOrder() + kParentRaise);
    node->setLocalZOrder(node->getLocalZOrder() + kNodeRaise);
    stopFingerTip();
    return true;
}

bool P013_04::onPeicaiSwitchWillMoveTo(engine::Node* node) {
    stopFingerTip();
    // Recomputed on each move, so the last move before the release decides whether the item counts
    // as dropped in the pan.
    overOil_ = GameUtils::isNodeIntersectOtherNode(oil_, node, engine::Size(1, 1), engine::Size(1, 1));
    return true;
}

void P013_04::onPeicaiSwitchTouchEnded(engine::Node* node) {
    food_->setAnchorPoint(Vec2(0.5f, 0.5f));
    dropPoint_ = food_->getChildByName(kDropPointName);
    // Set to a fixed 100 instead of subtracting the raise, so repeated drags do not pile up on the
    // parent.
    node->getParent()->setLocalZOrder(kParentRestZOrder);
    GXBase* item = GXBase::convertToGXBase(node);
    if (overOil_) {
        // Disabled before the item is used, so the same dish or bowl cannot be put in a second
        // time.
        if (item) item->setEnabled(false, true);
        if (node->getTag() == kBowlTag) {
            pourBowl();
        } else {
            putInSideDish(node->getTag());
        }
    } else {
        if (item) node->runAction(engine::MoveTo::create(kReturnSeconds, item->getSavedPosition()));
        fingerTip();
    }
    // Reached after each release, whichever item it was. Once the third dish is in, the bowl is
    // called 0.5 + 1.5 = 2 s later. Releases of the bowl itself also get this far, and bowlCalled_
    // keeps them from calling it again.
    if (sideDishesAdded_ <= 2) return;
    stopFingerTip();
    if (bowlCalled_) return;
    bowlCalled_ = true;
    runActionDelay(kBowlCallAfter + kBowlInAfter, [this] { TongxinFen(); });
}

void P013_04::playDropParticle() {
    // The two bursts alternate, starting with the deco one as the toggle begins false: deco, magic
    // and deco for the dishes, then magic for the bowl.
    const char* file = particleToggle_ ? kMagicParticle : kDecoParticle;
    particleToggle_ = !particleToggle_;
    if (engine::ParticleSystemQuad* burst = HVUtils::playParticle(file, _sceneJson, kParticleZOrder)) {
        burst->setPosition(_sceneJson->convertToNodeSpace(worldPositionOf(oil_)));
        burst->resetSystem();
    }
}

void P013_04::putInSideDish(int number) {
    // The tag is 1 to 3 while the arrays start at 0, so tag 2 selects index 1.
    const auto d = static_cast<size_t>(number - 1);
    Common::sound.play(kPutInSound);
    // The list grows in drop order and is saved after each drop. Dropping dish 2 and then dish 1
    // saves {2} and then {2, 1}.
    chosenSideDishes_.push_back(number);
    GameSaveData::getInstance()->setP013_04Bound(chosenSideDishes_);
    GXLayer* dish = sideDishes_[d];
    // Has to be marked before the slide out ends, because the fingerTip() called there looks for
    // the next dish without this tag.
    dish->setTag(kUsedTag);
    ++sideDishesAdded_;
    Common::sound.play(kInPanSound);
    playDropParticle();
    const char* shape = kSideDishRows[d].pieceShape;
    for (int n = 0; n < kPiecesPerDish; ++n) {
        GXSprite* piece = sideDishPieces_[d][static_cast<size_t>(n)];
        // Moving the piece to the food layer detaches it from its dish, which leaves the screen
        // below; otherwise the pieces would go with it.
        GameUtils::layerChange(piece, food_, 0.0f);
        piece->setPosition(dropPoint_->getPosition());
        // The counter runs on across dishes, so later pieces lie above earlier ones: the first
        // dish dropped gets 999 to 1016, the second 1017 to 1034.
        piece->setLocalZOrder(nextPieceZ_++);
        // Making the body is left to a zero-delay action, queued after the piece has its new
        // parent, position and z-order.
        runActionDelay(0.0f, [this, piece, shape] { addBody(piece, shape); });
    }
    moveOutItem(dish, dish->getPosition(), Vec2(_visibleRect.getMaxX() + kOffScreen, dish->getPositionY()),
                kMoveOutDelay, kMoveOutSeconds, [this] { fingerTip(); }, 0);
}

void P013_04::TongxinFen() {
    moveInItem(bowl_, bowl_->getPosition(), bowl_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
               [this] {
                   ++hintStage_;
                   fingerTip();
               },
               kMoveInSound);
}

void P013_04::pourBowl() {
    // MoveTo works in the parent's coordinates, while the marker has another position in the tree,
    // so its world position is converted into the space of the bowl's parent.
    const Vec2 target = bowl_->getParent()->convertToNodeSpace(worldPositionOf(bowlTarget_));
    bowl_->runAction(engine::Sequence::create(engine::MoveTo::create(kToTargetSeconds, target), engine::CallFunc::create([this] {
        bowlSkeleton_->setCompleteListener([this](int track, int) {
            if (track != kOnceTrack) return;
            // However the timing went, the pouring loop ends with the pour.
            Common::sound.stop(kBowlPourSound);
            bowlPoured();
        });
        bowlSkeleton_->playAnimation(kPourAnimation, false, kOnceTrack);
        // The steam starts from nothing as the pour begins; from here update() raises it until
        // bowlPoured() turns the fade round.
        steam_->setOpacity(0);
        steamFading_ = true;
        steamFadingOut_ = false;
        runActionDelay(kBowlSoundAfter, [] { Common::sound.play(kBowlPourSound); });
        const engine::Animation* pour = bowlSkeleton_->getAnimation(kPourAnimation);
        // A missing animation counts as 0 s, which makes the lower bound below apply. A 3 s pour
        // stops the sound at 3 - 1.1 = 1.9 s, while a 1 s pour would give -0.1 and so uses 0.4 +
        // 0.1 = 0.5 s.
        const float pourSeconds = pour ? pour->getDuration() : 0.0f;
        // A pour shorter than the sound's lead would stop the loop before it starts and leave it sounding.
        runActionDelay(std::max(pourSeconds - kBowlSoundEndsBefore, kBowlSoundAfter + kBowlSoundAtLeast),
                       [] { Common::sound.stop(kBowlPourSound); });
    })));
}

void P013_04::bowlPoured() {
    playDropParticle();
    Common::sound.play(kInPanSound);
    steamFadingOut_ = true;
    // After 0.5 s the bowl goes back to its resting place, then off to the right, and the shovel
    // is called once it has left. shovelCalled_ limits that call to one.
    runActionDelay(kBowlBackAfter, [this] {
        bowl_->runAction(engine::Sequence::create(
            engine::MoveTo::create(kBowlBackSeconds, bowl_->getSavedPosition()), engine::CallFunc::create([this] {
                moveOutItem(bowl_, bowl_->getPosition(), Vec2(_visibleRect.getMaxX() + kOffScreen, bowl_->getPositionY()),
                            kMoveOutDelay, kMoveOutSeconds,
                            [this] {
                                if (shovelCalled_) return;
                                shovelCalled_ = true;
                                showChanZi();
                            },
                            0);
            })));
    });
}

void P013_04::showChanZi() {
    runActionDelay(kShovelAfter, [this] {
        moveInItem(shovel_, shovel_->getPosition(), shovel_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
                   [this] {
                       // The handlers are installed on arrival, so a touch during the slide in
                       // cannot reach the stirring code.
                       shovel_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onShovelSwitchTouchAble(); });
                       shovel_->setOnWillMoveTo(
                           [this](engine::Node*, GXTouchEvent* event) { return onShovelSwitchWillMoveTo(event); });
                       shovel_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onShovelSwitchTouchEnded(); });
                       shovel_->noClickMoveEffect();
                   },
                   kMoveInSound);
    });
}

// ---- stirring ----

bool P013_04::onShovelSwitchTouchAble() {
    Common::sound.play(kPickSound);
    // Uses the world made in pourOil(); the shovel is brought in long after that, at the end of
    // the bowl's chain.
    stir_.take(physics_.get(), shovel_);
    return true;
}

bool P013_04::onShovelSwitchWillMoveTo(GXTouchEvent* event) {
    // Called for each move, with a true result counting as one stir. Moves that do not complete a
    // count leave the sound and the counter alone.
    if (!stir_.step(shovel_, food_, event)) return true;
    // Started just when it is silent, so quick counts do not restart it halfway through.
    if (!Common::sound.isPlaying(kStirSound)) Common::sound.play(kStirSound);
    ++stirCount_;
    // Marks the goal without ending the drag: the player may go on stirring, further counts change
    // nothing, and the step closes on release.
    if (stirCount_ == kStirCounts) done_ = true;
    return true;
}

void P013_04::onShovelSwitchTouchEnded() {
    // Pairs with take() on every release, finished or not, before the early return.
    stir_.release(physics_.get(), shovel_);
    if (!done_) return;
    // Stops a further grab during the 2.5 s wait, whose release would find done_ still set and
    // queue the scene change again.
    shovel_->setEnabled(false, true);
    HVUtils::playParticle(kCompleteParticle, _sceneJson, kParticleZOrder);
    Common::sound.play(kCompleteSound);
    HVUtils::delayExecuteWithNode(this, kNextStepAfter,
                                  engine::CallFunc::create([] { Loading::gotoScene(GAME_MACARONI_5, nullptr); }));
}

// ---- each frame ----

void P013_04::update(float dt) {
    PBase::update(dt);
    // Null until the oil has spread, so the step is skipped before then.
    if (physics_) physics_->update(dt);
    if (!steamFading_) return;
    const int opacity = steam_->getOpacity();
    // Opacity changes by one per frame, so a full fade in takes 255 frames. The fade out starts
    // from whatever was reached: from 120 it takes 120 frames. The bounds keep the value within 0
    // to 255, so the cast to uint8_t cannot wrap.
    if (opacity < kSteamOpaque && !steamFadingOut_) steam_->setOpacity(static_cast<uint8_t>(opacity + 1));
    if (opacity > 0 && steamFadingOut_) steam_->setOpacity(static_cast<uint8_t>(opacity - 1));
}

namespace {
// Built during static initialisation, this ties the game number to the factory and the preload
// function; nothing else here calls those two.
const PLoader registration(GAME_MACARONI_4, &P013_04::createSceneNode, &P013_04::asyncLoadSceneResource);
}  // namespace
