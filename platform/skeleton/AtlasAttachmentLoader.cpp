/*
 * Makes attachments for a skeleton, looking up the region of textured ones by path in a single
 * atlas. A missing region yields null and leaves the reason in `error_`. Callers fill in the
 * fields of a new attachment and then pass it to `configureAttachment`.
 */
#include "skeleton/AtlasAttachmentLoader.h"

#include "skeleton/Atlas.h"

namespace engine {
namespace {

// A null region passes straight through as a null attachment, so both callers can hand over the
// lookup result unchecked.
template <typename T>
std::unique_ptr<T> textured(const std::string& name, const std::string& path, const AtlasRegion* region) {
    if (!region) return nullptr;
    auto attachment = std::make_unique<T>(name);
    attachment->path = path;
    attachment->setRegion(region);
    return attachment;
}

}  // namespace

// A successful lookup leaves `error_` alone, so the text means something only right after a null
// result.
const AtlasRegion* AtlasAttachmentLoader::findRegion(const std::string& path) {
    const AtlasRegion* region = atlas_.findRegion(path);
    if (!region) error_ = "region not found in the atlas: " + path;
    return region;
}

std::unique_ptr<RegionAttachment> AtlasAttachmentLoader::newRegionAttachment(const std::string& name,
                                                                             const std::string& path) {
    return textured<RegionAttachment>(name, path, findRegion(path));
}

std::unique_ptr<MeshAttachment> AtlasAttachmentLoader::newMeshAttachment(const std::string& name,
                                                                         const std::string& path) {
    return textured<MeshAttachment>(name, path, findRegion(path));
}

std::unique_ptr<BoundingBoxAttachment> AtlasAttachmentLoader::newBoundingBoxAttachment(const std::string& name) {
    return std::make_unique<BoundingBoxAttachment>(name);
}

void AtlasAttachmentLoader::configureAttachment(Attachment& attachment) const {
    if (attachment.getType() == AttachmentType::Region) {
        auto& region = static_cast<RegionAttachment&>(attachment);
        // Sets the region it already has, to redo the corner coordinates from fields filled in
        // since. Bounding boxes have no texture and are skipped.
        region.setRegion(region.getRegion());
    } else if (attachment.getType() == AttachmentType::Mesh) {
        static_cast<MeshAttachment&>(attachment).updateUVs();
    }
}

}  // namespace engine
