#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "java/JavaProtocol.h"
#include "java/TestJavaHost.h"
#include "support/TestApp.h"
#include "RecordingNative.h"

// Answers reach the native side through the director's own frames, not only through explicit frame calls.
TEST(JavaDelivery, DirectorFramesDeliverScriptedAnswers) {
    testsupport::TestApp app;
    engine::TestJavaHost host;
    javatest::RecordingNative native(&host);
    host.scriptReply(51, 1, "done", 2);
    engine::cpp_actionvoid_callback(51, 0, "");
    app.stepFrames(1);
    EXPECT_TRUE(javatest::RecordingNative::answers().empty());
    app.stepFrames(1);
    ASSERT_EQ(javatest::RecordingNative::answers().size(), 1u);
    EXPECT_EQ(javatest::RecordingNative::answers()[0].data, "done");
}

// A stopped frame loop still runs the frame-start hooks, so an answer that restarts the loop arrives; nothing
// else of the frame runs until then.
TEST(JavaDelivery, AnswersArriveWhileTheFrameLoopIsStoppedAndNothingElseRuns) {
    testsupport::TestApp app;
    engine::TestJavaHost host;
    javatest::RecordingNative native(&host);
    engine::Director* director = engine::Director::getInstance();
    int timerRuns = 0;
    int queuedRuns = 0;
    int target = 0;
    director->getScheduler()->schedule([&](float) { ++timerRuns; }, &target, 0.0f, false, "every frame");
    app.stepFrames(1);
    ASSERT_EQ(timerRuns, 1);
    director->stopAnimation();
    const unsigned int drawnFrames = director->getTotalFrames();
    javatest::RecordingNative::onAnswer() = [director](const javatest::Delivered& answer) {
        if (answer.type == engine::JavaAnswerType::InterstitialClosed) director->startAnimation();
    };
    host.post(engine::javaFrameNumber() + 3, engine::JavaAnswer{0, "first", engine::JavaAction::MessageYesNo});
    host.post(engine::javaFrameNumber() + 6,
              engine::JavaAnswer{0, "closed", engine::JavaAnswerType::InterstitialClosed});
    director->getScheduler()->runOnMainThread([&] { ++queuedRuns; });

    app.stepFrames(5);
    ASSERT_EQ(javatest::RecordingNative::answers().size(), 1u);
    EXPECT_EQ(javatest::RecordingNative::answers()[0].data, "first");
    EXPECT_EQ(timerRuns, 1);
    EXPECT_EQ(queuedRuns, 0);
    EXPECT_EQ(director->getTotalFrames(), drawnFrames);

    // The restarting answer's own frame stays stopped; the next one runs whole.
    app.stepFrames(1);
    ASSERT_EQ(javatest::RecordingNative::answers().size(), 2u);
    EXPECT_FALSE(director->isAnimationStopped());
    EXPECT_EQ(timerRuns, 1);
    app.stepFrames(1);
    EXPECT_EQ(timerRuns, 2);
    EXPECT_EQ(queuedRuns, 1);
    EXPECT_EQ(director->getTotalFrames(), drawnFrames + 1);
}
