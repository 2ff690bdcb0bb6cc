/*
 * Runs three finger hints: one poking at a point from a chosen side, one blinking on a point, and
 * a pinch skeleton shown once per game number. Each play call fetches its finger through
 * tipfinger, resets what an earlier hint may have left, and then runs new actions on it. The stop
 * calls find the finger again by name and fade it out, leaving it in the parent for reuse. Only
 * the pinch keeps a record between calls, in a map that the clear functions empty.
 */
#include <cstdio>
#include <map>
#include <string>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/actions/Actions.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "skeleton/Animation.h"
#include "ui/HVTipHelper.h"
#include "ui/HVTipHelperFinger.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::FadeTo;
using engine::MoveTo;
using engine::RepeatForever;
using engine::Sequence;
using engine::Vec2;

namespace {

constexpr int kPointZOrder = 10000;
constexpr int kTouchZOrder = 10000;
constexpr const char* kTouchSound = "Common:027";

// The offset is where the finger rests relative to the point; half of it is where a poke ends.
struct PointPose {
    float rotation;
    Vec2 offset;
};

/// By direction: left, right, top, bottom, and the slanting one.
constexpr int kPointDirections = 5;
// Indexed by direction, so the row order is part of the meaning and the row count must stay
// kPointDirections.
const PointPose kPointPoses[kPointDirections] = {
    {90.0f, Vec2(-16.0f, 0.0f)}, {-90.0f, Vec2(16.0f, 0.0f)}, {180.0f, Vec2(0.0f, 16.0f)},
    {0.0f, Vec2(0.0f, -16.0f)},  {-135.0f, Vec2(16.0f, 16.0f)},
};

// One name per direction lets several point fingers live in one parent; direction 2 gives the base
// name plus "_2". The play and stop calls must both build names here to meet the same node.
std::string pointFingerName(int direction) {
    char name[64];
    std::snprintf(name, sizeof name, "%s_%i", HVTipHelper::kPointFingerName, direction);
    return name;
}

/// Game number -> 1 once the pinch was shown; made on first use, kept until the process ends.
std::map<int, int>& pinchStates() {
    // A function-local static is built on the first call, so no other static initializer can reach
    // it too early.
    static std::map<int, int> states;
    return states;
}

}  // namespace

GXSprite* HVTipHelper::playFingerPointTip(engine::Node* parent, int d, const Vec2& worldPoint, float delay,
                                          float pause, unsigned int repeat) {
    if (d < 0 || d >= kPointDirections) {
        engine::log("HVTipHelper: no point direction %d", d);
        return nullptr;
    }
    GXSprite* finger = tipfinger::findPicture(parent, pointFingerName(d), kPointZOrder,
                                              [](GXSprite* made) { made->setScale(1.0f); });
    if (!finger) return nullptr;
    finger->stopAllActionsByTag(kTagPointTip);

    const PointPose& pose = kPointPoses[d];
    // The parent cannot be null here, since findPicture would have returned null for it.
    const Vec2 p = parent->convertToNodeSpace(worldPoint);
    finger->setRotation(pose.rotation);
    finger->setPosition(p + pose.offset);
    finger->saveCurrentProperties();
    finger->setOpacity(0);
    const Vec2 rest = finger->getSavedPosition();
    // For direction 0 and p = (100, 50) the finger rests at (84, 50) and pokes to (92, 50),
    // stopping 8 units short of the point.
    const Vec2 target = p + pose.offset * 0.5f;
    tipfinger::startAfterDelay(finger, delay, kTagPointTip, [=]() -> engine::Action* {
        // Each call builds fresh moves, because one action object cannot fill four places in the
        // sequence. A round takes 0.1 + 4 x 0.3 + 0.1 = 1.4 seconds plus the pause.
        const auto poke = [&] { return Sequence::create(MoveTo::create(0.15f, target), MoveTo::create(0.15f, rest)); };
        return engine::Repeat::create(Sequence::create(engine::FadeIn::create(0.1f), poke(), poke(), poke(), poke(),
                                                       engine::FadeOut::create(0.1f), DelayTime::create(pause)),
                                      repeat);
    });
    return finger;
}

void HVTipHelper::stopFingerPointTip(engine::Node* parent) {
    // The slanting finger of direction 4 is left running.
    for (int d = 0; d < 4; ++d) {
        if (engine::Node* finger = tipfinger::stopFinger(parent, pointFingerName(d))) {
            // Started after the stop, which would otherwise end this fade as well. Directions
            // whose finger was never made are skipped.
            finger->runAction(engine::FadeOut::create(0.2f));
        }
    }
}

GXSprite* HVTipHelper::playFingerTouchTip(engine::Node* parent, const Vec2& point, float pause) {
    GXSprite* finger = tipfinger::findPicture(parent, kTouchFingerName, kTouchZOrder,
                                              [&](GXSprite* made) { made->setPosition(point); });
    if (!finger) return nullptr;
    // A reused finger may have been faded to 0 by stopFingerTouchTip, and blinking changes
    // visibility, not opacity.
    finger->setOpacity(255);
    finger->setPosition(point);
    const auto sound = [] { return CallFunc::create([] { tipfinger::playSound(kTouchSound); }); };
    finger->runAction(RepeatForever::create(
        Sequence::create(sound(), engine::Blink::create(2.0f, 4), engine::Hide::create(), DelayTime::create(pause))));
    finger->runAction(RepeatForever::create(Sequence::create(sound(), DelayTime::create(10.0f))));
    return finger;
}

void HVTipHelper::stopFingerTouchTip(engine::Node* parent) {
    if (engine::Node* finger = tipfinger::stopFinger(parent, kTouchFingerName)) {
        finger->runAction(FadeTo::create(0.15f, 0));
    }
}

GXSkeletonAnimation* HVTipHelper::playFingerPinchTip(GameNumber game, engine::Node* parent, const Vec2& point,
                                                     float /*unused*/) {
    std::map<int, int>& states = pinchStates();
    const auto known = states.find(game);
    // Looks up with find, as indexing would insert an entry for a game that was merely asked
    // about.
    if (known != states.end() && known->second == 1) return nullptr;
    GXSkeletonAnimation* pinch = tipfinger::findPinch(parent);
    if (!pinch) return nullptr;
    // Recorded only once a skeleton is there, so a failed load leaves the game free to try again.
    states[game] = 1;
    pinch->setPosition(point);
    pinch->setOpacity(0);

    // Without the pinch animation the hand only fades in and out.
    const engine::Animation* animation = pinch->getAnimation(kPinchAnimation);
    if (!animation) engine::log("HVTipHelper: pinch skeleton without %s", kPinchAnimation);
    const float duration = animation ? animation->getDuration() : 0.0f;
    // The hand stays for four loops: an animation of 1.5 seconds gives 0.15 + 6 + 0.15 = 6.3
    // seconds in all. The callback may hold the bare pointer because the pinch itself runs the
    // sequence.
    pinch->runAction(Sequence::create(FadeTo::create(0.15f, 255),
                                      CallFunc::create([pinch] { pinch->playAnimation(kPinchAnimation, true, 0); }),
                                      DelayTime::create(4.0f * duration), FadeTo::create(0.15f, 0)));
    return pinch;
}

void HVTipHelper::clearFingerPinchTipsState() { pinchStates().clear(); }

void HVTipHelper::clearFingerPinchTipsState(GameNumber game) { pinchStates().erase(game); }
