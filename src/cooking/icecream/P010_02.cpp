/*
 * Runs the page where the cone of the chosen flavour is dipped into one of two bowls. Building it
 * parks bowls and cone off screen with their resting places saved; after the transition they move
 * in, and a drag hint follows. A touch silences the hint, and the first step down and to a side
 * picks the bowl. From then on the dipped flag blocks further choices while the cone moves over,
 * the dip animations play and the next page loads. A touch that ends without a dip resets the
 * touch flags and restarts the hint timer. The flavour comes from the shared save data and the dip
 * is written there.
 */
#include "cooking/icecream/P010_02.h"

#include <cstdio>
#include <new>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "engine/actions/Actions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXTouchEvent.h"
#include "skeleton/TrackEntry.h"
#include "state/GameSaveData.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p010_icecream002.json";

// Nodes of the layout.
constexpr const char* kPlaceholderName = "icecream";
constexpr const char* kChocoBackName = "choco";
constexpr const char* kChocoFrontName = "choco_f";
constexpr const char* kPinkBackName = "pink";
constexpr const char* kPinkFrontName = "pink_f";

// The cone of the flavour (1..5); a page opened without a flavour shows the first one.
constexpr const char* kConeFile = "game/skeleton/p010/dip/dip%d";
constexpr float kConeScale = 1.0f;
constexpr int kFlavourCount = 5;
constexpr int kFallbackFlavour = 1;
constexpr const char* kDipAnimation = "aniWork";
constexpr int kDipTrack = 0;

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr float kEntryAfter = 1.5f;
/// The bowls land at these seconds of the entry, each heard as the pair of sounds.
constexpr float kLandings[] = {0.2f, 0.7f};
constexpr const char* kLandingSound = "Common:007";
constexpr float kSecondSoundAfter = 0.1f;
constexpr const char* kLandingSecondSound = "P006:010";
constexpr float kConeMoveInDelay = 1.5f;
constexpr float kFirstHintAfter = 1.5f;

// Hints.
constexpr float kHintLift = 300.0f;
constexpr unsigned int kHintRepeatForever = 4294967294u;
constexpr float kHintMoveTime = 0.0f;
constexpr float kHintPause = 5.0f;
constexpr int kTagHint = 19216801;
constexpr float kHintAgainAfter = 5.0f;

// The cone's touch.
constexpr const char* kPickSound = "Common:010";
constexpr float kDipMoveSeconds = 0.3f;

// Dipping.
constexpr int kDipStar = 1;
constexpr float kFirstDipSoundAfter = 0.4f;
constexpr const char* kFirstDipSound = "P010:002";
constexpr float kSecondDipSoundAfter = 2.0f;
constexpr const char* kSecondDipSound = "P010:003";

}  // namespace

/// One of the two dips: the side of a down step that chooses it, its bowl, the cone's skin in it, the dip
/// handed on, and when its bowl falls in.
struct P010_02::Dip {
    // Sign of the horizontal step that selects this dip; multiplied by the step, it gives a
    // positive product for the matching side.
    float side;
    // Member pointers rather than node pointers, so one constant table can serve each page
    // instance; they are resolved with this->* at the time of use.
    GXSkeletonAnimation* P010_02::*back;
    GXSkeletonAnimation* P010_02::*front;
    const char* skin;
    // The value stored in the save data for the following page: 1 for chocolate, 2 for pink.
    int handedOn;
    float fallDelay;

    /// Chocolate down to the left, pink down to the right.
    static const Dip kAll[2];
};

// Static storage matters here: the dip's delayed callback holds a reference to one of these
// entries after the touch handler has returned.
constexpr P010_02::Dip P010_02::Dip::kAll[2] = {
    {-1.0f, &P010_02::chocoBack_, &P010_02::chocoFront_, "choco", 1, 0.0f},
    {1.0f, &P010_02::pinkBack_, &P010_02::pinkFront_, "pink", 2, 0.5f},
};

engine::Node* P010_02::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P010_02();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

GameNumber P010_02::getGameNumber() const { return GAME_ICE_CREAM_2; }

bool P010_02::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    return ready_;
}

void P010_02::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!_sceneJson) {
        engine::log("P010_02: layout \"%s\" cannot be built", file.c_str());
        return;
    }
    placeholder_ = _sceneJson->getSubSkeleton(kPlaceholderName);
    chocoBack_ = _sceneJson->getSubSkeleton(kChocoBackName);
    chocoFront_ = _sceneJson->getSubSkeleton(kChocoFrontName);
    pinkBack_ = _sceneJson->getSubSkeleton(kPinkBackName);
    pinkFront_ = _sceneJson->getSubSkeleton(kPinkFrontName);
    const std::pair<const void*, const char*> required[] = {
        {placeholder_, kPlaceholderName}, {chocoBack_, kChocoBackName}, {chocoFront_, kChocoFrontName},
        {pinkBack_, kPinkBackName},       {pinkFront_, kPinkFrontName},
    };
    // The check comes before set-up because the steps after it use these five nodes without null
    // checks. The first missing one is logged and leaves the page not ready.
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P010_02: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return;
    }
    initdata();
    ready_ = initIcecream();
    initBowl();
}

// ---- set-up ----

void P010_02::initdata() {
    touched_ = hintShown_ = dipped_ = false;
    // The resting place is saved before the lift, as the entry animation falls back to it. A bowl
    // at y 200 under a visible top of 1000 waits at y 1200.
    for (GXSkeletonAnimation* bowl : {pinkBack_, pinkFront_, chocoBack_, chocoFront_}) {
        bowl->saveCurrentPosition();
        bowl->setPositionY(bowl->getPositionY() + _visibleRect.getMaxY());
    }
}

bool P010_02::initIcecream() {
    int flavour = GameSaveData::getInstance()->getTypeOfIcecream();
    // Covers a page opened without a choice as well as a stored value out of range: 0 or 6 becomes
    // 1, while 3 stays and loads the file ending in "dip3".
    if (flavour < 1 || flavour > kFlavourCount) {
        engine::log("P010_02: flavour %d is none of 1..%d; the cone of flavour %d stands in", flavour, kFlavourCount,
                    kFallbackFlavour);
        flavour = kFallbackFlavour;
    }
    char file[64];
    std::snprintf(file, sizeof file, kConeFile, flavour);
    cone_ = GXSkeletonAnimation::createWithFile(file, kConeScale);
    if (!cone_) {
        engine::log("P010_02: cone skeleton \"%s\" cannot be built", file);
        return false;
    }
    // The cone takes the placeholder's z order, so it keeps the layer the layout planned between
    // the front and back parts.
    _sceneJson->addChild(cone_, placeholder_->getLocalZOrder());
    cone_->setPosition(placeholder_->getPosition());
    // Saved before the cone is shifted off to the right below, so the entry has the resting place
    // to return to.
    cone_->saveCurrentPosition();
    cone_->noClickMoveEffect();
    cone_->setClickAble(true);
    cone_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return itemTouch(); });
    cone_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent* event) { return itemMove(event); });
    cone_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { itemEnded(); });
    cone_->setEnabled(false, true);
    // Kept apart from the cone's own position, which changes during the entry and the dip; the
    // hint starts from this fixed point.
    restPosition_ = placeholder_->getPosition();
    placeholder_->setVisible(false);
    cone_->setPositionX(cone_->getPositionX() + _visibleRect.getMaxX());
    return true;
}

// The drag hint points at the chocolate bowl, though either side can be chosen.
void P010_02::initBowl() { hintTarget_ = chocoBack_; }

// ---- entry ----

void P010_02::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (_starProgressBar) _starProgressBar->show(true, kStarBarDelay, false);
    // Counted from the end of the scene transition, so the entry is not played behind it.
    if (ready_) runActionDelay(kEntryAfter, [this] { entry(); });
}

// The landing sounds are timed separately from the falls: at 0.2 s and 0.3 s for the first bowl,
// 0.7 s and 0.8 s for the second. Their 0.5 s gap equals the difference between the two fall
// delays, so changing one means changing the other.
void P010_02::entry() {
    for (float landing : kLandings) {
        runActionDelay(landing, [] { Common::sound.play(kLandingSound); });
        runActionDelay(landing + kSecondSoundAfter, [] { Common::sound.play(kLandingSecondSound); });
    }
    for (const Dip& bowl : Dip::kAll)
        for (GXSkeletonAnimation* part : {this->*bowl.back, this->*bowl.front})
            HVActionHelper::playFallFromSkyAction(part, part->getSavedPosition(), bowl.fallDelay, nullptr);
    HVActionHelper::playEaseMoveInScreenAction(cone_, kDirectionRight, cone_->getSavedPosition(), kConeMoveInDelay,
                                               [this] { coneArrived(); }, true);
}

void P010_02::coneArrived() {
    HVActionHelper::playSuspenAction(cone_);
    // Tagged as the hint timer, so that a release before it puts the hint 5 s after the release.
    runActionDelay(kFirstHintAfter, [this] { hint(); })->setTag(kTagHint);
}

// ---- hints ----

void P010_02::hint() {
    // A held cone gets no hint, and no new timer is started here; the end of the touch does that.
    if (touched_) return;
    HVTipHelper::stopFingerDragTip2(_sceneJson);
    // The start lies 300 above the resting place: a cone resting at (400, 300) gives (400, 600).
    // The bowl's position is read at each call, so it is the landed one once the fall is over.
    HVTipHelper::playFingerDragTip(_sceneJson, restPosition_ + Vec2(0.0f, kHintLift), hintTarget_->getPosition(), 0.0f,
                                   kHintRepeatForever, nullptr, kHintMoveTime, kHintPause);
    hintShown_ = true;
}

// The pending timer is removed first, including the one set when the cone arrived, so hints do not
// pile up.
void P010_02::screenTouch() {
    stopActionByTag(kTagHint);
    runActionDelay(kHintAgainAfter, [this] { hint(); })->setTag(kTagHint);
}

// ---- the cone's touch ----

bool P010_02::itemTouch() {
    // Set at once, because a hint timer may still be pending and would otherwise show its hint
    // under the finger.
    touched_ = true;
    if (hintShown_) HVTipHelper::stopFingerDragTip(_sceneJson);
    // The idle motion would go on shifting the cone during the touch; it is started again if the
    // touch ends without a dip.
    cone_->stopActionByTag(HVActionHelper::kTagSuspend);
    Common::sound.play(kPickSound);
    return true;
}

// Answers false in every case; the dip starts as a side effect. A step of (-4, -2) gives 4 for
// chocolate and -4 for pink, so chocolate is taken. A step straight down has no side and is
// ignored.
bool P010_02::itemMove(GXTouchEvent* event) {
    // Only a step down and to a side dips; any other step leaves the choice to the next one.
    if (dipped_ || event->stepY >= 0.0f || event->stepX == 0.0f) return false;
    for (const Dip& chosen : Dip::kAll)
        if (chosen.side * event->stepX > 0.0f) {
            dip(chosen, event);
            break;
        }
    return false;
}

// Runs at most once per page, since the dipped flag is not cleared after set-up.
void P010_02::dip(const Dip& chosen, GXTouchEvent* event) {
    cone_->setEnabled(false, true);
    // Set before the touch is ended, so the touch-ended handler finds it and does not enable the
    // cone or start the hint again.
    dipped_ = true;
    cone_->endThisTouch(event->touch);
    if (_starProgressBar) _starProgressBar->lightToStar(kDipStar, true, true);
    // The animation waits until the cone has reached the bowl's front part.
    cone_->runAction(engine::Sequence::create(engine::MoveTo::create(kDipMoveSeconds, (this->*chosen.front)->getPosition()),
                                              engine::CallFunc::create([this, &chosen] { playAni(chosen); })));
    // Stored at the moment of choice, well before the next page is loaded.
    GameSaveData::getInstance()->setSelectOfcoco(chosen.handedOn);
}

// After a dip nothing is restored. Otherwise the cone takes touches again, both flags are cleared
// and the next hint comes 5 s after the release.
void P010_02::itemEnded() {
    if (dipped_) return;
    cone_->setEnabled(true, true);
    hintShown_ = touched_ = false;
    screenTouch();
    HVActionHelper::playSuspenAction(cone_);
}

void P010_02::playAni(const Dip& chosen) {
    const engine::TrackEntry* dipping = cone_->playAnimation(kDipAnimation, false, kDipTrack);
    if (!dipping) engine::log("P010_02: the cone has no animation \"%s\"", kDipAnimation);
    // The page change is timed by the cone's animation; when that is missing the delay is 0 and
    // the page moves on instead of hanging.
    const float seconds = dipping ? dipping->getEndTime() : 0.0f;
    runActionDelay(kFirstDipSoundAfter, [] { Common::sound.play(kFirstDipSound); });
    runActionDelay(kSecondDipSoundAfter, [] { Common::sound.play(kSecondDipSound); });
    cone_->setSkin(chosen.skin);
    // Both bowl parts start the same-named animation together with the cone, on the same track
    // number, so that the three run in step.
    for (GXSkeletonAnimation* part : {this->*chosen.back, this->*chosen.front})
        part->playAnimation(kDipAnimation, false, kDipTrack);
    runActionDelay(seconds, [] { Loading::gotoScene(GAME_ICE_CREAM_3, nullptr); });
}

namespace {
// The dipping step reads its layout while it is built; the loading screen queues nothing for it.
const PLoader registration(GAME_ICE_CREAM_2, &P010_02::createSceneNode, nullptr);
}  // namespace
