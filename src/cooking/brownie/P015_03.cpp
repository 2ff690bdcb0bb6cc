/*
 * Runs a drag-and-pour step as a chain of actions, each started by the end of the one before. The
 * bowl, the sieve and the flour slide in, and only then can the flour be dragged, with a finger
 * hint showing the way. A drop that misses sends the flour home and unlocks it; a drop on the bowl
 * tilts it and fades in the flour pictures in turn. Afterwards the flour and the sieve leave, the
 * bowl moves to the middle and the closing effects lead to the next step. The lock flag set at
 * pick-up keeps the flour from being taken again while it moves by itself.
 */
#include "cooking/brownie/P015_03.h"

#include <cstdio>
#include <new>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "cooking/brownie/StepEnd.h"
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
#include "state/GameUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

// Assets and nodes of the layout.
constexpr const char* kLayoutFile = "game/json/p015_brownie002.json";
constexpr const char* kBowlName = "bowl";
// Numbered from 1, so stage index 0 is "flour001".
constexpr const char* kFlourStageFormat = "flour%03d";
constexpr const char* kBowlBackName = "back";
constexpr const char* kBowlParticleFormat = "Particle_%d";
// The layout's numbering for these starts at 3, so array index 0 is "Particle_3".
constexpr int kFirstBowlParticle = 3;
constexpr const char* kLightName = "light";
constexpr const char* kSieveName = "shaizi";
constexpr const char* kFlourName = "flour";
constexpr const char* kPourName = "pour";
constexpr const char* kShadowName = "shadow";
constexpr const char* kPourPointName = "pos";
constexpr const char* kBackgroundName = "bg001";
constexpr const char* kHintLayerName = "takepic";
constexpr const char* kSwingHintName = "off001_f";

// Set-up.
constexpr float kBowlBelow = 500.0f;
constexpr float kSieveLeft = 500.0f;
constexpr float kFlourAbove = 300.0f;
constexpr int kHintLayerZOrder = 9900;

// Entry.
constexpr float kEntryAfter = 1.0f;
constexpr float kStarBarDelay = 1.0f;
constexpr int kEarlierStars = 2;
constexpr float kMoveInDelay = 0.5f;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kBowlMoveInSound = 1;
constexpr int kSieveMoveInSound = 0;
constexpr int kFlourMoveInSound = 1;

// Finger hint.
constexpr float kFirstHintDelay = 1.5f;
constexpr float kHintMoveSeconds = 1.0f;
constexpr float kLaterHintDelay = 5.0f;

// The flour.
constexpr const char* kPickSound = "Common:010";
constexpr float kFlourMoveSeconds = 0.5f;
constexpr float kTiltSeconds = 0.5f;
// An absolute rotation; afterPour() turns the flour back to 0.
constexpr float kTiltRotation = -40.0f;

// Pouring.
constexpr const char* kPourSound = "P015:006";
constexpr const char* kPourAnimation = "aniPour";
constexpr int kPourTrack = 0;
// Fade time of one picture. The pictures fade in one after another, so three of them take 3 s.
constexpr float kStageSeconds = 1.0f;
constexpr float kUprightSeconds = 0.5f;
constexpr float kMoveOutDelay = 0.5f;
constexpr float kMoveOutSeconds = 0.5f;
constexpr float kFlourOutRight = 500.0f;
constexpr float kSieveOutLeft = 500.0f;
constexpr float kBowlToMiddleSeconds = 1.0f;

// The end.
constexpr const char* kEndSound = "P015:007";
constexpr const char* kEndParticles[] = {"particles/yellowstar.plist", "particles/click.plist",
                                         "particles/deco004.plist"};
constexpr int kParticleZOrder = 499;
constexpr float kNextStepAfter = 3.5f;

}  // namespace

// The first hint comes after 1.5 s; fingerTip() then switches to the longer delay.
P015_03::P015_03() : hintDelay_(kFirstHintDelay) {}

engine::Node* P015_03::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P015_03();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P015_03::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P015_03::getGameNumber() const { return GAME_BROWNIE_3; }

bool P015_03::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P015_03: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    if (!findNodes()) return false;
    initGameStart();
    // Set last, so the entry starts the opening only on a page whose nodes were all found.
    ready_ = true;
    return true;
}

// ---- set-up ----

bool P015_03::findNodes() {
    GXLayerJson* layout = _sceneJson;
    const char* missing = nullptr;
    // Keeps the first missing name while the lookups go on, so a single log line at the end names
    // the earliest gap.
    auto need = [&missing](const void* node, const char* name) {
        if (!node && !missing) missing = name;
    };
    bowl_ = layout->getSubLayer(kBowlName);
    need(bowl_, kBowlName);
    for (int n = 0; n < kFlourStages; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, kFlourStageFormat, n + 1);
        flourStages_[static_cast<size_t>(n)] = cooking::childOf<engine::Node>(bowl_, name);
        // A missing picture is reported by the pattern, not by its number. The local name buffer
        // would be gone by the time the log is written, while the constant stays valid.
        need(flourStages_[static_cast<size_t>(n)], kFlourStageFormat);
    }
    for (size_t i = 0; i < bowlParticles_.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, kBowlParticleFormat, kFirstBowlParticle + static_cast<int>(i));
        bowlParticles_[i] = cooking::childOf<engine::ParticleSystemQuad>(bowl_, name);
        need(bowlParticles_[i], kBowlParticleFormat);
    }
    light_ = cooking::childOf<engine::Node>(bowl_, kLightName);
    need(light_, kLightName);
    sieve_ = layout->getSubSprite(kSieveName);
    need(sieve_, kSieveName);
    flour_ = layout->getSubLayer(kFlourName);
    need(flour_, kFlourName);
    pour_ = cooking::childOf<GXSkeletonAnimation>(flour_, kPourName);
    need(pour_, kPourName);
    flourShadow_ = cooking::childOf<engine::Node>(flour_, kShadowName);
    need(flourShadow_, kShadowName);
    background_ = layout->getSubNode(kBackgroundName);
    need(background_, kBackgroundName);
    hintLayer_ = layout->getSubLayer(kHintLayerName);
    need(hintLayer_, kHintLayerName);
    swingHint_ = layout->getSubNode(kSwingHintName);
    need(swingHint_, kSwingHintName);
    // Looked up at the drop; checked here so that a drop never meets a missing node.
    need(cooking::childOf<engine::Node>(bowl_, kBowlBackName), kBowlBackName);
    need(layout->getSubNode(kPourPointName), kPourPointName);
    if (!missing) return true;
    engine::log("P015_03: layout \"%s\" has no node \"%s\"", kLayoutFile, missing);
    return false;
}

void P015_03::initGameStart() {
    cooking::parkOffScreen(bowl_, _visibleRect, kDirectionBottom, kBowlBelow);
    // fillStage() fades these in later, so they have to start fully clear.
    for (engine::Node* stage : flourStages_) stage->setOpacity(0);
    cooking::parkOffScreen(sieve_, _visibleRect, kDirectionLeft, kSieveLeft);
    cooking::parkOffScreen(flour_, _visibleRect, kDirectionTop, kFlourAbove);
    flour_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onFlourSwitchTouchAble(); });
    flour_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onFlourSwitchWillMoveTo(); });
    flour_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onFlourSwitchTouchEnded(); });
    flour_->noClickMoveEffect();
    // Enabled when the flour's own slide has ended, so it cannot be grabbed on its way in.
    flour_->setEnabled(false, true);
    pour_->setVisible(false);
    pour_->stopAllAnimation();
    // Silent until end() resets them for the finale.
    for (engine::ParticleSystemQuad* particle : bowlParticles_) particle->stopSystem();
    swingHint_->setVisible(false);
    light_->setVisible(false);
    // Lifts the layer that carries the finger hint above siblings with a lower order, so the
    // finger is drawn over the bowl and the flour.
    hintLayer_->setLocalZOrder(kHintLayerZOrder);
}

// ---- entry ----

void P015_03::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // The slides and the star bar both start from this 1 s wait. The star bar appears even if the
    // set-up did not finish.
    runActionDelay(kEntryAfter, [this] {
        if (ready_) showGameStart();
        if (_starProgressBar) {
            _starProgressBar->show(true, kStarBarDelay, false);
            _starProgressBar->lightToStar(kEarlierStars, false, true);
        }
    });
}

void P015_03::showGameStart() {
    // Bowl, sieve, flour, each from its parked place to its saved one. At 0.5 s delay plus 0.5 s
    // movement each, the flour can be taken about 3 s after this call.
    moveInItem(bowl_, bowl_->getPosition(), bowl_->getSavedPosition(), kMoveInDelay, kMoveInSeconds, [this] {
        moveInItem(sieve_, sieve_->getPosition(), sieve_->getSavedPosition(), kMoveInDelay, kMoveInSeconds, [this] {
            moveInItem(flour_, flour_->getPosition(), flour_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
                       [this] {
                           flour_->setEnabled(true, true);
                           fingerTip();
                       },
                       kFlourMoveInSound);
        }, kSieveMoveInSound);
    }, kBowlMoveInSound);
}

// ---- finger hint ----

void P015_03::fingerTip() {
    // The flour and the bowl may have different parents, so both points go through world space
    // into the hint layer's own space, where the finger moves.
    const Vec2 from = hintLayer_->convertToNodeSpace(cooking::worldPositionOf(flour_));
    const Vec2 to = hintLayer_->convertToNodeSpace(cooking::worldPositionOf(bowl_));
    cooking::playDragHint(hintLayer_, from, to, hintDelay_, kHintMoveSeconds);
    // Hints after the first, such as the one following a missed drop, wait 5 s.
    hintDelay_ = kLaterHintDelay;
}

void P015_03::stopFingerTip() { HVTipHelper::stopFingerDragTip(hintLayer_); }

// ---- the flour ----

bool P015_03::onFlourSwitchTouchAble() {
    // Refuses a second touch while the flour is held, flying home or pouring.
    if (flourLocked_) return false;
    Common::sound.play(kPickSound);
    stopFingerTip();
    // Cleared only after a missed drop. A drop on the bowl leaves it set, so the flour can be
    // poured once.
    flourLocked_ = true;
    flourShadow_->setVisible(false);
    return true;
}

// The flour follows the finger, so each move is accepted.
bool P015_03::onFlourSwitchWillMoveTo() { return true; }

void P015_03::onFlourSwitchTouchEnded() {
    engine::Node* back = bowl_->getChildByName(kBowlBackName);
    // The test uses the bowl's "back" child, not the whole bowl layer with its pictures and
    // particles.
    if (GameUtils::isNodeIntersectOtherNode(flour_, back, engine::Size(1, 1), engine::Size(1, 1))) {
        engine::Node* pourPoint = _sceneJson->getSubNode(kPourPointName);
        // The pour point's place is worked out for the flour, since MoveTo expects a position in
        // the space of the flour's parent.
        const Vec2 spot = cooking::placeOf(pourPoint, flour_);
        // Strictly in order: 0.5 s to the spot, 0.5 s to tilt, then pour(), so nothing is poured
        // before the flour is tilted.
        flour_->runAction(engine::Sequence::create(engine::MoveTo::create(kFlourMoveSeconds, spot),
                                                   engine::RotateTo::create(kTiltSeconds, kTiltRotation),
                                                   engine::CallFunc::create([this] { pour(); })));
        return;
    }
    flour_->runAction(engine::MoveTo::create(kFlourMoveSeconds, flour_->getSavedPosition()));
    // Waits as long as the flight home. The hint starts from the flour's current position, so
    // calling fingerTip() earlier would show the finger starting at the drop point.
    runActionDelay(kFlourMoveSeconds, [this] {
        flourLocked_ = false;
        fingerTip();
        flourShadow_->setVisible(true);
    });
}

// ---- pouring ----

void P015_03::pour() {
    Common::sound.play(kPourSound);
    // Set before the animation starts, so its completion finds the listener in place. Other tracks
    // do not stop the sound.
    pour_->setCompleteListener([](int track, int) {
        if (track == kPourTrack) Common::sound.stop(kPourSound);
    });
    // A missing animation costs only the picture and the sound: the stages below still fill, so
    // the step can be finished.
    if (!pour_->playAnimation(kPourAnimation, false, kPourTrack)) {
        engine::log("P015_03: the pour skeleton has no animation \"%s\"", kPourAnimation);
        Common::sound.stop(kPourSound);
    }
    pour_->setVisible(true);
    fillStage(0);
}

// Calls itself through the action's end, one picture at a time. With three pictures, stages 0, 1
// and 2 run in turn, and the end of stage 2 leads to afterPour(). The stage must be below
// kFlourStages, as it indexes the array unchecked.
void P015_03::fillStage(int stage) {
    engine::Node* picture = flourStages_[static_cast<size_t>(stage)];
    picture->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(kStageSeconds), engine::Show::create()),
        engine::CallFunc::create([this, stage] {
            // The next stage starts only when this picture is fully visible.
            if (stage + 1 < kFlourStages)
                fillStage(stage + 1);
            else
                afterPour();
        })));
}

void P015_03::afterPour() {
    // The stages set the length of the pour, not the animation, so whatever still plays is cut off
    // here.
    pour_->stopAllAnimation();
    // A pour animation longer than the three stages never reaches its completion, which stops the sound too.
    Common::sound.stop(kPourSound);
    pour_->setVisible(false);
    // From here to end() takes about 4 s: 0.5 s upright, 0.5 s home, 1 s for the flour to leave, 1
    // s for the sieve and 1 s for the bowl.
    flour_->runAction(engine::Sequence::create(
        engine::RotateTo::create(kUprightSeconds, 0.0f),
        engine::MoveTo::create(kFlourMoveSeconds, flour_->getSavedPosition()),
        engine::CallFunc::create([this] {
            flourShadow_->setVisible(true);
            // Leaves past the right edge at its present height. With the visible edge at 1000, the
            // target x is 1500.
            moveOutItem(flour_, flour_->getPosition(),
                        Vec2(_visibleRect.getMaxX() + kFlourOutRight, flour_->getPositionY()), kMoveOutDelay,
                        kMoveOutSeconds, [this] {
                            moveOutItem(sieve_, sieve_->getPosition(),
                                        Vec2(_visibleRect.getMinX() - kSieveOutLeft, sieve_->getPositionY()),
                                        kMoveOutDelay, kMoveOutSeconds, [this] {
                                            // Computed after the sieve has gone. The background's
                                            // place is converted for the bowl, which may have
                                            // another parent.
                                            const Vec2 middle = cooking::placeOf(background_, bowl_);
                                            bowl_->runAction(engine::Sequence::create(
                                                engine::MoveTo::create(kBowlToMiddleSeconds, middle),
                                                engine::CallFunc::create([this] { end(); })));
                                        },
                                        0);
                        },
                        0);
        })));
}

void P015_03::end() {
    // The light and the bowl particles were switched off at set-up and appear only for this
    // finale.
    light_->setVisible(true);
    for (engine::ParticleSystemQuad* particle : bowlParticles_) particle->resetSystem();
    Common::sound.play(kEndSound);
    // One burst per file, all at the background's position and at the same order.
    for (const char* file : kEndParticles)
        cooking::brownie::burstAt(file, _sceneJson, background_->getPosition(), kParticleZOrder);
    cooking::brownie::openStepAfter(this, kNextStepAfter, GAME_BROWNIE_4);
}

namespace {
// Ties the game number to the factory and the preloader during static initialisation.
const PLoader registration(GAME_BROWNIE_3, &P015_03::createSceneNode, &P015_03::asyncLoadSceneResource);
}  // namespace
