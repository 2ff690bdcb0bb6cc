#include "config/ConfigText.h"

#include <cctype>
#include <climits>
#include <cstdio>

namespace config {

int leadingInt(const std::string& text) {
    size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    long long value = 0;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        value = value * 10 + (text[pos] - '0');
        // Table texts are short; saturating keeps a runaway digit string from overflowing.
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::string threeDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof(text), "%03i", number);
    return text;
}

}  // namespace config
