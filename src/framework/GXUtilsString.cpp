#include "framework/GXUtils.h"

void GXUtils::stringAddInt(std::string& text, int64_t number, int minDigits) {
    std::string digits = std::to_string(number);
    const size_t width = minDigits > 0 ? static_cast<size_t>(minDigits) : 0;
    if (digits.size() < width) {
        // Zeros go between the sign and the digits, as printf's zero padding does.
        const size_t signLength = number < 0 ? 1 : 0;
        digits.insert(signLength, width - digits.size(), '0');
    }
    text += digits;
}

std::string GXUtils::stringAddInt(const std::string& text, int64_t number, int minDigits) {
    std::string result = text;
    stringAddInt(result, number, minDigits);
    return result;
}
