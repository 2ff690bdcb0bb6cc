/*
 * Turns Box2D's debug-draw callbacks into GL calls. draw queues a render command; when the
 * renderer runs it, onDebugDraw loads the given transform and asks the world to draw, and Box2D
 * calls back the Draw methods of the drawer registered with that world. The shapes go in metres to
 * drawVertices, which scales them by the ratio and issues the GL call with the program and uniform
 * locations found by initShader.
 */
#include "physics/GLESDebugDraw.h"

#include <GLES2/gl2.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <vector>

#include "engine/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderNames.h"

namespace {

constexpr int kCirclePoints = 16;
// Must span a full turn together with kCirclePoints: 16 steps of pi/8 (22.5 degrees) make 360.
constexpr float kCircleStep = b2_pi / 8.0f;
constexpr float kAxisLength = 0.4f;
constexpr float kFillAlpha = 0.5f;
constexpr float kParticleAlpha = 0.35f;
constexpr float kParticleSizeFactor = 8.0f;

b2Color half(const b2Color& color) { return b2Color(color.r * 0.5f, color.g * 0.5f, color.b * 0.5f); }

}  // namespace

GLESDebugDraw::GLESDebugDraw() : GLESDebugDraw(1.0f) {}

GLESDebugDraw::GLESDebugDraw(float ratio) : ratio_(ratio) { initShader(); }

void GLESDebugDraw::initShader() {
    program_ = engine::GLProgramCache::getInstance()->getGLProgram(engine::GLProgramCache::SHADER_POSITION_U_COLOR);
    // Without the program the locations stay at -1 and drawVertices returns early, so nothing is
    // drawn.
    if (!program_) return;
    colorLocation_ = program_->getUniformLocation(engine::shader::UNIFORM_COLOR);
    pointSizeLocation_ = program_->getUniformLocation(engine::shader::UNIFORM_POINT_SIZE);
}

void GLESDebugDraw::draw(b2World* world, float globalZOrder, engine::Renderer* renderer,
                         const engine::Mat4& transform) {
    command_.init(globalZOrder);
    // The lambda keeps plain pointers, so this object and the world must live until the renderer
    // has run the command; the transform is copied. command_ is a single member, so a second draw
    // before then overwrites the first.
    command_.func = [this, world, transform] { onDebugDraw(world, transform); };
    renderer->addCommand(&command_);
}

void GLESDebugDraw::onDebugDraw(b2World* world, const engine::Mat4& transform) {
    engine::Director* director = engine::Director::getInstance();
    director->pushMatrix(engine::MATRIX_STACK_MODELVIEW);
    // Replaces the top matrix rather than multiplying it, hence the push and pop around it: later
    // drawing finds the matrix it had.
    director->loadMatrix(engine::MATRIX_STACK_MODELVIEW, transform);
    world->DebugDraw();
    director->popMatrix(engine::MATRIX_STACK_MODELVIEW);
}

void GLESDebugDraw::drawVertices(const b2Vec2* vertices, int32 count, unsigned int mode, const b2Color& color,
                                 float alpha, float pointSize) const {
    if (!program_ || !program_->isLinked() || count <= 0) return;
    std::vector<GLfloat> points;
    points.reserve(static_cast<size_t>(count) * 2);
    for (int32 i = 0; i < count; ++i) {
        // With ratio 32 the vertex (2, 1.5) becomes (64, 48).
        points.push_back(vertices[i].x * ratio_);
        points.push_back(vertices[i].y * ratio_);
    }
    program_->use();
    program_->setUniformsForBuiltins();
    program_->setUniformLocationWith4f(colorLocation_, color.r, color.g, color.b, alpha);
    program_->setUniformLocationWith1f(pointSizeLocation_, pointSize);
    engine::gl::enableVertexAttribs(engine::gl::VERTEX_ATTRIB_FLAG_POSITION);
    // With no buffer bound, GL reads the pointer below as client memory rather than as an offset,
    // and does so during glDrawArrays, so points must live until then.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(engine::gl::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, 0, points.data());
    glDrawArrays(mode, 0, count);
}

void GLESDebugDraw::circlePoints(const b2Vec2& center, float radius, b2Vec2* points) {
    for (int k = 0; k < kCirclePoints; ++k) {
        const float angle = static_cast<float>(k) * kCircleStep;
        points[k] = center + radius * b2Vec2(std::cos(angle), std::sin(angle));
    }
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    drawVertices(vertices, vertexCount, GL_LINE_LOOP, color, 1.0f);
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    engine::gl::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // A fan fills convex outlines correctly, and Box2D polygons are convex. The fill goes first so
    // that the outline stays on top.
    drawVertices(vertices, vertexCount, GL_TRIANGLE_FAN, half(color), kFillAlpha);
    drawVertices(vertices, vertexCount, GL_LINE_LOOP, color, 1.0f);
}

void GLESDebugDraw::DrawFlatPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    drawVertices(vertices, vertexCount, GL_TRIANGLE_FAN, color, 1.0f);
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    b2Vec2 points[kCirclePoints];
    circlePoints(center, radius, points);
    drawVertices(points, kCirclePoints, GL_LINE_LOOP, color, 1.0f);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    b2Vec2 points[kCirclePoints];
    circlePoints(center, radius, points);
    engine::gl::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    drawVertices(points, kCirclePoints, GL_TRIANGLE_FAN, half(color), kFillAlpha);
    drawVertices(points, kCirclePoints, GL_LINE_LOOP, color, 1.0f);
    // axis is a unit vector, so the line ends on the rim and shows how the circle is turned.
    DrawSegment(center, center + radius * axis, color);
}

void GLESDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    const b2Vec2 ends[2] = {p1, p2};
    drawVertices(ends, 2, GL_LINES, color, 1.0f);
}

void GLESDebugDraw::DrawTransform(const b2Transform& xf) {
    DrawSegment(xf.p, xf.p + kAxisLength * xf.q.GetXAxis(), b2Color(1.0f, 0.0f, 0.0f));
    DrawSegment(xf.p, xf.p + kAxisLength * xf.q.GetYAxis(), b2Color(0.0f, 1.0f, 0.0f));
}

void GLESDebugDraw::DrawPoint(const b2Vec2& p, float /*size*/, const b2Color& color) {
    drawVertices(&p, 1, GL_POINTS, color, 1.0f);
}

void GLESDebugDraw::DrawAABB(const b2AABB* aabb, const b2Color& color) {
    // Listed in order around the box, so the loop does not cross itself.
    const b2Vec2 corners[4] = {aabb->lowerBound, b2Vec2(aabb->upperBound.x, aabb->lowerBound.y), aabb->upperBound,
                               b2Vec2(aabb->lowerBound.x, aabb->upperBound.y)};
    drawVertices(corners, 4, GL_LINE_LOOP, color, 1.0f);
}

void GLESDebugDraw::DrawParticles(const b2Vec2* centers, float radius, const b2Color* colors, int32 count) {
    // Adding instead of mixing makes overlapping particles brighter.
    engine::gl::blendFunc(GL_SRC_ALPHA, GL_ONE);
    // Radius 0.1 at ratio 32 gives a point size of 25.6.
    const float size = radius * ratio_ * kParticleSizeFactor;
    // One call per particle, because the colour is a uniform and holds for the whole draw call.
    for (int32 i = 0; i < count; ++i)
        drawVertices(&centers[i], 1, GL_POINTS, colors ? colors[i] : b2Color(1.0f, 1.0f, 1.0f), kParticleAlpha, size);
}

void GLESDebugDraw::DrawString(int /*x*/, int /*y*/, const char* /*text*/) {}
