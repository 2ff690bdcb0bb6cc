#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace codec {

/// Largest width or height a decoder accepts (the GL's texture limit may lower it); larger files are refused
/// from their header, before any pixel is allocated.
constexpr int MAX_IMAGE_SIDE = 16384;
/// Largest width x height a decoder accepts: 4096 x 4096, 64 MB of RGBA.
constexpr int64_t MAX_IMAGE_PIXELS = int64_t{4096} * 4096;

/// Most scans a JPEG may have; one with more is refused before any is decoded (ordinary progressive files have
/// about 10, the format allows hundreds, each one a pass over the whole picture).
constexpr int MAX_JPEG_SCANS = 64;

/// Records the GL's largest texture side, which then bounds every decode too; 0 or less forgets it. The view
/// records it once its context is current; any thread may decode afterwards.
void setMaxTextureSide(int side);
/// The largest side a decoder accepts now: MAX_IMAGE_SIDE, or the GL's limit when that is smaller.
int maxImageSide();
/// Whether a picture of the size may be decoded: both sides 1..maxImageSide() and at most MAX_IMAGE_PIXELS.
/// Logs the source and both sizes when not.
bool checkImageSize(int64_t width, int64_t height, const std::string& source);

/// The width and height a PNG or JPEG declares in its header, read without decoding anything; false when the
/// bytes are neither or their header is cut short. Lets a caller with a pixel budget refuse a picture before
/// its decode costs anything.
bool readImageSize(const unsigned char* data, size_t length, int64_t* width, int64_t* height);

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

/// PNG of any colour type and depth (palette, grey, 16-bit, interlaced); false (logged, naming `source`) when
/// corrupt, too large, or too short for the rows its header claims.
bool decodePng(const unsigned char* data, size_t length, DecodedImage* out, const std::string& source);
/// JPEG (baseline, progressive, grey, with restart markers, CMYK and YCCK with or without the Adobe marker's
/// inversion) as RGBA; alpha is 255 everywhere. False (logged, naming `source`) when too large, progressive
/// with more than MAX_JPEG_SCANS scans, on any error and on any corrupt-data warning (cut short, bad Huffman
/// code).
bool decodeJpeg(const unsigned char* data, size_t length, DecodedImage* out, const std::string& source);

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
