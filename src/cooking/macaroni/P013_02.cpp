/*
 * Runs one cooking step as a chain of touch handlers, actions and delayed callbacks. init looks up
 * and checks the layout's nodes before anything moves, and the entry animation then hands control
 * to the touch handlers. A drop over the bowl starts a pour, the pour sends its ingredient off
 * screen, and pourEnd decides from pourCount_ whether the other ingredient or the whisk comes
 * next. Enabling and disabling the nodes keeps two pours from overlapping, and mixStarted_ lets
 * the mixing begin once before the next scene opens.
 */
#include "cooking/macaroni/P013_02.h"

#include <algorithm>
#include <new>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "cooking/common/DragHintFinger.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/OffScreenParking.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "skeleton/Animation.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

// Assets.
constexpr const char* kLayoutFile = "game/json/p013_macaroni001.json";
constexpr const char* kCheeseParticle = "particles/deco004.plist";
constexpr const char* kCreamParticle = "particles/magic.plist";
constexpr const char* kCompleteParticle = "particles/complete.plist";

// Nodes of the layout.
constexpr const char* kCheeseName = "cheese";
constexpr const char* kCheesePiece1Name = "cheese001";
constexpr const char* kCheesePiece2Name = "cheese002";
constexpr const char* kCreamName = "cream";
constexpr const char* kCreamSkeletonName = "spinecream";
constexpr const char* kShadowName = "cheeseshadow";
constexpr const char* kBowlName = "bigbowl";
constexpr const char* kMixCreamName = "mixcream";
constexpr const char* kMixCheese1Name = "mixcheese001";
constexpr const char* kMixCheese2Name = "mixcheese002";
constexpr const char* kMixName = "mix001";
constexpr const char* kPourPlaceName = "position";
constexpr const char* kWhiskName = "spinetool";
constexpr const char* kMixBowlName = "spinebowl";
constexpr const char* kMixBowlShadowName = "spinebowl_s";
constexpr const char* kMixParticleNames[] = {"Particle_3", "Particle_4", "Particle_5"};
constexpr const char* kWhiskHintName = "off001_f";
constexpr const char* kHintLayerName = "takepic";
constexpr const char* kToolName = "tool";
constexpr const char* kToolTipsName = "tool_tips";

// Skeleton animations and tracks.
constexpr const char* kPourAnimation = "aniPour";
constexpr const char* kWhiskRestAnimation = "aniStop";
constexpr const char* kWhiskWorkAnimation = "aniWork";
constexpr const char* kBowlMixAnimation = "aniMix";
constexpr const char* kBowlIdleAnimation = "aniIdle";
// One-shot animations go on their own track so that a complete listener can tell them from a loop
// on the idle track, which completes once per round.
constexpr int kIdleTrack = 0;
constexpr int kOnceTrack = 1;

// Set-up.
constexpr float kOffScreen = 300.0f;
constexpr float kWhiskOffScreen = 500.0f;
constexpr int kHintLayerZOrder = 9900;

// Entry.
constexpr float kEntryDelay = 1.5f;
constexpr float kMoveInDelay = 0.5f;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kMoveInSound = 0;
constexpr int kSilentMoveIn = 10;
constexpr float kStarBarDelay = 1.0f;

// Finger hint.
constexpr float kHintDelay = 1.5f;
constexpr float kHintMoveSeconds = 1.0f;

// Picking up and returning.
constexpr const char* kPickSound = "Common:010";
constexpr float kReturnSeconds = 0.5f;
constexpr const char* kBackSound = "P006:010";

// The cheese.
constexpr float kToPourPlaceSeconds = 0.5f;
constexpr float kTipSeconds = 0.5f;
constexpr float kCheeseTipRotation = -40.0f;
constexpr float kSlideSoundAfter = 0.4f;
constexpr const char* kSlideSound = "P013:003";
constexpr float kSlideSeconds = 0.5f;
constexpr const char* kInBowlSound = "Common:090";
constexpr int kParticleZOrder = 499;
constexpr int kCheeseBackZOrder = 100;
constexpr float kBackSeconds = 0.5f;
constexpr float kLeaveAfter = 0.5f;
constexpr float kMoveOutDelay = 0.5f;
constexpr float kMoveOutSeconds = 0.5f;

// The cream.
constexpr float kPourAfter = 0.5f;
constexpr float kCreamFadeSeconds = 3.0f;
constexpr float kPourSoundAfter = 0.2f;
constexpr const char* kPourSound = "P011:011";
constexpr float kPourSoundEndsBefore = 1.1f;
/// The pouring loop is stopped at least this long after it started, however short the pour animation.
constexpr float kPourSoundAtLeast = 0.1f;
constexpr float kCreamBackAfter = 0.2f;

// Pour end.
constexpr int kPours = 2;
constexpr int kStar = 1;
constexpr float kWhiskAfter = 0.5f;

// Whisk hint.
constexpr float kHintPulseSeconds = 0.5f;
constexpr float kHintPulseScale = 1.1f;
constexpr float kHintPulseRotation = -25.0f;

// Mixing.
constexpr const char* kMixSound = "P013:005";
constexpr const char* kCompleteSound = "Common:091";
constexpr float kNextStepAfter = 2.5f;

using cooking::childOf;
using cooking::worldPositionOf;

}  // namespace

engine::Node* P013_02::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P013_02();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P013_02::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P013_02::getGameNumber() const { return GAME_MACARONI_2; }

bool P013_02::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P013_02: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    ready_ = initGameStart();
    return ready_;
}

// ---- set-up ----

bool P013_02::initGameStart() {
    // Works in three stages: find the nodes, refuse the page if one is missing, then put
    // everything in its starting state. After a true result the other methods use these pointers
    // without a null check.
    GXLayerJson* layout = _sceneJson;
    cheese_ = layout->getSubLayer(kCheeseName);
    cheesePiece1_ = childOf<engine::Node>(cheese_, kCheesePiece1Name);
    cheesePiece2_ = childOf<engine::Node>(cheese_, kCheesePiece2Name);
    cheeseShadow_ = childOf<engine::Node>(cheese_, kShadowName);
    cream_ = layout->getSubLayer(kCreamName);
    creamSkeleton_ = childOf<GXSkeletonAnimation>(cream_, kCreamSkeletonName);
    creamShadow_ = childOf<engine::Node>(cream_, kShadowName);
    bowl_ = layout->getSubLayer(kBowlName);
    mixCream_ = childOf<GXSprite>(bowl_, kMixCreamName);
    mixCheese1_ = childOf<GXSprite>(bowl_, kMixCheese1Name);
    mixCheese2_ = childOf<GXSprite>(bowl_, kMixCheese2Name);
    mix_ = childOf<GXSprite>(bowl_, kMixName);
    pourPlace_ = layout->getSubLayer(kPourPlaceName);
    whisk_ = layout->getSubSkeleton(kWhiskName);
    mixBowl_ = layout->getSubSkeleton(kMixBowlName);
    mixBowlShadow_ = layout->getSubSprite(kMixBowlShadowName);
    // The loop bound comes from the name list while the array has three slots in the class, so a
    // fourth name needs a fourth slot or the write runs past the end.
    for (size_t i = 0; i < std::size(kMixParticleNames); ++i)
        mixParticles_[i] = layout->getSubParticle(kMixParticleNames[i]);
    whiskHint_ = layout->getSubSprite(kWhiskHintName);
    hintLayer_ = layout->getSubLayer(kHintLayerName);
    tool_ = layout->getSubSprite(kToolName);
    toolTips_ = layout->getSubSprite(kToolTipsName);
    // The nodes have different classes, so the table holds them as plain addresses next to the
    // name to log. The shadow name stands in it twice, once per ingredient, so the log line alone
    // does not tell which one was missing.
    const std::pair<const void*, const char*> required[] = {
        {cheese_, kCheeseName},
        {cheesePiece1_, kCheesePiece1Name},
        {cheesePiece2_, kCheesePiece2Name},
        {cheeseShadow_, kShadowName},
        {cream_, kCreamName},
        {creamSkeleton_, kCreamSkeletonName},
        {creamShadow_, kShadowName},
        {bowl_, kBowlName},
        {mixCream_, kMixCreamName},
        {mixCheese1_, kMixCheese1Name},
        {mixCheese2_, kMixCheese2Name},
        {mix_, kMixName},
        {pourPlace_, kPourPlaceName},
        {whisk_, kWhiskName},
        {mixBowl_, kMixBowlName},
        {mixBowlShadow_, kMixBowlShadowName},
        {mixParticles_[0], kMixParticleNames[0]},
        {mixParticles_[1], kMixParticleNames[1]},
        {mixParticles_[2], kMixParticleNames[2]},
        {whiskHint_, kWhiskHintName},
        {hintLayer_, kHintLayerName},
        {tool_, kToolName},
        {toolTips_, kToolTipsName},
    };
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P013_02: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }
    cheeseParent_ = cheese_->getParent();

    // The ingredients and the unused tool right of the screen.
    cheese_->saveCurrentRotation();
    // Parking changes where the ingredient stands, while its resting place has to stay available
    // as the saved position: the entry and the returns move there.
    cooking::parkOffScreen(cheese_, _visibleRect, kDirectionRight, kOffScreen);
    cream_->setVisible(true);
    cooking::parkOffScreen(cream_, _visibleRect, kDirectionRight, kOffScreen);
    tool_->setVisible(false);
    cooking::parkOffScreen(tool_, _visibleRect, kDirectionRight, kOffScreen);
    toolTips_->saveCurrentPosition();
    toolTips_->setVisible(false);

    // The bowl's contents transparent until poured.
    for (GXSprite* content : {mixCream_, mixCheese1_, mixCheese2_, mix_}) {
        // Of these four, mixCream_ is faded in by pourCream. The two cheese sprites serve as
        // markers: the sliding pieces take over their position, rotation and z-order, while the
        // markers themselves stay transparent.
        content->saveCurrentOpacity();
        content->setOpacity(0);
    }

    // The onCheeseTSwitch handlers belong to the cheese and the onCheeseSwitch handlers to the
    // cream. The names differ by one letter, so check which set is being edited.
    cheese_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onCheeseTSwitchTouchAble(); });
    cheese_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onCheeseTSwitchWillMoveTo(); });
    cheese_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onCheeseTSwitchTouchEnded(); });
    cream_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onCheeseSwitchTouchAble(); });
    cream_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onCheeseSwitchWillMoveTo(); });
    cream_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onCheeseSwitchTouchEnded(); });
    for (GXLayer* ingredient : {cheese_, cream_}) {
        ingredient->noClickMoveEffect();
        ingredient->setEnabled(false, true);
    }

    mixBowl_->setVisible(false);
    cooking::parkOffScreen(whisk_, _visibleRect, kDirectionRight, kWhiskOffScreen);
    whisk_->playAnimation(kWhiskRestAnimation, false, kIdleTrack);
    for (engine::ParticleSystemQuad* particle : mixParticles_) particle->stopSystem();
    whiskHint_->saveCurrentScale();
    whiskHint_->saveCurrentRotation();
    whiskHint_->setVisible(false);
    hintLayer_->setLocalZOrder(kHintLayerZOrder);
    mixBowlShadow_->setVisible(false);
    return true;
}

// ---- entry ----

void P013_02::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (ready_) showGameStart();
    if (_starProgressBar) _starProgressBar->show(true, kStarBarDelay, false);
}

void P013_02::showGameStart() {
    runActionDelay(kEntryDelay, [this] {
        moveInItem(cheese_, cheese_->getPosition(), cheese_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
                   nullptr, kMoveInSound);
        // Both moves share delay and duration, so the cream's callback can switch on the cheese as
        // well. If the cheese were given a longer move, it would become touchable while still
        // under way.
        moveInItem(cream_, cream_->getPosition(), cream_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
                   [this] {
                       fingerTip();
                       cheese_->setEnabled(true, true);
                       cream_->setEnabled(true, true);
                   },
                   kSilentMoveIn);
    });
}

// ---- finger hint ----

void P013_02::fingerTip() {
    // The path is worked out in the hint layer's own coordinates, because cream and bowl may hang
    // under other parents. It demonstrates the cream; the cheese gets no hint of its own.
    const Vec2 from = hintLayer_->convertToNodeSpace(worldPositionOf(cream_));
    const Vec2 to = hintLayer_->convertToNodeSpace(worldPositionOf(bowl_));
    cooking::playDragHint(hintLayer_, from, to, kHintDelay, kHintMoveSeconds);
}

void P013_02::stopFingerTip() { HVTipHelper::stopFingerDragTip(hintLayer_); }

// ---- picking up, dragging, returning ----

Vec2 P013_02::inParentOf(const engine::Node* node, const engine::Node* place) const {
    // MoveTo works in the coordinates of the moving node's parent, so the target goes through
    // world space first. The node must have a parent when this is called.
    return node->getParent()->convertToNodeSpace(worldPositionOf(place));
}

// Both ingredients share this start of a drag. The other one is switched off so that one is held
// at a time, and it stays off until returnToRest or pourEnd enables it again.
void P013_02::pickUp(GXLayer* held, GXLayer* other) {
    Common::sound.play(kPickSound);
    held->getChildByName(kShadowName)->setVisible(false);
    // With the other ingredient at 5 the held one goes to 6; picking up the other next takes that
    // one to 7.
    held->setLocalZOrder(other->getLocalZOrder() + 1);
    other->setEnabled(false, true);
    stopFingerTip();
    dragMoved_ = false;
}

// Both ingredients stay off for the 0.5 s of the way back, so a second drag cannot start a
// competing move. The shadow returns on arrival.
void P013_02::returnToRest(GXLayer* held, GXLayer* other, bool hint) {
    held->setEnabled(false, true);
    held->runAction(engine::Sequence::create(
        engine::MoveTo::create(kReturnSeconds, held->getSavedPosition()), engine::CallFunc::create([this, held, other, hint] {
            held->getChildByName(kShadowName)->setVisible(true);
            held->setEnabled(true, true);
            other->setEnabled(true, true);
            if (dragMoved_) Common::sound.play(kBackSound);
            if (hint) fingerTip();
        })));
}

bool P013_02::onCheeseTSwitchTouchAble() {
    pickUp(cheese_, cream_);
    return true;
}

bool P013_02::onCheeseTSwitchWillMoveTo() {
    dragMoved_ = true;
    // Renewed on every move, so the release is judged by the last position reported. A tap without
    // a move finds the flag false, because a true one has already ended in a pour.
    cheeseOverBowl_ = GameUtils::isNodeIntersectOtherNode(cheese_, bowl_, engine::Size(1, 1), engine::Size(1, 1));
    return true;
}

void P013_02::onCheeseTSwitchTouchEnded() {
    if (!cheeseOverBowl_) {
        // With the cream already poured the hint has nothing left to show.
        returnToRest(cheese_, cream_, !creamOverBowl_);
        return;
    }
    cheese_->setEnabled(false, true);
    cheese_->runAction(engine::Sequence::create(engine::MoveTo::create(kToPourPlaceSeconds, inParentOf(cheese_, pourPlace_)),
                                                engine::RotateTo::create(kTipSeconds, kCheeseTipRotation),
                                                engine::CallFunc::create([this] { pourCheese(); })));
}

bool P013_02::onCheeseSwitchTouchAble() {
    pickUp(cream_, cheese_);
    return true;
}

bool P013_02::onCheeseSwitchWillMoveTo() {
    dragMoved_ = true;
    // Stays true after the drop; the cheese's release reads it to learn whether the cream is
    // already used up.
    creamOverBowl_ = GameUtils::isNodeIntersectOtherNode(cream_, bowl_, engine::Size(1, 1), engine::Size(1, 1));
    return true;
}

void P013_02::onCheeseSwitchTouchEnded() {
    if (!creamOverBowl_) {
        returnToRest(cream_, cheese_, true);
        return;
    }
    ++pourCount_;
    stopFingerTip();
    cream_->setEnabled(false, true);
    cream_->runAction(engine::MoveTo::create(kToPourPlaceSeconds, inParentOf(cream_, pourPlace_)));
    // Runs beside the move instead of after it: both last 0.5 s, so the pour starts as the cream
    // arrives. Lengthen the move alone and the cream would pour while still travelling.
    runActionDelay(kPourAfter, [this] { pourCream(); });
}

// ---- the cheese ----

void P013_02::pourCheese() {
    // The pieces leave the cheese before it goes back, otherwise they would travel with it. The
    // slide below aims at the positions of mixCheese1_ and mixCheese2_, which are given in the
    // bowl's coordinates, so the pieces must be under the bowl first.
    GameUtils::layerChange(cheesePiece1_, bowl_, 0.0f);
    GameUtils::layerChange(cheesePiece2_, bowl_, 0.0f);
    GameUtils::layerChange(cheese_, bowl_, 0.0f);
    cheesePiece1_->setLocalZOrder(mixCheese1_->getLocalZOrder());
    cheesePiece2_->setLocalZOrder(mixCheese2_->getLocalZOrder());
    // Behind the pieces, so that they slide out in front of it: with the first piece at 3 the
    // cheese goes to 2.
    cheese_->setLocalZOrder(cheesePiece1_->getLocalZOrder() - 1);
    runActionDelay(kSlideSoundAfter, [] { Common::sound.play(kSlideSound); });
    for (const auto& [piece, place] : {std::pair<engine::Node*, GXSprite*>{cheesePiece1_, mixCheese1_},
                                      std::pair<engine::Node*, GXSprite*>{cheesePiece2_, mixCheese2_}}) {
        piece->runAction(engine::Spawn::create(engine::MoveTo::create(kSlideSeconds, place->getPosition()),
                                               engine::RotateTo::create(kSlideSeconds, place->getRotation())));
    }
    runActionDelay(kSlideSeconds, [this] {
        Common::sound.play(kInBowlSound);
        if (engine::ParticleSystemQuad* burst = HVUtils::playParticle(kCheeseParticle, _sceneJson, kParticleZOrder)) {
            burst->setPosition(_sceneJson->convertToNodeSpace(worldPositionOf(bowl_)));
            burst->resetSystem();
        }
        cheeseBackOut();
    });
}

void P013_02::cheeseBackOut() {
    // The saved position belongs to the old parent's coordinates, so the cheese must be back there
    // before MoveTo uses it.
    GameUtils::layerChange(cheese_, cheeseParent_, 0.0f);
    cheese_->setLocalZOrder(kCheeseBackZOrder);
    // Turns back, travels, then waits, 0.5 s each; a further 0.5 s delay and 0.5 s move take it
    // off screen, so pourEnd comes about 2.5 s after this starts.
    cheese_->runAction(engine::Sequence::create(
        engine::RotateTo::create(kBackSeconds, cheese_->getSavedRotation()),
        engine::MoveTo::create(kBackSeconds, cheese_->getSavedPosition()), engine::CallFunc::create([this] {
            Common::sound.play(kBackSound);
            runActionDelay(kLeaveAfter, [this] {
                moveOutItem(cheese_, cheese_->getPosition(),
                            Vec2(_visibleRect.getMaxX() + kOffScreen, cheese_->getPositionY()), kMoveOutDelay,
                            kMoveOutSeconds, [this] { pourEnd(true); }, 0);
            });
        })));
}

// ---- the cream ----

void P013_02::pourCream() {
    // The 3 s fade runs independently of the pour animation. What moves the page on is the
    // skeleton's complete listener below, so changing the fade affects the look and the moment of
    // the particle burst but not the flow.
    mixCream_->runAction(engine::Sequence::create(
        engine::FadeIn::create(kCreamFadeSeconds), engine::Show::create(), engine::CallFunc::create([this] {
            if (engine::ParticleSystemQuad* magic = HVUtils::playParticle(kCreamParticle, _sceneJson, kParticleZOrder)) {
                magic->setPosition(_sceneJson->convertToNodeSpace(worldPositionOf(bowl_)));
                magic->resetSystem();
            }
            Common::sound.play(kInBowlSound);
        })));
    runActionDelay(kPourSoundAfter, [] { Common::sound.play(kPourSound); });
    creamSkeleton_->setCompleteListener([this](int track, int) {
        if (track != kOnceTrack) return;
        // However the timing went, the pouring loop ends with the pour.
        Common::sound.stop(kPourSound);
        creamBackOut();
    });
    creamSkeleton_->playAnimation(kPourAnimation, false, kOnceTrack);
    const engine::Animation* pour = creamSkeleton_->getAnimation(kPourAnimation);
    const float pourSeconds = pour ? pour->getDuration() : 0.0f;
    // A pour shorter than the sound's lead would stop the loop before it starts and leave it sounding.
    const float stopAfter = std::max(pourSeconds - kPourSoundEndsBefore, kPourSoundAfter + kPourSoundAtLeast);
    // Worked through: a 4 s pour gives 4 - 1.1 = 2.9 s; a 1 s pour gives -0.1 s and is raised to
    // 0.2 + 0.1 = 0.3 s, just after the sound began at 0.2 s.
    runActionDelay(stopAfter, [] { Common::sound.stop(kPourSound); });
}

void P013_02::creamBackOut() {
    runActionDelay(kCreamBackAfter, [this] {
        cream_->runAction(engine::Spawn::create(engine::RotateTo::create(kBackSeconds, cream_->getSavedRotation()),
                                                engine::MoveTo::create(kBackSeconds, cream_->getSavedPosition())));
        // The position is read inside this callback, once the 0.5 s return is over, so the way out
        // starts from the resting place and not from the pour place.
        runActionDelay(kBackSeconds, [this] {
            Common::sound.play(kBackSound);
            moveOutItem(cream_, cream_->getPosition(), Vec2(_visibleRect.getMaxX() + kOffScreen, cream_->getPositionY()),
                        kMoveOutDelay, kMoveOutSeconds, [this] { pourEnd(false); }, 0);
        });
    });
}

// ---- pour end ----

void P013_02::pourEnd(bool cheese) {
    // Cheese first: the count is 0 here, becomes 1 and the cream is enabled; the cream's drop
    // makes it 2, so its own end passes the test below. Cream first: its drop makes 1, this method
    // makes 2 and enables the cheese, whose end then passes. Either order brings the whisk at the
    // second end.
    if (cheese) cream_->setEnabled(true, true);
    if (pourCount_ < kPours) {
        ++pourCount_;
        (cheese ? cream_ : cheese_)->setEnabled(true, true);
        return;
    }
    if (_starProgressBar) _starProgressBar->lightToStar(kStar, true, true);
    cheese_->setEnabled(false, true);
    cream_->setEnabled(false, true);
    runActionDelay(kWhiskAfter, [this] {
        moveInItem(whisk_, whisk_->getPosition(), whisk_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
                   [this] {
                       SwitchShow();
                       TipeDemp();
                   },
                   kMoveInSound);
    });
}

// ---- the whisk ----

void P013_02::SwitchShow() {
    // Attached after the whisk has arrived, so a touch during its entry cannot start the mixing.
    whisk_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onToolSwitchTouchAble(); });
    whisk_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onToolSwitchWillMoveTo(); });
    whisk_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onToolSwitchTouchEnded(); });
    whisk_->noClickMoveEffect();
}

// Calls itself at the end of each 1 s pulse until mixStarted_ is set. The tap that starts the
// mixing hides the hint at once; the pulse still running then ends here without starting another.
void P013_02::TipeDemp() {
    if (mixStarted_) {
        whiskHint_->setVisible(false);
        return;
    }
    whiskHint_->setVisible(true);
    // Taken from the saved scale, not the current one, so repeated pulses do not add up: a saved
    // 0.8 swells to 0.88 and returns to 0.8.
    const float scale = whiskHint_->getSavedScale();
    whiskHint_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kHintPulseSeconds, scale * kHintPulseScale),
                              engine::RotateTo::create(kHintPulseSeconds, kHintPulseRotation)),
        engine::Spawn::create(engine::ScaleTo::create(kHintPulseSeconds, scale),
                              engine::RotateTo::create(kHintPulseSeconds, whiskHint_->getSavedRotation())),
        engine::CallFunc::create([this] { TipeDemp(); })));
}

bool P013_02::onToolSwitchTouchAble() {
    Common::sound.play(kPickSound);
    return true;
}

bool P013_02::onToolSwitchWillMoveTo() { return false; }

void P013_02::onToolSwitchTouchEnded() {
    if (mixStarted_) return;
    for (engine::ParticleSystemQuad* particle : mixParticles_) particle->resetSystem();
    Common::sound.play(kInBowlSound);
    whisk_->setEnabled(false, true);
    // Hides the cream sprite and the cheese pieces too, since they are the bowl's children by now;
    // the skeleton bowl takes its place.
    bowl_->setVisible(false);
    mixBowl_->setVisible(true);
    mixBowlShadow_->setVisible(true);
    mixBowlShadow_->setLocalZOrder(mixBowl_->getLocalZOrder() - 1);
    whisk_->stopAllAnimation();
    whisk_->playAnimation(kWhiskWorkAnimation, true, kIdleTrack);
    // mixEnded starts an endless idle loop on the same skeleton. Each round of it completes on the
    // idle track, and without this test mixEnded would run again and queue another scene change.
    mixBowl_->setCompleteListener([this](int track, int) {
        if (track == kOnceTrack) mixEnded();
    });
    mixBowl_->playAnimation(kBowlMixAnimation, false, kOnceTrack);
    mixStarted_ = true;
    whiskHint_->setVisible(false);
    Common::sound.play(kMixSound);
}

void P013_02::mixEnded() {
    mixBowl_->playAnimation(kBowlIdleAnimation, true, kIdleTrack);
    whisk_->playAnimation(kWhiskRestAnimation, true, kIdleTrack);
    Common::sound.stop(kMixSound);
    HVUtils::playParticle(kCompleteParticle, _sceneJson, kParticleZOrder);
    Common::sound.play(kCompleteSound);
    HVUtils::delayExecuteWithNode(this, kNextStepAfter,
                                  engine::CallFunc::create([] { Loading::gotoScene(GAME_MACARONI_3, nullptr); }));
}

namespace {
// Constructed during static initialisation, which hands over the factory and the preload function;
// nothing refers to the object by name. The number must agree with getGameNumber.
const PLoader registration(GAME_MACARONI_2, &P013_02::createSceneNode, &P013_02::asyncLoadSceneResource);
}  // namespace
