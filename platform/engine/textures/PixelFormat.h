#pragma once

namespace engine {

/// Storage formats of textures and images.
enum class PixelFormat {
    /// Let the texture choose: RGBA8888 for pictures with alpha, RGB888 for opaque ones.
    AUTO,
    /// 8 bits each of red, green, blue and alpha.
    RGBA8888,
    /// 8 bits each of red, green and blue; reads back with alpha 1.
    RGB888,
    /// 4 bits each of red, green, blue and alpha (16 bits a pixel).
    RGBA4444,
    /// 8 bits of alpha only (glyph atlases); samples as (0, 0, 0, a).
    A8,
};

/// Bytes one pixel takes in the format (0 for AUTO).
int bytesPerPixel(PixelFormat format);

}  // namespace engine
