#pragma once
// A textured rectangle placed in its bone's space.

#include "base/Color.h"
#include "skeleton/Attachment.h"

namespace engine {

class Bone;
struct AtlasRegion;

class RegionAttachment : public Attachment {
public:
    explicit RegionAttachment(const std::string& name) : Attachment(name, AttachmentType::Region) {}

    /// The atlas region name the picture came from.
    std::string path;
    /// Placement of the rectangle's centre in the bone's space (skeleton units, degrees
    /// counter-clockwise); width and height are the size it is shown at.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color4F color = Color4F::WHITE;

    /// Takes the region's texture coordinates; the region (owned by its atlas) may be null.
    void setRegion(const AtlasRegion* region);
    /// The region the picture is drawn from, or null.
    const AtlasRegion* getRegion() const { return region_; }
    /// Recomputes the corners from the placement fields and the region's size, original size and
    /// offset; call it after changing any of them.
    void updateOffset();
    /// The four corners in world space as x,y pairs: bottom-left, top-left, top-right, bottom-right.
    void computeWorldVertices(const Bone& bone, float* worldVertices) const;
    /// The corners' texture coordinates, in the same order as the world vertices (8 floats).
    const float* getUVs() const { return uvs_; }
    /// The corners in the bone's space (8 floats), from the last `updateOffset`.
    const float* getOffsets() const { return offsets_; }

private:
    const AtlasRegion* region_ = nullptr;
    float offsets_[8] = {};
    float uvs_[8] = {};
};

}  // namespace engine
