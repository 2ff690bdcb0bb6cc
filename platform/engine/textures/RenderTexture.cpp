/*
 * Renders into a texture through its own framebuffer and hands the result out as a sprite, an
 * image or a saved file. begin opens a pass and pushes a render group that collects the commands
 * added until end. With queued_ set, binding, clearing and restoring the target are commands
 * inside that group; otherwise they run at once and end renders the group itself. Passes and saves
 * come from pools, and an entry becomes reusable only when its last command has run.
 */
#include "engine/textures/RenderTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cfloat>
#include <cstring>
#include <vector>

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/ImageCodecs.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"

namespace engine {
namespace {

// Begin and end bracket everything inside their group, whatever global z it was queued at.
constexpr float kBeginZ = -FLT_MAX;
constexpr float kEndZ = FLT_MAX;

GLuint makeRenderbuffer(GLenum format, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return buffer;
}

// Returns an idle entry or appends one; the caller has to set inUse. Appending to a deque leaves
// existing entries where they are, which matters because the renderer and the queued lambdas are
// given their addresses.
template <typename T>
T* freeEntry(std::deque<T>* pool) {
    for (T& entry : *pool)
        if (!entry.inUse) return &entry;
    pool->emplace_back();
    return &pool->back();
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) { return create(width, height, PixelFormat::RGBA8888); }

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format) { return create(width, height, format, 0); }

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format, unsigned int depthStencilFormat) {
    auto* target = new RenderTexture();
    return autoreleaseIfInitialised(target, target->initWithWidthAndHeight(width, height, format, depthStencilFormat));
}

// Also cleans up after a failed init, so each member is tested before it is released.
RenderTexture::~RenderTexture() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depthStencilBuffer_) glDeleteRenderbuffers(1, &depthStencilBuffer_);
    if (sprite_) sprite_->release();
    if (texture_) texture_->release();
}

// Order matters here: the texture must exist before buildFramebuffer attaches it, and the
// framebuffer before the first clear. A false return leaves what was created so far to the
// destructor.
bool RenderTexture::initWithWidthAndHeight(int width, int height, PixelFormat format, unsigned int depthStencilFormat) {
    if (width < 1 || height < 1) {
        log("render texture: size %d x %d is under one pixel", width, height);
        return false;
    }
    if (format != PixelFormat::RGBA8888 && format != PixelFormat::RGBA4444) {
        log("render texture: only RGBA8888 and RGBA4444 targets exist");
        return false;
    }
    width_ = width;
    height_ = height;
    texture_ = new Texture2D();
    const Size size(static_cast<float>(width), static_cast<float>(height));
    if (!texture_->initWithData(nullptr, 0, format, width, height, size)) return false;
    // What lands here is drawn with premultiplied blending, so the content is premultiplied.
    texture_->premultipliedAlpha_ = true;
    // Any nonzero depthStencilFormat asks for the same packed 24-bit depth and 8-bit stencil
    // buffer; without it the target still tries for stencil alone.
    hasDepth_ = depthStencilFormat != 0;
    depthStencilBuffer_ = makeRenderbuffer(hasDepth_ ? GL_DEPTH24_STENCIL8_OES : GL_STENCIL_INDEX8, width, height);
    if (!buildFramebuffer()) {
        // Some drivers take colour and stencil only in packed form; a target without stencil still draws.
        glDeleteRenderbuffers(1, &depthStencilBuffer_);
        // Zero makes both buildFramebuffer and clearTarget leave stencil out. A target asked to
        // have depth gets no such fallback and fails.
        depthStencilBuffer_ = 0;
        if (hasDepth_ || !buildFramebuffer()) {
            log("render texture: GL refuses a %d x %d target", width, height);
            return false;
        }
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The texture was created without data, so its contents are undefined until this clear makes
    // them transparent.
    clearTarget(Color4F(0, 0, 0, 0));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));

    sprite_ = Sprite::createWithTexture(texture_);
    // Balances the release in the destructor.
    sprite_->retain();
    // GL stores the bottom row first, so the sprite is flipped to show the picture upright.
    sprite_->setFlippedY(true);
    // Centres the sprite in the content: a 200 x 100 target puts it at (100, 50).
    sprite_->setPosition(size.width / 2.0f, size.height / 2.0f);
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// Replaces any earlier framebuffer and puts the previous binding back on both outcomes. On failure
// framebuffer_ is 0, the state in which startPass and the public read and save methods refuse to
// work.
bool RenderTexture::buildFramebuffer() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(), 0);
    if (depthStencilBuffer_) {
        // OpenGL ES 2 has no combined attachment point, so the packed buffer is attached once for
        // depth and once for stencil.
        if (hasDepth_)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer_);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (complete) return true;
    glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = 0;
    return false;
}

// Attaches the texture's current GL name to a new framebuffer. If that fails, begin does nothing
// from then on.
void RenderTexture::gx_renderTextureChanged() {
    if (!texture_ || !buildFramebuffer()) log("render texture: cannot rebuild the framebuffer");
}

// Maps one unit to one pixel with the origin at the lower left. The old framebuffer and viewport
// go into single members, so each call needs its restoreTarget before the next one.
void RenderTexture::bindTarget() {
    Director* director = Director::getInstance();
    director->pushMatrix(MATRIX_STACK_PROJECTION);
    director->loadMatrix(MATRIX_STACK_PROJECTION, Mat4::createOrthographicOffCenter(
                                                      0, static_cast<float>(width_), 0, static_cast<float>(height_),
                                                      -1024.0f, 1024.0f));
    director->pushMatrix(MATRIX_STACK_MODELVIEW);
    director->loadIdentityMatrix(MATRIX_STACK_MODELVIEW);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &savedFramebuffer_);
    glGetIntegerv(GL_VIEWPORT, savedViewport_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

// Clears whatever framebuffer is bound, so the target must be bound first. The earlier clear
// colour is put back, while the stencil and depth write masks stay open.
void RenderTexture::clearTarget(const Color4F& color) {
    GLfloat previous[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, previous);
    glClearColor(color.r, color.g, color.b, color.a);
    GLbitfield mask = GL_COLOR_BUFFER_BIT;
    if (depthStencilBuffer_) {
        // glClear obeys the write masks; a mask left closed by earlier drawing would keep old
        // stencil values.
        glStencilMask(0xFF);
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    if (hasDepth_ && depthStencilBuffer_) {
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    glClear(mask);
    glClearColor(previous[0], previous[1], previous[2], previous[3]);
}

void RenderTexture::restoreTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(savedFramebuffer_));
    glViewport(savedViewport_[0], savedViewport_[1], savedViewport_[2], savedViewport_[3]);
    Director* director = Director::getInstance();
    director->popMatrix(MATRIX_STACK_MODELVIEW);
    director->popMatrix(MATRIX_STACK_PROJECTION);
}

void RenderTexture::begin() { startPass(false, Color4F()); }

void RenderTexture::beginWithClear(float r, float g, float b, float a) { startPass(true, Color4F(r, g, b, a)); }

// Does nothing while a pass is already open, so passes of one target do not nest.
void RenderTexture::startPass(bool clear, const Color4F& color) {
    if (!framebuffer_ || openPass_) return;
    Renderer* renderer = Director::getInstance()->getRenderer();
    Pass* pass = freeEntry(&passes_);
    pass->inUse = true;
    openPass_ = pass;
    pass->group.init(globalZOrder_);
    if (queued_) {
        // The group joins the current queue before its own queue is pushed; in the other order it
        // would be added to itself.
        renderer->addCommand(&pass->group);
        renderer->pushGroup(pass->group.getRenderQueueId());
        pass->beginCommand.init(kBeginZ);
        // Runs only when the renderer reaches it, so the clear flag and colour are captured by
        // value.
        pass->beginCommand.func = [this, clear, color] {
            bindTarget();
            if (clear) clearTarget(color);
        };
        renderer->addCommand(&pass->beginCommand);
    } else {
        bindTarget();
        if (clear) clearTarget(color);
        renderer->pushGroup(pass->group.getRenderQueueId());
    }
}

// Closes the pass opened by startPass; without an open one it does nothing.
void RenderTexture::end() {
    Pass* pass = openPass_;
    if (!pass) return;
    openPass_ = nullptr;
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (queued_) {
        pass->endCommand.init(kEndZ);
        pass->endCommand.func = [this, pass] {
            restoreTarget();
            pass->inUse = false;
        };
        // Added before popGroup so that it lands in the pass's own group, behind the drawing it
        // has to follow.
        renderer->addCommand(&pass->endCommand);
        renderer->popGroup();
    } else {
        renderer->popGroup();
        // Immediate mode draws the collected commands here, while the target is still bound;
        // restoring it earlier would send them to the previous framebuffer.
        renderer->renderGroup(pass->group.getRenderQueueId());
        restoreTarget();
        pass->inUse = false;
    }
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Renders what is already queued first, since an immediate clear would otherwise overtake
    // commands added before it.
    if (!queued_) Director::getInstance()->getRenderer()->render();
    beginWithClear(r, g, b, a);
    end();
}

// Returns tightly packed RGBA rows. GL delivers the bottom row first, so topRowFirst reverses them
// afterwards.
std::vector<unsigned char> RenderTexture::readPixels(bool topRowFirst) const {
    const size_t stride = static_cast<size_t>(width_) * 4;
    std::vector<unsigned char> pixels(stride * static_cast<size_t>(height_));
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (topRowFirst) {
        std::vector<unsigned char> row(stride);
        // Swaps rows from both ends towards the middle: with height 5, rows 0 and 4, then 1 and 3,
        // and row 2 stays.
        for (size_t top = 0, bottom = static_cast<size_t>(height_) - 1; top < bottom; ++top, --bottom) {
            std::memcpy(row.data(), &pixels[top * stride], stride);
            std::memcpy(&pixels[top * stride], &pixels[bottom * stride], stride);
            std::memcpy(&pixels[bottom * stride], row.data(), stride);
        }
    }
    return pixels;
}

// flipImage gives the top row first. The image is not autoreleased here, so the caller owns it.
Image* RenderTexture::newImage(bool flipImage) {
    if (!framebuffer_) return nullptr;
    const std::vector<unsigned char> pixels = readPixels(flipImage);
    auto* image = new Image();
    image->initWithRawData(pixels.data(), pixels.size(), width_, height_, 8, true);
    return image;
}

// Overwrites an existing image, bottom row first. Size and data length must match exactly because
// the copy writes width * height * 4 bytes into its buffer.
bool RenderTexture::readImage(Image* image) {
    if (!framebuffer_ || !image || image->getWidth() != width_ || image->getHeight() != height_ ||
        image->getDataLen() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4)
        return false;
    const std::vector<unsigned char> pixels = readPixels(false);
    std::memcpy(image->getData(), pixels.data(), pixels.size());
    return true;
}

// True means the save was queued, not that the file exists; the pixels are read when the command
// runs. A relative name goes under the writable path.
bool RenderTexture::saveToFile(const std::string& fileName, Image::Format format, bool isRGBA, SaveCallback callback) {
    if (!framebuffer_ || fileName.empty()) return false;
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->isAbsolutePath(fileName) ? fileName : files->getWritablePath() + fileName;
    Save* save = freeEntry(&saves_);
    save->inUse = true;
    save->command.init(globalZOrder_);
    // The command uses this target when it runs, so the target has to live until then.
    save->command.func = [this, save, path, format, isRGBA, callback] {
        writeFile(path, format, isRGBA, callback);
        save->inUse = false;
    };
    Director::getInstance()->getRenderer()->addCommand(&save->command);
    return true;
}

// Any format other than JPG is written as PNG. The callback runs after a failed write too, which
// is only logged, so being called does not prove the file was saved.
void RenderTexture::writeFile(const std::string& path, Image::Format format, bool isRGBA,
                              const SaveCallback& callback) {
    const std::vector<unsigned char> pixels = readPixels(true);
    const codec::FileType type = format == Image::Format::JPG ? codec::FileType::JPEG : codec::FileType::PNG;
    const bool written = codec::saveImageFile(path, type, pixels.data(), width_, height_, isRGBA);
    if (!written) log("render texture: cannot save %s", path.c_str());
    if (callback) callback(this, path);
}

// Draws only the sprite that shows the texture; filling the texture is left to begin and end.
void RenderTexture::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    sprite_->visit(renderer, transform, flags);
}

}  // namespace engine
