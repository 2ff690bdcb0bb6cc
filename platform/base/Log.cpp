/*
 * Filters log lines by priority, prints them to stderr and keeps them in a bounded in-memory ring
 * that can be read back. One sink holds the ring and the settings, and the functions that use it
 * take its mutex first, so lines from several threads go in one at a time. The two functions that
 * return captured lines copy them out under that lock, so later logging cannot change a result.
 */
#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kMaxCapturedLines = 10000;

// The last kMaxCapturedLines lines; once full, the oldest slot is overwritten.
struct LogSink {
    std::mutex mutex;
    std::vector<LogEntry> ring;  // needs mutex
    size_t oldest = 0;           // index of the oldest line once the ring is full
    bool toStderr = true;
    int minimumPriority = 0;

    void add(LogEntry entry) {
        if (ring.size() < kMaxCapturedLines) {
            ring.push_back(std::move(entry));
            return;
        }
        ring[oldest] = std::move(entry);
        // The ring is full here, so the index runs from 9999 back to 0. While it is still filling,
        // oldest stays 0 and the slots are already in order.
        oldest = (oldest + 1) % ring.size();
    }

    template <typename Visit>
    void forEachOldestFirst(const Visit& visit) const {
        for (size_t i = 0; i < ring.size(); ++i) visit(ring[(oldest + i) % ring.size()]);
    }

    void clear() {
        ring.clear();
        oldest = 0;
    }
};

LogSink& sink() {
    // Built on first use, so a line logged from another file's static initialiser finds it ready.
    static LogSink instance;
    return instance;
}

}  // namespace

void logLine(const char* tag, const std::string& text, int priority) {
    std::string line = std::string(tag ? tag : "") + ": " + text;
    LogSink& s = sink();
    // The mutex is not recursive: code running under it must not log.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (priority < s.minimumPriority) return;
    if (s.toStderr) std::fprintf(stderr, "%s\n", line.c_str());
    s.add(LogEntry{priority, std::move(line)});
}

void log(const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    // Text beyond 4095 characters is cut, which leaves room for the terminating null.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    logLine("engine", buffer);
}

std::vector<std::string> capturedLog() {
    std::lock_guard<std::mutex> lock(sink().mutex);
    std::vector<std::string> lines;
    sink().forEachOldestFirst([&lines](const LogEntry& entry) { lines.push_back(entry.line); });
    return lines;
}

std::vector<LogEntry> capturedLogEntries() {
    std::lock_guard<std::mutex> lock(sink().mutex);
    std::vector<LogEntry> entries;
    sink().forEachOldestFirst([&entries](const LogEntry& entry) { entries.push_back(entry); });
    return entries;
}

void setLogMinimumPriority(int priority) {
    std::lock_guard<std::mutex> lock(sink().mutex);
    sink().minimumPriority = priority;
}

void clearCapturedLog() {
    std::lock_guard<std::mutex> lock(sink().mutex);
    sink().clear();
}

bool capturedLogContains(const std::string& text) {
    std::lock_guard<std::mutex> lock(sink().mutex);
    for (const LogEntry& entry : sink().ring)
        if (entry.line.find(text) != std::string::npos) return true;
    return false;
}

void setLogToStderr(bool enabled) {
    std::lock_guard<std::mutex> lock(sink().mutex);
    sink().toStderr = enabled;
}

}  // namespace engine
