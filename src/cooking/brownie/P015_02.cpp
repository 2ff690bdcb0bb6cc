/*
 * Builds a tap-to-crush step from a JSON layout and drives it with touch callbacks and delayed
 * actions. Set-up finds the nodes, parks the moving ones off screen and moves the popup into a
 * modal dialog; the entry then slides the pieces in one after another and decides whether the tip
 * is shown. The bag stays disabled until that decision or the tip's close button enables it. From
 * then on each accepted touch on the bag restarts the hammer and adds one hit, and the release
 * checks whether the nuts are fully crushed. Hit count and picture opacity advance together, so
 * both have to agree before the step ends.
 */
#include "cooking/brownie/P015_02.h"

#include <new>
#include <vector>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "cooking/brownie/StepEnd.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/OffScreenParking.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/GameSaveData.h"
#include "ui/StarProgressBar.h"
#include "ui/TRModalDialogEx.h"

namespace {

using engine::Vec2;

// Assets and nodes of the layout.
constexpr const char* kLayoutFile = "game/json/p015_brownie001.json";
constexpr const char* kBackgroundName = "bg001";
constexpr const char* kNutsName = "nuts";
constexpr const char* kBoardName = "caiban";
constexpr const char* kBagName = "bag";
constexpr const char* kWholeNutName = "nut001";
constexpr const char* kCrushed1Name = "nut002";
constexpr const char* kCrushed2Name = "nut003";
constexpr const char* kHammerLayerName = "hammerLayer";
constexpr const char* kHammerName = "hammer";
constexpr const char* kHitParticlesName = "particlehit";
constexpr const char* kPopupName = "pop";
constexpr const char* kCloseName = "close";
constexpr const char* kSwingHintName = "off001_f";

// Hand-over field: the tip popup was shown in this run.
constexpr int kTipShown = 2;

// Set-up.
constexpr float kBoardBelow = 500.0f;
constexpr float kBagLeft = 1000.0f;
constexpr float kWholeNutRight = 300.0f;

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr float kEntryAfter = 1.0f;
constexpr float kMoveInDelay = 0.5f;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kBoardMoveInSound = 1;
constexpr int kMoveInSound = 0;
// The same value goes to the dialog's show and close calls, so keep the two in step.
constexpr int kTipKind = 2;
constexpr const char* kTipSound = "P015:004";
constexpr float kSwingHintAfter = 4.0f;

// Swing hint.
constexpr float kHintGrowth = 1.1f;
// An absolute target for RotateTo, unlike the hammer's steps below, which are relative.
constexpr float kHintRotation = -25.0f;
constexpr float kHintHalfSeconds = 0.5f;

// Hits: the hammer's swing, relative rotations that sum to 0 (0.3717 s in all).
struct SwingStep {
    float degrees;
    float seconds;
};
// Because the degrees cancel out, a full swing leaves the hammer at the rotation it started from.
// Keep the sum at 0 when changing a step.
constexpr SwingStep kSwing[] = {
    {10, 0.017f},  {-10, 0.051f}, {8, 0.085f},  {-8, 0.0119f}, {6, 0.0153f}, {-6, 0.0187f}, {4, 0.0221f},
    {-4, 0.0255f}, {3, 0.0272f},  {-3, 0.017f}, {1, 0.051f},   {-1, 0.013f}, {0, 0.017f},
};
constexpr const char* kHitSound = "P015:005";
// One fifth of 255, so five hits bring a picture from clear to opaque. The step has to divide 255
// exactly: with 60 the opacity would go from 240 to 300, which wraps to 44 in a uint8_t, and the
// picture would never settle at full.
constexpr int kCrushStep = 51;
constexpr int kFull = 255;

// The end.
constexpr int kHitsNeeded = 9;
constexpr int kStar = 2;
constexpr const char* kStarParticle = "particles/yellowstar.plist";
constexpr int kParticleZOrder = 499;
constexpr const char* kDoneSound = "Common:090";
constexpr float kNextStepAfter = 3.5f;

}  // namespace

engine::Node* P015_02::createSceneNode(void* /*data*/) {
    // A failed allocation gives null instead of an exception, and init() is then not called.
    auto* page = new (std::nothrow) P015_02();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P015_02::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P015_02::getGameNumber() const { return GAME_BROWNIE_2; }

bool P015_02::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P015_02: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    if (!findNodes()) return false;
    initGameStart();
    // initGameStart() returns nothing; an empty tipDialog_ is the sign that the dialog could not
    // be made. Without the dialog the bag might never be enabled, so the page counts as failed.
    ready_ = tipDialog_.get() != nullptr;
    return ready_;
}

// ---- set-up ----

bool P015_02::findNodes() {
    GXLayerJson* layout = _sceneJson;
    background_ = layout->getSubNode(kBackgroundName);
    nuts_ = layout->getSubLayer(kNutsName);
    board_ = cooking::childOf<GXSprite>(nuts_, kBoardName);
    bag_ = cooking::childOf<GXSprite>(nuts_, kBagName);
    wholeNut_ = cooking::childOf<GXSprite>(nuts_, kWholeNutName);
    crushed1_ = cooking::childOf<GXSprite>(nuts_, kCrushed1Name);
    crushed2_ = cooking::childOf<GXSprite>(nuts_, kCrushed2Name);
    hammerLayer_ = layout->getSubLayer(kHammerLayerName);
    hammer_ = cooking::childOf<GXSprite>(hammerLayer_, kHammerName);
    hitParticles_ = cooking::childOf<engine::ParticleSystemQuad>(hammer_, kHitParticlesName);
    popup_ = layout->getSubSprite(kPopupName);
    close_ = cooking::childOf<GXSprite>(popup_, kCloseName);
    swingHint_ = layout->getSubSprite(kSwingHintName);
    // Parents stand before their children, so a missing layer is logged under its own name and not
    // under that of a child: without "nuts" the log names "nuts", not "caiban".
    const std::pair<const void*, const char*> required[] = {
        {background_, kBackgroundName}, {nuts_, kNutsName},
        {board_, kBoardName},           {bag_, kBagName},
        {wholeNut_, kWholeNutName},     {crushed1_, kCrushed1Name},
        {crushed2_, kCrushed2Name},     {hammerLayer_, kHammerLayerName},
        {hammer_, kHammerName},         {hitParticles_, kHitParticlesName},
        {popup_, kPopupName},           {close_, kCloseName},
        {swingHint_, kSwingHintName},
    };
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P015_02: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }
    return true;
}

void P015_02::initGameStart() {
    // showGameStart() slides these three back to their saved positions, so parking has to come
    // before the entry and must keep the layout's places as the saved ones.
    cooking::parkOffScreen(board_, _visibleRect, kDirectionBottom, kBoardBelow);
    cooking::parkOffScreen(bag_, _visibleRect, kDirectionLeft, kBagLeft);
    cooking::parkOffScreen(wholeNut_, _visibleRect, kDirectionRight, kWholeNutRight);

    popup_->setVisible(false);
    popup_->saveCurrentPosition();
    popup_->saveCurrentScale();
    close_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onCloseSwitchTouchAble(); });
    close_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onCloseSwitchWillMoveTo(); });
    close_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onCloseSwitchTouchEnded(); });
    close_->noClickMoveEffect();

    // crush() counts up from this opacity. Starting at anything but 0 would make the pictures
    // finish before the tenth hit or step past 255.
    crushed1_->setOpacity(0);
    crushed2_->setOpacity(0);
    hammer_->saveCurrentRotation();
    hammer_->setVisible(false);
    swingHint_->saveCurrentScale();
    swingHint_->saveCurrentRotation();
    swingHint_->setVisible(false);
    keepOutOfPhotos(swingHint_);

    bag_->setOnTouchAble([this](engine::Node*, GXTouchEvent* event) { return onBarSwitchTouchAble(event); });
    bag_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onBarSwitchWillMoveTo(); });
    bag_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onBarSwitchTouchEnded(); });
    bag_->noClickMoveEffect();
    // The bag takes no taps while the pieces slide in or the tip is open; tipDecision() or
    // onCloseSwitchTouchEnded() enables it.
    bag_->setEnabled(false, true);
    hitParticles_->stopSystem();

    // The popup leaves the layout for the tip dialog, centred on the window.
    const int zOrder = popup_->getLocalZOrder();
    // Removing the popup drops its parent's reference, which may be the last one. This extra
    // reference keeps it alive until the dialog has been created, and is released on the failing
    // path too.
    popup_->retain();
    popup_->removeFromParentAndCleanup(false);
    // The position has to refer to the anchor point; otherwise the middle anchor set next would
    // not centre the popup.
    popup_->setIgnoreAnchorPointForPosition(false);
    popup_->setAnchorPoint(Vec2(0.5f, 0.5f));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    popup_->setPosition(Vec2(window.width / 2, window.height / 2));
    TRModalDialogEx* tipDialog = TRModalDialogEx::create(popup_, true);
    popup_->release();
    if (!tipDialog) return;
    addChild(tipDialog, zOrder);
    // Only the close button's callback enables the bag, so a tip closed by the Escape key would
    // leave the step stuck.
    tipDialog->setKeyEscapeClose(false);
    tipDialog_.reset(tipDialog);
}

// ---- entry ----

void P015_02::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // The star bar is optional here, so the opening runs without it as well.
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(1, false, true);
    }
    if (ready_) showGameStart();
}

void P015_02::showGameStart() {
    // Each slide starts in the callback of the one before. With 1 s of waiting and three slides of
    // 0.5 s delay plus 0.5 s movement, tipDecision() runs about 4 s after the entry.
    runActionDelay(kEntryAfter, [this] {
        moveInItem(board_, board_->getPosition(), board_->getSavedPosition(), kMoveInDelay, kMoveInSeconds, [this] {
            moveInItem(bag_, bag_->getPosition(), bag_->getSavedPosition(), kMoveInDelay, kMoveInSeconds, [this] {
                moveInItem(wholeNut_, wholeNut_->getPosition(), wholeNut_->getSavedPosition(), kMoveInDelay,
                           kMoveInSeconds, [this] { tipDecision(); }, kMoveInSound);
            }, kMoveInSound);
        }, kBoardMoveInSound);
    });
}

void P015_02::tipDecision() {
    GameSaveData* state = GameSaveData::getInstance();
    if (state->getP015_02js() == kTipShown) {
        bag_->setEnabled(true, true);
    } else {
        // Stored before the tip is shown, so a later visit takes the branch above even if this one
        // is left with the tip still open.
        state->setP015_02js(kTipShown);
        // The dialog shows itself, not its content: hidden, the popup would leave the bag disabled for good.
        popup_->setVisible(true);
        if (TRModalDialogEx* tipDialog = tipDialog_.get()) tipDialog->show(kTipKind, true);
        Common::sound.play(kTipSound);
    }
    // Counted from the decision, not from the closing of the tip, and started on both branches.
    runActionDelay(kSwingHintAfter, [this] { TipeDemp(); });
}

bool P015_02::onCloseSwitchTouchAble() {
    closeTouched_ = true;
    return true;
}

bool P015_02::onCloseSwitchWillMoveTo() { return false; }

void P015_02::onCloseSwitchTouchEnded() {
    // Disabled first, so a second touch cannot close the dialog again while it is going away.
    close_->setEnabled(false, true);
    if (TRModalDialogEx* tipDialog = tipDialog_.get()) tipDialog->close(kTipKind);
    bag_->setEnabled(true, true);
}

// ---- swing hint ----

void P015_02::TipeDemp() {
    // The loop's only way out: a bag touch sets hammerUsed_, and the next round ends here. If the
    // bag was touched within the first 4 s, the hint never appears.
    if (hammerUsed_) {
        swingHint_->setVisible(false);
        return;
    }
    // One round lasts 1 s: 0.5 s to grow to 1.1 times the saved scale and turn, 0.5 s to go back,
    // then the method calls itself again. Using the saved scale, not the current one, keeps rounds
    // from adding up.
    swingHint_->setVisible(true);
    const float scale = swingHint_->getSavedScale();
    swingHint_->runAction(engine::Spawn::create(engine::ScaleTo::create(kHintHalfSeconds, scale * kHintGrowth),
                                                engine::RotateTo::create(kHintHalfSeconds, kHintRotation)));
    runActionDelay(kHintHalfSeconds, [this, scale] {
        swingHint_->runAction(
            engine::Spawn::create(engine::ScaleTo::create(kHintHalfSeconds, scale),
                                  engine::RotateTo::create(kHintHalfSeconds, swingHint_->getSavedRotation())));
        runActionDelay(kHintHalfSeconds, [this] { TipeDemp(); });
    });
}

// ---- hits ----

bool P015_02::onBarSwitchTouchAble(GXTouchEvent* event) {
    // The whole hit happens when the touch begins; the release only checks for the end. Stopping
    // and resetting the particles makes them burst anew for this hit.
    hitParticles_->stopSystem();
    hitParticles_->resetSystem();
    // The swing is made of relative turns, so it has to start from the saved rotation.
    hammer_->setRotation(hammer_->getSavedRotation());
    // Hidden while it is moved, so the hammer is not seen at the previous tap point.
    hammerLayer_->setVisible(false);
    hammer_->setVisible(true);
    hammerUsed_ = true;
    swingHint_->setVisible(false);
    // The tap is a world point; the hammer layer stands in its parent's space, which need not sit at the origin.
    tapPoint_ = event->touch->getLocation();
    engine::Node* parent = hammerLayer_->getParent();
    hammerLayer_->setPosition(parent ? parent->convertToNodeSpace(tapPoint_) : tapPoint_);
    hammerLayer_->setVisible(true);
    swingHammer();
    ++hitCount_;
    // Quick taps let a running hit sound play on instead of starting it over.
    if (!Common::sound.isPlaying(kHitSound)) Common::sound.play(kHitSound);
    crush();
    return true;
}

void P015_02::swingHammer() {
    std::vector<engine::FiniteTimeAction*> steps;
    for (const SwingStep& step : kSwing) steps.push_back(engine::RotateBy::create(step.seconds, step.degrees));
    // Hides the layer, not the hammer, and ends the particles once the last turn is done; the next
    // hit shows the layer again.
    steps.push_back(engine::CallFunc::create([this] {
        hammerLayer_->setVisible(false);
        hitParticles_->stopSystem();
    }));
    hammer_->runAction(engine::Sequence::create(steps));
}

void P015_02::crush() {
    // Hits 1 to 5 bring the first picture to 51, 102, 153, 204 and 255. Hit 6 finds it full and
    // falls through to the second picture, which reaches 255 on hit 10.
    if (crushed1_->getOpacity() < kFull) {
        crushed1_->setOpacity(static_cast<uint8_t>(crushed1_->getOpacity() + kCrushStep));
        return;
    }
    crushed1_->setOpacity(kFull);
    if (crushed2_->getOpacity() < kFull)
        crushed2_->setOpacity(static_cast<uint8_t>(crushed2_->getOpacity() + kCrushStep));
    else
        crushed2_->setOpacity(kFull);
}

// The bag is tapped, not dragged, so each move is refused.
bool P015_02::onBarSwitchWillMoveTo() { return false; }

void P015_02::onBarSwitchTouchEnded() {
    // Both tests first pass at the release after hit 10, when the second picture has just reached
    // 255. Earlier releases leave the bag ready for the next tap.
    if (hitCount_ <= kHitsNeeded || crushed2_->getOpacity() != kFull) return;
    if (_starProgressBar) _starProgressBar->lightToStar(kStar, true, true);
    // Keeps further taps from running the ending again during the 3.5 s before the next step.
    bag_->setEnabled(false, true);
    cooking::brownie::burstAt(kStarParticle, _sceneJson, background_->getPosition(), kParticleZOrder);
    Common::sound.play(kDoneSound);
    cooking::brownie::openStepAfter(this, kNextStepAfter, GAME_BROWNIE_3);
}

namespace {
// Built during static initialisation, so the game number is tied to its factory and preloader
// before any page is requested.
const PLoader registration(GAME_BROWNIE_2, &P015_02::createSceneNode, &P015_02::asyncLoadSceneResource);
}  // namespace
