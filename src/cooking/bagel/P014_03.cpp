/*
 * Control runs as a chain here: set-up parks the cards above the screen, each landing starts the
 * next card's drop, and the last landing enables the cards and begins the idle shaking. A tap and
 * a heart payment both end in `choose`, which stores the pick in the saved game state, clears away
 * the other cards and schedules the page change. Layers and cards sit in two arrays under the same
 * index, which also serves as tag and recorded variant. `ready_` keeps the entry from using cards
 * that a failed set-up did not find.
 */
#include "cooking/bagel/P014_03.h"

#include <cstdio>
#include <new>
#include <vector>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "state/HVUtils.h"
#include "ui/Interaction.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

// Assets and nodes.
constexpr const char* kLayoutFile = "game/json/p014_bagel002.json";
constexpr const char* kShapeLayerName = "shape%03d";
constexpr const char* kCardName = "card%03d";
constexpr const char* kCardItemName = "001";
constexpr const char* kCompleteParticle = "particles/complete.plist";

// Set-up.
constexpr float kCardsAway = 800.0f;

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr int kLitStars = 2;
constexpr float kMoveInAfter = 1.0f;

// Move-in.
constexpr float kCardSoundAfter = 0.4f;
// Takes the card's one-based number, so card index 0 plays `P014:0061`.
constexpr const char* kCardSound = "P014:006%d";
constexpr float kMoveInDelay = 0.3f;
constexpr float kMoveInSeconds = 0.3f;
constexpr int kMoveInSound = 0;

// Shaking.
constexpr float kShakeAngles[] = {10, -10, 8, -8, 6, -6, 4, -4, 2, -2, 1, -1, 0};
constexpr float kShakeStepSeconds = 0.5f;
constexpr float kShakePause = 2.0f;

// The choice.
constexpr int kRightIndex = 2;
constexpr int kWrongIndex = 1;
constexpr const char* kChoiceSound = "P014:007";
constexpr TRAniTypeShow kChosenShow = 3;
constexpr float kOthersFadeSeconds = 0.5f;
constexpr float kCompleteAfter = 0.5f;
constexpr int kCompleteZOrder = 499;
constexpr const char* kCompleteSound = "Common:091";
constexpr float kNextStepAfter = 2.5f;

}  // namespace

P014_03::P014_03() = default;

P014_03::~P014_03() = default;

engine::Node* P014_03::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P014_03();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P014_03::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P014_03::getGameNumber() const { return GAME_BAGEL_3; }

bool P014_03::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P014_03: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    ready_ = initGameStart();
    return ready_;
}

// ---- set-up ----

bool P014_03::initGameStart() {
    // All the lookups finish before the second loop changes anything, so a missing node fails the
    // set-up with the layout still as it was built. Names count from 1: index 0 is `card001`
    // inside `shape001`.
    for (int i = 0; i < kCards; ++i) {
        char layerName[24], cardName[24];
        std::snprintf(layerName, sizeof layerName, kShapeLayerName, i + 1);
        std::snprintf(cardName, sizeof cardName, kCardName, i + 1);
        GXLayer* layer = _sceneJson->getSubLayer(layerName);
        GXSprite* card = layer ? dynamic_cast<GXSprite*>(layer->getChildByName(cardName)) : nullptr;
        if (!card) {
            engine::log("P014_03: layout \"%s\" has no node \"%s\"", kLayoutFile, layer ? cardName : layerName);
            return false;
        }
        shapeLayers_[static_cast<size_t>(i)] = layer;
        cards_[static_cast<size_t>(i)] = card;
    }
    for (int i = 0; i < kCards; ++i) {
        GXLayer* layer = shapeLayers_[static_cast<size_t>(i)];
        GXSprite* card = cards_[static_cast<size_t>(i)];
        // The layout position has to be saved before the layer is moved up, since
        // `ShowShapeMoveIn` reads it back as the landing point.
        layer->saveCurrentPosition();
        layer->setPositionY(_visibleRect.getMaxY() + kCardsAway);
        layer->setTag(i);
        card->setTag(i);
        card->setOnTouchAble([this, i](engine::Node*, GXTouchEvent*) { return onShapeSwitchTouchAble(i); });
        card->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return false; });
        card->setOnTouchEnded([this, i](engine::Node*, GXTouchEvent*) { onShapeSwitchTouchEnded(i); });
        card->noClickMoveEffect();
        // Cards stay disabled until the last one has landed, so a tap cannot choose a card while
        // others are still dropping.
        card->setEnabled(false, true);
        initlockItem(i, card);
        if (isNeedShowPettips(card)) showPettips();
    }
    return true;
}

// ---- entry and the move-in ----

void P014_03::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (ready_) showGameStart();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kLitStars, true, true);
    }
}

void P014_03::showGameStart() {
    runActionDelay(kMoveInAfter, [this] { ShowShapeMoveIn(); });
}

void P014_03::ShowShapeMoveIn() {
    // `moveInIndex_` is the card to drop next; once it equals `kCards` the move-in is over and a
    // further call does nothing.
    if (moveInIndex_ >= kCards) return;
    // On the next frame, so that a landing's end call starts the next card outside its own action.
    runActionDelay(0.0f, [this] {
        // The sound's callback gets its own copy of the index, so it does not depend on when
        // `moveInIndex_` advances.
        const int k = moveInIndex_;
        runActionDelay(kCardSoundAfter, [k] {
            char key[32];
            std::snprintf(key, sizeof key, kCardSound, k + 1);
            Common::sound.play(key);
        });
        GXLayer* layer = shapeLayers_[static_cast<size_t>(k)];
        // With a delay of 0.3 s and a move of 0.3 s the card lands after 0.6 s, so the sound at
        // 0.4 s falls within the drop.
        moveInItem(layer, layer->getPosition(), layer->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
                   [this] {
                       // The index advances on landing, not at the start. After the card with
                       // index 3 it becomes 4, the test fails, and the chain ends by enabling the
                       // cards.
                       if (++moveInIndex_ <= kCards - 1) {
                           ShowShapeMoveIn();
                           return;
                       }
                       for (GXSprite* card : cards_) card->setEnabled(true, true);
                       ObjectsShaking();
                   },
                   kMoveInSound);
    });
}

void P014_03::ObjectsShaking() {
    if (shakingStopped_) return;
    GXLayer* layer = shapeLayers_[static_cast<size_t>(engine::RandomHelper::random_int(0, kCards - 1))];
    std::vector<engine::FiniteTimeAction*> steps;
    for (float angle : kShakeAngles) steps.push_back(engine::RotateTo::create(kShakeStepSeconds, angle));
    steps.push_back(engine::DelayTime::create(kShakePause));
    steps.push_back(engine::CallFunc::create([this] { ObjectsShaking(); }));
    layer->runAction(engine::Sequence::create(steps));
}

// ---- the choice ----

bool P014_03::onShapeSwitchTouchAble(int index) {
    // This test comes before the flags are set, so a touch that `KmClickItem` handles itself does
    // not use up the choice and another card can still be taken.
    if (KmClickItem(cards_[static_cast<size_t>(index)])) return false;
    if (choiceMade_) return false;
    // Set as the finger goes down, not at release, so a second finger on another card is refused
    // while the first is still held.
    choiceMade_ = true;
    shakingStopped_ = true;
    return true;
}

void P014_03::onShapeSwitchTouchEnded(int index) { choose(index, true); }

void P014_03::enableItemClicked(UnlockType type, const std::string& /*keyPart*/, int number) {
    // Payment numbers count from 1 and card indices from 0: number 3 chooses index 2.
    if (type != UNLOCK_PAID_WITH_HEARTS || number < 1 || number > kCards) return;
    choose(number - 1, false);
}

void P014_03::choose(int index, bool tapped) {
    GXSprite* card = cards_[static_cast<size_t>(index)];
    card->setEnabled(false, true);
    auto* item = dynamic_cast<GXSprite*>(card->getChildByName(kCardItemName));
    // A card without the item child counts as not the guest's wish.
    const bool right = item && isRightItem(item);
    if (right) completePettips();
    if (tapped) Common::sound.play(kChoiceSound);
    GameSaveData* state = GameSaveData::getInstance();
    state->setP014_03Index(right ? kRightIndex : kWrongIndex);
    // The earlier entry is removed before the new one is added. `recordedVariant_` starts at 0, so
    // a first choice of card 2 removes index 0 and then adds 2.
    delIndexFromBranchRecipeList(recordedVariant_);
    recordedVariant_ = index;
    addIndexToBranchRecipeList(index);
    Interaction::showDefault(card, kChosenShow);
    state->setP014_03Bound({index});
    for (int i = 0; i < kCards; ++i) {
        if (i == index) continue;
        GXLayer* other = shapeLayers_[static_cast<size_t>(i)];
        other->runAction(engine::Sequence::create(engine::FadeOut::create(kOthersFadeSeconds), engine::Hide::create()));
        // Input is cut at once, while the fade still has 0.5 s to run.
        other->setEnabled(false, true);
    }
    // The page change is scheduled inside this delayed call, so the waits add up: 0.5 s + 2.5 s =
    // 3 s after the choice.
    runActionDelay(kCompleteAfter, [this] {
        if (engine::ParticleSystemQuad* complete = HVUtils::playParticle(kCompleteParticle, _sceneJson, kCompleteZOrder))
            complete->resetSystem();
        Common::sound.play(kCompleteSound);
        HVUtils::delayExecuteWithNode(this, kNextStepAfter,
                                      engine::CallFunc::create([] { Loading::gotoScene(GAME_BAGEL_4, nullptr); }));
    });
}

namespace {
// Constructed during static initialisation, which ties the game number to the factory and the
// preload function.
const PLoader registration(GAME_BAGEL_3, &P014_03::createSceneNode, &P014_03::asyncLoadSceneResource);
}  // namespace
