/*
 * Formats a number with leading zeros, for instance 7 as "007".
 */
#include "config/ConfigText.h"

#include <cstdio>

namespace config {

std::string threeDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof(text), "%03i", number);
    return text;
}

}  // namespace config
