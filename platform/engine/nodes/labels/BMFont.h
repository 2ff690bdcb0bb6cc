#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace engine {

class Texture2D;

/// A bitmap font of the text ".fnt" format: the "common" line's line height and base, "page" lines naming
/// the page pictures (next to the .fnt file), "char" lines placing each glyph on a page and "kerning" lines.
/// Fonts are cached by full path; `purgeUnused` drops those no label holds. Main thread only.
class BMFont : public Ref {
public:
    /// One glyph: its rectangle on the page (pixels, y down), where it sits in the line and the advance.
    struct Char {
        Rect rect;
        /// Left of the pen, and down from the line's top, in pixels.
        float xOffset = 0.0f;
        float yOffset = 0.0f;
        float xAdvance = 0.0f;
        int page = 0;
    };

    /// The cached font of the file (relative names through the search paths); null (logged) when it is
    /// missing, has no "common" line, no char or a page picture that cannot be loaded.
    static BMFont* get(const std::string& fntFile);
    /// Drops the fonts that only the cache holds.
    static void purgeUnused();
    ~BMFont() override;

    float getLineHeight() const { return lineHeight_; }
    /// Distance from the line's top to the baseline.
    float getBase() const { return base_; }
    /// The glyph of the code point, or null.
    const Char* getChar(char32_t code) const;
    /// Extra advance between the two code points (usually negative), 0 when the font has no pair.
    float kerning(char32_t first, char32_t second) const;
    /// The page picture (held by the font); null for an index it does not have.
    Texture2D* getPage(int page) const;

private:
    BMFont() = default;
    /// Reads the text; false when it holds no usable font.
    bool parse(const std::string& text, const std::string& folder);
    /// Loads the page picture under the id, replacing one of the same id; false when it cannot be loaded.
    bool addPage(int id, const std::string& path);

    float lineHeight_ = 0.0f;
    float base_ = 0.0f;
    std::map<int, Texture2D*> pages_;
    std::unordered_map<char32_t, Char> chars_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace engine
