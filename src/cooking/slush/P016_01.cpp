/*
 * Lets the player drag three of six fruits onto a dish and stores the choice as one number. `init`
 * finds the nodes and parks the dish, `startGame` walks it in, and only its arrival attaches the
 * touch handlers. A drag then runs through `selectTouch` and `selectMove`, and ends in
 * `dropOnDish` on a hit or in `selectEnded` on a miss, with `dropped_` telling the two apart.
 * `placed_` is both the next place to fill and the power of ten for the next digit of `order_`.
 * The third drop leads to `finish`, which saves the order and changes the scene.
 */
#include "cooking/slush/P016_01.h"

#include <iterator>
#include <new>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "engine/Touch.h"
#include "engine/actions/Actions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/Interaction.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p016_shabing.json";

// Nodes of the layout: the walking dish, the cabinet with the six fruits (fruit number = place in the table
// from 1), and the three places on the dish in the order they fill.
constexpr const char* kPetName = "pet";
constexpr const char* kCabinetName = "guizi";
constexpr const char* kFruitNames[] = {"001", "002", "003", "004", "005", "006"};
constexpr const char* kPlaceNames[] = {"fruit001", "fruit002", "fruit003"};
// The set-up loops run to these counts while indexing the name tables, so a table of another
// length has to stop the build.
static_assert(std::size(kFruitNames) == P016_01::kFruitCount);
static_assert(std::size(kPlaceNames) == cooking::kFruitsPerSlush);

// The dish's animations.
constexpr const char* kWalkAnimation = "aniDishwalk";
constexpr const char* kIdleAnimation = "aniDishidle";
constexpr const char* kHappyAnimation = "aniDishhappy";
constexpr int kLoopTrack = 0;
// The one-shot has a track of its own so that the complete listener can tell its end from that of
// the loops.
constexpr int kOnceTrack = 1;

// Set-up: the dish waits right of its place by half the window width; fruits on the dish stack from this z.
constexpr float kDishAwayWidths = 0.5f;
// Raised by one with each drop, so the three fruits get 70, 71 and 72 and a later one lies in
// front of an earlier one.
constexpr int kFirstFruitZ = 70;

// The walk in.
constexpr float kStarBarDelay = 1.0f;
constexpr float kWalkSeconds = 2.0f;
constexpr const char* kArrivedSound = "P016:012";

// Hint: the finger drags a free fruit to the middle place.
constexpr float kHintAfterArrival = 1.5f;
constexpr const char* kHintTargetName = "fruit002";
constexpr unsigned int kHintForever = static_cast<unsigned int>(-2);
constexpr float kHintMoveFromDistance = 0.0f;
constexpr float kHintPause = 5.0f;

// Picking a fruit.
constexpr const char* kTouchSound = "Common:010";
constexpr const char* kPickSound = "Common:009";
constexpr float kToFingerSeconds = 0.1f;

// The drop on the dish.
constexpr float kToPlaceSeconds = 0.2f;
constexpr const char* kLandedSound = "P016:001";
constexpr TRAniTypeTip kLandedPulse = 0;
constexpr int kLandedPulses = 3;
constexpr float kLandedPulsePause = 0.0f;
constexpr float kLandedPulseTime = 1.0f;
constexpr const char* kLandedParticle = "016fruit002";
constexpr int kParticleZOrder = 200;

// The return of a fruit that missed: points per second.
constexpr float kReturnSpeed = 1000.0f;

// The third fruit.
constexpr int kEarnedStar = 1;
constexpr float kCompleteAfter = 1.0f;
constexpr const char* kCompleteParticle = "complete";
constexpr const char* kCompleteSound = "Common:091";
constexpr float kNextStepAfter = 2.0f;

/// The node's first child, shown only while the fruit rests in the cabinet; null when it has none.
engine::Node* restMark(engine::Node* fruit) {
    // `front()` of an empty container is undefined, hence the test first.
    return fruit->getChildren().empty() ? nullptr : fruit->getChildren().front();
}

void setRestMarkVisible(engine::Node* fruit, bool visible) {
    if (engine::Node* mark = restMark(fruit)) mark->setVisible(visible);
}

}  // namespace

engine::Node* P016_01::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P016_01();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P016_01::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P016_01::getGameNumber() const { return GAME_FRUIT_SLUSH; }

bool P016_01::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P016_01: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    // The second part runs only when the first succeeded. `ready_` stays false otherwise, and
    // `startGame` then leaves the nodes alone.
    ready_ = initData() && initVecDishFruit();
    return ready_;
}

// ---- set-up ----

bool P016_01::initData() {
    pet_ = _sceneJson->getSubSkeleton(kPetName);
    cabinet_ = _sceneJson->getSubNode(kCabinetName);
    // Checked before the loop below, which looks the fruits up through `cabinet_`. The first
    // missing node is logged by name and ends the set-up.
    const std::pair<const void*, const char*> required[] = {{pet_, kPetName}, {cabinet_, kCabinetName}};
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P016_01: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }
    for (int i = 0; i < kFruitCount; ++i) {
        const char* name = kFruitNames[i];
        // The cast gives null for a missing child as well as for one of another type, so the
        // single test below covers both.
        auto* fruit = dynamic_cast<GXSprite*>(cabinet_->getChildByName(name));
        if (!fruit) {
            engine::log("P016_01: layout \"%s\" has no node \"%s\" in \"%s\"", kLayoutFile, name, kCabinetName);
            return false;
        }
        // Untouchable until the dish has arrived.
        fruit->setEnabled(false, true);
        // Index i holds fruit number i + 1; `setVecFruit` and `isOnDish` rely on this shift.
        fruits_[static_cast<size_t>(i)] = {fruit, false};
    }
    // `beginAni` moves the dish back by the same product. With a window 1000 wide it goes 500 to
    // the right here and 500 to the left there, so the two must change together.
    pet_->setPositionX(pet_->getPositionX() + _winSize.width * kDishAwayWidths);
    hintShown_ = touched_ = dropped_ = false;
    placed_ = 0;
    order_ = 0;
    fruitZ_ = kFirstFruitZ;
    GameSaveData::getInstance()->setFull3Love(false);
    return true;
}

bool P016_01::initVecDishFruit() {
    for (int i = 0; i < cooking::kFruitsPerSlush; ++i) {
        GXSprite* place = _sceneJson->getSubSprite(kPlaceNames[i]);
        if (!place) {
            engine::log("P016_01: layout \"%s\" has no node \"%s\"", kLayoutFile, kPlaceNames[i]);
            return false;
        }
        place->setVisible(false);
        places_[static_cast<size_t>(i)] = {place, true};
    }
    return true;
}

void P016_01::initVecFruit() {
    for (int i = 0; i < kFruitCount; ++i) {
        GXSprite* fruit = fruits_[static_cast<size_t>(i)].node;
        // Position and z-order are saved while the fruit still rests in the cabinet, since
        // `selectEnded` brings a missed fruit back to exactly these values. Saving them after a
        // drag began would move its home.
        fruit->saveCurrentPosition();
        fruit->saveCurrentScale();
        fruit->saveCurrentZOrder();
        fruit->noClickMoveEffect();
        fruit->setEnabled(true, true);
        // The index is captured by value, so each fruit's handlers keep their own number after the
        // loop has ended.
        fruit->setOnTouchAble([this, i](engine::Node*, GXTouchEvent* event) { return selectTouch(i, event); });
        fruit->setOnWillMoveTo([this, i](engine::Node*, GXTouchEvent* event) { return selectMove(i, event); });
        fruit->setOnTouchEnded([this, i](engine::Node*, GXTouchEvent*) { selectEnded(i); });
    }
}

// ---- the walk in ----

void P016_01::startGame() {
    PBase::startGame();
    if (_starProgressBar) _starProgressBar->show(true, kStarBarDelay, false);
    // After a failed set-up `pet_` may be null, and `beginAni` uses it without a test.
    if (ready_) beginAni();
}

void P016_01::beginAni() {
    pet_->stopAllActions();
    pet_->playAnimation(kWalkAnimation, true, kLoopTrack);
    // The fruits become touchable in the callback at the end of the walk, so none can be dropped
    // while the dish and its places are still moving.
    pet_->runAction(engine::Sequence::create(
        engine::MoveBy::create(kWalkSeconds, Vec2(-_winSize.width * kDishAwayWidths, 0.0f)),
        engine::CallFunc::create([this] {
            pet_->playAnimation(kIdleAnimation, true, kLoopTrack);
            initVecFruit();
            Common::sound.play(kArrivedSound);
            runActionDelay(kHintAfterArrival, [this] { hint(); });
        })));
    pet_->setCompleteListener([this](int track, int) {
        // Only the end of the happy animation brings the idle loop back; completions reported for
        // the looping track are ignored.
        if (track == kOnceTrack) pet_->playAnimation(kIdleAnimation, true, kLoopTrack);
    });
}

void P016_01::hint() {
    // `touched_` is not cleared after set-up, so a touch during the delay before the hint cancels
    // it for good.
    if (touched_) return;
    // While nothing was touched no fruit is on the dish, so the first draw is free.
    int index = 0;
    do {
        index = GXUtils::randomInt(kFruitCount);
    } while (fruits_[static_cast<size_t>(index)].onDish);
    GXSprite* fruit = fruits_[static_cast<size_t>(index)].node;
    const engine::Size size = fruit->getContentSize();
    // Half the size is added because the fruit's position is treated as its lower left corner, and
    // the finger should start at its middle. `dropOnDish` subtracts the same half.
    const Vec2 from = fruit->getPositionWorld() + Vec2(size.width / 2, size.height / 2);
    const Vec2 to = _sceneJson->getSubSprite(kHintTargetName)->getPositionWorld();
    HVTipHelper::playFingerDragTip(_sceneJson, from, to, 0.0f, kHintForever, nullptr, kHintMoveFromDistance,
                                   kHintPause);
    hintShown_ = true;
}

// ---- one fruit at a time ----

bool P016_01::selectTouch(int index, GXTouchEvent* event) {
    GXSprite* fruit = fruits_[static_cast<size_t>(index)].node;
    touched_ = true;
    // Left true from the previous drop, this flag would make `selectMove` and `selectEnded` return
    // at once for the new fruit.
    dropped_ = false;
    Common::sound.play(kTouchSound);
    setRestMarkVisible(fruit, false);
    // All six stop taking touches here. The free ones get them back after a drop or once a missed
    // fruit is home, which keeps it to one drag at a time.
    setEnabled4Fruit(false);
    if (hintShown_) HVTipHelper::stopFingerDragTip(_sceneJson);
    Common::sound.play(kPickSound);
    // The fruit's position goes one full width left of the finger, at its height: a finger at
    // (400, 300) and a width of 100 give (300, 300). `MoveTo` works in the parent's coordinates,
    // hence the conversion.
    const Vec2 grip = event->touch->getLocation() - Vec2(fruit->getContentSize().width, 0.0f);
    fruit->runAction(engine::MoveTo::create(kToFingerSeconds, fruit->getParent()->convertToNodeSpace(grip)));
    // Not raised here but in `dropOnDish`, so a fruit that misses uses up no level.
    fruit->setLocalZOrder(fruitZ_);
    return true;
}

bool P016_01::selectMove(int index, GXTouchEvent* event) {
    // Moves that still arrive after the hit must not place the same fruit a second time.
    if (dropped_) return true;
    GXSprite* fruit = fruits_[static_cast<size_t>(index)].node;
    const engine::Size whole(1.0f, 1.0f);
    // Places already filled are tested too, because touching any of them counts as reaching the
    // dish.
    for (const DishPlace& place : places_) {
        if (!GameUtils::isNodeIntersectOtherNode(fruit, place.node, whole, whole)) continue;
        // Set before the touch is ended, so that a `selectEnded` following from it returns and
        // does not send the fruit home.
        dropped_ = true;
        fruit->endThisTouch(event->touch);
        dropOnDish(index);
        break;
    }
    return true;
}

void P016_01::dropOnDish(int index) {
    GXSprite* fruit = fruits_[static_cast<size_t>(index)].node;
    fruit->setEnabled(false, true);
    fruit->setLocalZOrder(fruitZ_++);
    // The places fill in their order, whichever one the fruit touched.
    DishPlace& place = places_[static_cast<size_t>(placed_)];
    const engine::Size size = fruit->getContentSize();
    // Centres the fruit on the place. If the place is at (500, 200) in the parent's space and the
    // fruit measures 80 by 60, the target is (460, 170).
    const Vec2 target = fruit->getParent()->convertToNodeSpace(place.node->getPositionWorld()) -
                        Vec2(size.width / 2, size.height / 2);
    // The short move to the finger may still be running and would pull against the move to the
    // place.
    fruit->stopAllActions();
    fruit->runAction(engine::Sequence::create(engine::MoveTo::create(kToPlaceSeconds, target),
                                              engine::CallFunc::create([fruit] {
                                                  Common::sound.play(kLandedSound);
                                                  Interaction::tip(fruit, kLandedPulse, 0.0f, kLandedPulses, false,
                                                                   kLandedPulsePause, kLandedPulseTime, nullptr,
                                                                   nullptr);
                                              })));
    place.free = false;
    // Has to come before `++placed_`, which it uses as the power of ten, and before the fruits are
    // enabled again, so that this one is left out.
    setVecFruit(index);
    pet_->playAnimation(kHappyAnimation, false, kOnceTrack);
    HVUtils::playParticle(kLandedParticle, fruit, kParticleZOrder);
    ++placed_;
    // After the third fruit the cabinet stays disabled, so `placed_` cannot index past the last
    // place.
    if (placed_ < cooking::kFruitsPerSlush) {
        setEnabled4Fruit(true);
        return;
    }
    finish();
}

void P016_01::setVecFruit(int index) {
    fruits_[static_cast<size_t>(index)].onDish = true;
    // Fruits 3, 5 and 1 in this order take `order_` from 0 to 3, then 53, then 153.
    order_ += cooking::fruitOrderDigit(index + 1, placed_);
}

void P016_01::selectEnded(int index) {
    if (dropped_) return;
    GXSprite* fruit = fruits_[static_cast<size_t>(index)].node;
    fruit->stopAllActions();
    // The time follows from the distance, so the speed is the same from anywhere: 250 points take
    // 0.25 s.
    const float seconds = fruit->getPosition().distance(fruit->getSavedPosition()) / kReturnSpeed;
    fruit->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, fruit->getSavedPosition()),
                                              engine::CallFunc::create([this, fruit] {
                                                  fruit->restoreSavedZOrder();
                                                  // Touches return only when the fruit is back, so no
                                                  // other drag can start during its way home.
                                                  setEnabled4Fruit(true);
                                                  setRestMarkVisible(fruit, true);
                                              })));
}

void P016_01::setEnabled4Fruit(bool enabled) {
    for (const CabinetFruit& fruit : fruits_) fruit.node->setEnabled(enabled && !fruit.onDish, true);
}

void P016_01::finish() {
    if (_starProgressBar) _starProgressBar->lightToStar(kEarnedStar, true, true);
    runActionDelay(kCompleteAfter, [this] {
        HVUtils::playParticle(kCompleteParticle, _sceneJson, kParticleZOrder);
        Common::sound.play(kCompleteSound);
        runActionDelay(kNextStepAfter, [this] {
            // Stored before the scene change because the next page reads the order while it is
            // being initialised.
            GameSaveData::getInstance()->setOrderOfFruit(order_);
            Loading::gotoScene(GAME_FRUIT_SLUSH_2, nullptr);
        });
    });
}

namespace {
// Constructed during static initialisation, so the page is registered without a call from
// elsewhere.
const PLoader registration(GAME_FRUIT_SLUSH, &P016_01::createSceneNode, &P016_01::asyncLoadSceneResource);
}  // namespace
