/*
 * Checks the in-memory log capture by writing more than twice its capacity and then clearing it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "support/TestApp.h"

namespace {

// Has to equal the capacity of the capture itself.
constexpr int kCapturedLines = 10000;

// The capture keeps the last lines in order across many wraps of its ring, and starts over when cleared.
TEST(LogCapture, KeepsTheLastLinesOldestFirst) {
    testsupport::TestApp app;
    engine::setLogToStderr(false);
    const int total = 2 * kCapturedLines + 7;
    for (int i = 0; i < total; ++i) engine::logLine("test", "line " + std::to_string(i));
    const std::vector<std::string> lines = engine::capturedLog();
    ASSERT_EQ(lines.size(), static_cast<size_t>(kCapturedLines));
    EXPECT_EQ(lines.front(), "test: line " + std::to_string(total - kCapturedLines));
    EXPECT_EQ(lines.back(), "test: line " + std::to_string(total - 1));
    EXPECT_EQ(lines[1], "test: line " + std::to_string(total - kCapturedLines + 1));
    EXPECT_EQ(engine::capturedLogEntries().front().line, lines.front());
    EXPECT_FALSE(engine::capturedLogContains("line " + std::to_string(total - kCapturedLines - 1)));
    EXPECT_TRUE(engine::capturedLogContains("line " + std::to_string(total - 1)));

    // Clearing a wrapped ring must also reset where reading starts, or the next line would not
    // stand alone.
    engine::clearCapturedLog();
    engine::logLine("test", "after");
    engine::setLogToStderr(true);
    EXPECT_EQ(engine::capturedLog(), std::vector<std::string>{"test: after"});
}

}  // namespace
