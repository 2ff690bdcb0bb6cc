/*
 * Formats an Android log call into a stack buffer and hands the text, cut at 4095 characters, to
 * the engine's logger.
 */
#include "android/log.h"

#include <cstdarg>
#include <cstdio>

#include "base/Log.h"

int __android_log_print(int priority, const char* tag, const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    engine::logLine(tag, buffer, priority);
    return written;
}
