/*
 * Turns short animation recipes into engine action sequences. Apart from
 * restoreNodeToSavedProperty, which stops everything on the node, a recipe starts through
 * runTagged: starting it again replaces its earlier run, while recipes under other tags go on
 * beside it. Recipes that play in place aim at absolute values from restOf, so repeats do not
 * drift. Callbacks sit at the end of a sequence, so an animation stopped early does not report
 * back. The record of demonstrated lists is the one state kept between calls.
 */
#include "ui/HVActionHelper.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/Common.h"
#include "base/Random.h"
#include "engine/Node.h"
#include "engine/actions/Actions.h"
#include "framework/GXBase.h"
#include "framework/GXScrollLayer.h"
#include "framework/GXUtils.h"
#include "state/HVUtils.h"
#include "ui/ParabolaMove.h"

using namespace engine;

namespace {

/// The pose a recipe returns to: the saved one of a framework node, else where it stands upright at scale 1.
struct Rest {
    Vec2 position;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
};

// A framework node's saved pose does not change with a running animation, so a recipe restarted
// halfway still ends in the right place. Another node has just its present position: restarted 12
// points up in a hop, it takes that height as its new rest, and its scale and rotation are assumed
// to be 1 and 0.
Rest restOf(Node* node) {
    Rest rest;
    if (GXBase* base = GXBase::convertToGXBase(node)) {
        rest.position = base->getSavedPosition();
        rest.scaleX = base->getSavedScaleX();
        rest.scaleY = base->getSavedScaleY();
        rest.rotation = base->getSavedRotation();
    } else {
        rest.position = node->getPosition();
    }
    return rest;
}

// The old action must go before the new one gets the tag, or both would drive the same properties.
// The stopped action is dropped where it stands, without running its remaining steps.
void runTagged(Node* node, Action* action, int tag) {
    node->stopActionByTag(tag);
    action->setTag(tag);
    node->runAction(action);
}

void playKey(const char* key) { Common::sound.play(key, 0.0f, 0.0f, false, nullptr, 1.0f); }

// The step is present even when silent, so the sequence has the same shape either way. The key is
// captured as a bare pointer and read when the step runs, so it must outlive the action; the
// callers here pass literals.
CallFunc* soundStep(const char* key, bool withSound) {
    return CallFunc::create([key, withSound]() {
        if (withSound) playKey(key);
    });
}

void setTouchable(Node* node, bool enabled) {
    if (GXBase* base = GXBase::convertToGXBase(node)) base->setEnabled(enabled, true);
}

/// Switches a framework node back on, then the caller's callback.
CallFunc* arrivalStep(Node* node, const std::function<void()>& callback) {
    // Touch comes back before the callback, so a callback that switches the node off again has the
    // last word.
    return CallFunc::create([node, callback]() {
        setTouchable(node, true);
        if (callback) callback();
    });
}

CallFunc* callbackStep(const std::function<void()>& callback) {
    return CallFunc::create([callback]() {
        if (callback) callback();
    });
}

/// A random distance below the room, 0 for no room.
float randomBelow(float room) { return static_cast<float>(GXUtils::randomInt(static_cast<int>(room))); }

// Picks the next signed leg of a drifting cloud, which may go 300 points past either side. `left`
// and `right` are the room remaining after the minimum leg of 400. With a visible width of 960
// from 0, a cloud at 50 has left -50 and right 810, so it must go right, by 400 plus a random part
// of 810.
float cloudLeg(float x) {
    const Vec2 origin = Common::getVisibleOrigin();
    const float width = Common::getVisibleSize().width;
    const float left = x - (origin.x - 300.0f) - 400.0f;
    const float right = (origin.x + width + 300.0f) - x - 400.0f;
    if (left < 0.0f && right > 0.0f) return 400.0f + randomBelow(right);
    if (left <= 0.0f) return 0.0f;
    if (right < 0.0f) return -400.0f - randomBelow(left);
    if (right > 0.0f) {
        // The roomier side is likelier: with left 190 and right 570 the cloud goes left one time
        // in four.
        if (left / (left + right) > rand_0_1()) return -400.0f - randomBelow(left);
        return 400.0f + randomBelow(right);
    }
    return 0.0f;
}

// Made at the first use and kept until resetForTesting, so a list counts as demonstrated even
// after its page has been closed and opened again.
std::map<std::string, std::string>* demonstratedLists = nullptr;

std::map<std::string, std::string>& demonstrated() {
    if (!demonstratedLists) demonstratedLists = new std::map<std::string, std::string>();
    return *demonstratedLists;
}

}  // namespace

void HVActionHelper::playJumpDeformationAction(Node* node, int repeat, Node* second) {
    if (!node) return;
    const Rest rest = restOf(node);
    const float s = rest.scaleX;
    const Vec2 p = rest.position;
    // One round lasts 0.1 + 0.3 + 0.3 + 0.1 + 0.1 + 3.0 = 3.9 seconds, since a spawn takes as long
    // as its longest part. The hop is at its top after 0.2 seconds and waits there until the
    // stretch is done.
    runTagged(node,
              Repeat::create(Sequence::create(ScaleTo::create(0.1f, 1.1f * s, 0.9f * s),
                                              Spawn::create(ScaleTo::create(0.3f, 0.9f * s, 1.1f * s),
                                                            MoveTo::create(0.2f, Vec2(p.x, p.y + 20.0f))),
                                              MoveTo::create(0.3f, p), ScaleTo::create(0.1f, 1.1f * s, 0.9f * s),
                                              ScaleTo::create(0.1f, s, s), DelayTime::create(3.0f)),
                             repeat),
              kTagJumpDeformation);
    if (!second) return;
    // The steps also add up to 3.9 seconds, which keeps both nodes in time over all repeats;
    // change one sequence and the other must follow. The pulse uses the first node's rest scale,
    // not the second's own.
    runTagged(second,
              Repeat::create(Sequence::create(ScaleTo::create(0.1f, 1.1f * s), ScaleTo::create(0.3f, 0.6f * s),
                                              ScaleTo::create(0.3f, s), ScaleTo::create(0.1f, 1.1f * s),
                                              ScaleTo::create(0.1f, s), DelayTime::create(3.0f)),
                             repeat),
              kTagJumpDeformation);
}

void HVActionHelper::playBounceAction(Node* node, int repeat, bool withSound) {
    if (!node) return;
    const Rest rest = restOf(node);
    const float sx = rest.scaleX;
    const float sy = rest.scaleY;
    // The sound is inside the repeat, so it is played once a round. Show makes a node hidden
    // beforehand appear with its first bounce. The 3 second pause belongs to the last round too,
    // so the action outlives the visible motion.
    runTagged(node,
              Repeat::create(Sequence::create(soundStep("Common:005", withSound), Show::create(),
                                              ScaleTo::create(0.15f, 0.8f * sx, 0.8f * sy),
                                              ScaleTo::create(0.15f, 1.1f * sx, 1.1f * sy),
                                              ScaleTo::create(0.15f, 0.9f * sx, 0.9f * sy),
                                              ScaleTo::create(0.15f, sx, sy), DelayTime::create(3.0f)),
                             repeat),
              kTagBounce);
}

void HVActionHelper::playWhereaboutsAction(Node* node) {
    if (!node) return;
    const Rest rest = restOf(node);
    const float s = rest.scaleX;
    const Vec2 p = rest.position;
    runTagged(node,
              Sequence::create(ScaleTo::create(0.1f, s, 0.85f * s),
                               Spawn::create(ScaleTo::create(0.1f, s, 1.15f * s),
                                             MoveTo::create(0.1f, Vec2(p.x, p.y + 5.0f))),
                               MoveTo::create(0.1f, p), ScaleTo::create(0.1f, s, 0.85f * s),
                               ScaleTo::create(0.1f, s, s)),
              kTagWhereabouts);
}

void HVActionHelper::playBlinkForeverAction(Node* node) {
    if (!node) return;
    // Show has to open the round because the previous one ended with Hide. Whoever stops this tag
    // during the pause is left with a hidden node and must show it.
    runTagged(node,
              RepeatForever::create(Sequence::create(Show::create(), Blink::create(3.0f, 6), Hide::create(),
                                                     DelayTime::create(3.0f))),
              kTagBlinkForever);
}

void HVActionHelper::playBreathAction(Node* node, bool alternate, float factor) {
    if (!node) return;
    const Rest rest = restOf(node);
    const float sx = rest.scaleX;
    const float sy = rest.scaleY;
    // In turn, the two poses are the stretched ones and the rest pose is not a stop: factor 1.1 at
    // scale 1 goes between 1.1 by 1 and 1 by 1.1. Together, the second step returns to rest.
    ActionInterval* breath =
        alternate ? Sequence::create(ScaleTo::create(1.0f, factor * sx, sy), ScaleTo::create(1.0f, sx, factor * sy))
                  : Sequence::create(ScaleTo::create(1.0f, factor * sx, factor * sy), ScaleTo::create(1.0f, sx, sy));
    runTagged(node, RepeatForever::create(breath), kTagBreath);
}

void HVActionHelper::playBreathActionEx(Node* node) {
    if (!node) return;
    const Rest rest = restOf(node);
    runTagged(node,
              RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, 1.2f * rest.scaleX, 1.2f * rest.scaleY),
                                                     ScaleTo::create(0.2f, rest.scaleX, rest.scaleY))),
              kTagBreath);
}

void HVActionHelper::playSuspenAction(Node* node) {
    if (!node) return;
    const Vec2 p = restOf(node).position;
    runTagged(node,
              RepeatForever::create(
                  Sequence::create(MoveTo::create(1.0f, Vec2(p.x, p.y + 15.0f)), MoveTo::create(1.0f, p))),
              kTagSuspend);
}

void HVActionHelper::playClockSwingAction(Node* node, float period, int repeat) {
    if (!node) return;
    const float r = restOf(node).rotation;
    // Quarter, half and quarter keep the turning speed even: with a period of 2 seconds, 10
    // degrees take 0.5, the 20 degrees across take 1, and the last 10 take 0.5. Each round ends at
    // rest, so repeats join without a jump.
    runTagged(node,
              Repeat::create(Sequence::create(RotateTo::create(period / 4.0f, r + 10.0f),
                                              RotateTo::create(period / 2.0f, r - 10.0f),
                                              RotateTo::create(period / 4.0f, r)),
                             repeat),
              kTagClockSwing);
}

void HVActionHelper::playJumpInSituAction(Node* node, float height, int repeat) {
    if (!node) return;
    const Vec2 p = restOf(node).position;
    runTagged(node, Repeat::create(JumpTo::create(0.5f, p, height, 2), repeat), kTagJumpInSitu);
}

void HVActionHelper::playCloudMoveAction(Node* node) {
    if (!node) return;
    // The present position is used instead of the rest pose, because each leg starts where the
    // last one ended.
    const Vec2 at = node->getPosition();
    const float leg = cloudLeg(at.x);
    // The speed is 20 points per second, so the shortest leg of 400 takes 20 seconds. The last
    // step calls this method again, which replaces the finished sequence under the same tag with a
    // newly drawn leg.
    runTagged(node,
              Sequence::create(MoveTo::create(std::fabs(leg) / 20.0f, Vec2(at.x + leg, at.y)),
                               CallFunc::create([node]() { playCloudMoveAction(node); })),
              kTagCloudMove);
}

void HVActionHelper::playScaleRotateInAction(Node* node, float delay, CallFunc* endAction) {
    if (!node) return;
    node->setScale(0.0f);
    node->setRotation(0.0f);
    // An empty step stands in for a missing end action, so the sequence is always given a real
    // one.
    FiniteTimeAction* end = endAction ? static_cast<FiniteTimeAction*>(endAction) : CallFunc::create(nullptr);
    // The turns add up to 720 + 360 = 1080 degrees, three full circles, so the node ends upright.
    // It ends at scale 1 whatever its saved scale is, and stays invisible at scale 0 during the
    // delay.
    runTagged(node,
              Sequence::create(DelayTime::create(delay),
                               Spawn::create(ScaleTo::create(0.4f, 1.6f), RotateBy::create(0.4f, 720.0f)),
                               Spawn::create(ScaleTo::create(0.2f, 1.0f), RotateBy::create(0.2f, 360.0f)), end),
              kTagScaleRotateIn);
}

void HVActionHelper::playFallFromSkyAction(Node* node, const Vec2& target, float delay,
                                           const std::function<void()>& callback) {
    if (!node) return;
    HVUtils::setNodeOutScreen(node, kDirectionTop);
    node->setVisible(true);
    // Only the arrival step switches touch on again. Code that stops this action before the
    // landing must enable the node itself.
    setTouchable(node, false);
    runTagged(node,
              Sequence::create(DelayTime::create(delay), EaseIn::create(MoveTo::create(0.2f, target), 1.0f),
                               EaseBounceOut::create(MoveTo::create(0.1f, Vec2(target.x, target.y + 50.0f))),
                               EaseIn::create(MoveTo::create(0.1f, target), 1.0f), arrivalStep(node, callback)),
              kTagFallFromSky);
}

void HVActionHelper::playEaseMoveInScreenAction(Node* node, _eDirection side, const Vec2& target, float delay,
                                                const std::function<void()>& callback, bool withSound) {
    if (!node) return;
    setTouchable(node, false);
    HVUtils::setNodeOutScreen(node, side);
    runTagged(node,
              Sequence::create(DelayTime::create(delay), soundStep("Common:007", withSound),
                               EaseBackOut::create(MoveTo::create(0.5f, target)), arrivalStep(node, callback)),
              kTagMoveInScreen);
}

void HVActionHelper::playEaseMoveOutScreenAction(Node* node, _eDirection side, float delay,
                                                 const std::function<void()>& callback, bool withSound) {
    if (!node) return;
    // Both of these also set the position and would pull against the slide.
    node->stopActionByTag(kTagSuspend);
    node->stopActionByTag(kTagJumpInSitu);
    const Vec2 here = node->getPosition();
    // The node is moved out just to learn the position beyond the side, then put back so that the
    // slide starts from where it was.
    HVUtils::setNodeOutScreen(node, side);
    const Vec2 away = node->getPosition();
    node->setPosition(here);
    runTagged(node,
              Sequence::create(DelayTime::create(delay), soundStep("Common:007", withSound),
                               EaseBackIn::create(MoveTo::create(0.5f, away)), callbackStep(callback)),
              kTagMoveOutScreen);
}

void HVActionHelper::restoreNodeToSavedProperty(Node* node, float time, const std::function<void()>& callback) {
    // A null or plain node returns here without the callback, so a caller must not wait for it in
    // that case.
    GXBase* base = node ? GXBase::convertToGXBase(node) : nullptr;
    if (!base) return;
    // Every action goes, whatever its tag, because any of them could change the pose while it is
    // being restored.
    node->stopAllActions();
    if (time < 0.01f) {
        node->setPosition(base->getSavedPosition());
        node->setScale(base->getSavedScale());
        node->setRotation(base->getSavedRotation());
        node->setOpacity(base->getSavedOpacity());
        if (callback) callback();
        return;
    }
    node->runAction(Sequence::create(
        Spawn::create(MoveTo::create(time, base->getSavedPosition()), ScaleTo::create(time, base->getSavedScale()),
                      RotateTo::create(time, base->getSavedRotation()), FadeTo::create(time, base->getSavedOpacity())),
        CallFunc::create([node, base, callback]() {
            // The order changes only on arrival, so the node keeps its present layer while it
            // travels.
            node->setLocalZOrder(base->getSavedZOrder());
            if (callback) callback();
        })));
}

void HVActionHelper::moveRotateInAction(Node* node, float time, float delay, const std::function<void()>& callback) {
    GXBase* base = node ? GXBase::convertToGXBase(node) : nullptr;
    if (!base) return;
    const float current = node->getRotation();
    // The rotation was read at the call, before the delay, so nothing else should turn the node
    // meanwhile. RotateBy unwinds the whole angle: a node at 450 degrees turns back 450, not 90.
    // The exact 0 set at the end removes any rounding.
    runTagged(node,
              Sequence::create(DelayTime::create(delay),
                               Spawn::create(MoveTo::create(time, base->getSavedPosition()),
                                             RotateBy::create(time, -current)),
                               CallFunc::create([node, callback]() {
                                   node->setRotation(0.0f);
                                   if (callback) callback();
                               })),
              kTagMoveRotateIn);
}

float HVActionHelper::playScrollBarDemoAction(GXScrollLayer* list, float delay, const char* key) {
    if (!list) return delay;
    // Read before showLast moves the list, as X is taken from where it stands now.
    const Vec2 rest(list->getPositionX(), list->getMinPosition());
    list->stopActionByTag(kTagScrollBarDemo);
    if (key) {
        std::string& marker = demonstrated()[key];
        // A new key's entry is empty; "demoed" passes the length test. With a null key the
        // demonstration runs at every call.
        if (marker.size() > 2) {
            // The stop above may have cut off a demonstration that had paused scrolling, and its
            // resuming step will no longer run.
            list->resumeScroll();
            list->setPosition(rest);
            return delay;
        }
        marker = "demoed";
    }
    list->pauseScroll();
    list->showLast(false, false);
    // Measured after the jump to the far end, at 600 points per second: 300 points take 0.5
    // seconds, while 1200 would take 2 and are held to 1.5.
    const float time = std::min(1.5f, std::max(0.3f, std::fabs(rest.y - list->getPositionY()) / 600.0f));
    runTagged(list,
              Sequence::create(DelayTime::create(delay), EaseOut::create(MoveTo::create(time, rest), 1.0f),
                               CallFunc::create([list]() { list->resumeScroll(); })),
              kTagScrollBarDemo);
    return delay + time;
}

void HVActionHelper::playThrowAction(Node* node, const Vec2& velocity, float flightTime) {
    if (!node) return;
    playKey("Common:015");
    // The sound starts at once and the flight 0.1 seconds later. RemoveSelf takes the node from
    // its parent after the fade, so a caller that still needs it must hold its own reference.
    runTagged(node,
              Sequence::create(DelayTime::create(0.1f), ParabolaMove::create(flightTime, velocity),
                               CallFunc::create(nullptr), FadeOut::create(0.5f), RemoveSelf::create(true)),
              kTagThrow);
}

void HVActionHelper::resetForTesting() {
    delete demonstratedLists;
    demonstratedLists = nullptr;
}
