/*
 * Passes calls from native code to the installed host and brings the host's answers back through
 * one bound callback. Answers given on the main thread are delivered at once, while posted ones
 * wait in a queue keyed by frame until `runJavaFrame` reaches their number. The functions share
 * one state, whose queue is locked because answers may be posted from other threads.
 */
#include "java/JavaBridge.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "base/Log.h"
#include "base/MainThread.h"

namespace engine {
namespace {

// The mutex guards only `pending`; `frame` is atomic so that `javaFrameNumber` can read it without
// the lock.
struct BridgeState {
    JavaHost* host = nullptr;
    JavaNativeCallback native = nullptr;
    std::atomic<int64_t> frame{0};
    std::mutex pendingMutex;
    // Keyed by due frame; a multimap keeps answers of one frame in the order they were posted.
    std::multimap<int64_t, JavaAnswer> pending;
};

BridgeState& state() {
    static BridgeState instance;
    return instance;
}

JavaHost* hostWith(JavaMethod method) {
    assertMainThread("the Java bridge");
    JavaHost* host = state().host;
    return host && host->hasMethod(method) ? host : nullptr;
}

void deliver(const JavaAnswer& answer) {
    const JavaNativeCallback native = state().native;
    if (!native) {
        log("Java answer dropped, no native callback bound: result %d, type %d", answer.result, answer.type);
        return;
    }
    // The text pointer borrows from the answer, so it is valid only while the answer lives.
    native(nullptr, nullptr, answer.result, answer.data.c_str(), answer.type);
}

}  // namespace

void cpp_actionvoid(int action, const char* payload) {
    if (JavaHost* host = hostWith(JavaMethod::ActionVoid)) host->actionVoid(action, payload ? payload : "");
}

void cpp_actionvoid_callback(int action, int argument, const char* payload) {
    if (JavaHost* host = hostWith(JavaMethod::ActionVoidCallback))
        host->actionVoidCallback(action, argument, payload ? payload : "");
}

std::string cpp_action_retstring(int action, const char* payload) {
    JavaHost* host = hostWith(JavaMethod::ActionRetString);
    return host ? host->actionRetString(action, payload ? payload : "") : std::string();
}

void setJavaHost(JavaHost* host) {
    assertMainThread("setJavaHost");
    BridgeState& s = state();
    s.host = host;
    std::lock_guard<std::mutex> lock(s.pendingMutex);
    // Left-over answers carry numbers of the old count: one due at frame 500 would otherwise
    // arrive 500 frames after the restart.
    s.pending.clear();
    s.frame = 0;
}

JavaHost* javaHost() { return state().host; }

void bindJavaNativeCallback(JavaNativeCallback callback) { state().native = callback; }

void answerJava(const JavaAnswer& answer) {
    // The native side is not thread-safe: an answer from elsewhere waits for the main thread's next frame.
    if (isMainThread())
        deliver(answer);
    else
        postJavaAnswer(javaFrameNumber() + 1, answer);
}

void postJavaAnswer(int64_t frame, JavaAnswer answer) {
    BridgeState& s = state();
    std::lock_guard<std::mutex> lock(s.pendingMutex);
    s.pending.emplace(frame, std::move(answer));
}

void runJavaFrame() {
    assertMainThread("runJavaFrame");
    BridgeState& s = state();
    std::vector<JavaAnswer> due;
    {
        // The lock ends with this block, because a callback may post an answer and that locks the
        // same mutex again.
        std::lock_guard<std::mutex> lock(s.pendingMutex);
        const int64_t frame = ++s.frame;
        // Takes late answers too: one posted for frame 3 while frame 5 is the latest goes out at
        // frame 6.
        const auto end = s.pending.upper_bound(frame);
        for (auto it = s.pending.begin(); it != end; ++it) due.push_back(std::move(it->second));
        s.pending.erase(s.pending.begin(), end);
    }
    // Taken out first: answers posted while these run wait for the next frame instead of looping here.
    for (const JavaAnswer& answer : due) deliver(answer);
}

int64_t javaFrameNumber() { return state().frame; }

}  // namespace engine
