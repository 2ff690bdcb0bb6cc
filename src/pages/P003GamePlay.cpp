/*
 * Runs a game from the clock's entrance to the hand-over of the hearts. doClock() leads to
 * startClockRun(), which schedules startTime() once a second. Ticks, finds and misses all change
 * elapsed_, but only a tick turns the hand and decides that time is up. Taps and bought hints meet
 * in clickLayer(), which books the find and detects the win. Either ending sets over_ and goes
 * through showTimesUp() to the end panel, the stars dialog and the way home.
 */
#include <algorithm>

#include "app/Common.h"
#include "app/PBase.h"
#include "base/Log.h"
#include "characters/Heart.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "pages/P003Game.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/Interaction.h"
#include "ui/StarProgressBar.h"

using namespace engine;

namespace {

// Scheduling and both places that unschedule must use the same key, or the tick would go on after
// the game has ended.
constexpr const char* kClockKey = "p003_clock";
/// Seconds a find gives back and a miss costs.
constexpr float kFindBonus = 10.0f;
constexpr float kMissPenalty = 5.0f;
/// The wiggle and warning sound start with this many seconds left.
constexpr float kWarningSeconds = 10.0f;
/// A find that leaves at least this many seconds used stops the wiggle (where the rules say so).
constexpr float kWiggleStopElapsed = 10.0f;
constexpr int kWiggleTip = 4;
// These values belong together with kRechargeSteps: 7.0 in increments of 0.05 is 140 steps, and at
// 0.1 s each that is 14 s. Change one and the others have to follow.
constexpr float kRechargeFull = 7.0f;
constexpr float kRechargeIncrement = 0.05f;
constexpr float kRechargeInterval = 0.1f;
constexpr int kMarkZOrder = 999;
constexpr int kTimePictureZOrder = 9999;
constexpr int kWandZOrder = 99999;
constexpr int kSparkleZOrder = 999999;
constexpr int kWandParticles = 3;
/// A refused hint wiggles the panel twice, not for ever.
constexpr int kRefusalWiggles = 2;
constexpr float kRefusalPause = 5.0f;

void play(const char* key) { Common::sound.play(key); }

}  // namespace

void P003Game::showProgressBar() {
    if (StarProgressBar* bar = page_ ? page_->getStarProgressBar() : nullptr) bar->show(true, 1.0f, false);
}

// After the pause the clock shrinks or grows, moves and makes three full turns in the same half
// second. started_ is still false until the flight ends, so taps and the hint button do nothing
// before then.
void P003Game::doClock() {
    clock_->runAction(Sequence::create(
        DelayTime::create(1.0f),
        Spawn::create(ScaleTo::create(0.5f, clock_->getSavedScaleX(), clock_->getSavedScaleY()),
                      MoveTo::create(0.5f, clock_->getSavedPosition()), RotateBy::create(0.5f, 1080.0f)),
        CallFunc::create([this] { startClockRun(); })));
}

void P003Game::startClockRun() {
    play("P003:007");
    if (rules_.startVoice) HVUtils::playVoice("P003:001", 0.0f, 0.0f);
    starLayer_->restoreSavedPosition(0.5f);
    hintPanel_->restoreSavedPosition(0.5f);
    schedule([this](float seconds) { startTime(seconds); }, 1.0f, kClockKey);
    // The hook runs before started_ is set, so an override that asks isStarted() still gets false.
    onClockRunning();
    started_ = true;
}

// The scheduled tick keeps firing during a pause; startTime() drops it, so no paused seconds are
// added up later.
void P003Game::pauseGame() { paused_ = true; }
void P003Game::resumeGame() { paused_ = false; }
void P003Game::noStarClick() { paused_ = false; }
void P003Game::noClick() { paused_ = false; }

void P003Game::startTime(float seconds) {
    if (paused_ || over_) return;
    elapsed_ += seconds;
    // An early find can push the time below zero: 3 s used minus 10 gives -7, and the next tick
    // makes it -6. Setting it to 0 here means that surplus is not saved up.
    if (elapsed_ <= 0.0f) {
        elapsed_ = 0.0f;
        hand_->setRotation(0.0f);
    } else {
        // One second is 6 degrees, so 15 s stand at 90. The cap keeps the hand from passing the
        // top when a miss pushes the time beyond 60 s.
        hand_->setRotation(std::min(elapsed_ * 360.0f / kGameSeconds, 360.0f));
    }
    if (elapsed_ >= kGameSeconds) {
        // over_ is set first, so taps, hints and a wand still in flight can no longer change the
        // result while the end panel is on its way.
        over_ = true;
        unschedule(kClockKey);
        Interaction::stopTip(clock_);
        showTimesUp(TIME_UP);
        return;
    }
    // From 50 s used onwards this runs on each tick, so the warning sounds every second until a
    // find brings the time back under the limit.
    if (kGameSeconds - elapsed_ <= kWarningSeconds) {
        Interaction::tip(clock_, kWiggleTip, 0.0f, 0, true, 0.0f, 1.0f, nullptr, nullptr);
        play("Common:026");
    }
}

bool P003Game::onSceneTouchAble(Node* node, GXTouchEvent* event) {
    if (over_ || !started_) return true;
    const Vec2 world = worldLocationOf(node, event);
    // The countsTapAt() hook lets a game ignore taps at places where they should not cost time.
    // The point is converted because miss() places its pictures in this layer's coordinates.
    if (countsTapAt(world)) miss(convertToNodeSpace(world));
    return true;
}

void P003Game::miss(const Vec2& location) {
    // The penalty does not end the game by itself. At 58 s a miss gives 63, and the next tick
    // declares time up unless a find takes 10 s off before it.
    elapsed_ += kMissPenalty;
    playTimeChange("game/03_minigames/p003/decrease.png", location + Vec2(0.0f, 50.0f));
    play("P003:003");
    if (GXSprite* wrong = GXSprite::create("game/03_minigames/p003/wrong.png", true)) {
        wrong->setPosition(location);
        addChild(wrong, kMarkZOrder);
        wrong->runAction(Sequence::create(DelayTime::create(1.0f), FadeOut::create(0.2f)));
    }
}

bool P003Game::onCircleTouchAble(Node* node, GXTouchEvent* event) {
    if (!over_ && started_ && countsTapAt(worldLocationOf(node, event))) clickLayer(static_cast<GXLayer*>(node));
    return true;
}

// Does not test whether the area is still enabled; that is up to the caller, since a second call
// for the same difference would give the time bonus again.
void P003Game::clickLayer(GXLayer* touchArea) {
    const Difference* difference = touchArea ? differenceOf(touchArea) : nullptr;
    if (!difference) return;
    play("P003:004");
    elapsed_ -= kFindBonus;
    playTimeChange("game/03_minigames/p003/add.png", convertToNodeSpace(touchArea->getPositionWorld()));
    // The next tick starts the wiggle again while 10 s or less remain.
    if (rules_.findStopsWiggle && elapsed_ >= kWiggleStopElapsed) Interaction::stopTip(clock_);
    for (int copy = 0; copy < 2; ++copy) {
        // Both copies are disabled before the bar, the stars and the win are worked out, because
        // foundCount() reads these flags. Done later, this find would be missing from all three.
        difference->touch[copy]->setEnabled(false, true);
        difference->circle[copy]->setVisible(true);
    }
    updataProcess();
    stars_ = starsFor(foundCount());
    if (StarProgressBar* bar = page_ ? page_->getStarProgressBar() : nullptr) bar->lightToStar(stars_, true, true);
    if (isFoundAllDiffrent()) {
        play("Common:078");
        over_ = true;
        unschedule(kClockKey);
        showTimesUp(WIN);
    }
}

// Counts both copies of each difference, which is why isFoundAllDiffrent() compares it with twice
// the number in play.
int P003Game::getFoundDiffrentCnt() const { return 2 * foundCount(); }

int P003Game::inPlayCount() const { return rules_.inPlayPerPicture * static_cast<int>(pictures_.size()); }

bool P003Game::isFoundAllDiffrent() const { return getFoundDiffrentCnt() == 2 * inPlayCount(); }

void P003Game::updataProcess() {
    // The division is in whole numbers, so 3 of 5 gives 60 and fractions are dropped. At least one
    // picture must have been added, otherwise the divisor is 0.
    foundBar_->setPercentage(static_cast<float>(foundCount() * 100 / inPlayCount()));
}

void P003Game::playTimeChange(const std::string& file, const Vec2& position) {
    GXSprite* picture = GXSprite::create(file, true);
    if (!picture) {
        log("%s: no time picture \"%s\"", rules_.name, file.c_str());
        return;
    }
    picture->setPosition(position);
    addChild(picture, kTimePictureZOrder);
    const float scale = picture->getSavedScale();
    // The picture pops from half to full size in 0.1 s, then rises 5 units while it fades.
    picture->setScale(scale * 0.5f);
    picture->setVisible(false);
    picture->setOpacity(255);
    picture->runAction(Sequence::create(DelayTime::create(0.0f), Show::create(), ScaleTo::create(0.1f, scale),
                                        Spawn::create(MoveBy::create(0.8f, Vec2(0.0f, 5.0f)), FadeOut::create(0.8f)),
                                        Hide::create()));
}

bool P003Game::onHeartTouchAble(Node*, GXTouchEvent*) {
    if (over_ || !hintReady_ || !started_) return true;
    GameSaveData* state = GameSaveData::getInstance();
    // Asked before the dialog opens, so a hint that has nothing to reveal neither pauses the clock
    // nor offers a purchase. yesClick() picks its target anew, so it may be a different one.
    if (!hintTarget()) {
        refuseHint();
        return true;
    }
    Heart* heart = state->getSceneHeartNode();
    // The heart counter in the scene has priority; the saved count serves only when the scene has
    // none.
    const int hearts = heart ? heart->getHeartCnt() : state->getGameHeartCnt();
    // The clock stands while the dialog is open. Each answer has to end in yesClick() or
    // noStarClick(), which release it.
    paused_ = true;
    if (hearts >= kHintPrice) {
        if (state->getIsP003HintIn()) {
            state->setIsP003HintIn(false);
            if (rules_.firstHintVoice) HVUtils::playVoice("P003:002", 0.0f, 0.0f);
            else play("P003:002");
        }
        GameUtils::showDialog(
            DIALOG_USE_STAR, "",
            [this](const std::string&, const std::string& answer) {
                if (answer == "YES") yesClick();
                else noStarClick();
            },
            this, nullptr, false);
    } else {
        // The no-hearts dialog's video button closes it too: any answer runs the clock again.
        GameUtils::showDialog(
            DIALOG_NO_STAR, "", [this](const std::string&, const std::string&) { noStarClick(); }, this, nullptr,
            false);
    }
    return true;
}

void P003Game::refuseHint() {
    play("P003:014");
    HVUtils::playVoice("P003:015", 0.0f, 0.0f);
    Interaction::tip(hintPanel_, kWiggleTip, 0.0f, kRefusalWiggles, false, kRefusalPause, 1.0f, nullptr, nullptr);
}

// Hearts, hint count and recharge are touched only after randomTipCircle() has sent the wand off.
// The price is not checked again here; onHeartTouchAble() did that before offering the dialog.
void P003Game::yesClick() {
    paused_ = false;
    // A hint is paid only when the wand has somewhere to fly.
    if (!randomTipCircle()) return;
    rechargeBar_->setPercentage(0.0f);
    if (Heart* heart = GameSaveData::getInstance()->getSceneHeartNode()) heart->addHeartCnt(-kHintPrice, true);
    else log("%s: no heart counter to pay the hint", rules_.name);
    // The third hint removes the button for good and plays the farewell animation in its place.
    if (++hintUses_ >= kMaxHints) {
        if (hintAnimation_) {
            hintAnimation_->setVisible(true);
            hintAnimation_->playAnimation("animation", false, 0);
        }
        hintPanel_->setEnabled(false, true);
        hintPanel_->setVisible(false);
        play("P003:010");
    }
    hintReady_ = false;
    recharge_ = 0.0f;
    hintSprite_->setGrayEnabled(true, true);
    // The recharge runs as an action of this layer and not on the clock's schedule, so paused_
    // does not hold it up.
    runAction(Repeat::create(Sequence::create(DelayTime::create(kRechargeInterval),
                                              CallFunc::create([this] { rechargeHintStep(); })),
                             kRechargeSteps));
}

void P003Game::rechargeHintStep() {
    recharge_ += kRechargeIncrement;
    // After 70 steps recharge_ is about 3.5 and the bar stands at half.
    rechargeBar_->setPercentage(recharge_ * 100.0f / kRechargeFull);
    if (recharge_ >= kRechargeFull) {
        play("P003:011");
        hintSprite_->setGrayEnabled(false, true);
        hintReady_ = true;
    }
}

bool P003Game::randomTipCircle() {
    if (isFoundAllDiffrent()) return false;
    GXLayer* area = hintTarget();
    if (!area) return false;
    GXSprite* wand = GXSprite::create();
    // The wand is a child of the layout, so its start and its goal are both converted from world
    // coordinates into the layout's space.
    wand->setPosition(layout_->convertToNodeSpace(hintSprite_->getPositionWorld()));
    layout_->addChild(wand, kWandZOrder);
    for (int i = 0; i < kWandParticles; ++i)
        GameUtils::playParticleToNode2(wand, "particles/wandwalk002.plist", Vec2::ZERO, true, kSparkleZOrder);
    wand->runAction(Sequence::create(MoveTo::create(0.2f, layout_->convertToNodeSpace(area->getPositionWorld())),
                                     Hide::create(), CallFunc::create([this, area] { solveHintedDifference(area); })));
    return true;
}

void P003Game::solveHintedDifference(GXLayer* target) {
    play("P003:006");
    // The user reference is the circle that addPicture() attached to the area. It is shown even
    // when clickLayer() is not called below.
    if (auto* circle = dynamic_cast<Node*>(target->getUserRef())) {
        GameUtils::playParticle(circle, "particles/magic.plist", Vec2::ZERO, kSparkleZOrder, true);
        circle->setVisible(true);
    }
    // A tap during the flight found it already, or the game ended: the sparkle is all.
    if (!over_ && target->isEnabled()) clickLayer(target);
}

void P003Game::showTimesUp(END_TYPE kind) {
    // The kind is captured by value, since the caller has long returned when the panel appears.
    runActionDelay(2.0f, [this, kind] { showEndPanel(kind); });
}

void P003Game::showEndPanel(END_TYPE kind) {
    GXLayerJson* panel = GXLayerJson::create("game/json/p003_end.json");
    if (!panel) {
        log("%s: no end panel", rules_.name);
        // Without a panel there is no animation to lead to the stars dialog, so the hearts earned
        // are handed over directly.
        PBase::storeHeartsAndGoHome(heartsEarned());
        return;
    }
    panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(panel, kMarkZOrder);
    const char* shown = kind == WIN ? "win" : kind == TIME_UP ? "timeup" : "lose";
    for (const char* name : {"lose", "win", "timeup"})
        if (Node* sprite = panel->getSubNode(name)) sprite->setVisible(name == shown);
    play(kind == WIN ? "P003:009" : "P003:008");
    panel->setScale(0.0f);
    // The panel grows from nothing with five full turns in half a second, stands for 2 s and
    // fades. The stars dialog comes last in the sequence, so it opens only once the panel is gone.
    panel->runAction(Sequence::create(Spawn::create(RotateBy::create(0.5f, 1800.0f), ScaleTo::create(0.5f, 1.0f)),
                                      DelayTime::create(2.0f), FadeOut::create(0.2f), CallFunc::create([this] { showStarsDialog(); })));
}

void P003Game::showStarsDialog() {
    // With 0 stars the page shows nothing and runs the hand-over at once.
    if (page_) page_->showStars(stars_, [this] { PBase::storeHeartsAndGoHome(heartsEarned()); });
    else PBase::storeHeartsAndGoHome(heartsEarned());
}
