#include "cooking/toast/P009_04.h"

#include <algorithm>
#include <functional>
#include <new>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "config/ConfigDataTemplate.h"
#include "config/P009patternConfig.h"
#include "engine/Touch.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/Interaction.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p009_toast004.json";

// Nodes of the layout.
constexpr const char* kBowlName = "spine_machine_huhu";
constexpr const char* kMachineName = "spine_machine";
constexpr const char* kBoardName = "pop";
constexpr const char* kDisplayName = "light";
constexpr const char* kBigBowlName = "spine_huhu_big";
constexpr const char* kDisplayParticleNames[] = {"Particle_3", "Particle_4", "Particle_5"};
constexpr const char* kShelfName = "shelf";
constexpr const char* kBottlesName = "bottles";
constexpr const char* kFrameName = "frame";
constexpr const char* kIconNames[] = {"tips001", "tips002", "tips003"};
constexpr const char* kBowlShadowName = "potshadow";

// Skeleton animations.
constexpr const char* kIdleAnimation = "aniIdle";
constexpr const char* kWorkAnimation = "aniWork";
constexpr int kTrack = 0;

/// Holder i's anchor, picture, drop zone and sparkle, and the machine's bone they ride on (not in bone-name
/// order).
struct HolderRow {
    const char* anchor;
    const char* picture;
    const char* dropZone;
    const char* sparkle;
    const char* bone;
};
constexpr HolderRow kHolderRows[P009_04::kHolderCount] = {
    {"slot001", "place001", "Panel_001", "hint001", "bottle1"},
    {"slot002", "place002", "Panel_002", "hint002", "bottle3"},
    {"slot003", "place003", "Panel_003", "hint003", "bottle2"},
};
const Vec2 kDropZoneAnchor(0.5f, 0.5f);

// Pictures, skins and particles.
constexpr const char* kBottlePicture = "game/03_minigames/p009/bottle/";
constexpr const char* kBottleIconPicture = "game/03_minigames/p009/bottleicon/";
constexpr const char* kPictureSuffix = ".png";
constexpr const char* kSkinPrefix = "mixdone";
constexpr const char* kMagicParticle = "magic";
constexpr const char* kMachineParticle = "machine";
constexpr const char* kPatternParticle = "pattern";
constexpr const char* kCircleParticle = "circle003";
constexpr const char* kCompleteParticle = "complete";
constexpr int kParticleZOrder = 200;

// Action tags of the page's delayed calls.
constexpr int kTagHint = 15246;
constexpr int kTagFirstHint = 15247;
constexpr int kTagBoardVoice = 15248;

// Set-up.
constexpr float kBoardStartScale = 0.1f;
constexpr int kPatternCount = 6;
constexpr int kBottleCount = 5;

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr int kStarsSoFar = 2;
constexpr const char* kMoveInSound = "Common:007";
constexpr float kMoveInSeconds = 0.5f;
constexpr float kMachineVoiceAfter = 0.9f;
constexpr const char* kMachineVoice = "P009:016";
constexpr float kMachineAfter = 0.5f;
constexpr float kBoardAfter = 2.0f;
constexpr const char* kBoardSound = "Common:popup";
constexpr float kBoardGrowSeconds = 0.5f;
constexpr float kBoardGrowScale = 1.2f;
constexpr float kBoardSettleSeconds = 0.2f;
constexpr const char* kBoardVoice = "P009:014";
constexpr float kBoardVoicePause = 10.0f;

// Pattern pick.
constexpr const char* kPickPatternSound = "Common:071";
constexpr TRAniTypeTip kWiggle = 4;
constexpr float kWiggleUnit = 1.0f;
constexpr float kBoardFadeSeconds = 0.5f;
constexpr float kShelfAfter = 1.5f;
constexpr float kShelfInSeconds = 0.5f;

// Shelf.
constexpr float kMoveInDelay = 0.5f;
constexpr const char* kShelfSound = "P009:013";
constexpr int kMoveInSoundKind = 0;
constexpr uint8_t kOpaque = 255;
constexpr float kIconFadeSeconds = 0.5f;
/// The wanted frame's children in the order they fade in, each after its delay.
constexpr std::pair<const char*, float> kFrameFadeIns[] = {
    {"tips001", 0.5f}, {"frame001", 1.0f}, {"tips002", 1.5f}, {"frame002", 2.0f}, {"tips003", 2.5f},
};
constexpr float kShelfReadyAfter = 3.0f;
constexpr float kFrameSettleSeconds = 0.5f;
constexpr float kFirstHintAfter = 2.0f;

// Bottles.
constexpr int kCloneAboveSlot = 10;
constexpr const char* kPickSound = "Common:010";
constexpr float kLiftSeconds = 0.1f;
constexpr int kWrongWiggles = 2;
constexpr float kTipPause = 5.0f;
constexpr const char* kWrongSound = "P009:018";
constexpr float kShelfScale = 0.65f;
constexpr float kHeldScale = 1.0f;
const engine::Size kWholeSize(1, 1);
constexpr const char* kDropSound = "P009:008";
constexpr TRAniTypeTip kPulse = 0;
constexpr float kMoveOutDelay = 0.5f;
constexpr float kMoveOutSeconds = 0.5f;
constexpr float kFrameFadeSeconds = 0.5f;
constexpr float kMachineActionAfter = 0.5f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kFlyBackSpeed = 1000.0f;

// Machine.
constexpr const char* kMachineSound = "Common:083";
constexpr float kToDisplaySeconds = 0.5f;
constexpr float kWorkAfter = 0.5f;
constexpr const char* kWorkingSound = "P009:010";
constexpr float kParticleAboveBowl = 300.0f;
constexpr const char* kPatternSound = "P009:011";
constexpr float kBowlFlightSeconds = 1.0f;
constexpr float kCircleAboveDisplay = 20.0f;
constexpr const char* kDisplaySound = "Common:090";
constexpr float kCompleteAfter = 2.5f;
constexpr const char* kCompleteSound = "Common:091";
constexpr float kNextStepAfter = 2.0f;

// Hints.
constexpr float kHintAgainAfter = 5.0f;
constexpr unsigned int kHintRepeatForever = 4294967294u;
constexpr float kHintPause = 5.0f;

std::string numbered(const char* prefix, int number, const char* suffix = "") {
    return GXUtils::stringAddInt(prefix, number, 3) + suffix;
}

}  // namespace

engine::Node* P009_04::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P009_04();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

GameNumber P009_04::getGameNumber() const { return GAME_TOAST_4; }

bool P009_04::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    return ready_;
}

void P009_04::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!_sceneJson) {
        engine::log("P009_04: layout \"%s\" cannot be built", file.c_str());
        return;
    }
    ready_ = initdata();
    if (!ready_) return;
    initPos();
    inithide();
    initPlaces();
    initHints();
    addEvent4Pop();
    setEnabled4Pop(false);
}

// ---- set-up ----

bool P009_04::initdata() {
    GXLayerJson* layout = _sceneJson;
    busy_ = hintShown_ = dropped_ = false;
    bowl_ = layout->getSubSkeleton(kBowlName);
    machine_ = layout->getSubSkeleton(kMachineName);
    board_ = layout->getSubSprite(kBoardName);
    display_ = layout->getSubSprite(kDisplayName);
    bigBowl_ = display_ ? dynamic_cast<GXSkeletonAnimation*>(display_->getChildByName(kBigBowlName)) : nullptr;
    shelf_ = layout->getSubSprite(kShelfName);
    bottles_ = layout->getSubLayer(kBottlesName);
    frame_ = layout->getSubSprite(kFrameName);
    bowlShadow_ = layout->getSubSprite(kBowlShadowName);
    std::vector<std::pair<const void*, std::string>> required = {
        {bowl_, kBowlName},     {machine_, kMachineName}, {board_, kBoardName},       {display_, kDisplayName},
        {bigBowl_, kBigBowlName}, {shelf_, kShelfName},   {bottles_, kBottlesName},   {frame_, kFrameName},
        {bowlShadow_, kBowlShadowName},
    };
    for (const char* name : kDisplayParticleNames)
        required.emplace_back(display_ ? display_->getChildByName(name) : nullptr, name);
    for (int k = 0; k < kHolderCount; ++k) {
        const HolderRow& row = kHolderRows[k];
        Holder& holder = holders_[static_cast<size_t>(k)];
        anchors_[static_cast<size_t>(k)] = layout->getChildByName(row.anchor);
        holder.sprite = layout->getSubSprite(row.picture);
        holder.dropZone = layout->getSubLayer(row.dropZone);
        holder.sparkle = layout->getSubParticle(row.sparkle);
        required.emplace_back(anchors_[static_cast<size_t>(k)], row.anchor);
        required.emplace_back(holder.sprite, row.picture);
        required.emplace_back(holder.dropZone, row.dropZone);
        required.emplace_back(holder.sparkle, row.sparkle);
    }
    for (int n = 1; n <= kPatternCount; ++n)
        required.emplace_back(board_ ? dynamic_cast<GXSprite*>(board_->getChildByName(numbered("", n))) : nullptr,
                              numbered("pop/", n));
    for (int n = 1; n <= kBottleCount; ++n)
        required.emplace_back(bottles_ ? dynamic_cast<GXSprite*>(bottles_->getChildByName(numbered("", n))) : nullptr,
                              numbered("bottles/", n));
    for (const char* name : kIconNames)
        required.emplace_back(frame_ ? dynamic_cast<GXSprite*>(frame_->getChildByName(name)) : nullptr, name);
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P009_04: layout \"%s\" has no node \"%s\"", kLayoutFile, name.c_str());
        return false;
    }
    for (int k = 0; k < kHolderCount; ++k)
        machine_->bindNodeToBone(anchors_[static_cast<size_t>(k)], kHolderRows[k].bone, Vec2::ZERO, false, 0.0f, false,
                                 1.0f);
    return true;
}

void P009_04::initPos() {
    for (GXBase* node : std::initializer_list<GXBase*>{bowl_, machine_, shelf_, bottles_}) node->saveCurrentPosition();
    bowl_->setPositionY(bowl_->getPositionY() - _winSize.height);
    machine_->setPositionY(machine_->getPositionY() + _winSize.height);
    shelf_->setPositionX(shelf_->getPositionX() + _winSize.width);
    bottles_->setPositionX(bottles_->getPositionX() + _winSize.width);
}

void P009_04::inithide() {
    board_->setScale(kBoardStartScale);
    board_->setVisible(false);
    display_->setVisible(false);
    frame_->setOpacity(0);
    for (engine::Node* child : frame_->getChildren()) child->setOpacity(0);
    bowlShadow_->setVisible(false);
}

void P009_04::initPlaces() {
    for (Holder& holder : holders_) {
        holder.sprite->setVisible(false);
        holder.free = true;
        holder.dropZone->setIgnoreAnchorPointForPosition(true);
        holder.dropZone->setAnchorPoint(kDropZoneAnchor);
    }
}

void P009_04::initHints() {
    for (Holder& holder : holders_) holder.sparkle->stopSystem();
}

void P009_04::addEvent4Pop() {
    for (int n = 1; n <= kPatternCount; ++n) {
        auto* item = dynamic_cast<GXSprite*>(board_->getChildByName(numbered("", n)));
        item->setTag(n);
        item->noClickMoveEffect();
        item->setOnClick([this, item](engine::Node*, GXTouchEvent*) {
            stopActionByTag(kTagBoardVoice);
            popClicked(item);
        });
    }
}

void P009_04::setEnabled4Pop(bool enabled) {
    for (int n = 1; n <= kPatternCount; ++n)
        dynamic_cast<GXSprite*>(board_->getChildByName(numbered("", n)))->setEnabled(enabled, true);
}

// ---- the pattern ----

void P009_04::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kStarsSoFar, false, true);
    }
    if (ready_) beginGame();
}

void P009_04::beginGame() {
    Common::sound.play(kMoveInSound);
    bowl_->runAction(engine::Sequence::create(engine::MoveTo::create(kMoveInSeconds, bowl_->getSavedPosition()),
                                              engine::CallFunc::create([this] {
                                                  bowl_->playAnimation(kIdleAnimation, true, kTrack);
                                                  bowlShadow_->setVisible(true);
                                              })));
    runActionDelay(kMachineVoiceAfter, [] { Common::sound.play(kMachineVoice); });
    machine_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kMachineAfter), engine::CallFunc::create([] { Common::sound.play(kMoveInSound); }),
        engine::MoveTo::create(kMoveInSeconds, machine_->getSavedPosition()),
        engine::CallFunc::create([this] { machine_->playAnimation(kIdleAnimation, true, kTrack); })));
    if (isNeedShowPettips(board_)) showPettips();
    runActionDelay(kBoardAfter, [this] {
        board_->setVisible(true);
        Common::sound.play(kBoardSound);
        board_->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kBoardGrowSeconds, kBoardGrowScale),
            engine::ScaleTo::create(kBoardSettleSeconds, 1.0f), engine::CallFunc::create([this] {
                setEnabled4Pop(true);
                engine::Action* voice = engine::RepeatForever::create(
                    engine::Sequence::create(engine::CallFunc::create([] { Common::sound.play(kBoardVoice); }),
                                             engine::DelayTime::create(kBoardVoicePause)));
                voice->setTag(kTagBoardVoice);
                runAction(voice);
            })));
    });
}

void P009_04::popClicked(GXSprite* item) {
    if (isRightItem(item)) {
        GameSaveData::getInstance()->setFull3Love(true);
        completePettips();
    } else {
        hidePettips();
    }
    const int pattern = item->getTag();
    addIndexToBranchRecipeList(pattern - 1);
    setEnabled4Pop(false);
    if (engine::ParticleSystemQuad* magic = HVUtils::playParticle(kMagicParticle, board_, kParticleZOrder))
        magic->setPosition(item->getPosition());
    Common::sound.play(kPickPatternSound);
    GameSaveData::getInstance()->setColorUWant(pattern);
    const std::string skin = numbered(kSkinPrefix, pattern);
    bowl_->setSkin(skin);
    bigBowl_->setSkin(skin);
    getDateByKey(numbered("", pattern));
    Interaction::tip(item, kWiggle, 0.0f, 0, false, 0.0f, kWiggleUnit, nullptr,
                     engine::CallFunc::create([this] { closePop(); }));
}

void P009_04::getDateByKey(const std::string& patternId) {
    P009patternConfig::InitData();
    rightBottles_.clear();
    const P009patternConfig* row = ConfigDataTemplate<P009patternConfig>::find(patternId);
    if (!row) {
        engine::log("P009_04: no pattern \"%s\"", patternId.c_str());
        return;
    }
    // Used from the third part backwards.
    for (const std::string* part : {&row->part3, &row->part2, &row->part1})
        rightBottles_.push_back(P009patternConfig::partNumber(*part));
}

void P009_04::closePop() {
    board_->runAction(engine::Sequence::create(
        engine::FadeOut::create(kBoardFadeSeconds), engine::Hide::create(), engine::DelayTime::create(kShelfAfter),
        engine::CallFunc::create([this] { createShelf(); }), engine::DelayTime::create(kShelfInSeconds),
        engine::CallFunc::create([this] { afterShelfIn(); })));
}

// ---- the shelf and the bottles ----

void P009_04::createShelf() {
    std::vector<bool> used(kBottleCount + 1, false);
    for (int k = 1; k <= kBottleCount; ++k) {
        auto* bottle = dynamic_cast<GXSprite*>(bottles_->getChildByName(numbered("", k)));
        bottle->saveCurrentPosition();
        int number = 0;
        do number = GXUtils::randomInt(kBottleCount) + 1;
        while (used[static_cast<size_t>(number)]);
        used[static_cast<size_t>(number)] = true;
        bottle->loadSpriteTexture(numbered(kBottlePicture, number, kPictureSuffix), false, true);
        bottle->setTag(number);
    }
    moveInItem(shelf_, shelf_->getPosition(), shelf_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
               [] { Common::sound.play(kShelfSound); }, kMoveInSoundKind);
    moveInItem(bottles_, bottles_->getPosition(), bottles_->getSavedPosition(), kMoveInDelay, kMoveInSeconds, nullptr,
               kMoveInSoundKind);
}

void P009_04::afterShelfIn() {
    initHintIcon();
    frame_->setOpacity(kOpaque);
    HVActionHelper::playBounceAction(frame_, 1, false);
    for (const auto& [name, delay] : kFrameFadeIns)
        if (engine::Node* child = frame_->getChildByName(name))
            child->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                      engine::FadeIn::create(kIconFadeSeconds)));
    runActionDelay(kShelfReadyAfter, [this] {
        frame_->stopAllActions();
        frame_->runAction(engine::ScaleTo::create(kFrameSettleSeconds, 1.0f));
        for (Holder& holder : holders_) holder.sparkle->resetSystem();
        addEvent4Shelf();
        runActionDelay(kFirstHintAfter, [this] { hint(); })->setTag(kTagFirstHint);
    });
}

void P009_04::initHintIcon() {
    for (size_t k = 0; k < rightBottles_.size() && k < std::size(kIconNames); ++k)
        dynamic_cast<GXSprite*>(frame_->getChildByName(kIconNames[k]))
            ->loadSpriteTexture(numbered(kBottleIconPicture, rightBottles_[k], kPictureSuffix), false, true);
}

void P009_04::addEvent4Shelf() {
    for (int k = 1; k <= kBottleCount; ++k) {
        auto* bottle = dynamic_cast<GXSprite*>(bottles_->getChildByName(numbered("", k)));
        bottle->noClickMoveEffect();
        bottle->setOnTouchAble([this](engine::Node* node, GXTouchEvent* event) { return thingTouch(node, event); });
        bottle->setOnWillMoveTo([this](engine::Node* node, GXTouchEvent* event) { return thingMove(node, event); });
        bottle->setOnTouchEnded([this](engine::Node* node, GXTouchEvent*) { thingEnded(node); });
    }
}

void P009_04::setEnabled4Bottles(bool enabled) {
    for (int k = 1; k <= kBottleCount; ++k)
        dynamic_cast<GXSprite*>(bottles_->getChildByName(numbered("", k)))->setEnabled(enabled, true);
}

bool P009_04::isRightBottle(int number) const {
    return std::find(rightBottles_.begin(), rightBottles_.end(), number) != rightBottles_.end();
}

GXSprite* P009_04::bottleOf(int number) const { return dynamic_cast<GXSprite*>(bottles_->getChildByTag(number)); }

bool P009_04::thingTouch(engine::Node* node, GXTouchEvent* event) {
    auto* bottle = dynamic_cast<GXSprite*>(node);
    busy_ = true;
    dropped_ = false;
    stopActionByTag(kTagHint);
    stopActionByTag(kTagFirstHint);
    // The clone shows the bottle above the machine while the hidden bottle itself is dragged.
    const int cloneZOrder = anchors_[0]->getLocalZOrder() + kCloneAboveSlot;
    if (GXBase* clone = bottle->cloneToNode(_sceneJson, cloneZOrder, false, true)) {
        clone->followNode(bottle, Vec2::ZERO, true, true);
        bottle->setUserObject(clone->nodeInstance());
    }
    bottle->setVisible(false);
    setEnabled4Bottles(false);
    if (hintShown_) closeHint();
    if (isRightBottle(bottle->getTag())) {
        Common::sound.play(kPickSound);
        // Up and to the left of the finger, so that it is not hidden under it.
        const Vec2 touch = event->touch->getLocation();
        const Vec2 lifted(touch.x - bottle->getContentSize().width, touch.y + bottle->getBoundingBox().size.height);
        bottle->runAction(engine::MoveTo::create(kLiftSeconds, bottle->getParent()->convertToNodeSpace(lifted)));
    }
    return true;
}

bool P009_04::thingMove(engine::Node* node, GXTouchEvent* event) {
    auto* bottle = dynamic_cast<GXSprite*>(node);
    if (!isRightBottle(bottle->getTag())) {
        Interaction::tip(bottle, kWiggle, 0.0f, kWrongWiggles, false, kTipPause, kWiggleUnit, nullptr, nullptr);
        Common::sound.play(kWrongSound);
        bottle->setScale(kShelfScale);
        bottle->endThisTouch(event->touch);
        return false;
    }
    bottle->setScale(kHeldScale);
    // Tested where this move puts the bottle, so that a release right on a holder counts.
    bottle->setPosition(event->x, event->y);
    for (int k = 0; k < kHolderCount; ++k) {
        const Holder& holder = holders_[static_cast<size_t>(k)];
        if (holder.free && GameUtils::isNodeIntersectOtherNode(bottle, holder.dropZone, kWholeSize, kWholeSize)) {
            drop(k, bottle, event);
            break;
        }
    }
    return true;
}

void P009_04::drop(int k, GXSprite* bottle, GXTouchEvent* event) {
    Holder& holder = holders_[static_cast<size_t>(k)];
    dropped_ = true;
    holder.free = false;
    rightBottles_.erase(std::find(rightBottles_.begin(), rightBottles_.end(), bottle->getTag()));
    bottle->endThisTouch(event->touch);
    setEnabled4Bottles(false);
    machine_->bindNodeToBone(holder.sprite, kHolderRows[k].bone, Vec2::ZERO, false, 0.0f, false, 1.0f);
    if (auto* clone = dynamic_cast<engine::Node*>(bottle->getUserObject())) clone->setVisible(false);
    Common::sound.play(kDropSound);
    holder.sparkle->stopSystem();
    hideAndShow(holder.sprite, bottle);
}

void P009_04::hideAndShow(GXSprite* holder, GXSprite* bottle) {
    holder->setSpriteFrame(bottle->getSpriteFrame());
    holder->setVisible(true);
    Interaction::tip(holder, kPulse, 0.0f, 0, false, kTipPause, kWiggleUnit, nullptr, nullptr);
    bottle->setVisible(false);
    if (!rightBottles_.empty()) {
        setEnabled4Bottles(true);
        busy_ = false;
        screenTouch();
        return;
    }
    for (engine::Node* node : std::initializer_list<engine::Node*>{shelf_, bottles_}) {
        const Vec2 at = node->getPosition();
        moveOutItem(node, at, Vec2(at.x + _winSize.width, at.y), kMoveOutDelay, kMoveOutSeconds, nullptr, 0);
    }
    frame_->runAction(engine::FadeOut::create(kFrameFadeSeconds));
    runActionDelay(kMachineActionAfter, [this] { machineAction(); });
}

void P009_04::thingEnded(engine::Node* node) {
    if (dropped_) return;
    auto* bottle = dynamic_cast<GXSprite*>(node);
    if (isRightBottle(bottle->getTag())) bottle->stopAllActions();
    const float flight = bottle->getPosition().distance(bottle->getSavedPosition()) / kFlyBackSpeed;
    bottle->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kShrinkSeconds, kShelfScale), engine::MoveTo::create(flight, bottle->getSavedPosition()),
        engine::CallFunc::create([this, bottle] {
            setEnabled4Bottles(true);
            bottle->restoreSavedZOrder();
            busy_ = false;
            screenTouch();
            if (auto* clone = dynamic_cast<engine::Node*>(bottle->getUserObject())) clone->removeFromParent();
            bottle->setUserObject(nullptr);
            bottle->setVisible(true);
        })));
}

// ---- the machine ----

void P009_04::machineAction() {
    Common::sound.play(kMachineSound);
    bowlShadow_->setVisible(false);
    const float displayX = display_->getPositionX();
    machine_->runAction(engine::MoveTo::create(kToDisplaySeconds, Vec2(displayX, machine_->getPositionY())));
    bowl_->runAction(engine::MoveTo::create(kToDisplaySeconds, Vec2(displayX, bowl_->getPositionY())));
    runActionDelay(kWorkAfter, [this] {
        machine_->setCompleteListener([this](int track, int) {
            if (track == kTrack && machine_->getAnimationName(kTrack) == kWorkAnimation) machineWorked();
        });
        bowl_->setCompleteListener([this](int track, int) {
            if (track == kTrack && bowl_->getAnimationName(kTrack) == kWorkAnimation) bowlWorked();
        });
        machine_->playAnimation(kWorkAnimation, false, kTrack);
        Common::sound.play(kWorkingSound);
        bowl_->playAnimation(kWorkAnimation, false, kTrack);
        if (engine::ParticleSystemQuad* steam = HVUtils::playParticle(kMachineParticle, _sceneJson, kParticleZOrder))
            steam->setPositionY(bowl_->getPositionY() + kParticleAboveBowl);
    });
}

void P009_04::bowlWorked() {
    if (bowlWorked_) return;
    bowlWorked_ = true;
    if (engine::ParticleSystemQuad* pattern = HVUtils::playParticle(kPatternParticle, _sceneJson, kParticleZOrder))
        pattern->setPositionY(bowl_->getPositionY() + kParticleAboveBowl);
    Common::sound.play(kPatternSound);
}

void P009_04::machineWorked() {
    if (machineWorked_) return;
    machineWorked_ = true;
    Common::sound.stop(kWorkingSound);
    const Vec2 target = _sceneJson->convertToNodeSpace(display_->convertToWorldSpace(bigBowl_->getPosition()));
    const Vec2 at = machine_->getPosition();
    moveOutItem(machine_, at, Vec2(at.x, at.y + _winSize.height), kMoveOutDelay, kMoveOutSeconds, [this, target] {
        bowl_->runAction(engine::Sequence::create(
            engine::MoveTo::create(kBowlFlightSeconds, target), engine::CallFunc::create([this] {
                display_->setVisible(true);
                if (engine::ParticleSystemQuad* circle = HVUtils::playParticle(kCircleParticle, _sceneJson, kParticleZOrder))
                    circle->setPosition(display_->getPositionX(), display_->getPositionY() + kCircleAboveDisplay);
                for (const char* name : kDisplayParticleNames)
                    if (auto* sparkle = dynamic_cast<engine::ParticleSystemQuad*>(display_->getChildByName(name)))
                        sparkle->resetSystem();
                Common::sound.play(kDisplaySound);
                bowl_->setVisible(false);
                runActionDelay(kCompleteAfter, [this] {
                    HVUtils::playParticle(kCompleteParticle, _sceneJson, kParticleZOrder);
                    Common::sound.play(kCompleteSound);
                    runActionDelay(kNextStepAfter, [] { Loading::gotoScene(GAME_TOAST_5, nullptr); });
                });
            })));
    }, 0);
}

// ---- hints ----

void P009_04::screenTouch() {
    stopActionByTag(kTagHint);
    runActionDelay(kHintAgainAfter, [this] { hint(); })->setTag(kTagHint);
}

void P009_04::hint() {
    if (busy_ || rightBottles_.empty()) return;
    // A free holder remains exactly while a right bottle does, so the draw ends.
    int k = 0;
    do k = GXUtils::randomInt(kHolderCount);
    while (!holders_[static_cast<size_t>(k)].free);
    GXSprite* bottle = bottleOf(rightBottles_.front());
    if (!bottle) return;
    const Vec2 start = bottles_->convertToWorldSpace(bottle->getPosition());
    const Vec2 end = holders_[static_cast<size_t>(k)].dropZone->getPositionWorld();
    HVTipHelper::playFingerDragTip(this, start, end, 0.0f, kHintRepeatForever, nullptr, 0.0f, kHintPause);
    Interaction::tip(bottle, kPulse, 0.0f, 0, true, kTipPause, kWiggleUnit, nullptr, nullptr);
    hintShown_ = true;
}

void P009_04::closeHint() {
    HVTipHelper::stopFingerDragTip2(this);
    if (!rightBottles_.empty())
        if (GXSprite* bottle = bottleOf(rightBottles_.front())) Interaction::stopTip(bottle);
}

namespace {
// The pattern step reads its layout while it is built; the loading screen queues nothing for it.
const PLoader registration(GAME_TOAST_4, &P009_04::createSceneNode, nullptr);
}  // namespace
