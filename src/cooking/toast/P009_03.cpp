/*
 * Turns a drag of the knife into a cut by testing its edge against fixed points on a line. Setup
 * stores the resting positions, moves the pieces away and derives the checkpoints from the arrow;
 * the entrance then attaches the touch handlers only when the knife has arrived. During a touch,
 * hits collect in checkpoints_ until the needed ones are all set, and succeed hands over to cut,
 * which ends in the change of scene. A release before that clears the hits and returns the knife,
 * so each touch starts afresh. cutDone_ separates the two outcomes.
 */
#include "cooking/toast/P009_03.h"

#include <cstdint>
#include <functional>
#include <new>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p009_toast003.json";

// Nodes of the layout.
constexpr const char* kKnifeName = "knife";
constexpr const char* kCuttingEdgeName = "cut";
constexpr const char* kCrumbsName = "particle";
constexpr const char* kToastName = "big";
constexpr const char* kToastHalfName = "big_half";
constexpr const char* kToastPieceName = "piece";
constexpr const char* kArrowName = "arrow";
constexpr const char* kBoardName = "caiban";

/// The checkpoints' heights above the arrow, bottom to top.
constexpr float kCheckpointOffsets[P009_03::kCheckpoints] = {-150.0f, -100.0f, 0.0f, 100.0f, 150.0f};
/// The checkpoints a stroke must hit: 2, 3 and 4 (zero-based 1..3).
constexpr int kFirstNeeded = 1;
// The outermost two points are marked as well but do not decide, so a stroke may start or end
// short of them.
constexpr int kLastNeeded = 3;

// Action tags of the page's delayed calls.
constexpr int kTagFirstHint = 235451;
constexpr int kTagHint = 235452;

// Entrances.
constexpr float kStarBarDelay = 1.0f;
constexpr float kMoveInDelay = 0.5f;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kMoveInSound = 0;
constexpr int kSilentMoveIn = 10;
constexpr float kToastAfter = 0.5f;
constexpr float kKnifeAfter = 1.0f;
constexpr float kFirstHintAfter = 1.5f;
constexpr float kHintAgainAfter = 5.0f;

// Stroke.
constexpr const char* kPickSound = "Common:010";
constexpr int kCutStar = 2;
constexpr const char* kCutSound = "P009:007";
constexpr float kKnifeBackSeconds = 0.5f;

// Cut.
constexpr float kMoveOutDelay = 0.5f;
constexpr float kMoveOutSeconds = 0.5f;
// Equals kMoveOutDelay plus kMoveOutSeconds, 0.5 + 0.5, so that the pieces are hidden when their
// exit is over; change the three together.
constexpr float kGoneAfter = 1.0f;
constexpr const char* kCompleteParticle = "complete";
constexpr int kParticleZOrder = 200;
constexpr const char* kCompleteSound = "Common:091";
constexpr float kNextStepAfter = 2.0f;

}  // namespace

engine::Node* P009_03::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P009_03();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

GameNumber P009_03::getGameNumber() const { return GAME_TOAST_3; }

bool P009_03::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    return ready_;
}

void P009_03::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!_sceneJson) {
        engine::log("P009_03: layout \"%s\" cannot be built", file.c_str());
        return;
    }
    ready_ = initdata();
    if (!ready_) return;
    initPos();
    inithide();
    initposs();
}

// ---- set-up ----

bool P009_03::initdata() {
    GXLayerJson* layout = _sceneJson;
    cutDone_ = false;
    knife_ = layout->getSubSprite(kKnifeName);
    // The edge and the crumbs are children of the knife. Without a knife both are null, and the
    // table below names the knife first, so the log points at the actual gap.
    cuttingEdge_ = knife_ ? knife_->getChildByName(kCuttingEdgeName) : nullptr;
    crumbs_ = knife_ ? dynamic_cast<engine::ParticleSystemQuad*>(knife_->getChildByName(kCrumbsName)) : nullptr;
    toast_ = layout->getSubSprite(kToastName);
    toastHalf_ = layout->getSubSprite(kToastHalfName);
    toastPiece_ = layout->getSubSprite(kToastPieceName);
    arrow_ = layout->getSubSprite(kArrowName);
    board_ = layout->getSubSprite(kBoardName);
    const std::pair<const void*, const char*> required[] = {
        {knife_, kKnifeName},         {cuttingEdge_, kCuttingEdgeName}, {crumbs_, kCrumbsName},
        {toast_, kToastName},         {toastHalf_, kToastHalfName},     {toastPiece_, kToastPieceName},
        {arrow_, kArrowName},         {board_, kBoardName},
    };
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P009_03: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }
    crumbs_->stopSystem();
    keepOutOfPhotos(arrow_);
    return true;
}

void P009_03::initPos() {
    // Saved before the shifts below, since beginGame moves the pieces back to these places; the
    // knife's is also where thingEnded returns it. With a window 640 high, a toast laid out at y
    // 300 waits at y 940.
    for (GXSprite* node : {toast_, board_, knife_}) node->saveCurrentPosition();
    toast_->setPositionY(toast_->getPositionY() + _winSize.height);
    board_->setPositionY(board_->getPositionY() - _winSize.height);
    knife_->setPositionX(knife_->getPositionX() + _winSize.width / 2);
}

void P009_03::inithide() {
    for (GXSprite* node : {toastPiece_, toastHalf_, arrow_}) node->setVisible(false);
}

void P009_03::initposs() {
    // Taken once, in world coordinates, so later movement of the knife does not affect the points.
    // An arrow at y 300 gives 150, 200, 300, 400 and 450, of which 200, 300 and 400 are needed.
    const Vec2 arrow = arrow_->getPositionWorld();
    for (int k = 0; k < kCheckpoints; ++k) checkpoints_[static_cast<size_t>(k)] = {arrow + Vec2(0, kCheckpointOffsets[k]), false};
}

// ---- entrance and hints ----

void P009_03::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(1, false, true);
    }
    if (ready_) beginGame();
}

void P009_03::beginGame() {
    // Captured by copy in the delayed calls below, because they run after this method has
    // returned. The starts are staggered at 0, 0.5 and 1 s, and the same delay and travel time
    // apply to each piece, so board, toast and knife keep that order.
    auto moveIn = [this](GXSprite* node, const std::function<void()>& arrived, int sound) {
        moveInItem(node, node->getPosition(), node->getSavedPosition(), kMoveInDelay, kMoveInSeconds, arrived, sound);
    };
    moveIn(board_, nullptr, kMoveInSound);
    runActionDelay(kToastAfter, [this, moveIn] { moveIn(toast_, nullptr, kMoveInSound); });
    runActionDelay(kKnifeAfter, [this, moveIn] {
        moveIn(knife_, [this] {
            HVActionHelper::playSuspenAction(knife_);
            // Attached on arrival, so that a drag cannot compete with the entrance movement.
            addEvent();
            runActionDelay(kFirstHintAfter, [this] { hint(); })->setTag(kTagFirstHint);
        }, kSilentMoveIn);
    });
}

void P009_03::addEvent() {
    knife_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return thingTouch(); });
    knife_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent* event) { return thingMove(event); });
    knife_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { thingEnded(); });
    knife_->noClickMoveEffect();
}

void P009_03::hint() {
    // The blink goes on through later touches and marks the line during the stroke; cut is what
    // ends it.
    HVActionHelper::playBlinkForeverAction(arrow_);
}

void P009_03::hintlater() {
    // Removes the call still waiting, so the 5 s count from the latest release.
    stopActionByTag(kTagHint);
    runActionDelay(kHintAgainAfter, [this] { hint(); })->setTag(kTagHint);
}

// ---- the stroke ----

bool P009_03::thingTouch() {
    // The idle floating would otherwise keep moving the knife while the finger drags it;
    // thingEnded starts it again after the return.
    knife_->stopActionByTag(HVActionHelper::kTagSuspend);
    stopActionByTag(kTagFirstHint);
    stopActionByTag(kTagHint);
    crumbs_->resetSystem();
    Common::sound.play(kPickSound);
    return true;
}

bool P009_03::thingMove(GXTouchEvent* event) {
    // cutDone_ is tested first, so once the toast is cut no more steps are evaluated and succeed
    // is not entered twice.
    if (!cutDone_ && markCheckpoints(Vec2(event->x, event->y))) succeed(event);
    return true;
}

bool P009_03::markCheckpoints(const Vec2& knifePosition) {
    // The cutting edge is tested where this step puts the knife.
    knife_->setPosition(knifePosition);
    // The box is in the knife's own space, being that of a child, so each world point is converted
    // into that space before the test. The conversion depends on the knife's position, which
    // therefore has to be set beforehand.
    const engine::Rect edge = cuttingEdge_->getBoundingBox();
    for (Checkpoint& checkpoint : checkpoints_)
        if (edge.containsPoint(knife_->convertToNodeSpace(checkpoint.point))) checkpoint.hit = true;
    // Hits add up over the steps of one touch and their order is not checked: points 3 and 4 on
    // one step and 2 on a later one complete the stroke, so it may run up or down.
    for (int k = kFirstNeeded; k <= kLastNeeded; ++k)
        if (!checkpoints_[static_cast<size_t>(k)].hit) return false;
    return true;
}

void P009_03::succeed(GXTouchEvent* event) {
    knife_->endThisTouch(event->touch);
    knife_->setEnabled(false, true);
    cutDone_ = true;
    if (_starProgressBar) _starProgressBar->lightToStar(kCutStar, true, true);
    cut();
    Common::sound.play(kCutSound);
}

void P009_03::thingEnded() {
    // After a cut the knife is on its way out, and the return below would pull it back.
    if (cutDone_) return;
    knife_->runAction(engine::Sequence::create(engine::MoveTo::create(kKnifeBackSeconds, knife_->getSavedPosition()),
                                               engine::CallFunc::create([this] { HVActionHelper::playSuspenAction(knife_); })));
    // Without this, two touches could share a cut: one hitting 2 and 3, the next only 4.
    for (Checkpoint& checkpoint : checkpoints_) checkpoint.hit = false;
    crumbs_->stopSystem();
    hintlater();
}

void P009_03::cut() {
    arrow_->stopAllActions();
    arrow_->setVisible(false);
    arrow_->setOpacity(0);
    const Vec2 knifeAt = knife_->getPosition();
    moveOutItem(knife_, knifeAt, knifeAt + Vec2(_winSize.width, 0), kMoveOutDelay, kMoveOutSeconds, nullptr, 0);
    runActionDelay(kGoneAfter, [this] { knife_->setVisible(false); });
    // The whole toast and its two parts change places within one call, so no frame shows both or
    // neither.
    toast_->setVisible(false);
    toastHalf_->setVisible(true);
    toastPiece_->setVisible(true);
    const Vec2 halfAt = toastHalf_->getPosition();
    moveOutItem(toastHalf_, halfAt, halfAt - Vec2(_winSize.width, 0), kMoveOutDelay, kMoveOutSeconds, nullptr, 0);
    // Only the half leaves and is hidden; the piece stays on view. The next scene follows 2 s
    // later, 3 s after the cut.
    runActionDelay(kGoneAfter, [this] {
        toastHalf_->setVisible(false);
        HVUtils::playParticle(kCompleteParticle, _sceneJson, kParticleZOrder);
        Common::sound.play(kCompleteSound);
        runActionDelay(kNextStepAfter, [] { Loading::gotoScene(GAME_TOAST_4, nullptr); });
    });
}

namespace {
// The cutting step reads its layout while it is built; the loading screen queues nothing for it.
const PLoader registration(GAME_TOAST_3, &P009_03::createSceneNode, nullptr);
}  // namespace
