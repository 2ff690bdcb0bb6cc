#pragma once
// A developer's view of a physics world: its shapes drawn in the game's points on the render pass. Made only
// in developer builds (DEBUG_APP).

#include <box2d/b2_collision.h>
#include <box2d/b2_draw.h>

#include "base/Mat4.h"
#include "engine/render/RenderCommand.h"

namespace engine {
class GLProgram;
class Renderer;
}  // namespace engine

class b2World;

/// Draws a world's debug data with the engine's uniform-colour program, every physics coordinate and length
/// multiplied by the ratio (points per metre). Main thread.
class GLESDebugDraw : public b2Draw {
public:
    /// Ratio 1.
    GLESDebugDraw();
    /// The ratio in points per metre (the pages pass 32).
    explicit GLESDebugDraw(float ratio);

    /// Takes the uniform-colour program from the program cache and looks up "u_color" and "u_pointSize".
    void initShader();
    /// Queues a command at the global z that draws the world's debug data with the model-view transform.
    void draw(b2World* world, float globalZOrder, engine::Renderer* renderer, const engine::Mat4& transform);
    /// Draws the world's debug data now with the model-view transform.
    void onDebugDraw(b2World* world, const engine::Mat4& transform);

    /// Outline in the colour.
    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    /// Fill in half the colour at alpha 0.5, then the outline.
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    /// Fill in the colour.
    void DrawFlatPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color);
    /// Outline of 16 points.
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    /// 16-point fill in half the colour at alpha 0.5, the outline, and a line from the centre along the axis.
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    /// One line.
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    /// The axes from the position, 0.4 m long: x in red, y in green.
    void DrawTransform(const b2Transform& xf) override;
    /// One point at the position; the size is not applied.
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;
    /// Outline of the box.
    void DrawAABB(const b2AABB* aabb, const b2Color& color);
    /// Points of size radius x ratio x 8, added to what is drawn at alpha 0.35, each in its colour (white
    /// without colours).
    void DrawParticles(const b2Vec2* centers, float radius, const b2Color* colors, int32 count);
    /// Draws nothing.
    void DrawString(int x, int y, const char* text);

private:
    /// Draws the points (metres) in the GL mode with the colour at the alpha.
    void drawVertices(const b2Vec2* vertices, int32 count, unsigned int mode, const b2Color& color, float alpha,
                      float pointSize = 1.0f) const;
    /// The 16 points of a circle.
    static void circlePoints(const b2Vec2& center, float radius, b2Vec2* points);

    float ratio_ = 1.0f;
    engine::GLProgram* program_ = nullptr;
    int colorLocation_ = -1;
    int pointSizeLocation_ = -1;
    engine::CustomCommand command_;
};
