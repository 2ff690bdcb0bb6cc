/*
 * Creates, fills and deletes GL textures and records their size, format and premultiplication.
 * Images pass through initWithImage, which converts their RGBA bytes where needed, into
 * initWithData, which checks the size and calls upload for the GL work. gx_replaceTextureFromImage
 * goes straight to upload and leaves the recorded values alone. All of it works on name_, where 0
 * means there is no GL texture.
 */
#include "engine/textures/Texture2D.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/Log.h"
#include "base/MainThread.h"
#include "engine/render/GLStateCache.h"
#include "engine/textures/Image.h"

namespace engine {
namespace {

struct GLFormat {
    GLenum format;
    GLenum type;
};

GLFormat glFormatOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGB888: return {GL_RGB, GL_UNSIGNED_BYTE};
        case PixelFormat::RGBA4444: return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
        case PixelFormat::A8: return {GL_ALPHA, GL_UNSIGNED_BYTE};
        case PixelFormat::RGBA8888:
        case PixelFormat::AUTO: break;
    }
    return {GL_RGBA, GL_UNSIGNED_BYTE};
}

// RGBA8888 pixels in another format, tightly packed.
std::vector<unsigned char> convertRgba(const unsigned char* rgba, size_t pixels, PixelFormat format) {
    // The output is sized by bytesPerPixel, and the fixed steps of 3, 2 and 1 bytes below must
    // agree with it.
    std::vector<unsigned char> out(pixels * static_cast<size_t>(bytesPerPixel(format)));
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned char* p = rgba + i * 4;
        switch (format) {
            case PixelFormat::RGB888:
                out[i * 3] = p[0];
                out[i * 3 + 1] = p[1];
                out[i * 3 + 2] = p[2];
                break;
            case PixelFormat::RGBA4444: {
                // Each channel keeps its high four bits, red topmost: (255, 128, 0, 255) becomes
                // 0xF80F.
                const unsigned value = ((p[0] >> 4) << 12) | ((p[1] >> 4) << 8) | ((p[2] >> 4) << 4) | (p[3] >> 4);
                // GL reads each 16-bit pixel in host byte order.
                const auto packed = static_cast<uint16_t>(value);
                std::memcpy(&out[i * 2], &packed, 2);
                break;
            }
            case PixelFormat::A8: out[i] = p[3]; break;
            // Nothing is copied for these two. initWithImage resolves AUTO and uploads RGBA8888
            // directly before it would come here.
            case PixelFormat::RGBA8888:
            case PixelFormat::AUTO: break;
        }
    }
    return out;
}

void drainGlErrors() {
    // glGetError hands back one recorded error per call and clears it, so the loop runs until none
    // is left. Otherwise upload could blame itself for an earlier call's error.
    while (glGetError() != GL_NO_ERROR) {
    }
}

}  // namespace

Texture2D::~Texture2D() {
    if (name_) gl::deleteTexture(name_);
}

bool Texture2D::initWithImage(Image* image) { return initWithImage(image, PixelFormat::AUTO); }

bool Texture2D::initWithImage(Image* image, PixelFormat format) {
    assertMainThread("Texture2D::initWithImage");
    if (!image || !image->getData()) {
        log("texture: no image data");
        return false;
    }
    if (format == PixelFormat::AUTO) format = image->hasAlpha() ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    const int width = image->getWidth(), height = image->getHeight();
    const Size size(static_cast<float>(width), static_cast<float>(height));
    bool ok = false;
    if (format == PixelFormat::RGBA8888) {
        ok = initWithData(image->getData(), image->getDataLen(), format, width, height, size);
    } else {
        const std::vector<unsigned char> converted =
            convertRgba(image->getData(), static_cast<size_t>(width) * static_cast<size_t>(height), format);
        ok = initWithData(converted.data(), converted.size(), format, width, height, size);
    }
    // This must follow initWithData, which resets the flag to false because raw data says nothing
    // about premultiplication.
    premultipliedAlpha_ = ok && image->hasPremultipliedAlpha();
    return ok;
}

bool Texture2D::initWithData(const void* data, size_t dataLen, PixelFormat format, int pixelsWide, int pixelsHigh,
                             const Size& contentSize) {
    if (format == PixelFormat::AUTO) format = PixelFormat::RGBA8888;
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > maxSide || pixelsHigh > maxSide) {
        log("texture: size %d x %d is not possible (at most %d)", pixelsWide, pixelsHigh, maxSide);
        return false;
    }
    // The sides are widened before multiplying, so the product is not formed in int. For example,
    // 100 x 50 pixels of RGBA4444 need 10000 bytes. Null data skips the length check, since GL
    // then only allocates storage.
    const size_t needed = static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh) *
                          static_cast<size_t>(bytesPerPixel(format));
    if (data && dataLen < needed) {
        log("texture: %zu bytes given for %d x %d pixels", dataLen, pixelsWide, pixelsHigh);
        return false;
    }
    // The old texture goes only after the size and length checks, so a rejected call leaves it
    // usable. A failed upload has already lost it and ends with name 0.
    if (name_) gl::deleteTexture(name_);
    name_ = 0;
    glGenTextures(1, &name_);
    if (!upload(data, format, pixelsWide, pixelsHigh)) {
        gl::deleteTexture(name_);
        name_ = 0;
        return false;
    }
    // The recorded values change only once the upload has succeeded.
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    contentSize_ = contentSize;
    format_ = format;
    premultipliedAlpha_ = false;
    return true;
}

bool Texture2D::updateWithData(const void* data, int x, int y, int width, int height) {
    // A rectangle may touch the far edge: x 96 with width 32 fits a texture 128 wide, while x 97
    // does not.
    if (!name_ || !data || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > pixelsWide_ ||
        y + height > pixelsHigh_)
        return false;
    gl::bindTexture2D(name_);
    const GLFormat gl = glFormatOf(format_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, gl.format, gl.type, data);
    return true;
}

bool Texture2D::upload(const void* data, PixelFormat format, int width, int height) {
    drainGlErrors();
    gl::bindTexture2D(name_);
    const GLFormat gl = glFormatOf(format);
    // Rows are tightly packed. With GL's default alignment of 4, an RGB888 row of 3 pixels would
    // be read as 12 bytes instead of 9, skewing the rows after it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // OpenGL ES 2 samples textures whose sides are not powers of two only with clamp-to-edge and a
    // minifying filter without mipmaps. GL's defaults are repeat and a mipmap filter, so both are
    // set here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gl.format), width, height, 0, gl.format, gl.type, data);
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return true;
    log("texture: upload of %d x %d failed (GL error 0x%x)", width, height, error);
    return false;
}

// The filter belongs to the GL texture, and upload sets linear again. After a new init or a
// replacement, nearest filtering has to be asked for again.
void Texture2D::setFilters(int filter) {
    if (!name_) return;
    gl::bindTexture2D(name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture2D::setAntiAliasTexParameters() { setFilters(GL_LINEAR); }

void Texture2D::setAliasTexParameters() { setFilters(GL_NEAREST); }

// The old GL texture is deleted even when the image turns out to be unusable. The GL name may
// change, so a RenderTexture drawing into this texture needs gx_renderTextureChanged afterwards to
// build its framebuffer on the new one.
bool Texture2D::gx_replaceTextureFromImage(Image* image) {
    if (name_) gl::deleteTexture(name_);
    name_ = 0;
    if (!image || !image->getData()) {
        log("texture: no image to replace the texture with");
        return false;
    }
    glGenTextures(1, &name_);
    return upload(image->getData(), PixelFormat::RGBA8888, image->getWidth(), image->getHeight());
}

}  // namespace engine
