/*
 * Maps a storage format to its bytes per pixel, for instance 2 for the four 4-bit channels of
 * RGBA4444.
 */
#include "engine/textures/PixelFormat.h"

namespace engine {

int bytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888: return 4;
        case PixelFormat::RGB888: return 3;
        case PixelFormat::RGBA4444: return 2;
        case PixelFormat::A8: return 1;
        case PixelFormat::AUTO: break;
    }
    return 0;
}

}  // namespace engine
