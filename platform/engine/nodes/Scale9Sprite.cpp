/*
 * Turns a picture into a mesh at the node's content size, either one stretched quad or a grid of
 * nine patches. The init methods lead to initWithSprite, which takes a private sprite as the
 * source of texture and quad, and adopts its blend function and size. Later changes to the insets,
 * the size or the cutting mode rebuild the mesh through updateGeometry, while the state just swaps
 * the shader program. draw recolours the stored mesh if needed and queues it.
 */
#include "engine/nodes/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/nodes/VertexHelpers.h"
#include "engine/render/GLProgramState.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"

namespace engine {
namespace {

/// The lengths of the two caps of one axis, shrunk evenly when they do not fit into the drawn length.
void fitCaps(float length, float* first, float* second) {
    // Caps of 20 and 40 in a length of 30 are scaled by 30 / 60 to 10 and 20, keeping their
    // proportion. The check for caps of zero or less also prevents a division by zero when the
    // length is negative.
    const float caps = *first + *second;
    if (caps <= length || caps <= 0.0f) return;
    *first *= length / caps;
    *second *= length / caps;
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() { return createAutoreleased<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    auto* sprite = new Scale9Sprite();
    return autoreleaseIfInitialised(sprite, sprite->init() && sprite->initWithFile(file));
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect) {
    auto* sprite = new Scale9Sprite();
    return autoreleaseIfInitialised(sprite, sprite->init() && sprite->initWithFile(file, rect));
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    Scale9Sprite* sprite = create(file);
    // create(file) has already built the mesh with the default insets; this call rebuilds it with
    // the given ones.
    if (sprite) sprite->setCapInsets(capInsets);
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    return autoreleaseIfInitialised(sprite, sprite->init() && sprite->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSprite(Sprite* picture, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    return autoreleaseIfInitialised(sprite, sprite->init() && sprite->initWithSprite(picture, capInsets));
}

Scale9Sprite::Scale9Sprite() = default;

Scale9Sprite::~Scale9Sprite() {
    if (sprite_) sprite_->release();
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Installs the shader program, without which draw returns early.
    setState(State::NORMAL);
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& file) {
    Sprite* picture = Sprite::create(file);
    // Files bring no insets along, so those already set on the node are kept.
    return picture && initWithSprite(picture, capInsets_);
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Sprite* picture = Sprite::create(file, rect);
    return picture && initWithSprite(picture, capInsets_);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    Sprite* picture = Sprite::createWithSpriteFrame(frame);
    return picture && initWithSprite(picture, capInsets);
}

bool Scale9Sprite::initWithSprite(Sprite* picture, const Rect& capInsets) {
    // Rejected before any member changes, so a failed call leaves the previous picture in place.
    if (!picture || !picture->getTexture()) return false;
    // A sprite of its own, so that later changes to the caller's sprite do not reach the patches.
    Sprite* own = Sprite::createWithTexture(picture->getTexture(), picture->getTextureRect(),
                                            picture->isTextureRectRotated());
    if (!own) return false;
    // The new sprite is retained here and released by the destructor. Since it is built from the
    // rectangle alone, a trimmed frame's offset and untrimmed size are not carried over.
    assignRetained(sprite_, own);
    blendFunc_ = sprite_->getBlendFunc();
    setOpacityModifyRGB(sprite_->isOpacityModifyRGB());
    capInsets_ = capInsets;
    // The base version is called on purpose: the override would rebuild the mesh once more before
    // the call below. The picture must already be assigned, as getOriginalSize reads it.
    Node::setContentSize(getOriginalSize());
    updateGeometry();
    return true;
}

Size Scale9Sprite::getOriginalSize() const { return sprite_ ? sprite_->getContentSize() : Size::ZERO; }

void Scale9Sprite::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    updateGeometry();
}

void Scale9Sprite::setScale9Enabled(bool enabled) {
    scale9Enabled_ = enabled;
    updateGeometry();
}

void Scale9Sprite::setState(State state) {
    state_ = state;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(
        state == State::GRAY ? GLProgramCache::SHADER_UI_GRAY_SCALE : GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP));
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    updateGeometry();
}

// Corner grid: columns at the picture's cap lines, drawn at the content's (caps keep their size).
void Scale9Sprite::updateGeometry() {
    vertices_.clear();
    indices_.clear();
    // Until a picture is set, size and inset changes are merely stored.
    if (!sprite_) return;
    const V3F_C4B_T2F_Quad& quad = sprite_->getQuad();
    const float w = contentSize_.width, h = contentSize_.height;
    // x and y are node positions, fx and fy picture fractions counted from the bottom left. The
    // colour is a placeholder until refreshColors runs.
    auto addVertex = [&](float x, float y, float fx, float fy) {
        vertices_.push_back({Vec3(x, y, 0), Color4B(), texCoordAt(quad, fx, fy)});
    };
    if (!scale9Enabled_) {
        addVertex(0, h, 0, 1);
        addVertex(0, 0, 0, 0);
        addVertex(w, h, 1, 1);
        addVertex(w, 0, 1, 0);
        indices_.assign(TrianglesCommand::QUAD_INDICES, TrianglesCommand::QUAD_INDICES + 6);
        refreshColors();
        return;
    }
    const Size picture = sprite_->getTextureRect().size;
    // The sizes are divisors further down; an empty picture leaves the mesh empty and draws
    // nothing.
    if (picture.width <= 0 || picture.height <= 0) return;
    // Zero insets cut the picture into equal thirds.
    const Rect insets = capInsets_ == Rect::ZERO
                            ? Rect(picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3)
                            : capInsets_;
    // For a picture of 90 x 90 the insets (30, 20, 30, 40) give left 30, right 30, top 20 and
    // bottom 30. The far caps are limited to what the near ones leave, so the cut lines cannot
    // cross even when insets reach outside the picture.
    float left = std::clamp(insets.origin.x, 0.0f, picture.width);
    float right = std::clamp(picture.width - insets.origin.x - insets.size.width, 0.0f, picture.width - left);
    float top = std::clamp(insets.origin.y, 0.0f, picture.height);
    float bottom = std::clamp(picture.height - insets.origin.y - insets.size.height, 0.0f, picture.height - top);
    // The fractions are taken before the caps are shrunk, so a squeezed corner still shows its
    // whole piece of the picture. fy runs upwards while the insets count downwards, hence bottom
    // comes first.
    const float fx[4] = {0, left / picture.width, 1 - right / picture.width, 1};
    const float fy[4] = {0, bottom / picture.height, 1 - top / picture.height, 1};
    // With caps of 30 and 30, width 200 gives the columns 0, 30, 170 and 200. Width 40 shrinks the
    // caps to 20 each and gives 0, 20, 20 and 40, so the middle column has no width.
    fitCaps(w, &left, &right);
    fitCaps(h, &bottom, &top);
    const float xs[4] = {0, left, w - right, w};
    const float ys[4] = {0, bottom, h - top, h};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) addVertex(xs[column], ys[row], fx[column], fy[row]);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // The index of the patch's bottom-left corner; adding 1 goes right and adding 4 goes
            // up one row. Row 1, column 2 starts at 6 and yields the triangles 10, 6, 11 and 7,
            // 11, 6.
            const auto bl = static_cast<unsigned short>(row * 4 + column);
            for (const int corner : {4, 0, 5, 1, 5, 0}) indices_.push_back(static_cast<unsigned short>(bl + corner));
        }
    refreshColors();
}

void Scale9Sprite::updateColors() {
    const Color4B color = vertexColorOf(*this);
    for (V3F_C4B_T2F& vertex : vertices_) vertex.colors = color;
}

void Scale9Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!sprite_ || vertices_.empty() || !programState_) return;
    refreshColorsIfChanged();
    // The node's own blend function is used, so one given to setBlendFunc holds until the next
    // initWithSprite.
    command_.init(globalZOrder_, sprite_->getTexture()->getName(), programState_, blendFunc_,
                  trianglesOf(vertices_, indices_), transform);
    renderer->addCommand(&command_);
}

}  // namespace engine
