/*
 * Shows a room of rewards that unlock by level and can be dragged to places that are saved.
 * initReward gives each sprite its index as tag, and that tag links it to its saved place and to
 * the level it needs, index + 1. The gray look doubles as the lock: the touch handlers, the finger
 * hint and the overlap test all read it. On entry an optional tutorial runs first, then showReward
 * leads to unlockNewRewards, which colours the newly reached rewards and enables touch. A drop
 * rewrites the full list of places.
 */
#include "pages/P007.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "characters/GameTech.h"
#include "characters/ModelName.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSprite.h"
#include "framework/GXUtilsPayload.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/Interaction.h"

using engine::Vec2;

namespace {

// Stored texts.
constexpr const char* kEntrySeparator = ":";
// Saved places read "x|y:x|y:...", with one entry per reward in tag order.
constexpr const char* kCoordinateSeparator = "|";
constexpr const char* kGotFlag = "1";

// The layout, the tutorial and the sounds.
constexpr const char* kRewardName = "%03d";
constexpr const char* kBadgeName = "lv%03d";
constexpr const char* kTutorialPanel = "Panel_3";
constexpr const char* kTutorialPlaceholder = "mirra";
constexpr const char* kTutorialIcon = "mirraIcon";
constexpr const char* kGrabSound = "Common:010";
constexpr const char* kUnlockSound = "P007:003";
constexpr const char* kUnlockVoice = "P007:004";
constexpr const char* kTutorialVoice = "P007:001";

// The level badges.
constexpr const char* kLevelTextKey = "NeedLevelTxt:NeedLevelTxt";
// Shown at kBadgeScale, so the text ends up about 19 points high.
constexpr float kBadgeFontSize = 40.0f;
constexpr const char* kBadgeFont = "fonts/SquareAntiquaBold.ttf";
constexpr float kBadgeScale = 0.48f;
constexpr float kBadgeAcross = 0.45f;
constexpr float kBadgeUp = 0.5f;
constexpr float kBadgeDrop = 2.0f;
const engine::Color4B kBadgeColor(255, 0, 0, 255);

// The entry and the unlocking.
constexpr float kEntryDelay = 1.5f;
constexpr float kUnlockDelay = 1.5f;
constexpr const char* kUnlockParticle = "particles/unlock.plist";
constexpr int kParticleZOrder = 999999;
constexpr int kElasticPop = 3;
constexpr float kHintDelay = 3.0f;

// The finger hint.
constexpr unsigned int kHintRepeats = 429496729u;
constexpr float kHintPause = 10.0f;

// Dragging.
constexpr float kReturnSeconds = 0.2f;

/// The number of the whole text, or false for an empty, partly numeric or non-finite one.
bool readNumber(const std::string& text, float& number) {
    // strtod reads an empty text as 0 and stops at its end, which would pass the test below, so it
    // is refused here.
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // "12.50" is read to its end and accepted; "12a" stops at the letter and fails. strtod also
    // takes "inf" and "nan", which is why the value must be finite. On failure the number is left
    // as it was.
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return false;
    number = static_cast<float>(value);
    return true;
}

/// The place of a stored entry "x|y"; false unless it has exactly two readable numbers.
bool readPosition(const std::string& entry, Vec2& position) {
    std::vector<std::string> coordinates;
    // The count is tested first, so the two indexes exist when they are read. If only y is
    // unreadable, x has already been written, so the caller must ignore the position on false.
    return GameUtils::splitStringToVect(entry, coordinates, kCoordinateSeparator) == 2 &&
           readNumber(coordinates[0], position.x) && readNumber(coordinates[1], position.y);
}

std::string joined(const std::vector<std::string>& pieces) {
    std::string text;
    // The separator goes before each piece but the first, so {"a", "b"} becomes "a:b" and an empty
    // list gives an empty text.
    for (size_t i = 0; i < pieces.size(); ++i) text += (i ? kEntrySeparator : "") + pieces[i];
    return text;
}

/// The stored text's entries, exactly one per reward: missing ones are empty.
std::vector<std::string> entriesOf(const std::string& text) {
    std::vector<std::string> entries;
    if (!text.empty()) GameUtils::splitStringToVect(text, entries, kEntrySeparator);
    // Pads a short list with empty entries and cuts a long one, so callers can index by reward
    // without checking the size.
    entries.resize(P007::kRewardCount);
    return entries;
}

}  // namespace

engine::Node* P007::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P007();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P007::asyncLoadSceneResource() {
    // Nothing waits for this preload: the callback is a default one, and init loads the layout
    // itself.
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

std::string P007::positionText(const Vec2& position) {
    char text[64];
    // (12.5, -3.25) becomes "12.50|-3.25", the form readPosition takes apart again. Places are
    // thus kept to two decimals, and snprintf cuts the text rather than write past the buffer.
    std::snprintf(text, sizeof text, "%0.2f|%0.2f", position.x, position.y);
    return text;
}

GameNumber P007::getGameNumber() const { return GAME_REWARD_ROOM; }

bool P007::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P007: no layout %s", kLayoutFile);
        return false;
    }
    initReward();

    GXLayer* panel = _sceneJson->getSubLayer(kTutorialPanel);
    if (!GameSaveData::getInstance()->getIsP007ShowGameTech()) {
        // Made only while the save says the tutorial has not been shown. It may still be null, and
        // the entry then goes straight to the rewards.
        tutorialOverlay = GameTech::create(panel, kTutorialPlaceholder, MODEL_MIRRA, kTutorialIcon);
        if (tutorialOverlay) addChild(tutorialOverlay);
    }
    // The panel supplies the tutorial's nodes, so it is hidden only when there is no overlay to
    // use them.
    if (!tutorialOverlay && panel) panel->setVisible(false);
    return true;
}

void P007::initReward() {
    const std::string stored = GameSaveData::getInstance()->getRewardsPos();
    // The page stores ten places; a shorter or broken text keeps the layout's place for what it lacks.
    const std::vector<std::string> storedPlaces = entriesOf(stored);
    // Fills each slot with a readable place first, so the joined text keeps one entry per reward
    // even if the layout lacks some.
    positions.assign(kRewardCount, positionText(Vec2::ZERO));
    for (int i = 0; i < kRewardCount; ++i) {
        GXSprite* reward = _sceneJson->getSubSprite(gxpayload::format(kRewardName, i + 1));
        if (!reward) {
            engine::log("P007: the layout has no reward \"%s\"", gxpayload::format(kRewardName, i + 1).c_str());
            // Keeps the saved place of a reward the layout lacks, so the next save does not
            // overwrite it with zeros.
            if (!storedPlaces[i].empty()) positions[i] = storedPlaces[i];
            continue;
        }
        reward->setGrayEnabled(true, false);
        // The tag, not the place in the rewards list, is the reward's index: the two differ once a
        // reward has been skipped.
        reward->setTag(i);
        rewards.push_back(reward);
        // A second list for the hint to shuffle, which leaves the order of rewards alone.
        shuffledRewards.push_back(reward);

        Vec2 place;
        // An unreadable entry leaves the sprite where the layout put it, and the next line records
        // whichever place it now has.
        if (!stored.empty() && readPosition(storedPlaces[i], place)) reward->setPosition(place);
        positions[i] = positionText(reward->getPosition());

        // Touch stays off until unlockNewRewards has run, so nothing can be dragged during the
        // tutorial or the delays.
        reward->setEnabled(false, true);
        reward->noClickMoveEffect();
        reward->setOnTouchAble(
            [this](engine::Node* node, GXTouchEvent* event) { return onRewardTouchAble(node, event); });
        reward->setOnWillMoveTo(
            [this](engine::Node* node, GXTouchEvent* event) { return onRewardWillMoveTo(node, event); });
        reward->setOnTouchEnded([this](engine::Node* node, GXTouchEvent* event) { onRewardTouchEnded(node, event); });
        initBadge(reward, i);
    }

    // Only rewards unlocked on an earlier visit get their colour here, without effects. With a
    // last level of 3 these are tags 0 to 2; newer ones stay gray for unlockNewRewards to show.
    const int lastLevel = GameSaveData::getInstance()->getLastLevel();
    for (GXSprite* reward : rewards)
        if (reward->getTag() < lastLevel) unlockLook(reward);
}

void P007::initBadge(GXSprite* reward, int index) {
    engine::Node* badge = reward->getChildByName(gxpayload::format(kBadgeName, index + 1));
    if (!badge) {
        engine::log("P007: reward %d has no level badge", index + 1);
        return;
    }
    engine::Label* label = engine::Label::createWithSystemFont(
        messageText(kLevelTextKey) + std::to_string(index + 1), "", kBadgeFontSize, engine::Size::ZERO,
        engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
    label->setTTFConfig(engine::TTFConfig(kBadgeFont, kBadgeFontSize));
    label->setScale(kBadgeScale);
    const engine::Size size = badge->getContentSize();
    // On a badge of 100 by 60 the text lies at (45, 28), a little left of and below the centre.
    label->setPosition(Vec2(size.width * kBadgeAcross, size.height * kBadgeUp - kBadgeDrop));
    label->setTextColor(kBadgeColor);
    badge->addChild(label);
    // Lets unlockLook find the badge later without building its name again.
    reward->setUserRef(badge);
}

void P007::unlockLook(GXSprite* reward) {
    reward->setGrayEnabled(false, true);
    // Without a badge the reference is null, the cast gives null and nothing is removed.
    if (auto* badge = dynamic_cast<engine::Node*>(reward->getUserRef())) badge->removeFromParent();
}

// ---- entry and unlocking ----

void P007::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // The base class's entry has run by now. Without a tutorial the unlocking comes 3.0 s after
    // the transition, from this delay plus the one in showReward.
    runActionDelay(kEntryDelay, [this] {
        if (!tutorialOverlay) {
            showReward();
            return;
        }
        tutorialOverlay->showBubble(GAME_REWARD_ROOM, [this] {
            // Saved from the bubble's callback and not at creation, so leaving the page earlier
            // does not count as having seen the tutorial.
            GameSaveData::getInstance()->setIsP007ShowGameTech(true);
            tutorialOverlay->FadeOut();
            showReward();
        });
    });
}

void P007::showReward() {
    runActionDelay(kUnlockDelay, [this] { unlockNewRewards(); });
}

void P007::unlockNewRewards() {
    GameSaveData* state = GameSaveData::getInstance();
    std::vector<std::string> flags = entriesOf(state->GotRewards());
    const int level = state->getRoleLevel();
    // Must be read before the next line overwrites it, or no reward would count as new.
    const int lastLevel = state->getLastLevel();
    state->setLastLevel(level);

    bool unlocked = false;
    for (std::string& flag : flags) flag = kGotFlag;
    for (GXSprite* reward : rewards) {
        const int i = reward->getTag();
        // Picks the levels gained since the last visit: going from 3 to 5 unlocks tags 3 and 4,
        // which need levels 4 and 5. If the level is unchanged the range is empty.
        if (lastLevel <= i && i < level) {
            GameUtils::playParticle(reward, kUnlockParticle, Vec2::ZERO, kParticleZOrder, true);
            unlockLook(reward);
            Interaction::show(reward, kElasticPop, 0.0f, 1.0f, 0.3f, nullptr, nullptr);
            unlocked = true;
        }
        // Locked rewards are enabled too, so that touching one can open the level dialog.
        reward->setEnabled(true, true);
    }
    // Played once however many rewards were unlocked. The voice is left out while the tutorial's
    // voice is still speaking.
    if (unlocked) {
        Common::sound.play(kUnlockSound);
        if (!Common::sound.isPlaying(kTutorialVoice)) Common::sound.play(kUnlockVoice);
    }
    state->setRewards(joined(flags));
    // Comes after the loop, so rewards that have just been unlocked can be picked for the hint.
    randomPlayTipFinger1(kHintDelay);
}

// ---- the finger hint ----

void P007::randomPlayTipFinger1(float delay) {
    // Shuffling and taking the first coloured reward gives a random unlocked one. If all are gray,
    // no hint is shown.
    GameUtils::MakeRandomVector(shuffledRewards);
    for (GXSprite* reward : shuffledRewards) {
        if (reward->isGrayEnabled()) continue;
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        fingerHint = HVTipHelper::playFingerDragTip(
            _sceneJson, _sceneJson->convertToNodeSpace(reward->getPositionWorld()),
            _sceneJson->convertToNodeSpace(Vec2(window.width / 2, window.height / 2)), delay, kHintRepeats, nullptr,
            0.0f, kHintPause);
        return;
    }
}

void P007::stopPlayTipFinger1() { HVTipHelper::stopFingerDragTip(_sceneJson); }

// ---- touches ----

bool P007::onRewardTouchAble(engine::Node* node, GXTouchEvent* event) {
    auto* reward = dynamic_cast<GXSprite*>(node);
    if (!reward) return false;
    // The opacity test needs the touch in the reward's own space. A touch on a transparent part is
    // refused before the hint is stopped.
    const Vec2 inReward = reward->convertToNodeSpace(event->touch->getLocation());
    if (!GameUtils::isOpacityPoint(reward, inReward, engine::Size(reward->getScaleX(), reward->getScaleY()),
                                   reward->isVisible()))
        return false;
    stopPlayTipFinger1();
    HVActionHelper::playBounceAction(reward, 1, false);
    if (reward->isGrayEnabled()) {
        GameUtils::showDialog(DIALOG_NO_LEVEL, "", nullptr, this, nullptr, false);
        // The touch is taken although the reward is locked; the move and end handlers test for
        // gray again, so it neither moves nor gets saved.
        return true;
    }
    Common::sound.play(kGrabSound);
    // onRewardTouchEnded returns the reward to this place if it is dropped on a locked one.
    reward->saveCurrentPosition();
    // The counter only grows, so the reward touched last lies above those touched before it.
    reward->setLocalZOrder(++topZOrder);
    // Keeps the reward from jumping to the finger. Grabbed at (210, 120) with the reward at (200,
    // 100), the offset is (10, 20), and a finger at (310, 220) then puts it at (300, 200).
    grabOffset = event->touch->getLocation() - reward->getPositionWorld();
    return true;
}

bool P007::onRewardWillMoveTo(engine::Node* node, GXTouchEvent* event) {
    auto* reward = dynamic_cast<GXSprite*>(node);
    if (!reward || reward->isGrayEnabled()) return false;
    // The clamp works in world space; the place is set in the parent's.
    const engine::Size size = reward->getContentRectInWorld().size;
    Vec2 world = event->touch->getLocation() - grabOffset;
    // Keeps the reward inside the visible area by half its size: 100 wide in an area from 0 to
    // 960, its x stays between 50 and 910. std::clamp needs the lower bound not to exceed the
    // upper, so the reward must fit into the area.
    world.x = std::clamp(world.x, _visibleRect.getMinX() + size.width / 2, _visibleRect.getMaxX() - size.width / 2);
    world.y = std::clamp(world.y, _visibleRect.getMinY() + size.height / 2, _visibleRect.getMaxY() - size.height / 2);
    reward->setPosition(reward->getParent()->convertToNodeSpace(world));
    // The position has been set above, so false is returned after a successful move as well.
    return false;
}

void P007::onRewardTouchEnded(engine::Node* node, GXTouchEvent* /*event*/) {
    auto* reward = dynamic_cast<GXSprite*>(node);
    if (!reward || reward->isGrayEnabled()) return;
    if (isTouchGrayReward(reward)) {
        // The old place is still the one in positions, so nothing needs saving here.
        reward->restoreSavedPosition(kReturnSeconds);
        return;
    }
    positions[reward->getTag()] = positionText(reward->getPosition());
    // The whole list is written after each accepted drop, because the save holds all places in one
    // text.
    GameSaveData::getInstance()->setRewardsPos(joined(positions));
}

bool P007::isTouchGrayReward(engine::Node* node) const {
    // Only gray rewards block a drop; unlocked ones may overlap each other. The dragged node is
    // left out of its own test, and the first overlap settles the answer.
    for (GXSprite* other : rewards)
        if (other != node && other->isGrayEnabled() &&
            GameUtils::isNodeIntersectOtherNode(node, other, engine::Size(1, 1),
                                                engine::Size(other->getScaleX(), other->getScaleY())))
            return true;
    return false;
}

namespace {
// Registers the page during static initialisation, together with its preload function.
const PLoader registration(GAME_REWARD_ROOM, &P007::createSceneNode, &P007::asyncLoadSceneResource);
}  // namespace
