/*
 * Runs the cutting step: a board and an onion slide in, the onion becomes a physics body, and
 * swipes cut it until enough pieces exist to open the next scene. init finds and parks the two
 * sprites; the physics is built later, when the onion has landed. From then on update feeds frame
 * time to slicer_, which was given the world, the piece layer and the trail, and which reports
 * back through onSlicingComplete. Until slicer_ exists, update does nothing and isFirstTouchDone
 * answers false.
 */
#include "cooking/macaroni/P013_03.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <new>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "cooking/common/SlicingStage.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/MotionStreak.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSprite.h"
#include "physics/PhysicsLoader.h"
#include "physics/PolygonSlicer.h"
#include "state/HVUtils.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p013_macaroni002.json";
constexpr const char* kBoardName = "board";
constexpr const char* kOnionName = "onion";
constexpr const char* kShapeFile = "game/03_minigames/p013/board.plist";
constexpr const char* kBoardShape = "board";
constexpr const char* kOnionShape = "onion";

// Physics (32 points per metre, the bodies' filter: the slicing stage's).
constexpr float kGravity = -10.0f;

// The star bar.
constexpr float kStarBarDelay = 1.0f;
constexpr int kStar = 1;

// Set-up and entrance.
constexpr float kBoardBeyondRight = 500.0f;
constexpr float kOnionAboveTop = 300.0f;
constexpr float kBoardMoveDelay = 0.5f;
constexpr float kBoardMoveSeconds = 0.5f;
constexpr int kBoardMoveSound = 1;
constexpr float kOnionAfterBoard = 1.0f;
constexpr float kOnionMoveDelay = 0.5f;
constexpr float kOnionMoveSeconds = 0.5f;
constexpr int kOnionMoveSound = 0;

// The trail and the cutting hint.
constexpr float kTrailFade = 0.1f;
constexpr float kTrailMinSegment = 2.0f;
constexpr float kTrailStroke = 7.0f;
constexpr int kTrailZOrder = 500;

// Cutting.
constexpr const char* kHitSound = "P013:006";
constexpr const char* kMissSound = "P013:012";
constexpr int kPiecesToFinish = 20;

// Completion.
constexpr const char* kMagicParticles = "particles/magic.plist";
constexpr int kMagicZOrder = 200;
constexpr const char* kCompleteParticles = "particles/complete.plist";
constexpr int kCompleteZOrder = 499;
constexpr const char* kFinishSound = "Common:091";
constexpr float kNextStepAfter = 2.5f;

}  // namespace

engine::Node* P013_03::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P013_03();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P013_03::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

P013_03::P013_03() = default;

P013_03::~P013_03() {
    // The slicer was given a raw pointer to the world, so it is destroyed before the world it
    // points to.
    slicer_.reset();
    physicsWorld_.reset();
}

GameNumber P013_03::getGameNumber() const { return GAME_MACARONI_3; }

bool P013_03::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    // The layout is tested first because initGameStart reads through _sceneJson; initSceneJson
    // below has already logged the failure.
    ready_ = _sceneJson && initGameStart();
    return ready_;
}

void P013_03::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!_sceneJson) engine::log("P013_03: layout \"%s\" cannot be built", file.c_str());
}

void P013_03::onEnter() { PBase::onEnter(); }

void P013_03::onExit() { PBase::onExit(); }

void P013_03::onSnapshotBefore() { PBase::onSnapshotBefore(); }

void P013_03::onSnapshotAfter() { PBase::onSnapshotAfter(); }

void P013_03::onSnapshotClosed() { PBase::onSnapshotClosed(); }

void P013_03::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (ready_) showGameStart();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kStar, false, true);
    }
}

// ---- set-up and entrance ----

bool P013_03::initGameStart() {
    board_ = _sceneJson->getSubSprite(kBoardName);
    onion_ = _sceneJson->getSubSprite(kOnionName);
    for (const auto& [node, name] : {std::pair<const void*, const char*>{board_, kBoardName}, {onion_, kOnionName}}) {
        if (node) continue;
        engine::log("P013_03: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }
    board_->saveCurrentPosition();
    // The resting place is saved before the shift, since showGameStart moves back to it. With the
    // visible right edge at 1000 the board waits at x = 1500; the onion is shifted in height
    // instead.
    board_->setPositionX(_visibleRect.getMaxX() + kBoardBeyondRight);
    onion_->saveCurrentOpacity();
    onion_->saveCurrentPosition();
    onion_->setPositionY(_visibleRect.getMaxY() + kOnionAboveTop);
    return true;
}

void P013_03::showGameStart() {
    moveInItem(board_, board_->getPosition(), board_->getSavedPosition(), kBoardMoveDelay, kBoardMoveSeconds, [this] {
        runActionDelay(kOnionAfterBoard, [this] {
            moveInItem(onion_, onion_->getPosition(), onion_->getSavedPosition(), kOnionMoveDelay, kOnionMoveSeconds,
                       [this] { showstartPosAddBox(); }, kOnionMoveSound);
        });
    }, kBoardMoveSound);
}

// ---- physics ----

void P013_03::showstartPosAddBox() {
    PhysicsLoader* loader = PhysicsLoader::getInstance();
    // The loader is a shared instance, so it is reset before this page's shapes are added. That
    // has to happen before the two Box methods below, which pass their shapes by name.
    loader->reset();
    loader->addShapesWithFile(kShapeFile);

    slicingstage::routeTouches(_sceneJson, slicer_, swipeTouch_);

    swipeStreak_ = slicingstage::newStreak("P013_03", kTrailFade, kTrailMinSegment, kTrailStroke);
    if (swipeStreak_) addChild(swipeStreak_, kTrailZOrder);
    cutFirstTip();

    // Order matters from here: the bodies need the world, and the host needs the piece layer that
    // addPumpkingBox creates. The slicer comes last, and update's null test covers the time before
    // it.
    physicsWorld_ = std::make_unique<b2World>(b2Vec2(0.0f, kGravity));
    scheduleUpdate();
    addPumpkingBox();
    addCaiBanBox();

    PolygonSlicer::Host host;
    host.world = physicsWorld_.get();
    host.pieceContainer = piecesLayer_;
    host.trail = swipeStreak_;
    host.hitSound = kHitSound;
    host.missSound = kMissSound;
    host.completionPieceCount = kPiecesToFinish;
    host.onComplete = [this] { onSlicingComplete(); };
    slicer_ = std::make_unique<PolygonSlicer>(std::move(host));
}

// Hands the onion sprite over as the first piece. The new layer takes the onion's z-order so that
// the pieces keep its place among the layout's nodes. onion_ must be set on entry and is null
// afterwards, so read anything needed from the sprite before this call.
void P013_03::addPumpkingBox() {
    if (piecesLayer_) piecesLayer_->removeFromParent();
    onion_->saveCurrentPosition();
    piecesLayer_ = engine::createAutoreleased<GXLayer>();
    _sceneJson->addChild(piecesLayer_, onion_->getLocalZOrder());

    HVUtils::setNodeNewAnchorPoint(onion_, Vec2::ZERO);
    slicingstage::addFirstPiece(physicsWorld_.get(), piecesLayer_, onion_, onion_, kOnionShape, "P013_03");
    onion_ = nullptr;
}

void P013_03::addCaiBanBox() {
    b2Body* body = slicingstage::addBoardBody(physicsWorld_.get(), board_, kBoardShape);
    slicingstage::addBoardSides(body, board_, _visibleRect.getMaxY());
}

void P013_03::update(float dt) {
    if (slicer_) slicer_->update(dt);
}

bool P013_03::isFirstTouchDone() const { return slicer_ && slicer_->isTouched(); }

// ---- the cutting hint ----

void P013_03::cutFirstTip() {
    // Passes a call to itself as the last argument so that the hint can be played again, and
    // isFirstTouchDone as the test for whether the player has started.
    slicingstage::playCrossHint(this, board_, "P013_03", [this] { return isFirstTouchDone(); }, [this] { cutFirstTip(); });
}

// ---- completion ----

void P013_03::onSlicingComplete() {
    // Input is closed before the celebration: the layout is disabled, the swipe in progress is
    // cancelled and the cutting line shrinks to a point. slicer_ must stay alive here, because the
    // callback that led here is stored in its host.
    _sceneJson->setEnabled(false, true);
    _sceneJson->cancelThisTouch(swipeTouch_);
    slicer_->setLine(Vec2::ZERO, Vec2::ZERO);
    gameOver();
}

void P013_03::gameOver() {
    HVUtils::playParticle(kMagicParticles, this, kMagicZOrder);
    if (engine::ParticleSystemQuad* complete = HVUtils::playParticle(kCompleteParticles, _sceneJson, kCompleteZOrder))
        complete->resetSystem();
    Common::sound.play(kFinishSound);
    // Nothing stops update in the meantime, so the slicer keeps receiving frame time during these
    // 2.5 s.
    HVUtils::delayExecuteWithNode(this, kNextStepAfter,
                                  engine::CallFunc::create([] { Loading::gotoScene(GAME_MACARONI_4, nullptr); }));
}

namespace {
const PLoader registration(GAME_MACARONI_3, &P013_03::createSceneNode, &P013_03::asyncLoadSceneResource);
}  // namespace
