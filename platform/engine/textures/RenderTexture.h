#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/render/RenderCommand.h"
#include "engine/textures/Image.h"
#include "engine/textures/PixelFormat.h"

namespace engine {

class Sprite;
class Texture2D;

/// An off-screen target: a texture of whole pixels with its framebuffer, and a display sprite that shows
/// the content upright. The node's content size is the texture's size and its anchor (0.5, 0.5), so by
/// default it is centred on its position; the sprite fills the content rectangle.
///
/// Between `begin` and `end`, whatever is drawn lands in the texture at one point per pixel, the texture's
/// bottom-left corner at the world origin (a node visited with no parent transform at position (x, y)
/// draws at pixel (x, y), y up). Every target also has a stencil buffer (clipping works inside it); the
/// depth-stencil option adds 24-bit depth with 8-bit stencil. Fresh content is transparent black.
///
/// Queued mode (the default): begin, the drawing and end become renderer commands, executed in order when
/// the renderer runs (also inside a node's draw, and for several targets in one frame). Immediate mode: the
/// framebuffer is bound at `begin`, what is queued between begin and end is drawn at `end`, then the previous
/// framebuffer is bound again; `clear` first flushes the renderer so earlier queued drawing lands first.
/// Switch modes outside begin/end only. The render texture must live until its queued commands have run.
class RenderTexture : public Node {
public:
    /// Called after a save with the render texture and the written path.
    using SaveCallback = std::function<void(RenderTexture*, const std::string&)>;

    /// RGBA8888 without depth; null (logged) when a side is under 1 pixel or GL refuses the target.
    static RenderTexture* create(int width, int height);
    /// RGBA8888 or RGBA4444 without depth.
    static RenderTexture* create(int width, int height, PixelFormat format);
    /// A non-zero `depthStencilFormat` (GL_DEPTH24_STENCIL8) adds 24-bit depth with 8-bit stencil.
    static RenderTexture* create(int width, int height, PixelFormat format, unsigned int depthStencilFormat);
    /// Deletes the framebuffer; the texture lives on while sprites hold it.
    ~RenderTexture() override;

    /// Formats RGBA8888 and RGBA4444 (others fail); false (logged) as for `create`.
    virtual bool initWithWidthAndHeight(int width, int height, PixelFormat format, unsigned int depthStencilFormat);

    /// Starts drawing into the texture, keeping its content.
    virtual void begin();
    /// Starts drawing after filling the texture with the colour (components 0..1; depth and stencil cleared).
    virtual void beginWithClear(float r, float g, float b, float a);
    /// Ends drawing into the texture (immediate mode: draws what was queued since `begin`, then unbinds).
    virtual void end();
    /// Fills the texture with the colour (a begin with clear and an end).
    virtual void clear(float r, float g, float b, float a);

    /// Queued (true, the default) or immediate rendering; see the class comment.
    void setQueueRenderMode(bool queued) { queued_ = queued; }
    bool isQueueRenderMode() const { return queued_; }

    /// The display sprite (held by the render texture); its blend function, filtering and transform are the
    /// caller's to change. Sprites made on its texture keep the texture alive after the render texture.
    Sprite* getSprite() const { return sprite_; }

    /// The pixels drawn so far (callers flush the renderer first) in a new image the caller owns (release it):
    /// top row first when flipped, bottom row first otherwise; marked premultiplied. Null without a target.
    Image* newImage(bool flipImage = true);
    /// Reads the pixels, bottom row first, into an image of exactly the texture's size; false otherwise.
    bool readImage(Image* image);
    /// At the next rendering pass (in order with the queued drawing) writes the content upright as PNG (with
    /// alpha unless `isRGBA` is false) or JPEG, then calls the callback with the written path. A relative
    /// name lands in the writable folder. True once queued.
    bool saveToFile(const std::string& fileName, Image::Format format = Image::Format::PNG, bool isRGBA = true,
                    SaveCallback callback = nullptr);

    /// After the texture's storage was replaced (`Texture2D::gx_replaceTextureFromImage`), builds a new
    /// framebuffer on the current texture, then binds the previously bound framebuffer again.
    void gx_renderTextureChanged();

    /// Shows the content through the display sprite.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

private:
    /// Commands of one begin..end; reused once they have run.
    struct Pass {
        GroupCommand group;
        CustomCommand beginCommand;
        CustomCommand endCommand;
        bool inUse = false;
    };
    struct Save {
        CustomCommand command;
        bool inUse = false;
    };

    void startPass(bool clear, const Color4F& color);
    bool buildFramebuffer();
    void bindTarget();
    void clearTarget(const Color4F& color);
    void restoreTarget();
    std::vector<unsigned char> readPixels(bool topRowFirst) const;
    void writeFile(const std::string& path, Image::Format format, bool isRGBA, const SaveCallback& callback);

    int width_ = 0;
    int height_ = 0;
    Texture2D* texture_ = nullptr;
    Sprite* sprite_ = nullptr;
    unsigned int framebuffer_ = 0;
    unsigned int depthStencilBuffer_ = 0;
    bool hasDepth_ = false;
    bool queued_ = true;
    int savedFramebuffer_ = 0;
    int savedViewport_[4] = {0, 0, 0, 0};
    std::deque<Pass> passes_;
    Pass* openPass_ = nullptr;
    std::deque<Save> saves_;
};

}  // namespace engine
