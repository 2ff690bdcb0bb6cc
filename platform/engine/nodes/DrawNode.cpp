/*
 * Collects coloured vertices in two lists and draws them through one queued command. Filled shapes
 * all end in `drawSolidPoly`, which cuts them into triangles, while lines go to their own list.
 * `draw` only queues a callback, and the lists are read when the renderer runs it, so a change
 * made in between shows up in that drawing.
 */
#include "engine/nodes/DrawNode.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kDotSegments = 32;

}  // namespace

DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    const Color4B bytes(color);
    lines_.push_back({Vec3(from.x, from.y, 0), bytes});
    lines_.push_back({Vec3(to.x, to.y, 0), bytes});
}

void DrawNode::drawSolidPoly(const Vec2* points, unsigned int count, const Color4F& color) {
    if (!points || count < 3) return;
    const Color4B bytes(color);
    // A fan around the first point: 5 points give the triangles 0-1-2, 0-2-3 and 0-3-4, so 9
    // vertices.
    for (unsigned int i = 1; i + 1 < count; ++i)
        for (const Vec2& p : {points[0], points[i], points[i + 1]}) triangles_.push_back({Vec3(p.x, p.y, 0), bytes});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawSolidPoly(corners, 4, color);
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    Vec2 rim[kDotSegments];
    for (int i = 0; i < kDotSegments; ++i) {
        // The 32 points stand 11.25 degrees apart; the centre is not a vertex, so the fan from
        // `rim[0]` makes 30 triangles.
        const float angle = 2.0f * kPi * static_cast<float>(i) / kDotSegments;
        rim[i] = centre + Vec2(std::cos(angle), std::sin(angle)) * radius;
    }
    drawSolidPoly(rim, kDotSegments, color);
}

void DrawNode::clear() {
    triangles_.clear();
    lines_.clear();
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (triangles_.empty() && lines_.empty()) return;
    command_.init(globalZOrder_, transform, flags);
    // `transform` is captured by value, because the caller's reference may be gone when the
    // command runs.
    command_.func = [this, transform] {
        GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_POSITION_COLOR);
        if (!program || !program->isLinked()) return;
        program->use();
        program->setUniformsForBuiltins(transform);
        gl::blendFunc(blendFunc_.src, blendFunc_.dst);
        drawBuffer(triangles_, GL_TRIANGLES);
        drawBuffer(lines_, GL_LINES);
    };
    renderer->addCommand(&command_);
}

void DrawNode::drawBuffer(const std::vector<Vertex>& vertices, unsigned int mode) const {
    if (vertices.empty()) return;
    // With no buffer bound, GL takes the pointers below as addresses in client memory; with one
    // bound it would read them as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl::enableVertexAttribs(gl::VERTEX_ATTRIB_FLAG_POSITION | gl::VERTEX_ATTRIB_FLAG_COLOR);
    glVertexAttribPointer(gl::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
    // GL_TRUE maps the colour bytes 0..255 to 0..1 for the shader.
    glVertexAttribPointer(gl::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].color);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    Renderer* renderer = Director::getInstance()->getRenderer();
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(vertices.size());
}

}  // namespace engine
