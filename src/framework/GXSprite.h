#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "base/Geometry.h"
#include "engine/nodes/Sprite.h"
#include "framework/GXBase.h"
#include "framework/GXProtectedNodeHost.h"

namespace engine {
class SpriteFrame;
class Texture2D;
}  // namespace engine

/// The framework's picture node: the engine's sprite joined with GXBase, the base of buttons, image views
/// and shader sprites. It remembers the file (or, in frame mode, the sprite-frame name) it shows; it can stand
/// in with the placeholder picture "base/none.png" until its picture is loaded, synchronously or on the
/// texture cache's loading thread; it switches to picture variants named by a file-name suffix (pressed,
/// disabled); and it can carry a protected node drawn above its picture and below its children of z-order
/// 0 and above.
///
/// Lifecycle as the engine's node: onEnter (touch listeners first, then the engine's, then the protected
/// node's), onEnterTransitionDidFinish, onExitTransitionDidStart, onExit (touch state dropped and listeners
/// removed first), cleanup; the protected node follows each step after the sprite.
///
/// An asynchronous request holds a reference on the sprite until its one callback, so a sprite removed
/// meanwhile lives until then. A picture set after a request was made (another load, an unload) wins over
/// the request's late arrival.
class GXSprite : public GXProtectedNodeHost<engine::Sprite>, public GXBase {
public:
    /// The picture that stands in until the real one is loaded; an asset of the game.
    static constexpr const char* kPlaceholderFile = "base/none.png";

    // Creation: autoreleased, or null when initialisation fails.
    /// An empty sprite (no texture); file name empty; counts as loaded.
    static GXSprite* create();
    /// The whole picture of the file, colours premultiplied on decoding unless `premultiplied` is false;
    /// null when the picture cannot be loaded.
    static GXSprite* create(const std::string& file, bool premultiplied);
    /// create (file, true).
    static GXSprite* spriteWithFile(const std::string& file);
    /// A sprite showing the placeholder, not loaded, that remembers the file (null: none); never null.
    static GXSprite* spriteWithoutLoad(const char* file);
    /// The frame's picture in frame mode; null for a null frame.
    static GXSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    /// The frame of that name in the sprite-frame cache, remembering the name; null when there is none.
    static GXSprite* createWithSpriteFrameName(const std::string& name);
    /// An empty sprite in frame mode, not loaded: setSpriteFileName (frame name) and loadSpriteTexture then
    /// show that frame.
    static GXSprite* createWithSpriteFrame();
    /// The whole texture, remembering the name (null: none); null for a null texture.
    static GXSprite* createWithTexture(engine::Texture2D* texture, const char* name);

    /// Cascades colour and opacity to the children and the protected node.
    GXSprite();

    // Loading hooks of the asynchronous request.
    /// The picture of a request (or of a synchronous load) arrived: shows the whole texture keeping anchor,
    /// opacity, colour and flips; the content size becomes the texture's. Null changes nothing. releaseAfter
    /// drops the request's reference.
    virtual void asyncLoadCallback(engine::Texture2D* texture, bool releaseAfter);
    /// The request failed: drops its reference; the sprite keeps what it shows and stays marked loaded.
    virtual void asyncLoadFailCallback();
    /// Shows the placeholder and marks the sprite not loaded; the file name is kept.
    virtual void loadLazySpriteTexture();

    // Initialisation.
    /// Marks the sprite loaded with the file and shows its whole picture; `premultiplied` false keeps the
    /// stored colours when this call decodes the file. False when the picture cannot be loaded.
    virtual bool initWithFile(const std::string& file, bool premultiplied);
    /// As above on the rectangle (texture pixels, y down) of the picture.
    virtual bool initWithFile(const std::string& file, const engine::Rect& rect, bool premultiplied);
    /// initWithFile (file, true).
    bool initWithFile(const std::string& file) override;
    /// initWithFile (file, rect, true).
    bool initWithFile(const std::string& file, const engine::Rect& rect) override;
    /// Remembers the name, then shows the frame of that name; false when the frame cache has none.
    bool initWithSpriteFrameName(const std::string& name) override;
    /// Marks the sprite loaded and in frame mode, then the engine's frame initialisation.
    bool initWithSpriteFrame(engine::SpriteFrame* frame) override;
    /// Every picture change ends here; it makes requests still under way stale.
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) override;
    /// The engine's whole-texture and rectangle forms, which end in the override above.
    using engine::Sprite::initWithTexture;

    // Loading.
    /// Loads the remembered picture unless the sprite is loaded (or a request is under way): a frame in frame
    /// mode, else the file, on the loading thread when async. Marks the sprite loaded at once.
    void loadSpriteTexture(bool async) override;
    /// Remembers the file, marks the sprite not loaded and loads it; premultiplied false is honoured on the
    /// synchronous path only.
    virtual void loadSpriteTexture(const std::string& file, bool async, bool premultiplied);
    /// Switches to the variant: "|" loads `extra` as the whole file, else the remembered name with the suffix
    /// and extra in front of its extension; nothing when the name does not change or none is remembered.
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) override;
    /// Switches back: "|" loads the normal file name, else the remembered name without the suffix; nothing
    /// when the name does not change or none is remembered.
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;
    /// Back to the placeholder (keeping the anchor) when loaded; the texture stays in the texture cache.
    void unloadSpriteTexture() override;

    // Measures.
    /// The content size times the x scale.
    engine::Size getContentScaleSize() override;
    /// The content rectangle through the node-to-world transform (bounding box).
    engine::Rect getContentRectInWorld() override;
    /// (0, 0, content width, content height); the default hit area.
    engine::Rect getContentRectInNode() override;

    /// GXBase's, then the disabled picture variant on or off when a disabled suffix is set (synchronously).
    void setEnabled(bool enabled, bool recursive) override;
    /// A new autoreleased GXSprite showing the same picture, with this sprite's file, flags, properties,
    /// look, protected-node content and children.
    GXBase* clone(bool copyAll, bool cloneOthers) override;

    /// Whether the real picture is loaded or requested (false while the placeholder stands in).
    bool isSpriteLoaded() const { return spriteLoaded_; }
    /// The file, or in frame mode the frame name, shown or to be shown; may be empty.
    const std::string& getSpriteFileName() const { return spriteFileName_; }
    /// Remembers the name; loads nothing.
    void setSpriteFileName(const std::string& name) { spriteFileName_ = name; }
    /// Whether the name is a frame of the sprite-frame cache rather than a file.
    bool isSpriteFrameMode() const { return spriteFrameMode_; }

    /// Adds the touch listeners, then the engine's enter, then the protected node's.
    void onEnter() override;
    /// Drops the touch state and removes the listeners, then the engine's exit, then the protected node's.
    void onExit() override;

protected:
    /// Runs the change, then puts back the anchor point, colour, opacity and flips it may have reset.
    void keepingLook(const std::function<void()>& change);

    std::string spriteFileName_;
    bool spriteLoaded_ = true;
    bool spriteFrameMode_ = false;

private:
    /// Counts picture changes; a request arriving after a later change is stale.
    uint64_t pictureSerial_ = 0;
};
