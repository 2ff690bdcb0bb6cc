/*
 * Runs one page of the toast game as a chain of delayed actions and callbacks, where the end of
 * one step starts the next. Nodes are looked up first, then parked off screen, and fly back to
 * their saved positions when their turn comes. Bowl and candy drags share one pattern: a touch
 * locks input and hints, a hit on the toast starts a pour, and a miss sends the node home and
 * unlocks. Pours also leave copies in a separate dish layer, which is saved when decorating ends.
 * What the Next button does depends on stage_.
 */
#include "cooking/toast/P009_05.h"

#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "cooking/common/DragOntoTarget.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/NumberedName.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "skeleton/Animation.h"
#include "state/GameSaveData.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p009_toast005.json";

// Nodes of the layout.
constexpr const char* kPlateName = "plate";
constexpr const char* kToastName = "piece";
constexpr const char* kBowlName = "spine_machine_huhu";
constexpr const char* kPatternName = "pattern";
constexpr const char* kCandyName = "candy";
constexpr const char* kShelfName = "shelf";
constexpr const char* kDropName = "drop";
constexpr const char* kDispenserName = "spine_candy%03d";
constexpr const char* kShadowName = "candyshadow%03d";

// Skeletons, pictures and particles.
constexpr const char* kSkinName = "mixdone%03d";
constexpr const char* kIdleAnimation = "aniIdle";
constexpr const char* kPourAnimation = "aniPour";
constexpr int kIdleTrack = 0;
constexpr int kPourTrack = 1;
constexpr const char* kPatternPicture = "game/03_minigames/p009/pattern/%03d.png";
constexpr const char* kCandyPicture = "game/03_minigames/p009/candy/%03d.png";
constexpr const char* kMagicParticle = "magic";
constexpr int kParticleZOrder = 200;

constexpr const cooking::ShelfParams& kShelfParams = cooking::kShelfPages[cooking::kToastShelf];

// Action tags run on the page.
constexpr int kTagFirstBowlHint = 20002;
constexpr int kTagFirstCandyHint = 20003;
// The two tags above mark the opening hints, these two the hints started again after a drag. A
// touch stops both kinds by tag, so no earlier timer brings the finger up in mid-drag.
constexpr int kTagBowlHint = 20005;
constexpr int kTagCandyHint = 20006;

// Set-up.
constexpr int kPatternCount = 6;
constexpr int kPlateCopyZ = 1;
// Plate 1 and toast 2 are fixed. dishZ_ starts at kToastCopyZ + 1, so poured layers take 3 and up
// and lie over the toast.
constexpr int kToastCopyZ = 2;
const Vec2 kDishAnchor(0.5f, 0.5f);
const Vec2 kFlightOffset(200.0f, 0.0f);

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr int kStarsSoFar = 2;
constexpr float kBeginAfter = 1.0f;
constexpr float kFlightSeconds = 0.5f;
const Vec2 kFirstControl(50.0f, 100.0f);
const Vec2 kSecondControl(50.0f, 50.0f);
constexpr float kMoveInDelay = 0.5f;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kMoveInSoundKind = 0;
constexpr float kFirstHintAfter = 1.5f;

// The bowl.
constexpr const char* kPickSound = "Common:010";
constexpr float kToDropSeconds = 0.5f;
constexpr float kBowlBackSeconds = 1.0f;
constexpr float kHintAgainAfter = 5.0f;
constexpr float kPourSoundAfter = 0.6f;
constexpr const char* kPourSound = "P009:012";
constexpr float kPourSoundSeconds = 1.5f;
constexpr float kPouredScale = 0.85f;
constexpr float kCopyAfterFade = 0.5f;
constexpr const char* kPouredSound = "Common:090";
constexpr float kMoveOutDelay = 0.5f;
constexpr float kMoveOutSeconds = 0.5f;
constexpr float kDispensersAfter = 1.5f;
// Equals kMoveInDelay plus kMoveInSeconds (0.5 + 0.5 = 1.0 s), so shadows and touch come on as the
// dispensers arrive. A change to either move-in constant has to be carried over here and to
// kShelfItemsAfter.
constexpr float kDispensersReadyAfter = 1.0f;

// The candies.
constexpr int kHeldZOrder = 9999;
constexpr float kCandySoundAfter = 0.8f;
constexpr const char* kCandySound = "P009:017";

// Decorating.
constexpr float kShelfAfter = 1.0f;
constexpr float kShelfItemsAfter = 1.0f;
constexpr float kShelfHintAfter = 2.5f;
constexpr float kNextAgainAfter = 1.5f;
constexpr int kStarsWithFlag = 3;
constexpr int kStarsWithout = 2;

// Hints.
constexpr unsigned int kHintRepeatForever = 4294967294u;
constexpr float kHintPause = 5.0f;
const Vec2 kBowlHintLift(0.0f, 200.0f);
const Vec2 kCandyHintLift(0.0f, 100.0f);

// A skeleton without the named animation gives 0 seconds, so the fade that uses the result is
// immediate and its copy is taken kCopyAfterFade later.
float animationSeconds(GXSkeletonAnimation* skeleton, const char* name) {
    const engine::Animation* animation = skeleton->getAnimation(name);
    return animation ? animation->getDuration() : 0.0f;
}

}  // namespace

engine::Node* P009_05::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P009_05();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

P009_05::~P009_05() {
    for (GXSkeletonAnimation* dispenser : dispensers_)
        if (dispenser) dispenser->release();
}

GameNumber P009_05::getGameNumber() const { return GAME_TOAST_5; }

bool P009_05::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    // ready_ comes from the shelf's setUp and stays false when an earlier step of initSceneJson
    // gives up, so a missing node makes init fail.
    return ready_;
}

void P009_05::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!_sceneJson) {
        engine::log("P009_05: layout \"%s\" cannot be built", file.c_str());
        return;
    }
    // The order matters. initdata proves that the nodes exist, and the later steps use them
    // without checks. The shelf is set up while its sprite still stands at its layout place, and
    // initpos comes last because it parks the sprites off screen.
    if (!initdata()) return;
    inithide();
    initVecCandys();
    ready_ = shelf_->setUp(shelfSprite_);
    if (!ready_) return;
    initpos();
}

// ---- set-up ----

bool P009_05::initdata() {
    GXLayerJson* layout = _sceneJson;
    bowlBusy_ = poured_ = candyBusy_ = dropped_ = false;
    plate_ = layout->getSubSprite(kPlateName);
    toast_ = layout->getSubSprite(kToastName);
    bowl_ = layout->getSubSkeleton(kBowlName);
    pattern_ = layout->getSubSprite(kPatternName);
    candy_ = layout->getSubSprite(kCandyName);
    shelfSprite_ = layout->getSubSprite(kShelfName);
    drop_ = layout->getSubLayer(kDropName);
    // Lookups are gathered with their names and checked in one loop, so the log can name the first
    // missing node. With 3 dispensers the list holds 7 + 6 = 13 entries.
    std::vector<std::pair<const void*, std::string>> required = {
        {plate_, kPlateName},   {toast_, kToastName}, {bowl_, kBowlName},   {pattern_, kPatternName},
        {candy_, kCandyName},   {shelfSprite_, kShelfName}, {drop_, kDropName},
    };
    for (int n = 1; n <= kDispenserCount; ++n) {
        const std::string dispenser = cooking::numbered(kDispenserName, n);
        const std::string shadow = cooking::numbered(kShadowName, n);
        required.emplace_back(layout->getSubSkeleton(dispenser), dispenser);
        required.emplace_back(layout->getSubSprite(shadow), shadow);
    }
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P009_05: layout \"%s\" has no node \"%s\"", kLayoutFile, name.c_str());
        return false;
    }

    patternNumber_ = GameSaveData::getInstance()->getColorUWant();
    if (patternNumber_ < 1 || patternNumber_ > kPatternCount) {
        // Opened without the pattern step before it: serve the first pattern rather than a missing picture.
        engine::log("P009_05: pattern %d out of 1..%d, pattern 1 served", patternNumber_, kPatternCount);
        patternNumber_ = 1;
    }
    bowl_->setSkin(cooking::numbered(kSkinName, patternNumber_));
    bowl_->playAnimation(kIdleAnimation, false, kIdleTrack);
    pattern_->loadSpriteTexture(cooking::numbered(kPatternPicture, patternNumber_), false, true);

    shelfSprite_->setLocalZOrder(kShelfParams.shelfZOrder);
    // The layout's own z is the base for later candies. candyDrop raises candyZ_ before using it,
    // so with a base of 10 the second and third candies lie at 11 and 12.
    candyZ_ = candy_->getLocalZOrder();
    pourCount_ = 0;
    stage_ = 1;
    nextAllowed_ = false;
    shelf_ = std::make_unique<cooking::DecorationShelf>(this, kShelfParams);

    dish_ = engine::createAutoreleased<GXLayer>();
    if (!dish_) return false;
    addChild(dish_);
    dish_->setVisible(false);
    dish_->setIgnoreAnchorPointForPosition(false);
    dish_->setAnchorPoint(kDishAnchor);
    // Taken while the plate is still at its layout place; after initpos the same call would give
    // the parked position. With the anchor at 0.5, 0.5 the centre of the dish lands on that point.
    dish_->setPosition(cooking::worldPositionOf(plate_));
    plate_->cloneToNode(dish_, kPlateCopyZ, false, true);
    toast_->cloneToNode(dish_, kToastCopyZ, false, true);
    dishZ_ = kToastCopyZ + 1;
    return true;
}

void P009_05::inithide() {
    // Opacity 0 rather than setVisible(false), because the later FadeIn works on opacity and would
    // not show an invisible node.
    pattern_->setOpacity(0);
    candy_->setOpacity(0);
    for (int n = 1; n <= kDispenserCount; ++n)
        _sceneJson->getSubSprite(cooking::numbered(kShadowName, n))->setVisible(false);
}

void P009_05::initVecCandys() {
    for (int n = 1; n <= kDispenserCount; ++n) {
        GXSkeletonAnimation* dispenser = _sceneJson->getSubSkeleton(cooking::numbered(kDispenserName, n));
        // The home position has to be saved before the shift by one screen width, since
        // dispensersIn moves the dispenser back to it. The z is kept too, because thingTouch
        // raises a held dispenser to kHeldZOrder and thingEnded must undo that.
        dispenser->saveCurrentPosition();
        dispenserZ_[static_cast<size_t>(n - 1)] = dispenser->getLocalZOrder();
        dispenser->setPositionX(dispenser->getPositionX() + _winSize.width);
        dispenser->noClickMoveEffect();
        dispenser->setOnTouchAble([this, dispenser](engine::Node*, GXTouchEvent*) { return thingTouch(dispenser); });
        dispenser->setOnWillMoveTo(
            [this, dispenser](engine::Node*, GXTouchEvent* event) { return thingMove(dispenser, event); });
        dispenser->setOnTouchEnded([this, dispenser](engine::Node*, GXTouchEvent*) { thingEnded(dispenser); });
        dispenser->setEnabled(false, true);
        // The tag, 1 to 3, ties a dispenser to its slot (tag - 1), its shadow and its candy
        // picture. Tag 2 means slot 1, candyshadow002 and candy/002.png.
        dispenser->setTag(n);
        // dispensers_ holds plain pointers, so this retain keeps them usable until the destructor,
        // even if the tree lets go of them first.
        dispenser->retain();
        dispensers_[static_cast<size_t>(n - 1)] = dispenser;
    }
}

void P009_05::initpos() {
    for (GXSprite* sprite : {plate_, toast_}) {
        sprite->saveCurrentPosition();
        // On a screen 640 high, a plate at (500, 300) is parked at (700, -340), and beginGame
        // flies it back to the saved (500, 300).
        sprite->setPosition(sprite->getPosition() + kFlightOffset - Vec2(0.0f, _winSize.height));
    }
    shelfSprite_->saveCurrentPosition();
    shelfSprite_->setPositionX(shelfSprite_->getPositionX() + _winSize.width);
    bowl_->saveCurrentPosition();
    bowl_->setPositionX(bowl_->getPositionX() + _winSize.width);
}

// ---- the bowl ----

void P009_05::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kStarsSoFar, false, true);
    }
    if (ready_) runActionDelay(kBeginAfter, [this] { beginGame(); });
}

void P009_05::beginGame() {
    for (GXSprite* sprite : {plate_, toast_}) {
        const Vec2 at = sprite->getSavedPosition();
        sprite->runAction(engine::BezierTo::create(kFlightSeconds, {at, at + kFirstControl, at + kSecondControl}));
    }
    // Touch handlers are attached only when the move-in has finished, so the bowl cannot be
    // grabbed on its way in. The first hint waits another 1.5 s and carries a tag so that
    // bowlTouch can stop it.
    moveInItem(bowl_, bowl_->getPosition(), bowl_->getSavedPosition(), kMoveInDelay, kMoveInSeconds, [this] {
        addEvent4bowl();
        runActionDelay(kFirstHintAfter, [this] { hint(); })->setTag(kTagFirstBowlHint);
        HVActionHelper::playSuspenAction(bowl_);
    }, kMoveInSoundKind);
}

void P009_05::addEvent4bowl() {
    bowl_->noClickMoveEffect();
    bowl_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return bowlTouch(); });
    bowl_->setOnWillMoveTo([this](engine::Node* node, GXTouchEvent* event) { return bowlMove(node, event); });
    bowl_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { bowlEnded(); });
}

bool P009_05::bowlTouch() {
    Common::sound.play(kPickSound);
    // Keeps hint() silent until a missed drag has flown home. After a successful pour the flag
    // stays true, as the bowl is not used again.
    bowlBusy_ = true;
    poured_ = false;
    bowl_->stopActionByTag(HVActionHelper::kTagSuspend);
    stopActionByTag(kTagFirstBowlHint);
    stopActionByTag(kTagBowlHint);
    bowl_->setEnabled(false, true);
    cancelHint();
    return true;
}

bool P009_05::bowlMove(engine::Node* /*node*/, GXTouchEvent* event) {
    // poured_ goes in together with the drop callback, and bowlEnded reads it on release: once it
    // is set, the bowl is on its way to pour and must not be sent home.
    return cooking::dragOntoTarget(bowl_, toast_, event, poured_, [this] { bowlDropped(); });
}

void P009_05::bowlDropped() {
    bowl_->setEnabled(false, true);
    // pourEnded itself starts the idle animation on track 0. Without the track test, the end of
    // that idle would run pourEnded again.
    bowl_->setCompleteListener([this](int track, int) {
        if (track == kPourTrack) pourEnded();
    });
    bowl_->runAction(engine::Sequence::create(engine::MoveTo::create(kToDropSeconds, drop_->getPosition()),
                                              engine::CallFunc::create([this] { pour(); })));
}

void P009_05::bowlEnded() {
    if (poured_) return;
    // Input and hints come back only after the one-second flight. Enabling the bowl earlier would
    // let a new drag fight the MoveTo still running on it.
    bowl_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kBowlBackSeconds, bowl_->getSavedPosition()), engine::CallFunc::create([this] {
            bowlBusy_ = false;
            stopActionByTag(kTagBowlHint);
            runActionDelay(kHintAgainAfter, [this] { hint(); })->setTag(kTagBowlHint);
            HVActionHelper::playSuspenAction(bowl_);
            bowl_->setEnabled(true, true);
        })));
}

void P009_05::pour() {
    bowl_->playAnimation(kPourAnimation, false, kPourTrack);
    const float seconds = animationSeconds(bowl_, kPourAnimation);
    // The second delay is started inside the first, so the sound begins at 0.6 s and is stopped at
    // 0.6 + 1.5 = 2.1 s after the pour starts, whatever the length of the animation.
    runActionDelay(kPourSoundAfter, [this] {
        Common::sound.play(kPourSound);
        runActionDelay(kPourSoundSeconds, [] { Common::sound.stop(kPourSound); });
    });
    fadeInAndKeep(pattern_, seconds);
}

void P009_05::fadeInAndKeep(GXSprite* sprite, float seconds) {
    sprite->setScale(kPouredScale);
    sprite->runAction(
        engine::Spawn::create(engine::FadeIn::create(seconds), engine::ScaleTo::create(seconds, kPouredScale)));
    // The copy waits for the end of the fade, so that it is taken at full opacity: a 2 s pour is
    // copied at 2.5 s. The sprite is held weakly because it may be gone by then. dishZ_ goes up
    // only when a copy is made, so with the pattern at 3 the candies follow at 4, 5 and 6.
    engine::WeakNode<GXSprite> held(sprite);
    runActionDelay(seconds + kCopyAfterFade, [this, held] {
        if (GXSprite* source = held.get()) source->cloneToNode(dish_, dishZ_++, false, true);
    });
}

void P009_05::pourEnded() {
    if (engine::ParticleSystemQuad* magic = HVUtils::playParticle(kMagicParticle, _sceneJson, kParticleZOrder)) {
        magic->setPosition(pattern_->getPosition());
        magic->resetSystem();
    }
    Common::sound.play(kPouredSound);
    bowl_->playAnimation(kIdleAnimation, false, kIdleTrack);
    const Vec2 at = bowl_->getPosition();
    moveOutItem(bowl_, at, Vec2(at.x + _winSize.width, at.y), kMoveOutDelay, kMoveOutSeconds, nullptr, 0);
    runActionDelay(kDispensersAfter, [this] { dispensersIn(); });
}

// ---- the candies ----

void P009_05::dispensersIn() {
    for (GXSkeletonAnimation* dispenser : dispensers_)
        moveInItem(dispenser, dispenser->getPosition(), dispenser->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
                   nullptr, kMoveInSoundKind);
    runActionDelay(kDispensersReadyAfter, [this] {
        for (GXSkeletonAnimation* dispenser : dispensers_) shadowOf(dispenser)->setVisible(true);
        setDispensersEnabled(true);
        runActionDelay(kFirstHintAfter, [this] { hint2(); })->setTag(kTagFirstCandyHint);
    });
}

void P009_05::setDispensersEnabled(bool enabled) {
    for (GXSkeletonAnimation* dispenser : dispensers_) dispenser->setEnabled(enabled, true);
}

GXSprite* P009_05::shadowOf(engine::Node* dispenser) const {
    return _sceneJson->getSubSprite(cooking::numbered(kShadowName, dispenser->getTag()));
}

bool P009_05::thingTouch(GXSkeletonAnimation* dispenser) {
    Common::sound.play(kPickSound);
    dropped_ = false;
    candyBusy_ = true;
    cancleHint2();
    stopActionByTag(kTagFirstCandyHint);
    stopActionByTag(kTagCandyHint);
    // Next is blocked while a candy is in hand, so stage 1 cannot be left in mid-drag or mid-pour.
    // A miss or a finished pour allows it again; after the third pour that is left to
    // startWithDecorate.
    nextAllowed_ = false;
    dispenser->setLocalZOrder(kHeldZOrder);
    shadowOf(dispenser)->setVisible(false);
    // All dispensers are locked, not just the one touched, because they share the single dropped_
    // flag and a second drag would reset it.
    setDispensersEnabled(false);
    return true;
}

bool P009_05::thingMove(GXSkeletonAnimation* dispenser, GXTouchEvent* event) {
    return cooking::dragOntoTarget(dispenser, toast_, event, dropped_, [this, dispenser] { dropCandy(dispenser); });
}

void P009_05::thingEnded(GXSkeletonAnimation* dispenser) {
    if (dropped_) return;
    cooking::flyBack(dispenser, [this, dispenser] {
        dispenser->setLocalZOrder(dispenserZ_[static_cast<size_t>(dispenser->getTag() - 1)]);
        shadowOf(dispenser)->setVisible(true);
        setDispensersEnabled(true);
        nextAllowed_ = true;
        candyBusy_ = false;
        stopActionByTag(kTagCandyHint);
        runActionDelay(kHintAgainAfter, [this] { hint2(); })->setTag(kTagCandyHint);
    });
}

void P009_05::dropCandy(GXSkeletonAnimation* dispenser) {
    dispenser->setCompleteListener([this, dispenser](int track, int) {
        if (track == kPourTrack) dropEnded(dispenser);
    });
    dispenser->runAction(engine::Sequence::create(engine::MoveTo::create(kToDropSeconds, drop_->getPosition()),
                                                  engine::CallFunc::create([this, dispenser] { candyDrop(dispenser); })));
}

void P009_05::candyDrop(GXSkeletonAnimation* dispenser) {
    dispenser->playAnimation(kPourAnimation, false, kPourTrack);
    const float seconds = animationSeconds(dispenser, kPourAnimation);
    runActionDelay(kCandySoundAfter, [] { Common::sound.play(kCandySound); });
    ++pourCount_;
    const std::string picture = cooking::numbered(kCandyPicture, dispenser->getTag());
    // The first candy uses the layout's own sprite. Later ones need sprites of their own, because
    // loading a new picture into candy_ would change the candy already lying on the toast.
    if (pourCount_ == 1) {
        candy_->loadSpriteTexture(picture, false, true);
        fadeInAndKeep(candy_, seconds);
        return;
    }
    GXSprite* extra = GXSprite::create(picture, true);
    // pourCount_ has already gone up, so a picture that cannot be made costs only the sight of
    // that candy; the count can still reach kDispenserCount.
    if (!extra) return;
    extra->setOpacity(0);
    _sceneJson->addChild(extra, ++candyZ_);
    extra->setPosition(candy_->getPosition());
    fadeInAndKeep(extra, seconds);
}

void P009_05::dropEnded(GXSkeletonAnimation* dispenser) {
    const Vec2 at = dispenser->getPosition();
    // Two widths, against one in startDec, so from any x above 0 the dispenser ends well past the
    // right edge. hint2 and startDec take an x above _winSize.width to mean used up: on a screen
    // 1000 wide, 400 becomes 2400.
    moveOutItem(dispenser, at, Vec2(at.x + 2 * _winSize.width, at.y), kMoveOutDelay, kMoveOutSeconds, [this] {
        // On the last candy nextAllowed_ stays false and candyBusy_ stays true, so Next does
        // nothing before the shelf has come in and hint2 stays quiet.
        if (pourCount_ == kDispenserCount) {
            hideNextButton();
            nextShown_ = false;
            startDec();
            stage_ = 2;
            return;
        }
        nextAllowed_ = true;
        if (!nextShown_) {
            showNextButton();
            nextShown_ = true;
        }
        setDispensersEnabled(true);
        candyBusy_ = false;
        stopActionByTag(kTagCandyHint);
        runActionDelay(kHintAgainAfter, [this] { hint2(); })->setTag(kTagCandyHint);
    }, 0);
}

// ---- decorating ----

void P009_05::startDec() {
    stopActionByTag(kTagCandyHint);
    for (GXSkeletonAnimation* dispenser : dispensers_) {
        const Vec2 at = dispenser->getPosition();
        // Used dispensers already stand past the right edge and are left alone. Only those the
        // player skipped with Next still have to leave.
        if (at.x > _winSize.width) continue;
        moveOutItem(dispenser, at, Vec2(at.x + _winSize.width, at.y), kMoveOutDelay, kMoveOutSeconds, nullptr, 0);
        shadowOf(dispenser)->setVisible(false);
    }
    runActionDelay(kShelfAfter, [this] { startWithDecorate(); });
}

void P009_05::startWithDecorate() {
    moveInItem(shelfSprite_, shelfSprite_->getPosition(), shelfSprite_->getSavedPosition(), kMoveInDelay,
               kMoveInSeconds, [this] {
                   if (isNeedShowPettips(shelfSprite_)) showPettips();
                   nextAllowed_ = true;
                   showNextButton();
               }, kMoveInSoundKind);
    runActionDelay(kShelfItemsAfter, [this] { shelf_->setItemsEnabled(true); });
    shelf_->scheduleFirstHint(kShelfHintAfter);
}

void P009_05::onNextButtonClick(engine::Node* node, GXTouchEvent* event) {
    if (!nextAllowed_) return;
    PBase::onNextButtonClick(node, event);
    GameSaveData* save = GameSaveData::getInstance();
    // Stage 1 is met here only when the player skips the remaining candies; after the third pour
    // dropEnded calls startDec and sets stage 2 itself.
    switch (stage_) {
    case 1:
        setDispensersEnabled(false);
        stopActionByTag(kTagCandyHint);
        startDec();
        stage_ = 2;
        break;
    case 2:
        stage_ = 3;
        nextAllowed_ = false;
        // The shelf gets the dish and the next free z before the same layer is saved, so this
        // order must stay. With the pattern and three candies copied, dishZ_ is 7 here.
        shelf_->handOver(dish_, dishZ_);
        save->saveMiniGameFood(dish_);
        shelfSprite_->setVisible(false);
        if (save->getFull3Love() && _starProgressBar) _starProgressBar->lightToStar(kStarsWithFlag, true, true);
        shelf_->cancelHint3();
        hidePettips();
        if (GXSkeletonAnimation* pinch = shelf_->pinchTip()) pinch->setVisible(false);
        showGameFoodPhoto(_sceneJson, true);
        runActionDelay(kNextAgainAfter, [this] {
            nextAllowed_ = true;
            showNextButton();
        });
        break;
    default:
        nextAllowed_ = false;
        if (save->getFull3Love()) {
            if (_starProgressBar) _starProgressBar->lightToStar(kStarsWithFlag, true, true);
            showStars(kStarsWithFlag);
        } else {
            showStars(kStarsWithout);
        }
        break;
    }
}

// ---- hints ----

void P009_05::hint() {
    if (bowlBusy_) return;
    HVTipHelper::playFingerDragTip(_sceneJson, bowl_->getPosition() + kBowlHintLift, toast_->getPosition(), 0.0f,
                                   kHintRepeatForever, nullptr, 0.0f, kHintPause);
}

void P009_05::cancelHint() {
    // Stops the tip on the same layer as cancleHint2 does, so either method ends whichever finger
    // is showing.
    HVTipHelper::stopFingerDragTip2(_sceneJson);
}

void P009_05::hint2() {
    if (candyBusy_) return;
    std::vector<GXSkeletonAnimation*> onScreen;
    for (GXSkeletonAnimation* dispenser : dispensers_)
        if (dispenser->getPositionX() <= _winSize.width) onScreen.push_back(dispenser);
    // Drawing among those still on screen ends where drawing until one is found might not.
    if (onScreen.empty()) return;
    cancelHint();
    // The index relies on randomInt staying below the size it is given; an empty list has already
    // returned.
    GXSkeletonAnimation* dispenser = onScreen[static_cast<size_t>(GXUtils::randomInt(static_cast<int>(onScreen.size())))];
    HVTipHelper::playFingerDragTip(_sceneJson, dispenser->getPosition() + kCandyHintLift, pattern_->getPosition(), 0.0f,
                                   kHintRepeatForever, nullptr, 0.0f, kHintPause);
}

void P009_05::cancleHint2() {
    HVTipHelper::stopFingerDragTip2(_sceneJson);
}

// ---- photos ----

void P009_05::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    // shelf_ is made in initdata and is still null when the layout or a node was missing, so
    // ready_ guards the call.
    if (ready_) shelf_->onSnapshotBefore();
}

void P009_05::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    if (ready_) shelf_->onSnapshotClosed();
}

namespace {
// The serving step reads its layout while it is built; the loading screen queues nothing for it.
const PLoader registration(GAME_TOAST_5, &P009_05::createSceneNode, nullptr);
}  // namespace
