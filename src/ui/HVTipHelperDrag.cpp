/*
 * Plays three hints with a moving finger, all built the same way. `movingFinger` fetches the
 * finger by its name and sets it transparent at the start point, then `tipfinger::startAfterDelay`
 * gets the hint's tag and a function that builds the repeated sequence. The stop methods reach the
 * finger through the same parent and name, so both must match those of the play call.
 */
#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/actions/Actions.h"
#include "framework/GXSprite.h"
#include "ui/HVTipHelper.h"
#include "ui/HVTipHelperFinger.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::FadeIn;
using engine::FadeOut;
using engine::MoveTo;
using engine::Place;
using engine::Repeat;
using engine::Sequence;
using engine::Vec2;

namespace {

constexpr int kDragZOrder = 900000;
constexpr int kDragOnceZOrder = 500;
constexpr int kPlaceZOrder = 500;
constexpr float kFade = 0.1f;
constexpr float kStopFade = 0.2f;

/// The move time given, else the distance at 250 points a second, at most 1.5 s.
float moveTimeOf(const Vec2& from, const Vec2& to, float moveTime) {
    // Exactly 0 asks for the derived time: 200 points take 0.8 s, while 500 points would take 2 s
    // and are held to 1.5 s.
    if (moveTime != 0.0f) return moveTime;
    return std::min(from.distance(to) / 250.0f, 1.5f);
}

/// Upright for a mostly sideways move, turned a quarter for a mostly vertical one.
float rotationOf(const Vec2& from, const Vec2& to) {
    // A move by (100, 300) gives -90; equal spans count as sideways and give 0. Only the sizes
    // matter, so the way back would need the same rotation.
    return std::fabs(from.y - to.y) > std::fabs(from.x - to.x) ? -90.0f : 0.0f;
}

/// The finger of the name, turned for the move and waiting transparent at the start.
GXSprite* movingFinger(engine::Node* parent, const char* name, int zOrder, const Vec2& from, const Vec2& to) {
    GXSprite* finger = tipfinger::findPicture(parent, name, zOrder);
    if (!finger) return nullptr;
    finger->setRotation(rotationOf(from, to));
    finger->setPosition(from);
    // Keeps the finger unseen during the delay; the `FadeIn` of the sequence brings it up.
    finger->setOpacity(0);
    finger->setUserTag(0);
    return finger;
}

CallFunc* callbackStep(const std::function<void()>& callback) {
    // The closure keeps its own copy of the callback, as the steps run after the caller has
    // returned. An empty callback still yields a step, one that does nothing, so the sequence has
    // the same shape either way.
    return CallFunc::create([callback] {
        if (callback) callback();
    });
}

void fadeOutFinger(engine::Node* parent, const char* name) {
    if (engine::Node* finger = tipfinger::stopFinger(parent, name)) finger->runAction(FadeOut::create(kStopFade));
}

}  // namespace

GXSprite* HVTipHelper::playFingerDragTip(engine::Node* parent, const Vec2& from, const Vec2& to, float delay,
                                         unsigned int repeat, const std::function<void()>& callback, float moveTime,
                                         float pause) {
    GXSprite* finger = movingFinger(parent, kDragFingerName, kDragZOrder, from, to);
    if (!finger) return nullptr;
    // Stops everything, including a fade-out from `stopFingerDragTip` that is still running and
    // would work against the new hint.
    finger->stopAllActions();
    const float t = moveTimeOf(from, to, moveTime);
    // Captured by value: `from`, `to` and `callback` are references that may be gone when the
    // sequence is built.
    tipfinger::startAfterDelay(finger, delay, kTagDragTip, [=]() -> engine::Action* {
        // `Show` undoes the hiding by `stopFingerDragTip2`, which a fade-in alone would not.
        // `Place` returns the finger to the start while it is transparent, so the jump is not
        // seen. With a move time of 0.8 s and a pause of 1 s a pass lasts 3.3 s.
        return Repeat::create(Sequence::create(callbackStep(callback), engine::Show::create(), FadeIn::create(kFade),
                                               MoveTo::create(t, to), FadeOut::create(kFade), Place::create(from),
                                               DelayTime::create(0.3f), FadeIn::create(kFade), MoveTo::create(t, to),
                                               FadeOut::create(kFade), Place::create(from), DelayTime::create(pause)),
                              repeat);
    });
    return finger;
}

void HVTipHelper::stopFingerDragTip(engine::Node* parent) { fadeOutFinger(parent, kDragFingerName); }

void HVTipHelper::stopFingerDragTip2(engine::Node* parent) {
    // Changes only the visibility, so the next `playFingerDragTip` can bring the same finger back.
    if (engine::Node* finger = tipfinger::stopFinger(parent, kDragFingerName)) finger->setVisible(false);
}

GXSprite* HVTipHelper::playFingerDragOnceTip(engine::Node* parent, const Vec2& from, const Vec2& to, float delay,
                                             unsigned int repeat, const std::function<void()>& callback,
                                             float moveTime, float pause) {
    GXSprite* finger = movingFinger(parent, kDragOnceFingerName, kDragOnceZOrder, from, to);
    if (!finger) return nullptr;
    // Stops only what carries this tag, unlike the drag hint, so other actions on the finger go
    // on.
    finger->stopAllActionsByTag(kTagDragOnceTip);
    const float t = moveTimeOf(from, to, moveTime);
    tipfinger::startAfterDelay(finger, delay, kTagDragOnceTip, [=]() -> engine::Action* {
        // One drag a pass: with a move time of 0.8 s and a pause of 1 s it lasts 2 s.
        return Repeat::create(Sequence::create(callbackStep(callback), FadeIn::create(kFade), MoveTo::create(t, to),
                                               FadeOut::create(kFade), Place::create(from), DelayTime::create(pause)),
                              repeat);
    });
    return finger;
}

void HVTipHelper::stopFingerDragOnceTip(engine::Node* parent) { fadeOutFinger(parent, kDragOnceFingerName); }

GXSprite* HVTipHelper::playFingerPlaceTip(engine::Node* parent, const Vec2& from, const Vec2& to, float delay,
                                          unsigned int repeat, float moveTime, float pause) {
    GXSprite* finger = movingFinger(parent, kPlaceFingerName, kPlaceZOrder, from, to);
    if (!finger) return nullptr;
    finger->stopAllActionsByTag(kTagPlaceTip);
    const float t = moveTimeOf(from, to, moveTime);
    tipfinger::startAfterDelay(finger, delay, kTagPlaceTip, [=]() -> engine::Action* {
        // The last move already ends at `from`, so no `Place` is needed before the next pass. The
        // finger stays visible through all four moves: at 0.8 s each and a pause of 1 s a pass
        // lasts 4.4 s.
        return Repeat::create(Sequence::create(FadeIn::create(kFade), MoveTo::create(t, to), MoveTo::create(t, from),
                                               MoveTo::create(t, to), MoveTo::create(t, from), FadeOut::create(kFade),
                                               DelayTime::create(pause)),
                              repeat);
    });
    return finger;
}

void HVTipHelper::stopFingerPlaceTip(engine::Node* parent) { fadeOutFinger(parent, kPlaceFingerName); }
