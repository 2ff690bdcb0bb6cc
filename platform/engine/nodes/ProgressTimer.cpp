/*
 * Builds a triangle mesh that covers the visible share of a sprite's picture, as a bar or as a
 * clockwise sector. Setters store their value and call updateGeometry, which rebuilds the mesh
 * from nothing; draw merely recolours it if needed and queues it. Both shapes are worked out in
 * picture fractions from 0 to 1, and addVertex maps these to positions and texture coordinates
 * through the sprite's quad. The sprite is retained as a source of texture, quad and blend
 * function and is not added as a child.
 */
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/nodes/VertexHelpers.h"
#include "engine/render/GLProgramState.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"

namespace engine {
namespace {

Vec2 clamped01(const Vec2& v) { return Vec2(std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)); }

/// The clockwise angle from twelve o'clock of the point seen from the centre, in [0, 2 pi).
float clockAngle(const Vec2& centre, const Vec2& point) {
    // Passing x before y makes the angle start at the top and grow clockwise: a point straight to
    // the right gives atan2(1, 0), a quarter turn. The left half comes out negative and is shifted
    // by a full turn below.
    const float angle = std::atan2(point.x - centre.x, point.y - centre.y);
    return angle < 0.0f ? angle + 2.0f * kPi : angle;
}

/// Where the ray from a point inside the unit square leaves it.
Vec2 squareExit(const Vec2& from, const Vec2& direction) {
    // The nearest side in the ray's direction wins. From (0.5, 0.5) along (1, 0) t is 0.5 and the
    // exit is (1, 0.5). Components close to zero are skipped, as dividing by them would be
    // meaningless, and the final clamp removes rounding errors.
    float t = std::numeric_limits<float>::max();
    if (direction.x > 1e-6f) t = std::min(t, (1.0f - from.x) / direction.x);
    if (direction.x < -1e-6f) t = std::min(t, -from.x / direction.x);
    if (direction.y > 1e-6f) t = std::min(t, (1.0f - from.y) / direction.y);
    if (direction.y < -1e-6f) t = std::min(t, -from.y / direction.y);
    return clamped01(from + direction * t);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    return autoreleaseIfInitialised(timer, timer->init() && timer->initWithSprite(sprite));
}

ProgressTimer::ProgressTimer() = default;

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP));
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    // The reference held here is given back by the destructor.
    assignRetained(sprite_, sprite);
    setOpacityModifyRGB(sprite_ && sprite_->isOpacityModifyRGB());
    setContentSize(sprite_ ? sprite_->getContentSize() : Size::ZERO);
    updateGeometry();
}

void ProgressTimer::setPercentage(float percentage) {
    const float clamped = std::clamp(percentage, 0.0f, 100.0f);
    // An unchanged value skips the rebuild, so repeated calls with the same percentage are cheap.
    if (clamped == percentage_) return;
    percentage_ = clamped;
    updateGeometry();
}

void ProgressTimer::setType(Type type) {
    type_ = type;
    updateGeometry();
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = clamped01(midpoint);
    updateGeometry();
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = clamped01(rate);
    updateGeometry();
}

void ProgressTimer::addVertex(const Vec2& fraction) {
    const V3F_C4B_T2F_Quad& quad = sprite_->getQuad();
    const Vec3& bl = quad.bl.vertices;
    const Vec3& tr = quad.tr.vertices;
    V3F_C4B_T2F vertex;
    // Interpolating between the quad's corners keeps the offset that a trimmed sprite has inside
    // its content size.
    vertex.vertices = Vec3(bl.x + (tr.x - bl.x) * fraction.x, bl.y + (tr.y - bl.y) * fraction.y, 0);
    vertex.texCoords = texCoordAt(quad, fraction.x, fraction.y);
    vertices_.push_back(vertex);
}

void ProgressTimer::updateGeometry() {
    vertices_.clear();
    indices_.clear();
    if (sprite_ && sprite_->getTexture() && percentage_ > 0.0f) {
        if (type_ == Type::BAR) updateBar();
        else updateRadial();
    }
    // New vertices have no colour of their own from addVertex, so colouring follows each rebuild.
    refreshColors();
}

// The shown rectangle is centred on the midpoint and pushed back inside the picture where it would leave it.
void ProgressTimer::updateBar() {
    const float alpha = percentage_ / 100.0f;
    // Half the shown size per axis. At 25 percent with rate (1, 0) it is (0.125, 0.5); around
    // midpoint (0, 0) the fitted result is x from 0 to 0.25 over the full height.
    const Vec2 half = Vec2(1.0f - barChangeRate_.x + alpha * barChangeRate_.x,
                           1.0f - barChangeRate_.y + alpha * barChangeRate_.y) * 0.5f;
    Vec2 low = midpoint_ - half, high = midpoint_ + half;
    // Shifts the range without changing its length: 0.65 to 1.15 becomes 0.5 to 1. The length is
    // at most 1, so the shifted range fits.
    auto fit = [](float* lo, float* hi) {
        if (*lo < 0.0f) *hi -= *lo, *lo = 0.0f;
        if (*hi > 1.0f) *lo -= *hi - 1.0f, *hi = 1.0f;
    };
    fit(&low.x, &high.x);
    fit(&low.y, &high.y);
    // Top left, bottom left, top right, bottom right is the corner order that goes with
    // QUAD_INDICES.
    addVertex(Vec2(low.x, high.y));
    addVertex(low);
    addVertex(high);
    addVertex(Vec2(high.x, low.y));
    indices_.assign(TrianglesCommand::QUAD_INDICES, TrianglesCommand::QUAD_INDICES + 6);
}

// A fan around the midpoint: twelve o'clock, the corners the sweep has passed, the sweep's end.
void ProgressTimer::updateRadial() {
    const float sweep = 2.0f * kPi * percentage_ / 100.0f;
    const Vec2 top(midpoint_.x, 1.0f);
    Vec2 corners[4] = {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)};
    // The corner angles depend on the midpoint, and the fan needs its rim points in clockwise
    // order or its triangles would overlap.
    std::sort(std::begin(corners), std::end(corners), [this](const Vec2& a, const Vec2& b) {
        return clockAngle(midpoint_, a) < clockAngle(midpoint_, b);
    });
    addVertex(midpoint_);
    addVertex(top);
    // At 50 percent around the centre the corners at 45 and 135 degrees are passed and the sweep
    // ends at (0.5, 0), giving five vertices and three triangles. A corner exactly at the sweep is
    // left out, as the end point falls there.
    for (const Vec2& corner : corners)
        if (clockAngle(midpoint_, corner) < sweep) addVertex(corner);
    // A full sweep closes exactly on the starting point instead of relying on the rounded sine and
    // cosine of a full turn.
    addVertex(percentage_ >= 100.0f ? top : squareExit(midpoint_, Vec2(std::sin(sweep), std::cos(sweep))));
    for (size_t i = 1; i + 1 < vertices_.size(); ++i) {
        indices_.push_back(0);
        indices_.push_back(static_cast<unsigned short>(i));
        indices_.push_back(static_cast<unsigned short>(i + 1));
    }
}

void ProgressTimer::updateColors() {
    const Color4B color = vertexColorOf(*this);
    for (V3F_C4B_T2F& vertex : vertices_) vertex.colors = color;
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    // The list is empty at 0 percent and after setting a null sprite, so this check comes before
    // sprite_ is used.
    if (vertices_.empty() || !programState_) return;
    refreshColorsIfChanged();
    command_.init(globalZOrder_, sprite_->getTexture()->getName(), programState_, sprite_->getBlendFunc(),
                  trianglesOf(vertices_, indices_), transform);
    renderer->addCommand(&command_);
}

}  // namespace engine
