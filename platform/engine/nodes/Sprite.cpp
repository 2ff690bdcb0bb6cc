/*
 * Shows a rectangle of a texture as one coloured quad. The create and init variants lead to the
 * three-argument initWithTexture, and setTextureRect then recomputes content size, corner
 * positions, texture coordinates and colours in that order. Frames and flips go through the same
 * method, so the quad stays in step with the stored rectangle, offset and flip flags. Colour
 * changes are written into the vertices when they happen, and draw checks once more before queuing
 * the command. Subclasses can replace the geometry through triangles and extend the colouring
 * through updateColor.
 */
#include "engine/nodes/Sprite.h"

#include <utility>

#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

Rect wholeTexture(const Texture2D* texture) {
    return texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
}

}  // namespace

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& filename) {
    auto* sprite = new Sprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithFile(filename));
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    auto* sprite = new Sprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithFile(filename, rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) { return createWithTexture(texture, wholeTexture(texture)); }

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    // A null texture gives no sprite here, whereas create() without arguments makes one that has
    // no texture.
    if (!texture) return nullptr;
    auto* sprite = new Sprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

Sprite::Sprite() = default;

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO, false); }

bool Sprite::initWithTexture(Texture2D* texture) { return initWithTexture(texture, wholeTexture(texture)); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    // Flips and offset are cleared before setTextureRect below, which reads them; values left from
    // an earlier use would shift or mirror the new picture.
    flippedX_ = flippedY_ = false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    unflippedOffsetFromCenter_ = Vec2::ZERO;
    offsetPosition_ = Vec2::ZERO;
    // setTextureCoords leaves the quad alone when there is no texture, so old coordinates have to
    // be wiped here.
    quad_ = V3F_C4B_T2F_Quad();
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP));
    assignRetained(texture_, texture);
    updateBlendFunc();
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // initWithTexture has reset the offset and taken the trimmed rectangle as the content size.
    // Applying the frame afterwards puts in its offset and original size.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Sprite::initWithFile(const std::string& filename) {
    if (filename.empty()) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture && initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    if (filename.empty()) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture && initWithTexture(texture, rect);
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    // The rectangle is kept, but its texture coordinates are fractions of the texture's size and
    // must be computed again for the new one.
    assignRetained(texture_, texture);
    updateBlendFunc();
    setTextureCoords();
}

void Sprite::updateBlendFunc() {
    const bool premultiplied = texture_ && texture_->hasPremultipliedAlpha();
    // Runs at each texture change and replaces a blend function set earlier. The opacity mode has
    // to match it: premultiplied textures need vertex colours that are multiplied by the opacity
    // too.
    blendFunc_ = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setOpacityModifyRGB(premultiplied);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    // Corner positions depend on the content size, so it is set before setVertexRect.
    setContentSize(untrimmedSize);
    setVertexRect();
    setTextureCoords();
    updateColor();
}

// The rectangle sits centred in the untrimmed content, moved by the frame's offset (mirrored by the flips).
void Sprite::setVertexRect() {
    // A 60 x 40 rectangle in 100 x 80 content with offset (5, -3) starts at (20 + 5, 20 - 3) =
    // (25, 17) and ends at (85, 57). Flipped in x it starts at 20 - 5 = 15.
    const Vec2 offset(flippedX_ ? -unflippedOffsetFromCenter_.x : unflippedOffsetFromCenter_.x,
                      flippedY_ ? -unflippedOffsetFromCenter_.y : unflippedOffsetFromCenter_.y);
    offsetPosition_ = Vec2(offset.x + (contentSize_.width - rect_.size.width) / 2.0f,
                           offset.y + (contentSize_.height - rect_.size.height) / 2.0f);
    const float x1 = offsetPosition_.x, y1 = offsetPosition_.y;
    const float x2 = x1 + rect_.size.width, y2 = y1 + rect_.size.height;
    quad_.bl.vertices = Vec3(x1, y1, 0);
    quad_.br.vertices = Vec3(x2, y1, 0);
    quad_.tl.vertices = Vec3(x1, y2, 0);
    quad_.tr.vertices = Vec3(x2, y2, 0);
}

void Sprite::setTextureCoords() {
    if (!texture_) return;
    const float width = static_cast<float>(texture_->getPixelsWide());
    const float height = static_cast<float>(texture_->getPixelsHigh());
    // A rotated region lies turned clockwise in the texture: its width runs down the texture.
    const float regionWidth = rectRotated_ ? rect_.size.height : rect_.size.width;
    const float regionHeight = rectRotated_ ? rect_.size.width : rect_.size.height;
    // A rectangle at (10, 20) of size 30 x 50 in a 100 x 200 texture spans 0.1 to 0.4 across and
    // 0.1 to 0.35 down. Rotated, it covers 50 x 30 texels and spans 0.1 to 0.6 across and 0.1 to
    // 0.25 down.
    float left = rect_.origin.x / width, right = (rect_.origin.x + regionWidth) / width;
    float top = rect_.origin.y / height, bottom = (rect_.origin.y + regionHeight) / height;
    if (rectRotated_) {
        // The picture's top-left corner is the region's top-right corner.
        if (flippedX_) std::swap(top, bottom);
        // The axes trade places in a rotated region: a horizontal flip swaps top and bottom, a
        // vertical one left and right.
        if (flippedY_) std::swap(left, right);
        quad_.bl.texCoords = {left, top};
        quad_.br.texCoords = {left, bottom};
        quad_.tl.texCoords = {right, top};
        quad_.tr.texCoords = {right, bottom};
    } else {
        // Flips exchange texture coordinates, while the corner positions keep their left, right,
        // bottom and top roles.
        if (flippedX_) std::swap(left, right);
        if (flippedY_) std::swap(top, bottom);
        quad_.bl.texCoords = {left, bottom};
        quad_.br.texCoords = {right, bottom};
        quad_.tl.texCoords = {left, top};
        quad_.tr.texCoords = {right, top};
    }
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // The offset and the texture go in first because setTextureRect uses both: the offset for the
    // corner positions, the texture's size for the coordinates.
    unflippedOffsetFromCenter_ = frame->getOffset();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Builds a frame from the current values instead of returning the one that was set; the
    // content size serves as the original size.
    return SpriteFrame::createWithTexture(texture_, rect_, rectRotated_, unflippedOffsetFromCenter_, contentSize_);
}

void Sprite::setFlippedX(bool flipped) {
    if (flippedX_ == flipped) return;
    flippedX_ = flipped;
    // A flip affects the trimmed offset as well as the texture coordinates, so the whole quad is
    // recomputed. Passing contentSize_ keeps the untrimmed size.
    setTextureRect(rect_, rectRotated_, contentSize_);
}

void Sprite::setFlippedY(bool flipped) {
    if (flippedY_ == flipped) return;
    flippedY_ = flipped;
    setTextureRect(rect_, rectRotated_, contentSize_);
}


void Sprite::setOpacityModifyRGB(bool modify) {
    Node::setOpacityModifyRGB(modify);
    // The mode decides whether red, green and blue are multiplied by the opacity, so the vertices
    // need new colours.
    updateColor();
}

void Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void Sprite::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    updateColor();
}

Color4B Sprite::vertexColor() const {
    const uint8_t opacity = displayedOpacity_;
    if (!opacityModifyRGB_) return Color4B(displayedColor_, opacity);
    // Red 200 at opacity 128 becomes 200 * 128 / 255 = 100, rounded down. The product is computed
    // as int, so it does not overflow a byte before the division.
    return Color4B(static_cast<uint8_t>(displayedColor_.r * opacity / 255),
                   static_cast<uint8_t>(displayedColor_.g * opacity / 255),
                   static_cast<uint8_t>(displayedColor_.b * opacity / 255), opacity);
}

void Sprite::updateColor() {
    const Color4B color = vertexColor();
    quad_.tl.colors = quad_.bl.colors = quad_.tr.colors = quad_.br.colors = color;
    // Remembers the inputs of this colouring, so that draw can tell whether they have changed
    // since.
    colorSource_ = Color4B(displayedColor_, displayedOpacity_);
    colorSourceModified_ = opacityModifyRGB_;
}

TrianglesCommand::Triangles Sprite::triangles() const {
    TrianglesCommand::Triangles geometry;
    // The four corners are read as an array starting at tl, so this depends on the member order of
    // the quad. The pointer refers to the sprite's own quad, not to a copy.
    geometry.vertices = &quad_.tl;
    geometry.indices = TrianglesCommand::QUAD_INDICES;
    geometry.vertexCount = 4;
    geometry.indexCount = 6;
    return geometry;
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!texture_ || !programState_) return;
    // Cascading switched off changes the displayed values without telling the node.
    if (colorSource_ != Color4B(displayedColor_, displayedOpacity_) || colorSourceModified_ != opacityModifyRGB_)
        updateColor();
    // triangles() is virtual, so a subclass with its own mesh is drawn by this same method.
    command_.init(globalZOrder_, texture_->getName(), programState_, blendFunc_, triangles(), transform);
    renderer->addCommand(&command_);
}

}  // namespace engine
