#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "actions/ActionFixture.h"
#include "timeline/ActionTimeline.h"
#include "timeline/Frame.h"
#include "timeline/PairFrames.h"
#include "timeline/Timeline.h"

namespace timelinetest {

using engine::timeline::ActionTimeline;
using engine::timeline::Frame;
using engine::timeline::PositionFrame;
using engine::timeline::Timeline;

/// A frame of kind F at the index.
template <typename F>
F* frameAt(int index, bool tween = true) {
    F* frame = F::create();
    frame->setFrameIndex(index);
    frame->setTween(tween);
    return frame;
}

inline PositionFrame* positionAt(int index, const engine::Vec2& position, bool tween = true) {
    PositionFrame* frame = frameAt<PositionFrame>(index, tween);
    frame->setPosition(position);
    return frame;
}

/// A track driving `driven` with the frames.
inline Timeline* track(engine::Node* driven, std::initializer_list<Frame*> frames) {
    Timeline* timeline = Timeline::create();
    timeline->setNode(driven);
    for (Frame* frame : frames) timeline->addFrame(frame);
    return timeline;
}

/// A running scene with one node in it, stepped in 1/60 s frames, and timelines kept for inspection.
class TimelineFixture : public actiontest::ActionFixture {
protected:
    void TearDown() override {
        for (engine::Ref* kept : kept_) kept->release();
    }

    /// Keeps the object alive until the test ends, so it can be inspected after the engine let go of it.
    template <typename T>
    T* keep(T* object) {
        object->retain();
        kept_.push_back(object);
        return object;
    }

    /// A kept timeline of `duration` frames holding the tracks.
    ActionTimeline* timelineOf(int duration, std::initializer_list<Timeline*> tracks) {
        ActionTimeline* timeline = keep(ActionTimeline::create());
        timeline->setDuration(duration);
        for (Timeline* t : tracks) timeline->addTimeline(t);
        return timeline;
    }

    /// The timeline run on the node (not yet playing).
    ActionTimeline* running(ActionTimeline* timeline) {
        node->runAction(timeline);
        return timeline;
    }

private:
    std::vector<engine::Ref*> kept_;
};

}  // namespace timelinetest
