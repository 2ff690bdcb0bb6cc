#include "framework/GXUtilsPayload.h"

#include <cstdarg>
#include <cstdio>

#include "framework/GXUtils.h"

namespace gxpayload {

std::string text(const char* value) { return value ? value : ""; }

const char* flag(bool value) { return value ? "1" : "0"; }

std::string join(std::initializer_list<std::string> pieces, const char* separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.begin()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, pattern, measure);
    va_end(measure);
    std::string formatted;
    if (length > 0) {
        formatted.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(formatted.data(), formatted.size(), pattern, args);
        formatted.resize(static_cast<size_t>(length));
    }
    va_end(args);
    return formatted;
}

void send(int action, const std::string& payload) { GXUtils::callaction_void(action, payload.c_str()); }

std::string ask(int action, const std::string& payload) { return GXUtils::callaction_retstr(action, payload.c_str()); }

bool answers(int action, const char* expected, const std::string& payload) { return ask(action, payload) == expected; }

}  // namespace gxpayload
