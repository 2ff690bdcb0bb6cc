/*
 * Plays the baking of the brownie in the mould chosen a step earlier. Set-up shows that mould
 * alone and parks it below the screen; entry opens the oven and slides it in. A tap on the mould
 * sends it into the oven and shuts the door, which enables the switch; a tap on the switch fades
 * batter into brownie, and a chain of delays then opens the oven and the next step. Each touchable
 * node is enabled when its stage begins and disabled once used, so the page runs forward once.
 */
#include "cooking/brownie/P015_06.h"

#include <new>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "cooking/brownie/StepEnd.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/NumberedName.h"
#include "cooking/common/OffScreenParking.h"
#include "engine/actions/Actions.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "ui/StarProgressBar.h"
#include "ui/TipArrowSprite.h"

namespace {

using cooking::brownie::kMoulds;
using engine::Vec2;

// Assets and nodes of the layout.
constexpr const char* kLayoutFile = "game/json/p015_brownie005.json";
constexpr const char* kMouldFormat = "bigmuju%03d";
constexpr const char* kBatterName = "huhu";
constexpr const char* kBrownieName = "spriteFood";
constexpr const char* kOpenDoorName = "open";
constexpr const char* kClosedDoorName = "close";
constexpr const char* kGlowName = "oven002_B";
constexpr const char* kSwitchName = "oven_off";
constexpr const char* kSparkleName = "Particle";
constexpr const char* kMouldArrowName = "stickarrowdown";

// Set-up.
constexpr float kMouldBelow = 500.0f;

// Entry.
constexpr float kMoveInDelay = 0.5f;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kMoveInSound = 0;
constexpr float kStarBarDelay = 1.0f;

// The arrow over the mould.
constexpr float kArrowJumpHeight = 50.0f;
// One bounce takes 0.2 s up, 0.2 s fading out, 0.2 s restoring the opacity and a 2 s pause, 2.6 s
// in all.
constexpr float kArrowStepSeconds = 0.2f;
constexpr float kArrowPause = 2.0f;

// Putting the mould into the oven.
constexpr const char* kMouldTouchSound = "Common:010";
constexpr const char* kMouldInSound = "Common:074";
constexpr float kMouldInSeconds = 0.5f;
constexpr float kMagicAfter = 0.5f;
constexpr const char* kMagicParticle = "particles/magic.plist";
constexpr int kParticleZOrder = 499;
constexpr const char* kMagicSound = "Common:090";
// These delays all count from the moment the finger leaves the mould: it is in place at 0.5 s, the
// door is heard at 1.1 s and seen shut at 1.5 s.
constexpr float kDoorSoundAfter = 1.1f;
constexpr const char* kDoorSound = "Common:072";
constexpr float kDoorShutsAfter = 1.5f;
constexpr const char* kSwitchArrowPicture = "game/01_common/ui/finger_001.png";
constexpr Vec2 kSwitchArrowOffset(80.0f, -50.0f);
constexpr int kSwitchArrowZOrder = 9999;
constexpr float kSwitchArrowCorrection = -45.0f;
constexpr float kSwitchArrowDelay = 3.0f;
constexpr float kSwitchArrowPause = 3.0f;
constexpr float kSwitchArrowTilt = 1.0f;

// Baking.
constexpr const char* kOvenOnSound = "Common:073";
constexpr const char* kSwitchOnPicture = "game/03_minigames/p009/oven_on.png";
constexpr const char* kSwitchSound = "Common:076";
constexpr float kBakeSeconds = 4.0f;
constexpr float kGlowOffAfter = 2.0f;
constexpr float kDingAfter = 0.2f;
constexpr const char* kDingSounds[] = {"Common:082", "Common:085"};
constexpr float kOpensAfter = 0.5f;
constexpr const char* kOpenSound = "Common:075";
constexpr const char* kSwitchOffPicture = "game/03_minigames/p009/oven_off.png";
constexpr const char* kOpenParticles[] = {"particles/smoke.plist", "particles/yellowstar.plist"};
constexpr float kNextStepAfter = 2.5f;

}  // namespace

engine::Node* P015_06::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P015_06();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P015_06::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P015_06::getGameNumber() const { return GAME_BROWNIE_6; }

bool P015_06::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P015_06: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    // The set-up below uses the nodes without testing them, so a layout lacking one must stop
    // here.
    if (!findNodes()) return false;
    initGameStart();
    ready_ = true;
    return true;
}

// ---- set-up ----

bool P015_06::findNodes() {
    GXLayerJson* layout = _sceneJson;
    const char* missing = nullptr;
    // Remembers the first name that was not found and lets the other lookups go on; the log line
    // therefore names one node even if several are missing.
    auto need = [&missing](const void* node, const char* name) {
        if (!node && !missing) missing = name;
    };
    for (int i = 0; i < kMoulds; ++i) {
        GXLayer* mould = layout->getSubLayer(cooking::numbered(kMouldFormat, i + 1));
        moulds_[static_cast<size_t>(i)] = mould;
        need(mould, kMouldFormat);
        // Only the presence of the two pictures is checked here; they are fetched by name again
        // when needed.
        need(cooking::childOf<engine::Node>(mould, kBatterName), kBatterName);
        need(cooking::childOf<engine::Node>(mould, kBrownieName), kBrownieName);
    }
    openDoor_ = layout->getSubNode(kOpenDoorName);
    need(openDoor_, kOpenDoorName);
    closedDoor_ = layout->getSubNode(kClosedDoorName);
    need(closedDoor_, kClosedDoorName);
    glow_ = layout->getSubNode(kGlowName);
    need(glow_, kGlowName);
    switch_ = layout->getSubSprite(kSwitchName);
    need(switch_, kSwitchName);
    switchSparkle_ = cooking::childOf<engine::Node>(switch_, kSparkleName);
    need(switchSparkle_, kSparkleName);
    mouldArrow_ = layout->getSubSprite(kMouldArrowName);
    need(mouldArrow_, kMouldArrowName);
    keepOutOfPhotos(mouldArrow_);
    if (!missing) return true;
    engine::log("P015_06: layout \"%s\" has no node \"%s\"", kLayoutFile, missing);
    return false;
}

void P015_06::initGameStart() {
    // Every mould is put in the same unbaked, untouchable state, so what follows needs to treat
    // only the chosen one.
    for (GXLayer* mould : moulds_) {
        mould->setEnabled(false, true);
        mould->setVisible(false);
        mould->getChildByName(kBatterName)->setVisible(true);
        mould->getChildByName(kBrownieName)->setVisible(false);
    }
    // Used as an index into moulds_ without a range check, so it has to lie between 0 and kMoulds
    // - 1.
    mould_ = cooking::brownie::chosenMould("P015_06");
    GXLayer* mould = moulds_[static_cast<size_t>(mould_)];
    mould->setVisible(true);
    cooking::parkOffScreen(mould, _visibleRect, kDirectionBottom, kMouldBelow);
    // Only the chosen mould gets callbacks. It stays disabled from the loop above until its
    // slide-in has finished.
    mould->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onBigmujuSwitchTouchAble(); });
    mould->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onBigmujuSwitchWillMoveTo(); });
    mould->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onBigmujuSwitchTouchEnded(); });
    mould->noClickMoveEffect();

    openDoor_->setVisible(false);
    closedDoor_->setVisible(true);
    // Saved before the first bounce moves the arrow; each bounce returns to this place.
    mouldArrow_->saveCurrentPosition();
    mouldArrow_->setVisible(false);
    glow_->setVisible(false);

    switch_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onOoffSwitchTouchAble(); });
    switch_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onOoffSwitchWillMoveTo(); });
    switch_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onOoffSwitchTouchEnded(); });
    switch_->noClickMoveEffect();
    // Stays off until shutOven(), so baking cannot start with the mould outside or the door open.
    switch_->setEnabled(false, true);
    switchSparkle_->setVisible(false);
}

// ---- entry ----

void P015_06::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (ready_) showGameStart();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        // Shows the stars reached in the mould step, 3 for the wished mould and 2 otherwise,
        // without adding one.
        _starProgressBar->lightToStar(GameSaveData::getInstance()->getP015_05Index(), false, true);
    }
}

void P015_06::showGameStart() {
    openDoor_->setVisible(true);
    closedDoor_->setVisible(false);
    GXLayer* mould = moulds_[static_cast<size_t>(mould_)];
    // Touch and arrow wait for the end of the slide, so a tap cannot start the trip to the oven
    // while the mould is still moving in.
    moveInItem(mould, mould->getPosition(), mould->getSavedPosition(), kMoveInDelay, kMoveInSeconds, [this, mould] {
        mould->setEnabled(true, true);
        jumpSprite();
    }, kMoveInSound);
}

// ---- the arrow over the mould ----

void P015_06::jumpSprite() {
    if (mouldTouched_) {
        mouldArrow_->setVisible(false);
        mouldArrow_->setOpacity(0);
        return;
    }
    mouldArrow_->setVisible(true);
    mouldArrow_->setOpacity(255);
    const Vec2 up = mouldArrow_->getPosition() + Vec2(0.0f, kArrowJumpHeight);
    // The arrow is put back while hidden, so the jump down is not seen. The fade-in also runs
    // hidden and serves to bring the opacity back.
    mouldArrow_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kArrowStepSeconds, up), engine::FadeOut::create(kArrowStepSeconds),
        engine::Hide::create(),
        engine::CallFunc::create([this] { mouldArrow_->setPosition(mouldArrow_->getSavedPosition()); }),
        engine::FadeIn::create(kArrowStepSeconds), engine::Show::create(), engine::Hide::create(),
        engine::DelayTime::create(kArrowPause), engine::CallFunc::create([this] { jumpSprite(); })));
}

// ---- the switch's hint arrow ----

void P015_06::playButtonArrowTip(float delay) {
    if (!switchArrow_) return;
    // Stops a hint already running first, so that two do not play on the same arrow.
    stopButtonArrowTip();
    switchArrow_->setVisible(true);
    switchArrow_->playTipAni(kArrowShortSlide, true, delay, kSwitchArrowPause, kSwitchArrowTilt);
}

void P015_06::stopButtonArrowTip() {
    // The arrow does not exist before the door has shut, nor when its picture could not be loaded;
    // the switch works without it.
    if (!switchArrow_) return;
    switchArrow_->setVisible(false);
    switchArrow_->stopTipAni();
    switchArrow_->setVisible(false);
}

// ---- putting the mould into the oven ----

bool P015_06::onBigmujuSwitchTouchAble() {
    // Set when the finger goes down, which ends the arrow's loop even though the mould moves only
    // on release.
    mouldTouched_ = true;
    mouldArrow_->setVisible(false);
    Common::sound.play(kMouldTouchSound);
    return true;
}

// The mould is tapped, not dragged; onBigmujuSwitchTouchEnded() moves it.
bool P015_06::onBigmujuSwitchWillMoveTo() { return false; }

void P015_06::onBigmujuSwitchTouchEnded() {
    GXLayer* mould = moulds_[static_cast<size_t>(mould_)];
    // Comes first, as a second tap would start the move and all the delayed steps again.
    mould->setEnabled(false, true);
    Common::sound.play(kMouldInSound);
    // The glow is still invisible, but its position marks the place inside the oven.
    mould->runAction(engine::MoveTo::create(kMouldInSeconds, cooking::placeOf(glow_, mould)));
    runActionDelay(kMagicAfter, [this] {
        playParticleAtGlow(kMagicParticle);
        Common::sound.play(kMagicSound);
    });
    runActionDelay(kDoorSoundAfter, [] { Common::sound.play(kDoorSound); });
    runActionDelay(kDoorShutsAfter, [this] { shutOven(); });
}

void P015_06::shutOven() {
    openDoor_->setVisible(false);
    closedDoor_->setVisible(true);
    // Enabled before the arrow is made, so a missing arrow picture costs the hint and not the
    // step.
    switch_->setEnabled(true, true);
    switchSparkle_->setVisible(true);
    TipArrowSprite* arrow =
        TipArrowSprite::create(kSwitchArrowPicture, switch_->getPosition() + kSwitchArrowOffset, 0.0f, 1.0f);
    if (!arrow) {
        engine::log("P015_06: picture \"%s\" cannot be loaded", kSwitchArrowPicture);
        return;
    }
    // Added to the switch's parent because the position above is in that parent's coordinates. The
    // parent owns the arrow; switchArrow_ only points to it.
    switch_->getParent()->addChild(arrow, kSwitchArrowZOrder);
    arrow->updateRotation(0.0f);
    arrow->correctArrowRotation(kSwitchArrowCorrection);
    switchArrow_ = arrow;
    playButtonArrowTip(kSwitchArrowDelay);
}

// ---- baking ----

bool P015_06::onOoffSwitchTouchAble() {
    switchSparkle_->setVisible(false);
    stopButtonArrowTip();
    return true;
}

bool P015_06::onOoffSwitchWillMoveTo() { return false; }

// Starts the bake. Brownie, batter and glow fade over the same 4 s, so the batter is gone just as
// the brownie is fully there, and the end of the glow's fade carries the page on.
void P015_06::onOoffSwitchTouchEnded() {
    glow_->setVisible(true);
    switch_->setEnabled(false, true);
    // The opacity is cleared in the same call that makes the glow visible, so it does not flash at
    // full strength before fading in.
    glow_->setOpacity(0);
    Common::sound.play(kOvenOnSound);
    switch_->loadSpriteTexture(kSwitchOnPicture, false, true);
    Common::sound.play(kSwitchSound);
    GXLayer* mould = moulds_[static_cast<size_t>(mould_)];
    engine::Node* brownie = mould->getChildByName(kBrownieName);
    brownie->setVisible(true);
    brownie->setOpacity(0);
    brownie->runAction(engine::FadeIn::create(kBakeSeconds));
    // Hidden after the fade, so the batter is no longer drawn at all under the finished brownie.
    mould->getChildByName(kBatterName)->runAction(
        engine::Sequence::create(engine::FadeOut::create(kBakeSeconds), engine::Hide::create()));
    glow_->runAction(engine::Sequence::create(engine::FadeIn::create(kBakeSeconds),
                                              engine::CallFunc::create([this] { afterGlow(); })));
}

// Counted from the tap on the switch, the glow ends at 4 + 2 = 6 s, the two bells ring at 6.2 s
// and the oven opens at 6.7 s. The delays are nested, so changing one shifts all that come after
// it.
void P015_06::afterGlow() {
    runActionDelay(kGlowOffAfter, [this] {
        glow_->setVisible(false);
        runActionDelay(kDingAfter, [this] {
            for (const char* ding : kDingSounds) Common::sound.play(ding);
            runActionDelay(kOpensAfter, [this] { openOven(); });
        });
    });
}

void P015_06::openOven() {
    // The oven's sound was started by the switch and is ended here, when the door opens.
    Common::sound.stop(kOvenOnSound);
    Common::sound.play(kOpenSound);
    openDoor_->setVisible(true);
    closedDoor_->setVisible(false);
    switch_->loadSpriteTexture(kSwitchOffPicture, false, true);
    for (const char* particle : kOpenParticles) playParticleAtGlow(particle);
    // Leaves the open oven in view for 2.5 s; mould and switch are both disabled by now, so
    // neither can restart a stage meanwhile.
    cooking::brownie::openStepAfter(this, kNextStepAfter, GAME_BROWNIE_7);
}

void P015_06::playParticleAtGlow(const char* file) {
    // The burst is placed in the layout's own coordinates, while the glow may sit under another
    // parent, so its position goes through world space.
    cooking::brownie::burstAt(file, _sceneJson, _sceneJson->convertToNodeSpace(cooking::worldPositionOf(glow_)),
                              kParticleZOrder);
}

namespace {
// Constructed during static initialisation, which ties this page's factory and its preloader to
// the game number.
const PLoader registration(GAME_BROWNIE_6, &P015_06::createSceneNode, &P015_06::asyncLoadSceneResource);
}  // namespace
