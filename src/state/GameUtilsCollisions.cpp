/*
 * Tests nodes and points for contact through their world-space axis-aligned boxes, measures
 * distances between box centres, estimates how transparent an image is, and runs two looping
 * effects, a swing and a blink. The tests keep no state and work out the boxes afresh on every
 * call. The effects keep theirs on the node, as a tagged action. Starting one first stops its
 * earlier run, then hands the new action and its tag to the delayed start, so the matching stop
 * can find it whether it is waiting or running.
 */
#include <cstddef>

#include "engine/Node.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/textures/Image.h"
#include "framework/GXBase.h"
#include "framework/GXUtils.h"
#include "state/DelayedStart.h"
#include "state/GameUtils.h"

namespace {

// The limit itself counts: centres exactly 20 apart collide.
constexpr float kCentreReach = 20.0f;
constexpr float kSwingAngle = 20.0f;
constexpr float kSwingTurn = 0.7f;
// A pair lasts 1.4 seconds, so this count runs for about 190 years. The loop sits inside a
// Sequence, which needs a finite action.
constexpr unsigned int kSwingPairs = 4294967295u;
constexpr float kBlinkFade = 0.5f;
constexpr int kSampleStep = 4;
constexpr unsigned char kBlankAlpha = 30;

engine::Rect worldBox(engine::Node* node) { return GXUtils::calculateAABBInWorld(node); }

/// The box with its origin moved by (dx, dy) and its size grown by (dw, dh).
engine::Rect changed(const engine::Rect& box, float dx, float dy, float dw, float dh) {
    // The origin is the minimum corner, so extra size extends only the maximum sides. To widen a
    // box by 5 on both sides, pass dx = -5 and dw = 10.
    return engine::Rect(box.origin.x + dx, box.origin.y + dy, box.size.width + dw, box.size.height + dh);
}

/// The point in the box, or with `asBox` the box of the half sizes about the point overlapping it.
bool pointMeetsBox(const engine::Vec2& point, const engine::Rect& box, bool asBox, float halfWidth,
                   float halfHeight) {
    if (!asBox) return box.containsPoint(point);
    return engine::Rect(point.x - halfWidth, point.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight)
        .intersectsRect(box);
}

engine::Vec2 centreOf(const engine::Rect& box) { return engine::Vec2(box.getMidX(), box.getMidY()); }

engine::FiniteTimeAction* swingTurn(float angle) {
    return engine::EaseSineInOut::create(engine::RotateTo::create(kSwingTurn, angle));
}

/// Stops the tagged action (the first of the tag) when one runs, then does `after`, twice: a delayed starter
/// and the action it started can both carry the tag.
template <typename After>
void stopTaggedTwice(engine::Node* node, int tag, After after) {
    for (int round = 0; round < 2; ++round) {
        // With nothing to stop, `after` is skipped, so a node without the effect keeps its look.
        if (!node->getActionByTag(tag)) continue;
        node->stopActionByTag(tag);
        after();
    }
}

}  // namespace

bool GameUtils::isOneCollideWithOne(const engine::Vec2& a, const engine::Vec2& b, float radius) {
    return a.distance(b) <= radius;
}

bool GameUtils::isOneCollideWithOne(engine::Node* a, engine::Node* b, bool byCentre, const engine::Vec2& offsetA,
                                    const engine::Vec2& offsetB) {
    if (!byCentre) return worldBox(a).intersectsRect(worldBox(b));
    // The offsets count only in this centre mode; the box test above ignores them.
    return isOneCollideWithOne(centreOf(worldBox(a)) + offsetA, centreOf(worldBox(b)) + offsetB, kCentreReach);
}

bool GameUtils::isOneCollideWithOne(const engine::Vec2& point, engine::Node* node, bool asBox, float halfWidth,
                                    float halfHeight) {
    return pointMeetsBox(point, worldBox(node), asBox, halfWidth, halfHeight);
}

bool GameUtils::isOneCollideWithOne(engine::Node* a, engine::Node* b, float dx, float dy, float dw, float dh) {
    // Only b's box is changed, so swapping the nodes can change the answer.
    return changed(worldBox(b), dx, dy, dw, dh).intersectsRect(worldBox(a));
}

bool GameUtils::isOneCollideWithOne(const engine::Vec2& point, engine::Node* node, float dx, float dy, float dw,
                                    float dh, bool asBox, float halfWidth, float halfHeight) {
    return pointMeetsBox(point, changed(worldBox(node), dx, dy, dw, dh), asBox, halfWidth, halfHeight);
}

// Kinds 1 to 4 are the side middles, clockwise from the left with y upwards; 5 to 8 are the
// corners, clockwise from the top left; others give the centre. For a box at (10, 20) sized 100 x
// 40, kind 2 gives (60, 60) and kind 7 gives (110, 20).
engine::Vec2 GameUtils::getPositionWorld(engine::Node* node, int kind) {
    const engine::Rect box = worldBox(node);
    switch (kind) {
        case 1: return engine::Vec2(box.getMinX(), box.getMidY());
        case 2: return engine::Vec2(box.getMidX(), box.getMaxY());
        case 3: return engine::Vec2(box.getMaxX(), box.getMidY());
        case 4: return engine::Vec2(box.getMidX(), box.getMinY());
        case 5: return engine::Vec2(box.getMinX(), box.getMaxY());
        case 6: return engine::Vec2(box.getMaxX(), box.getMaxY());
        case 7: return engine::Vec2(box.getMaxX(), box.getMinY());
        case 8: return engine::Vec2(box.getMinX(), box.getMinY());
        default: return centreOf(box);
    }
}

float GameUtils::GetDistance(engine::Node* a, engine::Node* b) {
    return centreOf(worldBox(a)).distance(centreOf(worldBox(b)));
}

bool GameUtils::isOneCollideWithAnotherOne(engine::Node* a, engine::Node* b, float radius) {
    return GetDistance(a, b) <= radius;
}

float GameUtils::getImgBlankspace(const engine::Image* image) {
    const unsigned char* pixels = image ? image->getData() : nullptr;
    // An unusable image gives 0, just like one without blank samples. Rejecting empty sizes also
    // keeps the divisor below above zero.
    if (!pixels || image->getWidth() <= 0 || image->getHeight() <= 0) return 0.0f;
    // Images are RGBA8888 throughout, so a pixel is 4 bytes with alpha last.
    const size_t width = static_cast<size_t>(image->getWidth());
    const size_t height = static_cast<size_t>(image->getHeight());
    size_t blank = 0;
    for (size_t y = 0; y < height; y += kSampleStep)
        for (size_t x = 0; x < width; x += kSampleStep)
            if (pixels[(y * width + x) * 4 + 3] <= kBlankAlpha) ++blank;
    // Rounds up to match the loops, which also sample a partial last step. A 10 x 6 image is read
    // at x = 0, 4, 8 and y = 0, 4, so 3 blank pixels out of 6 give 0.5.
    const size_t samples = ((width + kSampleStep - 1) / kSampleStep) * ((height + kSampleStep - 1) / kSampleStep);
    return static_cast<float>(blank) / static_cast<float>(samples);
}

void GameUtils::playToolAnimation(engine::Node* node, float delay) {
    const GXBase* base = GXBase::convertToGXBase(node);
    if (!base) return;
    stopToolAnimation(node);
    // The saved rotation, not the current one, is the middle of the swing, so restarts don't
    // drift. Saved at 0, the node turns to -20, then between 20 and -20.
    const float rest = base->getSavedRotation();
    engine::Sequence* swing = engine::Sequence::create(
        swingTurn(rest - kSwingAngle),
        engine::Repeat::create(engine::Sequence::create(swingTurn(rest + kSwingAngle), swingTurn(rest - kSwingAngle)),
                               kSwingPairs));
    swing->setTag(kToolSwingTag);
    runAfterDelay(node, swing, delay, kToolSwingTag);
}

void GameUtils::stopToolAnimation(engine::Node* node) {
    const GXBase* base = GXBase::convertToGXBase(node);
    if (!base) return;
    stopTaggedTwice(node, kToolSwingTag, [node, base]() { node->setRotation(base->getSavedRotation()); });
}

void GameUtils::spriteFadeInOut(engine::Node* node, float delay) {
    if (!GXBase::convertToGXBase(node)) return;
    spriteStopFadeInOut(node);
    // This ends every action on the node, not just the blink, so start other effects after this
    // call.
    node->stopAllActions();
    // Keeps the node unseen during the delay and lets the first fade-in start from zero.
    node->setOpacity(0);
    engine::RepeatForever* blink = engine::RepeatForever::create(engine::Sequence::create(
        engine::Show::create(), engine::FadeIn::create(kBlinkFade), engine::FadeOut::create(kBlinkFade)));
    blink->setTag(kBlinkTag);
    runAfterDelay(node, blink, delay, kBlinkTag);
}

// The closing fade starts only if a blink or its delayed starter was stopped.
void GameUtils::spriteStopFadeInOut(engine::Node* node) {
    GXBase* base = GXBase::convertToGXBase(node);
    if (!base) return;
    stopTaggedTwice(node, kBlinkTag, [base]() { base->runActionFadeTo(kBlinkFade, 0, 0.0f, false, 0, false); });
}
