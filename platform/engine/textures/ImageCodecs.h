#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {
namespace codec {

/// Largest width or height a decoder accepts; larger files are refused before any pixel is allocated.
constexpr int MAX_IMAGE_SIDE = 16384;

/// A decoded picture: RGBA, 8 bits a channel, top row first, colours as stored.
struct DecodedImage {
    std::vector<unsigned char> rgba;
    int width = 0;
    int height = 0;
    /// The file carries an alpha channel or a transparency chunk.
    bool hasAlpha = false;
};

/// Whether the bytes start like a PNG file.
bool isPng(const unsigned char* data, size_t length);
/// Whether the bytes start like a JPEG file.
bool isJpeg(const unsigned char* data, size_t length);

/// PNG of any colour type and depth (palette, grey, 16-bit, interlaced); false (logged) when corrupt.
bool decodePng(const unsigned char* data, size_t length, DecodedImage* out);
/// JPEG; alpha is 255 everywhere. False (logged) when corrupt.
bool decodeJpeg(const unsigned char* data, size_t length, DecodedImage* out);

/// RGBA rows (first row on top) as the bytes of a PNG file, with or without the alpha channel; empty (logged)
/// when encoding fails.
std::vector<unsigned char> encodePngBytes(const unsigned char* rgba, int width, int height, bool withAlpha);
/// RGBA rows (first row on top) as the bytes of a JPEG file (alpha dropped) at the quality (1..100); empty
/// when encoding fails.
std::vector<unsigned char> encodeJpegBytes(const unsigned char* rgba, int width, int height, int quality);

/// The encoders of `saveImageFile`.
enum class FileType { PNG, JPEG };
/// Encodes RGBA rows (first row on top) in memory as PNG (alpha kept when `withAlpha`) or JPEG (alpha
/// dropped, quality 90), then replaces the file at `path` atomically, so a crash mid-save leaves the old
/// picture or the new one whole. False (logged) when encoding or writing fails; the old file is then kept.
bool saveImageFile(const std::string& path, FileType type, const unsigned char* rgba, int width, int height,
                   bool withAlpha);

}  // namespace codec
}  // namespace engine
