#pragma once
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"

namespace engine {

/// Triangles with their texture rectangle: what a polygon sprite draws instead of a quad.
struct PolygonInfo {
    /// The texture rectangle in points; the zero rectangle stands for the whole texture.
    Rect rect;
    std::vector<V3F_C4B_T2F> vertices;
    std::vector<unsigned short> indices;

    /// The triangulated polygon: one white vertex per point (z = 0; texture coordinates are set by the sprite)
    /// and the triangle indices; no indices (logged) when the points cannot be triangulated.
    static PolygonInfo fromPoints(const std::vector<Vec2>& points, const Rect& rect);
};

/// A sprite that draws a texture through a triangle list. Its content size is the rectangle's size (the
/// texture's for the zero rectangle), and a vertex at (x, y) of its own space shows the texture point x from
/// the left edge and y above the bottom edge: u = x / W, v = (H - y) / H for a texture of W x H points (0 when
/// the texture is missing or has no size). Drawn as a triangles command, batched like quads; the flips
/// mirror the vertices within the content size.
class PolygonSprite : public Sprite {
public:
    /// The polygon (points in texture points, y up) on the picture file; null when it cannot be loaded.
    static PolygonSprite* create(const std::string& filename, const std::vector<Vec2>& points, const Rect& rect);

    /// The texture (null allowed: nothing is drawn), the triangulated points and anchor (0.5, 0.5).
    virtual bool initWithPoints(Texture2D* texture, const std::vector<Vec2>& points, const Rect& rect);
    /// Shows the polygon: texture coordinates and content size are computed from it as described above.
    void setPolygonInfo(const PolygonInfo& info);
    /// The polygon with its computed texture coordinates (unflipped).
    const PolygonInfo& getPolygonInfo() const { return polygon_; }

    /// Mirrors the vertices across the content width.
    void setFlippedX(bool flipped) override;
    /// Mirrors the vertices across the content height.
    void setFlippedY(bool flipped) override;

protected:
    void updateColor() override;
    TrianglesCommand::Triangles triangles() const override;

private:
    /// Texture coordinates from the unflipped positions, then the flipped positions drawn.
    void updateVertices();

    PolygonInfo polygon_;
    std::vector<V3F_C4B_T2F> drawn_;
};

}  // namespace engine
