/*
 * Turns UTF-8 text into code points and works out where each one is drawn. layout() has
 * breakLines() split the text into half-open index ranges, measures each range with lineWidth(),
 * then walks the ranges again to set the pens. Code points, advances, pens and shown flags are
 * parallel arrays: one index means the same character in all of them. Nothing is kept between
 * calls.
 */
#include "engine/nodes/labels/TextLayout.h"

#include <algorithm>
#include <utility>

namespace engine {

// A bad sequence costs one byte, not its announced length, so a valid character right after a
// broken lead byte survives. The bytes E2 82 at the end of a text therefore give two U+FFFD, one
// for the cut lead and one for the stray continuation byte.
std::u32string utf8ToCodePoints(const std::string& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string codes;
    codes.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char lead = bytes[i];
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > n) {
            codes.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits, 0x7F >> 3 = 0x0F for a three-byte sequence.
        // E2 82 AC thus builds up as 0x2, 0x82 and 0x20AC.
        char32_t code = length == 1 ? lead : static_cast<char32_t>(lead & (0x7F >> length));
        bool valid = true;
        for (int k = 1; k < length && valid; ++k) {
            const unsigned char next = bytes[i + static_cast<size_t>(k)];
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the Unicode range are not text.
        static const char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            codes.push_back(kReplacement);
            ++i;
            continue;
        }
        codes.push_back(code);
        i += static_cast<size_t>(length);
    }
    return codes;
}

namespace textlayout {
namespace {

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Scripts written without spaces may break between any two characters.
bool isCJK(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

using Line = std::pair<size_t, size_t>;  // [first, end) of the code points

// With advances of 10 and a maxWidth of 35, "ab cd" crosses at "c" (30 + 10), giving [0, 3) and
// [3, 5); the space stays on the first line. An empty text or a final newline still yields an
// empty last line.
std::vector<Line> breakLines(const std::u32string& codes, const std::vector<float>& advances, float maxWidth) {
    constexpr size_t kNone = static_cast<size_t>(-1);
    std::vector<Line> lines;
    size_t start = 0, lastBreak = kNone;
    float width = 0.0f;
    for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        if (c == '\n') {
            lines.emplace_back(start, i);
            start = i + 1;
            width = 0.0f;
            lastBreak = kNone;
            continue;
        }
        if (isCJK(c) && i > start) lastBreak = i;
        // A space does not trigger a wrap, so it may hang past the width. The i > start test
        // leaves at least one character on a line, even one wider than maxWidth; otherwise empty
        // lines would be cut.
        if (maxWidth > 0.0f && i > start && !isSpace(c) && width + advances[i] > maxWidth) {
            const size_t cut = lastBreak != kNone && lastBreak > start ? lastBreak : i;
            lines.emplace_back(start, cut);
            start = cut;
            width = 0.0f;
            // The characters from the cut up to i move to the new line, so their advances are
            // summed again.
            for (size_t k = cut; k < i; ++k) width += advances[k];
            lastBreak = kNone;
        }
        width += advances[i];
        if (isSpace(c) || isCJK(c)) lastBreak = i + 1;
    }
    lines.emplace_back(start, codes.size());
    return lines;
}

/// The width of the line without its trailing spaces.
float lineWidth(const std::u32string& codes, const std::vector<float>& advances, const Line& line) {
    size_t end = line.second;
    while (end > line.first && isSpace(codes[end - 1])) --end;
    float width = 0.0f;
    for (size_t i = line.first; i < end; ++i) width += advances[i];
    return width;
}

// Negative when the text is larger than the room: centred text then overhangs both sides equally.
float alignedOffset(float room, float used, int alignment) {
    return alignment == 0 ? 0.0f : alignment == 1 ? (room - used) / 2.0f : room - used;
}

}  // namespace

Result layout(const std::u32string& codes, const std::vector<float>& advances, const Options& options) {
    Result result;
    // Newlines lie in no line range, so they keep these defaults.
    result.pens.assign(codes.size(), Vec2::ZERO);
    result.shown.assign(codes.size(), false);
    const std::vector<Line> lines = breakLines(codes, advances, options.dimensions.width);

    std::vector<float> widths;
    float widest = 0.0f;
    for (const Line& line : lines) {
        widths.push_back(lineWidth(codes, advances, line));
        widest = std::max(widest, widths.back());
    }
    const float textHeight = options.metrics.lineHeight * static_cast<float>(lines.size());
    const float width = options.dimensions.width > 0.0f ? options.dimensions.width : widest;
    const float height = options.dimensions.height > 0.0f ? options.dimensions.height : textHeight;
    const float margin = options.margin;
    result.contentSize = Size(width + 2.0f * margin, height + 2.0f * margin);

    // With y up, a height of 100 and two centred lines of 20 put the block's top at 100 - 30 = 70
    // above the margin; an ascender of 16 then gives baselines at 54 and 34.
    const float blockTop = margin + height - alignedOffset(height, textHeight, static_cast<int>(options.vAlignment));
    for (size_t l = 0; l < lines.size(); ++l) {
        float pen = margin + alignedOffset(width, widths[l], static_cast<int>(options.hAlignment));
        const float baseline = blockTop - options.metrics.lineHeight * static_cast<float>(l) - options.metrics.ascender;
        for (size_t i = lines[l].first; i < lines[l].second; ++i) {
            result.pens[i] = Vec2(pen, baseline);
            result.shown[i] = true;
            pen += advances[i];
        }
    }
    return result;
}

}  // namespace textlayout
}  // namespace engine
