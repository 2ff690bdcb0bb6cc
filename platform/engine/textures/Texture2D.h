#pragma once
#include <cstddef>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "engine/textures/PixelFormat.h"

namespace engine {

class Image;

/// A GL texture with its recorded pixel size and format. Every texture is NPOT-safe: clamp-to-edge on both
/// axes and no mipmaps; filtering starts linear. Texture coordinate v = 0 is the first uploaded row, which is
/// the top row of a decoded picture. Main thread only (GL objects are made and deleted here).
class Texture2D : public Ref {
public:
    using PixelFormat = engine::PixelFormat;

    /// No GL texture until an init call.
    Texture2D() = default;
    /// Deletes the GL texture.
    ~Texture2D() override;

    /// Uploads the image: RGBA8888 when it has alpha, RGB888 when opaque; premultiplication follows the image.
    /// False (logged) for a null or empty image or a GL failure.
    bool initWithImage(Image* image);
    /// Uploads the image converted to the format (AUTO as above).
    bool initWithImage(Image* image, PixelFormat format);
    /// Uploads pixels already in the format (rows first row first, tightly packed); null data leaves the
    /// storage undefined. `contentSize` is recorded as given. False (logged) on a size or GL failure.
    bool initWithData(const void* data, size_t dataLen, PixelFormat format, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);
    /// Replaces the pixels of the rectangle (pixels, first row first, tightly packed in the recorded format)
    /// in place, keeping the GL name, so commands already queued with it draw the new pixels. False (nothing
    /// changes) before an init, for null data or a rectangle outside the texture.
    bool updateWithData(const void* data, int x, int y, int width, int height);

    /// The recorded size in pixels.
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    /// The size in points: pixels divided by the content scale factor (1).
    Size getContentSize() const { return contentSize_; }
    /// The recorded size in pixels as a size.
    Size getContentSizeInPixels() const { return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)); }
    /// The GL texture name; 0 before a successful init.
    unsigned int getName() const { return name_; }
    /// The recorded format.
    PixelFormat getPixelFormat() const { return format_; }
    /// Whether the pixels are premultiplied (from the image; render targets always are).
    bool hasPremultipliedAlpha() const { return premultipliedAlpha_; }

    /// Linear minifying and magnifying filters.
    void setAntiAliasTexParameters();
    /// Nearest minifying and magnifying filters.
    void setAliasTexParameters();

    /// Deletes the GL texture and makes a new one with linear filters and clamp-to-edge on both axes, holding
    /// the image's RGBA bytes at the image's own width and height. The recorded size and format stay as they
    /// were. False (the texture then has no GL storage) for a null or empty image.
    bool gx_replaceTextureFromImage(Image* image);

private:
    friend class RenderTexture;
    void setFilters(int filter);
    bool upload(const void* data, PixelFormat format, int width, int height);

    unsigned int name_ = 0;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    Size contentSize_;
    PixelFormat format_ = PixelFormat::AUTO;
    bool premultipliedAlpha_ = false;
};

}  // namespace engine
