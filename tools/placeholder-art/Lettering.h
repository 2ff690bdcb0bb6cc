#pragma once
// Letters drawn into stand-in pictures, so each picture names its file.

#include <cstdint>
#include <string>

#include "support/ImageFixtures.h"

namespace placeholderart {

/// Draws the text in 5 x 7 capitals (small letters shown as capitals, unknown characters as blanks) at the
/// largest whole scale at which it fits the width, centred on the picture, in the colour; lines break at
/// '\n'. Draws nothing where even scale 1 does not fit.
void drawLabel(testsupport::Pixels& pixels, const std::string& text, uint8_t r, uint8_t g, uint8_t b);

}  // namespace placeholderart
