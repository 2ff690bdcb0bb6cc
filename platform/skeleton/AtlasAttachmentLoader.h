#pragma once
// Makes attachments textured from the regions of one atlas.

#include "skeleton/MeshAttachment.h"
#include "skeleton/RegionAttachment.h"
#include "skeleton/VertexAttachment.h"

#include <memory>
#include <string>

namespace engine {

class Atlas;

class AtlasAttachmentLoader {
public:
    /// The atlas must outlive the loader and every attachment it makes.
    explicit AtlasAttachmentLoader(const Atlas& atlas) : atlas_(atlas) {}
    AtlasAttachmentLoader(const AtlasAttachmentLoader&) = delete;
    AtlasAttachmentLoader& operator=(const AtlasAttachmentLoader&) = delete;

    /// A region attachment on the atlas region named `path`; null (see `getError`) when the atlas has none.
    std::unique_ptr<RegionAttachment> newRegionAttachment(const std::string& name, const std::string& path);
    /// A mesh on the atlas region named `path`; null (see `getError`) when the atlas has none.
    std::unique_ptr<MeshAttachment> newMeshAttachment(const std::string& name, const std::string& path);
    std::unique_ptr<BoundingBoxAttachment> newBoundingBoxAttachment(const std::string& name);
    /// Brings texture coordinates up to date once the attachment's fields are filled in: a
    /// region's corner coordinates, a mesh's coordinates from its region coordinates.
    void configureAttachment(Attachment& attachment) const;
    /// Why the last attachment could not be made.
    const std::string& getError() const { return error_; }

private:
    const AtlasRegion* findRegion(const std::string& path);

    const Atlas& atlas_;
    std::string error_;
};

}  // namespace engine
