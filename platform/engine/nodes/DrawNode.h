#pragma once
#include <vector>

#include "engine/Node.h"
#include "engine/render/RenderCommand.h"

namespace engine {

/// Coloured lines and filled shapes in the node's own space, kept until `clear` and drawn in the order they
/// were added (all filled shapes, then all lines) with the position-colour program. Colours are straight
/// (not premultiplied) and blend {SRC_ALPHA, ONE_MINUS_SRC_ALPHA} unless set otherwise.
class DrawNode : public Node {
public:
    static DrawNode* create();

    /// A one-pixel line.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    /// A filled convex polygon of the points in order.
    void drawSolidPoly(const Vec2* points, unsigned int count, const Color4F& color);
    /// A filled axis-aligned rectangle between two corners.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    /// A filled circle.
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    /// Forgets everything drawn.
    void clear();

    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

private:
    /// Position and colour, 16 bytes.
    struct Vertex {
        Vec3 position;
        Color4B color;
    };

    void drawBuffer(const std::vector<Vertex>& vertices, unsigned int mode) const;

    std::vector<Vertex> triangles_;
    std::vector<Vertex> lines_;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    CustomCommand command_;
};

}  // namespace engine
