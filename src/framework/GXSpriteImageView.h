#pragma once
#include <string>

#include "base/Geometry.h"
#include "framework/GXSprite.h"

namespace engine {
class Scale9Sprite;
class Texture2D;
}  // namespace engine

/// A framework sprite that draws its picture through the engine's nine-slice sprite, kept in its protected
/// node at (0, 0) with anchor (0, 0), so that the picture fills the view's content size: stretched by scaling
/// with nine-slice cutting off, cut at the cap insets with it on. The view's own sprite texture stays empty.
/// With keepContentSize the view keeps the size last set on it when its picture changes. The base of buttons.
///
/// Every load is synchronous (the asynchronous flag has no effect); a missing file leaves the view without a
/// picture, marked loaded.
class GXSpriteImageView : public GXSprite {
public:
    /// An autoreleased view of the file (`premultiplied` false keeps stored colours on decoding); null only
    /// when the engine sprite cannot be initialised.
    static GXSpriteImageView* create(const std::string& file, bool premultiplied);

    /// The engine sprite without texture, then a new nine-slice sprite; cascades colour and opacity.
    bool init() override;
    /// init, then the nine-slice sprite's picture from the file and loadTextureAfter; false only when init fails.
    bool initWithFile(const std::string& file, bool premultiplied) override;
    /// As above on the rectangle (texture pixels, y down) of the picture.
    bool initWithFile(const std::string& file, const engine::Rect& rect, bool premultiplied) override;
    /// The forms without the premultiplied flag, which end in the overrides above.
    using GXSprite::initWithFile;

    /// The placeholder in the nine-slice sprite, the view at its size (not recorded), not loaded.
    void loadLazySpriteTexture() override;
    /// Unless loaded: a new nine-slice sprite on the remembered file, then loadTextureAfter.
    void loadSpriteTexture(bool async) override;
    /// The form that names the file, which ends in the override above.
    using GXSprite::loadSpriteTexture;
    /// The view never requests a picture; a request's reference is still dropped.
    void asyncLoadCallback(engine::Texture2D* texture, bool releaseAfter) override;
    /// Marks the view loaded with the file; the view takes the picture's size unless it keeps a size, which
    /// the picture is then fitted to. The nine-slice sprite is set to white at full opacity. Always true.
    virtual bool loadTextureAfter(const std::string& file);
    /// The nine-slice sprite's grey or normal state, then GXBase's.
    void setGrayEnabled(bool gray, bool recursive) override;

    /// Records the size and takes it unless a size is kept (then the kept one stays); fits the picture.
    void setContentSize(const engine::Size& size) override;
    /// Passed to the nine-slice sprite.
    void setBlendFunc(const engine::BlendFunc& blend) override;
    /// Nine-slice cutting on or off; fits the picture again.
    void setScale9Enabled(bool enabled);
    /// Whether nine-slice cutting is on.
    bool isScale9Enabled() const { return scale9Enabled_; }
    /// The cap insets (picture points from the top-left corner) for the nine-slice sprite.
    void setCapInsets(const engine::Rect& insets);
    const engine::Rect& getCapInsets() const { return capInsets_; }
    /// Whether a size set on the view is kept when its picture changes.
    void keepContentSize(bool keep) { keepSize_ = keep; }
    /// The nine-slice sprite drawing the picture (owned by the protected node); null before init.
    engine::Scale9Sprite* getScale9Sprite() const { return scale9Sprite_; }

    /// A new autoreleased view of the same file (unloaded when this one is), size, properties, look, cutting
    /// and children.
    GXBase* clone(bool copyAll, bool cloneOthers) override;

protected:
    /// Replaces the nine-slice sprite by a new empty one with the view's cutting and insets.
    void initScale9Sprite();
    /// Fits the nine-slice sprite to the view's content size: sliced to it with cutting on, scaled otherwise.
    void refreshScale9Sprite();

    engine::Scale9Sprite* scale9Sprite_ = nullptr;
    bool scale9Enabled_ = false;
    engine::Rect capInsets_;
    bool keepSize_ = false;
    engine::Size keptContentSize_;
};
