#pragma once
#include <memory>

#include "base/Ref.h"

namespace engine {
class Atlas;
class AtlasAttachmentLoader;
class SkeletonData;
}  // namespace engine

/// One parsed skeleton with the atlas and attachment loader it was parsed with, shared by every skeleton node
/// built on it. The skeleton-data cache holds one reference, each node built on it another. Made on any
/// thread; its reference count changes only on the main thread.
class GXSkeletonData : public engine::Ref {
public:
    /// Takes ownership of the three; the data's attachments point into the atlas.
    GXSkeletonData(std::unique_ptr<engine::SkeletonData> skeletonData, std::unique_ptr<engine::Atlas> atlas,
                   std::unique_ptr<engine::AtlasAttachmentLoader> attachmentLoader);
    /// Disposes the skeleton data, then the atlas, then the attachment loader.
    ~GXSkeletonData() override;

    /// The parsed skeleton; never null.
    const engine::SkeletonData* getSkeletonData() const { return skeletonData_.get(); }
    /// The atlas the skeleton was parsed with; never null.
    engine::Atlas* getAtlas() const { return atlas_.get(); }
    /// The attachment loader on that atlas; never null.
    engine::AtlasAttachmentLoader* getAttachmentLoader() const { return attachmentLoader_.get(); }

private:
    std::unique_ptr<engine::SkeletonData> skeletonData_;
    std::unique_ptr<engine::Atlas> atlas_;
    std::unique_ptr<engine::AtlasAttachmentLoader> attachmentLoader_;
};
