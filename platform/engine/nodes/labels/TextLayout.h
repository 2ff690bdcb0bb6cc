#pragma once
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace engine {

/// Horizontal alignment of text lines: 0 left, 1 centre, 2 right.
enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
/// Vertical alignment of the text block: 0 top, 1 centre, 2 bottom.
enum class TextVAlignment { TOP = 0, CENTER = 1, BOTTOM = 2 };

/// UTF-8 text as code points; a malformed or cut sequence becomes U+FFFD and reading goes on.
std::u32string utf8ToCodePoints(const std::string& text);

/// Lines and pen positions of a label's text.
namespace textlayout {

/// What the layout needs of the lines: their height and the baseline's distance below a line's top.
struct LineMetrics {
    float lineHeight = 0.0f;
    float ascender = 0.0f;
};

/// How the text is fitted: a dimension of 0 follows the text (a width above 0 also wraps lines at it).
/// `margin` is added around the text on every side (room for an outline).
struct Options {
    LineMetrics metrics;
    Size dimensions;
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
    float margin = 0.0f;
};

/// The content size and, per code point, the pen on the baseline in content space (y up).
struct Result {
    Size contentSize;
    std::vector<Vec2> pens;
    /// False for line breaks, which draw nothing.
    std::vector<bool> shown;
};

/// Breaks the text at "\n" and, with a width, before a word or a CJK character that would cross it (a word
/// longer than the width is cut where it crosses), then aligns each line and the block. `advances` holds one
/// pen advance per code point.
Result layout(const std::u32string& codes, const std::vector<float>& advances, const Options& options);

}  // namespace textlayout
}  // namespace engine
