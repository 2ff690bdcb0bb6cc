#pragma once
#include <vector>

#include "base/Ref.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::timeline {

class Timeline;

/// A keyframe of a track. The track enters it when its timeline reaches its index and, when the frame
/// tweens, eases the node from its value toward the next frame's value until the next frame is entered;
/// without the tween the value holds until then. Kinds override `showValue` (values that tween) or
/// `onEnter` (values set at the frame, or something set off there). New frames tween, with tween type 0
/// and no easing points.
class Frame : public Ref {
public:
    ~Frame() override;

    /// The frame number on the timeline (0 is the first); set it before the frame joins a track, which
    /// places its frames by index as they arrive.
    int getFrameIndex() const { return frameIndex_; }
    void setFrameIndex(int index) { frameIndex_ = index; }
    /// Whether the value moves toward the next frame's (true) or holds until it (false).
    bool isTween() const { return tween_; }
    void setTween(bool tween) { tween_ = tween; }
    /// The easing of the tween by editor type (see `easeCurveForTweenType`).
    int getTweenType() const { return tweenType_; }
    void setTweenType(int type) { tweenType_ = type; }
    /// Custom easing points, x then y of each; two points or more replace the tween type's curve.
    const std::vector<float>& getEasingParams() const { return easingParams_; }
    void setEasingParams(const std::vector<float>& params) { easingParams_ = params; }

    /// The track holding the frame, or null; set by the track.
    Timeline* getTimeline() const { return timeline_; }
    void setTimeline(Timeline* timeline) { timeline_ = timeline; }
    /// The node the track drives, or null.
    Node* getNode() const;

    /// Called when the track enters the frame at timeline frame `currentFrameIndex`: the frame's own index
    /// when the play reaches it, a later one when a play or pause starts between it and `nextFrame` (the
    /// track's following frame, or null), an earlier one before the track's first frame. Value kinds show
    /// their own value.
    virtual void onEnter(Frame* nextFrame, int currentFrameIndex);
    /// Eases the node `percent` (0..1) of the way from this frame's value to `nextFrame`'s; nothing when the
    /// frame does not tween or there is no next frame.
    void tween(const Frame* nextFrame, float percent);
    /// Whether entering the frame sets node state, which a pause shows too; frames that set something off
    /// (events, nested plays) say false and are entered only by plays.
    virtual bool setsNodeState() const { return true; }

    /// An autoreleased copy that belongs to no track.
    virtual Frame* clone() const = 0;
    /// Copies the index, tween flag, tween type and easing points.
    void copyCommonProperties(const Frame& from);

protected:
    Frame() = default;
    /// A new autoreleased frame of kind T with this frame's common properties; kinds' `clone` start here.
    template <typename T>
    T* cloneCommon() const {
        T* copy = T::create();
        copy->copyCommonProperties(*this);
        return copy;
    }
    /// Puts the node at this frame's value moved `progress` of the way toward `nextFrame`'s (its own value
    /// when `nextFrame` is null or of another kind). Progress may leave 0..1 under back and elastic easing.
    /// Kinds without node state leave it empty.
    virtual void showValue(const Frame* nextFrame, float progress);

private:
    int frameIndex_ = 0;
    bool tween_ = true;
    int tweenType_ = 0;
    std::vector<float> easingParams_;
    Timeline* timeline_ = nullptr;
};

}  // namespace engine::timeline
