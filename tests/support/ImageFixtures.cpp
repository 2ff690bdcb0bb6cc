/*
 * Turns RGBA pixels in memory into PNG or JPEG bytes held in a string. The PNG path first converts
 * each row to the layout's stored form and then feeds the rows to libpng, whose output callback
 * appends to the result. The two passes are needed because a palette is gathered while the rows
 * are converted, yet has to be written ahead of the image data. The JPEG path hands the pixels to
 * the engine's own codec.
 */
#include "support/ImageFixtures.h"

#include <png.h>

#include <csetjmp>
#include <map>
#include <stdexcept>

#include "engine/textures/ImageCodecs.h"

namespace testsupport {
namespace {

// libpng calls this repeatedly with successive pieces of the file; the io pointer is the string
// that encodePng registers with png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// A string needs no flushing, but a null callback would select libpng's default flush, which takes
// the io pointer for a FILE*.
void flushNothing(png_structp) {}

struct Encoded {
    int colorType;
    int bitDepth;
};

// RGBA leaves the switch for the final return, so an enum value outside the list is also written
// as 8-bit RGBA.
Encoded encodingOf(PngLayout layout) {
    switch (layout) {
        case PngLayout::RGB: return {PNG_COLOR_TYPE_RGB, 8};
        case PngLayout::GREY: return {PNG_COLOR_TYPE_GRAY, 8};
        case PngLayout::GREY_ALPHA: return {PNG_COLOR_TYPE_GRAY_ALPHA, 8};
        case PngLayout::PALETTE_WITH_TRANSPARENCY: return {PNG_COLOR_TYPE_PALETTE, 8};
        case PngLayout::RGBA16: return {PNG_COLOR_TYPE_RGB_ALPHA, 16};
        case PngLayout::RGBA: break;
    }
    return {PNG_COLOR_TYPE_RGB_ALPHA, 8};
}

// One stored row of the layout; palette layouts map colours through `palette` (filled on the way).
std::vector<uint8_t> storedRow(const Pixels& pixels, int y, PngLayout layout, std::map<uint32_t, int>* palette) {
    const size_t width = static_cast<size_t>(pixels.width);
    if (layout == PngLayout::RGBA) {  // the pixels as they are: the row copied at once
        // Four bytes a pixel and no padding between rows: at width 3, row 2 starts at byte 2 * 3 *
        // 4 = 24.
        const auto first = pixels.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * width * 4);
        return std::vector<uint8_t>(first, first + static_cast<std::ptrdiff_t>(width * 4));
    }
    std::vector<uint8_t> row;
    // Eight bytes is the widest stored pixel (RGBA16), so the row does not reallocate in any
    // layout.
    row.reserve(width * 8);
    for (int x = 0; x < pixels.width; ++x) {
        const uint8_t* p = &pixels.rgba[static_cast<size_t>((y * pixels.width + x) * 4)];
        switch (layout) {
            case PngLayout::RGBA: row.insert(row.end(), p, p + 4); break;
            case PngLayout::RGB: row.insert(row.end(), p, p + 3); break;
            case PngLayout::GREY: row.push_back(p[0]); break;
            case PngLayout::GREY_ALPHA: row.insert(row.end(), {p[0], p[3]}); break;
            case PngLayout::RGBA16:
                // Doubling the byte keeps both ends of the range exact: 0 stays 0, 255 becomes
                // 65535, and 0x80 becomes 0x8080.
                for (int c = 0; c < 4; ++c) row.insert(row.end(), {p[c], p[c]});  // v * 257, big-endian
                break;
            case PngLayout::PALETTE_WITH_TRANSPARENCY: {
                // Alpha is part of the key, so one colour at two opacities takes two palette
                // entries. Red at alpha 128 gives 0xFF000080.
                const uint32_t key = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
                // The size is read before the insertion, so new colours are numbered 0, 1, 2 in
                // order of first appearance; a colour already present keeps its index. The map is
                // shared by the rows of one picture, which keeps indices consistent between them.
                auto it = palette->emplace(key, static_cast<int>(palette->size())).first;
                // Checked before the cast below, where index 256 would wrap to 0 and show the
                // wrong colour.
                if (palette->size() > 256) throw std::runtime_error("more than 256 colours for a palette PNG");
                row.push_back(static_cast<uint8_t>(it->second));
                break;
            }
        }
    }
    return row;
}

}  // namespace

Pixels Pixels::filled(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.rgba.resize(static_cast<size_t>(width * height * 4));
    pixels.fill(0, 0, width, height, r, g, b, a);
    return pixels;
}

// Coordinates are not checked and must lie inside the picture: x equal to width addresses the
// first pixel of the next row.
void Pixels::set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint8_t* p = &rgba[static_cast<size_t>((y * width + x) * 4)];
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

// The rectangle is not clipped, so it has to fit the picture; a width or height of zero or less
// writes nothing.
void Pixels::fill(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column) set(column, row, r, g, b, a);
}

std::string encodePng(const Pixels& pixels, PngLayout layout) {
    const Encoded encoding = encodingOf(layout);
    std::map<uint32_t, int> palette;
    std::vector<std::vector<uint8_t>> rows;
    // Done before libpng's structs exist, so the exception for too many colours leaves none of
    // them to free. It also completes the palette before its size is used below.
    for (int y = 0; y < pixels.height; ++y) rows.push_back(storedRow(pixels, y, layout, &palette));

    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG fixture encoding failed");
    }
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    // Fixtures are written by the hundred per test: the fastest deflate keeps that cheap.
    png_set_compression_level(png, 1);
    // Rows go to the compressor unfiltered, which saves the work of computing filters.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width), static_cast<png_uint_32>(pixels.height),
                 encoding.bitDepth, encoding.colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Both tables stay empty for layouts without a palette, as only the palette case of storedRow
    // adds entries.
    std::vector<png_color> colours(palette.size());
    std::vector<png_byte> alphas(palette.size());
    if (layout == PngLayout::PALETTE_WITH_TRANSPARENCY) {
        for (const auto& entry : palette) {
            // The map iterates in key order, not index order, so the slot comes from the stored
            // index that the rows refer to.
            const auto i = static_cast<size_t>(entry.second);
            // Each cast keeps the low byte of the shifted key: 0xFF000080 gives red 0xFF, green 0,
            // blue 0, and alpha 0x80 below.
            colours[i] = {static_cast<png_byte>(entry.first >> 24), static_cast<png_byte>(entry.first >> 16),
                          static_cast<png_byte>(entry.first >> 8)};
            alphas[i] = static_cast<png_byte>(entry.first);
        }
        // A PLTE entry holds no alpha, so the opacities go into tRNS under the same indices. Both
        // must be set before png_write_info, which writes them out.
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    png_write_info(png, info);
    for (auto& row : rows) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// An empty result from the codec counts as failure, so a test stops here and does not go on with
// an empty file.
std::string encodeJpeg(const Pixels& pixels, int quality) {
    const std::vector<unsigned char> bytes =
        engine::codec::encodeJpegBytes(pixels.rgba.data(), pixels.width, pixels.height, quality);
    if (bytes.empty()) throw std::runtime_error("JPEG fixture encoding failed");
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace testsupport
