/*
 * Uploads one model part to GL buffers once and then draws it from them as often as asked. The
 * create call for a model's geometry builds on the plain one, which stores the positions and their
 * box, and then fills the vertex buffer and, for indexed geometry, the index buffer. What it
 * records there (mode, index type and draw count) is what drawGeometry later reads. A vertex
 * buffer of 0 marks a mesh with nothing to draw.
 */
#include "engine/nodes/three/Mesh.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstring>

#include "base/Log.h"
#include "engine/nodes/three/ModelData.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/ShaderNames.h"
#include "engine/textures/Texture2D.h"

namespace engine {
namespace {

// A 16-bit index reaches 0 to 65535, so 65536 vertices is the last count it can address in full.
constexpr size_t kShortIndexLimit = 65536;

bool supportsIntIndices() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_OES_element_index_uint");
}

// A location of -1 means the linked program has no such attribute, so it is passed over. The
// offset counts bytes into the bound array buffer: with 4-byte floats a vertex takes 52 bytes,
// with texCoord at 12, joints at 20 and weights at 36.
void pointAttribute(int location, int components, size_t offset) {
    if (location < 0) return;
    glEnableVertexAttribArray(static_cast<GLuint>(location));
    glVertexAttribPointer(static_cast<GLuint>(location), components, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

Mesh* Mesh::create(const std::string& name, const std::vector<Vec3>& positions) {
    auto* mesh = new Mesh();
    mesh->name_ = name;
    mesh->positions_ = positions;
    mesh->calculateAABB();
    mesh->autorelease();
    return mesh;
}

Mesh* Mesh::create(const ModelMesh& geometry, const std::vector<Vec3>& restPositions) {
    const bool shortIndices = geometry.vertices.size() <= kShortIndexLimit;
    // Tested before anything is made, so a refusal leaves no mesh or buffer behind. Geometry
    // without indices passes at any size, as it is drawn in vertex order.
    if (!geometry.indices.empty() && !shortIndices && !supportsIntIndices()) {
        log("3D mesh: %s has %zu vertices; this GL draws at most %zu by index", geometry.name.c_str(),
            geometry.vertices.size(), kShortIndexLimit);
        return nullptr;
    }
    Mesh* mesh = create(geometry.name, restPositions);
    mesh->color_ = geometry.color;
    mesh->node_ = geometry.node;
    mesh->skin_ = geometry.skin;
    mesh->mode_ = geometry.mode;
    glGenBuffers(1, &mesh->vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, mesh->vertexBuffer_);
    // GL copies the data here, so the geometry may be dropped once the mesh exists.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(ModelVertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    mesh->drawCount_ = geometry.indices.empty() ? geometry.vertices.size() : geometry.indices.size();
    if (geometry.indices.empty()) return mesh;

    glGenBuffers(1, &mesh->indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->indexBuffer_);
    if (shortIndices) {
        // The reader refuses an index past its vertices, so each index here is at most 65535 and
        // narrowing loses nothing.
        const std::vector<uint16_t> shorts(geometry.indices.begin(), geometry.indices.end());
        mesh->indexType_ = GL_UNSIGNED_SHORT;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shorts.size() * sizeof(uint16_t)),
                     shorts.data(), GL_STATIC_DRAW);
    } else {
        mesh->indexType_ = GL_UNSIGNED_INT;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(uint32_t)),
                     geometry.indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    return mesh;
}

Mesh::~Mesh() {
    if (texture_) texture_->release();
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

void Mesh::calculateAABB() {
    aabb_.reset();
    // Each point merges as a box of no size; without positions the box stays as reset.
    for (const Vec3& p : positions_) aabb_.merge(AABB{p, p});
}

void Mesh::setTexture(Texture2D* texture) { assignRetained(texture_, texture); }

size_t Mesh::drawGeometry(const GLProgram& program) const {
    if (!vertexBuffer_) return 0;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl::enableVertexAttribs(gl::VERTEX_ATTRIB_FLAG_POSITION | gl::VERTEX_ATTRIB_FLAG_TEX_COORD);
    pointAttribute(gl::VERTEX_ATTRIB_POSITION, 3, offsetof(ModelVertex, position));
    pointAttribute(gl::VERTEX_ATTRIB_TEX_COORD, 2, offsetof(ModelVertex, texCoord));
    // The joint attributes lie outside the engine's tracked slots: switched on for this draw only.
    const int joints = program.getAttribLocation(shader::ATTRIBUTE_JOINTS);
    const int weights = program.getAttribLocation(shader::ATTRIBUTE_WEIGHTS);
    pointAttribute(joints, 4, offsetof(ModelVertex, joints));
    pointAttribute(weights, 4, offsetof(ModelVertex, weights));
    if (indexBuffer_) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        // With an index buffer bound, the null pointer means byte offset 0 in that buffer, not
        // client memory.
        glDrawElements(mode_, static_cast<GLsizei>(drawCount_), indexType_, nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    } else {
        glDrawArrays(mode_, 0, static_cast<GLsizei>(drawCount_));
    }
    // An array left enabled would still be fetched by later draws whose programs use that slot for
    // something else.
    for (int location : {joints, weights})
        if (location >= 0) glDisableVertexAttribArray(static_cast<GLuint>(location));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return drawCount_;
}

}  // namespace engine
