/*
 * Checks the course of a play: how long it takes, where it ends or wraps, when the last-frame
 * callback comes and when the timeline leaves its node. Most tests run a 60-frame slide that moves
 * the node 10 per frame, so x divided by 10 is the frame shown. A play or pause shows its frame
 * inside the call, steps of 1/60 s then advance it, and a timeline that is done is removed during
 * an update. The later tests restart and stop the timeline from its own callback and take a driven
 * node out of the scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TimelineFixture.h"
#include "base/Log.h"

using namespace engine;
using namespace engine::timeline;
using namespace timelinetest;

namespace {

class Play : public timelinetest::TimelineFixture {
protected:
    /// A timeline of 60 frames moving the node from x 0 at frame 0 to x 600 at frame 60.
    ActionTimeline* slide() {
        return timelineOf(60, {track(node, {positionAt(0, Vec2(0, 0)), positionAt(60, Vec2(600, 0))})});
    }
};

TEST_F(Play, RealTimeOfAPlayFollowsLengthSpeedAndRange) {
    struct Case {
        float speed;
        int start, end;
        int frames;  // 1/60 s steps until the last-frame callback
    };
    // Steps are the range length divided by the speed: 60 / 2 = 30, 40 - 10 = 30, and 6 / 0.5 =
    // 12.
    for (const Case& c : {Case{1.0f, 0, 60, 60}, Case{2.0f, 0, 60, 30}, Case{1.0f, 10, 40, 30}, Case{0.5f, 0, 6, 12}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " range " << c.start << "-" << c.end);
        ActionTimeline* timeline = running(slide());
        timeline->setTimeSpeed(c.speed);
        bool ended = false;
        timeline->setLastFrameCallFunc([&] { ended = true; });
        timeline->gotoFrameAndPlay(c.start, c.end, false);
        int frames = 0;
        // The bound turns a play that never ends into a failed count instead of a hang.
        while (!ended && frames < 200) {
            app.stepFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(Play, PlayThatDoesNotLoopEndsOnceAtItsEndFrameAndIsRemoved) {
    ActionTimeline* timeline = running(slide());
    std::vector<int> endings;
    timeline->setLastFrameCallFunc([&] {
        // The play must be marked as ended before the callback runs; otherwise a callback that
        // starts a new play would have it switched off afterwards.
        EXPECT_FALSE(timeline->isPlaying()) << "the callback sees the play ended";
        endings.push_back(timeline->getCurrentFrame());
    });
    timeline->gotoFrameAndPlay(0, 30, false);
    EXPECT_EQ(node->getPositionX(), 0.0f) << "the start frame shows at once";

    app.stepFrames(29);
    EXPECT_TRUE(endings.empty());
    EXPECT_FLOAT_EQ(node->getPositionX(), 290.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);

    app.stepFrames(1);
    EXPECT_EQ(endings, std::vector<int>{30});
    EXPECT_FLOAT_EQ(node->getPositionX(), 300.0f);
    EXPECT_TRUE(timeline->isDone());
    // An exact comparison: the time is set to the end of the range, not left at a sum of steps
    // that may lie slightly off it.
    EXPECT_EQ(timeline->getElapsedTime(), 30.0 * timeline->getFrameInterval()) << "the time stays at the end";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0) << "a done timeline leaves its node";

    app.stepFrames(10);
    EXPECT_EQ(endings.size(), 1u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 300.0f) << "the end state stays";
}

TEST_F(Play, LoopingPlayCallsBackAtEveryPassAndStartsAgain) {
    ActionTimeline* timeline = running(slide());
    int passes = 0;
    timeline->setLastFrameCallFunc([&] { ++passes; });
    timeline->gotoFrameAndPlay(10, 20, true);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);

    app.stepFrames(5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 150.0f);
    app.stepFrames(5);
    EXPECT_EQ(passes, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f) << "the end of a pass is the start of the next";
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    // 33 steps in all are three passes of 10 and 3 more, so the play stands at frame 13.
    app.stepFrames(23);
    EXPECT_EQ(passes, 3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 130.0f);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_FALSE(timeline->isDone());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(Play, WholeTimelinePlaysFromAFrameToItsEnd) {
    ActionTimeline* timeline = running(slide());
    // Without an end frame, the play runs to the timeline's duration.
    timeline->gotoFrameAndPlay(45, false);
    EXPECT_FLOAT_EQ(node->getPositionX(), 450.0f) << "a play that starts between frames shows the tween there";
    EXPECT_EQ(timeline->getEndFrame(), 60);
    app.stepFrames(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 600.0f);
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(Play, NamedRangesChainFromTheLastFrameCallback) {
    ActionTimeline* timeline = running(slide());
    timeline->addAnimationInfo({"EffectIn", 0, 10});
    timeline->addAnimationInfo({"EffectIdle", 10, 20});
    timeline->addAnimationInfo({"EffectOut", 50, 60});
    const std::vector<std::string> chain = {"EffectIn", "EffectIdle", "EffectOut"};
    size_t ended = 0;
    timeline->setLastFrameCallFunc([&] {
        // The count is raised first, so it is also the index of the next name: after the first
        // ending it is 1, "EffectIdle". A play started here keeps the timeline on its node, as the
        // done check comes after the callback. The third ending starts nothing, and the timeline
        // is removed.
        if (++ended < chain.size()) timeline->play(chain[ended], false);
    });
    timeline->play("EffectIn", false);
    app.stepFrames(10);
    EXPECT_EQ(ended, 1u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
    EXPECT_TRUE(timeline->isPlaying());
    app.stepFrames(10);
    EXPECT_EQ(ended, 2u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 500.0f) << "EffectOut shows its start frame at once";
    app.stepFrames(10);
    EXPECT_EQ(ended, 3u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 600.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Play, UnknownRangeMovesNothingAndTheTimelineIsRemovedAtTheNextUpdate) {
    // The slide has y 0 throughout, so any frame it applied would show in the position.
    node->setPosition(7, 7);
    ActionTimeline* timeline = running(slide());
    timeline->addAnimationInfo({"open", 0, 30});
    bool called = false;
    timeline->setLastFrameCallFunc([&] { called = true; });
    timeline->play("missing", true);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_TRUE(timeline->isDone()) << "a timeline that never played is done";
    EXPECT_EQ(node->getPosition(), Vec2(7, 7));
    // Being done does not detach the timeline by itself; the next update does.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    app.stepFrames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    EXPECT_EQ(node->getPosition(), Vec2(7, 7));
    EXPECT_FALSE(called);
}

TEST_F(Play, PauseShowsTheFrameAndIsRemovedWhileTheStateStays) {
    ActionTimeline* timeline = running(slide());
    timeline->gotoFrameAndPlay(0, false);
    app.stepFrames(3);
    timeline->gotoFrameAndPause(25);
    EXPECT_FLOAT_EQ(node->getPositionX(), 250.0f);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 25);
    // A pause counts as done, so the slide does not carry on from frame 25.
    EXPECT_TRUE(timeline->isDone());
    app.stepFrames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 250.0f);
}

TEST_F(Play, PauseOfATimelineThatIsNotRunShowsTheFrame) {
    // A layout's own timeline is never run: it only shows its first frame on the nodes.
    ActionTimeline* timeline = slide();
    // Showing a frame works on the tracks' nodes directly and needs no running action.
    timeline->gotoFrameAndPause(6);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
    app.stepFrames(2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
}

TEST_F(Play, FramesOutsideTheTimelineAreCutToItWithALogLine) {
    ActionTimeline* timeline = running(slide());
    timeline->gotoFrameAndPlay(-5, 90, false);
    EXPECT_EQ(timeline->getStartFrame(), 0);
    EXPECT_EQ(timeline->getEndFrame(), 60);
    EXPECT_TRUE(capturedLogContains("timeline: frame 90 lies outside 0-60; cut to 60"));
    // The reversed range becomes 40-40. Its end is not reported inside this call but at the next
    // step, so the callback set below still hears it.
    timeline->gotoFrameAndPlay(40, 20, false);
    EXPECT_EQ(timeline->getEndFrame(), 40) << "an end before the start plays the start frame only";
    bool ended = false;
    timeline->setLastFrameCallFunc([&] { ended = true; });
    app.stepFrames(1);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(node->getPositionX(), 400.0f);
}

TEST_F(Play, CallbacksMayRestartOrStopTheTimeline) {
    Node* second = Node::create();
    scene->addChild(second);
    ActionTimeline* timeline = running(
        timelineOf(20, {track(node, {positionAt(0, Vec2(0, 0)), positionAt(20, Vec2(200, 0))}),
                        track(second, {positionAt(0, Vec2(0, 0)), positionAt(20, Vec2(0, 200))})}));
    int endings = 0;
    timeline->setLastFrameCallFunc([&] {
        if (++endings == 1) {
            // The pass ended at 20, and the frame by which step 7 overshot is not carried into the
            // new play. Both tracks must stand on frame 5, at 50; the old pass must not write 200
            // over either of them afterwards.
            timeline->gotoFrameAndPlay(5, 20, true);
        } else {
            node->stopAllActions();
        }
    });
    timeline->setTimeSpeed(3.0f);
    timeline->gotoFrameAndPlay(0, 20, false);
    app.stepFrames(7);
    EXPECT_EQ(endings, 1) << "frame 21 lies past the end: the pass ends at 20 and the callback starts another";
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f) << "the new play stands on its start frame";
    EXPECT_FLOAT_EQ(second->getPositionY(), 50.0f);
    // Five steps of 3 frames go from 5 to 20, the end of the looping pass.
    app.stepFrames(5);
    EXPECT_EQ(endings, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0) << "stopped from its own callback";
    app.stepFrames(2);
    EXPECT_EQ(endings, 2);
}

TEST_F(Play, NodeTakenOutOfTheSceneStaysValidWhileATrackDrivesIt) {
    Node* child = Node::create();
    node->addChild(child);
    // The timeline runs on node and not on child, so taking child out of the scene does not stop
    // it.
    ActionTimeline* timeline =
        running(timelineOf(10, {track(child, {positionAt(0, Vec2(0, 0)), positionAt(10, Vec2(100, 0))})}));
    timeline->gotoFrameAndPlay(0, false);
    child->removeFromParent();
    app.stepFrames(5);
    // Read after stepping, so references due for autorelease are gone. The parent has let go too,
    // and without the track's own reference the next position write would hit a freed node.
    EXPECT_EQ(child->getReferenceCount(), 1u) << "held by the track alone";
    EXPECT_FLOAT_EQ(child->getPositionX(), 50.0f);
    app.stepFrames(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

}  // namespace
