/*
 * Gathers triangles from consecutive commands into one vertex and one index array and draws them
 * with few GL calls. append() moves vertices to world space and extends the last run or opens a
 * new one; flush() uploads both arrays once, draws the runs in order and empties everything. A run
 * points into the shared index array, so runs and arrays are filled and cleared together.
 */
#include "engine/render/TrianglesBatch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrianglesCommand.h"

namespace engine {
namespace {

// Indices are unsigned shorts, which reach vertices 0 to 65535.
constexpr size_t kMaxBatchVertices = 65536;

}  // namespace

TrianglesBatch::~TrianglesBatch() {
    // Both buffers are made together, so the first name tells for both; if nothing was uploaded,
    // no GL call is made.
    if (buffers_[0]) glDeleteBuffers(2, buffers_);
}

void TrianglesBatch::append(const TrianglesCommand& command) {
    const TrianglesCommand::Triangles& triangles = command.getTriangles();
    const auto count = static_cast<size_t>(triangles.vertexCount);
    // A negative vertex count turns into a huge size_t and is refused by the upper limit.
    if (count == 0 || triangles.indexCount <= 0 || count > kMaxBatchVertices) return;
    // Must come before the run and the base index are chosen, since flushing clears both arrays
    // and the runs. With 65534 vertices held, a quad would make 65538, so the batch is drawn and
    // the quad starts at vertex 0.
    if (vertices_.size() + count > kMaxBatchVertices) flush();
    if (!continuesLastRun(command)) {
        Run run;
        run.texture = command.getTextureName();
        run.state = command.getGLProgramState();
        run.blend = command.getBlendFunc();
        run.firstIndex = indices_.size();
        runs_.push_back(run);
    }
    Run& run = runs_.back();
    run.indexCount += static_cast<size_t>(triangles.indexCount);
    run.vertexCount += count;

    // Shifts the command's own indices to its place in the shared array: with 8 vertices held,
    // index 3 becomes 11.
    const auto base = static_cast<unsigned short>(vertices_.size());
    // The matrix is column by column, with the translation in m[12] to m[14]. Each vertex is
    // changed in a copy, so the command's array stays as it was.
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
    if (runs_.empty()) return;
    // When no run can draw, the upload is skipped, but the batch is still emptied below.
    const bool anyLinked = std::any_of(runs_.begin(), runs_.end(),
                                       [](const Run& run) { return run.state && run.state->getGLProgram()->isLinked(); });
    if (anyLinked) {
        upload();
        for (const Run& run : runs_)
            if (run.state && run.state->getGLProgram()->isLinked()) draw(run);
        // Raw GL in custom commands may draw from client memory; leave no buffer bound for it.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

bool TrianglesBatch::continuesLastRun(const TrianglesCommand& command) const {
    // Looks at the last run alone, which keeps the draw order: states A, B, A make three runs, not
    // two.
    if (runs_.empty()) return false;
    const Run& run = runs_.back();
    return command.getTextureName() == run.texture && command.getGLProgramState() == run.state &&
           command.getBlendFunc() == run.blend;
}

void TrianglesBatch::upload() {
    if (!buffers_[0]) glGenBuffers(2, buffers_);
    // Comes before the buffer bindings, because the index buffer binding and the attribute
    // pointers belong to the bound vertex array object.
    gl::bindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(V3F_C4B_T2F)),
                 vertices_.data(), GL_STREAM_DRAW);
    // Program states set no vertex attributes: these serve every run.
    gl::enableVertexAttribs(gl::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    constexpr GLsizei stride = sizeof(V3F_C4B_T2F);
    // Each pointer call takes the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex
    // buffer must be bound by now; the last argument is a byte offset into it.
    glVertexAttribPointer(gl::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, vertices)));
    glVertexAttribPointer(gl::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, colors)));
    glVertexAttribPointer(gl::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, texCoords)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(unsigned short)),
                 indices_.data(), GL_STREAM_DRAW);
}

void TrianglesBatch::draw(const Run& run) {
    // The vertices are already in world space; a node's transform here would move them twice.
    run.state->apply(Mat4::IDENTITY);
    gl::bindTexture2D(run.texture);
    gl::blendFunc(run.blend.src, run.blend.dst);
    // The offset is in bytes: a run starting at index 6 begins at byte 12.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(run.firstIndex * sizeof(unsigned short)));
    renderer_->addDrawnBatches(1);
    renderer_->addDrawnVertices(run.vertexCount);
}

}  // namespace engine
