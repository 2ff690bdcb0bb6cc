/*
 * Creates, initialises, measures and clones picture nodes that carry a remembered name, a loaded
 * flag and a frame-mode flag beside the engine's sprite state. Most factories allocate a sprite,
 * run one initialiser and let a shared helper choose between the autorelease pool and null. The
 * file and frame initialisers set the flags before handing over to the engine, and a serial counts
 * picture changes. Cloning copies the picture first, then the flags and look, then the child
 * nodes.
 */
#include "framework/GXSprite.h"

#include "base/Ref.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "framework/GXSpriteDecodeScope.h"

GXSprite::GXSprite() {
    // Colour and opacity given to the sprite reach its children; the press effect relies on it.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

// ---- creation ----

GXSprite* GXSprite::create() { return engine::createAutoreleased<GXSprite>(); }

GXSprite* GXSprite::create(const std::string& file, bool premultiplied) {
    auto* sprite = new GXSprite();
    // The initialiser runs as an argument, so its result is known before the helper decides what
    // to return.
    return engine::autoreleaseIfInitialised(sprite, sprite->initWithFile(file, premultiplied));
}

GXSprite* GXSprite::spriteWithFile(const std::string& file) { return create(file, true); }

GXSprite* GXSprite::spriteWithoutLoad(const char* file) {
    auto* sprite = new GXSprite();
    sprite->loadLazySpriteTexture();
    // Only recorded here; a later loadSpriteTexture uses the name to replace the placeholder.
    if (file) sprite->spriteFileName_ = file;
    sprite->autorelease();
    return sprite;
}

GXSprite* GXSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = new GXSprite();
    return engine::autoreleaseIfInitialised(sprite, sprite->initWithSpriteFrame(frame));
}

GXSprite* GXSprite::createWithSpriteFrameName(const std::string& name) {
    GXSprite* sprite = createWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
    // initWithSpriteFrame receives a frame and no name, so the name has to be stored here.
    if (sprite) sprite->spriteFileName_ = name;
    return sprite;
}

GXSprite* GXSprite::createWithSpriteFrame() {
    GXSprite* sprite = create();
    if (!sprite) return nullptr;
    // No frame passes through initWithSpriteFrame here, so the mode is switched on by hand.
    sprite->spriteFrameMode_ = true;
    // Nothing is shown yet, so the first load must not be skipped.
    sprite->spriteLoaded_ = false;
    return sprite;
}

GXSprite* GXSprite::createWithTexture(engine::Texture2D* texture, const char* name) {
    if (!texture) return nullptr;
    auto* sprite = new GXSprite();
    GXSprite* created = engine::autoreleaseIfInitialised(sprite, sprite->initWithTexture(texture));
    // The loaded flag keeps its default of true, so the name serves as a label and
    // loadSpriteTexture(async) does not load it over the texture.
    if (created && name) created->spriteFileName_ = name;
    return created;
}

// ---- initialisation ----

bool GXSprite::initWithFile(const std::string& file, bool premultiplied) {
    // Flag and name are set before the engine call and remain set when the load fails.
    spriteLoaded_ = true;
    spriteFileName_ = file;
    // The scope object lives until the return expression has been evaluated, so the premultiply
    // choice covers the engine's load and ends with it.
    GXSpriteDecodeScope decode(premultiplied);
    return engine::Sprite::initWithFile(file);
}

bool GXSprite::initWithFile(const std::string& file, const engine::Rect& rect, bool premultiplied) {
    spriteLoaded_ = true;
    spriteFileName_ = file;
    GXSpriteDecodeScope decode(premultiplied);
    return engine::Sprite::initWithFile(file, rect);
}

bool GXSprite::initWithFile(const std::string& file) { return initWithFile(file, true); }

bool GXSprite::initWithFile(const std::string& file, const engine::Rect& rect) { return initWithFile(file, rect, true); }

bool GXSprite::initWithSpriteFrameName(const std::string& name) {
    spriteFileName_ = name;
    return initWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool GXSprite::initWithSpriteFrame(engine::SpriteFrame* frame) {
    spriteLoaded_ = true;
    spriteFrameMode_ = true;
    return engine::Sprite::initWithSpriteFrame(frame);
}

bool GXSprite::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) {
    // Counted before the engine runs, so a failed change moves the serial on as well. A request
    // made at serial 3 is stale once another change has made it 4.
    ++pictureSerial_;
    return engine::Sprite::initWithTexture(texture, rect, rotated);
}

// ---- measures ----

engine::Size GXSprite::getContentScaleSize() {
    const float scale = getScaleX();
    // The x scale applies to both sides: 100 x 50 with scaleX 2 and scaleY 3 gives 200 x 100.
    return engine::Size(getContentSize().width * scale, getContentSize().height * scale);
}

engine::Rect GXSprite::getContentRectInNode() {
    return engine::Rect(0.0f, 0.0f, getContentSize().width, getContentSize().height);
}

engine::Rect GXSprite::getContentRectInWorld() {
    // The result is axis-aligned, so an unscaled 100 x 100 sprite turned by 45 degrees measures
    // about 141 x 141.
    return engine::RectApplyTransform(getContentRectInNode(), getNodeToWorldTransform());
}

// ---- cloning ----

GXBase* GXSprite::clone(bool copyAll, bool cloneOthers) {
    // create() is static and makes a plain GXSprite, so a subclass needs its own clone to keep its
    // type.
    GXSprite* copy = create();
    if (!copy) return nullptr;
    // The same part of the texture, so a frame of a sheet stays that frame rather than the whole sheet.
    if (getTexture()) copy->engine::Sprite::initWithSpriteFrame(getSpriteFrame());
    // Copied after the picture is set. The engine's initialiser was called by its qualified name,
    // because the override would mark the copy loaded and in frame mode; a source still showing
    // its placeholder must give a copy that is not loaded either.
    copy->spriteFileName_ = spriteFileName_;
    copy->spriteLoaded_ = spriteLoaded_;
    copy->spriteFrameMode_ = spriteFrameMode_;
    copyProperties(this, copy, copyAll);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->setBlendFunc(getBlendFunc());
    copy->setFlippedX(isFlippedX());
    copy->setFlippedY(isFlippedY());
    if (protectedNode_) cloneSubNodes(protectedNode_, copy->getProtectedNode(), copyAll, cloneOthers);
    cloneSubNodes(this, copy, copyAll, cloneOthers);
    return copy;
}

// ---- engine hooks: the touch listeners come first ----

void GXSprite::onEnter() {
    doOnEnter();
    GXProtectedNodeHost::onEnter();
}

void GXSprite::onExit() {
    doOnExit();
    GXProtectedNodeHost::onExit();
}
