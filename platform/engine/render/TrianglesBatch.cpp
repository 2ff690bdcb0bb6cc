#include "engine/render/TrianglesBatch.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrianglesCommand.h"

namespace engine {
namespace {

constexpr size_t kMaxBatchVertices = 65536;

}  // namespace

TrianglesBatch::~TrianglesBatch() {
    if (buffers_[0]) glDeleteBuffers(2, buffers_);
}

void TrianglesBatch::append(const TrianglesCommand& command) {
    const TrianglesCommand::Triangles& triangles = command.getTriangles();
    const auto count = static_cast<size_t>(triangles.vertexCount);
    if (count == 0 || triangles.indexCount <= 0 || count > kMaxBatchVertices) return;
    if (!vertices_.empty() && (!sameState(command) || vertices_.size() + count > kMaxBatchVertices)) flush();
    texture_ = command.getTextureName();
    state_ = command.getGLProgramState();
    blend_ = command.getBlendFunc();

    const auto base = static_cast<unsigned short>(vertices_.size());
    const float* m = command.getModelView().m;
    for (size_t i = 0; i < count; ++i) {
        V3F_C4B_T2F vertex = triangles.vertices[i];
        const Vec3 p = vertex.vertices;
        vertex.vertices = Vec3(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                               m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                               m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
        vertices_.push_back(vertex);
    }
    for (int i = 0; i < triangles.indexCount; ++i)
        indices_.push_back(static_cast<unsigned short>(base + triangles.indices[i]));
}

void TrianglesBatch::flush() {
    if (vertices_.empty()) return;
    if (state_ && state_->getGLProgram()->isLinked()) draw();
    vertices_.clear();
    indices_.clear();
}

bool TrianglesBatch::sameState(const TrianglesCommand& command) const {
    return command.getTextureName() == texture_ && command.getGLProgramState() == state_ &&
           command.getBlendFunc() == blend_;
}

void TrianglesBatch::draw() {
    if (!buffers_[0]) glGenBuffers(2, buffers_);
    state_->apply(Mat4::IDENTITY);
    gl::bindTexture2D(texture_);
    gl::blendFunc(blend_.src, blend_.dst);
    gl::bindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(V3F_C4B_T2F)),
                 vertices_.data(), GL_STREAM_DRAW);
    gl::enableVertexAttribs(gl::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    constexpr GLsizei stride = sizeof(V3F_C4B_T2F);
    glVertexAttribPointer(gl::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, vertices)));
    glVertexAttribPointer(gl::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, colors)));
    glVertexAttribPointer(gl::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, texCoords)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(unsigned short)),
                 indices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    // Raw GL in custom commands may draw from client memory; leave no buffer bound for it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    renderer_->addDrawnBatches(1);
    renderer_->addDrawnVertices(vertices_.size());
}

}  // namespace engine
