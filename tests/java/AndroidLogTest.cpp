/*
 * Checks that lines written through the Android log call reach the captured log as tag, colon and
 * formatted message, that the same lines go to stderr, and that each entry keeps its priority. The
 * log settings are shared by the whole program, so a test that changes them has to put them back.
 */
#include <string>

#include <gtest/gtest.h>

#include "android/log.h"
#include "base/Log.h"

namespace {

// The Java side and the framework log through the Android log; tests read it back from the sink.
TEST(AndroidLog, FramesFormattedLinesWithTheTagInTheSinkAndOnStderr) {
    engine::clearCapturedLog();
    testing::internal::CaptureStderr();
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s %d", "onAppResume", "session resume less than:", 90000);
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", "start", "-- APP TARGET Google --");
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "WARNING addEffect: Not found sound file: %s", "sound/a.mp3");
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "GXUtils Request Android Permission : %s.", "3,7");
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "create spine read skeleton data file error: %s, %s, %s", "a.json",
                        "a.atlas", "bad");
    // Ends the capture, so it must come after the last log call and before the comparison.
    const std::string printed = testing::internal::GetCapturedStderr();

    const std::vector<std::string> expected = {
        "GXUtils: onAppResume: session resume less than: 90000",
        "GXUtils: start: -- APP TARGET Google --",
        "GXUtils: WARNING addEffect: Not found sound file: sound/a.mp3",
        "GXUtils: GXUtils Request Android Permission : 3,7.",
        "GXUtils: create spine read skeleton data file error: a.json, a.atlas, bad",
    };
    EXPECT_EQ(engine::capturedLog(), expected);
    std::string lines;
    // On stderr each entry is followed by one line break and nothing else.
    for (const std::string& line : expected) lines += line + "\n";
    EXPECT_EQ(printed, lines);
}

}  // namespace

TEST(AndroidLog, KeepsThePriorityForFiltering) {
    engine::clearCapturedLog();
    engine::setLogToStderr(false);
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", "f", "debug line");
    // The limit acts when a line is logged: the earlier debug line stays, the next one is dropped,
    // and the warning passes.
    engine::setLogMinimumPriority(ANDROID_LOG_INFO);
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", "f", "filtered");
    __android_log_print(ANDROID_LOG_WARN, "JavaHost", "%s", "warned");
    // Restored before the assertion, which would leave the test on failure and let the filter
    // affect later tests.
    engine::setLogMinimumPriority(0);
    engine::setLogToStderr(true);
    const std::vector<engine::LogEntry> entries = engine::capturedLogEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].priority, ANDROID_LOG_DEBUG);
    EXPECT_EQ(entries[1].line, "JavaHost: warned");
    EXPECT_EQ(entries[1].priority, ANDROID_LOG_WARN);
}
