/*
 * Runs a two-phase sorting game: spoiled foods are dragged from the shelves into a box, then good
 * copies are dragged from a tray to the places they belong to. creatFood deals shelves and tray
 * together and tags each copy with its shelf place, and wireFood ties every food to the touch
 * handlers of its phase. The counters boxedCount and returnedCount move the game on: at
 * kSpoiledCount, finishBoxing brings in the tray and finishReturning leads to the stars dialog.
 * Both phases share the drag helpers, in which a clone stands in for the hidden food. Delayed
 * callbacks hold foods through GXWeakNode, since a food may be gone when they run.
 */
#include "pages/P005.h"

#include <new>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "characters/GameTech.h"
#include "characters/Model.h"
#include "engine/Touch.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"
#include "framework/GXWeakNode.h"
#include "pages/SortFood.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/Interaction.h"
#include "ui/StarProgressBar.h"

using engine::Vec2;

namespace {

// Set-up.
constexpr const char* kOverlayLayer = "dia";
constexpr const char* kOverlayPlaceholder = "mirra";
constexpr const char* kOverlayIcon = "mirraIcon";
constexpr const char* kBoxName = "box";
constexpr const char* kTrayName = "goodfood";
/// The box and the tray wait this far below the visible bottom.
constexpr float kParkedDepth = 300.0f;
// One tray place for each spoiled food, because each of them gets one good copy.
constexpr int kTraySlotCount = P005::kSpoiledCount;
constexpr const char* kTraySlotName = "%03d";
// Row letter, then group number from one: the second group of the middle row is "b002_s".
constexpr const char* kDropTargetName = "%s%03d_s";
constexpr const char* kRowLetters[P005::kRows] = {"a", "b", "c"};
constexpr const char* kEndParticleRight = "Particle_endright";
constexpr const char* kEndParticleLeft = "Particle_endleft";
constexpr const char* kPetPlaceholder = "pet";

// The deal.
constexpr const char* kSpotName = "p%03d";
// With six spoiled foods over three rows, spoiledPerRow relies on this limit to leave each row at
// least one.
constexpr int kMostSpoiledInRow = 3;

// The entry.
constexpr float kIntroDelay = 1.5f;
constexpr const char* kIntroVoice = "P005:001";
constexpr float kIntroSeconds = 3.0f;
constexpr float kPetFadeSeconds = 0.2f;
constexpr float kStarBarDelay = 1.0f;
constexpr float kRiseSeconds = 0.2f;
constexpr float kFirstHintDelay = 2.0f;

// Phase 1.
constexpr int kLiftedZOrder = 89999;
constexpr int kShakeTip = 4;
constexpr int kShakeRepeats = 2;
constexpr float kShakeStepSeconds = 1.0f;
constexpr const char* kPickSound = "Common:010";
constexpr float kGlideSeconds = 0.1f;
/// A held food sits this far from the finger, so the finger does not hide it.
const Vec2 kFingerOffset(-50.0f, 50.0f);
constexpr int kCloneZOrder = 999999;
constexpr const char* kBoxApex = "node_high";
constexpr const char* kBoxFront = "front";
constexpr const char* kBoxBottom = "node_end";
constexpr const char* kBoxedSound = "P005:002";
constexpr float kBoxedSoundDelay = 0.2f;
constexpr float kBoxedTurn = 720.0f;
constexpr float kBoxedTurnSeconds = 0.5f;
constexpr float kJumpSeconds = 0.2f;
constexpr const char* kBoxSparkle = "particles/magic.plist";
constexpr int kParticleZOrder = 999999;
constexpr float kSinkSeconds = 0.3f;
constexpr const char* kPetJoy = "aniClick";
constexpr float kNextHintDelay = 5.0f;
constexpr const char* kStarSound = "Common:091";
constexpr const char* kStarParticle = "particles/yellowstar.plist";
constexpr const char* kStarParticlePlace = "b002";
constexpr float kCelebrationDelay = 1.5f;
constexpr float kBoxStay = 1.5f;
constexpr float kLeaveSeconds = 0.2f;
constexpr float kBoxGone = 1.5f;
constexpr float kMissSeconds = 0.1f;

// The tray.
constexpr const char* kTraySound = "Common:083";

// Phase 2.
constexpr const char* kPutBackSound = "P005:003";
constexpr float kPutBackSeconds = 0.2f;
constexpr float kSpringSeconds = 1.0f;
constexpr const char* kLandSound = "Common:078";
constexpr const char* kLandParticle = "particles/head.plist";
constexpr const char* kEndVoice = "P005:005";
constexpr const char* kEndSound = "Common:019";
constexpr float kEndSoundDelay = 1.0f;
constexpr const char* kEndParticle = "particles/complete.plist";
constexpr float kTrayStay = 0.5f;
constexpr float kTrayGone = 2.5f;
/// The stars dialog always shows all three.
constexpr int kStarsShown = 3;

// Hints and photo.
constexpr unsigned int kHintRepeats = 4294967294u;
constexpr float kHintPause = 5.0f;

void play(const char* key) { Common::sound.play(key); }

void playAfter(const char* key, float delay) { Common::sound.play(key, 0.0f, delay, false, nullptr, 1.0f); }

// The node must have a parent, since its position is only meaningful in the parent's space.
Vec2 worldOf(const engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

/// The finger's place in the node's parent space.
Vec2 fingerInParent(const engine::Node* node, const GXTouchEvent* event) {
    return node->getParent()->convertToNodeSpace(event->touch->getLocation());
}

SortFood* foodOf(engine::Node* node) { return dynamic_cast<SortFood*>(node); }

// A missing target counts as not met, so a drop on it is treated as a miss.
bool meets(engine::Node* food, engine::Node* target) {
    return target && GameUtils::isNodeIntersectOtherNode(food, target, engine::Size(1, 1), engine::Size(1, 1));
}

/// One draw of 0 .. count - 1.
int draw(int count) { return GXUtils::randomInt(count); }

/// How many spoiled foods each row gets: 1..3 a row, 6 in all.
std::array<int, P005::kRows> spoiledPerRow() {
    // The first row's draw bounds the second so that the third also lands in 1..3. With first = 1,
    // rest is 5, highest 3 and lowest 2, so the rows become 1, 2, 3 or 1, 3, 2. With first = 3,
    // rest is 3 and the second row gets 1 or 2, the third the other.
    const int first = 1 + draw(kMostSpoiledInRow);
    const int rest = P005::kSpoiledCount - first;
    const int highest = rest / 2 + 1;
    const int lowest = rest - highest;
    const int second = lowest + draw(highest - lowest + 1);
    return {first, second, rest - second};
}

}  // namespace

engine::Node* P005::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P005();
    // Gives null when the allocation fails; otherwise the result of init decides what the helper
    // returns.
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

GameNumber P005::getGameNumber() const { return GAME_SORT_FOOD; }

bool P005::init() {
    if (!PBase::init()) return false;
    // This call builds the whole page, since the override below adds the overlay, box, tray, foods
    // and pet to the layout. The check after it catches a layout that could not be read.
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P005: no layout %s", kLayoutFile);
        return false;
    }
    return true;
}

void P005::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!_sceneJson) return;

    tutorialOverlay = GameTech::create(_sceneJson->getSubLayer(kOverlayLayer), kOverlayPlaceholder, MODEL_MIRRA,
                                       kOverlayIcon);
    if (tutorialOverlay) addChild(tutorialOverlay);

    foodBox = _sceneJson->getSubLayer(kBoxName);
    goodFoodTray = _sceneJson->getSubLayer(kTrayName);
    for (GXLayer* parked : {foodBox, goodFoodTray}) {
        if (!parked) continue;
        // The layout's position has to be saved before the node is parked, because it is where the
        // box and the tray later rise to.
        parked->saveCurrentPosition();
        parked->setPositionY(parkedY());
    }
    if (!foodBox || !goodFoodTray) engine::log("P005: the layout has no \"%s\" or \"%s\"", kBoxName, kTrayName);

    for (int slot = 1; goodFoodTray && slot <= kTraySlotCount; ++slot) {
        auto* sprite = dynamic_cast<GXSprite*>(goodFoodTray->getChildByName(gxpayload::format(kTraySlotName, slot)));
        // Slots the layout lacks are left out, so traySlots may hold fewer than kTraySlotCount
        // entries; creatFood checks its size before taking one.
        if (!sprite) continue;
        sprite->setVisible(false);
        traySlots.push_back(sprite);
    }

    for (int row = 0; row < kRows; ++row)
        for (int place = 0; place < kPlaces; ++place)
            dropTargets[row][place] =
                _sceneJson->getSubLayer(gxpayload::format(kDropTargetName, kRowLetters[row], place / kGroupPlaces + 1));

    // Has to follow the loop that fills traySlots, because the good copies are placed on those
    // slots.
    creatFood();

    endParticleRight = _sceneJson->getSubParticle(kEndParticleRight);
    endParticleLeft = _sceneJson->getSubParticle(kEndParticleLeft);
    for (engine::ParticleSystemQuad* particle : {endParticleRight, endParticleLeft})
        if (particle) particle->stopSystem();

    engine::Node* placeholder = _sceneJson->getSubNode(kPetPlaceholder);
    pet = Model::create(placeholder, MODEL_REDRABBIT, MODEL_TYPE_STAND, false, false);
    // The placeholder is removed only after the model has been created from it. The pet then stays
    // transparent until the intro is over.
    if (placeholder) placeholder->removeFromParent();
    if (pet) pet->setOpacity(0);
}

void P005::creatFood() {
    for (int row = 0; row < kRows; ++row)
        for (int place = 0; place < kPlaces; ++place) {
            // Shelf places are numbered through all rows from one, so row 0, place 0 is "p001" and
            // each row continues where the one before ended.
            const std::string name = gxpayload::format(kSpotName, row * kPlaces + place + 1);
            GXSprite* spot = _sceneJson->getSubSprite(name);
            // The sprite only marks position, parent and z-order for the foods, so it is hidden. A
            // missing one stays null in foodSpots, and its place gets no food.
            if (spot) spot->setVisible(false);
            else engine::log("P005: the layout has no shelf place \"%s\"", name.c_str());
            foodSpots[row][place] = spot;
        }

    const std::array<int, kRows> spoiledCounts = spoiledPerRow();
    std::vector<int> places = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> fruitKinds = {0, 1, 2, 3};
    std::vector<int> foodKinds = {0, 1, 2, 3};
    // Shuffling the slots keeps the order of the copies in the tray from giving away their shelf
    // places.
    GameUtils::MakeRandomVector(traySlots);
    // Shuffled once for all rows, so the three rows take three different kinds out of four.
    // foodKinds is shuffled anew per row and indexed by group, so the places of one group share a
    // kind.
    GameUtils::MakeRandomVector(fruitKinds);
    size_t nextSlot = 0;
    for (int row = 0; row < kRows; ++row) {
        GameUtils::MakeRandomVector(foodKinds);
        GameUtils::MakeRandomVector(places);
        for (int place = 0; place < kPlaces; ++place) {
            GXSprite* spot = foodSpots[row][place];
            if (!spot) continue;
            bool spoiled = false;
            // The first entries of the shuffled list are the spoiled places: with a count of 2 and
            // a list starting 7, 0, places 7 and 0 are spoiled. As the list has no duplicates, the
            // row gets exactly its count.
            for (int k = 0; k < spoiledCounts[row]; ++k) spoiled = spoiled || places[k] == place;
            SortFood* food = SortFood::create(fruitKinds[row], foodKinds[place / kGroupPlaces], spoiled);
            if (!food) continue;
            food->setPosition(spot->getPosition());
            spot->getParent()->addChild(food, spot->getLocalZOrder());
            // Saved once the food has its position and parent, because returnToSavedPlace brings a
            // missed food back to these values.
            food->saveCurrentProperties();
            wireFood(food, true);
            shelfFoods.push_back(food);
            if (!spoiled) continue;
            spoiledFoods.push_back(food);

            if (nextSlot >= traySlots.size()) {
                engine::log("P005: the tray has no place left for a good copy");
                continue;
            }
            GXSprite* slot = traySlots[nextSlot++];
            // Same kinds as the spoiled food but not spoiled, so the copy matches the group it is
            // to be returned to.
            SortFood* copy = SortFood::create(fruitKinds[row], foodKinds[place / kGroupPlaces], false);
            if (!copy) continue;
            copy->setPosition(slot->getPosition());
            slot->getParent()->addChild(copy, slot->getLocalZOrder());
            copy->saveCurrentProperties();
            // Packs the shelf place into one number: row 2, place 7 gives 27, which 27 / 10 and 27
            // % 10 take apart again. This works only while places stay below 10, and the tag must
            // not be used for anything else.
            copy->setTag(row * 10 + place);
            wireFood(copy, false);
            goodFoods.push_back(copy);
        }
    }
}

// Shelf and tray foods are the same class; only the handlers set here decide which phase's rules a
// food follows.
void P005::wireFood(SortFood* food, bool onShelf) {
    food->noClickMoveEffect();
    if (onShelf) {
        food->setOnTouchAble([this](engine::Node* node, GXTouchEvent* event) { return onFoodTouchAble(node, event); });
        food->setOnWillMoveTo(
            [this](engine::Node* node, GXTouchEvent* event) { return onFoodWillMoveTo(node, event); });
        food->setOnTouchEnded([this](engine::Node* node, GXTouchEvent* event) { onFoodTouchEnded(node, event); });
    } else {
        food->setOnTouchAble([this](engine::Node* node, GXTouchEvent* event) { return onFood2TouchAble(node, event); });
        food->setOnWillMoveTo(
            [this](engine::Node* node, GXTouchEvent* event) { return onFood2WillMoveTo(node, event); });
        food->setOnTouchEnded([this](engine::Node* node, GXTouchEvent* event) { onFood2TouchEnded(node, event); });
    }
}

// Measured from the visible rectangle: with its bottom at 0, nodes are parked at y = -300.
float P005::parkedY() const { return _visibleRect.getMinY() - kParkedDepth; }

// ---- entry ----

void P005::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // The lesson speaks after 1.5 s and runs 3 s; only then do the pet, the star bar and the box
    // come in. The first hint is started when the box has arrived, because the hint's goal is read
    // from the box's position at that moment.
    runActionDelay(kIntroDelay, [this] {
        HVUtils::playVoice(kIntroVoice, 0.0f, 0.0f);
        if (tutorialOverlay) tutorialOverlay->showBubble(GAME_NONE, nullptr);
        runActionDelay(kIntroSeconds, [this] {
            if (tutorialOverlay) tutorialOverlay->FadeOut();
            if (pet) pet->runAction(engine::FadeIn::create(kPetFadeSeconds));
            if (_starProgressBar) _starProgressBar->show(true, kStarBarDelay, false);
            if (!foodBox) return;
            foodBox->runAction(engine::Sequence::create(
                engine::MoveTo::create(kRiseSeconds, foodBox->getSavedPosition()),
                engine::CallFunc::create([this] { randomPlayTipFinger1(kFirstHintDelay); })));
        });
    });
}

// ---- dragging, shared by both phases ----

void P005::glideToFinger(SortFood* food, GXTouchEvent* event) {
    // An earlier glide is stopped first so that two never pull on the same food. The tag lets the
    // drag end just this action and leave the food's others running.
    food->stopActionByTag(kTagGlide);
    engine::Action* glide = engine::MoveTo::create(kGlideSeconds, fingerInParent(food, event) + kFingerOffset);
    glide->setTag(kTagGlide);
    food->runAction(glide);
}

bool P005::followFinger(SortFood* food, GXTouchEvent* event) {
    // The first move only makes the clone, stores it as the food's user reference and hides the
    // food; the result false tells the caller that the food was not moved. Later moves find the
    // reference and set the position directly.
    if (!food->getUserRef()) {
        GXBase* clone = food->cloneToNode(_sceneJson, kCloneZOrder, false, true);
        if (clone) {
            clone->followNode(food, Vec2::ZERO, true, true);
            food->setUserRef(clone->nodeInstance());
            food->setVisible(false);
        }
        return false;
    }
    // The glide from the touch may still be running and would pull the food away from the position
    // set next.
    food->stopActionByTag(kTagGlide);
    // With the finger at (400, 300) in the parent's space the food goes to (350, 350).
    food->setPosition(fingerInParent(food, event) + kFingerOffset);
    return true;
}

void P005::dropClone(SortFood* food) {
    // A touch that never moved has no clone; the cast then gives null and the food is simply
    // shown.
    if (auto* clone = dynamic_cast<engine::Node*>(food->getUserRef())) clone->removeFromParent();
    food->setUserRef(nullptr);
    food->setVisible(true);
}

void P005::returnToSavedPlace(SortFood* food) {
    GXWeakNode held(food);
    // The food stays disabled on its way back and is enabled only in the final callback, so it
    // cannot be grabbed halfway. The clone is kept until then as well, because the food itself is
    // hidden.
    Interaction::move(food, 0, food->getSavedPosition(), 0.0f, kMissSeconds, Vec2::ZERO, 1.0f, nullptr,
                      engine::CallFunc::create([held] {
                          auto* returned = static_cast<SortFood*>(held.get());
                          if (!returned) return;
                          dropClone(returned);
                          returned->restoreSavedZOrder();
                          returned->setEnabled(true, true);
                      }));
}

void P005::playLayoutParticle(const char* file, const Vec2& world) {
    // Turns a world point into an offset from the layout's own position: a layout at (100, 50) and
    // a point at (300, 250) give (200, 200).
    GameUtils::playParticle(_sceneJson, file, world - worldOf(_sceneJson), kParticleZOrder, true);
}

void P005::lightStars(int stars) {
    if (_starProgressBar) _starProgressBar->lightToStar(stars, true, true);
}

// ---- phase 1: the shelf foods ----

bool P005::onFoodTouchAble(engine::Node* node, GXTouchEvent* event) {
    SortFood* food = foodOf(node);
    if (!food) return false;
    // Disabled at once so that the same food cannot be taken again; the shake's end or the return
    // to the shelf enables it, while a boxed food stays disabled.
    food->setEnabled(false, true);
    food->setLocalZOrder(kLiftedZOrder);
    // A good food may not leave the shelf: it shakes and the pet looks sad. The move and end
    // handlers test getIsBad again, so the rest of this touch does nothing to it.
    if (!food->getIsBad()) {
        GXWeakNode held(food);
        Interaction::tip(food, kShakeTip, 0.0f, kShakeRepeats, false, 0.0f, kShakeStepSeconds, nullptr,
                         engine::CallFunc::create([held] {
                             if (auto* shaken = static_cast<SortFood*>(held.get())) shaken->setEnabled(true, true);
                         }));
        if (pet) pet->playSkeletonAniSad(true);
        return true;
    }
    stopPlayTipFinger1();
    play(kPickSound);
    glideToFinger(food, event);
    return true;
}

bool P005::onFoodWillMoveTo(engine::Node* node, GXTouchEvent* event) {
    SortFood* food = foodOf(node);
    if (food && food->getIsBad()) followFinger(food, event);
    // False in every case, as followFinger has already set the position.
    return false;
}

void P005::onFoodTouchEnded(engine::Node* node, GXTouchEvent* /*event*/) {
    SortFood* food = foodOf(node);
    if (!food || !food->getIsBad()) return;
    food->stopActionByTag(kTagGlide);
    // A miss leaves the count alone, starts the hint again after 5 s and sends the food home.
    if (!meets(food, foodBox)) {
        randomPlayTipFinger1(kNextHintDelay);
        returnToSavedPlace(food);
        return;
    }
    // boxFood marks the food as dragged out, which must happen before the next hint is chosen or
    // the hint could point at a food already in the box.
    boxFood(food);
    ++boxedCount;
    if (pet) pet->playSpecialAnimation(kPetJoy, true);
    if (boxedCount < kSpoiledCount) randomPlayTipFinger1(kNextHintDelay);
    else finishBoxing();
}

void P005::boxFood(SortFood* food) {
    dropClone(food);
    food->setIsDragOut(true);
    // The food joins the layout first, so the jump below can be given in the layout's space and is
    // drawn above the shelves.
    GameUtils::layerChange(food, _sceneJson, 0.0f);
    food->setLocalZOrder(kLiftedZOrder);
    playAfter(kBoxedSound, kBoxedSoundDelay);

    engine::Node* apex = foodBox->getChildByName(kBoxApex);
    engine::Node* front = foodBox->getChildByName(kBoxFront);
    engine::Node* bottom = foodBox->getChildByName(kBoxBottom);
    const Vec2 apexWorld = apex ? worldOf(apex) : worldOf(food);
    // The jump is as high as the apex lies above the food: an apex at y = 500 and a food at y =
    // 200 give 300.
    const float height = apexWorld.y - worldOf(food).y;
    // One below the box's front, so the food sinks behind it: a front at 5 puts the food at 4.
    const int underFront = front ? front->getLocalZOrder() - 1 : kLiftedZOrder;
    GXLayer* box = foodBox;
    GXWeakNode held(food);
    auto intoBox = engine::CallFunc::create([held, box, underFront] {
        engine::Node* boxed = held.get();
        if (!boxed) return;
        // Changing the parent here is what makes the following move to the bottom node correct,
        // since that target is in the box's space while the jump's was in the layout's.
        GameUtils::layerChange(boxed, box, 0.0f);
        boxed->setLocalZOrder(underFront);
        HVActionHelper::playBounceAction(box, 1, false);
        const engine::Size size = box->getContentSize();
        GameUtils::playParticleToNode2(box, kBoxSparkle, Vec2(size.width / 2, size.height / 2), true, kParticleZOrder);
    });
    const Vec2 end = bottom ? bottom->getPosition() : Vec2::ZERO;
    // Two full turns in 0.5 s run beside the 0.2 s jump and the 0.3 s sinking, so the food stops
    // turning as it is hidden.
    food->runAction(engine::Spawn::create(
        engine::RotateBy::create(kBoxedTurnSeconds, kBoxedTurn),
        engine::Sequence::create(
            engine::JumpTo::create(kJumpSeconds, _sceneJson->convertToNodeSpace(apexWorld), height, 1), intoBox,
            engine::MoveTo::create(kSinkSeconds, end), engine::Hide::create())));
}

void P005::finishBoxing() {
    spoiledHint = nullptr;
    stopPlayTipFinger1();
    lightStars(1);
    runActionDelay(kCelebrationDelay, [this] {
        play(kStarSound);
        if (engine::Node* place = _sceneJson->getSubNode(kStarParticlePlace))
            playLayoutParticle(kStarParticle, worldOf(place));
    });
    // The box waits 1.5 s, leaves in 0.2 s and stays away 1.5 s, so the tray is called 3.2 s after
    // the last food was dropped. The star sound, started at 1.5 s, is stopped just before that.
    foodBox->runAction(engine::Sequence::create(
        engine::DelayTime::create(kBoxStay),
        engine::MoveTo::create(kLeaveSeconds, Vec2(foodBox->getPositionX(), parkedY())),
        engine::DelayTime::create(kBoxGone),
        engine::CallFunc::create([this] {
            Common::sound.stop(kStarSound);
            moveInGoodFood();
        })));
}

void P005::moveInGoodFood() {
    play(kTraySound);
    if (!goodFoodTray) return;
    // Rises to the position saved before parking. The second phase's hint is started only on
    // arrival, so that it points at the foods where they come to rest.
    goodFoodTray->restoreSavedPosition(kRiseSeconds, false, true, true, 0.0f, [this] {
        spoiledHint = nullptr;
        stopPlayTipFinger1();
        randomPlayTipFinger2(kFirstHintDelay);
    });
}

// ---- phase 2: the tray foods ----

bool P005::onFood2TouchAble(engine::Node* node, GXTouchEvent* event) {
    SortFood* food = foodOf(node);
    if (!food) return false;
    food->setEnabled(false, true);
    stopPlayTipFinger2();
    food->setLocalZOrder(kLiftedZOrder);
    play(kPickSound);
    glideToFinger(food, event);
    return true;
}

bool P005::onFood2WillMoveTo(engine::Node* node, GXTouchEvent* event) {
    SortFood* food = foodOf(node);
    // The food is disabled again on each move that follows the finger, but not on the one that
    // creates the clone.
    if (food && followFinger(food, event)) food->setEnabled(false, true);
    return false;
}

void P005::onFood2TouchEnded(engine::Node* node, GXTouchEvent* /*event*/) {
    SortFood* food = foodOf(node);
    if (!food) return;
    food->stopActionByTag(kTagGlide);
    const int row = food->getTag() / 10;
    const int place = food->getTag() % 10;
    // The tag is checked before it is used as an index, and the test below evaluates this first,
    // so a food with an unexpected tag goes back to the tray instead of reading outside the
    // arrays.
    const bool known = row >= 0 && row < kRows && place >= 0 && place < kPlaces;
    if (!known || !meets(food, dropTargets[row][place]) || !foodSpots[row][place]) {
        randomPlayTipFinger2(kNextHintDelay);
        if (pet) pet->playSkeletonAniSad(true);
        returnToSavedPlace(food);
        return;
    }
    putBackFood(food);
    // Must be set before randomPlayTipFinger2 below, which skips foods marked this way.
    food->setIsDragOut(true);
    ++returnedCount;
    if (pet) pet->playSpecialAnimation(kPetJoy, true);
    // The first star is lit when the box is full, the second by the first food returned and the
    // third by the last.
    if (returnedCount == 1) lightStars(2);
    if (returnedCount < kSpoiledCount) randomPlayTipFinger2(kNextHintDelay);
    else finishReturning();
}

void P005::putBackFood(SortFood* food) {
    dropClone(food);
    GameUtils::layerChange(food, _sceneJson, 0.0f);
    food->setLocalZOrder(kLiftedZOrder);
    play(kPutBackSound);

    GXSprite* spot = foodSpots[food->getTag() / 10][food->getTag() % 10];
    GXWeakNode held(food);
    GXWeakNode heldSpot(spot);
    // The flight runs in the layout's space, above everything on the shelf. On landing the food
    // takes over the parent, z-order and position of the hidden spot, and is scaled to nothing so
    // that the spring can bring it up from zero.
    food->runAction(engine::Sequence::create(
        engine::MoveTo::create(kPutBackSeconds, _sceneJson->convertToNodeSpace(worldOf(spot))),
        engine::CallFunc::create([this, held, heldSpot] {
            auto* landed = static_cast<SortFood*>(held.get());
            engine::Node* place = heldSpot.get();
            if (!landed || !place) return;
            GameUtils::layerChange(landed, place->getParent(), 0.0f);
            landed->setLocalZOrder(place->getLocalZOrder());
            landed->setPosition(place->getPosition());
            landed->setScale(0.0f);
            Interaction::change(landed, 1, 0.0f, kSpringSeconds, nullptr);
            play(kLandSound);
            // Played after the food has its final parent and position, as worldOf reads both.
            playLayoutParticle(kLandParticle, worldOf(landed));
        })));
}

void P005::finishReturning() {
    goodHint = nullptr;
    stopPlayTipFinger2();
    // Stops touches on the layout for good, as nothing is left to drag.
    _sceneJson->setEnabled(false, true);
    lightStars(3);
    runActionDelay(kCelebrationDelay, [this] {
        play(kEndVoice);
        playAfter(kEndSound, kEndSoundDelay);
        GameUtils::playParticle(_sceneJson, kEndParticle, Vec2::ZERO, kParticleZOrder, true);
        for (engine::ParticleSystemQuad* particle : {endParticleRight, endParticleLeft})
            if (particle) particle->resetSystem();
    });
    // Adds up to 3.2 s like the box's exit: 0.5 s waiting, 0.2 s leaving and 2.5 s away. The
    // celebration starts at 1.5 s and its last sound at 2.5 s, both before the stars dialog.
    // Storing the hearts and going home is left to the callback given to that dialog.
    goodFoodTray->runAction(engine::Sequence::create(
        engine::DelayTime::create(kTrayStay),
        engine::MoveTo::create(kLeaveSeconds, Vec2(goodFoodTray->getPositionX(), parkedY())),
        engine::DelayTime::create(kTrayGone),
        engine::CallFunc::create([this] { showStars(kStarsShown, [] { storeHeartsAndGoHome(kHearts); }); })));
}

// ---- hints ----

void P005::randomPlayTipFinger1(float delay) {
    engine::Node* goal = foodBox ? foodBox->getChildByName(kBoxBottom) : nullptr;
    if (!goal) return;
    // Shuffles the member list itself and takes the first food not yet boxed, which makes the
    // choice random. When all are boxed, no hint is started.
    GameUtils::MakeRandomVector(spoiledFoods);
    for (SortFood* food : spoiledFoods) {
        if (food->getIsDragOut()) continue;
        GXWeakNode held(food);
        spoiledHint = HVTipHelper::playFingerDragTip(
            this, convertToNodeSpace(worldOf(food)), convertToNodeSpace(worldOf(goal)), delay, kHintRepeats,
            [held] {
                if (engine::Node* bounced = held.get()) HVActionHelper::playBounceAction(bounced, 1, false);
            },
            0.0f, kHintPause);
        return;
    }
}

void P005::randomPlayTipFinger2(float delay) {
    GameUtils::MakeRandomVector(goodFoods);
    for (SortFood* food : goodFoods) {
        if (food->getIsDragOut()) continue;
        // The tag leads from the copy to its group's drop target. A copy without a target is
        // skipped and the next one tried.
        GXLayer* target = dropTargets[food->getTag() / 10][food->getTag() % 10];
        if (!target) continue;
        goodHint = HVTipHelper::playFingerDragTip(this, convertToNodeSpace(worldOf(food)),
                                                  convertToNodeSpace(worldOf(target)), delay, kHintRepeats, nullptr,
                                                  0.0f, kHintPause);
        return;
    }
}

// Both stop methods end the drag hint by page, not by phase, so either one also ends a hint the
// other phase started.
void P005::stopPlayTipFinger1() { HVTipHelper::stopFingerDragTip2(this); }

void P005::stopPlayTipFinger2() { HVTipHelper::stopFingerDragTip2(this); }

namespace {
// The last argument is null because the layout is read in init, while the page is built.
const PLoader registration(GAME_SORT_FOOD, &P005::createSceneNode, nullptr);
}  // namespace
