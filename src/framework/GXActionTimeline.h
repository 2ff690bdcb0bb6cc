#pragma once
#include <functional>
#include <string>

#include "base/Geometry.h"
#include "timeline/ActionTimeline.h"

namespace engine {
struct Json;
class Node;
namespace timeline {
class PositionFrame;
}
}  // namespace engine

/// The timeline of a layout: the editor's timeline action with the layout's length, speed, named ranges and
/// tracks, each track bound at start to the node under the action target that carries its action tag.
class GXActionTimeline : public engine::timeline::ActionTimeline {
public:
    /// The action tag of a layout's built timeline and of every clone its play operations run.
    static constexpr int LAYOUT_TIMELINE_TAG = 32019;

    /// The timeline of the content's "Animation" and "AnimationList"; null when "Duration" is 0 or less.
    /// Autoreleased.
    static GXActionTimeline* createFromJson(engine::Json* content);

    /// Calls `visit` on every descendant of `node`, not entering nested layouts (which bind their own).
    static void foreachNodeDescendant(engine::Node* node, const std::function<void(engine::Node*)>& visit);
    /// The editor action tag of a node: the animation action tag of a framework node, else the engine's.
    static int actionTagOf(engine::Node* node);

    /// When set, every track drives this node instead of the node of its tag; not owned.
    void setAnimationTarget(engine::Node* node) { animationTarget_ = node; }
    engine::Node* getAnimationTarget() const { return animationTarget_; }

    /// The base start, then each track bound to its node (tracks of tag 0 stay unbound).
    void startWithTarget(engine::Node* target) override;
    /// A copy of length, speed, ranges and tracks, without targets or callbacks. Autoreleased.
    GXActionTimeline* clone() const override;

    /// Stops all actions of every descendant of `node` (not entering nested layouts) that this timeline animates.
    void stopAllNodeAction(engine::Node* node);

    /// Seconds of the whole timeline at its speed; 0 at a speed of 0 or less.
    float getDurationSeconds() const;
    /// Seconds of the named range at the timeline's speed (the whole timeline for the empty name); 0 for a name
    /// it does not list.
    float getAnimationDurationSeconds(const std::string& name) const;
    /// Keeps only what the named range plays: drops the tracks whose frames all lie outside it and, with
    /// framesToo, the outside frames of the others. A name it does not list changes nothing.
    void removeOtherAnimationTimeline(const std::string& name, bool framesToo);
    /// Adds the node's current position to every position keyframe.
    void setPositionFrameRelative(engine::Node* node);
    /// Adds the offset to every position keyframe.
    void setPositionFrameOffset(const engine::Vec2& offset);
    /// Adds the offset to the position keyframes of the tracks driving a node of that engine name.
    void setPositionFrameOffset(const std::string& nodeName, const engine::Vec2& offset);
    /// Sets each bound track's first position keyframe to its node's current position.
    void setFirstKeyframePosition();
    /// Sets each track's last position keyframe.
    void setLastKeyframePosition(const engine::Vec2& position);
    /// Sets each track's index-th position keyframe (counted from 0).
    void setKeyframePosition(int index, const engine::Vec2& position);

private:
    GXActionTimeline() = default;
    /// Seconds of `frames` frames at the timeline's speed.
    float secondsOf(int frames) const;
    /// Calls `edit` with every position keyframe, its track and its place among the track's position frames.
    void forEachPositionFrame(
        const std::function<void(engine::timeline::Timeline*, engine::timeline::PositionFrame*, int)>& edit);

    engine::Node* animationTarget_ = nullptr;
};
