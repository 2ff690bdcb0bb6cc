/*
 * Splits text through GXUtils::split; empty text gives an empty list without calling it.
 */
#include "framework/GXUtils.h"
#include "state/HVUtils.h"

std::vector<std::string> HVUtils::split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (!text.empty()) GXUtils::split(text, separator, pieces);
    return pieces;
}
