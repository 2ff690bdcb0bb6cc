/*
 * Drives an AnimationState in small time steps and checks which entry plays on a track, at what
 * track time, and which events reach the listeners. The fixture's listener turns events into text
 * lines, and most checks compare those lines or the entry's times; a few apply the state to a
 * skeleton and read a bone. The numbers rest on the fixture's animations: "jump" lasts 0.5 s with
 * an event key at 0.25 s, and "idle" lasts 1 s. Events wait in a queue, so a test must call
 * update(), if only with 0, before it looks for them.
 */
#include <gtest/gtest.h>

#include "support/SkeletonFixture.h"
#include "base/Log.h"
#include "skeleton/AnimationState.h"
#include "skeleton/AnimationStateData.h"
#include "skeleton/Skeleton.h"

#include <string>
#include <vector>

using namespace engine;
using namespace skeletontest;

namespace {

// These words begin the log lines, so only() and the expected lists must use the same spelling.
const char* typeName(AnimationEventType type) {
    switch (type) {
        case AnimationEventType::Start: return "start";
        case AnimationEventType::Interrupt: return "interrupt";
        case AnimationEventType::End: return "end";
        case AnimationEventType::Complete: return "complete";
        case AnimationEventType::Dispose: return "dispose";
        case AnimationEventType::Event: return "event";
    }
    return "?";
}

class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixture.data);
        // Writes lines such as "start jump", "event jump step:right" and "complete idle 2", the
        // last number being the loop count. A test that sets its own state listener replaces this
        // one, and the log then stays empty.
        state.setListener([this](TrackEntry& entry, AnimationEventType type, const SkeletonEvent* event,
                                 int loopCount) {
            std::string line = std::string(typeName(type)) + " " + entry.getAnimation().getName();
            if (event) line += " " + event->data->name + ":" + event->stringValue;
            if (type == AnimationEventType::Complete) line += " " + std::to_string(loopCount);
            log.push_back(line);
        });
    }

    /// Steps the state `count` times by `step` seconds.
    void run(int count, float step) {
        for (int i = 0; i < count; ++i) state.update(step);
    }
    /// The lines logged for one kind of event.
    std::vector<std::string> only(const std::string& kind) const {
        // The space is part of the comparison, so a kind matches as a whole word and not as the
        // beginning of a longer one.
        std::vector<std::string> lines;
        for (const std::string& line : log)
            if (line.compare(0, kind.size() + 1, kind + " ") == 0) lines.push_back(line);
        return lines;
    }

    // Must stay first: the state data and the skeleton are built from its data and the state from
    // the state data, and members are initialised in the order they are declared.
    LoadedFixture fixture;
    AnimationStateData stateData{*fixture.data};
    AnimationState state{stateData};
    Skeleton skeleton{*fixture.data};
    std::vector<std::string> log;
};

}  // namespace

TEST_F(AnimationStateTest, ANewEntryRunsForTheAnimationsLength) {
    TrackEntry* entry = state.setAnimation(0, "jump", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->getEndTime() - entry->getTrackTime(), 0.5f);
    EXPECT_EQ(state.getCurrent(0), entry);
    EXPECT_EQ(state.getTrackCount(), 1);
    EXPECT_EQ(static_cast<int>(AnimationEventType::Start), 0);

    setLogToStderr(false);
    // An unknown animation, a negative track and an absurdly high track each give null. The jump
    // set before keeps playing, so a refused call changes nothing.
    EXPECT_EQ(state.setAnimation(0, "aniTalk", true), nullptr);
    EXPECT_EQ(state.addAnimation(1, "aniTalk", true, 0), nullptr);
    EXPECT_EQ(state.setAnimation(-1, "jump", true), nullptr);
    EXPECT_EQ(state.setAnimation(1 << 30, "jump", true), nullptr);
    setLogToStderr(true);
    EXPECT_EQ(state.getCurrent(0), entry);
    // Asking for a track beyond those in use is allowed and gives null.
    EXPECT_EQ(state.getCurrent(5), nullptr);
}

TEST_F(AnimationStateTest, AQueuedEntryStartsExactlyAtThePreviousEnd) {
    // The time left over after the 0.5 s jump goes to the queued entry. Two steps of 0.375 make
    // 0.75 s, so idle already stands at 0.25; nothing is lost to coarse steps.
    const struct {
        float step;
        int steps;
        float expectedIdleTime;
    } cases[] = {{0.125f, 4, 0.0f}, {0.125f, 5, 0.125f}, {0.375f, 2, 0.25f}, {1.0f, 1, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step * c.steps);
        state.setAnimation(0, "jump", false);
        TrackEntry* idle = state.addAnimation(0, "idle", true, 0);
        // A delay of 0 asks for the previous entry's end, and is stored as that time, 0.5 s.
        EXPECT_FLOAT_EQ(idle->getDelay(), 0.5f);
        run(c.steps, c.step);
        ASSERT_EQ(state.getCurrent(0), idle);
        EXPECT_FLOAT_EQ(idle->getTrackTime(), c.expectedIdleTime);
        state.clearTracks();
        // Lets the state deal with the cleared entries without adding time, so the next case
        // starts on an empty track.
        state.update(0);
    }
}

TEST_F(AnimationStateTest, ChainedQueueAndDelays) {
    // A looping entry ends at the end of its current loop; a positive delay counts from the
    // previous entry's start; the mix is taken off the previous end.
    TrackEntry* idle = state.setAnimation(0, "idle", true);
    // At 1.25 s idle is in its second loop, which ends at 2 s; that is the delay the jump gets.
    run(5, 0.25f);
    TrackEntry* jump = state.addAnimation(0, "jump", false, 0);
    EXPECT_FLOAT_EQ(jump->getDelay(), 2.0f);
    TrackEntry* wave = state.addAnimation(0, "wave", false, 0.125f);
    EXPECT_EQ(idle->getNext(), jump);
    EXPECT_EQ(jump->getNext(), wave);
    // Reaches 2 s exactly, where the jump takes over at time 0. The next 0.25 s passes wave's
    // delay of 0.125, so wave stands at 0.125 and cuts the jump short.
    run(3, 0.25f);
    EXPECT_EQ(state.getCurrent(0), jump);
    EXPECT_FLOAT_EQ(jump->getTrackTime(), 0.0f);
    state.update(0.25f);
    EXPECT_EQ(state.getCurrent(0), wave);
    EXPECT_FLOAT_EQ(wave->getTrackTime(), 0.125f);

    stateData.setMix(*fixture.data->findAnimation("wave"), *fixture.data->findAnimation("idle"), 0.25f);
    TrackEntry* mixed = state.addAnimation(0, "idle", true, 0);
    // Wave's 0.5 s less the mix of 0.25: idle starts early, so that the blend is over when wave
    // ends.
    EXPECT_FLOAT_EQ(mixed->getDelay(), 0.25f);
    EXPECT_FLOAT_EQ(mixed->getMixDuration(), 0.25f);
}

TEST_F(AnimationStateTest, AddingToAnEmptyTrackWaitsForTheDelay) {
    TrackEntry* entry = state.addAnimation(2, "jump", false, 0.5f);
    EXPECT_EQ(state.getCurrent(2), nullptr);
    state.update(0.25f);
    EXPECT_EQ(state.getCurrent(2), nullptr);
    // 0.75 s in all, 0.25 past the delay, and the entry starts with that remainder.
    state.update(0.5f);
    EXPECT_EQ(state.getCurrent(2), entry);
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.25f);
    TrackEntry* atOnce = state.addAnimation(3, "idle", true, 0);  // no delay: at once
    EXPECT_EQ(state.getCurrent(3), atOnce);
}

TEST_F(AnimationStateTest, CompletionIsReportedPerLoopOncePerOneShotAndNeverForAClearedTrack) {
    state.setAnimation(0, "idle", true);
    state.setAnimation(1, "jump", false);
    // 3.5 s: the jump ends once at 0.5 s and idle completes three loops, the fourth being half
    // done.
    run(14, 0.25f);
    EXPECT_EQ(only("complete"), (std::vector<std::string>{"complete jump 1", "complete idle 1", "complete idle 2",
                                                          "complete idle 3"}));
    EXPECT_EQ(state.getCurrent(1)->getLoopCount(), 1);  // a finished one-shot stays, holding its last pose

    log.clear();
    state.setAnimation(2, "jump", false);
    state.update(0.25f);
    // Cleared at 0.25 s, half way through, so the jump ends and is disposed of but never
    // completes. The finished jump on track 1 gives neither line, because it stays on its track.
    state.clearTrack(2);
    state.clearTrack(7);  // a track never used: nothing
    run(4, 0.25f);
    EXPECT_EQ(only("complete"), (std::vector<std::string>{"complete idle 4"}));  // track 0 plays on
    EXPECT_EQ(only("end"), (std::vector<std::string>{"end jump"}));
    EXPECT_EQ(only("dispose"), (std::vector<std::string>{"dispose jump"}));
    EXPECT_EQ(state.getCurrent(2), nullptr);
}

TEST_F(AnimationStateTest, EventsAndListenersArriveInOrder) {
    std::vector<std::string> order;
    TrackEntry* jump = state.setAnimation(0, "jump", false);
    // Set after setAnimation() has returned, and yet it receives the start: events are held back
    // until the next update. The entry's own listener is called before the state's.
    jump->setListener([&](TrackEntry&, AnimationEventType type, const SkeletonEvent*, int) {
        order.push_back(std::string("entry ") + typeName(type));
    });
    state.setListener([&](TrackEntry&, AnimationEventType type, const SkeletonEvent*, int) {
        order.push_back(std::string("state ") + typeName(type));
    });
    run(3, 0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"entry start", "state start", "entry event", "state event",
                                               "entry complete", "state complete"}));
    order.clear();
    state.setAnimation(0, "idle", true);
    // No time passes; this only delivers what the change of animation queued. The last line has no
    // "entry" partner because the listener belonged to the jump, not to the new idle.
    state.update(0);
    EXPECT_EQ(order, (std::vector<std::string>{"entry interrupt", "state interrupt", "entry end", "state end",
                                               "entry dispose", "state dispose", "state start"}));
}

TEST_F(AnimationStateTest, EventsCarryTheirKeyValuesAndFireOncePerPass) {
    state.setAnimation(0, "jump", false);
    // 1 s, twice the jump's length. Holding the last pose must repeat neither the event nor the
    // completion.
    run(8, 0.125f);
    EXPECT_EQ(log, (std::vector<std::string>{"start jump", "event jump step:right", "complete jump 1"}));

    log.clear();
    TrackEntry* loop = state.setAnimation(0, "jump", true);
    run(4, 0.25f);  // passes the key at 0.25 twice
    EXPECT_EQ(only("event").size(), 2u);
    // Had the move from 0.2 to 0.3 counted as playing, the next update would report the key at
    // 0.25.
    loop->setTrackTime(0.2f);  // seeking over the key fires nothing
    loop->setTrackTime(0.3f);
    log.clear();
    state.update(0.05f);
    EXPECT_TRUE(only("event").empty());
}

TEST_F(AnimationStateTest, TimeScaleZeroPausesAndSeekingToZeroShowsTheFirstPose) {
    TrackEntry* jump = state.setAnimation(0, "jump", false);
    state.update(0.25f);
    jump->setTrackTime(0);
    jump->setTimeScale(0);
    run(10, 0.25f);
    EXPECT_FLOAT_EQ(jump->getTrackTime(), 0.0f);
    state.apply(skeleton);
    // 10 is the root's height in the jump's first pose: a paused entry is still applied, at the
    // time it was set to.
    EXPECT_FLOAT_EQ(skeleton.getRootBone()->y, 10.0f);
    EXPECT_TRUE(only("complete").empty());

    jump->setTimeScale(1);
    state.setTimeScale(2);
    // The state's scale multiplies the step: 0.125 s at double speed moves the entry by 0.25.
    state.update(0.125f);
    EXPECT_FLOAT_EQ(jump->getTrackTime(), 0.25f);
    state.setTimeScale(0);
    state.update(1.0f);
    EXPECT_FLOAT_EQ(jump->getTrackTime(), 0.25f);
}

TEST_F(AnimationStateTest, NegativeDeltasPlayBackwardsWithoutCompletions) {
    // As reverse play does: advance to just before the end, then run backwards.
    TrackEntry* loop = state.setAnimation(0, "idle", true);
    // Stops at 9999.99 s. The forward run's completions are then cleared from the log, so any
    // found later come from playing backwards.
    state.update(1.0f * 10000 - 0.01f);
    log.clear();
    state.setTimeScale(-1);
    run(8, 0.25f);
    EXPECT_LT(loop->getTrackTime(), 10000.0f - 1.9f);
    state.apply(skeleton);
    // Two seconds back is 9997.99, again 0.01 s before a loop's end. The arm falls from 90 to 0
    // degrees in the second half of idle, 180 a second, which leaves 1.8. The tolerance is wide
    // because floats near 10000 lie about 0.001 s apart.
    EXPECT_NEAR(skeleton.findBone("arm")->rotation, 1.8f, 0.5f);  // 0.01 s before a pass's end
    EXPECT_TRUE(only("complete").empty());

    state.clearTrack(0);
    TrackEntry* once = state.setAnimation(1, "jump", false);
    state.setTimeScale(1);
    state.update(0.5f - 0.01f);
    state.setTimeScale(-1);
    run(8, 0.25f);
    // Two seconds back from 0.49 would be negative, but a one-shot stops at its beginning.
    EXPECT_FLOAT_EQ(once->getTrackTime(), 0.0f);
    EXPECT_TRUE(only("complete").empty());
    EXPECT_EQ(only("event").size(), 1u);  // passed on the way forward only
}

TEST_F(AnimationStateTest, MixingBlendsThePreviousAnimationOut) {
    stateData.setMix("idle", "wave", 0.5f);
    // A mix naming an unknown animation is refused.
    EXPECT_FALSE(stateData.setMix("idle", "nothing", 1));
    state.setAnimation(0, "idle", true);
    state.update(0.5f);  // arm at 90
    TrackEntry* wave = state.setAnimation(0, "wave", false);
    EXPECT_FLOAT_EQ(wave->getMixDuration(), 0.5f);
    ASSERT_NE(wave->getMixingFrom(), nullptr);
    state.update(0.25f);  // idle at 0.75 (45), wave at 0.25 (60), half mixed
    state.apply(skeleton);
    EXPECT_NEAR(skeleton.findBone("arm")->rotation, 52.5f, 1e-3);
    // The old entry is still needed for the blend, so its end is reported when the mix is over and
    // not when it is replaced.
    EXPECT_TRUE(only("end").empty());
    state.update(0.25f);
    EXPECT_EQ(wave->getMixingFrom(), nullptr);
    EXPECT_EQ(only("end"), (std::vector<std::string>{"end idle"}));
    state.apply(skeleton);
    EXPECT_NEAR(skeleton.findBone("arm")->rotation, 60.0f, 1e-3);
}

TEST_F(AnimationStateTest, ListenersMaySetAndClearAnimationsWhileEventsAreDelivered) {
    // A step chain: each completion plays the next animation on the next track.
    int chained = 0;
    // Changes other tracks and clears its own while its event is being delivered. The entry is
    // read again after setAnimation(), so it has to stay valid until the listener returns.
    state.setListener([&](TrackEntry& entry, AnimationEventType type, const SkeletonEvent*, int) {
        if (type != AnimationEventType::Complete) return;
        if (entry.getTrackIndex() < 3) {
            state.setAnimation(entry.getTrackIndex() + 1, "jump", false);
            ++chained;
        }
        state.clearTrack(entry.getTrackIndex());
    });
    state.setAnimation(1, "jump", false);
    // 1.5 s holds three jumps of 0.5 s, on tracks 1, 2 and 3. The first two each start another,
    // hence 2, and the third just clears its track.
    run(6, 0.25f);
    EXPECT_EQ(chained, 2);
    EXPECT_EQ(state.getCurrent(1), nullptr);
    EXPECT_EQ(state.getCurrent(2), nullptr);
    EXPECT_EQ(state.getCurrent(3), nullptr);
    state.setAnimation(0, "idle", true);  // entries still queued for delivery are freed with the state
}
