/*
 * Steps schedulers by hand with a fixed frame time and checks which callbacks ran, in what order
 * and with what elapsed time. Most cases share a fixture holding a scheduler, a target and a
 * string log: callbacks append to the log, the test calls update, then compares the log. A timer
 * is found again by its key together with its target. One case goes through the Director and a
 * whole test app instead, to cover stopping and restarting the animation and work posted from
 * another thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Target : Ref {};

class SchedulerTest : public ::testing::Test {
protected:
    Scheduler scheduler;
    Target target;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(SchedulerTest, DelayZeroOneShotRunsOnTheNextTickOnly) {
    scheduler.schedule([&](float) { calls.push_back("once"); }, &target, 0.0f, 0, 0.0f, false, "once");
    EXPECT_TRUE(calls.empty()) << "not now";
    scheduler.update(kFrame);
    scheduler.update(kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"once"});
    // A repeat count of 0 means no run after the first, and the finished timer gives up its key.
    EXPECT_FALSE(scheduler.isScheduled("once", &target));
}

TEST_F(SchedulerTest, SameKeyKeepsOneTimerAndTimersRunInSchedulingOrder) {
    scheduler.schedule([&](float) { calls.push_back("a"); }, &target, 0.0f, 0, 0.0f, false, "a");
    scheduler.schedule([&](float) { calls.push_back("b"); }, &target, 0.0f, 0, 0.0f, false, "b");
    // Same key and target as the first call: the callback is replaced but the timer keeps its
    // place, so a2 still runs before b.
    scheduler.schedule([&](float) { calls.push_back("a2"); }, &target, 0.0f, 0, 0.0f, false, "a");
    scheduler.update(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b"}));
}

TEST_F(SchedulerTest, IntervalTimersGetTheTimeSinceTheirLastRun) {
    // repeat counts the runs after the first: a 0.5 s interval, a 2 s delay and repeat 1 give runs
    // at about 2 s and 2.5 s, two in all.
    struct Case {
        float interval;
        float delay;
        unsigned int repeat;
        int frames;
        int expectedRuns;
        float firstDt;
    } cases[] = {
        {0.1f, 0.0f, kRepeatForever, 60, 10, 6 * kFrame},   // 6 frames reach 0.1 s
        {1.0f, 0.0f, kRepeatForever, 121, 2, 60 * kFrame},  // at most one run a frame, no catch-up
        {0.5f, 2.0f, 1, 600, 2, 2.0f},                      // one run after the delay, then one repeat
        {0.0f, 2.0f, 0, 600, 1, 2.0f},                      // a session-timer style one-shot
    };
    for (const Case& c : cases) {
        Scheduler s;
        std::vector<float> dts;
        s.schedule([&](float dt) { dts.push_back(dt); }, &target, c.interval, c.repeat, c.delay, false, "t");
        for (int i = 0; i < c.frames; ++i) s.update(kFrame);
        ASSERT_EQ(static_cast<int>(dts.size()), c.expectedRuns) << "interval " << c.interval;
        EXPECT_NEAR(dts[0], c.firstDt, 0.5f * kFrame) << "interval " << c.interval;
        // The first run may be late by part of a frame but not early; 1e-4 covers only rounding.
        EXPECT_GE(dts[0] + 1e-4f, c.delay > 0 ? c.delay : c.interval);
    }
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthersAndAddTimersForTheNextPass) {
    Target other;
    scheduler.schedule(
        [&](float) {
            calls.push_back("self");
            // The running callback removes its own timer and then goes on using its captures, so
            // the scheduler must keep the callable alive until it returns.
            scheduler.unschedule("self", &target);
            scheduler.unschedule("victim", &other);
            scheduler.schedule([&](float) { calls.push_back("new"); }, &target, 0.0f, 0, 0.0f, false, "new");
        },
        &target, 0.0f, kRepeatForever, 0.0f, false, "self");
    scheduler.schedule([&](float) { calls.push_back("victim"); }, &other, 0.0f, kRepeatForever, 0.0f, false, "victim");
    scheduler.update(kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"self"});
    scheduler.update(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "new"}));
}

// A scheduler stepped from inside another's pass (a node with a scheduler of its own) must not release the
// outer pass's newly added timers early.
TEST_F(SchedulerTest, AnotherSchedulersPassDoesNotReleaseTimersAddedDuringThisOne) {
    Scheduler inner;
    scheduler.scheduleUpdate(&target, 0, false, [&](float dt) {
        // The inner pass has ended before the timer is added, so pass state shared between
        // schedulers would already be cleared here and let the timer run too early.
        inner.update(dt);
        if (!scheduler.isScheduled("added", &target))
            scheduler.schedule([&](float) { calls.push_back("added"); }, &target, 0.0f, 0, 0.0f, false, "added");
    });
    scheduler.update(kFrame);
    EXPECT_TRUE(calls.empty()) << "added during the pass: waits for the next";
    scheduler.update(kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"added"});
}

TEST_F(SchedulerTest, UpdatesRunByPriorityPausedTargetsGainNoTimeAndZeroDtIsHarmless) {
    Target low, high, same;
    scheduler.scheduleUpdate(&high, 5, false, [&](float) { calls.push_back("5"); });
    scheduler.scheduleUpdate(&low, -3, false, [&](float) { calls.push_back("-3"); });
    scheduler.scheduleUpdate(&same, 5, false, [&](float) { calls.push_back("5b"); });
    scheduler.update(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"-3", "5", "5b"}));

    float total = 0;
    scheduler.schedule([&](float dt) { total += dt; }, &target, 0.5f, kRepeatForever, 0.0f, false, "t");
    scheduler.pauseTarget(&target);
    for (int i = 0; i < 60; ++i) scheduler.update(kFrame);
    EXPECT_EQ(total, 0.0f);
    scheduler.resumeTarget(&target);
    calls.clear();
    // The three priority updates are still registered, yet a pass of zero length calls none of
    // them.
    scheduler.update(0.0f);
    EXPECT_TRUE(calls.empty());
    for (int i = 0; i < 30; ++i) scheduler.update(kFrame);
    EXPECT_NEAR(total, 0.5f, 1e-4);
}

TEST(SchedulerFrames, TicksStopWhileTheAnimationIsStoppedAndQueuedWorkRunsAfterTheRestart) {
    testsupport::TestApp app;
    Director* director = Director::getInstance();
    Target target;
    std::vector<std::string> calls;
    director->stopAnimation();
    director->getScheduler()->schedule([&](float) { calls.push_back("started"); }, &target, 0, 0, 0.1f, false, "119");
    director->getScheduler()->schedule([&](float) { calls.push_back("closed"); }, &target, 0, 0, 0.1f, false, "120");
    // Joined at once, so the work is queued before the clock moves; the inner lambda itself runs
    // later, within a frame.
    std::thread([&] { director->getScheduler()->runOnMainThread([&] { calls.push_back("posted"); }); }).join();
    app.step(1.0);
    EXPECT_TRUE(calls.empty());
    director->startAnimation();
    // The stopped second does not count towards the 0.1 s delays, so one frame releases just the
    // posted work.
    app.stepFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"posted"}) << "posted work runs first in the next frame";
    app.step(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"posted", "started", "closed"}));
}

TEST_F(SchedulerTest, UpdatesAddedDuringAPassStartNextPassWithoutRepeatingTheRunningOne) {
    Target early, late;
    int lateRuns = 0;
    scheduler.scheduleUpdate(&late, 10, false, [&](float) {
        ++lateRuns;
        // Sorts ahead of the entry now running; a walk by index would shift and call the late
        // update twice in this pass.
        scheduler.scheduleUpdate(&early, -10, false, [&](float) { calls.push_back("early"); });
    });
    scheduler.update(kFrame);
    EXPECT_EQ(lateRuns, 1);
    EXPECT_TRUE(calls.empty());
    scheduler.update(kFrame);
    EXPECT_EQ(lateRuns, 2);
    EXPECT_EQ(calls, std::vector<std::string>{"early"});
}

TEST_F(SchedulerTest, UnscheduleAllKeepsTheEngineSystems) {
    Target audio, game;
    // One above the system priority is enough to survive unscheduleAll; the priority 0 update and
    // the plain timer go.
    scheduler.scheduleUpdate(&audio, Scheduler::PRIORITY_SYSTEM + 1, false, [&](float) { calls.push_back("audio"); });
    scheduler.scheduleUpdate(&game, 0, false, [&](float) { calls.push_back("game"); });
    scheduler.schedule([&](float) { calls.push_back("timer"); }, &game, 0.0f, kRepeatForever, 0.0f, false, "t");
    scheduler.unscheduleAll();
    scheduler.update(kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"audio"});
}
