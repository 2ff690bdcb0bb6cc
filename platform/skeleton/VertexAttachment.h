#pragma once
// An attachment made of vertices bound to one bone, or weighted over several bones.

#include "skeleton/Attachment.h"

#include <vector>

namespace engine {

class Slot;

class VertexAttachment : public Attachment {
public:
    /// Empty for vertices in the slot bone's space. Weighted: for each vertex its bone count,
    /// then that many bone indices.
    std::vector<int> bones;
    /// Unweighted: x,y per vertex. Weighted: x,y,weight per bone of each vertex (bone space).
    std::vector<float> vertices;
    /// Two floats per vertex.
    int worldVerticesLength = 0;

    bool isWeighted() const { return !bones.empty(); }
    /// Number of floats a deform of this attachment holds: two per vertex, or two per weight.
    int getDeformLength() const;
    /// Writes `worldVerticesLength` floats: the vertices in world space with the slot's deform added.
    void computeWorldVertices(const Slot& slot, float* worldVertices) const;
    /// Whether a deform keyed on `source` moves this attachment.
    virtual bool appliesDeformOf(const VertexAttachment* source) const { return source == this; }

protected:
    VertexAttachment(const std::string& name, AttachmentType type) : Attachment(name, type) {}
};

/// A polygon for hit tests; never drawn.
class BoundingBoxAttachment : public VertexAttachment {
public:
    explicit BoundingBoxAttachment(const std::string& name) : VertexAttachment(name, AttachmentType::BoundingBox) {}
};

}  // namespace engine
