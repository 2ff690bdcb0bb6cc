/*
 * Keeps a short history of a moving point and draws it as a textured ribbon. `setPosition` only
 * records the head; `update` ages the points, drops the faded ones, appends the head and sets the
 * edge positions, and `draw` fills in colours, texture coordinates and indices. Point i owns
 * `pointState_[i]`, `points_[i]` and the vertices 2i and 2i + 1, so the three arrays must be
 * changed together. Nothing is drawn until two points exist.
 */
#include "engine/nodes/MotionStreak.h"

#include <algorithm>

#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/nodes/VertexHelpers.h"
#include "engine/render/GLProgramState.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   const std::string& path) {
    auto* streak = new MotionStreak();
    return autoreleaseIfInitialised(streak, streak->initWithFade(fade, minSeg, stroke, color, path));
}

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture) {
    auto* streak = new MotionStreak();
    return autoreleaseIfInitialised(streak, streak->initWithFade(fade, minSeg, stroke, color, texture));
}

MotionStreak::MotionStreak() = default;

MotionStreak::~MotionStreak() {
    if (texture_) texture_->release();
}

bool MotionStreak::initWithFade(float fade, float minSeg, float stroke, const Color3B& color, const std::string& path) {
    Texture2D* texture = path.empty() ? nullptr : TextureCache::getInstance()->addImage(path);
    return texture && initWithFade(fade, minSeg, stroke, color, texture);
}

bool MotionStreak::initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture) {
    if (!texture || !Node::init()) return false;
    // The node stays at the origin of its parent; its position is the ribbon's head.
    Node::setPosition(Vec2::ZERO);
    setAnchorPoint(Vec2::ZERO);
    setIgnoreAnchorPointForPosition(true);
    // Until a position is set, `update` adds nothing, so the ribbon does not start with a stray
    // segment from the origin.
    headSet_ = false;
    // The share of a point's life lost per second: a fade of 0.5 s gives 2. Zero or less gives a
    // rate so high that a point is gone at the next update of ordinary length.
    fadeDelta_ = fade > 0.0f ? 1.0f / fade : 1e6f;
    minSeg_ = std::max(0.0f, minSeg);
    stroke_ = stroke;
    // Two vertices a point, 16-bit indices.
    maxPoints_ = static_cast<unsigned int>(std::clamp(fade, 0.0f, 500.0f) * 60.0f) + 2;
    pointCount_ = 0;
    // Sized once for the full capacity, so later code writes by index without growing. A fade of
    // 0.5 s gives 32 points; the limit of 500 s gives 30002 points and 60004 vertices, which still
    // fit 16-bit indices.
    pointState_.assign(maxPoints_, 0.0f);
    points_.assign(maxPoints_, Vec2::ZERO);
    vertices_.assign(static_cast<size_t>(maxPoints_) * 2, V3F_C4B_T2F());
    setColor(color);
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP));
    setTexture(texture);
    scheduleUpdate();
    return true;
}

void MotionStreak::setTexture(Texture2D* texture) {
    assignRetained(texture_, texture);
    const bool premultipliedTexture = texture_ && texture_->hasPremultipliedAlpha();
    // This replaces a blend function set earlier, so a custom one has to be set after the texture.
    blendFunc_ = premultipliedTexture ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setOpacityModifyRGB(premultipliedTexture);
}

void MotionStreak::setPosition(const Vec2& position) {
    headSet_ = true;
    head_ = position;
}

// The head is kept, so the next update starts a new ribbon at the current position.
void MotionStreak::reset() { pointCount_ = 0; }

void MotionStreak::update(float dt) {
    if (!headSet_) return;
    const float fading = dt * fadeDelta_;
    unsigned int kept = 0;
    // Compacts in place: `kept` never passes `i`, so no entry is overwritten before it has been
    // read. The vertices move too, because fast mode does not compute old edges again.
    for (unsigned int i = 0; i < pointCount_; ++i) {
        pointState_[i] -= fading;
        if (pointState_[i] <= 0.0f) continue;
        if (kept != i) {
            pointState_[kept] = pointState_[i];
            points_[kept] = points_[i];
            vertices_[kept * 2] = vertices_[i * 2];
            vertices_[kept * 2 + 1] = vertices_[i * 2 + 1];
        }
        ++kept;
    }
    pointCount_ = kept;

    // The empty case is tested first, as there is no last point to index then. When the arrays are
    // full the head is not added until an old point has faded.
    const bool farEnough = pointCount_ == 0 || points_[pointCount_ - 1].distance(head_) >= minSeg_;
    if (farEnough && pointCount_ < maxPoints_) {
        points_[pointCount_] = head_;
        pointState_[pointCount_] = 1.0f;
        ++pointCount_;
        if (fastMode_ && pointCount_ > 1) {
            // Only the new end and the point before it get edges; older edges stay as they were.
            const unsigned int last = pointCount_ - 1;
            setEdge(last, points_[last - 1], points_[last]);
            // A single point has no direction, so the first edge is set only now, from the same
            // segment as the second.
            if (last == 1) setEdge(0, points_[0], points_[1]);
        }
    }
    if (!fastMode_) rebuildEdges();
}

void MotionStreak::setEdge(unsigned int index, const Vec2& before, const Vec2& after) {
    const Vec2 along = (after - before).getNormalized();
    // The direction turned by 90 degrees and scaled to half the stroke: with stroke 10 and
    // direction (1, 0), `across` is (0, 5), and point (3, 4) gets the vertices (3, -1) and (3, 9).
    const Vec2 across = Vec2(-along.y, along.x) * (stroke_ / 2.0f);
    const Vec2& point = points_[index];
    vertices_[index * 2].vertices = Vec3(point.x - across.x, point.y - across.y, 0.0f);
    vertices_[index * 2 + 1].vertices = Vec3(point.x + across.x, point.y + across.y, 0.0f);
}

// Each point's edge lies across the direction between its neighbours, so the segments join smoothly.
void MotionStreak::rebuildEdges() {
    if (pointCount_ < 2) return;
    for (unsigned int i = 0; i < pointCount_; ++i) {
        // An end point has only one neighbour and stands in for the other itself.
        const unsigned int before = i == 0 ? 0 : i - 1;
        const unsigned int after = i + 1 < pointCount_ ? i + 1 : i;
        setEdge(i, points_[before], points_[after]);
    }
}

void MotionStreak::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (pointCount_ < 2 || !texture_ || !programState_) return;
    const Color4B base(displayedColor_, displayedOpacity_);
    const float step = 1.0f / static_cast<float>(pointCount_);
    for (unsigned int i = 0; i < pointCount_; ++i) {
        Color4B color = base;
        // A state of 0.5 at opacity 200 gives alpha 100. This must come before `premultiplied`, so
        // that the colour channels follow the faded alpha.
        color.a = static_cast<uint8_t>(std::clamp(pointState_[i], 0.0f, 1.0f) * static_cast<float>(base.a));
        color = premultiplied(color, opacityModifyRGB_);
        // Runs from 0 at the oldest point: 4 points get 0, 0.25, 0.5 and 0.75. It is computed at
        // each draw because points change index as older ones drop out.
        const float v = step * static_cast<float>(i);
        vertices_[i * 2].colors = vertices_[i * 2 + 1].colors = color;
        vertices_[i * 2].texCoords = {0.0f, v};
        vertices_[i * 2 + 1].texCoords = {1.0f, v};
    }
    indices_.clear();
    for (unsigned int i = 0; i + 1 < pointCount_; ++i) {
        const auto a = static_cast<unsigned short>(i * 2);
        // Two triangles share the diagonal from a + 1 to a + 2: the first segment gives 0-1-2 and
        // 1-3-2.
        const unsigned short segment[6] = {a, static_cast<unsigned short>(a + 1), static_cast<unsigned short>(a + 2),
                                           static_cast<unsigned short>(a + 1), static_cast<unsigned short>(a + 3),
                                           static_cast<unsigned short>(a + 2)};
        indices_.insert(indices_.end(), segment, segment + 6);
    }
    // These are pointers into the member vectors, which must stay unchanged for as long as the
    // command uses them.
    TrianglesCommand::Triangles triangles;
    triangles.vertices = vertices_.data();
    triangles.indices = indices_.data();
    triangles.vertexCount = static_cast<int>(pointCount_ * 2);
    triangles.indexCount = static_cast<int>(indices_.size());
    command_.init(globalZOrder_, texture_->getName(), programState_, blendFunc_, triangles, transform);
    renderer->addCommand(&command_);
}

}  // namespace engine
