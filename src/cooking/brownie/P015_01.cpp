/*
 * Runs a brownie step as a chain of callbacks in which the end of one animation starts the next
 * stage. Two pots, their racks and a kettle slide in; the player drags the kettle to the pots in
 * either order, and each pour grows that pot's water. After the second pour a hand delivers both
 * ingredients, then the two cooker switches become touchable, and turning both on melts the
 * ingredients and leads to the next step. The flags in pots_ with poursDone_ and switchesOn_
 * record the progress, while enabling and disabling the kettle and switches keeps input to its own
 * stage.
 */
#include "cooking/brownie/P015_01.h"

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
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/GameUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using cooking::numbered;

using engine::Vec2;

// Assets and nodes of the layout.
constexpr const char* kLayoutFile = "game/json/p015_brownie.json";
constexpr const char* kCookerName = "diancilu";
constexpr const char* kKettleName = "kettle";
constexpr const char* kStreamName = "particle_water";
constexpr const char* kHandName = "hand";
constexpr const char* kHandDishName = "dish";
constexpr const char* kHintLayerName = "takepic";
constexpr const char* kBackgroundName = "bg001";
constexpr const char* kWaterFormat = "water%03d";
constexpr const char* kRackFormat = "zhengjia%03d";
constexpr const char* kBowlFormat = "dish%03d";
constexpr const char* kHeatFormat = "particle%03d";

/// What differs between the two pots: the layer, the ingredient's stage pictures, the kettle's drop zone and
/// pour spot, the hand's ingredient, the switch on the cooker and its highlight.
struct PotNames {
    const char* layer;
    const char* stageFormat;
    const char* zone;
    const char* pourSpot;
    const char* handItem;
    const char* switchName;
    const char* highlight;
};
// Row 0 serves pot 1 and row 1 pot 2. findNodes combines a row with the numbered formats above, so
// pot 2 is layer "002" holding "water002", "zhengjia002", "dish002", "particle002" and "butter001"
// to "butter003".
constexpr PotNames kPotNames[] = {
    {"001", "choco%03d", "layerpos", "pos", "chocohand", "off001", "off001_f"},
    {"002", "butter%03d", "layerposTwo", "postwo", "butterhand", "off002", "off002_f"},
};

// Set-up.
constexpr float kRackAbove = 300.0f;
constexpr float kPotBelow = 500.0f;
constexpr float kKettleAbove = 300.0f;
constexpr int kHintLayerZOrder = 9900;

// Opening.
constexpr float kMoveInDelay = 0.5f;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kPotMoveInSound = 1;
constexpr float kRacksAfter = 0.5f;
constexpr float kRackSoundAfter = 0.6f;
constexpr const char* kRackSound = "P006:009";
constexpr int kSilentMoveIn = 10;
constexpr float kKettleAfterRacks = 0.5f;
constexpr int kKettleMoveInSound = 0;
constexpr float kKettleFloatDelay = 0.5f;
constexpr float kStarBarDelay = 1.0f;

// Finger hint.
constexpr float kFirstHintDelay = 1.5f;
constexpr float kHintMoveSeconds = 1.5f;
constexpr float kLaterHintDelay = 5.0f;

// Kettle and pours.
constexpr const char* kPickSound = "Common:010";
constexpr float kKettleMoveSeconds = 0.5f;
constexpr float kTiltSeconds = 0.5f;
constexpr float kTiltRotation = -35.0f;
constexpr const char* kPourSound = "P015:013";
constexpr float kFillSeconds = 1.5f;
constexpr float kKettleLeaveAbove = 500.0f;

// Ingredient delivery.
constexpr const char* kHandSound = "Common:083";
constexpr float kHandMoveSeconds = 1.0f;
constexpr const char* kDeliverSound = "P015:001";
constexpr const char* kDeliverSecondSound = "Common:090";
constexpr const char* kMagicParticle = "particles/magic.plist";
constexpr int kParticleZOrder = 499;

// Switch hint.
constexpr int kFirstHintCounter = 20;
constexpr float kBlinkSeconds = 0.5f;
// The test is "greater than", so after a reset to 0 the counter must reach 20. That takes 20 ticks
// of 0.5 s, which puts 10 s between two hint sounds.
constexpr int kTicksPerHintSound = 19;
constexpr const char* kHintSound = "Common:027";

// Switches.
constexpr const char* kSwitchSound = "P015:014";
constexpr const char* kClickParticle = "particles/click.plist";
constexpr const char* kCookerSound = "P015:002";
constexpr const char* kSwitchOnPicture = "game/03_minigames/p015/on.png";
constexpr float kMeltSeconds = 2.0f;
// Covers both melting fades of the pot switched on last, 2 s + 2 s. A change to kMeltSeconds has
// to be carried over here, or the step ends in the middle of a fade.
constexpr float kFinishAfter = 4.0f;

// Finish.
constexpr const char* kStarParticle = "particles/yellowstar.plist";
constexpr float kNextStepAfter = 2.5f;

// FadeIn changes only the opacity, so Show runs beside it to make a node appear even if the layout
// left it invisible.
engine::FiniteTimeAction* fadeInShown(float seconds) {
    return engine::Spawn::create(engine::FadeIn::create(seconds), engine::Show::create());
}

}  // namespace

P015_01::P015_01() : hintCounter_(kFirstHintCounter), hintDelay_(kFirstHintDelay) {}

engine::Node* P015_01::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P015_01();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P015_01::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P015_01::getGameNumber() const { return GAME_BROWNIE; }

bool P015_01::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P015_01: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    if (!findNodes()) return false;
    initGameStart();
    // Set last, after the nodes are found and put in their starting state; startGame plays the
    // opening only when this is true.
    ready_ = true;
    return true;
}

// ---- set-up ----

bool P015_01::findNodes() {
    GXLayerJson* layout = _sceneJson;
    std::string missing;
    // Takes a plain const void* so that sprites, layers and particle systems can all be checked by
    // one lambda. Only the first missing name is kept, and that is the one the log shows.
    auto need = [&missing](const void* node, const std::string& name) {
        if (!node && missing.empty()) missing = name;
    };
    cooker_ = layout->getSubSprite(kCookerName);
    need(cooker_, kCookerName);
    for (int n = 1; n <= 2; ++n) {
        const PotNames& names = kPotNames[n - 1];
        Pot& pot = pots_[index(n)];
        pot.layer = layout->getSubLayer(names.layer);
        need(pot.layer, names.layer);
        pot.water = cooking::childOf<GXSprite>(pot.layer, numbered(kWaterFormat, n).c_str());
        need(pot.water, numbered(kWaterFormat, n));
        pot.rack = cooking::childOf<GXSprite>(pot.layer, numbered(kRackFormat, n).c_str());
        need(pot.rack, numbered(kRackFormat, n));
        pot.bowl = cooking::childOf<engine::Node>(pot.layer, numbered(kBowlFormat, n).c_str());
        need(pot.bowl, numbered(kBowlFormat, n));
        for (int k = 1; k <= 3; ++k) {
            const std::string stage = numbered(names.stageFormat, k);
            engine::Node*& slot = pot.stages[static_cast<size_t>(k - 1)];
            slot = cooking::childOf<engine::Node>(pot.layer, stage.c_str());
            need(slot, stage);
        }
        pot.heat = cooking::childOf<engine::ParticleSystemQuad>(pot.layer, numbered(kHeatFormat, n).c_str());
        need(pot.heat, numbered(kHeatFormat, n));
        pot.zone = layout->getSubNode(names.zone);
        need(pot.zone, names.zone);
        pot.pourSpot = layout->getSubNode(names.pourSpot);
        need(pot.pourSpot, names.pourSpot);
        pot.switchSprite = cooking::childOf<GXSprite>(cooker_, names.switchName);
        need(pot.switchSprite, names.switchName);
        pot.highlight = layout->getSubSprite(names.highlight);
        need(pot.highlight, names.highlight);
        keepOutOfPhotos(pot.highlight);
    }
    kettle_ = layout->getSubSprite(kKettleName);
    need(kettle_, kKettleName);
    stream_ = cooking::childOf<engine::ParticleSystemQuad>(kettle_, kStreamName);
    need(stream_, kStreamName);
    hand_ = layout->getSubSprite(kHandName);
    need(hand_, kHandName);
    // A second loop is needed because the hand's ingredients are children of hand_, which is not
    // looked up until the first loop is over.
    for (int n = 1; n <= 2; ++n) {
        pots_[index(n)].handItem = cooking::childOf<engine::Node>(hand_, kPotNames[n - 1].handItem);
        need(pots_[index(n)].handItem, kPotNames[n - 1].handItem);
    }
    handDish_ = cooking::childOf<engine::Node>(hand_, kHandDishName);
    need(handDish_, kHandDishName);
    hintLayer_ = layout->getSubLayer(kHintLayerName);
    need(hintLayer_, kHintLayerName);
    background_ = layout->getSubNode(kBackgroundName);
    need(background_, kBackgroundName);
    if (missing.empty()) return true;
    engine::log("P015_01: layout \"%s\" has no node \"%s\"", kLayoutFile, missing.c_str());
    return false;
}

void P015_01::initGameStart() {
    const float top = _visibleRect.getMaxY();
    for (Pot& pot : pots_) {
        // Places and scale are saved before they are changed, because the opening later slides to
        // the saved positions and pour() grows the water to the saved scale. Saved afterwards,
        // those targets would be the off-screen places and scale 0.
        pot.water->saveCurrentPosition();
        pot.water->saveCurrentScale();
        pot.water->setScale(0.0f);
        pot.rack->saveCurrentPosition();
        pot.rack->setPositionY(top + kRackAbove);
        pot.rack->setVisible(false);
        pot.layer->saveCurrentPosition();
        pot.layer->setPositionY(_visibleRect.getMinY() - kPotBelow);
        pot.bowl->setVisible(false);
        // The stages are hidden by opacity, not by visibility: bringIngredient shows the first
        // with setOpacity(255) alone, and the switch handler fades in the other two.
        for (engine::Node* stage : pot.stages) stage->setOpacity(0);
        pot.heat->stopSystem();
    }

    kettle_->saveCurrentPosition();
    kettle_->setPositionY(top + kKettleAbove);
    kettle_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onKettleSwitchTouchAble(); });
    kettle_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent* event) { return onKettleSwitchWillMoveTo(event); });
    kettle_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onKettleSwitchTouchEnded(); });
    kettle_->noClickMoveEffect();
    // The kettle ignores touches until kettleIn has brought it to its place; a drag during the
    // opening would compete with the slide.
    kettle_->setEnabled(false, true);
    stream_->stopSystem();
    // The hand is not moved here, so its layout position becomes the home it returns to after a
    // delivery.
    hand_->saveCurrentPosition();

    for (int n = 1; n <= 2; ++n) {
        Pot& pot = pots_[index(n)];
        pot.highlight->setVisible(false);
        GXSprite* button = pot.switchSprite;
        button->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onOffSwitchTouchAble(); });
        button->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onOffSwitchWillMoveTo(); });
        button->setOnTouchEnded([this](engine::Node* node, GXTouchEvent*) { onOffSwitchTouchEnded(node); });
        button->noClickMoveEffect();
        // The tag carries the pot number, 1 or 2, by which onOffSwitchTouchEnded finds the pot
        // belonging to the touched switch.
        button->setTag(n);
        button->setEnabled(false, true);
    }
    hintLayer_->setLocalZOrder(kHintLayerZOrder);
}

// ---- opening ----

void P015_01::startGame() {
    PBase::startGame();
    if (ready_) showGameStart();
    if (_starProgressBar) _starProgressBar->show(true, kStarBarDelay, false);
}

// The second pot starts from the first one's landing callback, and the racks from the second
// one's, so the order holds even if the durations are changed.
void P015_01::showGameStart() {
    GXLayer* first = pots_[0].layer;
    GXLayer* second = pots_[1].layer;
    moveInItem(first, first->getPosition(), first->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
               [this, second] {
                   moveInItem(second, second->getPosition(), second->getSavedPosition(), kMoveInDelay,
                              kMoveInSeconds, [this] { racksIn(); }, kPotMoveInSound);
               },
               kPotMoveInSound);
}

void P015_01::racksIn() {
    for (Pot& pot : pots_) pot.rack->setVisible(true);
    // Nested callbacks run strictly in turn: a 0.5 s pause, rack 1, rack 2, another 0.5 s pause,
    // then the kettle.
    runActionDelay(kRacksAfter, [this] {
        rackIn(1, [this] { rackIn(2, [this] { runActionDelay(kKettleAfterRacks, [this] { kettleIn(); }); }); });
    });
}

void P015_01::rackIn(int pot, const std::function<void()>& landed) {
    GXSprite* rack = pots_[index(pot)].rack;
    // The sound is timed separately from the slide, with a 0.6 s delay against the slide's 0.5 s,
    // so it is heard shortly after the rack starts to move.
    runActionDelay(kRackSoundAfter, [] { Common::sound.play(kRackSound); });
    moveInItem(rack, rack->getPosition(), rack->getSavedPosition(), kMoveInDelay, kMoveInSeconds, landed,
               kSilentMoveIn);
}

void P015_01::kettleIn() {
    moveInItem(kettle_, kettle_->getPosition(), kettle_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
               [this] {
                   // From here on the player can act. The kettle is enabled only once it stands at
                   // its saved position, which is also where a failed drag returns it.
                   kettle_->setEnabled(true, true);
                   cooking::addAdleAction(kettle_, kKettleFloatDelay);
                   fingerTip();
               },
               kKettleMoveInSound);
}

// ---- finger hint ----

void P015_01::fingerTip() {
    // Kettle and pots have different parents, so both ends go through world coordinates into the
    // hint layer's own space before the finger is drawn there.
    const Vec2 from = hintLayer_->convertToNodeSpace(cooking::worldPositionOf(kettle_));
    // The finger points at pot 1 until a pour into it has begun, then at pot 2. If the player
    // fills pot 2 first, the hint therefore still shows pot 1, the one left to fill.
    const GXLayer* target = pot1PourBegun_ ? pots_[1].layer : pots_[0].layer;
    const Vec2 to = hintLayer_->convertToNodeSpace(cooking::worldPositionOf(target));
    cooking::playDragHint(hintLayer_, from, to, hintDelay_, kHintMoveSeconds);
    // The first hint waits 1.5 s, and later ones wait 5 s.
    hintDelay_ = kLaterHintDelay;
}

void P015_01::stopFingerTip() { HVTipHelper::stopFingerDragTip(hintLayer_); }

// ---- kettle and pours ----

bool P015_01::onKettleSwitchTouchAble() {
    // The flag is held from the touch until settleKettle, so the kettle cannot be grabbed again
    // while it glides home or pours.
    if (kettleBusy_) return false;
    kettleBusy_ = true;
    cooking::stopAdleAction(kettle_);
    stopFingerTip();
    Common::sound.play(kPickSound);
    return true;
}

bool P015_01::onKettleSwitchWillMoveTo(GXTouchEvent* event) {
    for (Pot& pot : pots_) {
        // A pot catches the kettle once. Without this check, a kettle carried past the filled pot
        // on its way to the other would be stopped there again.
        if (pot.reached) continue;
        if (!GameUtils::isNodeIntersectOtherNode(kettle_, pot.zone, engine::Size(1, 1), engine::Size(1, 1))) continue;
        pot.reached = true;
        // Disabling the kettle and ending the touch takes it out of the player's hand for the
        // whole pour. It is enabled again in afterPour, and only after the first pour.
        kettle_->setEnabled(false, true);
        kettle_->endThisTouch(event->touch);
    }
    return true;
}

void P015_01::onKettleSwitchTouchEnded() {
    // A pot that is reached but not filled is the one waiting for its pour. The return after
    // starting it keeps one release from launching two pours; with no such pot, the kettle goes
    // home.
    for (int n = 1; n <= 2; ++n) {
        const Pot& pot = pots_[index(n)];
        if (!pot.reached || pot.filled) continue;
        if (n == 1) pot1PourBegun_ = true;
        moveKettleToPour(n);
        return;
    }
    kettle_->runAction(engine::MoveTo::create(kKettleMoveSeconds, kettle_->getSavedPosition()));
    // The delay equals the travel time, so kettleBusy_ is cleared and the idle motion restarted
    // only on arrival. Earlier, the idle motion would mix with the move home.
    runActionDelay(kKettleMoveSeconds, [this] { settleKettle(); });
}

void P015_01::moveKettleToPour(int pot) {
    const Vec2 spot = cooking::placeOf(pots_[index(pot)].pourSpot, kettle_);
    // A complete pour takes 3.5 s: 0.5 to the spot, 0.5 to tilt, 1.5 to fill, 0.5 to straighten
    // and 0.5 to get home, where afterPour takes over.
    kettle_->runAction(engine::Sequence::create(engine::MoveTo::create(kKettleMoveSeconds, spot),
                                                engine::RotateTo::create(kTiltSeconds, kTiltRotation),
                                                engine::CallFunc::create([this, pot] { this->pour(pot); })));
}

void P015_01::pour(int pot) {
    stream_->setVisible(true);
    stream_->resetSystem();
    Common::sound.play(kPourSound);
    GXSprite* water = pots_[index(pot)].water;
    water->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kFillSeconds, water->getSavedScaleX(), water->getSavedScaleY()),
        engine::CallFunc::create([this, pot] {
            stream_->stopSystem();
            stream_->setVisible(false);
            kettle_->runAction(engine::Sequence::create(
                engine::RotateTo::create(kTiltSeconds, 0.0f),
                engine::MoveTo::create(kKettleMoveSeconds, kettle_->getSavedPosition()),
                engine::CallFunc::create([this, pot] { afterPour(pot); })));
        })));
}

void P015_01::afterPour(int pot) {
    // Must be set before the kettle is enabled again, since a pot that is reached but unfilled
    // would be poured into once more at the next release.
    pots_[index(pot)].filled = true;
    settleKettle();
    if (poursDone_ == 0) {
        poursDone_ = 1;
        kettle_->setEnabled(true, true);
        return;
    }
    // settleKettle has just started a new hint and the idle motion. After the second pour both are
    // stopped again before the kettle leaves upwards, and it stays disabled.
    stopFingerTip();
    cooking::stopAdleAction(kettle_);
    moveOutItem(kettle_, kettle_->getPosition(),
                Vec2(kettle_->getPositionX(), _visibleRect.getMaxY() + kKettleLeaveAbove), kMoveInDelay,
                kMoveInSeconds, [this] { switchNext(); }, 0);
}

void P015_01::settleKettle() {
    kettleBusy_ = false;
    cooking::addAdleAction(kettle_, kKettleFloatDelay);
    fingerTip();
}

// ---- ingredient delivery ----

void P015_01::switchNext() {
    // The switches are enabled only after the second delivery is over, so no pot can be heated
    // while its ingredient is still missing.
    bringIngredient(1, [this] {
        bringIngredient(2, [this] {
            TipFood();
            for (Pot& pot : pots_) pot.switchSprite->setEnabled(true, true);
        });
    });
}

void P015_01::bringIngredient(int number, const std::function<void()>& back) {
    Pot& pot = pots_[index(number)];
    // Comparing addresses shows just this pot's ingredient in the hand. The dish is shown again as
    // well, because the previous delivery hid it.
    for (const Pot& other : pots_) other.handItem->setVisible(&other == &pot);
    handDish_->setVisible(true);
    Common::sound.play(kHandSound);
    const Vec2 home = hand_->getSavedPosition();
    // The hand takes 1 s each way and empties itself at the pot between the two moves. The lambda
    // may hold the pot by reference because pots_ is a member of the page, not a local.
    hand_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kHandMoveSeconds, cooking::placeOf(pot.zone, hand_)),
        engine::CallFunc::create([this, &pot] {
            Common::sound.play(kDeliverSound);
            Common::sound.play(kDeliverSecondSound);
            cooking::brownie::burstAt(kMagicParticle, pot.layer, pot.stages[0]->getPosition(), kParticleZOrder);
            pot.bowl->setVisible(true);
            pot.stages[0]->setOpacity(255);
            pot.handItem->setVisible(false);
            handDish_->setVisible(false);
        }),
        engine::MoveTo::create(kHandMoveSeconds, home), engine::CallFunc::create(back)));
}

// ---- switches ----

void P015_01::TipFood() {
    ++hintCounter_;
    if (pots_[0].switchOn && pots_[1].switchOn) return;
    // Each call schedules one tick, which calls TipFood again, so a single tick is pending at a
    // time. The loop ends by itself once both switches are on.
    runActionDelay(kBlinkSeconds, [this] {
        if (hintCounter_ > kTicksPerHintSound) {
            Common::sound.play(kHintSound);
            hintCounter_ = 0;
        }
        // A tick may still be pending when a switch is turned on; skipping that pot keeps its
        // highlight hidden.
        for (Pot& pot : pots_)
            if (!pot.switchOn) pot.highlight->setVisible(!blinkPhase_);
        TipFood();
        blinkPhase_ = !blinkPhase_;
    });
}

bool P015_01::onOffSwitchTouchAble() {
    Common::sound.play(kSwitchSound);
    return true;
}

bool P015_01::onOffSwitchWillMoveTo() { return false; }

void P015_01::onOffSwitchTouchEnded(engine::Node* node) {
    auto* button = dynamic_cast<GXSprite*>(node);
    const int tag = node->getTag();
    // Rejects other tags before index() uses them to address pots_.
    if (!button || (tag != 1 && tag != 2)) return;
    cooking::brownie::burstAt(kClickParticle, cooker_, button->getPosition(), kParticleZOrder);
    // Disabled at once so that a switch counts a single time; switchesOn_ can then exceed 1 only
    // when both pots are on.
    button->setEnabled(false, true);
    Pot& pot = pots_[index(tag)];
    // Both pots share one cooking sound, so the second switch starts it only if it is no longer
    // playing.
    if (!Common::sound.isPlaying(kCookerSound)) Common::sound.play(kCookerSound);
    pot.highlight->setVisible(false);
    pot.switchOn = true;
    button->loadSpriteTexture(kSwitchOnPicture, false, true);
    ++switchesOn_;
    pot.heat->resetSystem();
    // The second stage fades in during seconds 0 to 2 and the third during seconds 2 to 4. Earlier
    // stages are not hidden but stay beneath or beside the new one.
    pot.stages[1]->runAction(fadeInShown(kMeltSeconds));
    engine::Node* melted = pot.stages[2];
    runActionDelay(kMeltSeconds, [melted] { melted->runAction(fadeInShown(kMeltSeconds)); });
    // Runs for the second switch only. The other pot was started earlier, so its fades are over by
    // then too.
    if (switchesOn_ > 1) runActionDelay(kFinishAfter, [this] { finish(); });
}

// ---- finish ----

void P015_01::finish() {
    // Sound and heat stop together with the star being lit, while the next step opens 2.5 s later,
    // leaving time for the star burst.
    Common::sound.stop(kCookerSound);
    for (Pot& pot : pots_) pot.heat->stopSystem();
    if (_starProgressBar) _starProgressBar->lightToStar(1, true, true);
    cooking::brownie::burstAt(kStarParticle, _sceneJson, background_->getPosition(), kParticleZOrder);
    cooking::brownie::openStepAfter(this, kNextStepAfter, GAME_BROWNIE_2);
}

namespace {
// Constructed during static initialisation, this ties the game number to the page's factory and
// its preloading function.
const PLoader registration(GAME_BROWNIE, &P015_01::createSceneNode, &P015_01::asyncLoadSceneResource);
}  // namespace
