#include "framework/GXUtilsNumberText.h"

#include <climits>
#include <cstdlib>

namespace gxtext {

int readInt(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float readFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

std::string slice(const std::string& text, size_t from, size_t to) {
    if (from >= to || from >= text.size()) return "";
    return text.substr(from, to - from);
}

std::string padded(int number, int digits) {
    const bool negative = number < 0;
    // Through long long so that INT_MIN has a magnitude.
    std::string magnitude = std::to_string(negative ? -static_cast<long long>(number) : number);
    const int width = digits - (negative ? 1 : 0);
    if (width > static_cast<int>(magnitude.size())) magnitude.insert(0, width - magnitude.size(), '0');
    return negative ? "-" + magnitude : magnitude;
}

}  // namespace gxtext
