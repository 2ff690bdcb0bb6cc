#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Writes one line "tag: text" to stderr and to the capture sink.
void logLine(const char* tag, const std::string& text);
/// printf-style engine log line with the tag "engine".
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// The lines logged since the last `clearCapturedLog`, for tests.
std::vector<std::string> capturedLog();
void clearCapturedLog();
/// Whether any captured line contains the text.
bool capturedLogContains(const std::string& text);
/// Silences stderr (the capture sink still records); tests of noisy failure paths use it.
void setLogToStderr(bool enabled);

}  // namespace engine
