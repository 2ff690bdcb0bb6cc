#pragma once
#include <string>

#include "base/Geometry.h"

namespace engine {
class CallFunc;
class Node;
}  // namespace engine
class UnionData;

/// Press (0) and spring back (1).
using TRAniTypeChange = int;
/// Breathing: 0 slow, 1 quick, 2 six-step squash.
using TRAniTypeIdle = int;
/// Appearing: 0 pop, 1 fade in, 2 shrink in, 3 elastic pop, 4 pop to a scale.
using TRAniTypeShow = int;
/// Disappearing: 0 shrink to a point, 1 fade out, 2 grow and fade, 3 bounce.
using TRAniTypeHide = int;
/// Attention: 0 pulse, 1 fade blink from transparent, 2 picture blink, 3 fade blink from opaque, 4 wiggle,
/// 5 swing, 6 half-fade blink.
using TRAniTypeTip = int;
/// Moves 0..3 of their own default times, 4 drop in from above the window.
using TRAniTypeMove = int;
/// Floating score labels: 0 quick yellow, 1 slow.
using TRAniTypeScore = int;

/// Named node animations. Each family runs one engine action under a fixed tag, so any caller can test or
/// stop it by the tag alone; nothing is kept here. Change, idle, show, hide and tip act only on framework
/// nodes and use their saved rest scale and rotation; tip2 and move take any node. Callbacks are engine
/// instant callback actions, null for none. Kinds outside a family's range start nothing and return 0.
class Interaction {
public:
    /// The press or spring back.
    static constexpr int kTagChange = 100000;
    /// The pending delayed start of an idle.
    static constexpr int kTagIdleStart = 99999;
    /// The endless breathing.
    static constexpr int kTagIdle = 99998;
    /// The appear sequence.
    static constexpr int kTagShow = 99997;
    /// The disappear sequence.
    static constexpr int kTagHide = 99996;
    /// The pending delayed start of a tip or tip2.
    static constexpr int kTagTipStart = 99995;
    /// Tip kind 0.
    static constexpr int kTagTipPulse = 99994;
    /// Tip kind 1 and tip2.
    static constexpr int kTagTipFadeFromTransparent = 99993;
    /// Tip kind 2.
    static constexpr int kTagTipPictureBlink = 99992;
    /// Tip kind 3.
    static constexpr int kTagTipFadeFromOpaque = 99991;
    /// Tip kinds 4 and 5.
    static constexpr int kTagTipRotate = 99990;
    /// The move and its pending delayed start.
    static constexpr int kTagMove = 99989;
    /// Tip kind 6.
    static constexpr int kTagTipHalfFade = 99988;

    /// Static only.
    Interaction() = delete;

    /// Press (saving the current scale as the rest scale first) or spring back to the rest scale, after the
    /// delay; replaces a running change. Returns the duration, delay + 0.37 x the time factor.
    static float change(engine::Node* node, TRAniTypeChange kind, float delay, float time, engine::CallFunc* end);
    /// `change` with optional values: delay 0, time factor 1, no end callback.
    static float changeDefault(engine::Node* node, TRAniTypeChange kind, const UnionData* delay = nullptr,
                               const UnionData* time = nullptr, const UnionData* end = nullptr);
    /// Whether a change runs on the framework node.
    static bool isChange(engine::Node* node);

    /// Endless breathing around the current scale, saved as the rest scale, replacing a running one; the
    /// callback runs after every cycle. A delay holds the animation in a pending start.
    static void idle(engine::Node* node, TRAniTypeIdle kind, float delay, float time, engine::CallFunc* cycle);
    /// `idle` with optional values: delay 0, time factor 1, no cycle callback.
    static void idleDefault(engine::Node* node, TRAniTypeIdle kind, const UnionData* delay = nullptr,
                            const UnionData* time = nullptr, const UnionData* cycle = nullptr);
    /// Stops the breathing and its pending start, each time putting back the rest scale.
    static void stopIdle(engine::Node* node);
    /// Whether the framework node breathes or waits to.
    static bool isIdle(engine::Node* node);

    /// Appears by the kind after the delay; kind 4 reads the time factor as the final scale. Returns the
    /// duration.
    static float show(engine::Node* node, TRAniTypeShow kind, float delay, float time, float fade,
                      engine::CallFunc* start, engine::CallFunc* end);
    /// `show` with optional values: delay 0, time factor 1, fade factor 0.3, no callbacks.
    static float showDefault(engine::Node* node, TRAniTypeShow kind, const UnionData* delay = nullptr,
                             const UnionData* time = nullptr, const UnionData* fade = nullptr,
                             const UnionData* start = nullptr, const UnionData* end = nullptr);
    /// `showDefault` with only the start callback.
    static float showWithStartFunc(engine::Node* node, TRAniTypeShow kind, engine::CallFunc* start);
    /// `showDefault` with only the end callback.
    static float showWithEndFunc(engine::Node* node, TRAniTypeShow kind, engine::CallFunc* end);
    /// Whether the framework node is appearing.
    static bool isShow(engine::Node* node);

    /// Disappears by the kind after the delay, ends hidden and, when asked, removed from its parent. Kind 0
    /// shrinks onto the target ((-9999, -9999): where the node stands); kind 3 reads the time factor as a
    /// scale. Returns the duration.
    static float hide(engine::Node* node, TRAniTypeHide kind, float delay, float time, const engine::Vec2& target,
                      bool remove, engine::CallFunc* start, engine::CallFunc* end);
    /// `hide` with optional values: delay 0, time factor 1, target (-9999, -9999), not removed, no callbacks.
    static float hideDefault(engine::Node* node, TRAniTypeHide kind, const UnionData* delay = nullptr,
                             const UnionData* time = nullptr, const UnionData* target = nullptr,
                             const UnionData* remove = nullptr, const UnionData* start = nullptr,
                             const UnionData* end = nullptr);
    /// `hideDefault` with only the start callback.
    static float hideWithStartFunc(engine::Node* node, TRAniTypeHide kind, engine::CallFunc* start);
    /// `hideDefault` with only the end callback.
    static float hideWithEndFunc(engine::Node* node, TRAniTypeHide kind, engine::CallFunc* end);
    /// Whether the framework node is disappearing.
    static bool isHide(engine::Node* node);

    /// Attention by the kind, repeated `repeat` times (0 or less: 3, kinds 4 and 5: 4), once or for ever
    /// with the pause between cycles; replaces a running tip. Kind 2 works on framework sprites only. A
    /// delay holds the animation in a pending start.
    static void tip(engine::Node* node, TRAniTypeTip kind, float delay, int repeat, bool forever, float pause,
                    float time, engine::CallFunc* start, engine::CallFunc* end);
    /// `tip` with optional values: delay 0, repeat 0, for ever, pause 5, time factor 1, no callbacks.
    static void tipDefault(engine::Node* node, TRAniTypeTip kind, const UnionData* delay = nullptr,
                           const UnionData* repeat = nullptr, const UnionData* forever = nullptr,
                           const UnionData* pause = nullptr, const UnionData* time = nullptr,
                           const UnionData* start = nullptr, const UnionData* end = nullptr);
    /// `tipDefault` run once.
    static void tipNotRepeat(engine::Node* node, TRAniTypeTip kind, const UnionData* delay = nullptr,
                             const UnionData* repeat = nullptr, const UnionData* pause = nullptr,
                             const UnionData* time = nullptr, const UnionData* start = nullptr,
                             const UnionData* end = nullptr);
    /// `tipDefault` with only the start callback.
    static void tipWithStartFunc(engine::Node* node, TRAniTypeTip kind, engine::CallFunc* start);
    /// `tipDefault` with only the end callback.
    static void tipWithEndFunc(engine::Node* node, TRAniTypeTip kind, engine::CallFunc* end);
    /// Stops the pending start, then the first running tip, putting back what it changed.
    static void stopTip(engine::Node* node);
    /// Whether the framework node runs or waits to run a tip.
    static bool isTip(engine::Node* node);

    /// Tip kind 1 for any node, replacing a running tip2.
    static void tip2(engine::Node* node, float delay, int repeat, bool forever, float pause, float time,
                     engine::CallFunc* start, engine::CallFunc* end);
    /// Stops the fade blink, or its pending start, and leaves the node transparent.
    static void stopTip2(engine::Node* node);

    /// Moves any node to target + offset by the kind in the time (0 or less: the kind's own) times the speed
    /// factor, replacing a running move. A delay holds the move in a pending start. Returns the delay (when
    /// above 0) plus the move's duration.
    static float move(engine::Node* node, TRAniTypeMove kind, const engine::Vec2& target, float delay, float time,
                      const engine::Vec2& offset, float speed, engine::CallFunc* start, engine::CallFunc* end);
    /// `move` with optional values: delay 0, time 0, offset (0, 0), speed factor 1, no callbacks.
    static float moveDefault(engine::Node* node, TRAniTypeMove kind, const engine::Vec2& target,
                             const UnionData* delay = nullptr, const UnionData* time = nullptr,
                             const UnionData* offset = nullptr, const UnionData* speed = nullptr,
                             const UnionData* start = nullptr, const UnionData* end = nullptr);
    /// `moveDefault` with only the start callback.
    static float moveWithStartFunc(engine::Node* node, TRAniTypeMove kind, const engine::Vec2& target,
                                   engine::CallFunc* start);
    /// `moveDefault` with only the end callback.
    static float moveWithEndFunc(engine::Node* node, TRAniTypeMove kind, const engine::Vec2& target,
                                 engine::CallFunc* end);
    /// `moveDefault` with the delay and the end callback.
    static float moveDelayWithEndFunc(engine::Node* node, TRAniTypeMove kind, const engine::Vec2& target,
                                      float delay, engine::CallFunc* end);
    /// Whether a move runs or waits on the framework node.
    static bool isMove(engine::Node* node);

    /// `count` labels of the value ("+" before a positive one) rising and fading from the node's position
    /// plus the offset, in the node's parent; a font file ending in ".fnt" is a bitmap font, any other a
    /// TrueType one. The callback runs as each label appears.
    static void score(engine::Node* node, TRAniTypeScore kind, const engine::Vec2& offset, const std::string& font,
                      int value, int count, engine::CallFunc* callback);
    /// `score` with optional values: offset (0, 0), font "fonts/textnum.fnt", value 1, count 1, no callback.
    static void scoreDefault(engine::Node* node, TRAniTypeScore kind, const UnionData* offset = nullptr,
                             const UnionData* font = nullptr, const UnionData* value = nullptr,
                             const UnionData* count = nullptr, const UnionData* callback = nullptr);
};
