/*
 * Draws a texture through a triangulated outline in place of the sprite's quad. The points become
 * vertices and indices in fromPoints, setPolygonInfo adds texture coordinates and the content
 * size, and updateVertices derives the drawn copy with flips and colour applied. The unflipped
 * polygon stays untouched, so flips can be switched back and forth without accumulating. Indices
 * are shared by both vertex lists, which therefore keep the same order and length.
 */
#include "engine/nodes/PolygonSprite.h"

#include "base/Log.h"
#include "engine/nodes/Triangulation.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {

PolygonInfo PolygonInfo::fromPoints(const std::vector<Vec2>& points, const Rect& rect) {
    PolygonInfo info;
    info.rect = rect;
    // On failure the vertices stay empty, so the result still carries the rectangle but has
    // nothing to draw.
    if (!triangulateSimplePolygon(points, &info.indices)) {
        log("polygon sprite: cannot triangulate %zu points", points.size());
        return info;
    }
    info.vertices.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        info.vertices[i].vertices = Vec3(points[i].x, points[i].y, 0.0f);
        info.vertices[i].colors = Color4B::WHITE;
    }
    return info;
}

PolygonSprite* PolygonSprite::create(const std::string& filename, const std::vector<Vec2>& points, const Rect& rect) {
    Texture2D* texture = filename.empty() ? nullptr : TextureCache::getInstance()->addImage(filename);
    if (!texture) return nullptr;
    auto* sprite = new PolygonSprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithPoints(texture, points, rect));
}

bool PolygonSprite::initWithPoints(Texture2D* texture, const std::vector<Vec2>& points, const Rect& rect) {
    if (!initWithTexture(texture)) return false;
    setPolygonInfo(PolygonInfo::fromPoints(points, rect));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void PolygonSprite::setPolygonInfo(const PolygonInfo& info) {
    polygon_ = info;
    const Size textureSize = texture_ ? texture_->getContentSize() : Size::ZERO;
    const Size size = polygon_.rect.equals(Rect::ZERO) ? textureSize : polygon_.rect.size;
    // The content size has to be set before updateVertices, which mirrors within it.
    setContentSize(size);
    const float width = textureSize.width, height = textureSize.height;
    for (V3F_C4B_T2F& vertex : polygon_.vertices) {
        // In a texture of 100 x 50 points the vertex (25, 10) gets u = 0.25 and v = (50 - 10) / 50
        // = 0.8; v is turned over because the points have y up.
        vertex.texCoords.u = width > 0.0f ? vertex.vertices.x / width : 0.0f;
        vertex.texCoords.v = height > 0.0f ? (height - vertex.vertices.y) / height : 0.0f;
    }
    updateVertices();
}

void PolygonSprite::setFlippedX(bool flipped) {
    Sprite::setFlippedX(flipped);
    updateVertices();
}

void PolygonSprite::setFlippedY(bool flipped) {
    Sprite::setFlippedY(flipped);
    updateVertices();
}

void PolygonSprite::updateVertices() {
    drawn_ = polygon_.vertices;
    for (V3F_C4B_T2F& vertex : drawn_) {
        // Positions move while texture coordinates stay: at width 100, x = 25 is drawn at 75 with
        // its old u, which mirrors the picture.
        if (flippedX_) vertex.vertices.x = contentSize_.width - vertex.vertices.x;
        if (flippedY_) vertex.vertices.y = contentSize_.height - vertex.vertices.y;
    }
    updateColor();
}

void PolygonSprite::updateColor() {
    // The base call also records the colour source that Sprite::draw compares, so the polygon is
    // not recoloured at each draw.
    Sprite::updateColor();
    const Color4B color = vertexColor();
    for (V3F_C4B_T2F& vertex : drawn_) vertex.colors = color;
}

TrianglesCommand::Triangles PolygonSprite::triangles() const {
    TrianglesCommand::Triangles geometry;
    // These pointers refer to the member vectors and become stale when those are reassigned or
    // resized.
    geometry.vertices = drawn_.data();
    geometry.indices = polygon_.indices.data();
    geometry.vertexCount = static_cast<int>(drawn_.size());
    geometry.indexCount = static_cast<int>(polygon_.indices.size());
    return geometry;
}

}  // namespace engine
