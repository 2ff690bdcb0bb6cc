#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace engine {

class FontFace;
class Texture2D;

/// The glyphs of one font face at one pixel size and outline width, rendered on first use into A8 texture
/// pages shared by every label that uses them. Atlases are cached by face, size and outline; the director's
/// cache purge drops those no label holds. Main thread only.
class FontAtlas : public Ref {
public:
    /// Side of a texture page in pixels.
    static constexpr int kPageSize = 512;

    /// Where a glyph lies and how it sits on the pen.
    struct Glyph {
        /// Page index; -1 for a glyph with nothing to draw (a space).
        int page = -1;
        /// Rectangle in the page, pixels, y down from the top row.
        Rect rect;
        /// Bitmap's left edge right of the pen and its top edge above the baseline, pixels.
        float left = 0.0f;
        float top = 0.0f;
        float advance = 0.0f;
    };

    /// The shared atlas (held by the cache; retain to keep it across a purge); null when the font file at the
    /// full path cannot be opened. Sizes below 1 pixel count as 1, outlines below 1 as none.
    static FontAtlas* get(const std::string& fontPath, int pixelSize, int outline);
    /// Drops the atlases and faces that only the caches hold.
    static void purgeUnused();
    ~FontAtlas() override;

    /// The glyph of the code point, rendered into a page on first use; null when it cannot be rendered or
    /// is larger than a page.
    const Glyph* glyph(char32_t code);
    /// The page texture (held by the atlas); null for an index it does not have.
    Texture2D* getPage(int page) const;
    float getAscender() const { return ascender_; }
    float getLineHeight() const { return lineHeight_; }
    int getPixelSize() const { return pixelSize_; }
    int getOutline() const { return outline_; }

private:
    struct Page {
        Texture2D* texture = nullptr;
        int penX = 0;
        int penY = 0;
        int rowHeight = 0;
    };

    FontAtlas(FontFace* face, int pixelSize, int outline);
    /// Finds room for a bitmap of the size, opening a page when the last is full; false when it can never fit.
    bool reserve(int width, int height, int* page, int* x, int* y);

    FontFace* face_;
    int pixelSize_;
    int outline_;
    float ascender_ = 0.0f;
    float lineHeight_ = 0.0f;
    std::vector<Page> pages_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_set<char32_t> failed_;
};

}  // namespace engine
