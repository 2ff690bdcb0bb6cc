#pragma once
// A textured triangle mesh, possibly weighted; a linked mesh shares a parent mesh's geometry.

#include "base/Color.h"
#include "skeleton/VertexAttachment.h"

namespace engine {

struct AtlasRegion;

class MeshAttachment : public VertexAttachment {
public:
    explicit MeshAttachment(const std::string& name) : VertexAttachment(name, AttachmentType::Mesh) {}

    std::string path;
    Color4F color = Color4F::WHITE;
    /// Texture coordinates inside the region (0..1, from its top-left), two per vertex.
    std::vector<float> regionUVs;
    /// Vertex indices, three per triangle.
    std::vector<unsigned short> triangles;
    /// Size of the original picture, in skeleton units.
    float width = 0, height = 0;

    /// Takes the region the mesh is textured from (owned by its atlas; may be null).
    void setRegion(const AtlasRegion* region) { region_ = region; }
    const AtlasRegion* getRegion() const { return region_; }
    /// Maps `regionUVs` onto the region's place on its page; call after changing either.
    void updateUVs();
    /// Page texture coordinates, two per vertex, from the last `updateUVs`.
    const std::vector<float>& getUVs() const { return uvs_; }

    /// Makes this a linked mesh: the parent's vertices, weights, UVs and triangles are copied.
    /// With `inheritDeform` the parent's deform keys move it too.
    void setParentMesh(const MeshAttachment& parent, bool inheritDeform);
    /// The parent of a linked mesh, or null.
    const MeshAttachment* getParentMesh() const { return parent_; }
    bool appliesDeformOf(const VertexAttachment* source) const override;

private:
    const AtlasRegion* region_ = nullptr;
    std::vector<float> uvs_;
    const MeshAttachment* parent_ = nullptr;
    bool inheritDeform_ = false;
};

}  // namespace engine
