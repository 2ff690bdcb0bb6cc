/*
 * Decodes PNG bytes from memory into 8-bit RGBA and encodes RGBA pixels back to PNG bytes, both
 * through libpng. Decoding reads the header first, refuses sizes that are out of bounds or that
 * the remaining bytes cannot hold, and only then allocates the picture and reads its rows. Errors
 * inside libpng leave by longjmp to the single setjmp in readPng, while encoding uses the
 * simplified png_image calls, which report failure by their result.
 */
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>

#include "base/Log.h"
#include "engine/textures/ImageCodecs.h"

namespace engine {
namespace codec {
namespace {

struct MemoryReader {
    const unsigned char* data;
    size_t length;
    size_t offset;
};

// png_error does not return, so a short file never reaches the copy. offset therefore stays at or
// below length, and the subtraction cannot wrap.
void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (count > reader->length - reader->offset) png_error(png, "file truncated");
    std::memcpy(out, reader->data + reader->offset, count);
    reader->offset += count;
}

// The error pointer is the source name given to png_create_read_struct. libpng requires this
// function not to return, hence the jump.
void logPngError(png_structp png, png_const_charp message) {
    log("PNG decode error in %s: %s", static_cast<const std::string*>(png_get_error_ptr(png))->c_str(), message);
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

// Asks libpng for 8-bit RGBA whatever the file stores.
void requestRgba8(png_structp png, png_infop info, bool* hasAlpha) {
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    // Transparency may sit in a tRNS chunk instead of an alpha channel, as in palette files;
    // either one counts as alpha.
    const bool transparencyChunk = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    *hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || transparencyChunk;
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparencyChunk) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Opaque files get a constant 255 as fourth byte, so every row comes out at four bytes a
    // pixel.
    if (!*hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Has to follow all the requests above: it makes info describe the converted rows, which the
    // row size check in readPng relies on.
    png_read_update_info(png, info);
}

// Deflate turns one byte into at most 1032, so a file shorter than its rows' bytes over that cannot hold
// them; refusing it spares allocating the picture a short file claims.
bool canHoldRows(png_structp png, png_infop info, size_t bytesLeft, const std::string& source) {
    constexpr uint64_t kMaxInflateRatio = 1032;
    // Must run before requestRgba8, while info still describes the stored pixels. For 1000 x 1000
    // in 8-bit RGBA, a row is 32000 bits or 4000 bytes, the picture 4000000 bytes, so at least
    // 3876 bytes must be left.
    const uint64_t storedBits = uint64_t{png_get_image_width(png, info)} * png_get_channels(png, info) *
                                png_get_bit_depth(png, info);
    // Dividing by 8 rounds a partial last byte down, which can only make the test more lenient.
    const uint64_t storedBytes = storedBits / 8 * png_get_image_height(png, info);
    if (storedBytes <= uint64_t{bytesLeft} * kMaxInflateRatio) return true;
    log("PNG decode error in %s: %zu bytes cannot hold %u rows of %u pixels", source.c_str(), bytesLeft,
        png_get_image_height(png, info), png_get_image_width(png, info));
    return false;
}

// Everything with a destructor lives in the caller: libpng leaves this frame by longjmp on errors.
bool readPng(MemoryReader* reader, DecodedImage* out, std::vector<png_bytep>* rows, const std::string* source) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, const_cast<std::string*>(source), logPngError,
                                             ignorePngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Errors raised from here on come back to this branch; info is null only when its own creation
    // failed.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_read_fn(png, reader, readFromMemory);
    png_read_info(png, info);
    if (!checkImageSize(png_get_image_width(png, info), png_get_image_height(png, info), *source) ||
        !canHoldRows(png, info, reader->length - reader->offset, *source)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    requestRgba8(png, info, &out->hasAlpha);
    out->width = static_cast<int>(png_get_image_width(png, info));
    out->height = static_cast<int>(png_get_image_height(png, info));
    const size_t stride = static_cast<size_t>(out->width) * 4;
    // Rows are laid out in out->rgba at this stride, so any other row size would make libpng write
    // outside them.
    if (png_get_rowbytes(png, info) != stride) png_error(png, "unexpected row size");
    out->rgba.resize(stride * static_cast<size_t>(out->height));
    rows->resize(static_cast<size_t>(out->height));
    for (size_t y = 0; y < rows->size(); ++y) (*rows)[y] = out->rgba.data() + y * stride;
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

// The length test comes first because png_sig_cmp reads eight bytes.
bool isPng(const unsigned char* data, size_t length) { return length >= 8 && png_sig_cmp(data, 0, 8) == 0; }

// The row pointers live here so that their vector is still destroyed normally after a longjmp out
// of readPng. A failed decode resets the output, dropping a half-read picture.
bool decodePng(const unsigned char* data, size_t length, DecodedImage* out, const std::string& source) {
    MemoryReader reader{data, length, 0};
    std::vector<png_bytep> rows;
    if (readPng(&reader, out, &rows, &source)) return true;
    *out = DecodedImage();
    return false;
}

std::vector<unsigned char> encodePngBytes(const unsigned char* rgba, int width, int height, bool withAlpha) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb;
    const unsigned char* pixels = rgba;
    if (!withAlpha) {
        const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
        rgb.resize(count * 3);
        // Drops the alpha byte: pixel 2 is copied from offset 8 to offset 6.
        for (size_t i = 0; i < count; ++i) std::memcpy(&rgb[i * 3], rgba + i * 4, 3);
        pixels = rgb.data();
    }
    // The first call measures, the second fills.
    std::vector<unsigned char> bytes;
    png_alloc_size_t size = 0;
    bool encoded = png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr) != 0;
    if (encoded) {
        bytes.resize(size);
        // size goes in as the capacity of the buffer and comes out as the bytes written. The row
        // stride of 0 tells libpng the rows are tightly packed.
        encoded = png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr) != 0;
    }
    if (encoded) {
        bytes.resize(size);
    } else {
        log("PNG encode error: %s", image.message);
        bytes.clear();
    }
    png_image_free(&image);
    return bytes;
}

}  // namespace codec
}  // namespace engine
