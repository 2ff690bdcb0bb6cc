/*
 * Carries a topping pick through a chain of callbacks: rows that init lifted off the screen drop
 * in, a flick picks a dispenser, and the completion events of its three animation tracks lead from
 * jump to pour to shake until it returns and leaves with its row. The dispensers are disabled from
 * a touch until a release without a flick, or until the picked row has left, which keeps picks
 * apart. One row number ties together a row, its dispenser's tag and its plate picture, and tag 0
 * marks a used dispenser. The code grows at the flick, the pick count only once the row is gone,
 * and GameSaveData receives the code before the serving step opens.
 */
#include "cooking/icecream/P010_03.h"

#include <new>

#include "app/Common.h"
#include "app/GameReset.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/NumberedName.h"
#include "engine/WeakNode.h"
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
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/Interaction.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p010_icecream003.json";

// Nodes of the layout.
constexpr const char* kRowName = "line%03d";
// Row, dispenser and plate picture share one number: row 3 is "line003", holds the dispenser "003"
// and belongs to the picture "p003".
constexpr const char* kDispenserName = "%03d";
constexpr const char* kPlatePanelName = "panel_plate";
constexpr const char* kPlateName = "plate";
constexpr const char* kPlateFrontName = "plate_f";
constexpr const char* kPlatePictureName = "p%03d";

// The dispensers' animations, one track each.
constexpr const char* kJumpAnimation = "aniPull01";
constexpr const char* kPourAnimation = "aniPull02";
constexpr const char* kShakeAnimation = "aniPull03";
// The track number tells pourStepEnded which animation has just completed, so the three must stay
// distinct.
constexpr int kJumpTrack = 1;
constexpr int kPourTrack = 2;
constexpr int kShakeTrack = 3;

// Set-up.
constexpr int kPicturesAbovePlate = 2;
// Added to the front's own z order, not the plate's. The gap lets a pouring dispenser take the
// front's old z order and still be drawn behind the front.
constexpr int kFrontAbovePlate = 2;

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr int kStarsSoFar = 1;
constexpr float kRowsAfter = 1.0f;

// Rows dropping in.
constexpr float kRowDelayStep = 0.1f;
constexpr float kRowSoundAfter = 0.8f;
constexpr const char* kRowSound = "P010:%d";
constexpr float kDropSeconds = 1.0f;
// Rows fall this far past their resting place and then spring back up by the same amount.
constexpr float kOvershoot = 80.0f;
constexpr float kBounceSeconds = 0.05f;
constexpr float kFirstHintAfter = 2.0f;
constexpr const char* kChooseVoice = "P010:007";

// The flick.
constexpr const char* kTouchSound = "Common:010";
// A step counts as a flick when it is below this value: a stepY of -12 starts a pick, -10 or -4
// does not.
constexpr float kFlickStep = -10.0f;
constexpr int kPickStar = 2;

// The pour.
constexpr float kJumpUpSeconds = 0.1f;
constexpr float kJumpAcrossSeconds = 0.05f;
constexpr const char* kJumpSound = "P010:009";
constexpr const char* kPourSound = "P010:005";
constexpr float kPictureAfter = 0.3f;
constexpr const char* kDecoParticle = "deco004";
constexpr const char* kMagicParticle = "magic";
constexpr int kParticleZOrder = 200;
constexpr const char* kPouredSound = "Common:090";
constexpr float kRowLeaveSeconds = 1.0f;
constexpr float kLastPickChangeAfter = 1.0f;
constexpr float kNextChangeAfter = 0.6f;

// Hints.
constexpr int kTagHint = 8569546;
constexpr float kHintAfter = 5.0f;
constexpr int kTipKind = 0;
constexpr float kTipDelay = 0.0f;
constexpr int kTipDefaultRepeat = 0;
constexpr bool kTipForever = true;
constexpr float kTipPause = 5.0f;
constexpr float kTipTime = 1.0f;
constexpr unsigned int kHintRepeatForever = 4294967294u;
constexpr float kHintMoveTime = 0.0f;
constexpr float kHintPause = 5.0f;

// Gives 0 for an animation the skeleton lacks; a fade time derived from that goes negative and is
// raised to 0 in addThing.
float animationSeconds(const GXSkeletonAnimation* skeleton, const char* name) {
    const engine::Animation* animation = skeleton->getAnimation(name);
    return animation ? animation->getDuration() : 0.0f;
}

}  // namespace

bool P010_03::s_decoParticleNext = true;

void P010_03::resetForTesting() { s_decoParticleNext = true; }

engine::Node* P010_03::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P010_03();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

GameNumber P010_03::getGameNumber() const { return GAME_ICE_CREAM_3; }

bool P010_03::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P010_03: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    // The order matters: initThingmap looks for its pictures in the plate panel that initData
    // finds. ready_ stays false after a failure, and the entry then starts no rows.
    ready_ = initData() && initThingmap() && initVecThing();
    return ready_;
}

// ---- set-up ----

bool P010_03::initData() {
    hintShown_ = busy_ = pickStarted_ = nextAllowed_ = nextShown_ = false;
    picksDone_ = code_ = hintedRow_ = 0;
    platePanel_ = _sceneJson->getSubLayer(kPlatePanelName);
    plate_ = cooking::childOf<GXSprite>(platePanel_, kPlateName);
    plateFront_ = cooking::childOf<GXSprite>(platePanel_, kPlateFrontName);
    if (!plate_ || !plateFront_) {
        engine::log("P010_03: layout \"%s\" has no \"%s\" with \"%s\" and \"%s\"", kLayoutFile, kPlatePanelName,
                    kPlateName, kPlateFrontName);
        return false;
    }
    // Pictures take z orders upwards from here, one per pour.
    nextPictureZ_ = plate_->getLocalZOrder() + kPicturesAbovePlate;
    // The front's original z order is kept before the front is raised, because thingMove later
    // gives it to the pouring dispenser.
    plateFrontZ_ = plateFront_->getLocalZOrder();
    plateFront_->setLocalZOrder(plateFrontZ_ + kFrontAbovePlate);
    return true;
}

bool P010_03::initThingmap() {
    platePictures_.clear();
    for (int row = 1; row <= kRowCount; ++row) {
        const std::string name = cooking::numbered(kPlatePictureName, row);
        engine::Node* picture = platePanel_->getChildByName(name);
        if (!picture) {
            engine::log("P010_03: layout \"%s\" has no \"%s\" in \"%s\"", kLayoutFile, name.c_str(), kPlatePanelName);
            return false;
        }
        picture->setVisible(false);
        // Pictures are stored in row order, so row k's picture has index k - 1; addThing relies on
        // this.
        platePictures_.push_back(picture);
    }
    return true;
}

bool P010_03::initVecThing() {
    rows_.clear();
    for (int k = 1; k <= kRowCount; ++k) {
        const std::string rowName = cooking::numbered(kRowName, k);
        const std::string dispenserName = cooking::numbered(kDispenserName, k);
        GXSprite* row = _sceneJson->getSubSprite(rowName);
        auto* dispenser = cooking::childOf<GXSkeletonAnimation>(row, dispenserName.c_str());
        if (!dispenser) {
            engine::log("P010_03: layout \"%s\" has no row \"%s\" with the dispenser \"%s\"", kLayoutFile,
                        rowName.c_str(), dispenserName.c_str());
            return false;
        }
        // The resting height has to be recorded before the row is lifted below, since movemove
        // computes the drop from it.
        rows_.emplace_back(row, row->getPositionY());
        dispenser->noClickMoveEffect();
        // The tag equals the row number while the dispenser can still be picked. setEnabled4Ani
        // and hint find it by this tag, and pourStepEnded derives the picture index from it.
        dispenser->setTag(k);
        dispenser->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return selectTouch(); });
        dispenser->setOnWillMoveTo(
            [this, dispenser](engine::Node*, GXTouchEvent* event) { return selectMove(dispenser, event); });
        dispenser->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { selectEnded(); });
        // Stays disabled until the last row has landed, so a row cannot be flicked while it is
        // still falling.
        dispenser->setEnabled(false, true);
        row->setPositionY(row->getPositionY() + _winSize.height);
    }
    return true;
}

// ---- rows dropping in ----

void P010_03::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kStarsSoFar, false, true);
    }
    if (ready_) runActionDelay(kRowsAfter, [this] { movemove(); });
}

// Row i starts 0.1 s * i after the first. The sixth therefore starts at 0.5 s and lands at 1.55 s,
// after 1 s of falling and 0.05 s of bounce; its sound comes at 1.3 s, shortly before it lands.
void P010_03::movemove() {
    for (size_t i = 0; i < rows_.size(); ++i) {
        GXSprite* row = rows_[i].first;
        const int number = static_cast<int>(i) + 1;
        const float delay = kRowDelayStep * static_cast<float>(i);
        runActionDelay(delay + kRowSoundAfter, [number] { Common::sound.play(cooking::numbered(kRowSound, number)); });
        // The two moves add up to the exact way home. For a row lifted by 640, the first is -640 -
        // 80 = -720 and the second +80, together -640.
        auto* steps = engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::MoveBy::create(kDropSeconds, Vec2(0.0f, rows_[i].second - row->getPositionY() - kOvershoot)),
            engine::MoveBy::create(kBounceSeconds, Vec2(0.0f, kOvershoot)));
        // The last row is the last to land, so its sequence also opens the dispensers for all rows
        // and, 2 s later, gives the first hint and the spoken prompt.
        if (number == kRowCount) {
            steps = engine::Sequence::create(steps, engine::CallFunc::create([this] { setEnabled4Ani(true); }),
                                             engine::DelayTime::create(kFirstHintAfter), engine::CallFunc::create([this] {
                                                 hint();
                                                 Common::sound.play(kChooseVoice);
                                             }));
        }
        row->runAction(steps);
    }
}

void P010_03::setEnabled4Ani(bool enabled) {
    // A used dispenser carries tag 0 and is not found: it stays disabled.
    for (size_t i = 0; i < rows_.size(); ++i)
        if (auto* dispenser = dynamic_cast<GXBase*>(rows_[i].first->getChildByTag(static_cast<int>(i) + 1)))
            dispenser->setEnabled(enabled, true);
}

// ---- the flick ----

bool P010_03::selectTouch() {
    // Touching one dispenser disables all of them, so a second cannot be grabbed meanwhile. Both
    // the hint on show and the one still waiting under kTagHint are stopped, and busy_ holds back
    // a hint that comes by another way.
    Common::sound.play(kTouchSound);
    stopHint();
    stopActionByTag(kTagHint);
    pickStarted_ = false;
    busy_ = true;
    setEnabled4Ani(false);
    return true;
}

bool P010_03::selectMove(GXSkeletonAnimation* dispenser, GXTouchEvent* event) {
    if (pickStarted_ || event->stepY >= kFlickStep) return false;
    nextAllowed_ = false;
    // Set before the touch is ended, because selectEnded reads it: with the flag still false it
    // would enable the dispensers in the middle of a pick. It also stops further steps of the same
    // touch from picking again.
    pickStarted_ = true;
    dispenser->endThisTouch(event->touch);
    selectedIt(dispenser);
    return false;
}

// After a flick the dispensers stay disabled; goOut enables them once the row has left. A release
// without a flick gives them back at once.
void P010_03::selectEnded() {
    busy_ = false;
    if (pickStarted_) return;
    setEnabled4Ani(true);
}

// The search goes through the rows' children, so it must come before thingMove, which takes the
// dispenser out of its row.
void P010_03::selectedIt(GXSkeletonAnimation* dispenser) {
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (rows_[i].first->getChildByName(cooking::numbered(kDispenserName, number)) != dispenser) continue;
        // Appends the row number as the last decimal digit: picks of rows 3, 1 and 5 make 3, then
        // 31, then 315. One digit per pick suffices because rows end at 6.
        code_ = code_ * 10 + number;
        break;
    }
    thingMove(dispenser);
    if (_starProgressBar) _starProgressBar->lightToStar(kPickStar, true, true);
}

// ---- the pour ----

void P010_03::thingMove(GXSkeletonAnimation* dispenser) {
    // The parent has to be read before layerChange moves the dispenser into the plate panel; the
    // way back needs the row.
    engine::Node* row = dispenser->getParent();
    GameUtils::layerChange(dispenser, platePanel_, 0.0f);
    dispenser->setLocalZOrder(plateFrontZ_);
    const Vec2 plateAt = plate_->getPositionWorld();
    const engine::Size plateSize = plate_->getBoundingBox().size;
    const Vec2 dispenserAt = dispenser->getPositionWorld();
    const engine::Size dispenserSize = dispenser->getBoundingBox().size;
    // With centred anchors this puts the dispenser's left edge at the plate's middle and its
    // bottom at the plate's top. Plate at (500, 200), 100 high, and dispenser at (300, 400), 80 by
    // 120, give a jump of (240, -90), ending at (540, 310).
    const Vec2 jump(plateAt.x - dispenserAt.x + dispenserSize.width / 2,
                    plateAt.y + plateSize.height / 2 - dispenserAt.y + dispenserSize.height / 2);
    // The listener fires long after this method returns, so it holds the row weakly, and the later
    // steps test the row for null.
    engine::WeakNode<engine::Node> heldRow(row);
    dispenser->setCompleteListener([this, dispenser, heldRow, jump](int track, int) {
        pourStepEnded(dispenser, track, heldRow.get(), jump);
    });
    dispenser->runAction(engine::Sequence::create(
        engine::MoveBy::create(kJumpUpSeconds, Vec2(0.0f, jump.y)),
        engine::MoveBy::create(kJumpAcrossSeconds, Vec2(jump.x, 0.0f)), engine::CallFunc::create([dispenser] {
            dispenser->playAnimation(kJumpAnimation, false, kJumpTrack);
            Common::sound.play(kJumpSound);
        })));
}

// Each completed track starts the next stage: the jump starts the pour, the pour starts the shake,
// and the shake starts the way back. The jump vector is passed along so that the return can undo
// it exactly.
void P010_03::pourStepEnded(GXSkeletonAnimation* dispenser, int track, engine::Node* row, const Vec2& jump) {
    switch (track) {
    case kJumpTrack: {
        dispenser->playAnimation(kPourAnimation, false, kPourTrack);
        Common::sound.play(kPourSound);
        // The picture appears 0.3 s into the pour and is fully visible when the pour ends: a pour
        // of 1.5 s leaves 1.2 s for the fade.
        const float fade = animationSeconds(dispenser, kPourAnimation) - kPictureAfter;
        // Read now and captured by value, since goOut later sets the tag to 0.
        const int index = dispenser->getTag() - 1;
        runActionDelay(kPictureAfter, [this, index, fade] { addThing(index, fade); });
        break;
    }
    case kPourTrack:
        dispenser->playAnimation(kShakeAnimation, false, kShakeTrack);
        playIt();
        break;
    case kShakeTrack:
        dispenser->runAction(engine::Sequence::create(
            engine::MoveBy::create(kJumpUpSeconds, Vec2(0.0f, -jump.y)),
            engine::MoveBy::create(kJumpAcrossSeconds, Vec2(-jump.x, 0.0f)), engine::CallFunc::create([this, dispenser, row] {
                // The dispenser goes back under its row first, so that it leaves the screen as the
                // row's child.
                if (row) GameUtils::layerChange(dispenser, row, 0.0f);
                goOut(dispenser, row);
            })));
        break;
    default:
        break;
    }
}

void P010_03::addThing(int index, float fadeSeconds) {
    if (index < 0 || index >= static_cast<int>(platePictures_.size())) return;
    engine::Node* picture = platePictures_[static_cast<size_t>(index)];
    picture->setOpacity(0);
    picture->setVisible(true);
    // A later topping gets a higher z order and so covers the earlier ones.
    picture->setLocalZOrder(nextPictureZ_++);
    picture->runAction(engine::FadeIn::create(fadeSeconds > 0.0f ? fadeSeconds : 0.0f));
}

// The two particles alternate from pour to pour. The toggle is static, so a new page continues
// where the last one stopped, and it flips even when no particle could be made.
void P010_03::playIt() {
    const char* name = s_decoParticleNext ? kDecoParticle : kMagicParticle;
    if (engine::ParticleSystemQuad* particle = HVUtils::playParticle(name, this, kParticleZOrder))
        particle->setPosition(convertToNodeSpace(plate_->getPositionWorld()));
    Common::sound.play(kPouredSound);
    s_decoParticleNext = !s_decoParticleNext;
}

void P010_03::goOut(GXSkeletonAnimation* dispenser, engine::Node* row) {
    dispenser->setEnabled(false, true);
    // From here on the lookups by tag pass this dispenser over: it is neither enabled again nor
    // chosen for a hint.
    dispenser->setTag(0);
    // Blocked since the flick, the next button works again as soon as the dispenser is back, while
    // its row is still leaving.
    nextAllowed_ = true;
    if (!row) return;
    row->runAction(engine::Sequence::create(
        engine::MoveBy::create(kRowLeaveSeconds, Vec2(0.0f, _winSize.height)), engine::CallFunc::create([this] {
            ++picksDone_;
            // The third pick leaves the page without enabling the dispensers or starting another
            // hint.
            if (picksDone_ == kMostPicks) {
                handOnAndLeave(kLastPickChangeAfter);
                return;
            }
            setEnabled4Ani(true);
            if (!nextShown_) {
                showNextButton();
                nextShown_ = true;
            }
            busy_ = false;
            waitHint();
        })));
}

void P010_03::handOnAndLeave(float delay) {
    runActionDelay(delay, [this] {
        GameSaveData::getInstance()->setSelectOfThing(code_);
        Loading::gotoScene(GAME_ICE_CREAM_4, nullptr);
    });
}

void P010_03::onNextButtonClick(engine::Node* node, GXTouchEvent* event) {
    // Taps are ignored before the first pick and while a dispenser is pouring, so the scene does
    // not change in the middle of a pour.
    if (!nextAllowed_) return;
    PBase::onNextButtonClick(node, event);
    GameSaveData::getInstance()->setSelectOfThing(code_);
    runActionDelay(kNextChangeAfter, [] { Loading::gotoScene(GAME_ICE_CREAM_4, nullptr); });
}

// ---- hints ----

void P010_03::hint() {
    // Used dispensers have tag 0 and a pouring one hangs under the plate panel, so a row without a
    // free dispenser yields null and the loop draws again.
    if (busy_ || rows_.empty()) return;
    // At most three of the six rows are used or pouring at once, so a free one is always found.
    int row = 0;
    engine::Node* dispenser = nullptr;
    while (!dispenser) {
        row = 1 + GXUtils::randomInt(kRowCount);
        dispenser = rows_[static_cast<size_t>(row - 1)].first->getChildByTag(row);
    }
    hintedRow_ = row;
    Interaction::tip(dispenser, kTipKind, kTipDelay, kTipDefaultRepeat, kTipForever, kTipPause, kTipTime, nullptr,
                     nullptr);
    // Both ends are converted into the page's own space, because the dispenser and the plate have
    // different parents.
    HVTipHelper::playFingerDragTip(this, convertToNodeSpace(GXBase::convertToGXBase(dispenser)->getPositionWorld()),
                                   convertToNodeSpace(plate_->getPositionWorld()), 0.0f, kHintRepeatForever, nullptr,
                                   kHintMoveTime, kHintPause);
    hintShown_ = true;
}

// hintedRow_ keeps its value after the hint ends, so a repeated call stops the same tip again; 0
// means no hint has been given yet. The search is by name because a used dispenser has lost its
// tag.
void P010_03::stopHint() {
    hintShown_ = false;
    if (hintedRow_ == 0) return;
    if (engine::Node* dispenser =
            rows_[static_cast<size_t>(hintedRow_ - 1)].first->getChildByName(cooking::numbered(kDispenserName, hintedRow_)))
        Interaction::stopTip(dispenser);
    HVTipHelper::stopFingerDragTip2(this);
}

// Cancelling the waiting hint first leaves a single timer, so the 5 s count from the latest call.
// busy_ must be false, or hint would return without showing anything.
void P010_03::waitHint() {
    stopHint();
    stopActionByTag(kTagHint);
    busy_ = false;
    runActionDelay(kHintAfter, [this] { hint(); })->setTag(kTagHint);
}

namespace {
// The toppings step reads its layout while it is built; the loading screen queues nothing for it.
const PLoader registration(GAME_ICE_CREAM_3, &P010_03::createSceneNode, nullptr);
// The pour particle's turn outlives the page; tests start from the first.
const PageResetRegistration resetRegistration(&P010_03::resetForTesting);
}  // namespace
