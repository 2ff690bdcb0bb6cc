#pragma once
#include <cstdint>
#include <string>

#include "java/JavaHost.h"
#include "java/NativeEntry.h"

namespace engine {

// The three static methods of the Java class "gx/utils/GXUtils", reached without a VM: looking a
// method up means "a host is installed and knows it". All three run on the main thread only.

/// cpp_actionvoid: hands (action, payload) to the host; sends nothing when the method is not found.
/// A null payload travels as "".
void cpp_actionvoid(int action, const char* payload);
/// cpp_actionvoid_callback: hands the request to the host, which answers through the native
/// callback; sends nothing when the method is not found. A null payload travels as "".
void cpp_actionvoid_callback(int action, int argument, const char* payload);
/// cpp_action_retstring: the host's answer, or "" when the method is not found. A null payload
/// travels as "".
std::string cpp_action_retstring(int action, const char* payload);

/// Installs the host the three calls reach (not owned; null uninstalls, and every method is then not
/// found). The frame count restarts at 0 and answers still pending for the previous host are dropped.
/// Main thread.
void setJavaHost(JavaHost* host);
/// The installed host, or null.
JavaHost* javaHost();

/// Binds the native method answers are delivered to (the framework's
/// `Java_gx_utils_GXUtils_cppcallback`); null unbinds, and answers are then dropped with a log line.
void bindJavaNativeCallback(JavaNativeCallback callback);

/// One answer or notification of the Java side.
struct JavaAnswer {
    int result = 0;
    std::string data;
    int type = 0;
};

/// Calls the native callback with the answer now when on the main thread (a host answering inside a
/// request); from any other thread it is posted for the next frame instead.
void answerJava(const JavaAnswer& answer);
/// Queues the answer for the start of the given frame; one for a frame already begun arrives at the
/// start of the next. Answers due on the same frame arrive in the order posted. Any thread.
void postJavaAnswer(int64_t frame, JavaAnswer answer);

/// Begins the next frame on the main thread: advances the frame number and delivers the answers due.
/// The engine start-up hooks it into the start of every director frame, before the scheduler runs.
void runJavaFrame();
/// The number of the frame begun last (0 before the first `runJavaFrame`). Any thread.
int64_t javaFrameNumber();

}  // namespace engine
