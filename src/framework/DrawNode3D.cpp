/*
 * Collects line ends in a growing array in main memory and draws them as GL lines. drawLine,
 * drawCube and clear change only that array and its count and set dirty_; the upload waits until
 * onDraw runs from the queued command, so many edits between two frames cost one upload. The array
 * is the lasting copy: after a return to the foreground, createGLObjects fills new GL objects from
 * it.
 */
#include "framework/DrawNode3D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>

#include "base/Ref.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/GLProgramState.h"

namespace {

constexpr int kInitialCapacity = 512;
constexpr const char* kComeToForeground = "event_come_to_foreground";

static_assert(sizeof(DrawNode3D::Vertex) == 16, "the GL attributes expect 16-byte vertices");

size_t bytesOf(int vertices) { return static_cast<size_t>(vertices) * sizeof(DrawNode3D::Vertex); }

}  // namespace

DrawNode3D* DrawNode3D::create() { return engine::createAutoreleased<DrawNode3D>(); }

DrawNode3D::~DrawNode3D() {
    std::free(buffer_);
    deleteGLObjects();
}

bool DrawNode3D::init() {
    if (!engine::Node::init()) return false;
    blendFunc_ = engine::BlendFunc::ALPHA_PREMULTIPLIED;
    setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgramName(engine::GLProgramCache::SHADER_POSITION_COLOR));
    // Room comes before the GL objects, because createGLObjects sizes its vertex buffer by
    // bufferCapacity_.
    ensureCapacity(kInitialCapacity);
    createGLObjects();
    auto* listener = engine::EventListenerCustom::create(kComeToForeground, [this](engine::EventCustom*) {
        onComeToForeground();
    });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void DrawNode3D::onComeToForeground() {
    // The old names belong to a lost context; deleting them could hit objects made since under the same names.
    vao_ = 0;
    vbo_ = 0;
    createGLObjects();
}

void DrawNode3D::createGLObjects() {
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytesOf(bufferCapacity_)), buffer_, GL_STREAM_DRAW);
    if (engine::gl::supportsVAO()) {
        vao_ = engine::gl::createVAO();
        engine::gl::bindVAO(vao_);
        glEnableVertexAttribArray(engine::gl::VERTEX_ATTRIB_POSITION);
        glEnableVertexAttribArray(engine::gl::VERTEX_ATTRIB_COLOR);
        // Attribute pointers record the buffer bound to GL_ARRAY_BUFFER at this moment, so vbo_
        // has to be bound first. The vertex array object then keeps them for later draws.
        setVertexAttributes();
        engine::gl::bindVAO(0);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    dirty_ = true;
}

void DrawNode3D::deleteGLObjects() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    engine::gl::deleteVAO(vao_);
    vbo_ = vao_ = 0;
}

void DrawNode3D::setVertexAttributes() {
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glVertexAttribPointer(engine::gl::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    // The colour starts at byte 12, after three floats. GL_TRUE scales its bytes, so 255 reaches
    // the shader as 1.0.
    glVertexAttribPointer(engine::gl::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
}

void DrawNode3D::ensureCapacity(int count) {
    // This limit keeps the int sums below from overflowing.
    if (count <= 0 || count > std::numeric_limits<int>::max() / 2 - bufferCapacity_) return;
    if (bufferCapacity_ >= bufferCount_ + count) return;
    // Growing by at least the current size keeps repeated drawLine calls cheap: a full 512 asked
    // for 2 more becomes 1024, and an empty 512 asked for 2000 becomes 2512.
    const int capacity = bufferCapacity_ + std::max(count, bufferCapacity_);
    auto* grown = static_cast<Vertex*>(std::realloc(buffer_, bytesOf(capacity)));
    // When realloc fails the old block stays valid, so buffer_ and the lines in it are kept.
    if (!grown) return;
    buffer_ = grown;
    bufferCapacity_ = capacity;
}

void DrawNode3D::drawLine(const engine::Vec3& from, const engine::Vec3& to, const engine::Color4F& color) {
    ensureCapacity(2);
    // Both ends go in or neither does, so the count stays even and GL_LINES pairs the right
    // vertices.
    if (bufferCapacity_ < bufferCount_ + 2) return;
    const engine::Color4B bytes(color);
    buffer_[bufferCount_++] = {from, bytes};
    buffer_[bufferCount_++] = {to, bytes};
    dirty_ = true;
}

void DrawNode3D::drawCube(const engine::Vec3* corners, const engine::Color4F& color) {
    static constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                          {6, 7}, {7, 4}, {0, 7}, {1, 6}, {2, 5}, {3, 4}};
    if (!corners) return;
    for (const auto& edge : kEdges) drawLine(corners[edge[0]], corners[edge[1]], color);
}

void DrawNode3D::clear() {
    // The memory and the capacity are kept for the next lines.
    bufferCount_ = 0;
    dirty_ = true;
}

void DrawNode3D::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    customCommand_.init(getGlobalZOrder(), transform, flags);
    customCommand_.func = [this] { onDraw(customCommand_.getTransform()); };
    // The queue gets the address of a member, so the node has to stay alive until the renderer has
    // run the command.
    renderer->addCommand(&customCommand_);
}

void DrawNode3D::onDraw(const engine::Mat4& transform) {
    engine::GLProgram* program = getGLProgram();
    if (!program || !program->isLinked() || bufferCount_ == 0) return;
    program->use();
    program->setUniformsForBuiltins(transform);
    glEnable(GL_DEPTH_TEST);
    engine::gl::blendFunc(blendFunc_.src, blendFunc_.dst);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (dirty_) {
        // The whole capacity is sent, so a grown array gets a larger store under the same buffer
        // name and the pointers kept in vao_ stay valid.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytesOf(bufferCapacity_)), buffer_, GL_STREAM_DRAW);
        dirty_ = false;
    }
    if (vao_) {
        engine::gl::bindVAO(vao_);
    } else {
        engine::gl::enableVertexAttribs(engine::gl::VERTEX_ATTRIB_FLAG_POSITION | engine::gl::VERTEX_ATTRIB_FLAG_COLOR);
        // Without a vertex array object nothing remembers the pointers, so they are set for each
        // draw while vbo_ is bound.
        setVertexAttributes();
    }
    glDrawArrays(GL_LINES, 0, bufferCount_);
    if (vao_) engine::gl::bindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(static_cast<size_t>(bufferCount_));
    glDisable(GL_DEPTH_TEST);
}
