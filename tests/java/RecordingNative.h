#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "java/JavaBridge.h"
#include "support/TestApp.h"

namespace javatest {

/// One answer as the native side received it.
struct Delivered {
    int result = 0;
    std::string data;
    int type = 0;
    int64_t frame = 0;
    std::thread::id thread;
};

/// A test app with the host installed and a native callback that records every answer, on a virtual clock;
/// the app's reset undoes it, so each test starts from frame 0 with nothing pending.
class RecordingNative {
public:
    explicit RecordingNative(engine::JavaHost* host) : app_(appOptions()) {
        answers().clear();
        onAnswer() = nullptr;
        engine::setJavaHost(host);
        engine::bindJavaNativeCallback(&record);
    }
    ~RecordingNative() { onAnswer() = nullptr; }
    RecordingNative(const RecordingNative&) = delete;
    RecordingNative& operator=(const RecordingNative&) = delete;

    /// The answers received so far, oldest first.
    static std::vector<Delivered>& answers() {
        static std::vector<Delivered> received;
        return received;
    }
    /// Runs after each answer is recorded, inside the native callback (null for none).
    static std::function<void(const Delivered&)>& onAnswer() {
        static std::function<void(const Delivered&)> hook;
        return hook;
    }
    /// Runs that many frames.
    static void runFrames(int count) {
        for (int i = 0; i < count; ++i) engine::runJavaFrame();
    }

private:
    static testsupport::TestApp::Options appOptions() {
        testsupport::TestApp::Options options;
        options.startWallMilliseconds = 1700000000000;
        return options;
    }
    static void record(JNIEnv* env, jclass cls, jint result, jstring data, jint type) {
        EXPECT_EQ(env, nullptr);
        EXPECT_EQ(cls, nullptr);
        answers().push_back(Delivered{result, data, type, engine::javaFrameNumber(), std::this_thread::get_id()});
        if (onAnswer()) onAnswer()(answers().back());
    }

    testsupport::TestApp app_;
};

}  // namespace javatest
