#pragma once
#include <string>

#include <vector>

#include "engine/nodes/VertexColorNode.h"
#include "engine/render/TrianglesCommand.h"
#include "engine/render/VertexTypes.h"

namespace engine {

class Sprite;
class SpriteFrame;

/// A picture drawn at any content size: with nine-slice cutting on, the cap insets (picture points, origin at
/// the top-left corner, y down) split it into nine patches whose corners keep their size while the edges and
/// the centre stretch (corners shrink evenly when the size is smaller than both caps); with cutting off, the
/// whole picture is stretched. Zero cap insets cut the picture into equal thirds. Initialising on a picture
/// makes the content size the picture's own size; colour and opacity follow the node like a sprite's.
/// A nine-slice sprite without picture draws nothing.
class Scale9Sprite : public VertexColorNode {
public:
    /// Normal colours, or grey (luminance).
    enum class State { NORMAL, GRAY };

    /// Without picture.
    static Scale9Sprite* create();
    /// The whole picture of the file; null when it cannot be loaded.
    static Scale9Sprite* create(const std::string& file);
    /// The rectangle (texture pixels, y down) of the picture; null when it cannot be loaded.
    static Scale9Sprite* create(const std::string& file, const Rect& rect);
    /// The whole picture with the cap insets; null when it cannot be loaded.
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    /// What the frame shows; null for a null frame.
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    /// What the sprite shows (its texture, rectangle and rotation); null for a sprite without texture.
    static Scale9Sprite* createWithSprite(Sprite* sprite, const Rect& capInsets = Rect::ZERO);

    Scale9Sprite();
    ~Scale9Sprite() override;
    /// Without picture; cutting off.
    bool init() override;
    /// False (nothing changed) when the picture cannot be loaded.
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    /// False for a null frame.
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    /// False for a null sprite or one without texture.
    virtual bool initWithSprite(Sprite* sprite, const Rect& capInsets = Rect::ZERO);

    virtual void setCapInsets(const Rect& insets);
    virtual const Rect& getCapInsets() const { return capInsets_; }
    virtual void setScale9Enabled(bool enabled);
    virtual bool isScale9Enabled() const { return scale9Enabled_; }
    /// The grey state draws the picture's luminance (the grey program); normal the standard program.
    virtual void setState(State state);
    State getState() const { return state_; }
    /// Follows the picture's premultiplication until set.
    virtual void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    virtual const BlendFunc& getBlendFunc() const { return blendFunc_; }
    /// The sprite holding the picture (owned by the nine-slice sprite; not in the node tree), or null.
    Sprite* getSprite() const { return sprite_; }
    /// The picture's own size; zero without picture.
    Size getOriginalSize() const;

    void setContentSize(const Size& size) override;
    /// Queues the patches; nothing without picture.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

private:
    void updateGeometry();
    void updateColors() override;

    Sprite* sprite_ = nullptr;
    Rect capInsets_;
    bool scale9Enabled_ = false;
    State state_ = State::NORMAL;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    /// A 4 x 4 grid of corners, rows bottom up (the four corners alone with cutting off).
    std::vector<V3F_C4B_T2F> vertices_;
    std::vector<unsigned short> indices_;
    TrianglesCommand command_;
};

}  // namespace engine
