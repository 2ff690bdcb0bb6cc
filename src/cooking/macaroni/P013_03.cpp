#include "cooking/macaroni/P013_03.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <functional>
#include <new>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "engine/Touch.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/MotionStreak.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "physics/PhysicsLoader.h"
#include "physics/PolygonSlicer.h"
#include "physics/SimpleBox2d.h"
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

// Physics: gravity, 32 points per metre, the bodies' filter.
constexpr float kGravity = -10.0f;
constexpr float kPointsPerMetre = SimpleBox2d::kPointsPerMetre;
constexpr unsigned short kCategory = 1;
constexpr unsigned short kMask = 0xFFFF;
constexpr unsigned short kGroup = 0;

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
constexpr const char* kStreakPicture = "game/03_minigames/p011/streak.png";
constexpr int kTrailZOrder = 500;
constexpr float kHintStreakFade = 0.2f;
constexpr float kHintStreakMinSegment = 0.05f;
constexpr float kHintStreakStroke = 20.0f;
constexpr int kHintStreakZOrder = 499;
constexpr float kHintStreakSeconds = 1.0f;
constexpr float kHintStreakEaseRate = 3.0f;
constexpr float kSecondStreakAfter = 1.0f;
constexpr float kHintAgainAfter = 1.0f;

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

/// A white motion streak of the hint or the trail, or null (logged).
engine::MotionStreak* newStreak(float fade, float minSegment, float stroke) {
    engine::MotionStreak* streak =
        engine::MotionStreak::create(fade, minSegment, stroke, engine::Color3B::WHITE, kStreakPicture);
    if (!streak) engine::log("P013_03: picture \"%s\" cannot be loaded", kStreakPicture);
    return streak;
}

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
    slicer_.reset();
    physicsWorld_.reset();
}

GameNumber P013_03::getGameNumber() const { return GAME_MACARONI_3; }

bool P013_03::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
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
    loader->reset();
    loader->addShapesWithFile(kShapeFile);

    _sceneJson->setOnTouchAble([this](engine::Node* node, GXTouchEvent* event) {
        swipeTouch_ = event ? event->touch : nullptr;
        return slicer_ && slicer_->onSceneTouchAble(node, event);
    });
    _sceneJson->setOnWillMoveTo([this](engine::Node* node, GXTouchEvent* event) {
        swipeTouch_ = event ? event->touch : nullptr;
        return slicer_ && slicer_->onSceneWillMoveTo(node, event);
    });
    _sceneJson->setOnTouchEnded([this](engine::Node* node, GXTouchEvent* event) {
        if (slicer_) slicer_->onSceneTouchEnd(node, event);
        swipeTouch_ = nullptr;
    });
    _sceneJson->noClickMoveEffect();

    swipeStreak_ = newStreak(kTrailFade, kTrailMinSegment, kTrailStroke);
    if (swipeStreak_) addChild(swipeStreak_, kTrailZOrder);
    cutFirstTip();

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

void P013_03::copyBaseProperty(engine::Node* from, engine::Node* to) {
    to->setAnchorPoint(from->getAnchorPoint());
    to->setScaleX(from->getScaleX());
    to->setScaleY(from->getScaleY());
    to->setRotationSkewX(from->getRotationSkewX());
    to->setRotationSkewY(from->getRotationSkewY());
    to->setAnchorPoint(from->getAnchorPoint());
    to->setPosition(from->getPosition());
    to->setVisible(from->isVisible());
    to->setLocalZOrder(from->getLocalZOrder());
}

void P013_03::addPumpkingBox() {
    if (piecesLayer_) piecesLayer_->removeFromParent();
    onion_->saveCurrentPosition();
    piecesLayer_ = engine::createAutoreleased<GXLayer>();
    _sceneJson->addChild(piecesLayer_, onion_->getLocalZOrder());

    HVUtils::setNodeNewAnchorPoint(onion_, Vec2::ZERO);
    GXLayer* piece = engine::createAutoreleased<GXLayer>();
    if (GXSprite* sprite = GXSprite::create(onion_->getSpriteFileName(), true)) {
        sprite->setAnchorPoint(Vec2::ZERO);
        piece->setContentSize(sprite->getContentSize());
        piece->addChild(sprite);
    } else {
        engine::log("P013_03: picture \"%s\" cannot be loaded", onion_->getSpriteFileName().c_str());
    }
    piece->setIgnoreAnchorPointForPosition(false);
    copyBaseProperty(onion_, piece);
    onion_->removeFromParent();
    onion_ = nullptr;
    piecesLayer_->addChild(piece, piece->getLocalZOrder());

    const Vec2 origin = piecesLayer_->convertToWorldSpace(piece->getPosition());
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position.Set(origin.x / kPointsPerMetre, origin.y / kPointsPerMetre);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<GXBase*>(piece));
    b2Body* body = physicsWorld_->CreateBody(&definition);
    PhysicsLoader::getInstance()->addFixturesToBody(body, kOnionShape, kCategory, kMask, kGroup);
    piece->setUserData(body);
}

void P013_03::addCaiBanBox() {
    board_->saveCurrentPosition();
    const Vec2 place = board_->getPositionWorld();
    b2BodyDef definition;
    definition.type = b2_staticBody;
    definition.position.Set(place.x / kPointsPerMetre, place.y / kPointsPerMetre);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<GXBase*>(board_));
    b2Body* body = physicsWorld_->CreateBody(&definition);
    PhysicsLoader* loader = PhysicsLoader::getInstance();
    loader->addFixturesToBody(body, kBoardShape, kCategory, kMask, kGroup);
    board_->setUserData(body);
    board_->setAnchorPoint(loader->getAnchorPointForShape(kBoardShape));
}

void P013_03::update(float dt) {
    if (slicer_) slicer_->update(dt);
}

bool P013_03::isFirstTouchDone() const { return slicer_ && slicer_->isTouched(); }

// ---- the cutting hint ----

void P013_03::cutFirstTip() {
    const engine::Size size = board_->getContentScaleSize();
    const Vec2 centre = convertToNodeSpace(board_->getPositionWorld());
    const Vec2 half(size.width / 2, size.height / 2);
    auto sweep = [](const Vec2& to, const std::function<void()>& after) {
        return engine::Sequence::create(
            engine::EaseIn::create(engine::MoveTo::create(kHintStreakSeconds, to), kHintStreakEaseRate),
            engine::CallFunc::create(after), engine::RemoveSelf::create());
    };
    if (engine::MotionStreak* first = newStreak(kHintStreakFade, kHintStreakMinSegment, kHintStreakStroke)) {
        addChild(first, kHintStreakZOrder);
        first->setPosition(centre - half);
        first->runAction(sweep(centre + half, [first] { first->reset(); }));
    }
    if (engine::MotionStreak* second = newStreak(kHintStreakFade, kHintStreakMinSegment, kHintStreakStroke)) {
        addChild(second, kHintStreakZOrder);
        second->setPosition(Vec2(centre.x - half.x, centre.y + half.y));
        HVUtils::delayExecuteWithNode(second, kSecondStreakAfter,
                                      sweep(Vec2(centre.x + half.x, centre.y - half.y), [this, second] {
                                          second->reset();
                                          if (!isFirstTouchDone()) runActionDelay(kHintAgainAfter, [this] { cutFirstTip(); });
                                      }));
    }
}

// ---- completion ----

void P013_03::onSlicingComplete() {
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
    HVUtils::delayExecuteWithNode(this, kNextStepAfter,
                                  engine::CallFunc::create([] { Loading::gotoScene(GAME_MACARONI_4, nullptr); }));
}

namespace {
const PLoader registration(GAME_MACARONI_3, &P013_03::createSceneNode, &P013_03::asyncLoadSceneResource);
}  // namespace
