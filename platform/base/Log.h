#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Log priorities in the Android numbering (debug = 3).
enum LogPriority { LOG_VERBOSE = 2, LOG_DEBUG = 3, LOG_INFO = 4, LOG_WARN = 5, LOG_ERROR = 6, LOG_FATAL = 7 };

/// One captured line with its priority.
struct LogEntry {
    int priority;
    std::string line;
};

/// Writes one line "tag: text" to stderr and to the capture sink; lines under the minimum priority are dropped.
void logLine(const char* tag, const std::string& text, int priority = LOG_DEBUG);
/// printf-style engine log line with the tag "engine".
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// The lines logged since the last `clearCapturedLog` (the last 10000 of them, oldest first), for tests.
std::vector<std::string> capturedLog();
void clearCapturedLog();
/// The captured lines with their priorities.
std::vector<LogEntry> capturedLogEntries();
/// Lines below this priority are neither printed nor captured (default: everything).
void setLogMinimumPriority(int priority);
/// Whether any captured line contains the text.
bool capturedLogContains(const std::string& text);
/// Silences stderr (the capture sink still records); tests of noisy failure paths use it.
void setLogToStderr(bool enabled);

}  // namespace engine
