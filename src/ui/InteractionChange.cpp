/*
 * Builds press, spring-back and breathing animations from tables of factors applied to a node's
 * saved rest scale. A press saves that scale and a later spring back returns to it, so the two
 * belong together in that order. Breathing saves its own rest scale and loops under one tag, with
 * a second tag for a delayed start.
 */
#include <vector>

#include "engine/Node.h"
#include "framework/GXBase.h"
#include "ui/Interaction.h"
#include "ui/InteractionSteps.h"

using namespace engine;
using namespace interaction;

namespace {

/// The four steps of a press or spring back: (factor, time share) each.
struct ScaleStep {
    float factor;
    float time;
};
// Both tables need the same length: the choice between them in change compiles as a range only
// while their array types match.
constexpr ScaleStep kPress[] = {{0.85f, 0.15f}, {0.95f, 0.1f}, {0.87f, 0.07f}, {0.9f, 0.05f}};
constexpr ScaleStep kSpringBack[] = {{1.05f, 0.15f}, {0.95f, 0.1f}, {1.03f, 0.07f}, {1.0f, 0.05f}};

/// One cycle of a breathing: (x factor, y factor, time share) each.
struct BreathStep {
    float factorX;
    float factorY;
    float time;
};
// Indexed by kind, so a new row also needs the range check in idle widened. Rows differ in length,
// hence the vectors.
const std::vector<BreathStep> kBreaths[] = {
    {{1.05f, 1.05f, 1.5f}, {0.95f, 0.95f, 1.5f}},
    {{1.1f, 1.1f, 0.8f}, {1.0f, 1.0f, 0.8f}},
    {{1.0f, 1.04f, 0.5f},
     {1.04f, 0.99f, 0.5f},
     {1.05f, 0.95f, 0.5f},
     {1.0f, 0.96f, 0.5f},
     {0.96f, 1.01f, 0.5f},
     {0.95f, 1.05f, 0.5f}},
};

}  // namespace

float Interaction::change(Node* node, TRAniTypeChange kind, float delay, float time, CallFunc* end) {
    GXBase* base = GXBase::convertToGXBase(node);
    if (!base || kind < 0 || kind > 1) return 0.0f;
    // Must precede the save below, or a scale caught in mid-animation would become the rest scale.
    stopRestoringScale(node, base, kTagChange);
    if (kind == 0) base->saveCurrentScale();
    // The wait is part of the tagged sequence, so isChange is already true during the delay. With
    // delay 0.5 and time 2 the result is 0.5 + 0.74 = 1.24.
    std::vector<FiniteTimeAction*> steps{DelayTime::create(delay)};
    for (const ScaleStep& step : kind == 0 ? kPress : kSpringBack)
        steps.push_back(scaleToRest(step.time * time, base, step.factor, step.factor));
    steps.push_back(orNothing(end));
    Sequence* sequence = Sequence::create(steps);
    runTagged(node, sequence, kTagChange);
    return sequence->getDuration();
}

bool Interaction::isChange(Node* node) { return runsOnFrameworkNode(node, kTagChange); }

void Interaction::idle(Node* node, TRAniTypeIdle kind, float delay, float time, CallFunc* cycle) {
    GXBase* base = GXBase::convertToGXBase(node);
    if (!base || kind < 0 || kind > 2) return;
    // After the kind check, so an unknown kind leaves a running breathing alone.
    stopIdle(node);
    base->saveCurrentScale();
    std::vector<FiniteTimeAction*> steps;
    for (const BreathStep& step : kBreaths[kind])
        steps.push_back(scaleToRest(step.time * time, base, step.factorX, step.factorY));
    steps.push_back(orNothing(cycle));
    Action* breathing = RepeatForever::create(Sequence::create(steps));
    // Tagged here because runNowOrLater receives only the tag of the pending start.
    breathing->setTag(kTagIdle);
    runNowOrLater(node, breathing, delay, kTagIdleStart);
}

void Interaction::stopIdle(Node* node) {
    GXBase* base = GXBase::convertToGXBase(node);
    if (!base) return;
    stopRestoringScale(node, base, kTagIdle);
    stopRestoringScale(node, base, kTagIdleStart);
}

bool Interaction::isIdle(Node* node) {
    return runsOnFrameworkNode(node, kTagIdleStart) || runsOnFrameworkNode(node, kTagIdle);
}
