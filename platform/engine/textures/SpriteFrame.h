#pragma once
#include <string>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace engine {

class Texture2D;

/// A region of a texture shown by a sprite: the rectangle in texture pixels (origin at the top-left corner,
/// y down), whether the region is stored turned 90 degrees clockwise, and for trimmed pictures the offset of
/// the region's centre from the untrimmed picture's centre (y up) and the untrimmed size. Holds a reference
/// on its texture.
class SpriteFrame : public Ref {
public:
    /// A frame on the picture file (through the texture cache); null when it cannot be loaded.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    /// A frame on the texture; null for a null texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    ~SpriteFrame() override;

    /// False for a null texture.
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);

    /// The texture (held by the frame).
    Texture2D* getTexture() const { return texture_; }
    /// Holds the new texture, drops the old one.
    void setTexture(Texture2D* texture);
    /// The region in texture pixels, y down; its size is the unturned picture's.
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    /// Whether the region is stored turned 90 degrees clockwise.
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    /// The region's centre relative to the untrimmed picture's centre, y up.
    const Vec2& getOffset() const { return offset_; }
    void setOffset(const Vec2& offset) { offset_ = offset; }
    /// The untrimmed picture's size.
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(const Size& size) { originalSize_ = size; }

private:
    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
