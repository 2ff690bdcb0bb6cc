#pragma once
#include <string>

#include "engine/Node.h"
#include "engine/render/TrianglesCommand.h"
#include "engine/render/VertexTypes.h"

namespace engine {

class GLProgram;
class GLProgramState;
class SpriteFrame;
class Texture2D;

/// A node that draws a rectangle of a texture as one quad (`getQuad`), batched with its neighbours.
///
/// Initialising on a texture (every init form ends in the three-argument `initWithTexture`) resets: the
/// texture and rectangle, the content size (the rectangle's size), anchor (0.5, 0.5), both flips off, the
/// trimming offset, the standard world-space program, and the blend function and opacity-modifies-RGB,
/// which follow the texture: premultiplied pictures blend {ONE, ONE_MINUS_SRC_ALPHA} with opacity applied
/// to the colour, others {SRC_ALPHA, ONE_MINUS_SRC_ALPHA}. Position, scale, rotation, colour, opacity and
/// children are kept. A sprite without a texture draws nothing.
class Sprite : public Node {
public:
    /// An empty sprite (no texture, zero size).
    static Sprite* create();
    /// The whole picture of the file; null (logged by the texture cache) when it cannot be loaded, and null
    /// without a log line for an empty name.
    static Sprite* create(const std::string& filename);
    /// The rectangle (texture pixels, y down) of the picture; null as above.
    static Sprite* create(const std::string& filename, const Rect& rect);
    /// The whole texture; null for a null texture.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    /// Null for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// The frame of that name in the sprite-frame cache; null when there is none.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    /// Not initialised; `create` and the init calls finish it.
    Sprite();
    ~Sprite() override;

    /// Empty sprite: `initWithTexture(nullptr, Rect::ZERO, false)`.
    bool init() override;
    /// The whole texture (a null texture gives an empty sprite).
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    /// The reset described on the class; true also for a null texture (empty sprite).
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    /// False for a null frame.
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    /// False when the sprite-frame cache has no frame of that name.
    virtual bool initWithSpriteFrameName(const std::string& name);
    /// False when the picture cannot be loaded (the sprite is left as it was); an empty name fails quietly.
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);

    /// Shows another texture with the current rectangle; the blend function and opacity-modifies-RGB follow
    /// the new texture. Holds a reference on it.
    virtual void setTexture(Texture2D* texture);
    virtual Texture2D* getTexture() const { return texture_; }
    /// The rectangle (texture pixels, y down); the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    /// The rectangle, stored turned 90 degrees clockwise when rotated, in an untrimmed picture of the size.
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    /// Texture, rectangle, rotation, trimming offset and untrimmed size of the frame; null is ignored.
    virtual void setSpriteFrame(SpriteFrame* frame);
    /// The frame of that name in the sprite-frame cache; nothing changes when there is none.
    virtual void setSpriteFrame(const std::string& name);
    /// A new autoreleased frame of what the sprite shows; null without a texture.
    virtual SpriteFrame* getSpriteFrame() const;

    /// Mirrors the picture left to right (texture coordinates and trimming offset).
    virtual void setFlippedX(bool flipped);
    /// Mirrors the picture top to bottom.
    virtual void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    /// Source and destination factors; kept until the next texture change or texture initialisation.
    virtual void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    virtual const BlendFunc& getBlendFunc() const { return blendFunc_; }

    /// The four vertices in the sprite's own space, colours included.
    const V3F_C4B_T2F_Quad& getQuad() const { return quad_; }
    /// Where the rectangle's bottom-left corner sits in the content (trimmed pictures).
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    /// Whether opacity also scales the vertex colour (premultiplied pictures).
    void setOpacityModifyRGB(bool modify) override;
    /// The engine's cascades, then the vertex colours.
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    /// Queues the sprite's triangles command; nothing without a texture or program state.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    /// Recomputes vertex colours from the displayed colour and opacity.
    virtual void updateColor();
    /// The vertex colour every vertex gets.
    Color4B vertexColor() const;
    /// Sets blend function and opacity-modifies-RGB from the texture.
    void updateBlendFunc();
    /// The geometry the draw submits; the quad by default.
    virtual TrianglesCommand::Triangles triangles() const;

    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rectRotated_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    /// Trimming offset of the frame (y up), before the flips.
    Vec2 unflippedOffsetFromCenter_;
    Vec2 offsetPosition_;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    V3F_C4B_T2F_Quad quad_;
    TrianglesCommand command_;

private:
    void setVertexRect();
    void setTextureCoords();
    /// Displayed colour and opacity the vertex colours were made from.
    Color4B colorSource_;
    bool colorSourceModified_ = false;
};

}  // namespace engine
