#include "framework/GXSkeletonData.h"

#include "skeleton/Atlas.h"
#include "skeleton/AtlasAttachmentLoader.h"
#include "skeleton/SkeletonData.h"

GXSkeletonData::GXSkeletonData(std::unique_ptr<engine::SkeletonData> skeletonData,
                               std::unique_ptr<engine::Atlas> atlas,
                               std::unique_ptr<engine::AtlasAttachmentLoader> attachmentLoader)
    : skeletonData_(std::move(skeletonData)), atlas_(std::move(atlas)), attachmentLoader_(std::move(attachmentLoader)) {}

GXSkeletonData::~GXSkeletonData() {
    // Members would go in reverse order; the attachments of the data point into the atlas, so the data goes first.
    skeletonData_.reset();
    atlas_.reset();
    attachmentLoader_.reset();
}
