/*
 * Checks that both delayed-call entry points share one timer target and one key counter, and that
 * each callback runs once, after its delay, in call order. Time moves only through the app's
 * steps, and the numbered keys rely on the counter starting afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsTimer.h"
#include "support/TestApp.h"

namespace {

TEST(GXUtilsTimer, DelayedCallsWithOneDelayBothRunOnceInCallOrder) {
    testsupport::TestApp app;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    std::vector<std::string> ran;
    std::vector<float> elapsed;
    GXUtils::delayExecute(0.5f, [&](float dt) {
        ran.push_back("first");
        elapsed.push_back(dt);
    });
    GXUtilsTimer::delayExecute(0.5f, [&](float dt) {
        ran.push_back("second");
        elapsed.push_back(dt);
    });
    EXPECT_TRUE(scheduler->isScheduled("_utilsTimer1", GXUtils::utilsTimer()));
    EXPECT_TRUE(scheduler->isScheduled("_utilsTimer2", GXUtils::utilsTimer()));

    // Half a second is 30 frames of 1/60 s, so nothing may run by frame 29.
    app.stepFrames(29);
    EXPECT_TRUE(ran.empty());
    app.stepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    for (float dt : elapsed) EXPECT_NEAR(dt, 0.5f, 1e-4f);
    // Another full second would expose a timer that repeats.
    app.step(1.0);
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_FALSE(scheduler->isScheduled("_utilsTimer1", GXUtils::utilsTimer()));

    // The counter goes on: a later call never takes an earlier key.
    GXUtils::delayExecute(0.0f, [&](float) { ran.push_back("third"); });
    // Even a zero delay waits for the next frame.
    EXPECT_TRUE(scheduler->isScheduled("_utilsTimer3", GXUtils::utilsTimer()));
    app.stepFrames(1);
    EXPECT_EQ(ran.back(), "third");
}

}  // namespace
