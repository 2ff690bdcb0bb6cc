#pragma once
#include "timeline/InnerActionFrame.h"

namespace engine {
class Action;
struct Json;
}

/// The frame that starts the timeline of a nested layout from the outer timeline.
class GXInnerActionFrame : public engine::timeline::InnerActionFrame {
public:
    /// A frame of loop type, indices 0 and the empty name. Autoreleased.
    static GXInnerActionFrame* create();
    /// The frame of an "ActionValue" frame object, played by name. Autoreleased.
    static GXInnerActionFrame* createFromJson(engine::Json* json);
    ~GXInnerActionFrame() override;

    /// On the frame's own index and a nested-layout node: runs a clone of the nested timeline (paused at the
    /// single frame, or played over the range cut to what the outer timeline has left), after stopping the
    /// clone this frame started before if it still runs.
    void onEnter(engine::timeline::Frame* nextFrame, int currentFrameIndex) override;
    /// Type, single-frame index, the name (played by name) or the indices, and the common properties.
    GXInnerActionFrame* clone() const override;

private:
    GXInnerActionFrame() = default;
    /// Stops and lets go of the clone this frame started, if it still runs.
    void stopStartedClone();

    /// The clone this frame started last (retained), so that a looping outer timeline does not pile them up.
    engine::Action* startedClone_ = nullptr;
};
