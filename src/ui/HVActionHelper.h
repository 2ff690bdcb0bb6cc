#pragma once
#include <functional>
#include <string>

#include "base/Geometry.h"
#include "state/HVDirection.h"

namespace engine {
class CallFunc;
class Node;
}  // namespace engine
class GXScrollLayer;

/// Ready-made node animations, each run under its own action tag after stopping the previous one with it.
class HVActionHelper {
public:
    static constexpr int kTagJumpDeformation = 32131;
    static constexpr int kTagWhereabouts = 32132;
    static constexpr int kTagBlinkForever = 32133;
    static constexpr int kTagFallFromSky = 32134;
    static constexpr int kTagMoveInScreen = 32135;
    static constexpr int kTagMoveOutScreen = 32136;
    static constexpr int kTagBounce = 32137;
    static constexpr int kTagBreath = 32138;
    static constexpr int kTagSuspend = 32139;
    static constexpr int kTagClockSwing = 32140;
    static constexpr int kTagJumpInSitu = 32141;
    static constexpr int kTagCloudMove = 32142;
    static constexpr int kTagScrollBarDemo = 32143;
    static constexpr int kTagThrow = 32144;
    static constexpr int kTagScaleRotateIn = 32145;
    static constexpr int kTagMoveRotateIn = 32146;

    HVActionHelper() = delete;

    /// Squash, hop and stretch n times; the second node, when given, pulses along.
    static void playJumpDeformationAction(engine::Node* node, int repeat, engine::Node* second);
    /// Squeezes and bounces n times around the rest scale, each time with "Common:005" when asked.
    static void playBounceAction(engine::Node* node, int repeat, bool withSound);
    /// One small hop in place with squash.
    static void playWhereaboutsAction(engine::Node* node);
    /// Blinks, hides and waits, for ever.
    static void playBlinkForeverAction(engine::Node* node);
    /// Breathes by the factor for ever, the axes together or in turn.
    static void playBreathAction(engine::Node* node, bool alternate, float factor);
    /// Breathes quickly by 1.2 for ever; replaces `playBreathAction`.
    static void playBreathActionEx(engine::Node* node);
    /// Floats 15 points up and back for ever.
    static void playSuspenAction(engine::Node* node);
    /// Swings 10 degrees either side of the rest rotation n times.
    static void playClockSwingAction(engine::Node* node, float period, int repeat);
    /// Jumps twice in place n times.
    static void playJumpInSituAction(engine::Node* node, float height, int repeat);
    /// Drifts left and right beyond the visible area for ever, in legs of at least 400 points.
    static void playCloudMoveAction(engine::Node* node);
    /// Pops in spinning from nothing after the delay; the end action, when given, runs last.
    static void playScaleRotateInAction(engine::Node* node, float delay, engine::CallFunc* endAction);
    /// Drops from above the visible area onto the target, untouchable until it lands.
    static void playFallFromSkyAction(engine::Node* node, const engine::Vec2& target, float delay,
                                      const std::function<void()>& callback);
    /// Slides in from outside the side to the target, untouchable until it arrives.
    static void playEaseMoveInScreenAction(engine::Node* node, _eDirection side, const engine::Vec2& target,
                                           float delay, const std::function<void()>& callback, bool withSound);
    /// Slides out beyond the side, stopping any float or jump first.
    static void playEaseMoveOutScreenAction(engine::Node* node, _eDirection side, float delay,
                                            const std::function<void()>& callback, bool withSound);
    /// Returns a framework node to its saved pose over the time (at once below 0.01 s); others are left alone.
    static void restoreNodeToSavedProperty(engine::Node* node, float time, const std::function<void()>& callback);
    /// Moves a framework node to its saved position while turning it upright.
    static void moveRotateInAction(engine::Node* node, float time, float delay,
                                   const std::function<void()>& callback);
    /// Shows once per key that the list scrolls; returns the seconds until it has finished.
    static float playScrollBarDemoAction(GXScrollLayer* list, float delay, const char* key);
    /// Throws the node away along a parabola, fades and removes it.
    static void playThrowAction(engine::Node* node, const engine::Vec2& velocity, float flightTime);

    /// Forgets which lists were demonstrated.
    static void resetForTesting();
};
