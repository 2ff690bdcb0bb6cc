/*
 * Runs one round of choosing a baking mould as a chain of callbacks. Set-up binds the layout's
 * nodes and parks the first big mould, the bowl and the shelf off screen; entry slides in the
 * mould, then the bowl. Dropping the bowl on its target starts the pour, and the end of the pour
 * animation sends the bowl away and brings the shelf in. Taps and paid unlocks meet in choose(),
 * whose delayed half swaps the big mould shown. Next writes the mould and the star count to
 * GameSaveData. The flags bowlBusy_, shelfBusy_, pouring_ and leaving_ keep these stages from
 * overlapping.
 */
#include "cooking/brownie/P015_05.h"

#include <cmath>
#include <new>
#include <string>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "cooking/brownie/StepEnd.h"
#include "cooking/common/NumberedName.h"
#include "cooking/common/AdleAction.h"
#include "cooking/common/DragHintFinger.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/OffScreenParking.h"
#include "engine/actions/Actions.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/Interaction.h"
#include "ui/StarProgressBar.h"

namespace {

using cooking::numbered;

using engine::Vec2;

// Assets and nodes of the layout.
constexpr const char* kLayoutFile = "game/json/p015_brownie004.json";
// Filled with index + 1, so index 0 is "bigmuju001" and index 5 is "bigmuju006"; the shelf moulds
// and the flying pictures are numbered the same way.
constexpr const char* kBigMouldFormat = "bigmuju%03d";
constexpr const char* kBatterName = "huhu";
constexpr const char* kFoodName = "spriteFood";
constexpr const char* kShelfName = "shelf";
constexpr const char* kShelfMouldFormat = "%03d";
constexpr const char* kBowlName = "bigbowl";
constexpr const char* kBowlSkeletonName = "spinebigbowl";
constexpr const char* kTargetName = "layerNode";
constexpr const char* kPourPlaceName = "layerPos";
constexpr const char* kHintLayerName = "takepic";
constexpr const char* kButtonDownName = "buttonDown";
constexpr const char* kMouldPictureFormat = "game/03_minigames/p015/muju/%03d.png";

// Set-up.
constexpr float kShelfRight = 300.0f;
constexpr float kMouldBelow = 500.0f;
constexpr float kBowlRight = 300.0f;
constexpr const char* kMixAnimation = "aniMix";
constexpr int kMixTrack = 2;
constexpr int kHintLayerZOrder = 9900;

// Entry.
constexpr float kEntryAfter = 1.0f;
constexpr float kStarBarDelay = 1.0f;
constexpr int kEarlierStars = 2;
constexpr float kMoveInDelay = 0.5f;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kMoveInSound = 1;
constexpr float kBobDelay = 0.5f;

// Finger hint.
constexpr float kFirstHintDelay = 1.5f;
constexpr float kHintMoveSeconds = 1.5f;
constexpr float kLaterHintDelay = 6.0f;

// Pouring.
constexpr const char* kPickSound = "Common:010";
constexpr float kBowlMoveSeconds = 0.5f;
constexpr const char* kPourAnimation = "aniPour";
// Must differ from kMixTrack: the bowl's complete listener tells a finished pour from a finished
// mix by the track number alone.
constexpr int kPourTrack = 1;
constexpr const char* kPourSound = "P015:011";
constexpr float kPourSoundAfter = 0.5f;
// Counted from the start of the sound, not of the pour: the sound runs from 0.5 s to 1.8 s of the
// pour.
constexpr float kPourSoundFor = 1.3f;
constexpr float kBatterAfter = 1.0f;
constexpr float kBatterSeconds = 1.0f;
constexpr float kMoveOutDelay = 0.5f;
constexpr float kMoveOutSeconds = 0.5f;
constexpr float kBowlOutRight = 500.0f;
constexpr const char* kShelfSound = "Common:006";
// Passed for the shelf's slide because afterPour() plays kShelfSound itself just before it.
constexpr int kNoMoveInSound = -1;

// Choosing a mould.
constexpr int kFlyingZOrder = 499;
constexpr float kFlySeconds = 0.5f;
// Used in turn by successive choices, beginning with the first entry because particleToggle_
// starts false.
constexpr const char* kMagicParticles[] = {"particles/magic003.plist", "particles/magic002.plist"};
constexpr const char* kChosenSound = "P015:010";
constexpr TRAniTypeShow kChosenShow = 3;

// Next.
constexpr int kRightStars = 3;
constexpr int kWrongStars = 2;
constexpr const char* kStarParticle = "particles/yellowstar.plist";
constexpr const char* kNextSound = "Common:090";
constexpr float kNextStepAfter = 2.0f;

}  // namespace

P015_05::P015_05() : hintDelay_(kFirstHintDelay) {}

engine::Node* P015_05::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P015_05();
    // A failed allocation gives null here instead of throwing, and a failed init() is turned into
    // null by the helper, so the caller has one case to test.
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P015_05::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P015_05::getGameNumber() const { return GAME_BROWNIE_5; }

bool P015_05::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P015_05: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    // Has to come before initGameStart(), which uses the nodes found here without testing them
    // again.
    if (!findNodes()) return false;
    initGameStart();
    ready_ = true;
    return true;
}

// ---- set-up ----

bool P015_05::findNodes() {
    GXLayerJson* layout = _sceneJson;
    const char* missing = nullptr;
    // Keeps just the first missing name while the remaining lookups still run. For numbered nodes
    // the name logged is the format itself, "bigmuju%03d", and not the number that failed.
    auto need = [&missing](const void* node, const char* name) {
        if (!node && !missing) missing = name;
    };
    shelf_ = layout->getSubSprite(kShelfName);
    need(shelf_, kShelfName);
    for (int i = 0; i < kMoulds; ++i) {
        const size_t at = static_cast<size_t>(i);
        bigMoulds_[at] = layout->getSubLayer(numbered(kBigMouldFormat, i + 1));
        need(bigMoulds_[at], kBigMouldFormat);
        // The batter and food nodes are checked but not stored; later code fetches them again by
        // name and uses the result untested, relying on this check.
        need(cooking::childOf<engine::Node>(bigMoulds_[at], kBatterName), kBatterName);
        need(cooking::childOf<engine::Node>(bigMoulds_[at], kFoodName), kFoodName);
        shelfMoulds_[at] = cooking::childOf<GXSprite>(shelf_, numbered(kShelfMouldFormat, i + 1).c_str());
        need(shelfMoulds_[at], kShelfMouldFormat);
    }
    bowl_ = layout->getSubLayer(kBowlName);
    need(bowl_, kBowlName);
    bowlSkeleton_ = cooking::childOf<GXSkeletonAnimation>(bowl_, kBowlSkeletonName);
    need(bowlSkeleton_, kBowlSkeletonName);
    target_ = layout->getSubLayer(kTargetName);
    need(target_, kTargetName);
    pourPlace_ = layout->getSubLayer(kPourPlaceName);
    need(pourPlace_, kPourPlaceName);
    hintLayer_ = layout->getSubLayer(kHintLayerName);
    need(hintLayer_, kHintLayerName);
    need(layout->getSubNode(kButtonDownName), kButtonDownName);
    if (!missing) return true;
    engine::log("P015_05: layout \"%s\" has no node \"%s\"", kLayoutFile, missing);
    return false;
}

// Puts the page in its state before entry: nothing on it can be touched yet, and the pieces that
// slide in later wait outside the visible rectangle.
void P015_05::initGameStart() {
    cooking::parkOffScreen(shelf_, _visibleRect, kDirectionRight, kShelfRight);
    for (int i = 0; i < kMoulds; ++i) {
        GXSprite* mould = shelfMoulds_[static_cast<size_t>(i)];
        GXLayer* big = bigMoulds_[static_cast<size_t>(i)];
        mould->setTag(i);
        // The index is captured by value, so the callbacks do not need to work out which mould was
        // touched.
        mould->setOnTouchAble([this, i](engine::Node*, GXTouchEvent*) { return onShelfChildSwitchTouchAble(i); });
        mould->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onShelfChildSwitchWillMoveTo(); });
        mould->setOnTouchEnded([this, i](engine::Node*, GXTouchEvent*) { onShelfChildSwitchTouchEnded(i); });
        mould->noClickMoveEffect();
        // Enabled once the shelf is in; no tap can reach it before the pour.
        mould->setEnabled(false, true);
        initlockItem(i, mould);
        big->setEnabled(false, true);
        // The hidden moulds stay at their layout places; choose() reads their height from there.
        if (i > 0) big->setVisible(false);
        big->getChildByName(kBatterName)->setVisible(false);
        big->getChildByName(kFoodName)->setVisible(false);
    }
    // Mould 0 receives the pour, whichever mould is chosen afterwards, so it is the one big mould
    // that slides in.
    bigMoulds_[0]->setVisible(true);
    cooking::parkOffScreen(bigMoulds_[0], _visibleRect, kDirectionBottom, kMouldBelow);
    cooking::parkOffScreen(bowl_, _visibleRect, kDirectionRight, kBowlRight);
    bowl_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onBigbowlSwitchTouchAble(); });
    bowl_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent* event) { return onBigbowlSwitchWillMoveTo(event); });
    bowl_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onBigbowlSwitchTouchEnded(); });
    bowl_->noClickMoveEffect();
    bowl_->setEnabled(false, true);
    bowlSkeleton_->playAnimation(kMixAnimation, false, kMixTrack);
    // Drives the page onward: the end of the pour track, not a timer, starts afterPour(). The flag
    // is cleared first, so a mix ending later may stop the animations again.
    bowlSkeleton_->setCompleteListener([this](int track, int) {
        if (track == kPourTrack) {
            pouring_ = false;
            afterPour();
        }
        // A mix that ends while the bowl pours would cut the pour off, and the bowl would never leave.
        if (track == kMixTrack && !pouring_) bowlSkeleton_->stopAllAnimation();
    });
    _sceneJson->getSubNode(kButtonDownName)->setVisible(false);
    hintLayer_->setLocalZOrder(kHintLayerZOrder);
}

// ---- entry ----

void P015_05::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    runActionDelay(kEntryAfter, [this] {
        // ready_ is set at the end of a successful init(); without it the node pointers used by
        // showGameStart() could be null.
        if (ready_) showGameStart();
        if (_starProgressBar) {
            _starProgressBar->show(true, kStarBarDelay, false);
            _starProgressBar->lightToStar(kEarlierStars, false, true);
        }
    });
}

// The slides are nested so that the bowl starts when the mould has arrived. The bowl accepts
// touches and the hint begins only after both, since the hint measures the places of both nodes.
void P015_05::showGameStart() {
    GXLayer* mould = bigMoulds_[0];
    moveInItem(mould, mould->getPosition(), mould->getSavedPosition(), kMoveInDelay, kMoveInSeconds, [this] {
        moveInItem(bowl_, bowl_->getPosition(), bowl_->getSavedPosition(), kMoveInDelay, kMoveInSeconds, [this] {
            cooking::addAdleAction(bowl_, kBobDelay);
            bowl_->setEnabled(true, true);
            fingerTip();
        }, kMoveInSound);
    }, kMoveInSound);
}

// ---- finger hint ----

void P015_05::fingerTip() {
    engine::Node* from = hintCount_ == 0 ? static_cast<engine::Node*>(bowl_) : shelfMoulds_[0];
    cooking::playDragHint(hintLayer_, hintLayer_->convertToNodeSpace(cooking::worldPositionOf(from)),
                          hintLayer_->convertToNodeSpace(cooking::worldPositionOf(bigMoulds_[0])), hintDelay_,
                          kHintMoveSeconds);
    hintDelay_ = kLaterHintDelay;
}

void P015_05::stopFingerTip() { HVTipHelper::stopFingerDragTip(hintLayer_); }

// ---- pouring ----

bool P015_05::onBigbowlSwitchTouchAble() {
    if (bowlBusy_) return false;
    Common::sound.play(kPickSound);
    bowlBusy_ = true;
    cooking::stopAdleAction(bowl_);
    return true;
}

// Tests the overlap on each move and ends the touch as soon as the bowl reaches the target,
// without waiting for the finger to lift. The result is kept for the touch-ended callback; a tap
// without a move finds it still false and counts as a miss.
bool P015_05::onBigbowlSwitchWillMoveTo(GXTouchEvent* event) {
    bowlOnTarget_ = GameUtils::isNodeInsideOtherNode(bowl_, target_, engine::Size(1, 1));
    if (bowlOnTarget_ && event) bowl_->endThisTouch(event->touch);
    return true;
}

void P015_05::onBigbowlSwitchTouchEnded() {
    if (!bowlOnTarget_) {
        bowl_->runAction(engine::MoveTo::create(kBowlMoveSeconds, bowl_->getSavedPosition()));
        // Waits as long as the glide takes, so the bowl cannot be picked up again on its way back
        // and measured from a passing place.
        runActionDelay(kBowlMoveSeconds, [this] {
            bowlBusy_ = false;
            fingerTip();
            cooking::addAdleAction(bowl_, kBobDelay);
        });
        return;
    }
    bowl_->setEnabled(false, true);
    stopFingerTip();
    // The pour is a step of the same sequence and therefore starts when the bowl has arrived, not
    // when it was dropped.
    bowl_->runAction(engine::Sequence::create(engine::MoveTo::create(kBowlMoveSeconds, cooking::placeOf(pourPlace_, bowl_)),
                                              engine::CallFunc::create([this] { pour(); })));
}

// Raises pouring_ before starting the animation, so that a mix completing from now on leaves the
// bowl's tracks alone. The sound and the batter run on their own delays beside the animation: the
// batter appears at 1.0 s and is full size at 2.0 s.
void P015_05::pour() {
    pouring_ = true;
    bowlSkeleton_->playAnimation(kPourAnimation, false, kPourTrack);
    runActionDelay(kPourSoundAfter, [this] {
        Common::sound.play(kPourSound);
        runActionDelay(kPourSoundFor, [] { Common::sound.stop(kPourSound); });
    });
    // currentMould_ is still 0 at the pour, as choose() is what changes it and the shelf has not
    // come in yet.
    engine::Node* batter = bigMoulds_[static_cast<size_t>(currentMould_)]->getChildByName(kBatterName);
    runActionDelay(kBatterAfter, [batter] {
        batter->setVisible(true);
        batter->runAction(engine::ScaleTo::create(kBatterSeconds, 1.0f));
    });
}

// Takes the bowl home, then out to the right at the same height, and only then brings in the
// shelf. With a visible rectangle ending at x = 1024 the bowl goes to x = 1524.
void P015_05::afterPour() {
    bowl_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kBowlMoveSeconds, bowl_->getSavedPosition()), engine::CallFunc::create([this] {
            moveOutItem(bowl_, bowl_->getPosition(), Vec2(_visibleRect.getMaxX() + kBowlOutRight, bowl_->getPositionY()),
                        kMoveOutDelay, kMoveOutSeconds, [this] {
                            Common::sound.play(kShelfSound);
                            moveInItem(shelf_, shelf_->getPosition(), shelf_->getSavedPosition(), kMoveInDelay,
                                       kMoveInSeconds, [this] {
                                           // Next is offered before a mould is chosen: leaving at
                                           // once hands over mould 0 and two stars, because
                                           // rightMould_ starts false.
                                           showNextButton();
                                           // Switches fingerTip() to the shelf and restarts its
                                           // short first delay; both must be set before the call
                                           // below.
                                           ++hintCount_;
                                           hintDelay_ = kFirstHintDelay;
                                           fingerTip();
                                           if (isNeedShowPettips(shelf_)) showPettips();
                                           for (GXSprite* mould : shelfMoulds_) mould->setEnabled(true, true);
                                       },
                                       kNoMoveInSound);
                        },
                        0);
        })));
}

// ---- choosing a mould ----

bool P015_05::onShelfChildSwitchTouchAble(int index) {
    // Asked first, so a tap taken over by KmClickItem ends before shelfBusy_ is set and there is
    // nothing to release.
    if (KmClickItem(shelfMoulds_[static_cast<size_t>(index)])) return false;
    if (shelfBusy_) return false;
    // Held from the tap until the mould has landed; the delayed step in choose() releases it.
    shelfBusy_ = true;
    Common::sound.play(kPickSound);
    stopFingerTip();
    return true;
}

// False keeps the mould where it stands: it is tapped, not dragged like the bowl.
bool P015_05::onShelfChildSwitchWillMoveTo() { return false; }

void P015_05::onShelfChildSwitchTouchEnded(int index) { choose(index, true); }

void P015_05::enableItemClicked(UnlockType type, const std::string& /*keyPart*/, int number) {
    // The number counts from 1 and is used as an array index after subtracting 1: 1 gives mould 0,
    // 6 gives mould 5, while 0 and 7 are refused. Once leaving_ is set the result has been handed
    // over, so a late payment is ignored.
    if (type != UNLOCK_PAID_WITH_HEARTS || number < 1 || number > kMoulds || leaving_) return;
    stopFingerTip();
    // This path has not gone through the touch callback, so it takes the flag itself to hold off
    // taps and Next during the flight.
    shelfBusy_ = true;
    choose(number - 1, false);
}

// Works in two halves: the recipe list, the flight and the verdict are settled at once, the swap
// of the big mould follows when the flight ends.
void P015_05::choose(int index, bool withSound) {
    stopFingerTip();
    // Replaces the earlier choice in the recipe list: after mould 2, choosing mould 4 takes out 2
    // and adds 4.
    delIndexFromBranchRecipeList(chosenTag_);
    chosenTag_ = index;
    addIndexToBranchRecipeList(index);

    GXSprite* mould = shelfMoulds_[static_cast<size_t>(index)];
    GXLayer* big = bigMoulds_[static_cast<size_t>(index)];
    GXSprite* flying = GXSprite::create(numbered(kMouldPictureFormat, index + 1), true);
    // Without the picture only the flight is lost; the delayed swap below still runs.
    if (flying) {
        _sceneJson->addChild(flying, kFlyingZOrder);
        flying->setScale(mould->getScale());
        flying->setPosition(_sceneJson->convertToNodeSpace(cooking::worldPositionOf(mould)));
        // Mould 0 marks the landing place for each flight, even when it is hidden behind a later
        // choice.
        const Vec2 to = cooking::placeOf(bigMoulds_[0], flying);
        // The arc is as high as the two big moulds lie apart. For mould 0 both are the same node,
        // so the height is 0 and the picture flies straight.
        const float height = std::fabs(bigMoulds_[0]->getPositionY() - big->getPositionY());
        flying->runAction(engine::Spawn::create(engine::ScaleTo::create(kFlySeconds, 1.0f),
                                                engine::JumpTo::create(kFlySeconds, to, height, 1)));
    }
    // Judged anew at each choice, so changing from the wished mould to another one loses the third
    // star again.
    rightMould_ = isRightItem(mould);
    if (rightMould_) completePettips();

    // The layout owns the flying sprite and the callback runs later, so it holds a weak handle and
    // tests it at each use; a picture that failed to load is covered by the same tests.
    engine::WeakNode<GXSprite> flyingHandle(flying);
    runActionDelay(kFlySeconds, [this, index, withSound, flyingHandle] {
        if (engine::Node* sprite = flyingHandle.get()) sprite->setVisible(false);
        const char* particleFile = kMagicParticles[particleToggle_ ? 1 : 0];
        particleToggle_ = !particleToggle_;
        cooking::brownie::burstAt(particleFile, _sceneJson, bigMoulds_[0]->getPosition(), kFlyingZOrder);
        if (engine::Node* sprite = flyingHandle.get()) sprite->removeFromParent();
        // All are hidden before the chosen one is shown, so it does not matter which was visible,
        // or whether the same mould was chosen twice.
        for (GXLayer* other : bigMoulds_) other->setVisible(false);
        shelfBusy_ = false;
        GXLayer* shown = bigMoulds_[static_cast<size_t>(index)];
        shown->setVisible(true);
        if (withSound) Common::sound.play(kChosenSound);
        Interaction::show(shown, kChosenShow, 0.0f, 1.0f, 0.3f, nullptr, nullptr);
        engine::Node* batter = shown->getChildByName(kBatterName);
        // Only the mould that was poured into had its batter scaled up; the others get full-size
        // batter directly.
        batter->setScale(1.0f);
        batter->setVisible(true);
        currentMould_ = index;
    });
}

// ---- next ----

void P015_05::onNextButtonClick(engine::Node* node, GXTouchEvent* event) {
    // The flag is set at the tap but the mould index only when the mould lands: a Next in between would hand
    // over the old mould with the new star result.
    if (shelfBusy_ || leaving_) return;
    // Set before anything else so that a second tap on Next, or an unlock arriving during the 2 s
    // wait, cannot change the result.
    leaving_ = true;
    PBase::onNextButtonClick(node, event);
    stopFingerTip();
    hidePettips();
    GameSaveData* state = GameSaveData::getInstance();
    // Stores the mould that has landed, as a list of one index.
    state->setP015_05Bound({currentMould_});
    // The third star is lit only for the wished mould; the stored count is what the baking step
    // lights on entry.
    if (rightMould_) {
        if (_starProgressBar) _starProgressBar->lightToStar(kRightStars, true, true);
        state->setP015_05Index(kRightStars);
    } else {
        state->setP015_05Index(kWrongStars);
    }
    // The page stays up until the next step opens, so the shelf is closed to further choices.
    for (GXSprite* mould : shelfMoulds_) mould->setEnabled(false, true);
    cooking::brownie::burstAt(kStarParticle, _sceneJson, target_->getPosition(), kFlyingZOrder);
    Common::sound.play(kNextSound);
    cooking::brownie::openStepAfter(this, kNextStepAfter, GAME_BROWNIE_6);
}

namespace {
// An object at namespace scope: its constructor runs during static initialisation and receives
// both functions for this game number, with no call needed elsewhere in the code here.
const PLoader registration(GAME_BROWNIE_5, &P015_05::createSceneNode, &P015_05::asyncLoadSceneResource);
}  // namespace
