/*
 * Shows a picture through an inner nine-slice sprite and keeps that sprite fitted to the view's
 * content size. Loading fills the inner sprite first, and loadTextureAfter then records the file
 * and settles the size, either the picture's or the kept one. Size and cutting changes end in
 * refreshScale9Sprite, which slices or scales the picture to fit. The view stores its cutting and
 * insets itself, because initScale9Sprite replaces the inner sprite and must hand them to the new
 * one.
 */
#include "framework/GXSpriteImageView.h"

#include "base/Ref.h"
#include "engine/nodes/Scale9Sprite.h"
#include "framework/GXSpriteDecodeScope.h"

namespace {

// Both sides must be zero: a size of 0 by 10 counts as set.
bool isZero(const engine::Size& size) { return size.width == 0.0f && size.height == 0.0f; }

}  // namespace

GXSpriteImageView* GXSpriteImageView::create(const std::string& file, bool premultiplied) {
    auto* view = new GXSpriteImageView();
    return engine::autoreleaseIfInitialised(view, view->initWithFile(file, premultiplied));
}

// ---- initialisation and loading ----

bool GXSpriteImageView::init() {
    if (!GXSprite::init()) return false;
    initScale9Sprite();
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool GXSpriteImageView::initWithFile(const std::string& file, bool premultiplied) {
    if (!init()) return false;
    {
        // The inner block ends the scope right after decoding, so its lock is not held while the
        // view is sized.
        GXSpriteDecodeScope decode(premultiplied);
        scale9Sprite_->initWithFile(file);
    }
    return loadTextureAfter(file);
}

bool GXSpriteImageView::initWithFile(const std::string& file, const engine::Rect& rect, bool premultiplied) {
    if (!init()) return false;
    {
        GXSpriteDecodeScope decode(premultiplied);
        scale9Sprite_->initWithFile(file, rect);
    }
    return loadTextureAfter(file);
}

void GXSpriteImageView::initScale9Sprite() {
    // The protected node owns the inner sprite, so the old one is taken out of it before the
    // pointer is overwritten.
    if (scale9Sprite_) scale9Sprite_->removeFromParent();
    scale9Sprite_ = engine::Scale9Sprite::create();
    scale9Sprite_->setAnchorPoint(engine::Vec2::ZERO);
    scale9Sprite_->setScale9Enabled(scale9Enabled_);
    scale9Sprite_->setCapInsets(capInsets_);
    scale9Sprite_->setCascadeColorEnabled(true);
    scale9Sprite_->setCascadeOpacityEnabled(true);
    getProtectedNode()->addChild(scale9Sprite_);
}

void GXSpriteImageView::loadLazySpriteTexture() {
    scale9Sprite_->initWithFile(kPlaceholderFile);
    // Calls the engine's setter directly, since the override could record the placeholder's size
    // as the kept one or put the kept size back.
    engine::Sprite::setContentSize(scale9Sprite_->getContentSize());
    // A scale left from the last picture would draw the placeholder at another size than the view's.
    refreshScale9Sprite();
    spriteLoaded_ = false;
}

void GXSpriteImageView::loadSpriteTexture(bool /*async*/) {
    // The new inner sprite below replaces the one that shows the placeholder.
    if (spriteLoaded_) return;
    initScale9Sprite();
    scale9Sprite_->initWithFile(spriteFileName_);
    loadTextureAfter(spriteFileName_);
}

void GXSpriteImageView::asyncLoadCallback(engine::Texture2D* /*texture*/, bool releaseAfter) {
    if (releaseAfter) release();
}

bool GXSpriteImageView::loadTextureAfter(const std::string& file) {
    spriteLoaded_ = true;
    spriteFileName_ = file;
    // With a kept size of 200 by 100, a 50 by 50 picture leaves the view at 200 by 100; without
    // one the view becomes 50 by 50.
    if (!keepSize_ || isZero(keptContentSize_)) engine::Sprite::setContentSize(scale9Sprite_->getContentSize());
    else setContentSize(keptContentSize_);
    // The view's own colour and opacity reach the inner sprite by cascading, so it stays neutral
    // itself.
    scale9Sprite_->setColor(engine::Color3B::WHITE);
    scale9Sprite_->setOpacity(255);
    return true;
}

// ---- size, cutting and look ----

void GXSpriteImageView::setContentSize(const engine::Size& size) {
    // While a size is kept, another one is ignored: after 200 by 100, asking for 50 by 50 changes
    // nothing. Call keepContentSize(false) first to resize. A kept size of zero means none was
    // set, so the first size is still accepted.
    if (!keepSize_ || isZero(keptContentSize_)) {
        keptContentSize_ = size;
        engine::Sprite::setContentSize(size);
    } else {
        // Kept: the view returns to the kept size (an unload may have given it the placeholder's).
        engine::Sprite::setContentSize(keptContentSize_);
    }
    refreshScale9Sprite();
}

void GXSpriteImageView::refreshScale9Sprite() {
    // A size can be set before init has made the inner sprite.
    if (!scale9Sprite_) return;
    if (scale9Enabled_) {
        // Clears the scale that plain stretching may have left, which would otherwise multiply the
        // sliced size.
        scale9Sprite_->setScale(1.0f);
        scale9Sprite_->setContentSize(getContentSize());
        return;
    }
    const engine::Size picture = scale9Sprite_->getOriginalSize();
    scale9Sprite_->setContentSize(picture);
    if (picture.width == 0.0f || picture.height == 0.0f) return;
    // A 50 by 50 picture in a 200 by 100 view is scaled by 4 across and 2 down. The check above
    // keeps an empty picture from dividing by zero.
    scale9Sprite_->setScale(getContentSize().width / picture.width, getContentSize().height / picture.height);
}

void GXSpriteImageView::setScale9Enabled(bool enabled) {
    scale9Enabled_ = enabled;
    scale9Sprite_->setScale9Enabled(enabled);
    refreshScale9Sprite();
}

void GXSpriteImageView::setCapInsets(const engine::Rect& insets) {
    capInsets_ = insets;
    scale9Sprite_->setCapInsets(insets);
}

void GXSpriteImageView::setBlendFunc(const engine::BlendFunc& blend) { scale9Sprite_->setBlendFunc(blend); }

void GXSpriteImageView::setGrayEnabled(bool gray, bool recursive) {
    scale9Sprite_->setState(gray ? engine::Scale9Sprite::State::GRAY : engine::Scale9Sprite::State::NORMAL);
    GXSprite::setGrayEnabled(gray, recursive);
}

// ---- cloning ----

GXBase* GXSpriteImageView::clone(bool copyAll, bool cloneOthers) {
    // A view with no file name counts as made in code rather than unloaded, so its clone gets init
    // alone and no placeholder.
    const bool unloaded = !spriteFileName_.empty() && !spriteLoaded_;
    auto* made = new GXSpriteImageView();
    GXSpriteImageView* view = engine::autoreleaseIfInitialised(
        made, spriteFileName_.empty() || unloaded ? made->init() : made->initWithFile(spriteFileName_, true));
    if (!view) return nullptr;
    if (unloaded) {
        // Like this view, it shows the placeholder until it is loaded.
        view->loadLazySpriteTexture();
        view->spriteFileName_ = spriteFileName_;
        view->keptContentSize_ = keptContentSize_;
    } else if (!isZero(keptContentSize_)) {
        // A view made in code and never sized recorded zero; its clone keeps its picture's size instead.
        view->setContentSize(keptContentSize_);
    }
    copyProperties(this, view, copyAll);
    view->setOpacity(getOpacity());
    view->setColor(getColor());
    view->setBlendFunc(scale9Sprite_->getBlendFunc());
    // Copied only after the sizing above: the new view still has keeping off there, so
    // setContentSize records and takes the size.
    view->keepSize_ = keepSize_;
    view->setCapInsets(capInsets_);
    // Comes after the insets and the size, because it also fits the picture again.
    view->setScale9Enabled(scale9Enabled_);
    cloneSubNodes(this, view, copyAll, cloneOthers);
    return view;
}
