#pragma once
// Letters drawn into stand-in pictures, so each picture names its file.

#include <cstdint>
#include <string>

#include "support/ImageFixtures.h"

namespace placeholderart {

/// Where a label may go inside a picture: a rectangle from the top left, in pixels.
struct LabelArea {
    int left, top, width, height;
};

/// Scales above this make letters larger than a role label needs at the window size.
constexpr int kLargestLetterScale = 4;

/// Draws the text in 5 x 7 capitals (small letters shown as capitals, unknown characters as blanks) centred on
/// the picture with a margin of one pixel, in the colour; see `drawLabelIn`.
void drawLabel(testsupport::Pixels& pixels, const std::string& text, uint8_t r, uint8_t g, uint8_t b);
/// Draws the text centred in the area at the largest whole scale (at most `largestScale`) at which it fits:
/// lines break at '\n' and, where a line is too wide, between words, and only where a word alone is too wide
/// inside it. Draws nothing where even scale 1 does not fit: a label never runs over the area's edge.
/// `mirrored` draws it as seen in a mirror, for a picture that is shown flipped.
void drawLabelIn(testsupport::Pixels& pixels, const std::string& text, uint8_t r, uint8_t g, uint8_t b,
                 const LabelArea& area, int largestScale = kLargestLetterScale, bool mirrored = false);

}  // namespace placeholderart
