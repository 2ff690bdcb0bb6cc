/*
 * Moves a node to a point with a plain, eased or drop-in motion and returns how long that takes,
 * delay included. A valid call stops the move already tagged on the node, then builds one sequence
 * of start callback, motion and end callback for runNowOrLater. The pending start and the sequence
 * share one tag, so a new call replaces a move whether it is still waiting or already running.
 */
#include <vector>

#include "app/Common.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "ui/Interaction.h"
#include "ui/InteractionSteps.h"

using namespace engine;
using namespace interaction;

namespace {

/// The time of each kind when the caller gives none.
constexpr float kDefaultTimes[] = {0.2f, 0.5f, 0.1f, 0.3f, 1.0f};

/// Played when a delayed quick move (kind 2) starts.
constexpr const char* kQuickMoveSound = "Common:sfx_02";

void playQuickMoveSound() { Common::sound.play(kQuickMoveSound); }

FiniteTimeAction* easedMove(float duration, const Vec2& to) {
    return EaseInOut::create(MoveTo::create(duration, to), 1.0f);
}

/// Where a drop-in starts: half the node's height and 10 points above the window.
float aboveWindow(Node* node) {
    return Director::getInstance()->getWinSize().height + node->getContentSize().height / 2.0f + 10.0f;
}

// The offsets of kind 4 cancel out (-20 + 30 - 10 = 0), so the node ends on the point. Its shares
// add up to 0.55, so a duration of 1 s plays for 0.55 s.
std::vector<FiniteTimeAction*> motion(TRAniTypeMove kind, const Vec2& to, float duration) {
    if (kind == 2) return {MoveTo::create(duration, to)};
    if (kind != 4) return {easedMove(duration, to)};
    // Down past the point, up and back onto it.
    return {easedMove(0.24f * duration, Vec2(to.x, to.y - 20.0f)),
            EaseInOut::create(MoveBy::create(0.18f * duration, Vec2(0.0f, 30.0f)), 1.0f),
            EaseInOut::create(MoveBy::create(0.13f * duration, Vec2(0.0f, -10.0f)), 1.0f)};
}

}  // namespace

float Interaction::move(Node* node, TRAniTypeMove kind, const Vec2& target, float delay, float time,
                        const Vec2& offset, float speed, CallFunc* start, CallFunc* end) {
    if (!node || kind < 0 || kind > 4) return 0.0f;
    node->stopActionByTag(kTagMove);
    const Vec2 to = target + offset;
    // A larger speed makes the move longer: kind 1 without a time and with speed 2 takes 0.5 x 2 =
    // 1 s.
    const float duration = (time > 0.0f ? time : kDefaultTimes[kind]) * speed;
    std::vector<FiniteTimeAction*> steps;
    if (kind == 4) steps.push_back(Place::create(Vec2(to.x, aboveWindow(node))));
    steps.push_back(orNothing(start));
    for (FiniteTimeAction* step : motion(kind, to, duration)) steps.push_back(step);
    steps.push_back(orNothing(end));
    Sequence* sequence = Sequence::create(steps);
    sequence->setTag(kTagMove);
    const float moveTime = sequence->getDuration();
    // The sound needs a delay above 0, as runNowOrLater skips this hook when it starts the
    // sequence at once.
    runNowOrLater(node, sequence, delay, kTagMove, kind == 2 ? playQuickMoveSound : nullptr);
    return delay > 0.0f ? delay + moveTime : moveTime;
}

// True during the delay too; false for nodes outside the framework, although move accepts them.
bool Interaction::isMove(Node* node) { return runsOnFrameworkNode(node, kTagMove); }
