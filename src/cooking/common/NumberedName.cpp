/*
 * Formats a number into a string of exactly the needed size by measuring first and writing second.
 */
#include "cooking/common/NumberedName.h"

#include <cstdio>

namespace cooking {

std::string numbered(const char* format, int number) {
    const int length = std::snprintf(nullptr, 0, format, number);
    if (length <= 0) return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    // For "flour%03d" and 7 the length is 8; the ninth byte takes the terminator, which resize
    // then drops.
    std::snprintf(text.data(), text.size(), format, number);
    text.resize(static_cast<size_t>(length));
    return text;
}

}  // namespace cooking
