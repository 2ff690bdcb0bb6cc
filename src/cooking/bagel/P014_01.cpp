/*
 * Runs the first page of the bagel dish as a chain of timed moves and touches. The player taps
 * four switches to fill the bowls, the board comes in, the bowls pour one after another, the knife
 * is dragged to the dough, and a tap folds the cut strips before the next scene loads. Each stage
 * is started by the end of the one before, through move callbacks, delays or animation listeners,
 * and enables its own touch target only then. Busy flags keep touches from overlapping. The two
 * pets run beside this chain on a timer in update.
 */
#include "cooking/bagel/P014_01.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "cooking/common/NumberedName.h"
#include "cooking/common/AdleAction.h"
#include "cooking/common/DragHintFinger.h"
#include "engine/Touch.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "skeleton/Animation.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"
#include "ui/TipArrowSprite.h"

namespace {

using cooking::numbered;

using engine::Vec2;

// Assets.
constexpr const char* kLayoutFile = "game/json/p014_bagel.json";
constexpr const char* kSwitchOnPicture = "game/03_minigames/p014/on.png";
constexpr const char* kSwitchOffPicture = "game/03_minigames/p014/off.png";
constexpr const char* kArrowPicture = "game/01_common/ui/finger_001.png";
constexpr const char* kBowlParticle = "particles/littlebowl.plist";
constexpr const char* kMagicParticle = "particles/magic.plist";
constexpr const char* kStarParticle = "particles/yellowstar.plist";
constexpr const char* kStickParticle = "particles/stick.plist";
constexpr const char* kCompleteParticle = "particles/complete.plist";

// Nodes of the layout; the numbered ones take N = 1 .. 4.
constexpr const char* kMachineName = "machine";
constexpr const char* kSwitchName = "off%03d";
constexpr const char* kBowlName = "b%03d";
constexpr const char* kBeforeName = "t%03d";
constexpr const char* kAfterName = "c001";
constexpr const char* kWaterName = "water00%d";
constexpr const char* kBoardName = "board";
constexpr const char* kPourName = "spinebowl%03d";
constexpr const char* kPourPointName = "dingwei%03d";
constexpr const char* kDoughName = "miantuan_fang00%d";
constexpr const char* kThreadName = "sisi00%d";
constexpr int kThreads = 3;
constexpr const char* kKnifeName = "knife";
constexpr const char* kCutParticleName = "cut_particle";
constexpr const char* kKnifePosName = "knifePos";
constexpr const char* kKnifePosTwoName = "knifePosTwo";
constexpr const char* kCutDoughName = "cut_miantuan";
constexpr const char* kCutDoughEndName = "cut_maintuan_end";
constexpr const char* kStripsName = "spineend";
constexpr const char* kPetNames[] = {"pet_005", "pet_009"};
// This node carries the drag finger, so the finger's start and end points are converted into its
// space.
constexpr const char* kHintLayerName = "takepic";

// Animations and their tracks.
constexpr const char* kPourAnimation = "aniPour";
constexpr const char* kFoldAnimation = "aniFold";
constexpr const char* kIdleAnimation = "aniIdle";
constexpr const char* kClickAnimation = "aniClick";
constexpr const char* kWalkAnimation = "aniWalk";
// Idle loops and one-shot animations use different tracks so that a completion listener can tell
// them apart: the listeners here act only on the one-shot track.
constexpr int kLoopTrack = 0;
constexpr int kOnceTrack = 1;

// Moves in and out.
constexpr float kMoveDelay = 0.5f;
constexpr float kMoveSeconds = 0.5f;
constexpr int kMoveInSound = 0;
constexpr int kNoMoveInSound = 10;

// Set-up.
constexpr float kMachineAway = 500.0f;
constexpr float kBoardAway = 500.0f;
constexpr float kBowlAway = 300.0f;
constexpr int kBowlAboveBoard = 10;
constexpr float kKnifeAway = 300.0f;
constexpr int kParticleZOrder = 499;

// Start.
constexpr float kOpeningDelay = 1.0f;
constexpr float kStarBarDelay = 1.0f;
constexpr float kMachineSoundAfter = 0.3f;
constexpr const char* kMachineSound = "Common:083";
constexpr float kSwitchesAfter = 1.0f;
constexpr float kSwitchesSoundAfter = 0.5f;
constexpr const char* kSwitchesSound = "P014:012";
constexpr float kFirstArrowAfter = 1.0f;
constexpr float kSwitchArrowDelay = 4.0f;

// Hint arrow.
constexpr Vec2 kArrowOffset(60.0f, -40.0f);
constexpr int kArrowZOrder = 9999;
constexpr float kArrowCorrection = -45.0f;
constexpr float kArrowPause = 3.0f;
constexpr float kArrowTiltSeconds = 1.0f;

// Switches.
constexpr const char* kSwitchSound = "Common:076";
constexpr float kPressedScale = 1.2f;
constexpr float kPressSeconds = 0.2f;
constexpr const char* kFillSound = "P014:001";
constexpr float kFillAfter = 0.5f;
constexpr float kFillFadeSeconds = 0.2f;
constexpr const char* kFilledSound = "Common:090";
constexpr float kSwitchFreeAfter = 0.5f;
constexpr float kCountAfter = 1.0f;
constexpr float kPourAfterBoard = 1.0f;

// Pouring.
constexpr int kPourZOrder = 999;
constexpr float kToDoughSeconds = 0.5f;
constexpr float kToPourPointSeconds = 0.2f;
constexpr float kPourSoundAfter = 0.6f;
constexpr const char* kPourSound = "P014:002";
constexpr float kPourSoundEndsBefore = 1.0f;
constexpr const char* kPouredSound = "Common:090";
constexpr float kKnifeAfterMachine = 1.5f;

// Knife.
constexpr float kKnifeBobDelay = 0.5f;
constexpr float kFirstFingerDelay = 4.0f;
constexpr float kLaterFingerDelay = 5.0f;
constexpr float kFingerMoveSeconds = 1.0f;
constexpr const char* kKnifeSound = "Common:010";
// Index into bowls_, so 3 means the fourth dough piece. Its picture stands for the whole dough
// when the knife is tested for contact.
constexpr int kCutDough = 3;
constexpr float kKnifeBackSeconds = 0.5f;
constexpr float kKnifeFreeAfter = 0.5f;
constexpr float kToCutSeconds = 0.5f;
constexpr float kCutRotation = -135.0f;
constexpr float kTurnSeconds = 0.5f;
constexpr const char* kCutSound = "P014:003";
constexpr float kCutSeconds = 0.5f;
constexpr float kStarAfter = 0.2f;
constexpr int kCutStar = 1;
constexpr float kCutDoughAway = 500.0f;
constexpr float kStripsToBoardSeconds = 0.5f;
constexpr float kStripsArrowDelay = 5.0f;

// Fold.
constexpr const char* kTapSound = "Common:010";
constexpr const char* kFoldSound = "P014:005";
constexpr const char* kFoldedSound = "P014:013";
constexpr const char* kCompleteSound = "Common:091";
constexpr float kNextStepAfter = 2.5f;

// Pets.
constexpr float kPetIdleSeconds = 6.0f;

// A node's position is given in its parent's space, so the parent converts it. A node without a
// parent is taken to be in world space already.
Vec2 worldPositionOf(const engine::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

/// The world point in the space of the node's parent, where the node's moves are made.
Vec2 inParentOf(const engine::Node* node, const Vec2& world) {
    return node->getParent() ? node->getParent()->convertToNodeSpace(world) : world;
}

// Gives null for a null parent, for an unknown name and for a child of another type, so one null
// test by the caller covers all three.
template <typename T>
T* childOf(engine::Node* parent, const std::string& name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

/// A self-removing particle on the layout at the layout point.
void playParticleAt(const char* file, engine::Node* layout, int zOrder, const Vec2& at) {
    if (engine::ParticleSystemQuad* particle = HVUtils::playParticle(file, layout, zOrder)) particle->setPosition(at);
}

}  // namespace

// The first knife hint waits 4 seconds; fingerTip then switches the delay to 5 for the later ones.
P014_01::P014_01() : fingerDelay_(kFirstFingerDelay) {}

P014_01::~P014_01() = default;

engine::Node* P014_01::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P014_01();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P014_01::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P014_01::getGameNumber() const { return GAME_BAGEL; }

bool P014_01::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P014_01: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    // The result is kept as well as returned, because startGame starts the opening only when every
    // required node was found.
    ready_ = initGameStart();
    return ready_;
}

// ---- set-up ----

bool P014_01::initGameStart() {
    // Looks up every node first and changes them only once all required ones exist, so the later
    // stages can use the pointers without null tests. After that it stores the resting places from
    // the layout, moves the parts out of view, and installs the touch callbacks with all stage
    // targets disabled. Returns false, after logging the name, at the first required node not
    // found.
    GXLayerJson* layout = _sceneJson;
    auto missing = [](const std::string& name) {
        engine::log("P014_01: layout \"%s\" has no node \"%s\"", kLayoutFile, name.c_str());
        return false;
    };
    machine_ = layout->getSubSprite(kMachineName);
    board_ = layout->getSubSprite(kBoardName);
    knife_ = layout->getSubSprite(kKnifeName);
    // The knife may still be null here, which childOf accepts. In the list below the knife comes
    // before its particle, so the log names the knife and not the child.
    cutParticle_ = childOf<engine::ParticleSystemQuad>(knife_, kCutParticleName);
    knifePos_ = layout->getSubNode(kKnifePosName);
    knifePosTwo_ = layout->getSubNode(kKnifePosTwoName);
    cutDough_ = layout->getSubSprite(kCutDoughName);
    cutDoughEnd_ = layout->getSubSprite(kCutDoughEndName);
    strips_ = layout->getSubSkeleton(kStripsName);
    hintLayer_ = layout->getSubNode(kHintLayerName);
    // The nodes have different types and are only tested for null, so untyped pointers are enough.
    // The order of the list decides which name is logged first.
    const std::pair<const void*, const char*> required[] = {
        {machine_, kMachineName},         {board_, kBoardName},
        {knife_, kKnifeName},             {cutParticle_, kCutParticleName},
        {knifePos_, kKnifePosName},       {knifePosTwo_, kKnifePosTwoName},
        {cutDough_, kCutDoughName},       {cutDoughEnd_, kCutDoughEndName},
        {strips_, kStripsName},           {hintLayer_, kHintLayerName},
    };
    for (const auto& [node, name] : required)
        if (!node) return missing(name);
    for (int i = 0; i < kBowls; ++i) {
        Bowl& b = bowls_[static_cast<size_t>(i)];
        // Node names count from 1 and the array from 0, so bowls_[0] gets "b001", "off001" and
        // "spinebowl001".
        const int n = i + 1;
        b.bowl = layout->getSubSprite(numbered(kBowlName, n));
        b.button = childOf<GXSprite>(machine_, numbered(kSwitchName, n));
        // The two fill pictures are children of the bowl, so they are looked up only when the bowl
        // exists and they travel with it.
        b.before = b.bowl ? b.bowl->getChildByName(numbered(kBeforeName, n)) : nullptr;
        b.after = b.bowl ? b.bowl->getChildByName(kAfterName) : nullptr;
        b.water = layout->getSubParticle(numbered(kWaterName, n));
        b.pour = layout->getSubSkeleton(numbered(kPourName, n));
        b.pourPoint = layout->getSubNode(numbered(kPourPointName, n));
        b.dough = layout->getSubSprite(numbered(kDoughName, n));
        const std::pair<const void*, std::string> parts[] = {
            {b.bowl, numbered(kBowlName, n)},   {b.button, numbered(kSwitchName, n)},
            {b.before, numbered(kBeforeName, n)}, {b.after, kAfterName},
            {b.water, numbered(kWaterName, n)}, {b.pour, numbered(kPourName, n)},
            {b.pourPoint, numbered(kPourPointName, n)}, {b.dough, numbered(kDoughName, n)},
        };
        for (const auto& [node, name] : parts)
            if (!node) return missing(name);
    }
    for (int i = 0; i < 2; ++i) {
        pets_[static_cast<size_t>(i)] = layout->getSubSkeleton(kPetNames[i]);
        if (!pets_[static_cast<size_t>(i)]) return missing(kPetNames[i]);
    }

    const engine::Rect& visible = _visibleRect;
    // The layout position must be saved before the machine is moved, because the later move-in
    // uses the saved one as its target. With a visible left edge at 0 the machine waits at x =
    // -500. The board, bowls and knife follow the same order.
    machine_->saveCurrentPosition();
    machine_->setPositionX(visible.getMinX() - kMachineAway);
    board_->setVisible(true);
    board_->saveCurrentPosition();
    board_->setPositionY(visible.getMinY() - kBoardAway);

    for (int i = 0; i < kBowls; ++i) {
        Bowl& b = bowls_[static_cast<size_t>(i)];
        b.dough->saveCurrentPosition();
        b.dough->setVisible(false);
        b.water->stopSystem();
        b.bowl->saveCurrentPosition();
        b.bowl->setPositionX(visible.getMinX() - kBowlAway);
        // Keeps the bowls in front of the board, which slides in while they are still standing
        // there.
        b.bowl->setLocalZOrder(board_->getLocalZOrder() + kBowlAboveBoard);
        // Transparent rather than hidden, as the filling is shown later by a fade-in from 0.
        b.after->setOpacity(0);
        b.button->setTag(i);
        b.button->saveCurrentScale();
        // The index is captured, not the bowl, and the handlers look the bowl up again. Switches,
        // strips and pets answer false when asked to move; the knife is the one target here that
        // answers true.
        b.button->setOnTouchAble([this, i](engine::Node*, GXTouchEvent*) { return onOffSwitchTouchAble(i); });
        b.button->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return false; });
        b.button->setOnTouchEnded([this, i](engine::Node*, GXTouchEvent*) { onOffSwitchTouchEnded(i); });
        b.button->noClickMoveEffect();
        // Stays disabled until machineArrived. The enabled state also records which bowls are
        // still to be filled, so nothing else should switch it back on.
        b.button->setEnabled(false, true);
    }
    // The threads are optional: one that the layout lacks is passed over, while the nodes above
    // make the set-up fail.
    for (int n = 1; n <= kThreads; ++n)
        if (engine::Node* thread = layout->getSubNode(numbered(kThreadName, n))) thread->setVisible(false);

    knife_->saveCurrentPosition();
    knife_->saveCurrentRotation();
    knife_->setPositionX(visible.getMaxX() + kKnifeAway);
    knife_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onKnifeSwitchTouchAble(); });
    knife_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent* event) { return onKnifeSwitchWillMoveTo(event); });
    knife_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onKnifeSwitchTouchEnded(); });
    knife_->noClickMoveEffect();
    knife_->setEnabled(false, true);

    // Started and stopped at once during set-up. A null result is accepted and does not stop the
    // page from opening.
    if (engine::ParticleSystemQuad* warm = HVUtils::playParticle(kBowlParticle, layout, kParticleZOrder))
        warm->stopSystem();

    cutDough_->setVisible(false);
    cutDoughEnd_->setVisible(false);
    for (Bowl& b : bowls_) {
        // Each pouring skeleton stays hidden until its bowl has reached the pour point and is
        // swapped for it.
        b.pour->stopAllAnimation();
        b.pour->setVisible(false);
        b.pourPoint->setVisible(false);
    }

    strips_->setVisible(false);
    strips_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onCutSwitchTouchAble(); });
    strips_->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return false; });
    strips_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onCutSwitchTouchEnded(); });
    strips_->noClickMoveEffect();
    strips_->setEnabled(false, true);

    for (GXSkeletonAnimation* pet : pets_) {
        pet->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onSleepAnimationSwitchTouchAble(); });
        pet->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return false; });
        pet->setOnTouchEnded([this, pet](engine::Node*, GXTouchEvent*) { onSleepAnimationSwitchTouchEnded(pet); });
        pet->noClickMoveEffect();
        pet->playAnimation(kIdleAnimation, true, kLoopTrack);
        // This listener stays for the life of the page and is also told about rounds of the idle
        // loop, so petCompleted has to look at the track. The pet is captured because both share
        // the same handler.
        pet->setCompleteListener([this, pet](int track, int) { petCompleted(pet, track); });
    }
    // Comes last, since update uses both pets without testing them for null.
    scheduleUpdate();
    return true;
}

// ---- start ----

void P014_01::startGame() {
    PBase::startGame();
    // A page whose set-up failed has null nodes, so the opening must not be scheduled for it. The
    // star bar does not depend on those nodes and has its own test.
    if (ready_) runActionDelay(kOpeningDelay, [this] { showGameStart(); });
    if (_starProgressBar) _starProgressBar->show(true, kStarBarDelay, false);
}

void P014_01::showGameStart() {
    moveInItem(machine_, machine_->getPosition(), machine_->getSavedPosition(), kMoveDelay, kMoveSeconds,
               [this] { machineArrived(); }, kMoveInSound);
    // Runs beside the move, not after it. The arrow takes the switch's world position once, and
    // the switch is a child of the machine, so the wait of 1 second matches the 0.5 second delay
    // plus 0.5 second move. A shorter wait would place the arrow where the machine is only
    // passing.
    runActionDelay(kFirstArrowAfter, [this] {
        makeHintArrow(worldPositionOf(bowls_[0].button));
        playButtonArrowTip(kSwitchArrowDelay);
    });
}

void P014_01::machineArrived() {
    runActionDelay(kMachineSoundAfter, [] { Common::sound.play(kMachineSound); });
    for (Bowl& b : bowls_)
        moveInItem(b.bowl, b.bowl->getPosition(), b.bowl->getSavedPosition(), kMoveDelay, kMoveSeconds, nullptr,
                   kNoMoveInSound);
    // The bowls need 0.5 seconds of delay and 0.5 of movement, so the switches open after 1
    // second, when the bowls are due in place. Changing the move times means changing this wait
    // too.
    runActionDelay(kSwitchesAfter, [this] {
        for (Bowl& b : bowls_) b.button->setEnabled(true, true);
        runActionDelay(kSwitchesSoundAfter, [] { Common::sound.play(kSwitchesSound); });
    });
}

// ---- hint arrow ----

void P014_01::makeHintArrow(const Vec2& at) {
    TipArrowSprite* arrow = TipArrowSprite::create(kArrowPicture, at + kArrowOffset, 0.0f, 1.0f);
    if (!arrow) {
        engine::log("P014_01: picture \"%s\" cannot be loaded", kArrowPicture);
        return;
    }
    _sceneJson->addChild(arrow, kArrowZOrder);
    arrow->updateRotation(0.0f);
    arrow->correctArrowRotation(kArrowCorrection);
    // The stop and play methods act on this latest arrow. When the picture cannot be loaded the
    // member is left as it was.
    hintArrow_ = arrow;
}

void P014_01::playButtonArrowTip(float delay) {
    // The arrow may be null when its picture failed to load; the page then goes on without the
    // hint.
    if (!hintArrow_) return;
    // Stopping first restarts the delay, so the hint waits its full time again.
    hintArrow_->stopTipAni();
    hintArrow_->setVisible(true);
    hintArrow_->playTipAni(kArrowShortSlide, true, delay, kArrowPause, kArrowTiltSeconds);
}

void P014_01::stopButtonArrowTip() {
    if (hintArrow_) hintArrow_->stopTipAni();
}

// ---- switches ----

bool P014_01::onOffSwitchTouchAble(int index) {
    // One switch at a time: the flag is set when a touch is accepted and cleared by bowlFilled
    // half a second after the fill. A refused touch makes no sound and leaves the arrow alone.
    if (switchBusy_) return false;
    Common::sound.play(kSwitchSound);
    stopButtonArrowTip();
    switchBusy_ = true;
    GXSprite* button = bowls_[static_cast<size_t>(index)].button;
    // The target is computed from the saved scale, not the current one, so a press during a
    // running scale action cannot enlarge the button step by step. A saved scale of 0.5 gives 0.6.
    button->runAction(engine::ScaleTo::create(kPressSeconds, kPressedScale * button->getSavedScale()));
    return true;
}

void P014_01::onOffSwitchTouchEnded(int index) {
    Bowl& b = bowls_[static_cast<size_t>(index)];
    b.water->resetSystem();
    // Besides blocking a second tap, this marks the bowl as done: bowlFilled looks for a button
    // that is still enabled to choose where the next arrow goes.
    b.button->setEnabled(false, true);
    b.button->loadSpriteTexture(kSwitchOnPicture, false, true);
    Common::sound.play(kFillSound);
    b.button->runAction(engine::ScaleTo::create(kPressSeconds, b.button->getSavedScale()));
    runActionDelay(kFillAfter, [this, index] {
        Bowl& bowl = bowls_[static_cast<size_t>(index)];
        engine::ParticleSystemQuad* water = bowl.water;
        // Both fades start together and last 0.2 seconds, so the full picture replaces the empty
        // one as a cross-fade. The water stops at the end of the first fade, and bowlFilled is
        // called from the second one only, hence once per bowl.
        bowl.before->runAction(engine::Sequence::create(engine::FadeOut::create(kFillFadeSeconds),
                                                        engine::Hide::create(),
                                                        engine::CallFunc::create([water] { water->stopSystem(); })));
        bowl.after->runAction(engine::Sequence::create(engine::FadeIn::create(kFillFadeSeconds),
                                                       engine::Show::create(),
                                                       engine::CallFunc::create([this, index] { bowlFilled(index); })));
    });
}

void P014_01::bowlFilled(int index) {
    Bowl& b = bowls_[static_cast<size_t>(index)];
    playParticleAt(kBowlParticle, _sceneJson, kParticleZOrder, b.bowl->getPosition());
    Common::sound.play(kFilledSound);
    GXSprite* button = b.button;
    // From releasing a switch to the next accepted tap takes about 1.2 seconds: 0.5 before the
    // fill, 0.2 of fading and 0.5 here. The button picture returns to off although the button
    // stays disabled.
    runActionDelay(kSwitchFreeAfter, [this, button] {
        button->loadSpriteTexture(kSwitchOffPicture, false, true);
        switchBusy_ = false;
    });
    // Finds the first unfilled bowl in array order, whatever order the player taps in. If bowls 1
    // and 3 are done, the arrow goes to switch 2. After the last bowl none is enabled and the
    // arrow stops.
    const auto next = std::find_if(bowls_.begin(), bowls_.end(), [](const Bowl& o) { return o.button->isEnabled(); });
    if (next != bowls_.end()) {
        makeHintArrow(worldPositionOf(next->button));
        playButtonArrowTip(kSwitchArrowDelay);
    } else {
        stopButtonArrowTip();
    }
    runActionDelay(kCountAfter, [this] {
        // The count goes up one second after each fill. Results 1, 2 and 3 return here; the fourth
        // brings in the board. The comparison raises the count, so it must run exactly once per
        // bowl.
        if (++fillCount_ <= kBowls - 1) return;
        moveInItem(board_, board_->getPosition(), board_->getSavedPosition(), kMoveDelay, kMoveSeconds,
                   [this] {
                       runActionDelay(kPourAfterBoard, [this] {
                           stopButtonArrowTip();
                           switchMianTuan();
                       });
                   },
                   kMoveInSound);
    });
}

// ---- pouring ----

void P014_01::switchMianTuan() {
    // Each call pours one bowl and returns; the end of its pouring animation calls bowlPoured,
    // which raises pourIndex_ and comes back here. Indexes 0 to 3 pour, and the call with 4 goes
    // on to the knife stage.
    if (pourIndex_ < kBowls) {
        Bowl& b = bowls_[static_cast<size_t>(pourIndex_)];
        // Raises the moving bowl above the ones still waiting.
        b.bowl->setLocalZOrder(kPourZOrder);
        GXSkeletonAnimation* pour = b.pour;
        GXSprite* bowl = b.bowl;
        // The second target lies under another parent perhaps, so it goes through world space into
        // the bowl's own parent space. MoveTo always works in that space. The target is worked out
        // now, before the bowl moves.
        b.bowl->runAction(engine::Sequence::create(
            engine::MoveTo::create(kToDoughSeconds, b.dough->getPosition()),
            engine::MoveTo::create(kToPourPointSeconds, inParentOf(b.bowl, worldPositionOf(b.pourPoint))),
            engine::CallFunc::create([this, bowl, pour] {
                bowl->setVisible(false);
                pour->setVisible(true);
                pour->playAnimation(kPourAnimation, false, kOnceTrack);
                runActionDelay(kPourSoundAfter, [] { Common::sound.play(kPourSound); });
                const engine::Animation* animation = pour->getAnimation(kPourAnimation);
                const float length = animation ? animation->getDuration() : 0.0f;
                // Stops the sound one second before the animation ends: a 3 second animation stops
                // it after 2 seconds. Without a known length the result would be negative, so it
                // is held at 0.
                runActionDelay(std::max(0.0f, length - kPourSoundEndsBefore),
                               [] { Common::sound.stop(kPourSound); });
                // The next bowl depends on this call alone. The track test keeps completions on
                // other tracks from advancing the sequence.
                pour->setCompleteListener([this](int track, int) {
                    if (track == kOnceTrack) bowlPoured();
                });
            })));
        return;
    }
    // Reached after the fourth bowl only. Until now the finished pouring skeletons have stayed
    // visible; here all of them are replaced at once by the dough pictures.
    for (Bowl& b : bowls_) {
        b.dough->setVisible(true);
        b.pour->setVisible(false);
    }
    // Leaves to the same x it waited at before the opening, keeping its height.
    moveOutItem(machine_, machine_->getPosition(), Vec2(_visibleRect.getMinX() - kMachineAway, machine_->getPositionY()),
                kMoveDelay, kMoveSeconds,
                [this] {
                    runActionDelay(kKnifeAfterMachine, [this] {
                        moveInItem(knife_, knife_->getPosition(), knife_->getSavedPosition(), kMoveDelay,
                                   kMoveSeconds,
                                   [this] {
                                       // The knife becomes touchable only at its resting place,
                                       // which is also where a failed drag returns it.
                                       knife_->setEnabled(true, true);
                                       cooking::stopAdleAction(knife_);
                                       cooking::addAdleAction(knife_, kKnifeBobDelay);
                                       fingerTip();
                                   },
                                   kMoveInSound);
                    });
                },
                0);
}

void P014_01::bowlPoured() {
    // Must come before the call below, which reads the index; otherwise the same bowl would be
    // started again.
    ++pourIndex_;
    const Vec2 at = board_->getPosition();
    playParticleAt(kMagicParticle, _sceneJson, kPourZOrder, at);
    Common::sound.play(kPouredSound);
    playParticleAt(kStarParticle, _sceneJson, kPourZOrder, at);
    switchMianTuan();
}

// ---- knife ----

void P014_01::fingerTip() {
    // Knife and board may have other parents than the hint layer, so both points go through world
    // space. They are read at each call, so the finger starts where the knife is now.
    const Vec2 from = hintLayer_->convertToNodeSpace(worldPositionOf(knife_));
    const Vec2 to = hintLayer_->convertToNodeSpace(worldPositionOf(board_));
    cooking::playDragHint(hintLayer_, from, to, fingerDelay_, kFingerMoveSeconds);
    fingerDelay_ = kLaterFingerDelay;
}

void P014_01::stopFingerTip() { HVTipHelper::stopFingerDragTip(hintLayer_); }

bool P014_01::onKnifeSwitchTouchAble() {
    Common::sound.play(kKnifeSound);
    // Refuses a new touch while the knife is held or on its way back. The sound above is played
    // even for a refused touch.
    if (knifeTouchBusy_) return false;
    knifeTouchBusy_ = true;
    stopFingerTip();
    return true;
}

bool P014_01::onKnifeSwitchWillMoveTo(GXTouchEvent* event) {
    GXSprite* dough = bowls_[kCutDough].dough;
    // Worked out afresh on each move, so the last move decides what the end of the touch does.
    // Contact also asks for the touch to be ended, so the player need not let go over the dough.
    knifeOverDough_ = GameUtils::isNodeIntersectOtherNode(knife_, dough, engine::Size(1, 1), engine::Size(1, 1));
    if (knifeOverDough_ && event) knife_->endThisTouch(event->touch);
    return true;
}

void P014_01::onKnifeSwitchTouchEnded() {
    if (knifeOverDough_) {
        cut();
        return;
    }
    // Released away from the dough: the knife turns and moves back at the same time. The wait
    // below equals these 0.5 seconds, so the knife is free again only when it is due back, and
    // bobbing starts from its resting place.
    knife_->runAction(engine::Spawn::create(engine::RotateTo::create(kKnifeBackSeconds, knife_->getSavedRotation()),
                                            engine::MoveTo::create(kKnifeBackSeconds, knife_->getSavedPosition())));
    runActionDelay(kKnifeFreeAfter, [this] {
        knifeTouchBusy_ = false;
        // One bob at a time: a new one on top of a running one would add their motions up.
        cooking::stopAdleAction(knife_);
        cooking::addAdleAction(knife_, kKnifeBobDelay);
        fingerTip();
    });
}

void P014_01::cut() {
    // Disabled for good, as the cut happens once; the busy flag is left set.
    knife_->setEnabled(false, true);
    stopFingerTip();
    knife_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kToCutSeconds, knifePos_->getPosition()),
        engine::RotateTo::create(kTurnSeconds, kCutRotation), engine::CallFunc::create([this] {
            Common::sound.play(kCutSound);
            cutParticle_->resetSystem();
        }),
        engine::MoveTo::create(kCutSeconds, knifePosTwo_->getPosition()), engine::CallFunc::create([this] {
            // The sequence does not wait for this delay: the knife starts back at once, and 0.2
            // seconds into that way the four dough pieces give way to the cut dough and the
            // strips.
            runActionDelay(kStarAfter, [this] {
                if (_starProgressBar) _starProgressBar->lightToStar(kCutStar, true, true);
                for (Bowl& b : bowls_) b.dough->setVisible(false);
                cutDough_->setVisible(true);
                cutDoughEnd_->setVisible(false);
                strips_->setVisible(true);
                switchCutEnd();
            });
        }),
        engine::Spawn::create(engine::RotateTo::create(kKnifeBackSeconds, knife_->getSavedRotation()),
                              engine::MoveTo::create(kKnifeBackSeconds, knife_->getSavedPosition()))));
}

void P014_01::switchCutEnd() {
    // Copied into the callbacks below, because they run after this method has returned. The knife
    // leaves first, then the cut dough, and only then do the strips slide to the board, become
    // touchable and get their arrow.
    const float right = _visibleRect.getMaxX();
    moveOutItem(knife_, knife_->getPosition(), Vec2(right + kKnifeAway, knife_->getPositionY()), kMoveDelay,
                kMoveSeconds,
                [this, right] {
                    moveOutItem(cutDough_, cutDough_->getPosition(),
                                Vec2(right + kCutDoughAway, cutDough_->getPositionY()), kMoveDelay, kMoveSeconds,
                                [this] {
                                    strips_->runAction(engine::Sequence::create(
                                        engine::MoveTo::create(kStripsToBoardSeconds, board_->getPosition()),
                                        engine::CallFunc::create([this] {
                                            strips_->setEnabled(true, true);
                                            makeHintArrow(strips_->getPosition());
                                            playButtonArrowTip(kStripsArrowDelay);
                                        })));
                                },
                                0);
                },
                0);
}

// ---- fold ----

bool P014_01::onCutSwitchTouchAble() {
    stopButtonArrowTip();
    Common::sound.play(kTapSound);
    return true;
}

void P014_01::onCutSwitchTouchEnded() {
    // Two guards work together: this flag is set only when the fold has finished, so disabling the
    // strips on the next line covers the time while the animation is running.
    if (folded_) return;
    strips_->setEnabled(false, true);
    strips_->playAnimation(kFoldAnimation, false, kOnceTrack);
    Common::sound.play(kFoldSound);
    // The page is completed from here, at the end of the one-shot track, so sound, particles and
    // the scene change wait for the whole fold.
    strips_->setCompleteListener([this](int track, int) {
        if (track == kOnceTrack) folded();
    });
}

void P014_01::folded() {
    Common::sound.play(kFoldedSound);
    playParticleAt(kStickParticle, _sceneJson, kParticleZOrder, strips_->getPosition());
    folded_ = true;
    HVUtils::playParticle(kCompleteParticle, _sceneJson, kParticleZOrder);
    Common::sound.play(kCompleteSound);
    // Waits 2.5 seconds so that the closing particles and sound can be seen and heard. The
    // callback captures nothing from the page.
    HVUtils::delayExecuteWithNode(this, kNextStepAfter,
                                  engine::CallFunc::create([] { Loading::gotoScene(GAME_BAGEL_2, nullptr); }));
}

// ---- pets ----

bool P014_01::onSleepAnimationSwitchTouchAble() {
    // The flags are shared by both pets, so touching one blocks the other until the animation has
    // ended. Pausing the timer keeps update from starting its own animation over the touched one.
    if (petTouchBusy_) return false;
    petIdlePaused_ = true;
    petTouchBusy_ = true;
    return true;
}

void P014_01::onSleepAnimationSwitchTouchEnded(GXSkeletonAnimation* pet) {
    pet->stopAllAnimation();
    // Both bounds are included, so click and walk are equally likely.
    const bool click = engine::RandomHelper::random_int(0, 1) == 1;
    pet->playAnimation(click ? kClickAnimation : kWalkAnimation, false, kOnceTrack);
}

void P014_01::petCompleted(GXSkeletonAnimation* pet, int track) {
    // Without this test every round of the idle loop would clear the flags and reset the timer,
    // and the 6 seconds might never be reached.
    if (track != kOnceTrack) return;
    petIdlePaused_ = false;
    petTouchBusy_ = false;
    petIdleTime_ = 0.0f;
    pet->playAnimation(kIdleAnimation, true, kLoopTrack);
}

void P014_01::update(float dt) {
    PBase::update(dt);
    // No time is counted between the start of a one-shot animation and its completion.
    // petCompleted lifts the pause and resets the time, so the next 6 seconds start from there.
    if (petIdlePaused_) return;
    petIdleTime_ += dt;
    if (petIdleTime_ < kPetIdleSeconds) return;
    // Both pets play together after 6 quiet seconds. Each returns to its own idle loop when it
    // completes, and the first to finish restarts the timer. The touch flag is not set here, so a
    // pet can still be tapped during this animation.
    for (GXSkeletonAnimation* pet : pets_) pet->playAnimation(kClickAnimation, false, kOnceTrack);
    petIdlePaused_ = true;
    petIdleTime_ = 0.0f;
}

namespace {
// Built during static initialisation, so the page's create and preload functions are handed over
// under GAME_BAGEL without a call from this class.
const PLoader registration(GAME_BAGEL, &P014_01::createSceneNode, &P014_01::asyncLoadSceneResource);
}  // namespace
