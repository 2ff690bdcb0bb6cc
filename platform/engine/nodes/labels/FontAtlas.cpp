/*
 * Renders glyphs on demand and packs them into alpha texture pages, with one atlas for each font
 * path, pixel size and outline. `glyph` answers from its table, or has the face draw a bitmap,
 * gets a place from `reserve`, uploads the pixels and records the result. Pages fill in rows from
 * left to right and top to bottom, and only the last page takes new glyphs. Each atlas holds
 * references on its face and its page textures.
 */
#include "engine/nodes/labels/FontAtlas.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "base/Log.h"
#include "engine/nodes/labels/SharedTable.h"
#include "engine/nodes/labels/FontFace.h"
#include "engine/textures/Texture2D.h"

namespace engine {
namespace {

/// Empty pixels kept around every glyph so that linear filtering never reaches a neighbour.
constexpr int kPadding = 1;

using AtlasKey = std::tuple<std::string, int, int>;

// Never destroyed: the atlases' textures must not be deleted after the GL context is gone at exit.
std::map<AtlasKey, FontAtlas*>& atlases() {
    static auto* table = new std::map<AtlasKey, FontAtlas*>();
    return *table;
}

}  // namespace

FontAtlas* FontAtlas::get(const std::string& fontPath, int pixelSize, int outline) {
    // Clamped before the key is built, so sizes 0 and 1 share one atlas.
    pixelSize = std::max(1, pixelSize);
    outline = std::max(0, outline);
    const AtlasKey key(fontPath, pixelSize, outline);
    auto found = atlases().find(key);
    if (found != atlases().end()) return found->second;
    FontFace* face = FontFace::open(fontPath);
    if (!face) return nullptr;
    auto* atlas = new FontAtlas(face, pixelSize, outline);
    atlases()[key] = atlas;
    return atlas;
}

void FontAtlas::purgeUnused() {
    // Atlases go first, because destroying one releases its face, which `closeUnused` can then
    // find unused.
    releaseUnreferenced(atlases());
    FontFace::closeUnused();
}

FontAtlas::FontAtlas(FontFace* face, int pixelSize, int outline)
    : face_(face), pixelSize_(pixelSize), outline_(outline) {
    face_->retain();
    const FontFace::LineMetrics metrics = face_->metrics(pixelSize);
    ascender_ = metrics.ascender;
    lineHeight_ = metrics.lineHeight;
}

FontAtlas::~FontAtlas() {
    for (Page& page : pages_) page.texture->release();
    face_->release();
}

Texture2D* FontAtlas::getPage(int page) const {
    return page >= 0 && static_cast<size_t>(page) < pages_.size() ? pages_[static_cast<size_t>(page)].texture : nullptr;
}

bool FontAtlas::reserve(int width, int height, int* page, int* x, int* y) {
    // The padding is added on the right and below only: a 20 by 30 glyph takes a 21 by 31 cell,
    // and the cells before it provide the gap on its other sides.
    const int w = width + kPadding, h = height + kPadding;
    if (w > kPageSize || h > kPageSize) return false;
    if (!pages_.empty()) {
        Page& last = pages_.back();
        // The row is full, so the next one starts below the tallest cell of this row.
        if (last.penX + w > kPageSize) {
            last.penX = 0;
            last.penY += last.rowHeight;
            last.rowHeight = 0;
        }
        // When the height left is too small, the code falls through to a new page, and the rest of
        // this one stays unused.
        if (last.penY + h <= kPageSize) {
            *page = static_cast<int>(pages_.size() - 1);
            *x = last.penX;
            *y = last.penY;
            last.penX += w;
            last.rowHeight = std::max(last.rowHeight, h);
            return true;
        }
    }
    auto* texture = new Texture2D();
    // Pages start as zeros, so padding that is never written stays empty.
    const std::vector<uint8_t> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
    if (!texture->initWithData(clear.data(), clear.size(), PixelFormat::A8, kPageSize, kPageSize,
                               Size(kPageSize, kPageSize))) {
        texture->release();
        return false;
    }
    // The new page's pen already stands behind this first glyph, whose cell sets the row height.
    pages_.push_back(Page{texture, w, 0, h});
    *page = static_cast<int>(pages_.size() - 1);
    *x = 0;
    *y = 0;
    return true;
}

const FontAtlas::Glyph* FontAtlas::glyph(char32_t code) {
    auto found = glyphs_.find(code);
    if (found != glyphs_.end()) return &found->second;
    if (failed_.count(code)) return nullptr;
    FontFace::Bitmap bitmap;
    if (!face_->render(code, pixelSize_, outline_, &bitmap)) {
        // Remembers the failure, so a missing glyph is not rendered again at each request.
        failed_.insert(code);
        return nullptr;
    }
    Glyph glyph;
    glyph.left = static_cast<float>(bitmap.left);
    glyph.top = static_cast<float>(bitmap.top);
    glyph.advance = bitmap.advance;
    // A glyph without pixels takes no room on a page but still carries its advance.
    if (bitmap.width > 0 && bitmap.height > 0) {
        int page = 0, x = 0, y = 0;
        if (!reserve(bitmap.width, bitmap.height, &page, &x, &y)) {
            log("font: glyph %u of %s at %d px does not fit a page", static_cast<unsigned>(code),
                face_->getPath().c_str(), pixelSize_);
            // Also remembered, which keeps the log line to one for each glyph.
            failed_.insert(code);
            return nullptr;
        }
        pages_[static_cast<size_t>(page)].texture->updateWithData(bitmap.coverage.data(), x, y, bitmap.width,
                                                                   bitmap.height);
        glyph.page = page;
        glyph.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(bitmap.width),
                          static_cast<float>(bitmap.height));
    }
    // Stored last, so a glyph found in the table has already had its pixels passed to the page.
    return &(glyphs_[code] = glyph);
}

}  // namespace engine
