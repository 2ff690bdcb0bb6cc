#pragma once
#include <functional>

#include "app/GameNumber.h"
#include "base/Geometry.h"
#include "state/HVDirection.h"

namespace engine {
class Node;
}
class GXSkeletonAnimation;
class GXSprite;

/// Hint animations that show a child what to do: fingers that drag, poke, pinch or blink, and pulsing, fading,
/// sliding and ringing nodes. Each finger is a child of the caller's parent under a fixed name, so a later call
/// reuses it and the stop operations find it without a handle. Main thread only.
class HVTipHelper {
public:
    static constexpr int kTagBounceTip = 52321;
    static constexpr int kTagRepeatFadeTip = 52322;
    static constexpr int kTagDragTip = 52323;
    static constexpr int kTagDragOnceTip = 52324;
    static constexpr int kTagPlaceTip = 52325;
    static constexpr int kTagPointTip = 52326;

    /// The finger picture and the pinch skeleton (its animation "aniTips" shows the pinch).
    static constexpr const char* kFingerPicture = "game/01_common/ui/finger_001.png";
    static constexpr const char* kPinchSkeleton = "game/skeleton/common/finger/finger";
    static constexpr const char* kPinchAnimation = "aniTips";

    static constexpr const char* kDragFingerName = "finger_drag_tip";
    static constexpr const char* kDragOnceFingerName = "finger_dragOnce_tip";
    static constexpr const char* kPlaceFingerName = "finger_place_tip";
    /// Joined with the direction by an underscore.
    static constexpr const char* kPointFingerName = "finger_point_tip";
    static constexpr const char* kTouchFingerName = "finger_touch_tip";
    static constexpr const char* kPinchFingerName = "finger_pinch_tip";
    /// The plain child of a ring sprite that carries the ring schedule.
    static constexpr const char* kCircleActionNodeName = "circle_action_node";

    HVTipHelper() = delete;

    /// Pulses the node around its saved scale (1 for plain nodes), the repeat count times; with the sound flag
    /// "Common:001" sounds on every second pulse.
    static void playBounceTip(engine::Node* node, int repeat, bool withSound);
    /// Shows the node transparent, then after the delay fades it between 255 and 20 for ever.
    static void playRepeatFadeTip(engine::Node* node, float delay);
    /// Stops a framework node's actions and puts it back at its saved opacity, position, scale and rotation,
    /// over 0.2 s when animated; other nodes are left alone.
    static void stopPropertyTip(engine::Node* node, bool animated);

    /// A finger that drags from one point to the other twice a pass (parent space), repeated; the callback
    /// (may be empty) opens each pass; a move time of 0 derives it from the distance. A second call cancels
    /// a start still pending. Null, nothing started, without parent or finger picture.
    static GXSprite* playFingerDragTip(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                                       float delay, unsigned int repeat, const std::function<void()>& callback,
                                       float moveTime, float pause);
    /// Fades the drag finger out.
    static void stopFingerDragTip(engine::Node* parent);
    /// Hides the drag finger at once.
    static void stopFingerDragTip2(engine::Node* parent);
    /// As playFingerDragTip with one drag a pass; a pending start of an earlier call still runs.
    static GXSprite* playFingerDragOnceTip(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                                           float delay, unsigned int repeat, const std::function<void()>& callback,
                                           float moveTime, float pause);
    /// Fades the drag-once finger out.
    static void stopFingerDragOnceTip(engine::Node* parent);
    /// A finger that moves to and fro twice a pass, repeated; a pending start of an earlier call still runs.
    static GXSprite* playFingerPlaceTip(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                                        float delay, unsigned int repeat, float moveTime, float pause);
    /// Fades the place finger out.
    static void stopFingerPlaceTip(engine::Node* parent);
    /// A finger of the direction (an `_eDirection`, or 4 for the slanting one) that pokes four times at the
    /// world point a pass, repeated. Null, nothing started, for another direction, without parent or without
    /// finger picture.
    static GXSprite* playFingerPointTip(engine::Node* parent, int direction, const engine::Vec2& worldPoint,
                                        float delay, float pause, unsigned int repeat);
    /// Fades out the point fingers of directions 0 to 3 (direction 4 goes on).
    static void stopFingerPointTip(engine::Node* parent);
    /// A finger that blinks at the point with "Common:027", for ever, beside whatever it runs already.
    static GXSprite* playFingerTouchTip(engine::Node* parent, const engine::Vec2& point, float pause);
    /// Stops the touch finger and fades it to 0.
    static void stopFingerTouchTip(engine::Node* parent);
    /// The pinching hand at the point, once per game number until cleared; null when it was shown before,
    /// without parent or when the skeleton cannot be loaded. The last argument is not used.
    static GXSkeletonAnimation* playFingerPinchTip(GameNumber game, engine::Node* parent, const engine::Vec2& point,
                                                   float unused);
    /// Lets the pinch show again for every game.
    static void clearFingerPinchTipsState();
    /// Lets the pinch show again for the game.
    static void clearFingerPinchTipsState(GameNumber game);

    /// Slides a framework node in from outside the side to its saved position after the delay, settles it and
    /// floats it; untouchable meanwhile. Nothing for null or plain nodes.
    static void playMoveinScaleSupenTip(engine::Node* node, _eDirection side, float delay);

    /// Rings that contract around the sprite, by turns on the sprite and on a copy of it beside it, for ever.
    static void playCircleTip(GXSprite* ring, float interval);
    /// One ring on the sprite or its copy: from its saved scale to almost nothing while it flashes and fades.
    static void runCircleScaleAction(GXSprite* ring);
    /// Stops the rings, removes the copy and hides the sprite at its saved opacity.
    static void stopCircleTip(GXSprite* ring);

    /// Forgets the pinch states and the bounce-tip sound toggle, as at process start. Tests.
    static void resetForTesting();
};
