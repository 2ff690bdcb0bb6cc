/*
 * Makes framework nodes appear and disappear with pops, fades and bounces, and returns the whole
 * length including the delay. Each request becomes one tagged sequence: a lead-in, the kind's own
 * steps from appearing or disappearing, and the callbacks. The delay is part of that sequence, so
 * isShow and isHide are already true while it runs. A node that is not a framework node, or a kind
 * out of range, gives 0 and runs no callback.
 */
#include <vector>

#include "engine/Node.h"
#include "framework/GXBase.h"
#include "ui/Interaction.h"
#include "ui/InteractionSteps.h"

using namespace engine;
using namespace interaction;

namespace {

/// The target that stands for the node's own position.
const Vec2 kNoTarget(-9999.0f, -9999.0f);

/// Pops from nothing to the final scale over the two eased steps.
std::vector<FiniteTimeAction*> popFromNothing(float overshootX, float overshootY, float finalX, float finalY,
                                              float stepTime) {
    return {EaseOut::create(ScaleTo::create(stepTime, overshootX, overshootY), 1.0f),
            EaseOut::create(ScaleTo::create(stepTime, finalX, finalY), 1.0f)};
}

/// The appear steps after the kind's lead-in, up to the end callback.
std::vector<FiniteTimeAction*> appearing(GXBase* base, TRAniTypeShow kind, float time, float fade) {
    // Scales are taken from the saved rest scale, not the current one, because the lead-in may
    // just have set the node to 0 or to 1.5 times its rest size.
    const float sx = base->getSavedScaleX();
    const float sy = base->getSavedScaleY();
    switch (kind) {
        case 0:
            // Time is a factor on the step lengths here: with time 1 the pop takes 0.15 + 0.15 =
            // 0.3 s, with time 2 it takes 0.6 s.
            return popFromNothing(1.1f * sx, 1.1f * sy, sx, sy, 0.15f * time);
        case 1:
            return {FadeIn::create(fade * time)};
        case 2:
            return {Spawn::create(EaseIn::create(ScaleTo::create(0.2f * time, sx, sy), 1.0f),
                                  FadeIn::create(0.2f * time))};
        case 3:
            // Width and height are stretched by turns for a wobble, ending on factors of 1 so the
            // node is left at its rest scale. With time 1 it lasts 0.25 + 0.1 + 0.12 + 0.1 = 0.57
            // s.
            return {EaseSineOut::create(scaleToRest(0.25f * time, base, 1.2f, 1.1f)),
                    EaseSineOut::create(scaleToRest(0.1f * time, base, 0.9f, 1.2f)),
                    EaseSineOut::create(scaleToRest(0.12f * time, base, 1.1f, 0.9f)),
                    EaseSineOut::create(scaleToRest(0.1f * time, base, 1.0f, 1.0f))};
        default:
            // In this kind time is the final scale, while both steps keep a fixed 0.15 s: a time
            // of 1 pops to 1.1 and settles at 1.
            return popFromNothing(1.1f * time, 1.1f * time, time, time, 0.15f);
    }
}

/// The kind's part of a disappearance.
FiniteTimeAction* disappearing(Node* node, GXBase* base, TRAniTypeHide kind, float time, const Vec2& target) {
    const float half = 0.5f * time;
    switch (kind) {
        case 0:
            // Without a target the node moves to where it stood when hide was called, since the
            // position is read before the delay starts.
            return Spawn::create(ScaleTo::create(half, 0.0f),
                                 MoveTo::create(half, target == kNoTarget ? node->getPosition() : target));
        case 1:
            return FadeOut::create(half);
        case 2:
            return Spawn::create(EaseOut::create(scaleToRest(half, base, 1.5f, 1.5f), 1.0f), FadeOut::create(half));
        default:
            // Time is a scale here as well. This kind hides the node itself, so the node is
            // already invisible when the end callback runs; for the other kinds Hide comes after
            // that callback.
            return Sequence::create(EaseIn::create(ScaleTo::create(0.15f, 1.1f * time), 1.0f),
                                    EaseIn::create(ScaleTo::create(0.15f, time), 1.0f), Hide::create());
    }
}

}  // namespace

float Interaction::show(Node* node, TRAniTypeShow kind, float delay, float time, float fade, CallFunc* start,
                        CallFunc* end) {
    GXBase* base = GXBase::convertToGXBase(node);
    if (!base || kind < 0 || kind > 4) return 0.0f;
    std::vector<FiniteTimeAction*> steps;
    if (kind == 1) {
        // The zero-length fade comes before the delay, so the node is transparent while it waits.
        // This lead-in leaves the scale alone.
        steps = {FadeOut::create(0.0f), DelayTime::create(delay), orNothing(start)};
    } else if (kind == 2) {
        // The start callback runs before the delay here.
        steps = {scaleToRest(0.0f, base, 1.5f, 1.5f), FadeOut::create(0.0f), orNothing(start),
                 DelayTime::create(delay)};
    } else {
        // FadeIn restores the opacity, so a node that an earlier fade left transparent can be seen
        // when it grows from scale 0.
        steps = {ScaleTo::create(0.0f, 0.0f), FadeIn::create(0.0f), DelayTime::create(delay), orNothing(start)};
    }
    // The visible flag is set only after the lead-in has made the node transparent or zero-sized,
    // so a hidden node does not flash at full size first.
    steps.push_back(Show::create());
    for (FiniteTimeAction* step : appearing(base, kind, time, fade)) steps.push_back(step);
    steps.push_back(orNothing(end));
    Sequence* sequence = Sequence::create(steps);
    runTagged(node, sequence, kTagShow);
    return sequence->getDuration();
}

bool Interaction::isShow(Node* node) { return runsOnFrameworkNode(node, kTagShow); }

float Interaction::hide(Node* node, TRAniTypeHide kind, float delay, float time, const Vec2& target, bool remove,
                        CallFunc* start, CallFunc* end) {
    GXBase* base = GXBase::convertToGXBase(node);
    if (!base || kind < 0 || kind > 3) return 0.0f;
    std::vector<FiniteTimeAction*> steps{DelayTime::create(delay), orNothing(start),
                                         disappearing(node, base, kind, time, target), orNothing(end),
                                         Hide::create()};
    // Removal has to be the last step: it cleans up the node, which also stops the actions running
    // on it.
    if (remove) steps.push_back(RemoveSelf::create(true));
    Sequence* sequence = Sequence::create(steps);
    runTagged(node, sequence, kTagHide);
    return sequence->getDuration();
}

bool Interaction::isHide(Node* node) { return runsOnFrameworkNode(node, kTagHide); }
