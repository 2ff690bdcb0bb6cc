/*
 * Reads a picture's size from its header and decides whether that size may be decoded. The side
 * limit is one process-wide value that setMaxTextureSide() stores and each size check reads
 * afresh.
 */
#include <algorithm>
#include <atomic>
#include <cstring>

#include "base/Log.h"
#include "engine/textures/ImageCodecs.h"

namespace engine {
namespace codec {
namespace {

// Atomic because decoding threads read it while another may set it; 0 means no GL limit is known.
std::atomic<int> textureSideLimit{0};

// Bytes 0x01 0x00 give 256. The caller must have checked that they exist, and four are the most
// that fit.
uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | p[i];
    return value;
}

/// A JPEG's size from its first frame header, walking the segments before it.
bool readJpegSize(const unsigned char* data, size_t length, int64_t* width, int64_t* height) {
    // Skips the two-byte start marker.
    size_t i = 2;
    while (i + 1 < length) {
        if (data[i] != 0xFF) return false;
        const unsigned char marker = data[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        i += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        // The end of the image or the start of scan data before a frame header means no size can
        // be found.
        if (marker == 0xD9 || marker == 0xDA || i + 2 > length) return false;
        const uint32_t segment = bigEndian(data + i, 2);
        // C4, C8 and CC lie in the frame range but are not frame headers.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Seven bytes reach the end of the width: length 2, precision 1, height 2, width 2.
            if (segment < 7 || i + 7 > length) return false;
            *height = bigEndian(data + i + 3, 2);
            *width = bigEndian(data + i + 5, 2);
            return true;
        }
        if (segment < 2) return false;
        // The length counts its own two bytes: 16 read at offset 4 leads to the next marker at 20.
        i += segment;
    }
    return false;
}

}  // namespace

bool readImageSize(const unsigned char* data, size_t length, int64_t* width, int64_t* height) {
    if (!data) return false;
    if (isPng(data, length)) {
        // The first chunk is the header: length, "IHDR", width, height.
        if (length < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
        *width = bigEndian(data + 16, 4);
        *height = bigEndian(data + 20, 4);
        return true;
    }
    return isJpeg(data, length) && readJpegSize(data, length, width, height);
}

void setMaxTextureSide(int side) { textureSideLimit.store(side > 0 ? side : 0); }

int maxImageSide() {
    const int gl = textureSideLimit.load();
    return gl > 0 ? std::min(gl, MAX_IMAGE_SIDE) : MAX_IMAGE_SIDE;
}

bool checkImageSize(int64_t width, int64_t height, const std::string& source) {
    const int side = maxImageSide();
    // The sides are checked first, so the product stays small. 8192 x 2048 just meets the pixel
    // limit; 8192 x 4096 is refused.
    if (width >= 1 && height >= 1 && width <= side && height <= side && width * height <= MAX_IMAGE_PIXELS)
        return true;
    log("image: %s is %lld x %lld pixels; at most %d a side and %lld pixels are decoded", source.c_str(),
        static_cast<long long>(width), static_cast<long long>(height), side,
        static_cast<long long>(MAX_IMAGE_PIXELS));
    return false;
}

}  // namespace codec
}  // namespace engine
