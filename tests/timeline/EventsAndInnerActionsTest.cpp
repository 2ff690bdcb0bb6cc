/*
 * Checks when a timeline enters its event and inner-action frames, and what an inner-action frame
 * can start on entry. Event tests collect "event@frame" strings through the frame-event callback,
 * which is set before the play begins because the start frame is entered inside gotoFrameAndPlay.
 * Inner-action tests use a frame subclass that logs its entries and, when given a nested timeline,
 * clones it, points the clone at a node and plays it. The two kinds differ: an event stays quiet
 * when a play starts past it, while an inner-action frame is told of that play and has to compare
 * the indices itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TimelineFixture.h"
#include "timeline/EventFrame.h"
#include "timeline/InnerActionFrame.h"

using namespace engine;
using namespace engine::timeline;
using namespace timelinetest;

namespace {

// Returns the frame as its own type, so a test can put it straight into a track's list.
EventFrame* eventAt(int index, const std::string& event) {
    EventFrame* frame = frameAt<EventFrame>(index);
    frame->setEvent(event);
    return frame;
}

/// Records the events a timeline hands out, as "event@frame".
std::function<void(Frame*)> recorder(std::vector<std::string>* events) {
    // Holds the bare pointer, so the vector must outlive the callback. The cast is unchecked: use
    // it on timelines whose frame events come from EventFrame objects.
    return [events](Frame* frame) {
        events->push_back(static_cast<EventFrame*>(frame)->getEvent() + "@" + std::to_string(frame->getFrameIndex()));
    };
}

/// An inner-action frame that records each entry and, at its own index, plays the nested timeline it was
/// given on its node the way its settings say.
class NestedPlayFrame : public InnerActionFrame {
public:
    static NestedPlayFrame* create() { return static_cast<NestedPlayFrame*>((new NestedPlayFrame())->autorelease()); }

    void onEnter(Frame* nextFrame, int currentFrameIndex) override {
        entries.emplace_back(getFrameIndex(), currentFrameIndex);
        nextFrames.push_back(nextFrame);
        // An entry can come from a play that starts before or after this index, such as (10, 0) or
        // (10, 15); those are logged but start nothing. Frames without a nested timeline or node
        // serve purely as recorders.
        if (currentFrameIndex != getFrameIndex() || !nested || !getNode()) return;
        // Playing a clone leaves the shared timeline without nodes or play state, so several
        // frames can use it as a template.
        ActionTimeline* run = nested->clone();
        for (Timeline* track : run->getTimelines()) track->setNode(nestedNode);
        // The clone is run on the node before it is told what to play. The stored pointer takes no
        // reference, so a test that looks at it later has to keep it.
        started = static_cast<ActionTimeline*>(getNode()->runAction(run));
        if (getInnerActionType() == InnerActionType::SINGLE_FRAME) {
            run->gotoFrameAndPause(getSingleFrameIndex());
            return;
        }
        // A name that is not found gives null, and the range then falls back to the start and end
        // indices.
        const AnimationInfo* range = isPlayByName() ? run->getAnimationInfo(getAnimationName()) : nullptr;
        const int start = range ? range->startIndex : getStartFrameIndex();
        const int end = range ? range->endIndex : getEndFrameIndex();
        run->gotoFrameAndPlay(start, end, getInnerActionType() == InnerActionType::LOOP_ACTION);
    }

    // Copies the settings but not the log, the nested timeline or its node, so a copy records
    // entries and starts nothing until those are set.
    NestedPlayFrame* clone() const override {
        NestedPlayFrame* copy = cloneCommon<NestedPlayFrame>();
        copy->setInnerActionType(getInnerActionType());
        copy->setSingleFrameIndex(getSingleFrameIndex());
        copy->setStartFrameIndex(getStartFrameIndex());
        copy->setEndFrameIndex(getEndFrameIndex());
        copy->setAnimationName(getAnimationName());
        copy->setPlayByName(isPlayByName());
        return copy;
    }

    std::vector<std::pair<int, int>> entries;  // (own index, current frame)
    std::vector<Frame*> nextFrames;
    ActionTimeline* nested = nullptr;
    Node* nestedNode = nullptr;
    ActionTimeline* started = nullptr;
};

using Entries = std::vector<std::pair<int, int>>;

class EventsAndInnerActions : public timelinetest::TimelineFixture {};

TEST_F(EventsAndInnerActions, EventFramesFireOnceEachWhenPlaysReachThem) {
    ActionTimeline* timeline =
        running(timelineOf(20, {track(nullptr, {eventAt(0, "start"), eventAt(10, "middle"), eventAt(20, "end")})}));
    std::vector<std::string> events;
    timeline->setFrameEventCallFunc(recorder(&events));
    // Events need no node: the track is built with a null one.
    timeline->gotoFrameAndPlay(0, 20, true);
    EXPECT_EQ(events, std::vector<std::string>{"start@0"}) << "the start frame is reached at once";
    app.stepFrames(10);
    EXPECT_EQ(events, (std::vector<std::string>{"start@0", "middle@10"}));
    // Frame 20 is both the end of this pass and the start of the next, so one step hands out
    // end@20 and then start@0.
    app.stepFrames(10);
    EXPECT_EQ(events, (std::vector<std::string>{"start@0", "middle@10", "end@20", "start@0"}))
        << "a new pass reaches its start frame again";
    app.stepFrames(9);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(EventsAndInnerActions, EveryFramePassedInOneStepIsEnteredInOrder) {
    Timeline* events = track(nullptr, {});
    for (int i = 1; i <= 9; ++i) events->addFrame(eventAt(i, "e"));
    ActionTimeline* timeline = running(timelineOf(9, {events}));
    timeline->setTimeSpeed(4.0f);
    std::vector<std::string> seen;
    timeline->setFrameEventCallFunc(recorder(&seen));
    timeline->gotoFrameAndPlay(0, false);
    // At speed 4 the steps reach frames 4, 8 and 12; the last is cut to 9, so the third step
    // enters frame 9 alone.
    app.stepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"e@1", "e@2", "e@3", "e@4"}));
    app.stepFrames(2);
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen.back(), "e@9");
}

TEST_F(EventsAndInnerActions, PausesAndPlaysThatStartPastAnEventLeaveItQuiet) {
    ActionTimeline* timeline = running(timelineOf(20, {track(nullptr, {eventAt(5, "hit")})}));
    std::vector<std::string> events;
    timeline->setFrameEventCallFunc(recorder(&events));
    timeline->gotoFrameAndPause(5);
    timeline->gotoFrameAndPlay(7, false);
    // Frames 7 to 20 take 13 steps, so the play runs to its end without going back over frame 5.
    app.stepFrames(13);
    EXPECT_TRUE(events.empty());
}

TEST_F(EventsAndInnerActions, InnerActionFrameIsEnteredOnceAtItsIndexInEveryPass) {
    NestedPlayFrame* inner = frameAt<NestedPlayFrame>(10);
    ActionTimeline* timeline = running(timelineOf(30, {track(node, {inner})}));
    timeline->gotoFrameAndPlay(0, true);
    EXPECT_EQ(inner->entries, (Entries{{10, 0}})) << "entered before its index, which it ignores";
    app.stepFrames(10);
    EXPECT_EQ(inner->entries, (Entries{{10, 0}, {10, 10}}));
    EXPECT_EQ(inner->nextFrames.back(), nullptr);
    // From frame 10, 20 steps reach the end at 30 and wrap to 0, which logs (10, 0); 10 more
    // arrive at the index and log (10, 10).
    app.stepFrames(30);
    EXPECT_EQ(inner->entries, (Entries{{10, 0}, {10, 10}, {10, 0}, {10, 10}}));
}

TEST_F(EventsAndInnerActions, InnerActionFrameHearsAPlayThatStartsPastItButNotAPause) {
    NestedPlayFrame* inner = frameAt<NestedPlayFrame>(10);
    ActionTimeline* timeline = running(timelineOf(30, {track(node, {inner})}));
    timeline->gotoFrameAndPause(10);
    EXPECT_TRUE(inner->entries.empty());
    timeline->gotoFrameAndPlay(15, false);
    EXPECT_EQ(inner->entries, (Entries{{10, 15}}));
}

TEST_F(EventsAndInnerActions, InnerActionFramePlaysTheNestedTimelineByItsSettings) {
    Node* nestedChild = Node::create();
    node->addChild(nestedChild);
    ActionTimeline* nested = timelineOf(40, {track(nullptr, {positionAt(0, Vec2(0, 0)), positionAt(40, Vec2(400, 0))})});
    nested->addAnimationInfo({"wave", 20, 30});

    struct Case {
        const char* name;
        InnerActionType type;
        bool byName;
        float xAtEntry, xTenFramesLater;
        bool nestedStillRuns;
    };
    // The nested timeline moves 10 per frame. "wave" loops over 20-30, so ten frames later x is
    // back at 200; indices 5-15 run from 50 to 150 and end; frame 33 holds 330.
    const Case cases[] = {
        {"loop by name", InnerActionType::LOOP_ACTION, true, 200, 200, true},
        {"once by indices", InnerActionType::NO_LOOP_ACTION, false, 50, 150, false},
        {"single frame", InnerActionType::SINGLE_FRAME, false, 330, 330, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NestedPlayFrame* inner = frameAt<NestedPlayFrame>(5);
        // All the settings are filled in for each case with values that give different positions,
        // so x shows which of them the frame obeyed.
        inner->setInnerActionType(c.type);
        inner->setPlayByName(c.byName);
        inner->setAnimationName("wave");
        inner->setStartFrameIndex(5);
        inner->setEndFrameIndex(15);
        inner->setSingleFrameIndex(33);
        inner->nested = nested;
        inner->nestedNode = nestedChild;
        // A fresh holder for each case keeps its actions apart from those of the cases before.
        Node* holder = Node::create();
        scene->addChild(holder);
        ActionTimeline* outer = timelineOf(30, {track(holder, {inner})});
        holder->runAction(outer);
        outer->gotoFrameAndPlay(0, false);
        app.stepFrames(5);
        ASSERT_NE(inner->started, nullptr);
        // A nested timeline that has finished is let go by its node; the extra reference keeps it
        // readable for the getTarget check.
        keep(inner->started);
        EXPECT_FLOAT_EQ(nestedChild->getPositionX(), c.xAtEntry);
        app.stepFrames(10);
        EXPECT_FLOAT_EQ(nestedChild->getPositionX(), c.xTenFramesLater);
        EXPECT_EQ(inner->started->getTarget() != nullptr, c.nestedStillRuns) << "a stopped action forgets its node";
        holder->removeFromParent();
    }
}

}  // namespace
