/*
 * Plays a dough-making page in four stages: three ingredients are dragged to the board, a tap
 * starts the kneading, presses of a rolling stick flatten the dough, and upward swipes roll it up.
 * Skeleton animations carry the stages, with their completion listeners, action callbacks and
 * tagged delayed calls leading from one to the next. Flattening and rolling up are resumable:
 * kneadTime_ and rollTime_ remember how far the animation has come, and the next gesture seeks to
 * that point. Idle hints share one pattern, in which a touch cancels the pending call by its tag
 * and a pause in play starts it again. busy_, stickTouched_ and rollTouched_ suppress a hint that
 * comes due while the player is active.
 */
#include "cooking/toast/P009.h"

#include <cmath>
#include <new>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "cooking/common/DragOntoTarget.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "skeleton/TrackEntry.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p009_toast.json";

// Nodes of the layout.
constexpr const char* kEggSpriteName = "egg";
constexpr const char* kEggSkeletonName = "eggspine";
constexpr const char* kFlourSpriteName = "flour";
constexpr const char* kMilkSkeletonName = "milk";
constexpr const char* kBoardName = "caiban";
constexpr const char* kFlourSkeletonName = "TRSpine_flour";
constexpr const char* kKneadSkeletonName = "spine_rua";
constexpr const char* kHandSkeletonName = "spine_hand";
constexpr const char* kStickLayerName = "stick";
constexpr const char* kStickSkeletonName = "spine_stick";
constexpr const char* kRollSkeletonName = "roll";
constexpr const char* kBoardMilkName = "caiban_milk";
constexpr const char* kBoardFlourName = "caiban_flour";
constexpr const char* kBoardEggName = "caiban_egg";
constexpr const char* kMilkShadowName = "milk_shadow";
constexpr const char* kGanmianName = "ganmian";
constexpr const char* kFlourShadowName = "shadow";
constexpr const char* kStickArrowDownName = "stickarrowdown";
constexpr const char* kStickArrowUpName = "stickarrowup";
constexpr const char* kArrowPicture = "game/01_common/ui/arrowup.png";
constexpr int kArrowZOrder = 999;
constexpr const char* kFlourParticles = "particles/flour.plist";
const Vec2 kFlourParticlesPosition(0.5f, 0.5f);

// Skeleton animations.
constexpr const char* kIdleAnimation = "aniIdle";
constexpr const char* kPourAnimation = "aniPour";
constexpr const char* kEggAnimation = "aniEgg";
constexpr const char* kEggSecondAnimation = "aniEgg2";
constexpr const char* kRollupAnimation = "aniRollup";

// Action tags of the page's delayed calls.
constexpr int kTagHint = 23265;
constexpr int kTagStickHint = 23267;
constexpr int kTagArrowHint = 23268;
constexpr int kTagFirstHint = 23269;
constexpr int kTagFirstStickHint = 23270;
constexpr int kTagFirstArrowHint = 23271;
constexpr int kTagKneadSound = 23272;

// Set-up: how far off screen the ingredients wait, as a share of W; the arrow's place beside the dough.
constexpr float kIngredientOffScreen = 0.5f;
const Vec2 kArrowOffset(40.0f, -100.0f);

// Entrances.
constexpr float kStarBarDelay = 1.0f;
constexpr float kMoveInDelay = 0.5f;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kMoveInSound = 0;
constexpr float kEggEntranceAfter = 0.5f;
constexpr float kMilkEntranceAfter = 1.5f;
constexpr float kFirstHintAfter = 4.0f;

// Hints.
constexpr unsigned int kHintRepeatForever = 4294967294u;
constexpr float kHintPause = 5.0f;
constexpr float kHintAgainAfter = 5.0f;

// Ingredient drag.
constexpr const char* kPickSound = "Common:010";
constexpr int kDragZOrder = 99;
constexpr int kEggSpriteDragZOrder = 9999;
constexpr int kEggSpriteRestZOrder = 23;
constexpr float kPourMoveSeconds = 0.5f;
const Vec2 kEggCrackPoint(75.0f, 254.0f);
constexpr float kTiltSeconds = 0.1f;
constexpr float kEggTilt = -90.0f;
// Added with the egg's tilt and negated in crackEggEnded, so the egg ends at the height where it
// began before it moves on.
const Vec2 kEggTiltDrop(0.0f, -54.0f);
constexpr float kFlourTilt = -45.0f;
// Equal and opposite to kFlourTilt, so the two have to change together for the flour to fall
// straight.
constexpr float kFlourPourRotation = 45.0f;

// Pours.
constexpr int kPourTrack = 1;
// The egg's second animation has its own track, because the completion listener tells the two egg
// stages apart by track number.
constexpr int kEggSecondTrack = 2;
constexpr float kBoardPileStartScale = 0.1f;
constexpr float kBoardPileGrowSeconds = 0.5f;
constexpr const char* kMagicParticle = "magic";
constexpr int kParticleZOrder = 200;
constexpr const char* kPouredSound = "Common:090";
constexpr float kMoveOutDelay = 0.5f;
constexpr float kMoveOutSeconds = 0.5f;
constexpr float kFlourBackAfter = 0.1f;
const Vec2 kEggShellPoint(-437.0f, 496.0f);
constexpr float kEggPileScale = 0.85f;

/// What differs between the three ingredients' pours, in the hint's order (egg, flour, milk).
struct IngredientRow {
    /// The pour's animation on track 1.
    const char* pourAnimation;
    /// Its sound and how long after the pour starts it sounds.
    const char* pourSound;
    float pourSoundDelay;
    /// Seconds from the ingredient's finish to the hand when it is the last one.
    float handAfter;
};
// Indexed directly with the Ingredient value, so the rows must keep that order.
constexpr IngredientRow kIngredients[] = {
    {kEggAnimation, "P009:015", 0.6f, 2.0f},
    {kPourAnimation, "P009:001", 0.0f, 2.0f},
    {kIdleAnimation, "P009:019", 0.0f, 1.0f},
};
constexpr const char* kEggSecondSound = "P009:002";

// Hand and kneading.
constexpr float kHandSoundAfter = 0.8f;
constexpr const char* kHandSound = "Common:083";
constexpr float kHandMoveSeconds = 1.0f;
constexpr float kTapHintAfter = 1.5f;
constexpr float kTapHintPause = 3.0f;
constexpr const char* kKneadSound = "P009:004";
constexpr float kKneadSoundInterval = 1.0f;
constexpr float kHandLeaveSeconds = 0.5f;
constexpr const char* kKneadedParticle = "yellowstar";
const Vec2 kKneadedParticleOffset(10.0f, 50.0f);
constexpr const char* kDoneSound = "Common:091";
constexpr float kKneadedGrowSeconds = 0.5f;
constexpr float kKneadedScale = 1.1f;

// Flattening.
constexpr float kStickHintAfter = 2.5f;
constexpr float kStickTouchAfter = 1.0f;
// Held in pressStart_ from the touch until startPress stores a clock reading. stickEnded
// recognises by it a touch that never became a press.
constexpr int64_t kNoPress = -10;
constexpr const char* kStickSound = "P009:005";
constexpr float kStickSoundInterval = 0.7f;
constexpr double kMicrosecondsPerSecond = 1000000.0;
// Press times are summed as floats, so a total a hair below the animation's end still counts as
// complete.
constexpr float kFlattenedTolerance = 0.000001f;
constexpr int kMaxPresses = 4;
constexpr float kStickLeavesAfterEnd = 0.1f;

// Rolling up.
constexpr float kArrowHintAfter = 2.0f;
constexpr float kRollTouchAfter = 0.5f;
constexpr float kArrowFadeSeconds = 0.5f;
constexpr const char* kRollSound = "P009:006";
constexpr const char* kSwipeParticle = "stick";
constexpr const char* kSwipeSound = "Common:071";
constexpr int64_t kRaisedParticleSwipe = 3;
constexpr float kRaisedParticleLift = 50.0f;
// Four swipes advance the roll-up by half of its length; the rest plays by itself after the
// fourth.
constexpr float kRollStepShare = 0.125f;
constexpr float kArrowStepLift = 80.0f;
constexpr int64_t kSwipes = 4;

// Finale.
constexpr const char* kCompleteParticle = "complete";
constexpr float kNextStepAfter = 2.0f;

// Gives null for a null parent, a missing child or a child of another type. Lookups can therefore
// be chained and tested together at the end.
template <typename T>
T* childOf(engine::Node* parent, const char* name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

engine::Node* P009::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P009();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

GameNumber P009::getGameNumber() const { return GAME_TOAST; }

// initSceneJson returns nothing, so the success of the set-up comes back through ready_.
bool P009::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    return ready_;
}

void P009::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!_sceneJson) {
        engine::log("P009: layout \"%s\" cannot be built", file.c_str());
        return;
    }
    // The later set-up steps use the nodes without null tests, so they run only when initdata has
    // found them. Positions are saved and shifted before the touch handlers are installed.
    ready_ = initdata();
    if (!ready_) return;
    initPos();
    initAniVec();
    inithide();
}

// ---- set-up ----

bool P009::initdata() {
    // Finds the nodes, resets the page's state and creates the two extras that are not in the
    // layout, the arrow and the flour particles.
    GXLayerJson* layout = _sceneJson;
    busy_ = false;
    eggSprite_ = childOf<GXSprite>(layout, kEggSpriteName);
    eggSkeleton_ = childOf<GXSkeletonAnimation>(eggSprite_, kEggSkeletonName);
    flourSprite_ = layout->getSubSprite(kFlourSpriteName);
    milkSkeleton_ = layout->getSubSkeleton(kMilkSkeletonName);
    board_ = layout->getSubSprite(kBoardName);
    flourSkeleton_ = childOf<GXSkeletonAnimation>(flourSprite_, kFlourSkeletonName);
    kneadSkeleton_ = layout->getSubSkeleton(kKneadSkeletonName);
    handSkeleton_ = layout->getSubSkeleton(kHandSkeletonName);
    stickLayer_ = layout->getSubLayer(kStickLayerName);
    stickSkeleton_ = childOf<GXSkeletonAnimation>(stickLayer_, kStickSkeletonName);
    rollSkeleton_ = layout->getSubSkeleton(kRollSkeletonName);
    boardMilk_ = layout->getSubSprite(kBoardMilkName);
    boardFlour_ = layout->getSubSprite(kBoardFlourName);
    boardEgg_ = layout->getSubSprite(kBoardEggName);
    milkShadow_ = layout->getChildByName(kMilkShadowName);
    ganmian_ = layout->getChildByName(kGanmianName);
    flourShadow_ = flourSprite_ ? flourSprite_->getChildByName(kFlourShadowName) : nullptr;
    stickArrowDown_ = stickLayer_ ? stickLayer_->getChildByName(kStickArrowDownName) : nullptr;
    stickArrowUp_ = stickLayer_ ? stickLayer_->getChildByName(kStickArrowUpName) : nullptr;
    // Each pointer beside its layout name; one that is null ends the set-up with a log line. Some
    // of these are children of others, so a missing parent is reported before its child.
    const std::pair<const void*, const char*> required[] = {
        {eggSprite_, kEggSpriteName},         {eggSkeleton_, kEggSkeletonName},
        {flourSprite_, kFlourSpriteName},     {milkSkeleton_, kMilkSkeletonName},
        {board_, kBoardName},                 {flourSkeleton_, kFlourSkeletonName},
        {kneadSkeleton_, kKneadSkeletonName}, {handSkeleton_, kHandSkeletonName},
        {stickLayer_, kStickLayerName},       {stickSkeleton_, kStickSkeletonName},
        {rollSkeleton_, kRollSkeletonName},   {boardMilk_, kBoardMilkName},
        {boardFlour_, kBoardFlourName},       {boardEgg_, kBoardEggName},
        {milkShadow_, kMilkShadowName},       {ganmian_, kGanmianName},
        {flourShadow_, kFlourShadowName},     {stickArrowDown_, kStickArrowDownName},
        {stickArrowUp_, kStickArrowUpName},
    };
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P009: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }
    // The egg's resting z-order, put back when a drag ends away from the board.
    eggSkeleton_->saveCurrentZOrder();
    done_ = {};
    stickEntry_ = rollEntry_ = nullptr;
    pressStart_ = 0;
    kneadTime_ = rollTime_ = 0.0f;
    pressCount_ = 0;
    swipeCount_ = 0;
    stickTouched_ = kneading_ = rollTouched_ = false;
    // Unlike the flour particles below, the arrow is required: later code uses it without a null
    // test, so the page fails without its picture.
    arrowSprite_ = GXSprite::create(kArrowPicture, true);
    if (!arrowSprite_) {
        engine::log("P009: picture \"%s\" cannot be loaded", kArrowPicture);
        return false;
    }
    layout->addChild(arrowSprite_, kArrowZOrder);
    // The three hint arrows are aids for the player and should not appear in a picture of the
    // page.
    for (engine::Node* arrow : {stickArrowDown_, stickArrowUp_, static_cast<engine::Node*>(arrowSprite_)})
        keepOutOfPhotos(arrow);
    GameSaveData::getInstance()->setFull3Love(false);
    // Optional decoration: a load failure is only logged, and later uses test the pointer.
    flourParticles_ = engine::ParticleSystemQuad::create(kFlourParticles);
    if (flourParticles_) {
        // A child of the stick, so the flour follows it. Stopped here, it runs while the stick is
        // pressed.
        stickSkeleton_->addChild(flourParticles_);
        flourParticles_->setPosition(kFlourParticlesPosition);
        flourParticles_->stopSystem();
    } else {
        engine::log("P009: particles \"%s\" cannot be loaded", kFlourParticles);
    }
    return true;
}

// Saves each resting position before shifting the node out of view; entrances and returning drags
// rely on these values. With a width of 1000 the ingredients wait 500 to the right and the stick
// 1000.
void P009::initPos() {
    const float offScreen = _winSize.width * kIngredientOffScreen;
    eggSkeleton_->saveCurrentPosition();
    eggSprite_->saveCurrentPosition();
    eggSprite_->setPositionX(eggSprite_->getPositionX() + offScreen);
    milkSkeleton_->saveCurrentPosition();
    milkSkeleton_->setPositionX(milkSkeleton_->getPositionX() + offScreen);
    flourSprite_->saveCurrentPosition();
    flourSprite_->setPositionX(flourSprite_->getPositionX() + offScreen);
    handSkeleton_->saveCurrentPosition();
    handSkeleton_->setPositionY(-_winSize.width);
    handSkeleton_->stopAllAnimation();
    stickLayer_->saveCurrentPosition();
    stickLayer_->setPositionX(stickLayer_->getPositionX() + _winSize.width);
    arrowSprite_->setPosition(rollSkeleton_->getPosition() + kArrowOffset);
}

// The dragged node differs by ingredient: the egg's skeleton inside its sprite, the flour's sprite
// and the milk's skeleton. They share the same handlers, which find the ingredient through
// ingredientOf.
void P009::initAniVec() {
    for (engine::Node* node : {static_cast<engine::Node*>(eggSkeleton_), static_cast<engine::Node*>(flourSprite_),
                               static_cast<engine::Node*>(milkSkeleton_)}) {
        GXBase* ingredient = GXBase::convertToGXBase(node);
        ingredient->setOnTouchAble([this](engine::Node* touched, GXTouchEvent*) { return thingTouch(touched); });
        ingredient->setOnWillMoveTo(
            [this](engine::Node* touched, GXTouchEvent* event) { return thingMove(touched, event); });
        ingredient->setOnTouchEnded([this](engine::Node* touched, GXTouchEvent*) { thingEnded(touched); });
        ingredient->noClickMoveEffect();
    }
    // Nothing can be dragged until beginAni sees the milk arrive.
    setEnabledFalse(nullptr);
}

void P009::inithide() {
    for (engine::Node* node : {ganmian_, static_cast<engine::Node*>(kneadSkeleton_), static_cast<engine::Node*>(boardEgg_),
                               static_cast<engine::Node*>(flourSkeleton_), static_cast<engine::Node*>(rollSkeleton_),
                               milkShadow_})
        node->setVisible(false);
    // These are made transparent, not invisible, because they come back through their opacity: the
    // piles in playAniAndBye, the arrows through fades. The transparent milk pile also serves
    // thingMove as the drop area.
    for (engine::Node* node : {static_cast<engine::Node*>(boardMilk_), static_cast<engine::Node*>(boardFlour_),
                               stickArrowDown_, stickArrowUp_, static_cast<engine::Node*>(arrowSprite_)})
        node->setOpacity(0);
}

// ---- entry ----

void P009::onEnterTransitionDidFinish() { PBase::onEnterTransitionDidFinish(); }

void P009::startGame() {
    PBase::startGame();
    if (_starProgressBar) _starProgressBar->show(true, kStarBarDelay, false);
    // After a failed set-up the node pointers may be null, so the entrances are skipped.
    if (ready_) beginAni();
}

// Flour, egg and milk start at 0, 0.5 and 1.5 s. Each needs 0.5 s of delay and 0.5 s of travel, so
// the milk is in place at about 2.5 s, well before the first hint at 4 s.
void P009::beginAni() {
    auto moveIn = [this](engine::Node* node, const std::function<void()>& arrived) {
        const GXBase* base = GXBase::convertToGXBase(node);
        moveInItem(node, node->getPosition(), base ? base->getSavedPosition() : node->getPosition(), kMoveInDelay,
                   kMoveInSeconds, arrived, kMoveInSound);
    };
    moveIn(flourSprite_, nullptr);
    runActionDelay(kEggEntranceAfter, [this, moveIn] { moveIn(eggSprite_, nullptr); });
    runActionDelay(kMilkEntranceAfter, [this, moveIn] {
        moveIn(milkSkeleton_, [this] {
            // The milk starts last, so its arrival opens the drag for all three ingredients.
            setEnabledTrue(nullptr);
            milkShadow_->setVisible(true);
        });
    });
    // Tagged so that a touch before the 4 s are over can cancel it.
    runActionDelay(kFirstHintAfter, [this] { hint(); })->setTag(kTagFirstHint);
}

// ---- ingredients ----

void P009::hint() {
    // Set while an ingredient is dragged, poured or on its way back, when a finger hint would only
    // distract.
    if (busy_) return;
    // Picks the first ingredient not yet dropped: with the egg done and the other two open, the
    // hint starts at the flour. With all three done there is no hint.
    int first = 0;
    while (first < kIngredientCount && done_[first]) ++first;
    if (first == kIngredientCount) return;
    // The list holds the pouring skeletons; the egg's and the flour's sit inside their sprites.
    Vec2 start;
    if (first == kMilk) {
        start = milkSkeleton_->getSavedPosition();
    } else {
        GXSkeletonAnimation* skeleton = first == kEgg ? eggSkeleton_ : flourSkeleton_;
        // The saved position is in the space of the skeleton's parent, so it goes through world
        // coordinates into the layout, where the hint is drawn.
        start = _sceneJson->convertToNodeSpace(
            skeleton->getParent()->convertToWorldSpace(skeleton->getSavedPosition()));
    }
    HVTipHelper::playFingerDragTip(_sceneJson, start, board_->getPosition(), 0.0f, kHintRepeatForever, nullptr, 0.0f,
                                   kHintPause);
}

// The inverse of dragNodeOf. A node that is none of the three gives kIngredientCount, which is not
// a valid index into done_ or kIngredients.
P009::Ingredient P009::ingredientOf(engine::Node* node) const {
    if (node == eggSkeleton_) return kEgg;
    if (node == flourSprite_) return kFlour;
    if (node == milkSkeleton_) return kMilk;
    return kIngredientCount;
}

engine::Node* P009::dragNodeOf(Ingredient ingredient) const {
    switch (ingredient) {
        case kEgg: return eggSkeleton_;
        case kFlour: return flourSprite_;
        case kMilk: return milkSkeleton_;
        default: return nullptr;
    }
}

bool P009::thingTouch(engine::Node* node) {
    // Either the first or a repeated hint may be waiting, so both tags are stopped.
    stopActionByTag(kTagFirstHint);
    stopActionByTag(kTagHint);
    // The other two are locked during this drag, so there is never more than one ingredient on the
    // move.
    setEnabledFalse(node);
    busy_ = true;
    Common::sound.play(kPickSound);
    HVTipHelper::stopFingerDragTip(_sceneJson);
    return true;
}

bool P009::thingMove(engine::Node* node, GXTouchEvent* event) {
    const Ingredient ingredient = ingredientOf(node);
    node->setLocalZOrder(kDragZOrder);
    // The egg skeleton's z-order only counts among the children of its sprite, so the sprite has
    // to be raised as well to pass in front of the other nodes.
    if (ingredient == kEgg) eggSprite_->setLocalZOrder(kEggSpriteDragZOrder);
    showShadow(ingredient, false);
    // Touching the area of the milk pile is enough: the drop happens during the move, without
    // waiting for the finger to lift.
    if (GameUtils::isNodeIntersectOtherNode(node, boardMilk_, engine::Size(1, 1), engine::Size(1, 1))) {
        GXBase* dragged = GXBase::convertToGXBase(node);
        dragged->endThisTouch(event->touch);
        // Disabled right away, so the ingredient cannot be grabbed again while it moves to the
        // pouring point.
        dragged->setEnabled(false, true);
        dropIngredient(ingredient, node);
        // Marks the node dropped for its touch end.
        dragged->setSavedOpacity(0);
    }
    return true;
}

void P009::dropIngredient(Ingredient ingredient, engine::Node* node) {
    const engine::Rect boardBox = board_->getBoundingBox();
    // Half the height above the board's position: a board at y = 300 with height 200 gives 400.
    const Vec2 boardTop(board_->getPositionX(), board_->getPositionY() + boardBox.size.height / 2);
    const Vec2 target = node->getParent()->convertToNodeSpace(boardTop);
    // Shifted right by half the node's width: a node 120 wide goes 60 to the right of the target.
    const Vec2 pourPoint(target.x + node->getBoundingBox().size.width / 2, target.y);
    // Marked at the drop, not at the end of the pour, so a hint no longer points to this
    // ingredient.
    done_[ingredient] = true;
    auto pour = engine::CallFunc::create([this, ingredient] { playAniAndBye(ingredient); });
    switch (ingredient) {
        case kMilk: node->runAction(engine::Sequence::create(engine::MoveTo::create(kPourMoveSeconds, pourPoint), pour)); break;
        case kEgg:
            // The egg uses a fixed point inside its sprite instead of the computed one. It moves
            // for 0.5 s, then turns by -90 degrees while sinking 54 within 0.1 s, and cracks after
            // that.
            node->runAction(engine::Sequence::create(
                engine::MoveTo::create(kPourMoveSeconds, kEggCrackPoint),
                engine::Spawn::create(engine::RotateBy::create(kTiltSeconds, kEggTilt),
                                      engine::MoveBy::create(kTiltSeconds, kEggTiltDrop)),
                pour));
            break;
        case kFlour:
            node->runAction(engine::Sequence::create(
                engine::MoveTo::create(kPourMoveSeconds, pourPoint), engine::RotateBy::create(kTiltSeconds, kFlourTilt),
                pour,
                // It pours level inside the tilted bag.
                engine::CallFunc::create([this] { flourSkeleton_->setRotation(kFlourPourRotation); })));
            break;
        default: break;
    }
}

void P009::thingEnded(engine::Node* node) {
    GXBase* dragged = GXBase::convertToGXBase(node);
    // A saved opacity of 0 is the mark left by thingMove: the ingredient has been dropped and must
    // not fly back.
    if (!dragged || dragged->getSavedOpacity() == 0) return;
    const Ingredient ingredient = ingredientOf(node);
    // Locked for the flight home, so it cannot be caught on the way; the arrival unlocks all three
    // again.
    dragged->setEnabled(false, true);
    cooking::flyBack(dragged, [this, dragged, ingredient] {
        busy_ = false;
        restartDelayed(kTagHint, kHintAgainAfter, &P009::hint);
        setEnabledTrue(nullptr);
        // thingMove raised two nodes for the egg, so both have to be lowered again.
        if (ingredient == kEgg) {
            eggSkeleton_->restoreSavedZOrder();
            eggSprite_->setLocalZOrder(kEggSpriteRestZOrder);
        } else {
            dragged->restoreSavedZOrder();
        }
        showShadow(ingredient, true);
    });
}

// The egg has no shadow node, so nothing happens for it.
void P009::showShadow(Ingredient ingredient, bool shown) {
    if (ingredient == kFlour) flourShadow_->setVisible(shown);
    else if (ingredient == kMilk) milkShadow_->setVisible(shown);
}

// The exception keeps its current state. A null exception matches none of the nodes, so the call
// then covers all three; the same holds for setEnabledTrue.
void P009::setEnabledFalse(engine::Node* except) {
    for (int i = 0; i < kIngredientCount; ++i) {
        engine::Node* node = dragNodeOf(static_cast<Ingredient>(i));
        if (node != except) GXBase::convertToGXBase(node)->setEnabled(false, true);
    }
}

void P009::setEnabledTrue(engine::Node* except) {
    for (int i = 0; i < kIngredientCount; ++i) {
        engine::Node* node = dragNodeOf(static_cast<Ingredient>(i));
        if (node != except) GXBase::convertToGXBase(node)->setEnabled(true, true);
    }
}

// Starts the pour on track 1 and leaves the rest to the completion listener. Milk and flour finish
// with that track; the egg goes on to crackEggEnded, which plays track 2 and so leads to
// pourEggEnded.
void P009::playAniAndBye(Ingredient ingredient) {
    const IngredientRow& row = kIngredients[ingredient];
    auto growPile = [](GXSprite* pile) {
        pile->setOpacity(255);
        pile->setScale(kBoardPileStartScale);
        pile->runAction(engine::ScaleTo::create(kBoardPileGrowSeconds, 1.0f));
    };
    GXSkeletonAnimation* skeleton = ingredient == kEgg ? eggSkeleton_ : ingredient == kFlour ? flourSkeleton_ : milkSkeleton_;
    // Hidden since inithide: until the pour, only the bag's sprite shows.
    if (ingredient == kFlour) skeleton->setVisible(true);
    // Installed before the animation starts, so its end cannot be missed. One listener serves both
    // egg tracks.
    skeleton->setCompleteListener([this, ingredient](int track, int) {
        if (ingredient == kMilk && track == kPourTrack) pourMilkEnded();
        else if (ingredient == kFlour && track == kPourTrack) pourFlourEnded();
        else if (ingredient == kEgg && track == kPourTrack) crackEggEnded();
        else if (ingredient == kEgg && track == kEggSecondTrack) pourEggEnded();
    });
    skeleton->playAnimation(row.pourAnimation, false, kPourTrack);
    // The egg's sound waits 0.6 s, the other two start with the animation. The row is captured by
    // copy.
    if (row.pourSoundDelay > 0) runActionDelay(row.pourSoundDelay, [row] { Common::sound.play(row.pourSound); });
    else Common::sound.play(row.pourSound);
    // Milk and flour piles grow from a tenth of their size during the pour, while the egg's pile
    // appears in pourEggEnded.
    if (ingredient == kMilk) growPile(boardMilk_);
    if (ingredient == kFlour) growPile(boardFlour_);
}

void P009::pourMilkEnded() {
    HVUtils::playParticle(kMagicParticle, boardEgg_, kParticleZOrder);
    Common::sound.play(kPouredSound);
    const Vec2 from = milkSkeleton_->getPosition();
    // Leaves to the right by one window width. The ingredient counts as finished only when it has
    // gone, so the next stage does not overlap with its exit.
    moveOutItem(milkSkeleton_, from, from + Vec2(_winSize.width, 0), kMoveOutDelay, kMoveOutSeconds, [this] {
        milkSkeleton_->setVisible(false);
        finishIngredient(kMilk);
    }, 0);
}

void P009::pourFlourEnded() {
    flourSkeleton_->setVisible(false);
    if (engine::ParticleSystemQuad* magic = HVUtils::playParticle(kMagicParticle, _sceneJson, kParticleZOrder))
        magic->setPosition(boardEgg_->getPosition());
    Common::sound.play(kPouredSound);
    // The opposite of the tilt at the drop sets the bag upright: -45 + 45 = 0. It takes 0.1 s,
    // which is also the wait before the bag leaves.
    flourSprite_->runAction(engine::RotateBy::create(kTiltSeconds, -kFlourTilt));
    runActionDelay(kFlourBackAfter, [this] {
        const Vec2 from = flourSprite_->getPosition();
        moveOutItem(flourSprite_, from, from + Vec2(_winSize.width, 0), kMoveOutDelay, kMoveOutSeconds, [this] {
            flourSprite_->setVisible(false);
            finishIngredient(kFlour);
        }, 0);
    });
}

void P009::crackEggEnded() {
    // Takes back the tilt and the sinking, +90 degrees and +54, then lifts the egg to its second
    // point. The next animation starts on arrival, and its completion comes back through the
    // listener set in playAniAndBye.
    eggSkeleton_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::RotateBy::create(kTiltSeconds, -kEggTilt),
                              engine::MoveBy::create(kTiltSeconds, -kEggTiltDrop)),
        engine::MoveTo::create(kPourMoveSeconds, kEggShellPoint), engine::CallFunc::create([this] {
            eggSkeleton_->playAnimation(kEggSecondAnimation, false, kEggSecondTrack);
            Common::sound.play(kEggSecondSound);
        })));
}

void P009::pourEggEnded() {
    HVUtils::playParticle(kMagicParticle, boardEgg_, kParticleZOrder);
    Common::sound.play(kPouredSound);
    boardEgg_->setScale(kEggPileScale);
    boardEgg_->setVisible(true);
    // The skeleton is done, so it is hidden and the sprite that contains it leaves alone.
    eggSkeleton_->setVisible(false);
    const Vec2 from = eggSprite_->getPosition();
    moveOutItem(eggSprite_, from, from + Vec2(_winSize.width, 0), kMoveOutDelay, kMoveOutSeconds, [this] {
        eggSprite_->setVisible(false);
        finishIngredient(kEgg);
    }, 0);
}

// The common end of the three pours. The ingredient that has just left stays disabled while the
// others are released.
void P009::finishIngredient(Ingredient ingredient) {
    setEnabledTrue(dragNodeOf(ingredient));
    busy_ = false;
    bool all = true;
    for (bool poured : done_) all = all && poured;
    // The wait depends on which ingredient came last: 1 s after milk, 2 s after egg or flour. If
    // some are missing, the hint returns after 5 s of inactivity.
    if (all) runActionDelay(kIngredients[ingredient].handAfter, [this] { rubTheSurface(); });
    else restartDelayed(kTagHint, kHintAgainAfter, &P009::hint);
}

// ---- hand and kneading ----

void P009::rubTheSurface() {
    // The flour pile becomes tappable when the hand has arrived after 1 s, and the tap hint
    // follows 1.5 s later. Setting the click handler here keeps an early tap from starting the
    // kneading.
    stopFingerTouchTip(_sceneJson);
    busy_ = false;
    runActionDelay(kHandSoundAfter, [] { Common::sound.play(kHandSound); });
    handSkeleton_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kHandMoveSeconds, handSkeleton_->getSavedPosition()), engine::CallFunc::create([this] {
            boardFlour_->setOnClick([this](engine::Node*, GXTouchEvent*) { knead(); });
            boardFlour_->noClickMoveEffect();
        }),
        engine::DelayTime::create(kTapHintAfter), engine::CallFunc::create([this] { hint2(); })));
}

void P009::hint2() {
    // knead sets the flag, so a tap made before the hint is due suppresses it.
    if (busy_) return;
    HVTipHelper::playFingerTouchTip(_sceneJson, board_->getPosition(), kTapHintPause);
}

void P009::knead() {
    // Disabled first, so a second tap cannot start the kneading again.
    boardFlour_->setEnabled(false, true);
    busy_ = true;
    stopFingerTouchTip(_sceneJson);
    kneadSkeleton_->setVisible(true);
    // The kneading skeleton takes the place of the three separate piles.
    for (GXSprite* pile : {boardMilk_, boardFlour_, boardEgg_}) pile->setVisible(false);
    kneadSkeleton_->setCompleteListener([this](int track, int) {
        if (track == kPourTrack) kneadingEnded();
    });
    engine::TrackEntry* kneading = kneadSkeleton_->playAnimation(kIdleAnimation, false, kPourTrack);
    // One sound per second, with the length cut down to whole seconds: an animation of 3.7 s gives
    // 3 sounds. Without a track entry the count is 0.
    const auto sounds = static_cast<unsigned int>(kneading ? kneading->getEndTime() : 0.0f);
    runAction(engine::Repeat::create(
        engine::Sequence::create(engine::CallFunc::create([] { Common::sound.play(kKneadSound); }),
                                 engine::DelayTime::create(kKneadSoundInterval)),
        sounds));
    // The hand has its own animation and leaves when that is over, independently of the kneading
    // skeleton that leads to the next stage.
    handSkeleton_->setCompleteListener([this](int, int) {
        handSkeleton_->runAction(engine::Sequence::create(
            engine::MoveBy::create(kHandLeaveSeconds, Vec2(0, -_winSize.height)), engine::Hide::create()));
    });
    handSkeleton_->playAnimation(kIdleAnimation, false, 0);
}

void P009::kneadingEnded() {
    kneadSkeleton_->setEnabled(false, true);
    if (engine::ParticleSystemQuad* stars = HVUtils::playParticle(kKneadedParticle, _sceneJson, kParticleZOrder))
        stars->setPosition(board_->getPosition() + kKneadedParticleOffset);
    Common::sound.play(kDoneSound);
    // The swap to the rolling skeleton waits until the dough has grown to 1.1. Showing one and
    // hiding the other in the same callback leaves no moment without dough.
    kneadSkeleton_->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kKneadedGrowSeconds, kKneadedScale), engine::CallFunc::create([this] {
            rollSkeleton_->setVisible(true);
            kneadSkeleton_->setVisible(false);
            rollDough();
        })));
}

// ---- flattening ----

void P009::rollDough() {
    moveInItem(stickLayer_, stickLayer_->getPosition(), stickLayer_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
               nullptr, kMoveInSound);
    // Tagged, so that a touch of the stick before the 2.5 s are over cancels the first hint.
    runActionDelay(kStickHintAfter, [this] { hint3(); })->setTag(kTagFirstStickHint);
    // 0.5 s of delay and 0.5 s of travel bring the stick in, so it starts taking touches as it
    // arrives.
    runActionDelay(kStickTouchAfter,
                   [this] { takeTouches(stickSkeleton_, &P009::stickTouch, &P009::stickMove, &P009::stickEnded); });
}

void P009::hint3() {
    if (stickTouched_) return;
    HVTipHelper::playRepeatFadeTip(stickArrowDown_, 0.0f);
    HVTipHelper::playRepeatFadeTip(stickArrowUp_, 0.0f);
}

// Stopping a fade can leave an arrow half visible, so the opacity is reset as well.
void P009::stopHint3() {
    for (engine::Node* arrow : {stickArrowDown_, stickArrowUp_}) {
        arrow->stopAllActions();
        arrow->setOpacity(0);
    }
}

bool P009::stickTouch() {
    stopHint3();
    stopActionByTag(kTagFirstStickHint);
    stopActionByTag(kTagStickHint);
    // A new touch has not pressed yet: the first vertical step in stickMove starts the press, and
    // kneading_ keeps later steps from starting another.
    kneading_ = false;
    stickTouched_ = true;
    pressStart_ = kNoPress;
    return true;
}

bool P009::stickMove(GXTouchEvent* event) {
    const float dx = event->stepX;
    const float dy = event->stepY;
    // Only mainly vertical steps count, up or down: (2, -5) starts a press, while (3, 2) ends the
    // touch, also in the middle of one. The function returns false, so the stick does not follow
    // the finger; its animation shows the movement.
    if (dy == 0.0f || std::fabs(dx) > std::fabs(dy)) {
        stickSkeleton_->endThisTouch(event->touch);
    } else if (!kneading_) {
        startPress();
    }
    return false;
}

// Stick and dough run as a pair, both sought to the total time pressed so far. After presses of
// 0.8 s and 0.5 s the third begins at 1.3 s.
void P009::startPress() {
    pressStart_ = engine::Clock::monotonicMicroseconds();
    if (flourParticles_) flourParticles_->resetSystem();
    stickEntry_ = stickSkeleton_->playAnimation(kIdleAnimation, false, 0);
    GXSkeletonAnimation::seekAnimation(stickEntry_, kneadTime_);
    rollEntry_ = rollSkeleton_->playAnimation(kIdleAnimation, false, 0);
    GXSkeletonAnimation::seekAnimation(rollEntry_, kneadTime_);
    ++pressCount_;
    kneading_ = true;
    engine::Action* sound = runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::CallFunc::create([] { Common::sound.play(kStickSound); }),
                                 engine::DelayTime::create(kStickSoundInterval))));
    // stickEnded stops the repeating sound by this tag; without that it would go on after the
    // release.
    sound->setTag(kTagKneadSound);
}

void P009::stickEnded() {
    // The touch ended without a vertical step. No time or press is counted, and the hint is
    // scheduled again.
    if (pressStart_ == kNoPress) {
        stickTouched_ = false;
        restartDelayed(kTagStickHint, kHintAgainAfter, &P009::hint3);
        return;
    }
    stopActionByTag(kTagKneadSound);
    Common::sound.stop(kStickSound);
    // The clock counts microseconds, so 800000 becomes 0.8 s. The time held equals the time the
    // animations ran, which makes the sum a valid seek position.
    const double held = static_cast<double>(engine::Clock::monotonicMicroseconds() - pressStart_) / kMicrosecondsPerSecond;
    kneadTime_ = static_cast<float>(static_cast<double>(kneadTime_) + held);
    const float end = stickEntry_ ? stickEntry_->getEndTime() : 0.0f;
    const bool played = kneadTime_ - end >= -kFlattenedTolerance;
    // Ends when the animation has run through or at the fourth press, so short presses cannot hold
    // the player here for long.
    if (played || pressCount_ == kMaxPresses) {
        stickSkeleton_->setEnabled(false, true);
        // At the 4th press the running animations play to their end first.
        const float delay = played ? 0.0f : end - kneadTime_ + kStickLeavesAfterEnd;
        // With an animation of 3 s and four presses of 0.5 s, 2 s have been played and the delay
        // is 3 - 2 + 0.1 = 1.1 s. The animations are not paused on this path, so they finish
        // meanwhile.
        HVActionHelper::playEaseMoveOutScreenAction(stickLayer_, kDirectionRight, delay, [this] {
            if (flourParticles_) flourParticles_->stopSystem();
            if (_starProgressBar) _starProgressBar->lightToStar(1, true, true);
            rollSurface();
        }, true);
        return;
    }
    // Freezes both where they are until the next press. The saved entries are used here, so
    // startPress must have stored them first.
    GXSkeletonAnimation::pauseAnimation(stickEntry_);
    GXSkeletonAnimation::pauseAnimation(rollEntry_);
    if (flourParticles_) flourParticles_->stopSystem();
    stickTouched_ = false;
    restartDelayed(kTagStickHint, kHintAgainAfter, &P009::hint3);
}

// ---- rolling up ----

void P009::rollSurface() {
    // The old touch listener goes first; the handlers for rolling up are installed half a second
    // later.
    rollSkeleton_->removeTouchEventListener();
    runActionDelay(kArrowHintAfter, [this] { hint4(); })->setTag(kTagFirstArrowHint);
    runActionDelay(kRollTouchAfter,
                   [this] { takeTouches(rollSkeleton_, &P009::rollTouch, &P009::rollMove, &P009::rollEnded); });
}

void P009::hint4() {
    // The arrow is not started while a finger is on the dough.
    if (rollTouched_) return;
    arrowSprite_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(kArrowFadeSeconds), engine::FadeOut::create(kArrowFadeSeconds))));
}

void P009::cancleHint4() {
    arrowSprite_->stopAllActions();
    arrowSprite_->setOpacity(0);
}

// Clears the arrow and both of its pending calls, the first and the repeated one.
bool P009::rollTouch() {
    stopActionByTag(kTagFirstArrowHint);
    cancleHint4();
    rollTouched_ = true;
    stopActionByTag(kTagArrowHint);
    return true;
}

bool P009::rollMove(GXTouchEvent* event) {
    const float dx = event->stepX;
    const float dy = event->stepY;
    // Upward and steeper than 45 degrees: (3, 5) gives 0.6 and counts, (5, 5) gives 1 and does
    // not. Testing dy first also avoids a division by zero.
    if (dy > 0.0f && -1.0f < dx / dy && dx / dy < 1.0f) {
        swipeUp(event);
    } else {
        rollTouched_ = false;
        // Each unsuitable step starts the 5 s wait anew, so the arrow comes back only after a
        // pause.
        restartDelayed(kTagArrowHint, kHintAgainAfter, &P009::hint4);
    }
    return false;
}

// Plays one eighth of the roll-up per swipe. Touches are off meanwhile, so a step cannot be
// interrupted by the next swipe.
void P009::swipeUp(GXTouchEvent* event) {
    rollSkeleton_->endThisTouch(event->touch);
    rollSkeleton_->setEnabled(false, true);
    engine::TrackEntry* entry = rollSkeleton_->playAnimation(kRollupAnimation, false, 0);
    Common::sound.play(kRollSound);
    // Resumes where the last step ended. For an animation of 4 s the four swipes start at 0, 0.5,
    // 1 and 1.5 s.
    GXSkeletonAnimation::seekAnimation(entry, rollTime_);
    ++swipeCount_;
    engine::ParticleSystemQuad* dust = HVUtils::playParticle(kSwipeParticle, rollSkeleton_, kParticleZOrder);
    Common::sound.play(kSwipeSound);
    if (dust && swipeCount_ == kRaisedParticleSwipe) dust->setPositionY(dust->getPositionY() + kRaisedParticleLift);
    const float end = entry ? entry->getEndTime() : 0.0f;
    const float step = end * kRollStepShare;
    // Advanced at once, so rollTime_ already includes this step when the delayed call below reads
    // it.
    rollTime_ += step;
    // The arrow climbs with the dough, 80 for each swipe, so the next hint appears higher up.
    arrowSprite_->setPositionY(arrowSprite_->getPositionY() + kArrowStepLift);
    runActionDelay(step, [this, entry, end, step] {
        // With 4 s in all, rollTime_ is now 2 and the finale waits 4 - 2 + 0.5 = 2.5 s. The
        // animation is not paused in this case and touches stay off.
        if (swipeCount_ == kSwipes) {
            cancleHint4();
            // The rest of the roll-up plays; the finale follows one step after its end.
            runActionDelay(end - rollTime_ + step, [this] { finale(); });
            return;
        }
        // After one of the first three swipes the dough can be touched again, and the pause at the
        // end holds it at the reached point.
        rollSkeleton_->setEnabled(true, true);
        rollTouched_ = false;
        restartDelayed(kTagArrowHint, kHintAgainAfter, &P009::hint4);
        GXSkeletonAnimation::pauseAnimation(entry);
    });
}

void P009::rollEnded() {
    // The fourth swipe's own release comes after it: the dough is rolled up and wants no arrow any more.
    if (swipeCount_ >= kSwipes) return;
    rollTouched_ = false;
    restartDelayed(kTagArrowHint, kHintAgainAfter, &P009::hint4);
}

void P009::finale() {
    HVUtils::playParticle(kCompleteParticle, _sceneJson, kParticleZOrder);
    Common::sound.play(kDoneSound);
    // Leaves time for the closing particles and sound before the scene changes.
    runActionDelay(kNextStepAfter, [] { Loading::gotoScene(GAME_TOAST_2, nullptr); });
}

// ---- hints and photos ----

void P009::stopFingerTouchTip(engine::Node* node) {
    // Does nothing for a null node or when no finger has been shown. The finger stays in the tree
    // and is only made transparent.
    if (engine::Node* finger = node ? node->getChildByName(HVTipHelper::kTouchFingerName) : nullptr) {
        finger->stopAllActions();
        finger->setOpacity(0);
    }
}

// Connects three member functions to a node's touch callbacks; the stick and the dough both use
// it. The handlers do not receive the node, because each set belongs to one target.
void P009::takeTouches(GXBase* target, bool (P009::*touch)(), bool (P009::*move)(GXTouchEvent*),
                       void (P009::*ended)()) {
    target->setOnTouchAble([this, touch](engine::Node*, GXTouchEvent*) { return (this->*touch)(); });
    target->setOnWillMoveTo([this, move](engine::Node*, GXTouchEvent* event) { return (this->*move)(event); });
    target->setOnTouchEnded([this, ended](engine::Node*, GXTouchEvent*) { (this->*ended)(); });
    target->noClickMoveEffect();
}

void P009::restartDelayed(int tag, float seconds, void (P009::*call)()) {
    // Removing the waiting call first means at most one per tag is pending, and its time counts
    // from the latest request.
    stopActionByTag(tag);
    runActionDelay(seconds, [this, call] { (this->*call)(); })->setTag(tag);
}

namespace {
// The dough step reads its layout while it is built; the loading screen queues nothing for it.
const PLoader registration(GAME_TOAST, &P009::createSceneNode, nullptr);
}  // namespace
