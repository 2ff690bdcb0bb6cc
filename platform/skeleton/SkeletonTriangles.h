#pragma once
// The textured triangles a skeleton shows: its region and mesh attachments in draw order, gathered into
// runs that each draw from one page texture.

#include "base/Color.h"
#include "engine/render/VertexTypes.h"

#include <cstddef>
#include <vector>

namespace engine {

class Skeleton;
class Texture2D;

class SkeletonTriangles {
public:
    /// Consecutive attachments of one texture.
    struct Run {
        /// The page texture, held by its atlas.
        Texture2D* texture = nullptr;
        /// Vertices in the skeleton's space, and indices into them (at most 65536 vertices a run).
        std::vector<V3F_C4B_T2F> vertices;
        std::vector<unsigned short> indices;
    };

    /// Rebuilds the runs from the skeleton's current world transforms. A vertex's colour is `tint` times
    /// the slot's colour times the attachment's, its red, green and blue also times its alpha when
    /// `premultiply`. Attachments without a texture, or fully transparent, are left out. Main thread
    /// (page textures are taken on first use).
    void build(const Skeleton& skeleton, const Color4F& tint, bool premultiply);

    /// The runs of the last build; storage is reused by the next one.
    size_t getRunCount() const { return used_; }
    const Run& getRun(size_t index) const { return runs_[index]; }

private:
    Run& runFor(Texture2D* texture, size_t vertexCount);

    std::vector<Run> runs_;
    size_t used_ = 0;
    std::vector<float> worldVertices_;
};

}  // namespace engine
