/*
 * Plays a potato through three stages: it rolls onto a board, its four peels are tapped off, and
 * it is cut into pieces in a physics world. stage_ selects what nextStep does, and each stage's
 * ending sets it and calls nextStep again, so control passes through animation callbacks, touches
 * and one timer. Slicing is left to a PolygonSlicer, which borrows the world, the piece container
 * and the trail that the page creates first. When the slicer reports completion, the page locks
 * input, lights a star and opens the next scene after a delay.
 */
#include "cooking/chips/P011_01.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <cstdio>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "app/BuildConstants.h"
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
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "physics/GLESDebugDraw.h"
#include "physics/PhysicsLoader.h"
#include "physics/PolygonSlicer.h"
#include "physics/SimpleBox2d.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p011_chips.json";
constexpr const char* kShapeFile = "game/03_minigames/plistBox2D/potatoxiaopi.plist";

// Nodes of the layout and the shapes.
constexpr const char* kBoardName = "caiban";
constexpr const char* kPotatoName = "potato";
// Filled with the index plus 1, this gives the node names "001" to "004".
constexpr const char* kPeelNameFormat = "00%d";
constexpr int kPeelCount = 4;
constexpr const char* kRollingPotatoName = "spinetudou";
constexpr const char* kFingerName = "finger";
constexpr const char* kPotatoPictureName = "tudou";
constexpr const char* kBackgroundName = "bg001";
constexpr const char* kPotatoLayerName = "potatolayer";
constexpr const char* kPhotoLayerName = "takepic";
constexpr const char* kPotatoShape = "potatoxiaopi";
constexpr const char* kBoardShape = "board";
constexpr const char* kRollAnimation = "aniGun";
constexpr const char* kStopAnimation = "aniStop";

// Physics: 32 points per metre (the debug drawing's); the bodies' filter is the slicing stage's.
constexpr float kPointsPerMetre = SimpleBox2d::kPointsPerMetre;

// Set-up.
constexpr float kBoardBelowScreen = 300.0f;
constexpr int kPhotoLayerZOrder = 99900;

// The board and the rolling potato.
constexpr float kBoardAboveBottom = 300.0f;
constexpr float kBoardMoveDelay = 1.0f;
constexpr float kBoardMoveSeconds = 1.0f;
constexpr int kBoardMoveSound = 1;
constexpr const char* kRollSound = "P011:002";
constexpr float kRollSeconds = 1.0f;
constexpr int kRollTrack = 0;
// A track of its own lets the completion listener tell the end of the stop animation from the end
// of a roll loop on track 0.
constexpr int kStopTrack = 1;
constexpr const char* kStoodSound = "Common:090";
constexpr const char* kStoodParticles = "particles/magic.plist";
constexpr int kParticleZOrder = 499;
constexpr float kStarBarDelay = 1.0f;

// Finger hint.
constexpr float kFingerReach = 100.0f;
constexpr float kFingerDelay = 1.0f;
constexpr unsigned int kHintRepeatForever = 4294967294u;
constexpr float kFingerMoveSeconds = 1.0f;
constexpr float kFingerPause = 5.0f;

// Peeling.
constexpr const char* kPeelSound = "P011:001";
constexpr const char* kPeelParticles[] = {"particles/starRank002.plist", "particles/deco004.plist"};
constexpr float kPeelFlySeconds = 1.0f;
constexpr float kPeelTurn = 100.0f;
constexpr float kPeelFlySideways = 200.0f;
constexpr float kPeelFlyDown = 1200.0f;
constexpr const char* kPeelFlySound = "Common:071";
// Longer than the one second a peel flies, so the last peel has finished its flight before slicing
// starts.
constexpr float kSlicingAfter = 1.5f;

// Slicing: the trail, the cross hint, the pieces.
constexpr float kTrailFade = 0.1f;
constexpr float kTrailMinSegment = 2.0f;
constexpr float kTrailStroke = 7.0f;
constexpr int kTrailZOrder = 500;
constexpr const char* kCutSound = "P011:003";
constexpr const char* kMissSound = "P011:014";
constexpr int kPiecesToFinish = 20;

// Completion.
constexpr int kStar = 1;
constexpr const char* kFinishParticles = "particles/yellowstar.plist";
constexpr const char* kFinishSound = "Common:091";
constexpr float kNextStepAfter = 2.5f;

/// A particle effect of the file in the parent at the z-order, or null (logged).
engine::ParticleSystemQuad* addParticles(engine::Node* parent, const char* file, int zOrder) {
    engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(file);
    if (!particles) {
        engine::log("P011_01: particles \"%s\" cannot be loaded", file);
        return nullptr;
    }
    parent->addChild(particles, zOrder);
    return particles;
}

}  // namespace

engine::Node* P011_01::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P011_01();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P011_01::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

P011_01::P011_01() = default;

P011_01::~P011_01() {
    // The slicer holds a plain pointer to the world, so it has to go first.
    slicer_.reset();
    world_.reset();
}

GameNumber P011_01::getGameNumber() const { return GAME_CHIPS; }

bool P011_01::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    // The result comes from the initSceneJson override below, which sets ready_ once the layout
    // stands and its nodes are found.
    return ready_;
}

void P011_01::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!_sceneJson) {
        engine::log("P011_01: layout \"%s\" cannot be built", file.c_str());
        return;
    }
    ready_ = initShow();
}

void P011_01::onEnter() { PBase::onEnter(); }

void P011_01::onEnterTransitionDidFinish() { PBase::onEnterTransitionDidFinish(); }

void P011_01::onExit() { PBase::onExit(); }

// ---- set-up ----

bool P011_01::initShow() {
    GXLayerJson* layout = _sceneJson;
    engine::Node* finger = layout->getChildByName(kFingerName);
    board_ = layout->getSubSprite(kBoardName);
    potato_ = layout->getSubLayer(kPotatoName);
    rollingPotato_ = layout->getSubSkeleton(kRollingPotatoName);
    potatoLayer_ = layout->getChildByName(kPotatoLayerName);
    photoLayer_ = layout->getSubLayer(kPhotoLayerName);
    std::array<std::string, kPeelCount> peelNames;
    for (int i = 0; i < kPeelCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, kPeelNameFormat, i + 1);
        peelNames[i] = name;
        // Peels are children of the potato layer. Without that layer they stay null and are
        // reported by the check below instead of crashing here.
        peels_[i] = potato_ ? dynamic_cast<GXSprite*>(potato_->getChildByName(name)) : nullptr;
    }
    // Everything the later steps dereference is listed here, so they can use it without checks. A
    // node newly relied on belongs in this list too.
    std::vector<std::pair<const void*, std::string>> required = {
        {finger, kFingerName},
        {board_, kBoardName},
        {potato_, kPotatoName},
        {potato_ ? potato_->getChildByName(kPotatoPictureName) : nullptr, kPotatoPictureName},
        {layout->getChildByName(kBackgroundName), kBackgroundName},
        {rollingPotato_, kRollingPotatoName},
        {potatoLayer_, kPotatoLayerName},
        {photoLayer_, kPhotoLayerName},
    };
    for (int i = 0; i < kPeelCount; ++i) required.emplace_back(peels_[i], peelNames[i]);
    // Stops at the first gap in list order and touches no node before the whole list has passed,
    // so a failed set-up changes nothing in the layout.
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P011_01: layout \"%s\" has no node \"%s\"", kLayoutFile, name.c_str());
        return false;
    }

    finger->setVisible(false);
    board_->saveCurrentPosition();
    board_->noClickMoveEffect();
    // Waits 300 below the visible edge: with a bottom of 0 the board starts at y -300, and
    // nextStep later moves it to 300 at the same x.
    board_->setPosition(board_->getPositionX(), _visibleRect.getMinY() - kBoardBelowScreen);
    potato_->saveCurrentPosition();
    potato_->setVisible(false);
    rollingPotato_->stopAllAnimation();
    for (int i = 0; i < kPeelCount; ++i) {
        GXSprite* peel = peels_[i];
        peel->saveCurrentPosition();
        // A peel is tapped, not dragged: the touch is accepted, the move refused, and the work is
        // done on release.
        peel->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onPeelTuDouTouchAble(); });
        peel->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onPeelTuDouWillMoveTo(); });
        peel->setOnTouchEnded([this](engine::Node* node, GXTouchEvent*) { onPeelTuDouTouchEnded(node); });
        // The tag tells the side: onPeelTuDouTouchEnded sends 0 and 1 to the left, 2 and 3 to the
        // right.
        peel->setTag(i);
        peel->noClickMoveEffect();
        // Disabled until stage 1, when nextStep enables all four.
        peel->setEnabled(false, true);
    }
    potatoLayer_->setVisible(false);
    // This saved position is where the rolling potato will come to rest; nextStep reads it back
    // and falls back to the node's current position if there is no GXBase.
    if (GXBase* base = GXBase::convertToGXBase(potatoLayer_)) base->saveCurrentPosition();
    photoLayer_->setLocalZOrder(kPhotoLayerZOrder);
    return true;
}

void P011_01::startGame() {
    PBase::startGame();
    // With an incomplete layout the node pointers may be null, so the stages must not start.
    if (!ready_) return;
    nextStep();
    if (_starProgressBar) _starProgressBar->show(false, kStarBarDelay, false);
}

// Performs the current stage without advancing it. Stage 0 moves on from its own animation
// callback and stage 1 from the last peel; a caller that wants the next stage sets stage_ first.
void P011_01::nextStep() {
    switch (stage_) {
        case 0: {
            const Vec2 from = board_->getPosition();
            const Vec2 to(from.x, _visibleRect.getMinY() + kBoardAboveBottom);
            // Runs when the board has arrived; the potato rolls in only then, looping its
            // animation for the one second the move takes.
            moveInItem(board_, from, to, kBoardMoveDelay, kBoardMoveSeconds, [this] {
                Common::sound.play(kRollSound);
                rollingPotato_->playAnimation(kRollAnimation, true, kRollTrack);
                const GXBase* target = GXBase::convertToGXBase(potatoLayer_);
                const Vec2 rest = target ? target->getSavedPosition() : potatoLayer_->getPosition();
                rollingPotato_->runAction(engine::Sequence::create(
                    engine::MoveTo::create(kRollSeconds, rest), engine::CallFunc::create([this] {
                        rollingPotato_->stopAllAnimation();
                        // Set before the stop animation is played so its end can't be missed.
                        // Completions on other tracks are ignored, as they would swap the potatoes
                        // too early.
                        rollingPotato_->setCompleteListener([this](int track, int) {
                            if (track != kStopTrack) return;
                            Common::sound.play(kStoodSound);
                            if (auto* magic = addParticles(_sceneJson, kStoodParticles, kParticleZOrder))
                                magic->setPosition(potatoLayer_->getPosition());
                            // The animated potato gives way to the still one, which carries the
                            // peels.
                            potato_->setVisible(true);
                            rollingPotato_->setVisible(false);
                        });
                        rollingPotato_->playAnimation(kStopAnimation, false, kStopTrack);
                        // The hint and stage 1 begin together with the stop animation, while the
                        // swap in the listener waits for its end.
                        fingerTip();
                        stage_ = 1;
                        nextStep();
                    })));
            }, kBoardMoveSound);
            break;
        }
        case 1:
            for (GXSprite* peel : peels_) peel->setEnabled(true, true);
            break;
        case 2: startSlicing(); break;
        default: break;
    }
}

// ---- peeling ----

void P011_01::fingerTip() {
    // A vertical stroke across the first peel: with the peel at world y 400 the finger goes from
    // 500 down to 300. Both ends are computed in world space and then converted for the hint
    // layer.
    const Vec2 peel = peels_[0]->getPositionWorld();
    const Vec2 from = photoLayer_->convertToNodeSpace(peel + Vec2(0, kFingerReach));
    const Vec2 to = photoLayer_->convertToNodeSpace(peel - Vec2(0, kFingerReach));
    GXSprite* finger = HVTipHelper::playFingerDragTip(photoLayer_, from, to, kFingerDelay, kHintRepeatForever,
                                                      nullptr, kFingerMoveSeconds, kFingerPause);
    // Sets the finger upright; no finger is returned when the hint can't be shown.
    if (finger) finger->setRotation(0);
}

void P011_01::stopFingerTip() { HVTipHelper::stopFingerDragTip(photoLayer_); }

bool P011_01::onPeelTuDouTouchAble() {
    // Peels react in stage 1 only. The fourth one sets stage 2 at once, so nothing more is
    // accepted while slicing is being awaited.
    if (stage_ != 1) return false;
    stopFingerTip();
    return true;
}

// Keeps the peel in place under a moving finger; it leaves only through the flight started on
// release.
bool P011_01::onPeelTuDouWillMoveTo() { return false; }

void P011_01::onPeelTuDouTouchEnded(engine::Node* node) {
    auto* peel = dynamic_cast<GXSprite*>(node);
    if (!peel) return;
    // Disabled first, so a second tap on a flying peel can't raise peeledCount_ again.
    peel->setEnabled(false, true);
    Common::sound.play(kPeelSound);
    ++peeledCount_;
    for (size_t i = 0; i < peelParticles_.size(); ++i) {
        peelParticles_[i] = addParticles(potato_, kPeelParticles[i], kParticleZOrder);
        // Held still until the position is set below; resetSystem then starts it at the right
        // spot. A file that can't be loaded leaves null, which the second loop skips.
        if (peelParticles_[i]) peelParticles_[i]->stopSystem();
    }
    const bool leftSide = peel->getTag() < 2;
    const float turn = leftSide ? peel->getRotation() - kPeelTurn : peel->getRotation() + kPeelTurn;
    // A peel at (300, 500) flies to (100, -700) from the left side or to (500, -700) from the
    // right, in its parent's coordinates.
    const Vec2 away(peel->getPositionX() + (leftSide ? -kPeelFlySideways : kPeelFlySideways),
                    peel->getPositionY() - kPeelFlyDown);
    peel->runAction(engine::Spawn::create(engine::RotateBy::create(kPeelFlySeconds, turn),
                                          engine::MoveTo::create(kPeelFlySeconds, away)));
    Common::sound.play(kPeelFlySound);
    for (engine::ParticleSystemQuad* particles : peelParticles_) {
        if (!particles) continue;
        // The saved position is where the peel sat on the potato, so the burst stays there while
        // the peel flies off.
        particles->setPosition(peel->getSavedPosition());
        particles->resetSystem();
    }
    // True at the fourth peel. The stage changes now, but the slicing set-up waits for the timer.
    if (peeledCount_ > kPeelCount - 1) {
        stage_ = 2;
        runActionDelay(kSlicingAfter, [this] { nextStep(); });
    }
}

// ---- slicing ----

void P011_01::startSlicing() {
    PhysicsLoader* loader = PhysicsLoader::getInstance();
    // The loader is shared, so it is reset before this page's shapes are added. They must be
    // loaded before the two bodies below are built, which ask for them by name.
    loader->reset();
    loader->addShapesWithFile(kShapeFile);

    // slicer_ is still empty here and is passed by reference, so the routing sees the slicer
    // assigned at the end of this method.
    slicingstage::routeTouches(_sceneJson, slicer_, slicingTouch_);

    trail_ = slicingstage::newStreak("P011_01", kTrailFade, kTrailMinSegment, kTrailStroke);
    // A trail that couldn't be made is null: it is not added, and the host below carries the null
    // on to the slicer.
    if (trail_) addChild(trail_, kTrailZOrder);
    cutFirstTip();

    // Without gravity, so the pieces are not pulled off the board. Both bodies are created in this
    // world, so it has to exist before them.
    world_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    // Decided at compile time: builds without DEBUG_APP create no debug drawing.
    if constexpr (DEBUG_APP) {
        debugDraw_ = std::make_unique<GLESDebugDraw>(kPointsPerMetre);
        debugDraw_->SetFlags(b2Draw::e_shapeBit);
        world_->SetDebugDraw(debugDraw_.get());
    }
    scheduleUpdate();
    // Creates pieceContainer_, which the host takes a copy of further down, so this call can't be
    // moved below it.
    addPumpkingBox();
    addCaiBanBox();

    PolygonSlicer::Host host;
    host.world = world_.get();
    // The host carries plain pointers. The page owns what they point to and must keep it alive as
    // long as the slicer.
    host.pieceContainer = pieceContainer_;
    host.trail = trail_;
    host.hitSound = kCutSound;
    host.missSound = kMissSound;
    host.completionPieceCount = kPiecesToFinish;
    // Called by the slicer once it has counted 20 pieces.
    host.onComplete = [this] { onSlicingComplete(); };
    // Built last, when the world, the container and the trail are ready; until now update and
    // isTouched find no slicer and do nothing.
    slicer_ = std::make_unique<PolygonSlicer>(std::move(host));
}

void P011_01::cutFirstTip() {
    // Passes itself as the last callback, so the hint can be played anew, along with a test that
    // tells whether the player has begun cutting.
    slicingstage::playCrossHint(this, board_, "P011_01", [this] { return isTouched(); }, [this] { cutFirstTip(); });
}

void P011_01::addPumpkingBox() {
    // Lets the method be called again without leaving an older container behind.
    if (pieceContainer_) pieceContainer_->removeFromParent();
    auto* picture = dynamic_cast<GXSprite*>(potato_->getChildByName(kPotatoPictureName));
    picture->saveCurrentPosition();
    potato_->saveCurrentPosition();
    pieceContainer_ = engine::createAutoreleased<GXLayer>();
    // Takes the potato's z-order, so the pieces are drawn at the same depth in the layout as the
    // whole potato was.
    _sceneJson->addChild(pieceContainer_, potato_->getLocalZOrder());
    // The anchor goes to the lower left corner before the first piece is built from this picture,
    // so the order of these two calls matters.
    HVUtils::setNodeNewAnchorPoint(picture, Vec2::ZERO);
    slicingstage::addFirstPiece(world_.get(), pieceContainer_, picture, potato_, kPotatoShape, "P011_01");
}

void P011_01::addCaiBanBox() { slicingstage::addBoardBody(world_.get(), board_, kBoardShape); }

void P011_01::update(float dt) {
    // The physics and the cutting advance through the slicer; before the slicing stage there is
    // nothing to do.
    if (slicer_) slicer_->update(dt);
}

// False as long as no slicer exists, so the cross hint counts as untouched from its first play.
bool P011_01::isTouched() const { return slicer_ && slicer_->isTouched(); }

// ---- completion ----

void P011_01::onSlicingComplete() {
    // Input is closed first, and the touch still in progress is cancelled separately, since the
    // cut that completed the count may have a finger on the screen.
    _sceneJson->setEnabled(false, true);
    _sceneJson->cancelThisTouch(slicingTouch_);
    // Collapses the cutting line to a point so none is left across the pieces. The slicer is the
    // caller here, so it must not be destroyed within this method.
    slicer_->setLine(Vec2::ZERO, Vec2::ZERO);
    if (_starProgressBar) _starProgressBar->lightToStar(kStar, true, true);
    gameOver();
}

void P011_01::gameOver() {
    if (auto* stars = addParticles(_sceneJson, kFinishParticles, kParticleZOrder))
        stars->setPosition(_sceneJson->getChildByName(kBackgroundName)->getPosition());
    Common::sound.play(kFinishSound);
    // Bound to the page, and late enough for the star, the particles and the sound to be noticed
    // before the scene changes.
    HVUtils::delayExecuteWithNode(this, kNextStepAfter,
                                  engine::CallFunc::create([] { Loading::gotoScene(GAME_CHIPS_2, nullptr); }));
}

namespace {
// Its construction at program start ties this game number to the factory and the preloader, so the
// page can be opened by number.
const PLoader registration(GAME_CHIPS, &P011_01::createSceneNode, &P011_01::asyncLoadSceneResource);
}  // namespace
