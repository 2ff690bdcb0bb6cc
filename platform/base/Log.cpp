#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogSink {
    std::mutex mutex;
    std::vector<LogEntry> lines;
    bool toStderr = true;
    int minimumPriority = 0;
};

LogSink& sink() {
    static LogSink instance;
    return instance;
}

constexpr size_t kMaxCapturedLines = 10000;

}  // namespace

void logLine(const char* tag, const std::string& text, int priority) {
    std::string line = std::string(tag ? tag : "") + ": " + text;
    LogSink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (priority < s.minimumPriority) return;
    if (s.toStderr) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.lines.size() >= kMaxCapturedLines) s.lines.erase(s.lines.begin());
    s.lines.push_back(LogEntry{priority, std::move(line)});
}

void log(const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    logLine("engine", buffer);
}

std::vector<std::string> capturedLog() {
    std::lock_guard<std::mutex> lock(sink().mutex);
    std::vector<std::string> lines;
    for (const LogEntry& entry : sink().lines) lines.push_back(entry.line);
    return lines;
}

std::vector<LogEntry> capturedLogEntries() {
    std::lock_guard<std::mutex> lock(sink().mutex);
    return sink().lines;
}

void setLogMinimumPriority(int priority) {
    std::lock_guard<std::mutex> lock(sink().mutex);
    sink().minimumPriority = priority;
}

void clearCapturedLog() {
    std::lock_guard<std::mutex> lock(sink().mutex);
    sink().lines.clear();
}

bool capturedLogContains(const std::string& text) {
    std::lock_guard<std::mutex> lock(sink().mutex);
    for (const LogEntry& entry : sink().lines)
        if (entry.line.find(text) != std::string::npos) return true;
    return false;
}

void setLogToStderr(bool enabled) {
    std::lock_guard<std::mutex> lock(sink().mutex);
    sink().toStderr = enabled;
}

}  // namespace engine
