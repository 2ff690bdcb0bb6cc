/*
 * Checks how an ActionTimeline is copied, run and edited: cloning, playing clones side by side,
 * and keeping frames, tracks and named ranges in order. The fixture builds one timeline with two
 * position tracks, and most tests start from it. A clone has tracks and frames of its own but no
 * node, so it has to be bound, run on a node and told to play before it moves anything. Playback
 * is driven by stepping app frames, with the time speed deciding how many frame indices pass in
 * each step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TimelineFixture.h"
#include "engine/ActionManager.h"
#include "timeline/EventFrame.h"

using namespace engine;
using namespace engine::timeline;
using namespace timelinetest;

namespace {

class CloneAndTracks : public timelinetest::TimelineFixture {
protected:
    /// Tracks for action tags 3 (position) and 4 (position), ranges "open" and "close", speed 2.
    ActionTimeline* layoutTimeline() {
        // Covers 200 units over 20 frame indices, so x is ten times the index, which the tests use
        // to work out positions.
        Timeline* moves = track(node, {positionAt(0, Vec2(0, 0)), positionAt(20, Vec2(200, 0))});
        moves->setActionTag(3);
        Timeline* lifts = track(node, {positionAt(0, Vec2(0, 0))});
        lifts->setActionTag(4);
        ActionTimeline* timeline = timelineOf(20, {moves, lifts});
        timeline->setTimeSpeed(2.0f);
        timeline->setTag(32019);
        timeline->addAnimationInfo({"open", 0, 10});
        timeline->addAnimationInfo({"close", 10, 20});
        return timeline;
    }
};

TEST_F(CloneAndTracks, CloneCopiesLengthSpeedRangesAndTracksButNoBindingOrCallbacks) {
    ActionTimeline* original = layoutTimeline();
    bool called = false;
    original->setLastFrameCallFunc([&] { called = true; });
    // Puts the original at its end, so the check that the copy is at frame 0 shows that the play
    // position is not cloned.
    original->gotoFrameAndPause(20);

    ActionTimeline* copy = keep(original->clone());
    EXPECT_EQ(copy->getDuration(), 20);
    EXPECT_EQ(copy->getTimeSpeed(), 2.0f);
    ASSERT_EQ(copy->getAnimationInfos().size(), 2u);
    EXPECT_EQ(copy->getAnimationInfo("close")->startIndex, 10);
    EXPECT_EQ(copy->getAnimationInfo("close")->endIndex, 20);
    EXPECT_EQ(copy->getTag(), Action::INVALID_TAG) << "the runner tags its clones";
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_EQ(copy->getCurrentFrame(), 0);
    ASSERT_EQ(copy->getTimelines().size(), 2u);
    // The copy must be deep: new track and frame objects with the same tags and counts, whose back
    // pointers lead to the copy and not to the original.
    for (size_t i = 0; i < 2; ++i) {
        const Timeline* from = original->getTimelines()[i];
        const Timeline* to = copy->getTimelines()[i];
        EXPECT_NE(to, from);
        EXPECT_EQ(to->getActionTag(), from->getActionTag());
        EXPECT_EQ(to->getNode(), nullptr);
        EXPECT_EQ(to->getActionTimeline(), copy);
        ASSERT_EQ(to->getFrames().size(), from->getFrames().size());
        EXPECT_NE(to->getFrames()[0], from->getFrames()[0]);
        EXPECT_EQ(to->getFrames()[0]->getTimeline(), to);
    }

    // Changing the last key of the copy must not touch the original. The odd value also serves the
    // playback check below, which can reach 999 only by using the copy's own frames.
    static_cast<PositionFrame*>(copy->getTimelines()[0]->getFrames()[1])->setX(999.0f);
    EXPECT_FLOAT_EQ(static_cast<PositionFrame*>(original->getTimelines()[0]->getFrames()[1])->getX(), 200.0f);

    // The clone's tracks have no node, so they are bound by tag here. Track 4 is left out because
    // it also sets a position and would write to the same node.
    for (Timeline* t : copy->getTimelinesByActionTag(3)) t->setNode(node);
    node->runAction(copy);
    copy->gotoFrameAndPlay(0, false);
    // At speed 2 each step advances two indices, so 20 indices take 10 steps.
    app.stepFrames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 999.0f) << "speed 2 is copied: the end after 10 frames";
    EXPECT_FALSE(called);
}

TEST_F(CloneAndTracks, CloneThatNeverStartsPlayingIsDroppedAtTheNextUpdate) {
    // Nothing calls play or one of the goto methods on this clone, and a timeline that is not
    // playing counts as done. Code that runs a clone therefore has to start it before the next
    // update, or the action manager removes it.
    ActionTimeline* copy = layoutTimeline()->clone();
    copy->setTag(32019);
    node->runAction(copy);
    EXPECT_EQ(node->getActionByTag(32019), copy);
    EXPECT_TRUE(copy->isDone());
    app.stepFrames(1);
    EXPECT_EQ(node->getActionByTag(32019), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(CloneAndTracks, TwoClonesPlayTheirOwnPasses) {
    ActionTimeline* original = layoutTimeline();
    // Set before cloning, so both copies inherit one index per step and the 10 indices of "open"
    // take 10 steps.
    original->setTimeSpeed(1.0f);
    for (int i = 0; i < 2; ++i) {
        ActionTimeline* copy = original->clone();
        copy->setTag(32019);
        node->runAction(copy);
        copy->play("open", false);
        // Staggers the clones: after the loop the first has played 6 steps and the second 3.
        app.stepFrames(3);
    }
    EXPECT_EQ(node->getActionManager()->getNumberOfRunningActionsByTag(node, 32019), 2);
    // Now the first has played 10 steps and is finished, while the second is at 7 and needs the 3
    // steps that follow.
    app.stepFrames(4);
    EXPECT_EQ(node->getActionManager()->getNumberOfRunningActionsByTag(node, 32019), 1);
    app.stepFrames(3);
    EXPECT_EQ(node->getActionManager()->getNumberOfRunningActionsByTag(node, 32019), 0);
}

TEST_F(CloneAndTracks, TrackKeepsItsFramesInIndexOrder) {
    Timeline* timeline = track(node, {});
    PositionFrame* late = positionAt(20, Vec2(2, 0));
    PositionFrame* early = positionAt(0, Vec2(0, 0));
    PositionFrame* middle = positionAt(10, Vec2(1, 0));
    PositionFrame* alsoMiddle = positionAt(10, Vec2(1, 1));
    // Added out of order, with one duplicate and a null at the end. The casts give all the
    // elements one type, which the braced list needs in a range-based for.
    for (Frame* f : {static_cast<Frame*>(late), static_cast<Frame*>(early), static_cast<Frame*>(middle),
                     static_cast<Frame*>(alsoMiddle), static_cast<Frame*>(early), static_cast<Frame*>(nullptr)})
        timeline->addFrame(f);
    EXPECT_EQ(timeline->getFrames(), (std::vector<Frame*>{early, middle, alsoMiddle, late}))
        << "equal indices keep their order; a frame already there and null are ignored";

    // Holds the frame across its removal, since the track gives up its reference and the frame is
    // still inspected afterwards.
    middle->retain();
    timeline->removeFrame(middle);
    EXPECT_EQ(middle->getTimeline(), nullptr);
    EXPECT_EQ(timeline->getFrames(), (std::vector<Frame*>{early, alsoMiddle, late}));
    middle->release();
}

TEST_F(CloneAndTracks, TracksAreFoundByActionTagAndRemoved) {
    ActionTimeline* timeline = layoutTimeline();
    // This track has neither frames nor a node. It shares tag 3 with the first track, so a lookup
    // by tag has to return both, in the order in which they were added.
    Timeline* extra = Timeline::create();
    extra->setActionTag(3);
    timeline->addTimeline(extra);
    EXPECT_EQ(timeline->getTimelinesByActionTag(3), (std::vector<Timeline*>{timeline->getTimelines()[0], extra}));
    EXPECT_TRUE(timeline->getTimelinesByActionTag(9).empty());

    Timeline* lifts = timeline->getTimelinesByActionTag(4).front();
    lifts->retain();
    timeline->removeTimeline(lifts);
    EXPECT_EQ(lifts->getActionTimeline(), nullptr);
    EXPECT_TRUE(timeline->getTimelinesByActionTag(4).empty());
    lifts->release();

    node->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
    app.stepFrames(5);
    // 5 steps at speed 2 reach index 10, halfway to 200.
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f) << "a track without frames changes nothing";
}

TEST_F(CloneAndTracks, RangeOfAKnownNameIsReplaced) {
    ActionTimeline* timeline = layoutTimeline();
    timeline->addAnimationInfo({"open", 2, 8});
    ASSERT_EQ(timeline->getAnimationInfos().size(), 2u);
    // The entry is overwritten in its old place, so the count stays 2 and the first element
    // carries the new start.
    EXPECT_EQ(timeline->getAnimationInfos()[0].startIndex, 2);
    EXPECT_TRUE(timeline->hasAnimationInfo("open"));
    // Names are compared with case, and an unknown name gives null rather than an empty range.
    EXPECT_FALSE(timeline->hasAnimationInfo("Open"));
    EXPECT_EQ(timeline->getAnimationInfo("shut"), nullptr);
}

}  // namespace
