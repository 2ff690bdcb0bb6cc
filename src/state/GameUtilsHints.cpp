/*
 * Builds action sequences that move hint fingers, boards and selectable items, and draws random
 * values with random signs. Calls return at once and the engine plays the motion afterwards. Both
 * finger hints pass through runFingerHint, which clears the former hint before starting its own;
 * stopFingerTip looks under two tags, one for the waiting start and one for the hint itself, so it
 * works in either phase. The slide functions do not stop what is already running on their node.
 */
#include <string>
#include <vector>

#include "app/Common.h"
#include "engine/Node.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/DelayedStart.h"
#include "state/GameUtils.h"

namespace {

constexpr int kDefaultPasses = 3;
constexpr float kFingerFade = 0.15f;
constexpr float kFingerMove = 0.7f;
constexpr float kRoundFade = 0.1f;
constexpr float kBoardSlide = 0.5f;
constexpr float kBoardPause = 0.5f;
constexpr float kItemMove = 0.3f;
const engine::Vec2 kItemPushOut(50.0f, 0.0f);

/// Stops the finger's hint, then runs `pass` as the hint: repeated, looped with pauses when asked, after
/// the delay.
void runFingerHint(engine::Node* finger, engine::FiniteTimeAction* pass, float delay, float pause, bool loop,
                   int repeat) {
    GameUtils::stopFingerTip(finger);
    finger->setVisible(true);
    // Keeps the finger unseen during the delay; the fade-in of each pass brings it up.
    finger->setOpacity(0);
    // Zero or a negative count falls back to three passes, which also keeps a negative number from
    // becoming a huge unsigned one.
    engine::ActionInterval* passes =
        engine::Repeat::create(pass, static_cast<unsigned int>(repeat > 0 ? repeat : kDefaultPasses));
    // With repeat 2 and pause 1, a looped hint plays two passes, rests one second and starts over.
    // Without loop the pause is not used.
    engine::ActionInterval* hint =
        loop ? engine::RepeatForever::create(engine::Sequence::create(passes, engine::DelayTime::create(pause)))
             : passes;
    // The tag goes on the outermost action, because a lookup by tag on the node does not search
    // inside nested actions.
    hint->setTag(GameUtils::kFingerTipTag);
    runAfterDelay(finger, hint, delay, GameUtils::kFingerTipStartTag);
}

/// A fresh step that plays the board's panel sound after 0.3 s (the key has no sound row: silent by design).
engine::CallFunc* boardSound() {
    return engine::CallFunc::create([]() { Common::sound.play("Common:itemIn", 0.0f, 0.3f, false, nullptr, 1.0f); });
}

}  // namespace

// One pass lasts 0.15 + 0.7 + 0.15 = 1 second. The jump back to the start happens while the finger
// is faded out, so it is not seen.
void GameUtils::playFingerTip(engine::Node* finger, const engine::Vec2& from, const engine::Vec2& to, float delay,
                              float pause, bool loop, int repeat, float /*speed*/) {
    runFingerHint(finger,
                  engine::Sequence::create(engine::Place::create(from), engine::FadeIn::create(kFingerFade),
                                           engine::MoveTo::create(kFingerMove, to),
                                           engine::FadeOut::create(kFingerFade)),
                  delay, pause, loop, repeat);
}

// Goes to the target and back within one pass. Speed is in points per second: 300 points at 600
// take 0.5 seconds each way, so a pass lasts 0.1 + 0.5 + 0.5 + 0.1 = 1.2 seconds.
void GameUtils::playFingerTipRound(engine::Node* finger, const engine::Vec2& from, const engine::Vec2& to,
                                   float delay, float pause, bool loop, int repeat, float speed) {
    // Without a positive speed the distance cannot be timed: the moves then take no time at all.
    const float move = speed > 0.0f ? from.distance(to) / speed : 0.0f;
    runFingerHint(finger,
                  engine::Sequence::create(
                      engine::Place::create(from), engine::FadeIn::create(kRoundFade),
                      engine::EaseQuadraticActionOut::create(engine::MoveTo::create(move, to)),
                      engine::EaseQuadraticActionOut::create(engine::MoveTo::create(move, from)),
                      engine::FadeOut::create(kRoundFade)),
                  delay, pause, loop, repeat);
}

void GameUtils::stopFingerTip(engine::Node* finger) {
    if (!finger) return;
    if (finger->getActionByTag(kFingerTipStartTag)) finger->stopActionByTag(kFingerTipStartTag);
    if (finger->getActionByTag(kFingerTipTag)) {
        finger->stopActionByTag(kFingerTipTag);
        // A hint stopped halfway would leave the finger showing. A finger without a running hint
        // keeps its opacity.
        finger->setOpacity(0);
    }
}

void GameUtils::moveInSlaverLayer(engine::Node* node, const engine::Vec2& target, float delay, float duration,
                                  engine::CallFunc* callback, const std::string& soundKey) {
    if (!node) return;
    // The sound key is captured by value, since the step runs after the delay, when the caller's
    // string may be gone. The ease overshoots the target slightly and settles back.
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([soundKey]() { Common::sound.play(soundKey); }),
        engine::EaseBackOut::create(engine::MoveTo::create(duration, target)), callback));
}

void GameUtils::moveOutSlaverLayer(engine::Node* node, const engine::Vec2& target, float delay, float duration,
                                   engine::CallFunc* callback) {
    if (!node) return;
    // The ease first draws back a little, then leaves: the mirror image of the way in.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::EaseBackIn::create(engine::MoveTo::create(duration, target)),
                                             callback));
}

// Slides out, waits and slides in, half a second each. onHidden runs at 0.5 seconds, while the
// board is away and its content can change unseen; onShown runs at 1.5 seconds.
void GameUtils::changeBoardKind(engine::Node* board, const engine::Vec2& shown, const engine::Vec2& hidden,
                                engine::CallFunc* onHidden, engine::CallFunc* onShown) {
    if (!board) return;
    board->runAction(engine::Sequence::create(
        boardSound(), engine::EaseBackIn::create(engine::MoveTo::create(kBoardSlide, hidden)), onHidden,
        engine::DelayTime::create(kBoardPause), boardSound(),
        engine::EaseBackOut::create(engine::MoveTo::create(kBoardSlide, shown)), onShown));
}

// Sends the whole row home, then pushes the chosen item out. The items must not be null.
void GameUtils::moveOutSelectItem(int index, const std::vector<GXSprite*>& items) {
    for (GXSprite* item : items) {
        item->stopAllActions();
        item->restoreSavedPosition(kItemMove);
    }
    // An index outside the row marks nothing; the row is still tidied.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
    GXSprite* chosen = items[static_cast<size_t>(index)];
    // The loop has sent this item home too; that motion must end before the push, or both would
    // drive its position.
    chosen->stopAllActions();
    chosen->runAction(engine::EaseQuadraticActionOut::create(
        engine::MoveTo::create(kItemMove, chosen->getSavedPosition() + kItemPushOut)));
}

bool GameUtils::randomBool() { return GXUtils::randomInt(2) == 1; }

// Uses two draws, the sign first. Swapping them would change the results for a given random
// sequence.
int GameUtils::randomInt(int n) {
    const bool positive = randomBool();
    const int magnitude = GXUtils::randomInt(n);
    return positive ? magnitude : -magnitude;
}

// Draws both sizes, then both signs. With min 20, draws of 5 and 12 give (25, 32), and a false
// first sign makes it (-25, 32). For a positive min, neither coordinate comes nearer to zero than
// min.
engine::Vec2 GameUtils::randomPostion(int min, int max) {
    // One statement per draw: the order of the draws is part of the result.
    float x = static_cast<float>(min + GXUtils::randomInt(max - min));
    float y = static_cast<float>(min + GXUtils::randomInt(max - min));
    if (!randomBool()) x = -x;
    if (!randomBool()) y = -y;
    return engine::Vec2(x, y);
}
