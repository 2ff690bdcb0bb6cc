/*
 * Draws short labels into pixel buffers with a built-in 5 x 7 letter table. `drawLabel` hands the
 * picture less a one-pixel margin to `drawLabelIn`, which asks `fitted` for the lines and scale,
 * then centres them and fills one square per set bit. `fitted` tries scales from large to small,
 * and `wrapped` breaks the text for the column count each scale allows. An empty list of lines is
 * the signal for "does not fit" all the way up, and then nothing is drawn.
 */
#include "Lettering.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace placeholderart {

namespace {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
/// Columns between letters and rows between lines, at scale 1.
constexpr int kSpacing = 1;

struct Glyph {
    char letter;
    /// Rows from the top, the leftmost column in bit 4.
    uint8_t rows[kGlyphHeight];
};

constexpr Glyph kGlyphs[] = {
    {'A', {0x0e, 0x11, 0x11, 0x1f, 0x11, 0x11, 0x11}}, {'B', {0x1e, 0x11, 0x11, 0x1e, 0x11, 0x11, 0x1e}},
    {'C', {0x0e, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0e}}, {'D', {0x1e, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1e}},
    {'E', {0x1f, 0x10, 0x10, 0x1e, 0x10, 0x10, 0x1f}}, {'F', {0x1f, 0x10, 0x10, 0x1e, 0x10, 0x10, 0x10}},
    {'G', {0x0e, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0f}}, {'H', {0x11, 0x11, 0x11, 0x1f, 0x11, 0x11, 0x11}},
    {'I', {0x0e, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0e}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0c}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1f}},
    {'M', {0x11, 0x1b, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0e, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0e}}, {'P', {0x1e, 0x11, 0x11, 0x1e, 0x10, 0x10, 0x10}},
    {'Q', {0x0e, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0d}}, {'R', {0x1e, 0x11, 0x11, 0x1e, 0x14, 0x12, 0x11}},
    {'S', {0x0f, 0x10, 0x10, 0x0e, 0x01, 0x01, 0x1e}}, {'T', {0x1f, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0e}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0a, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0a}}, {'X', {0x11, 0x11, 0x0a, 0x04, 0x0a, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0a, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1f, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1f}},
    {'0', {0x0e, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0e}}, {'1', {0x04, 0x0c, 0x04, 0x04, 0x04, 0x04, 0x0e}},
    {'2', {0x0e, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1f}}, {'3', {0x1f, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0e}},
    {'4', {0x02, 0x06, 0x0a, 0x12, 0x1f, 0x02, 0x02}}, {'5', {0x1f, 0x10, 0x1e, 0x01, 0x01, 0x11, 0x0e}},
    {'6', {0x06, 0x08, 0x10, 0x1e, 0x11, 0x11, 0x0e}}, {'7', {0x1f, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0e, 0x11, 0x11, 0x0e, 0x11, 0x11, 0x0e}}, {'9', {0x0e, 0x11, 0x11, 0x0f, 0x01, 0x02, 0x0c}},
    {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1f}}, {'-', {0x00, 0x00, 0x00, 0x1f, 0x00, 0x00, 0x00}},
    {'+', {0x00, 0x04, 0x04, 0x1f, 0x04, 0x04, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0c, 0x0c}}, {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
};

// Characters without an entry, the space among them, give null; the caller then draws nothing but
// still advances by one cell.
const Glyph* glyphOf(char c) {
    // The cast to unsigned char is needed because `std::toupper` is undefined for negative values,
    // which a plain char can hold.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& glyph : kGlyphs)
        if (glyph.letter == upper) return &glyph;
    return nullptr;
}

/// Width of a line of `letters` characters at scale 1.
int widthOf(size_t letters) {
    // The last letter has no gap after it, so three letters take 3 * 6 - 1 = 17 columns. Without
    // the zero case an empty line would measure -1.
    return letters == 0 ? 0 : static_cast<int>(letters) * (kGlyphWidth + kSpacing) - kSpacing;
}

/// The paragraphs (split at '\n') broken into lines of at most `columns` characters: between words, and
/// inside a word only when `breakWords` and the word alone is longer; empty when some line stays longer.
std::vector<std::string> wrapped(const std::string& text, size_t columns, bool breakWords) {
    std::vector<std::string> lines;
    std::string paragraph;
    std::vector<std::string> paragraphs;
    // The added '\n' closes the last paragraph, which would otherwise never be stored.
    for (char c : text + '\n') {
        if (c != '\n') {
            paragraph += c;
            continue;
        }
        paragraphs.push_back(paragraph);
        paragraph.clear();
    }
    for (const std::string& words : paragraphs) {
        std::string line;
        size_t at = 0;
        while (at <= words.size()) {
            // At the last word `find` returns npos, which `min` turns into the end of the text;
            // `at` then becomes size + 1 and ends the loop.
            const size_t end = std::min(words.find(' ', at), words.size());
            std::string word = words.substr(at, end - at);
            at = end + 1;
            // Repeated, leading or trailing spaces give empty words; skipping them collapses the
            // spaces.
            if (word.empty()) continue;
            // With 4 columns "abcdefghij" gives the lines "abcd" and "efgh", and "ij" goes on as a
            // normal word that later words may join.
            while (breakWords && word.size() > columns) {
                if (!line.empty()) lines.push_back(line);
                lines.push_back(word.substr(0, columns));
                line.clear();
                word = word.substr(columns);
            }
            if (word.size() > columns) return {};
            if (line.empty())
                line = word;
            else if (line.size() + 1 + word.size() <= columns)
                line += ' ' + word;
            else {
                lines.push_back(line);
                line = word;
            }
        }
        // A paragraph without words adds no line, so a blank line in the text leaves no gap in the
        // label.
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

/// The lines and the scale of the largest label that fits the area: words kept whole where any scale allows.
std::vector<std::string> fitted(const std::string& text, const LabelArea& area, int largestScale, int* scale) {
    // All scales are tried with whole words first, so a small label with whole words wins over a
    // larger one with broken words.
    for (bool breakWords : {false, true})
        for (*scale = largestScale; *scale >= 1; --*scale) {
            // Solves (6n - 1) * scale <= width for n. A width of 100 at scale 4 gives 104 / 24 = 4
            // letters, which take 92 pixels; a fifth would need 116.
            const int columns = (area.width + kSpacing * *scale) / ((kGlyphWidth + kSpacing) * *scale);
            // Zero columns must not reach `wrapped`: when breaking words it would cut off nothing
            // and loop forever.
            if (columns < 1) continue;
            std::vector<std::string> lines = wrapped(text, static_cast<size_t>(columns), breakWords);
            const int height = static_cast<int>(lines.size()) * (kGlyphHeight + kSpacing) * *scale - kSpacing * *scale;
            if (!lines.empty() && height <= area.height) return lines;
        }
    return {};
}

}  // namespace

void drawLabel(testsupport::Pixels& pixels, const std::string& text, uint8_t r, uint8_t g, uint8_t b) {
    drawLabelIn(pixels, text, r, g, b, LabelArea{1, 1, pixels.width - 2, pixels.height - 2});
}

void drawLabelIn(testsupport::Pixels& pixels, const std::string& text, uint8_t r, uint8_t g, uint8_t b,
                 const LabelArea& area, int largestScale, bool mirrored) {
    int scale = 1;
    const std::vector<std::string> lines = fitted(text, area, largestScale, &scale);
    if (lines.empty()) return;
    const int unitHeight = static_cast<int>(lines.size()) * (kGlyphHeight + kSpacing) - kSpacing;
    const int top = area.top + (area.height - unitHeight * scale) / 2;
    for (size_t row = 0; row < lines.size(); ++row) {
        const std::string& line = lines[row];
        // Each line is centred by its own length, so lines of different lengths do not share a
        // left edge.
        const int left = area.left + (area.width - widthOf(line.size()) * scale) / 2;
        const int lineTop = top + static_cast<int>(row) * (kGlyphHeight + kSpacing) * scale;
        for (size_t i = 0; i < line.size(); ++i) {
            const Glyph* glyph = glyphOf(line[i]);
            if (!glyph) continue;
            const int glyphLeft = left + static_cast<int>(i) * (kGlyphWidth + kSpacing) * scale;
            for (int y = 0; y < kGlyphHeight; ++y)
                for (int x = 0; x < kGlyphWidth; ++x) {
                    if (!(glyph->rows[y] & (0x10 >> x))) continue;
                    const int column = glyphLeft + x * scale;
                    // A mirrored label is the label reflected about the picture's middle column.
                    const int drawn = mirrored ? pixels.width - column - scale : column;
                    // `drawn` is the left edge of a block, hence the extra `- scale` when
                    // mirrored: in a picture 100 wide at scale 2, column 10 becomes 88, and pixels
                    // 10 and 11 land on 89 and 88.
                    pixels.fill(drawn, lineTop + y * scale, scale, scale, r, g, b, 255);
                }
        }
    }
}

}  // namespace placeholderart
