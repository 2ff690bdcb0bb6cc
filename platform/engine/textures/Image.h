#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/textures/PixelFormat.h"

namespace engine {

/// A picture in memory: width x height x 4 bytes, R G B A per pixel, rows one after another. Decoded files
/// have their top row first; pixels read back from a render target unflipped have the bottom row first.
///
/// Decoding premultiplies the colours of pictures with alpha by their alpha (rounded c·a/255; alpha never
/// changes) and marks them premultiplied, unless the calling thread switched premultiplying off
/// (`setPremultipliedAlphaEnabled`): such a decode keeps the stored colours and still marks them
/// premultiplied. Decoding is safe on any thread.
class Image : public Ref {
public:
    enum class Format { PNG, JPG, RAW_DATA, UNKNOWN };

    /// An empty image; one of the init calls fills it.
    Image() = default;

    /// Decodes a PNG or JPEG file (relative names through the search paths); false (logged) when it cannot be
    /// read or decoded. Safe on any thread.
    bool initWithImageFile(const std::string& path);
    /// Decodes PNG or JPEG bytes; false (logged, naming `source`) when they are neither, are corrupt or are
    /// larger than the decoders accept (`codec::checkImageSize`).
    bool initWithImageData(const unsigned char* data, size_t length, const std::string& source = "image data");
    /// Copies RGBA8 pixels (`bitsPerComponent` must be 8; length at least width x height x 4); the colours
    /// are taken as they are and marked premultiplied or not. False on a size mismatch.
    bool initWithRawData(const unsigned char* data, size_t length, int width, int height, int bitsPerComponent,
                         bool premultiplied = false);

    /// The pixel bytes, owned by the image; null before a successful init.
    unsigned char* getData() { return data_.empty() ? nullptr : data_.data(); }
    const unsigned char* getData() const { return data_.empty() ? nullptr : data_.data(); }
    /// Bytes of pixel data: width x height x 4.
    size_t getDataLen() const { return data_.size(); }
    /// Size in pixels; 0 before a successful init.
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    /// Whether the source had alpha (raw data always counts as having it).
    bool hasAlpha() const { return hasAlpha_; }
    /// Whether the colours are to be blended as premultiplied.
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    /// Always RGBA8888 once initialised.
    PixelFormat getRenderFormat() const { return data_.empty() ? PixelFormat::AUTO : PixelFormat::RGBA8888; }
    /// What the pixels came from.
    Format getFileType() const { return fileType_; }

    /// Writes a PNG (".png") or JPEG (".jpg", ".jpeg") chosen by the extension, case-insensitively; a PNG
    /// keeps the alpha channel unless `dropAlpha`. The colours are written as held. The picture is encoded in
    /// memory and replaces the file atomically, so a crash mid-save leaves the old or the new one whole.
    /// Returns the writer's result.
    bool saveToFile(const std::string& path, bool dropAlpha = true) const;

    /// The decode switch. Off takes one hold of the process-wide recursive lock, on releases one; premultiplying
    /// stays off until the outermost off has its on. Only the holding thread's decodes are affected; other
    /// threads keep premultiplying, and a second thread switching off waits for the first to switch on.
    static void setPremultipliedAlphaEnabled(bool enabled);

private:
    bool adopt(std::vector<unsigned char> rgba, int width, int height, bool hasAlpha, bool premultiplied);

    std::vector<unsigned char> data_;
    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
    bool premultiplied_ = false;
    Format fileType_ = Format::UNKNOWN;
};

}  // namespace engine
