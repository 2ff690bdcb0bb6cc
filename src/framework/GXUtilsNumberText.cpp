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

std::string padded(int64_t number, int digits) {
    std::string text = std::to_string(number);
    if (digits > static_cast<int>(text.size())) {
        // Zeros go between the sign and the digits, as printf's zero padding does.
        const size_t signLength = number < 0 ? 1 : 0;
        text.insert(signLength, static_cast<size_t>(digits) - text.size(), '0');
    }
    return text;
}

void splitAt(const std::string& text, const std::string& separator, std::vector<std::string>& pieces) {
    // An empty separator would match at every position without advancing.
    if (separator.empty()) {
        pieces.push_back(text);
        return;
    }
    size_t from = 0;
    for (size_t match; (match = text.find(separator, from)) != std::string::npos; from = match + separator.size())
        pieces.push_back(text.substr(from, match - from));
    pieces.push_back(text.substr(from));
}

void splitAt(const std::string& text, char separator, std::vector<std::string>& pieces) {
    splitAt(text, std::string(1, separator), pieces);
}

}  // namespace gxtext
