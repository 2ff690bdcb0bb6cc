/*
 * Exercises the C++ side of the Java bridge against a scripted host and checks both directions:
 * which requests the host recorded, and which answers reached the native callback, when and on
 * which thread. Requests leave through the three cpp_action functions. Answers come back either
 * inside the requesting call or when runFrames reaches the frame they are due on, and
 * RecordingNative stores them. Its answer list and hook are static, so they are shared state that
 * constructing a RecordingNative resets. Frame numbers count from 0 at the start of a test, which
 * is why exact frames can be expected.
 */
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "java/JavaBridge.h"
#include "java/JavaProtocol.h"
#include "java/TestJavaHost.h"
#include "RecordingNative.h"

using engine::JavaAnswer;
using engine::JavaMethod;
using engine::TestJavaHost;
using javatest::RecordingNative;

namespace {

// Installs a scripted host and a recording callback for the length of one test.
class TestJavaHostTest : public ::testing::Test {
protected:
    // Declared before native, whose constructor is handed its address. Members are destroyed in
    // reverse order, so the host also outlives the app that native holds.
    TestJavaHost host;
    RecordingNative native{&host};
};

// The first call is made before a frame has run and is stamped 0; the other two follow two frames
// and are stamped 2.
TEST_F(TestJavaHostTest, RecordsEachCallFormInOrderWithFrameAndTime) {
    engine::cpp_actionvoid(12, "5,-2,-1,640,100,banner,640,100");
    RecordingNative::runFrames(2);
    engine::Clock::advance(0.5);
    engine::cpp_actionvoid_callback(3, 7, "Title|Text");
    engine::cpp_action_retstring(64, "");

    // A reference to the host's own record, so calls are read in the order they were made.
    const std::vector<engine::JavaRequest>& calls = host.requests();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, JavaMethod::ActionVoid);
    EXPECT_EQ(calls[0].action, 12);
    EXPECT_EQ(calls[0].payload, "5,-2,-1,640,100,banner,640,100");
    EXPECT_EQ(calls[0].frame, 0);
    EXPECT_EQ(calls[1].method, JavaMethod::ActionVoidCallback);
    EXPECT_EQ(calls[1].action, 3);
    EXPECT_EQ(calls[1].argument, 7);
    EXPECT_EQ(calls[1].payload, "Title|Text");
    EXPECT_EQ(calls[1].frame, 2);
    // Running frames does not move the virtual clock, so the 0.5 s advance is the whole
    // difference: 500000 microseconds.
    EXPECT_EQ(calls[1].timeMicroseconds - calls[0].timeMicroseconds, 500000);
    EXPECT_EQ(calls[2].method, JavaMethod::ActionRetString);
    EXPECT_EQ(calls[2].action, 64);
    EXPECT_EQ(host.requestsFor(3).size(), 1u);
}

// Covers the three call forms, because each takes its own payload pointer and a null must not
// reach the host as one.
TEST_F(TestJavaHostTest, NullPayloadTravelsAsEmptyText) {
    engine::cpp_actionvoid(13, nullptr);
    engine::cpp_actionvoid_callback(7, -1, nullptr);
    engine::cpp_action_retstring(40, nullptr);
    ASSERT_EQ(host.requests().size(), 3u);
    // The action number is printed on failure to tell which form went wrong.
    for (const engine::JavaRequest& call : host.requests()) EXPECT_EQ(call.payload, "") << call.action;
}

TEST_F(TestJavaHostTest, TextQueriesAnswerTheirScriptAndEmptyByDefault) {
    struct Case {
        std::function<void(TestJavaHost&)> script;
        int action;
        const char* answer;
    };
    // The number in each row is the action that reads back what the script set. Yes/no settings
    // come back as "Y" or "N", and in a file list a bar follows each name, the last one included.
    const Case cases[] = {
        {[](TestJavaHost&) {}, 126, ""},
        {[](TestJavaHost& h) { h.scriptText(33, "iPhone5"); }, 33, "iPhone5"},
        {[](TestJavaHost& h) { h.setNetworkAvailable(true); }, 64, "Y"},
        {[](TestJavaHost& h) { h.setNetworkAvailable(false); }, 64, "N"},
        {[](TestJavaHost& h) { h.setStoreName("China_Telecom"); }, 78, "China_Telecom"},
        {[](TestJavaHost& h) { h.setChannelName(""); }, 126, ""},
        {[](TestJavaHost& h) { h.setChannelName("OPPO"); }, 126, "OPPO"},
        {[](TestJavaHost& h) { h.setTemporaryFolder("/tmp/t"); }, 40, "/tmp/t"},
        {[](TestJavaHost& h) { h.setAlbumFolder("/tmp/a/"); }, 5, "/tmp/a/"},
        {[](TestJavaHost& h) { h.setAdsSize(640, 100); }, 102, "{640,100}"},
        {[](TestJavaHost& h) { h.setNewAdvertisingRule(true); }, 136, "Y"},
        {[](TestJavaHost& h) { h.setRateButtonConfig(true, 5); }, 148, "{\"ifButtShow\":true,\"buttCloseCountdown\":5}"},
        {[](TestJavaHost& h) { h.setRateButtonConfig(false, 7); }, 148, "{\"ifButtShow\":false,\"buttCloseCountdown\":7}"},
        {[](TestJavaHost& h) { h.setFolderFiles({"x.png", "y.png"}); }, 28, "x.png|y.png|"},
    };
    for (const Case& c : cases) {
        // A new host per row keeps one row's script from answering for the next.
        TestJavaHost fresh;
        engine::setJavaHost(&fresh);
        c.script(fresh);
        EXPECT_EQ(engine::cpp_action_retstring(c.action, ""), c.answer) << c.action;
    }
    // The last fresh host died with its loop pass, so the bridge has to point at a living host
    // again.
    engine::setJavaHost(&host);
}

TEST_F(TestJavaHostTest, MethodNotFoundSendsNothingAndAnswersEmpty) {
    const JavaMethod methods[] = {JavaMethod::ActionVoid, JavaMethod::ActionVoidCallback, JavaMethod::ActionRetString};
    host.scriptText(78, "GOOGLE_PLAY");
    ASSERT_TRUE(host.scriptReply(3, 1, "", 0));
    for (JavaMethod missing : methods) {
        // Clearing the requests leaves the scripts in place, so the text and the reply set before
        // the loop answer in all three rounds.
        host.clearRequests();
        RecordingNative::answers().clear();
        // Undoes the previous round first; otherwise the missing methods would add up and fewer
        // than two requests would arrive.
        host.setAllMethodsFound(true);
        host.setMethodFound(missing, false);

        engine::cpp_actionvoid(20, "");
        engine::cpp_actionvoid_callback(3, 0, "text");
        const std::string store = engine::cpp_action_retstring(78, "");

        for (const engine::JavaRequest& call : host.requests()) EXPECT_NE(call.method, missing);
        // Three calls are made and one method is missing, so two get through.
        EXPECT_EQ(host.requests().size(), 2u);
        EXPECT_EQ(store, missing == JavaMethod::ActionRetString ? "" : "GOOGLE_PLAY");
        // The reply has delay 0 and arrives inside the call, so no frame needs to run before this
        // check. It is absent just in the round where the callback method is the missing one.
        EXPECT_EQ(RecordingNative::answers().empty(), missing == JavaMethod::ActionVoidCallback);
    }
    host.setAllMethodsFound(false);
    host.clearRequests();
    engine::cpp_actionvoid(20, "");
    EXPECT_EQ(engine::cpp_action_retstring(78, ""), "");
    EXPECT_TRUE(host.requests().empty());
}

// A plain TEST, since the fixture would install a host. With none, calls return quietly and text
// queries give empty text.
TEST(JavaBridgeWithoutHost, EveryMethodIsNotFound) {
    RecordingNative native(nullptr);
    engine::cpp_actionvoid(1, "http://example.org");
    engine::cpp_actionvoid_callback(3, 0, "text");
    EXPECT_EQ(engine::cpp_action_retstring(64, ""), "");
    // Two frames give an answer that was wrongly queued the chance to show up.
    RecordingNative::runFrames(2);
    EXPECT_TRUE(RecordingNative::answers().empty());
}

// A delay of 0 means the answer is delivered before the request returns, hence frame 0 with no
// frame run. The answer's type repeats the action number, here 3.
TEST_F(TestJavaHostTest, CallbackRequestIsAnsweredInsideTheCall) {
    ASSERT_TRUE(host.scriptReply(3, 1, "yes", 0));
    engine::cpp_actionvoid_callback(3, 9, "Quit?");
    ASSERT_EQ(RecordingNative::answers().size(), 1u);
    const javatest::Delivered& answer = RecordingNative::answers()[0];
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.data, "yes");
    EXPECT_EQ(answer.type, 3);
    EXPECT_EQ(answer.frame, 0);
}

TEST_F(TestJavaHostTest, AnswerInsideTheCallMayMakeANewRequest) {
    ASSERT_TRUE(host.scriptReply(27, 2, "second", 0));
    ASSERT_TRUE(host.scriptReply(3, 1, "", 0));
    // The hook runs inside the native callback, so the second request nests in the first one's
    // delivery. It reads the answer before asking again, because the nested answer is appended to
    // the vector this reference points into.
    RecordingNative::onAnswer() = [](const javatest::Delivered& answer) {
        if (answer.type == 27) engine::cpp_actionvoid_callback(3, 0, "Sure?");
    };
    engine::cpp_actionvoid_callback(27, 0, "Title|Text|A|B");

    ASSERT_EQ(host.requests().size(), 2u);
    EXPECT_EQ(host.requests()[1].action, 3);
    ASSERT_EQ(RecordingNative::answers().size(), 2u);
    // An answer is recorded before its hook runs, so 27 precedes the 3 it triggered.
    EXPECT_EQ(RecordingNative::answers()[0].type, 27);
    EXPECT_EQ(RecordingNative::answers()[1].type, 3);
}

// The delay counts from the frame of the request: asked in frame 1 with delay 2, the answer is due
// in frame 3. The run through frame 2 shows that it does not come early.
TEST_F(TestJavaHostTest, CallbackRequestIsAnsweredOnTheFrameAskedFor) {
    ASSERT_TRUE(host.scriptReply(30, 0, "/photos/p.png", 2));
    RecordingNative::runFrames(1);
    engine::cpp_actionvoid_callback(30, 4, "|0|0|0|0|0|OPEN_ALBUM,1");
    EXPECT_TRUE(RecordingNative::answers().empty());
    RecordingNative::runFrames(1);
    EXPECT_TRUE(RecordingNative::answers().empty());
    RecordingNative::runFrames(1);
    ASSERT_EQ(RecordingNative::answers().size(), 1u);
    EXPECT_EQ(RecordingNative::answers()[0].frame, 3);
    EXPECT_EQ(RecordingNative::answers()[0].data, "/photos/p.png");
    EXPECT_EQ(RecordingNative::answers()[0].type, 30);
}

TEST_F(TestJavaHostTest, RefusesToScriptTheTexturePurgeResultForCallbacks) {
    EXPECT_FALSE(host.scriptReply(3, engine::JavaResult::PurgeTextures, "", 0));
    EXPECT_TRUE(engine::capturedLogContains("refused to script result 15 for action 3"));
    // The refused script must leave nothing behind, so the request goes unanswered.
    engine::cpp_actionvoid_callback(3, 0, "text");
    EXPECT_TRUE(RecordingNative::answers().empty());

    // As a posted answer it stays possible, so the purge itself can be driven.
    host.post(1, JavaAnswer{engine::JavaResult::PurgeTextures, "", 3});
    RecordingNative::runFrames(1);
    ASSERT_EQ(RecordingNative::answers().size(), 1u);
    EXPECT_EQ(RecordingNative::answers()[0].result, 15);
}

// Delivery goes by frame first and by order of posting within a frame. Types 54, 55, granted, 56
// are posted for frames 1, 3, 3, 2 and arrive as 54, 56, 55, granted.
TEST_F(TestJavaHostTest, NotificationsArriveInOrderOnTheirFrames) {
    host.post(1, JavaAnswer{0, "", engine::JavaAnswerType::RewardVideoStarted});
    host.post(3, JavaAnswer{0, "", engine::JavaAnswerType::RewardVideoClosed});
    host.grantRewardVideo(3);  // posted after the close but for the same frame: it keeps its place
    host.post(2, JavaAnswer{0, "trFoo,5", 56});

    RecordingNative::runFrames(3);
    const std::vector<javatest::Delivered>& answers = RecordingNative::answers();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].type, 54);
    EXPECT_EQ(answers[0].frame, 1);
    EXPECT_EQ(answers[1].type, 56);
    EXPECT_EQ(answers[1].data, "trFoo,5");
    EXPECT_EQ(answers[1].frame, 2);
    EXPECT_EQ(answers[2].type, 55);
    EXPECT_EQ(answers[3].type, engine::JavaAnswerType::RewardVideoGranted);
    EXPECT_EQ(answers[3].frame, 3);
}

TEST_F(TestJavaHostTest, AnswersFromAnotherThreadArriveOnTheMainThread) {
    std::thread worker([this] {
        // No frame is named here, so the answer goes out with the next frame to run, which is
        // frame 1.
        engine::answerJava(JavaAnswer{0, "Y", engine::JavaAnswerType::PermissionResult});
        host.post(2, JavaAnswer{0, "", 119});
        host.post(2, JavaAnswer{0, "", 120});
    });
    // Joining first means all three answers are queued before the checks, and the worker can no
    // longer touch the host.
    worker.join();
    EXPECT_TRUE(RecordingNative::answers().empty());

    RecordingNative::runFrames(2);
    const std::vector<javatest::Delivered>& answers = RecordingNative::answers();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].type, 6002);
    EXPECT_EQ(answers[0].frame, 1);
    EXPECT_EQ(answers[1].type, 119);
    EXPECT_EQ(answers[2].type, 120);
    EXPECT_EQ(answers[2].frame, 2);
    // Delivery happens on the thread that runs the frames, whichever thread posted.
    for (const javatest::Delivered& answer : answers) EXPECT_EQ(answer.thread, std::this_thread::get_id());
}

// Frame 2 has already begun when an answer for frame 1 is posted, so it arrives in frame 3. The
// one posted during that delivery, for frame 3 itself, moves on to frame 4.
TEST_F(TestJavaHostTest, AnswerForABegunFrameWaitsForTheNextFrame) {
    RecordingNative::runFrames(2);
    host.post(1, JavaAnswer{0, "late", 91});
    // Posted while answers are being delivered: not delivered within the same frame.
    RecordingNative::onAnswer() = [this](const javatest::Delivered& answer) {
        // Testing for "late" ends the chain; without it "later" would post another answer in turn.
        if (answer.data == "late") host.post(engine::javaFrameNumber(), JavaAnswer{0, "later", 91});
    };
    RecordingNative::runFrames(1);
    ASSERT_EQ(RecordingNative::answers().size(), 1u);
    EXPECT_EQ(RecordingNative::answers()[0].frame, 3);
    RecordingNative::runFrames(1);
    ASSERT_EQ(RecordingNative::answers().size(), 2u);
    EXPECT_EQ(RecordingNative::answers()[1].data, "later");
    EXPECT_EQ(RecordingNative::answers()[1].frame, 4);
}

// The dropped answer is still due on a frame, so the log line appears when frame 1 runs.
TEST_F(TestJavaHostTest, AnswerWithoutNativeCallbackIsDroppedWithALogLine) {
    engine::bindJavaNativeCallback(nullptr);
    host.post(1, JavaAnswer{0, "", 55});
    RecordingNative::runFrames(1);
    EXPECT_TRUE(engine::capturedLogContains("engine: Java answer dropped, no native callback bound: result 0, type 55"));
}

TEST_F(TestJavaHostTest, InstallingAHostRestartsFramesAndDropsPendingAnswers) {
    RecordingNative::runFrames(3);
    host.post(5, JavaAnswer{0, "", 55});
    TestJavaHost next;
    engine::setJavaHost(&next);
    EXPECT_EQ(engine::javaFrameNumber(), 0);
    // Six frames carry the restarted count past 5, the frame the old answer was posted for, so a
    // leftover would have been delivered.
    RecordingNative::runFrames(6);
    EXPECT_TRUE(RecordingNative::answers().empty());
}

}  // namespace
