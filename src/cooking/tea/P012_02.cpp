/*
 * Runs a fruit slicing page: fruits are thrown up from below the view, swipes cut them, and a full
 * bar leads on to GAME_TEA_3. init finds the layout's nodes, binds the touch handlers and only
 * then schedules update, which uses those nodes without checking them. The touch handlers change
 * the bar and the combo count; update reads both to time the throws, show the combo picture and
 * end the step. Two physics worlds run side by side: whole fruits and the bomb carry engine
 * bodies, while cut halves live in a Box2D world that update steps itself.
 */
#include "cooking/tea/P012_02.h"

#include <box2d/b2_body.h>

#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Random.h"
#include "cooking/common/StepBar.h"
#include "engine/Touch.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "physics/SimpleBox2d.h"
#include "state/HVUtils.h"
#include "state/MotionStreakEx.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p012_tea002.json";

// Nodes of the layout.
constexpr const char* kBackgroundName = "bg001";
constexpr const char* kBarFrameName = "barframe";
constexpr const char* kBarName = "bar";
constexpr const char* kLaunchValuesName = "vars";
constexpr const char* kLaunchSpeedName = "upV";
constexpr const char* kLaunchGravityName = "upG";
constexpr const char* kBombName = "boom";
constexpr const char* kComboName = "combo";
constexpr const char* kComboParticleName = "particle_combo";

/// The fruit kinds by number 1..8: the whole fruit and its two halves.
struct FruitKind {
    const char* whole;
    const char* left;
    const char* right;
};
// Row n - 1 holds fruit number n. The number is drawn in vegetableUp, kept as the sprite's tag and
// used in cutFruit to find the halves, so the three pictures of a row must belong together.
constexpr FruitKind kFruitKinds[] = {
    {"game/03_minigames/p012/fruit/001.png", "game/03_minigames/p012/fruit/001_l.png",
     "game/03_minigames/p012/fruit/001_r.png"},
    {"game/03_minigames/p012/fruit/002.png", "game/03_minigames/p012/fruit/002_l.png",
     "game/03_minigames/p012/fruit/002_r.png"},
    {"game/03_minigames/p012/fruit/003.png", "game/03_minigames/p012/fruit/003_l.png",
     "game/03_minigames/p012/fruit/003_r.png"},
    {"game/03_minigames/p012/fruit/004.png", "game/03_minigames/p012/fruit/004_l.png",
     "game/03_minigames/p012/fruit/004_r.png"},
    {"game/03_minigames/p012/fruit/005.png", "game/03_minigames/p012/fruit/005_l.png",
     "game/03_minigames/p012/fruit/005_r.png"},
    {"game/03_minigames/p012/fruit/006.png", "game/03_minigames/p012/fruit/006_l.png",
     "game/03_minigames/p012/fruit/006_r.png"},
    {"game/03_minigames/p012/fruit/007.png", "game/03_minigames/p012/fruit/007_l.png",
     "game/03_minigames/p012/fruit/007_r.png"},
    {"game/03_minigames/p012/fruit/008.png", "game/03_minigames/p012/fruit/008_l.png",
     "game/03_minigames/p012/fruit/008_r.png"},
};
// Taken from the table's size, so the random draw covers a row added to it.
constexpr int kFruitKindCount = static_cast<int>(sizeof kFruitKinds / sizeof kFruitKinds[0]);
constexpr const char* kTrailTexture = "game/03_minigames/p012/quad_dot.png";

// Set-up.
constexpr float kBarFrameLift = 200.0f;
constexpr int kBarFrameZOrder = 999;

// Entry.
constexpr float kBarFrameMoveSeconds = 0.5f;
constexpr const char* kGroundShapeFile = "game/03_minigames/p011/bg001.plist";
constexpr const char* kGroundShapeName = "bg001";
const b2Vec2 kHalvesGravity(0.0f, -100.0f);
constexpr float kStarBarDelay = 1.0f;
constexpr int kRunnerStar = 1;

// Swipes.
constexpr float kTrailFadeSeconds = 0.5f;
constexpr float kTrailMinSegment = 10.0f;
constexpr float kTrailStroke = 16.0f;
constexpr const char* kSwipeSound = "P012:012";
constexpr const char* kCutSound = "P012:007";
constexpr const char* kCutParticle = "particles/deco001.plist";
constexpr int kLayoutZOrder = 499;
const Vec2 kLeftHalfAnchor(1.0f, 0.5f);
const Vec2 kRightHalfAnchor(0.0f, 0.5f);
constexpr float kLeastHalfAngle = 10.0f;
constexpr float kHalfAngleSpread = 80.0f;
constexpr float kHalfSpeed = 10.0f;
constexpr float kCutAway = 10000.0f;
// From an empty bar without a bomb hit, 33 cuts add 99 and the 34th brings it to kFull.
constexpr float kCutProgress = 3.0f;
constexpr const char* kBombSound = "P012:003";
constexpr const char* kBombParticle = "particles/bigboom.plist";
constexpr float kBombAway = 9999.0f;
constexpr float kBombProgress = 3.0f;

// Throws.
constexpr float kLaunchInset = 200.0f;
constexpr float kBelowView = 200.0f;
// Far smaller than a fruit's picture. Swipes test the sprite's rectangle and not this circle, so
// the radius has no part in what can be cut.
constexpr float kThrowRadius = 0.1f;
constexpr float kThrowDensity = 1.0f;
constexpr float kThrowRestitution = 0.0f;
constexpr float kThrowFriction = 1.0f;
constexpr float kThrowSpin = 0.3f;
constexpr float kLeastSideSpeed = 200.0f;
constexpr float kSideSpeedSpread = 200.0f;
constexpr int kThrowsPerBomb = 10;

// Per frame.
constexpr float kComboWindow = 1.0f;
constexpr int kComboCuts = 3;
constexpr float kComboShownSeconds = 1.0f;
constexpr float kLeastLaunchDelay = 0.1f;
constexpr float kLaunchDelaySpread = 0.7f;
constexpr float kFull = 100.0f;
constexpr int kSlicingStar = 2;
constexpr float kFinishAfter = 2.0f;
constexpr const char* kFinishSound = "Common:091";
constexpr const char* kFinishParticle = "particles/complete.plist";
constexpr float kNextStepAfter = 1.5f;

// Gives null for a null parent, a missing child and a child of another type alike, so lookups can
// be chained and checked once at the end.
template <typename T>
T* childOf(engine::Node* parent, const char* name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

// A node's position is in its parent's space, so the parent does the conversion; a node without a
// parent gives its position unchanged.
Vec2 worldOf(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

engine::Node* P012_02::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P012_02();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P012_02::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

P012_02::P012_02() = default;

P012_02::~P012_02() {
    // Balances the retain in layerTouchBegin and the one in vegetableUp; the two lists hold raw
    // pointers, so these references keep their nodes alive until here.
    for (MotionStreakEx* trail : swipeTrails_) trail->release();
    for (GXSprite* fruit : fruits_) fruit->release();
}

GameNumber P012_02::getGameNumber() const { return GAME_TEA_2; }

bool P012_02::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P012_02: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    if (!initStartGame()) return false;
    // Must come last: update reads halvesWorld_, background_ and the combo nodes, which are set
    // only when initStartGame succeeds.
    scheduleUpdate();
    return true;
}

// ---- set-up ----

bool P012_02::lookUpNodes() {
    GXLayerJson* layout = _sceneJson;
    background_ = layout->getSubSprite(kBackgroundName);
    barFrame_ = layout->getSubSprite(kBarFrameName);
    launchValues_ = layout->getSubNode(kLaunchValuesName);
    bomb_ = layout->getSubSkeleton(kBombName);
    comboPicture_ = layout->getSubSprite(kComboName);
    comboParticle_ = childOf<engine::ParticleSystemQuad>(comboPicture_, kComboParticleName);
    // The pointers are kept as const void* because only null matters here. The first missing node
    // is logged by name and stops the set-up, so later code can use all of these without checks.
    const std::pair<const void*, const char*> required[] = {
        {background_, kBackgroundName},
        {barFrame_, kBarFrameName},
        {childOf<engine::Sprite>(barFrame_, kBarName), kBarName},
        {launchValues_, kLaunchValuesName},
        {childOf<engine::Node>(launchValues_, kLaunchSpeedName), kLaunchSpeedName},
        {childOf<engine::Node>(launchValues_, kLaunchGravityName), kLaunchGravityName},
        {bomb_, kBombName},
        {comboPicture_, kComboName},
        {comboParticle_, kComboParticleName},
    };
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P012_02: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }
    return true;
}

bool P012_02::initStartGame() {
    using namespace std::placeholders;
    if (!lookUpNodes()) return false;
    GXLayerJson* layout = _sceneJson;
    layout->setOnTouchAble(std::bind(&P012_02::layerTouchBegin, this, _1, _2));
    layout->setOnWillMoveTo(std::bind(&P012_02::layerTouchMove, this, _1, _2));
    layout->setOnTouchEnded(std::bind(&P012_02::layerTouchEnd, this, _1, _2));
    layout->noClickMoveEffect();
    layout->setIgnoreAnchorPointForPosition(false);
    layout->setAnchorPoint(Vec2(0.5f, 0.5f));
    layout->saveCurrentProperties();

    // The position is saved before the lift: showStartGame slides the frame back down to the saved
    // place once the page has come in.
    barFrame_->saveCurrentPosition();
    barFrame_->setPositionY(barFrame_->getPositionY() + kBarFrameLift);
    barFrame_->setLocalZOrder(kBarFrameZOrder);
    // Has to follow lookUpNodes, since it swaps the bar sprite found under barFrame_ for the step
    // bar that getProgress reads.
    setProgress();

    // The heights of two layout nodes serve as numbers: one is the upward launch speed, the other
    // the strength of gravity. Resizing these nodes in the layout changes how the fruits fly.
    launchSpeed_ = launchValues_->getChildByName(kLaunchSpeedName)->getContentSize().height;
    launchGravity_ = launchValues_->getChildByName(kLaunchGravityName)->getContentSize().height;
    comboParticle_->stopSystem();

    // Made here, not at the entry: the layout takes swipes and fruits fly from the first frame, so a cut
    // can come before the entry transition has finished.
    halvesWorld_.reset(SimpleBox2d::creatSimpleBox2d(background_, kGroundShapeFile, kGroundShapeName));
    halvesWorld_->setBox2dGravity(kHalvesGravity);
    return true;
}

void P012_02::setProgress() {
    progressBar_ = cooking::replaceWithStepBar(childOf<engine::Sprite>(barFrame_, kBarName));
}

// ---- entry ----

void P012_02::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    showStartGame();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kRunnerStar, false, false);
    }
}

void P012_02::showStartGame() {
    barFrame_->runAction(engine::MoveTo::create(kBarFrameMoveSeconds, barFrame_->getSavedPosition()));
}

// ---- swipes ----

bool P012_02::layerTouchBegin(engine::Node* node, GXTouchEvent* event) {
    MotionStreakEx* trail =
        MotionStreakEx::createStreak(kTrailFadeSeconds, kTrailMinSegment, kTrailStroke, engine::Color3B::WHITE, kTrailTexture);
    if (!trail) return true;
    swipeTrail_ = trail;
    // The list outlives the trail's place in the tree, so it needs its own reference; the
    // destructor gives it back.
    trail->retain();
    swipeTrails_.push_back(trail);
    node->getParent()->addChild(trail);
    trail->start();
    // A trail whose texture cannot be loaded has no streak to move.
    if (trail->streak) trail->streak->setPosition(trail->convertToNodeSpace(event->touch->getLocation()));
    return true;
}

bool P012_02::layerTouchMove(engine::Node* /*node*/, GXTouchEvent* event) {
    const Vec2 previous = event->touch->getPreviousLocation();
    const Vec2 current = event->touch->getLocation();
    if (swipeTrail_ && swipeTrail_->streak) swipeTrail_->streak->setPosition(swipeTrail_->convertToNodeSpace(current));
    // Moves arrive many times within one swipe; starting the sound only when it is silent keeps it
    // from restarting at each of them.
    if (!Common::sound.isPlaying(kSwipeSound)) Common::sound.play(kSwipeSound);

    // A move cuts at most one fruit, the earliest thrown whose rectangle holds the move's start or
    // end point. Cut fruits stay in the list, so cutFruit never changes it during this loop.
    for (GXSprite* fruit : fruits_) {
        const engine::Rect area = fruit->getContentRectInWorld();
        if (!area.containsPoint(previous) && !area.containsPoint(current)) continue;
        cutFruit(fruit);
        break;
    }
    // Tested even when the same move has cut a fruit, so one move can both add and take away
    // progress. Only the move's start point counts for the bomb.
    if (bomb_->getContentRectInWorld().containsPoint(previous)) hitBomb();
    return false;
}

void P012_02::layerTouchEnd(engine::Node* /*node*/, GXTouchEvent* /*event*/) {}

void P012_02::cutFruit(GXSprite* fruit) {
    // Read before the fruit is moved away below; the particle and both halves start from here.
    // Fruits are children of the layout, so this is already in layout space.
    const Vec2 at = fruit->getPosition();
    fruit->setVisible(false);
    Common::sound.play(kCutSound);
    playParticleAt(kCutParticle, at);

    const FruitKind& kind = kFruitKinds[fruit->getTag() - 1];
    const float sign = engine::RandomHelper::random_int(1, 2) == 1 ? -1.0f : 1.0f;
    const struct {
        const char* picture;
        Vec2 anchor;
        // Each half is anchored on its cut edge, the left one at its right side and the right one
        // at its left, so the two meet at the fruit's position and then part at equal and opposite
        // speeds.
        float speed;
    } halves[] = {{kind.left, kLeftHalfAnchor, -kHalfSpeed}, {kind.right, kRightHalfAnchor, kHalfSpeed}};
    // Counted once per fruit, not per half, and even when a half's picture cannot be made. update
    // compares the count with kComboCuts.
    ++comboCuts_;
    // Both halves share one angle. A draw of 0.5 gives 10 + 80 x 0.5 = 50, and sign makes it 50 or
    // -50.
    const float angle = sign * std::trunc(kLeastHalfAngle + kHalfAngleSpread * engine::RandomHelper::random_0_1());
    for (const auto& half : halves) {
        GXSprite* piece = GXSprite::create(half.picture, true);
        if (!piece) continue;
        piece->setAnchorPoint(half.anchor);
        piece->setPosition(at);
        _sceneJson->addChild(piece, kLayoutZOrder);
        // The angle is handed on as radians, as the halves have always tumbled.
        if (b2Body* body = halvesWorld_->addBoxBody(piece, angle, true)) {
            body->SetLinearVelocity(b2Vec2(half.speed, 0.0f));
            body->SetAwake(true);
        }
    }

    // Out of reach, and without its body: a body moved away keeps its speed and would bring the fruit back
    // into the swipes later.
    fruit->setPhysicsBody(nullptr);
    const engine::Rect& visible = getVisibleRect();
    fruit->setPosition(Vec2(visible.getMaxX() + kCutAway, visible.getMaxY() + kCutAway));
    addProgress(kCutProgress);
}

void P012_02::hitBomb() {
    bomb_->setVisible(false);
    Common::sound.play(kBombSound);
    // Must come before the bomb is moved, or the explosion would play far below the view.
    playParticleAt(kBombParticle, inLayout(bomb_));
    bomb_->setPositionY(getVisibleRect().getMinY() - kBombAway);
    addProgress(-kBombProgress);
}

// ---- throws ----

float P012_02::drawLaunchX() const {
    // Keeps launches 200 from either side. With a view from 0 to 1000 the range is 200 to 800, and
    // a draw of 0.25 gives 350.
    const engine::Rect& visible = getVisibleRect();
    const float left = visible.getMinX() + kLaunchInset;
    const float right = visible.getMaxX() - kLaunchInset;
    return std::trunc(left + engine::RandomHelper::random_0_1() * (right - left));
}

engine::PhysicsBody* P012_02::makeThrowBody() const {
    engine::PhysicsBody* body = engine::PhysicsBody::createCircle(kThrowRadius);
    body->setDensity(kThrowDensity);
    body->setRestitution(kThrowRestitution);
    body->setFriction(kThrowFriction);
    // The mass is the number of fruits thrown so far. vegetableUp raises the count before calling
    // this, so it is at least 1, and a bomb weighs the same as the fruit made in the same call.
    body->setMass(static_cast<float>(fruitsLaunched_));
    body->setAngularVelocity(kThrowSpin);
    return body;
}

void P012_02::vegetableUp() {
    const engine::Rect& visible = getVisibleRect();
    const int number = engine::RandomHelper::random_int(1, kFruitKindCount);
    GXSprite* fruit = GXSprite::create(kFruitKinds[number - 1].whole, true);
    // Nothing has been counted yet, so a failed picture does not bring the bomb nearer; update
    // still restarts the wait before the next try.
    if (!fruit) return;
    fruit->setTag(number);
    fruit->setPosition(Vec2(drawLaunchX(), visible.getMinY() - kBelowView));
    _sceneJson->addChild(fruit, kLayoutZOrder);

    ++fruitsLaunched_;
    engine::PhysicsBody* body = makeThrowBody();
    fruit->setPhysicsBody(body);
    for (engine::Node* child : fruit->getChildren()) child->setVisible(false);
    // Asked for after the fruit is in the tree and has its body. If there is no world yet, the
    // next throw asks again.
    if (!launchWorld_) launchWorld_ = body->getWorld();
    if (launchWorld_) launchWorld_->setGravity(Vec2(0.0f, -launchGravity_));

    const float sideSpeed = kLeastSideSpeed + kSideSpeedSpread * engine::RandomHelper::random_0_1();
    // The side speed points to the middle of the view, so a fruit does not start towards the
    // nearer edge. For a view from 0 to 1000, a fruit at 700 with a draw of 0.25 gets -(200 + 50)
    // = -250.
    horizontalSpeed_ = fruit->getPositionX() > visible.getMidX() ? -sideSpeed : sideSpeed;

    // Calls 1 to 9 launch the fruit. The tenth resets the count and gives the launch velocity to
    // the bomb, which draws its own x but takes the side speed chosen from the fruit's x.
    if (++launchesSinceBomb_ < kThrowsPerBomb) {
        body->setVelocity(Vec2(horizontalSpeed_, launchSpeed_));
    } else {
        launchesSinceBomb_ = 0;
        bomb_->setPosition(Vec2(drawLaunchX(), visible.getMinY() - kBelowView));
        bomb_->setVisible(true);
        engine::PhysicsBody* bombBody = makeThrowBody();
        bomb_->setPhysicsBody(bombBody);
        bombBody->setVelocity(Vec2(horizontalSpeed_, launchSpeed_));
    }
    // fruits_ keeps raw pointers that each swipe looks through, so every entry holds a reference
    // until the destructor.
    fruit->retain();
    fruits_.push_back(fruit);
}

// ---- per frame ----

void P012_02::update(float dt) {
    // The combo window is fixed and does not slide with the cuts. Cuts at 0.2, 0.5 and 0.8 s make
    // a combo; with cuts at 0.5, 0.9 and 1.1 s the count is cleared in between. A shown combo
    // starts a new window.
    comboTime_ += dt;
    if (comboTime_ > kComboWindow) {
        comboCuts_ = 0;
        comboTime_ = 0.0f;
    } else if (comboCuts_ >= kComboCuts) {
        comboPicture_->setPosition(comboPicture_->getParent()->convertToNodeSpace(worldOf(background_)));
        comboPicture_->setVisible(true);
        comboParticle_->resetSystem();
        runActionDelay(kComboShownSeconds, [this] { comboPicture_->setVisible(false); });
        comboCuts_ = 0;
        comboTime_ = 0.0f;
    }

    // This world moves only the cut halves; once update is unscheduled they stop.
    halvesWorld_->update(dt);

    launchTime_ += dt;
    // Throws end when the bar is full. The wait is drawn anew each time between 0.1 and 0.8 s; a
    // draw of 0.5 gives 0.45 s.
    if (getProgress() < kFull && launchTime_ >= nextLaunchDelay_) {
        nextLaunchDelay_ = kLeastLaunchDelay + kLaunchDelaySpread * engine::RandomHelper::random_0_1();
        vegetableUp();
        launchTime_ = 0.0f;
    }

    // Read again here, though the bar changes only in the touch handlers. stepDone_ holds finish
    // to one call, as update goes on running for 2 s after it.
    if (getProgress() >= kFull && !stepDone_) finish();
}

void P012_02::finish() {
    stepDone_ = true;
    if (_starProgressBar) _starProgressBar->lightToStar(kSlicingStar, true, true);
    // For 2 s the halves go on falling; then the frame updates stop and the closing effect plays.
    // The next page opens 1.5 s after that, 3.5 s after the bar filled.
    runActionDelay(kFinishAfter, [this] {
        unscheduleUpdate();
        Common::sound.play(kFinishSound);
        playParticleAt(kFinishParticle, inLayout(background_));
        HVUtils::delayExecuteWithNode(this, kNextStepAfter,
                                      engine::CallFunc::create([] { Loading::gotoScene(GAME_TEA_3, nullptr); }));
    });
}

// ---- helpers ----

float P012_02::getProgress() const { return progressBar_ ? progressBar_->getPercentage() : 0.0f; }

void P012_02::addProgress(float amount) { cooking::addStepBarProgress(progressBar_, amount); }

// For nodes that may sit at another depth in the tree: through world space to the layout's space,
// where playParticleAt expects its point.
Vec2 P012_02::inLayout(const engine::Node* node) const { return _sceneJson->convertToNodeSpace(worldOf(node)); }

// The point is in the layout's space because the particle becomes the layout's child. When no
// particle can be made, the effect is left out and play goes on.
void P012_02::playParticleAt(const char* file, const Vec2& at) {
    if (engine::ParticleSystemQuad* particle = HVUtils::playParticle(file, _sceneJson, kLayoutZOrder)) {
        particle->setPosition(at);
        particle->resetSystem();
    }
}

// ---- photo ----

void P012_02::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    // The bar stays hidden through onSnapshotAfter and comes back in onSnapshotClosed.
    cooking::setStepBarShown(progressBar_, barFrame_, false);
}

void P012_02::onSnapshotAfter() {
    PBase::onSnapshotAfter();
    cooking::setStepBarShown(progressBar_, barFrame_, false);
}

void P012_02::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    cooking::setStepBarShown(progressBar_, barFrame_, true);
}

namespace {
// Built during static initialisation, with no call from the page itself; it ties GAME_TEA_2 to the
// factory and the preload function.
const PLoader registration(GAME_TEA_2, &P012_02::createSceneNode, &P012_02::asyncLoadSceneResource);
}  // namespace
