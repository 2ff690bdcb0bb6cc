#include <cstddef>
#include <functional>
#include <vector>

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "framework/GXButton.h"

namespace {

/// One scale of an animation: a factor of the rest scale reached in the seconds.
struct ScaleStep {
    float factor;
    float duration;
};

/// The click pulse, also the idle pulse after its wait.
constexpr ScaleStep kPulse[] = {{1.2f, 0.1f}, {1.0f, 0.1f}, {1.15f, 0.1f}, {1.0f, 0.1f}, {1.1f, 0.1f}, {1.0f, 0.1f}};
/// Back from the squash when the finger slides off the button.
constexpr ScaleStep kLeaveBounce[] = {{1.2f, 0.1f},  {1.0f, 0.1f}, {1.12f, 0.1f},
                                      {1.0f, 0.1f},  {1.05f, 0.1f}, {1.0f, 0.1f}};
/// Back from the squash when the finger lifts on the button.
constexpr ScaleStep kReleaseBounce[] = {{1.2f, 0.07f}, {1.0f, 0.1f}, {1.1f, 0.08f},
                                        {1.0f, 0.1f},  {1.05f, 0.09f}, {1.0f, 0.1f}};

constexpr float kIdlePulseWait = 5.0f;
constexpr float kBreatheFactor = 0.8f;
constexpr float kWobbleFactor = 0.95f;
constexpr float kSlowStep = 1.0f;
constexpr float kSquashX = 1.1f;
constexpr float kSquashY = 0.8f;
constexpr float kSquashDuration = 0.1f;
constexpr float kJumpHeight = 5.0f;
constexpr float kJumpStep = 0.3f;
constexpr unsigned int kJumpsPerRound = 3;
constexpr float kJumpRest = 3.0f;

/// The steps as uniform scales around the rest scale, after what is already in the list.
template <size_t N>
std::vector<engine::FiniteTimeAction*> appendScales(std::vector<engine::FiniteTimeAction*> actions,
                                                    const ScaleStep (&steps)[N], float rest) {
    for (const ScaleStep& step : steps) actions.push_back(engine::ScaleTo::create(step.duration, step.factor * rest));
    return actions;
}

/// The steps, then the call.
template <size_t N>
engine::Sequence* scalesThen(const ScaleStep (&steps)[N], float rest, const std::function<void()>& then) {
    std::vector<engine::FiniteTimeAction*> actions = appendScales({}, steps, rest);
    actions.push_back(engine::CallFunc::create(then));
    return engine::Sequence::create(actions);
}

/// The idle animation of the type around the rest scale; null for types without one.
engine::Action* normalAnimation(GXButton::NormalAniType type, float rest) {
    engine::ActionInterval* round = nullptr;
    switch (type) {
        case GXButton::kNormalAniPulse:
            round = engine::Sequence::create(appendScales({engine::DelayTime::create(kIdlePulseWait)}, kPulse, rest));
            break;
        case GXButton::kNormalAniBreathe:
            round = engine::Sequence::create(engine::ScaleTo::create(kSlowStep, kBreatheFactor * rest),
                                             engine::ScaleTo::create(kSlowStep, rest));
            break;
        case GXButton::kNormalAniWobble:
            round = engine::Sequence::create(engine::ScaleTo::create(kSlowStep, kWobbleFactor * rest, rest),
                                             engine::ScaleTo::create(kSlowStep, rest, kWobbleFactor * rest));
            break;
        default:
            return nullptr;
    }
    return engine::RepeatForever::create(round);
}

}  // namespace

void GXButton::runTagged(engine::Action* action, int tag) {
    action->setTag(tag);
    runAction(action);
}

void GXButton::playNormalAni() {
    stopAllActionsByTag(kTagNormal);
    if (engine::Action* idle = normalAnimation(normalAniType_, getSavedScale())) runTagged(idle, kTagNormal);
}

bool GXButton::playClickAniScale() {
    if (getActionByTag(kTagClickPulse)) return false;
    stopActionByTag(kTagNormal);
    stopActionByTag(kTagJump);
    runTagged(scalesThen(kPulse, getSavedScale(), [this] { playNormalAni(); }), kTagClickPulse);
    return true;
}

void GXButton::playJumpAni() {
    stopActionByTag(kTagNormal);
    // A second jump on top of a running one would bob twice as far and leave the button off its place.
    stopAllActionsByTag(kTagJump);
    const engine::Vec2 up(0.0f, kJumpHeight);
    const engine::Vec2 down(0.0f, -kJumpHeight);
    engine::Sequence* bob =
        engine::Sequence::create(engine::MoveBy::create(kJumpStep, up), engine::MoveBy::create(kJumpStep, down),
                                 engine::MoveBy::create(kJumpStep, down), engine::MoveBy::create(kJumpStep, up));
    engine::Sequence* round =
        engine::Sequence::create(engine::Repeat::create(bob, kJumpsPerRound), engine::DelayTime::create(kJumpRest));
    runTagged(engine::RepeatForever::create(round), kTagJump);
}

void GXButton::runSquash() {
    stopActionByTag(kTagBounce);
    const float rest = getSavedScale();
    runTagged(engine::ScaleTo::create(kSquashDuration, kSquashX * rest, kSquashY * rest), kTagSquash);
}

void GXButton::runLeaveBounce() {
    stopActionByTag(kTagBounce);
    runTagged(engine::Sequence::create(appendScales({}, kLeaveBounce, getSavedScale())), kTagBounce);
}

void GXButton::runReleaseBounce() {
    stopActionByTag(kTagBounce);
    runTagged(scalesThen(kReleaseBounce, getSavedScale(), [this] { playNormalAni(); }), kTagBounce);
}
