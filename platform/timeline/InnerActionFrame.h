#pragma once
#include <string>

#include "timeline/Frame.h"

namespace engine::timeline {

/// How an inner-action frame plays the nested animation of its node.
enum class InnerActionType {
    LOOP_ACTION = 0,     ///< from the start to the end index, over and over
    NO_LOOP_ACTION = 1,  ///< from the start to the end index, once
    SINGLE_FRAME = 2,    ///< shows the single-frame index
};

/// Starts the nested animation of the track's node from the outer timeline. What a nested animation is
/// belongs to the owner of the node, so kinds derive from this frame, play it in `onEnter` and copy
/// themselves in `clone`; the frame keeps the settings. Plays enter it, pauses do not. New frames hold
/// loop type, indices 0, the empty name and play by name off.
class InnerActionFrame : public Frame {
public:
    InnerActionType getInnerActionType() const { return type_; }
    void setInnerActionType(InnerActionType type) { type_ = type; }
    /// The nested frames played by index (when not played by name).
    int getStartFrameIndex() const { return startFrameIndex_; }
    void setStartFrameIndex(int index) { startFrameIndex_ = index; }
    int getEndFrameIndex() const { return endFrameIndex_; }
    void setEndFrameIndex(int index) { endFrameIndex_ = index; }
    /// The nested frame shown by the single-frame type.
    int getSingleFrameIndex() const { return singleFrameIndex_; }
    void setSingleFrameIndex(int index) { singleFrameIndex_ = index; }
    /// The nested animation played by name.
    const std::string& getAnimationName() const { return animationName_; }
    void setAnimationName(const std::string& name) { animationName_ = name; }
    /// Whether the nested animation is chosen by its name rather than by the indices.
    bool isPlayByName() const { return playByName_; }
    void setPlayByName(bool byName) { playByName_ = byName; }

    void onEnter(Frame* nextFrame, int currentFrameIndex) override = 0;
    bool setsNodeState() const override { return false; }
    InnerActionFrame* clone() const override = 0;

protected:
    InnerActionFrame() = default;

private:
    InnerActionType type_ = InnerActionType::LOOP_ACTION;
    int startFrameIndex_ = 0;
    int endFrameIndex_ = 0;
    int singleFrameIndex_ = 0;
    std::string animationName_;
    bool playByName_ = false;
};

}  // namespace engine::timeline
