/*
 * Places a mesh's texture coordinates on its atlas page and lets a linked mesh take over its
 * parent's geometry and, if wanted, its deform keys.
 */
#include "skeleton/MeshAttachment.h"

#include "skeleton/Atlas.h"

namespace engine {

void MeshAttachment::updateUVs() {
    uvs_.resize(regionUVs.size());
    if (!region_) {
        uvs_ = regionUVs;
        return;
    }
    const float u = region_->u, v = region_->v;
    const float spanU = region_->u2 - u, spanV = region_->v2 - v;
    for (size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
        const float s = regionUVs[i], t = regionUVs[i + 1];
        // A rotated region lies on its page turned clockwise: the picture's top edge is the
        // page rectangle's right edge.
        uvs_[i] = u + (region_->rotate ? 1 - t : s) * spanU;
        // When rotated, the picture's top-left (0, 0) lands at (u2, v) and its top-right (1, 0) at
        // (u2, v2).
        uvs_[i + 1] = v + (region_->rotate ? s : t) * spanV;
    }
}

// The geometry is a snapshot, so later changes to the parent do not arrive here. The region and
// page coordinates are not taken over; updateUVs has to run afterwards.
void MeshAttachment::setParentMesh(const MeshAttachment& parent, bool inheritDeform) {
    parent_ = &parent;
    inheritDeform_ = inheritDeform;
    bones = parent.bones;
    vertices = parent.vertices;
    worldVerticesLength = parent.worldVerticesLength;
    regionUVs = parent.regionUVs;
    triangles = parent.triangles;
    width = parent.width;
    height = parent.height;
}

bool MeshAttachment::appliesDeformOf(const VertexAttachment* source) const {
    return source == this || (inheritDeform_ && source == parent_);
}

}  // namespace engine
