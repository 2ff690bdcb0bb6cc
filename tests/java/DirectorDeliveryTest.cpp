#include <gtest/gtest.h>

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
