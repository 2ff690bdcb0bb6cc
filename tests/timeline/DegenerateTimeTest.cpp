// Speeds, lengths and keyframe indices far outside what an editor writes: no undefined arithmetic, and each
// step does work bounded by the keyframes, not by the frames it passes.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "TimelineFixture.h"
#include "timeline/EventFrame.h"

using namespace engine;
using namespace engine::timeline;
using namespace timelinetest;

namespace {

class DegenerateTime : public TimelineFixture {
protected:
    /// A timeline of `frames` frames moving the node from x 0 to `endX`.
    ActionTimeline* slide(int frames, float endX) {
        // Two keyframes make a straight line, so x at a frame is endX * frame / frames: slide(74,
        // 740) moves 10 per frame and shows 540 at frame 54.
        return timelineOf(frames, {track(node, {positionAt(0, Vec2(0, 0)), positionAt(frames, Vec2(endX, 0))})});
    }
};

TEST_F(DegenerateTime, ASpeedThatIsNotFiniteCountsAsZero) {
    for (float speed : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(speed);
        ActionTimeline* timeline = running(slide(60, 600));
        timeline->setTimeSpeed(speed);
        EXPECT_EQ(timeline->getTimeSpeed(), 0.0f);
        timeline->gotoFrameAndPlay(0, 60, true);
        app.stepFrames(3);
        EXPECT_EQ(timeline->getCurrentFrame(), 0);
        EXPECT_EQ(timeline->getElapsedTime(), 0.0);
        EXPECT_EQ(node->getPositionX(), 0.0f);
        // At speed 0 this looping play never leaves its start frame or ends, so it has to be taken
        // off the node before the next round runs its own timeline there.
        node->stopAllActions();
    }
}

TEST_F(DegenerateTime, ALoopPassedManyTimesInOneStepShowsTheFrameTheRemainderLandsOn) {
    ActionTimeline* timeline = running(slide(74, 740));
    // A multiple of 4, the spacing of floats at this size, so the speed is held exactly; a rounded
    // speed would shift the remainder and with it both landing frames.
    timeline->setTimeSpeed(5.4e7f);
    int ends = 0;
    timeline->setLastFrameCallFunc([&] { ++ends; });
    timeline->gotoFrameAndPlay(0, 74, true);
    // 54,000,000 frames a step: 729,729 whole passes of 74 and 54 frames more, then 54 again.
    for (int landing : {54, 34}) {
        // The second step starts at 54: 54 + 54 = 108, less one pass of 74, leaves 34.
        app.stepFrames(1);
        EXPECT_EQ(timeline->getCurrentFrame(), landing);
        EXPECT_NEAR(node->getPositionX(), landing * 10.0f, 1e-3f);
    }
    EXPECT_EQ(ends, 2) << "the last-frame callback once a step";
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(DegenerateTime, AHugePlayEntersOnlyItsKeyframesInOrderAndEndsOnce) {
    constexpr int kLength = 1860000000;
    Timeline* events = track(node, {frameAt<EventFrame>(100000000), frameAt<EventFrame>(150000000),
                                    frameAt<EventFrame>(1800000000)});
    ActionTimeline* timeline = running(timelineOf(
        kLength, {track(node, {positionAt(0, Vec2(0, 0)), positionAt(kLength, Vec2(1860, 0))}), events}));
    std::vector<int> entered;
    timeline->setFrameEventCallFunc([&](Frame* frame) { entered.push_back(frame->getFrameIndex()); });
    int ends = 0;
    timeline->setLastFrameCallFunc([&] { ++ends; });
    // Also exact as a float, being a multiple of 8. Sixteen steps add up to 1,920,000,000, which
    // passes kLength yet still fits an int.
    timeline->setTimeSpeed(1.2e8f);
    timeline->gotoFrameAndPlay(0, kLength, false);
    app.stepFrames(1);  // 120,000,000 frames
    EXPECT_EQ(timeline->getCurrentFrame(), 120000000);
    EXPECT_NEAR(node->getPositionX(), 120.0f, 0.01f);
    EXPECT_EQ(entered, std::vector<int>{100000000});
    // The second step passes 150,000,000 on its way to 240,000,000, the 15th lands exactly on
    // 1,800,000,000, and the 16th is cut to kLength and ends the play.
    app.stepFrames(15);
    EXPECT_EQ(entered, (std::vector<int>{100000000, 150000000, 1800000000}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timeline->getCurrentFrame(), kLength);
    EXPECT_EQ(node->getPositionX(), 1860.0f);
}

TEST_F(DegenerateTime, KeyframesFartherApartThanAnIntHoldsEaseBetweenThem) {
    ActionTimeline* timeline = keep(timelineOf(
        10, {track(node, {positionAt(-2000000000, Vec2(-100, 0)), positionAt(2000000000, Vec2(100, 8))})}));
    // The keyframes lie 4,000,000,000 apart, above the int maximum of 2,147,483,647, so the
    // distance needs a wider type. Frame 0 is half way: x = -100 + 200 * 0.5 = 0 and y = 8 * 0.5 =
    // 4.
    timeline->gotoFrameAndPause(0);
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 4.0f, 1e-3f);
}

}  // namespace
