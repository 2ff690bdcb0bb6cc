/*
 * Appends a number to a text, in place or as a new string, with its digits from gxtext::padded.
 */
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"

void GXUtils::stringAddInt(std::string& text, int64_t number, int minDigits) {
    text += gxtext::padded(number, minDigits);
}

std::string GXUtils::stringAddInt(const std::string& text, int64_t number, int minDigits) {
    return text + gxtext::padded(number, minDigits);
}
