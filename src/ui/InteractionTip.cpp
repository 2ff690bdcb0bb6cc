/*
 * Draws attention to a node by pulsing, blinking, swapping its picture, or swinging it, either a
 * number of times or for ever. For framework nodes, tip stops the previous tip and restores the
 * node, builds the kind's animation, wraps it with the callbacks and runs it under the kind's tag.
 * The stop and query methods find a tip purely by these tags, with a separate one for a tip still
 * waiting out its delay. tip2 offers the fade blink for any node and shares its tags with tip.
 */
#include <vector>

#include "engine/Node.h"
#include "framework/GXBase.h"
#include "ui/Interaction.h"
#include "ui/InteractionSteps.h"

using namespace engine;
using namespace interaction;

namespace {

constexpr const char* kBlinkSeparator = "_";
constexpr const char* kBlinkSuffix = "blink";

// Indexed by tip kind, so the order must follow the cases in attention. Kinds 4 and 5 share the
// rotation tag because both are undone in the same way.
constexpr int kTipTags[] = {Interaction::kTagTipPulse,         Interaction::kTagTipFadeFromTransparent,
                            Interaction::kTagTipPictureBlink,  Interaction::kTagTipFadeFromOpaque,
                            Interaction::kTagTipRotate,        Interaction::kTagTipRotate,
                            Interaction::kTagTipHalfFade};

bool isFrameworkSprite(Node* node) { return GXBase::nodeGXInstanceType(node) == GXBase::kInstanceSprite; }

FiniteTimeAction* times(int count, FiniteTimeAction* first, FiniteTimeAction* second) {
    // The cast relies on a positive count, which repeatCount ensures; a negative one would turn
    // into a huge number of repeats.
    return Repeat::create(Sequence::create(first, second), static_cast<unsigned int>(count));
}

/// Transparent, up to 76, n blinks between 204 and 76, out again: tip kind 1 and tip2.
FiniteTimeAction* fadeBlinkFromTransparent(int count, float time) {
    const float half = 0.5f * time;
    // Opacity goes to 0 before Show, so a hidden node does not flash. With 3 blinks and a time of
    // 1 this lasts 0.5 + 3 x 2 + 0.5 = 7 s.
    return Sequence::create(FadeTo::create(0.0f, 0), Show::create(), FadeTo::create(half, 76),
                            times(count, FadeTo::create(time, 204), FadeTo::create(time, 76)), FadeOut::create(half));
}

FiniteTimeAction* pictureSwitch(GXBase* sprite, bool blink) {
    // Wrapped in a callback so that the picture changes when the sequence reaches this step, not
    // when the sequence is built.
    return CallFunc::create([sprite, blink]() {
        if (blink) sprite->loadSpriteTextureAddSuffix(kBlinkSeparator, kBlinkSuffix, false);
        else sprite->loadSpriteTextureRemoveSuffix(kBlinkSeparator, false);
    });
}

FiniteTimeAction* sineRotate(float duration, float angle) {
    return EaseSineInOut::create(RotateBy::create(duration, angle));
}

FiniteTimeAction* attention(GXBase* base, TRAniTypeTip kind, int count, float time) {
    const float half = 0.5f * time;
    switch (kind) {
        case 0:
            // The second half returns to the rest scale, so every beat ends at normal size. A beat
            // takes 0.3 x time.
            return times(count, scaleToRest(0.15f * time, base, 1.1f, 1.1f), scaleToRest(0.15f * time, base, 1, 1));
        case 1:
            return fadeBlinkFromTransparent(count, time);
        case 2:
            // Each round ends on the picture without the suffix, so a tip that runs to its end
            // leaves the normal picture.
            return Repeat::create(Sequence::create(DelayTime::create(half), pictureSwitch(base, true),
                                                   DelayTime::create(half), pictureSwitch(base, false)),
                                  static_cast<unsigned int>(count));
        case 3:
            // The counterpart of kind 1 for a visible node: it starts opaque, blinks between 76
            // and 204, and ends opaque.
            return Sequence::create(FadeIn::create(0.0f), FadeTo::create(half, 204),
                                    times(count, FadeTo::create(time, 76), FadeTo::create(time, 204)),
                                    FadeIn::create(half));
        case 4:
            // The turns are relative and cancel out: 8, then pairs of -16 and +16, then -8, so the
            // node swings 8 degrees to each side and ends at its starting angle. Four swings with
            // time 1 last 0.06 + 4 x 0.22 + 0.06 = 1 s.
            return Sequence::create(RotateBy::create(0.06f * time, 8.0f),
                                    times(count, RotateBy::create(0.11f * time, -16.0f),
                                          RotateBy::create(0.11f * time, 16.0f)),
                                    RotateBy::create(0.06f * time, -8.0f));
        case 5:
            // The same pattern, wider and slower: 15 degrees to each side, and 0.5 + 4 x 2 + 0.5 =
            // 9 s for four swings with time 1.
            return Sequence::create(sineRotate(half, 15.0f),
                                    times(count, sineRotate(time, -30.0f), sineRotate(time, 30.0f)),
                                    sineRotate(half, -15.0f));
        default:
            // Each repeat dips to half opacity twice and takes 2 x time.
            return Repeat::create(Sequence::create(Show::create(), FadeTo::create(half, 127), FadeTo::create(half, 255),
                                                   FadeTo::create(half, 127), FadeTo::create(half, 255)),
                                  static_cast<unsigned int>(count));
    }
}

/// Once: start, animation, end. For ever: the same (with `beforeEnd` before the end) and the pause, endlessly.
Action* wrapped(FiniteTimeAction* animation, bool forever, float pause, CallFunc* start, CallFunc* end,
                FiniteTimeAction* beforeEnd = nullptr) {
    // The pause and beforeEnd play no part in a tip that is not endless. In an endless one the
    // start and end callbacks run in every cycle, not just once.
    if (!forever) return Sequence::create(orNothing(start), animation, orNothing(end));
    std::vector<FiniteTimeAction*> cycle{orNothing(start), animation};
    if (beforeEnd) cycle.push_back(beforeEnd);
    cycle.push_back(orNothing(end));
    cycle.push_back(DelayTime::create(pause));
    return RepeatForever::create(Sequence::create(cycle));
}

/// The repeat count a kind uses for a count of 0 or less.
int repeatCount(TRAniTypeTip kind, int repeat) {
    if (repeat > 0) return repeat;
    return kind == 4 || kind == 5 ? 4 : 3;
}

// Stops a waiting tip, which has not changed the node yet and needs no restoring, and then the
// first running tip it finds. Each kind of tip changes a different property, so each branch puts
// back its own.
void stopTipAndRestore(Node* node, GXBase* base) {
    node->stopActionByTag(Interaction::kTagTipStart);
    if (stopRestoringScale(node, base, Interaction::kTagTipPulse)) return;
    if (node->getActionByTag(Interaction::kTagTipFadeFromTransparent)) {
        node->stopActionByTag(Interaction::kTagTipFadeFromTransparent);
        // This blink ends transparent when it plays out, so an early stop asks for a fade-out of
        // no length; the opaque kind below asks for a fade-in instead.
        base->runActionFadeOut(0.0f, 0.0f, false, 0, false);
        return;
    }
    if (isFrameworkSprite(node) && node->getActionByTag(Interaction::kTagTipPictureBlink)) {
        node->stopActionByTag(Interaction::kTagTipPictureBlink);
        // The stop can fall in the half where the suffixed picture is loaded.
        base->loadSpriteTextureRemoveSuffix(kBlinkSeparator, false);
        return;
    }
    if (node->getActionByTag(Interaction::kTagTipFadeFromOpaque)) {
        node->stopActionByTag(Interaction::kTagTipFadeFromOpaque);
        base->runActionFadeIn(0.0f, 0.0f, false, 0, false);
        return;
    }
    for (const int tag : {Interaction::kTagTipRotate, Interaction::kTagTipHalfFade}) {
        if (!node->getActionByTag(tag)) continue;
        node->stopActionByTag(tag);
        // Relative turns cut short leave the node tilted, so the saved angle is set again. Without
        // this, the next swing would start from the tilt and end on it.
        node->setRotation(base->getSavedRotation());
        return;
    }
}

}  // namespace

void Interaction::tip(Node* node, TRAniTypeTip kind, float delay, int repeat, bool forever, float pause, float time,
                      CallFunc* start, CallFunc* end) {
    GXBase* base = GXBase::convertToGXBase(node);
    // The range check guards the index into kTipTags. Kind 2 swaps pictures through sprite
    // methods, so it is refused for nodes that are not framework sprites.
    if (!base || kind < 0 || kind > 6 || (kind == 2 && !isFrameworkSprite(node))) return;
    // Comes before the new animation starts, so relative turns begin from the restored angle.
    stopTip(node);
    FiniteTimeAction* animation = attention(base, kind, repeatCount(kind, repeat), time);
    // Kind 6 hides the node at the end of each endless cycle, so it stays invisible during the
    // pause until the next cycle's Show.
    Action* action = wrapped(animation, forever, pause, start, end, kind == 6 ? Hide::create() : nullptr);
    action->setTag(kTipTags[kind]);
    runNowOrLater(node, action, delay, kTagTipStart);
}

void Interaction::stopTip(Node* node) {
    if (GXBase* base = GXBase::convertToGXBase(node)) stopTipAndRestore(node, base);
}

bool Interaction::isTip(Node* node) {
    // The start tag is in the list so that a tip still in its delay counts. A tip2 blink on a
    // framework node counts too.
    for (const int tag : {kTagTipStart, kTagTipPulse, kTagTipFadeFromTransparent, kTagTipPictureBlink,
                          kTagTipFadeFromOpaque, kTagTipRotate, kTagTipHalfFade}) {
        if (runsOnFrameworkNode(node, tag)) return true;
    }
    return false;
}

void Interaction::tip2(Node* node, float delay, int repeat, bool forever, float pause, float time, CallFunc* start,
                       CallFunc* end) {
    if (!node) return;
    stopTip2(node);
    // A repeat of 0 or less becomes 3, as for tip kind 1.
    Action* action = wrapped(fadeBlinkFromTransparent(repeatCount(1, repeat), time), forever, pause, start, end);
    action->setTag(kTagTipFadeFromTransparent);
    runNowOrLater(node, action, delay, kTagTipStart);
}

void Interaction::stopTip2(Node* node) {
    if (!node) return;
    // A blink still waiting to start is stopped too, so two calls never run two blinks.
    node->stopActionByTag(kTagTipStart);
    node->stopActionByTag(kTagTipFadeFromTransparent);
    // Set even when no blink was running. As tip2 calls this first, its node is transparent
    // throughout the delay as well.
    node->setOpacity(0);
}
