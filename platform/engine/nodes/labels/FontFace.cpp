/*
 * Opens font files through FreeType and turns code points into 8-bit coverage bitmaps, stroked
 * into an outline shape when asked. `open` answers from the table of faces or the set of failed
 * paths first and only then touches the file. Metrics and rendering share one FT_Face whose
 * current size is state, so both go through `selectSize` before reading anything. `copyBitmap`
 * carries the pixels out of FreeType's memory, since the next glyph load overwrites the face's
 * glyph slot.
 */
#include "engine/nodes/labels/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "base/Log.h"
#include "engine/nodes/labels/SharedTable.h"

namespace engine {
namespace {

FT_Library library() {
    // Kept for the life of the process, like the faces' GL atlases.
    static FT_Library lib = [] {
        FT_Library made = nullptr;
        // Runs once: a failed start is kept as null, and later `open` calls for new paths then
        // fail as well.
        if (FT_Init_FreeType(&made) != 0) {
            log("font: FreeType could not start");
            return static_cast<FT_Library>(nullptr);
        }
        return made;
    }();
    return lib;
}

// Never destroyed, like the atlases that hold the faces.
std::unordered_map<std::string, FontFace*>& faces() {
    static auto* table = new std::unordered_map<std::string, FontFace*>();
    return *table;
}

// Files that are not fonts, tried once; labels ask again whenever their font changes.
std::unordered_set<std::string>& failedFiles() {
    static std::unordered_set<std::string> failed;
    return failed;
}

// FreeType's 26.6 fixed point counts 64ths of a pixel: 832 becomes 13.0.
float pixels(FT_Pos value26d6) { return static_cast<float>(value26d6) / 64.0f; }

// Packs the rows tightly: `pitch` is the distance in bytes between source rows and may include
// padding, while `coverage` holds exactly width * height bytes.
void copyBitmap(const FT_Bitmap& bitmap, FontFace::Bitmap* out) {
    out->width = static_cast<int>(bitmap.width);
    out->height = static_cast<int>(bitmap.rows);
    out->coverage.assign(static_cast<size_t>(out->width) * static_cast<size_t>(out->height), 0);
    for (int row = 0; row < out->height; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        // Mono bitmaps store eight pixels per byte, highest bit first: x = 10 reads byte 1 with
        // mask 0x20. Set bits become 255, so callers see a single format.
        if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            for (int x = 0; x < out->width; ++x)
                out->coverage[static_cast<size_t>(row * out->width + x)] =
                    (source[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        } else {
            std::memcpy(&out->coverage[static_cast<size_t>(row * out->width)], source, static_cast<size_t>(out->width));
        }
    }
}

}  // namespace

FontFace* FontFace::open(const std::string& fullPath) {
    auto found = faces().find(fullPath);
    if (found != faces().end()) return found->second;
    if (failedFiles().count(fullPath)) return nullptr;
    FT_Library lib = library();
    FT_Face face = nullptr;
    // The tests run in this order so that FreeType is not called without a library or a path.
    // Whichever fails, the path joins the failed set and is not tried again until
    // `forgetFailures`.
    if (!lib || fullPath.empty() || FT_New_Face(lib, fullPath.c_str(), 0, &face) != 0) {
        log("font: cannot open %s", fullPath.c_str());
        failedFiles().insert(fullPath);
        return nullptr;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    auto* made = new FontFace(fullPath, face);
    faces()[fullPath] = made;
    return made;
}

void FontFace::closeUnused() {
    releaseUnreferenced(faces());
}

void FontFace::forgetFailures() { failedFiles().clear(); }

FontFace::FontFace(const std::string& path, void* face) : path_(path), face_(face) {}

FontFace::~FontFace() { FT_Done_Face(static_cast<FT_Face>(face_)); }

// The size is recorded only once FreeType accepts it, so a refused size is tried again on the next
// call.
bool FontFace::selectSize(int pixelSize) {
    if (pixelSize == selectedSize_) return true;
    if (FT_Set_Pixel_Sizes(static_cast<FT_Face>(face_), 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    selectedSize_ = pixelSize;
    return true;
}

FontFace::LineMetrics FontFace::metrics(int pixelSize) {
    LineMetrics result;
    // A refused size yields zero metrics.
    if (!selectSize(pixelSize)) return result;
    const FT_Size_Metrics& m = static_cast<FT_Face>(face_)->size->metrics;
    result.ascender = pixels(m.ascender);
    result.lineHeight = pixels(m.height);
    return result;
}

bool FontFace::render(char32_t code, int pixelSize, int outline, Bitmap* out) {
    auto* face = static_cast<FT_Face>(face_);
    if (!selectSize(pixelSize)) return false;
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    // Embedded bitmaps are skipped so that scalable fonts deliver contours, which the stroker
    // needs.
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
    // Taken before stroking, so an outline shape reports the plain glyph's advance.
    out->advance = pixels(face->glyph->advance.x);
    // A glyph that is not in contour form cannot be stroked and is rendered plain even when an
    // outline is asked for.
    if (outline <= 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
        copyBitmap(face->glyph->bitmap, out);
        out->left = face->glyph->bitmap_left;
        out->top = face->glyph->bitmap_top;
        return true;
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return false;
    FT_Stroker stroker = nullptr;
    bool rendered = false;
    if (FT_Stroker_New(library(), &stroker) == 0) {
        // The radius is in 26.6 units: an outline of 2 gives 128, two pixels to each side of the
        // contour.
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline * 64), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The final 1 makes each call free its input on success and leave the result in `glyph`.
        // After a failure `glyph` still holds the previous one, so the single FT_Done_Glyph below
        // releases whichever is left.
        if (FT_Glyph_Stroke(&glyph, stroker, 1) == 0 && FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
            copyBitmap(bitmapGlyph->bitmap, out);
            out->left = bitmapGlyph->left;
            out->top = bitmapGlyph->top;
            rendered = true;
        }
        FT_Stroker_Done(stroker);
    }
    FT_Done_Glyph(glyph);
    return rendered;
}

}  // namespace engine
