/*
 * Splits a text into the caller's vector and returns the size that vector then has.
 */
#include "framework/GXUtilsNumberText.h"
#include "state/GameUtils.h"

int GameUtils::splitStringToVect(const std::string& text, std::vector<std::string>& pieces,
                                 const std::string& separator) {
    gxtext::splitAt(text, separator, pieces);
    return static_cast<int>(pieces.size());
}
