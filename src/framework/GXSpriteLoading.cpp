/*
 * Switches a sprite between its placeholder and its real picture, and between variants of that
 * picture named by suffix. The file name survives an unload, so loadSpriteTexture can bring the
 * picture back, and spriteLoaded_ decides whether there is anything to do. Synchronous and
 * asynchronous loads of a file both finish in asyncLoadCallback, which swaps the texture while
 * keeping the sprite's look.
 */
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXSprite.h"
#include "framework/GXSpriteDecodeScope.h"
#include "framework/GXUtils.h"

namespace {

// Only the first character is compared, so a longer suffix that starts with it counts as well.
bool isWholeFileSuffix(const std::string& suffix) { return !suffix.empty() && suffix[0] == GXBase::kWholeFileSuffix[0]; }

}  // namespace

// Runs the change between saving and restoring anchor, colour, opacity and flips, so whatever the
// change resets among these is put back.
void GXSprite::keepingLook(const std::function<void()>& change) {
    const engine::Vec2 anchor = getAnchorPoint();
    const engine::Color3B color = getColor();
    const uint8_t opacity = getOpacity();
    const bool flippedX = isFlippedX();
    const bool flippedY = isFlippedY();
    change();
    setAnchorPoint(anchor);
    setColor(color);
    setOpacity(opacity);
    setFlippedX(flippedX);
    setFlippedY(flippedY);
}

void GXSprite::loadLazySpriteTexture() {
    initWithTexture(engine::TextureCache::getInstance()->addImage(kPlaceholderFile));
    spriteLoaded_ = false;
}

void GXSprite::unloadSpriteTexture() {
    if (!spriteLoaded_) return;
    const engine::Vec2 anchor = getAnchorPoint();
    loadLazySpriteTexture();
    setAnchorPoint(anchor);
}

void GXSprite::loadSpriteTexture(bool async) {
    if (spriteLoaded_) return;
    if (spriteFrameMode_) {
        keepingLook([this] { initWithSpriteFrameName(spriteFileName_); });
        spriteLoaded_ = true;
        return;
    }
    if (!async) {
        // No reference was taken for this load, hence the false. A null texture leaves the current
        // picture, yet the sprite is marked loaded.
        asyncLoadCallback(engine::TextureCache::getInstance()->addImage(spriteFileName_), false);
        spriteLoaded_ = true;
        return;
    }
    // Marked at once, so that a second request while this one is under way is ignored.
    spriteLoaded_ = true;
    // Keeps the sprite alive until the request ends; the success and the failure callback each
    // release it once.
    retain();
    // If this request holds 5 and pictureSerial_ has reached 6 on arrival, the texture is dropped,
    // but the reference is still released.
    const uint64_t ticket = ++pictureSerial_;
    engine::TextureCache::getInstance()->addImageAsync(
        spriteFileName_,
        // A picture set since the request is newer than the one arriving: hand over nothing.
        [this, ticket](engine::Texture2D* texture) { asyncLoadCallback(ticket == pictureSerial_ ? texture : nullptr, true); },
        [this] { asyncLoadFailCallback(); });
}

void GXSprite::loadSpriteTexture(const std::string& file, bool async, bool premultiplied) {
    spriteFileName_ = file;
    // Without this, the loaded check in loadSpriteTexture would ignore the new file.
    spriteLoaded_ = false;
    if (async || premultiplied) {
        loadSpriteTexture(async);
        return;
    }
    // The switch acts on this thread only, so it is used just for the synchronous load; an
    // asynchronous one disregards the premultiplied flag.
    GXSpriteDecodeScope decode(false);
    loadSpriteTexture(false);
}

void GXSprite::asyncLoadCallback(engine::Texture2D* texture, bool releaseAfter) {
    if (texture) keepingLook([this, texture] { initWithTexture(texture); });
    // Must stay last, as it may free the sprite.
    if (releaseAfter) release();
}

void GXSprite::asyncLoadFailCallback() { release(); }

// ---- picture variants ----

void GXSprite::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) {
    // In whole-file mode the extra argument is the complete file name to load; otherwise it only
    // helps to build a name from the current one.
    if (isWholeFileSuffix(suffix)) {
        loadSpriteTexture(extra, async, true);
        return;
    }
    if (spriteFileName_.empty()) return;
    const std::string name = GXUtils::addFileSuffix(spriteFileName_, suffix, extra);
    if (name != spriteFileName_) loadSpriteTexture(name, async, true);
}

void GXSprite::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    if (isWholeFileSuffix(suffix)) {
        loadSpriteTexture(normalFile_, async, true);
        return;
    }
    if (spriteFileName_.empty()) return;
    const std::string name = GXUtils::removeFileSuffix(spriteFileName_, suffix);
    // An unchanged name means there is nothing to switch, so the picture is not loaded again.
    if (name != spriteFileName_) loadSpriteTexture(name, async, true);
}

void GXSprite::setEnabled(bool enabled, bool recursive) {
    GXBase::setEnabled(enabled, recursive);
    // Without a disabled suffix the picture stays the same. With one, the swap is synchronous and
    // concerns this sprite only; recursion is left to GXBase.
    if (!disabledSuffix_) return;
    if (enabled) loadSpriteTextureRemoveSuffix(*disabledSuffix_, false);
    else loadSpriteTextureAddSuffix(*disabledSuffix_, disabledFile_, false);
}
