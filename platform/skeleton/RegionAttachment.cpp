#include "skeleton/RegionAttachment.h"

#include "skeleton/Atlas.h"
#include "skeleton/Bone.h"

#include <cmath>

namespace engine {

void RegionAttachment::setRegion(const AtlasRegion* region) {
    region_ = region;
    if (!region) return;
    const float u = region->u, v = region->v, u2 = region->u2, v2 = region->v2;
    // Corner order: bottom-left, top-left, top-right, bottom-right. A rotated region lies on its
    // page turned clockwise, so the picture's bottom-left is the page rectangle's top-left.
    const float straight[8] = {u, v2, u, v, u2, v, u2, v2};
    const float rotated[8] = {u, v, u2, v, u2, v2, u, v2};
    const float* source = region->rotate ? rotated : straight;
    for (int i = 0; i < 8; ++i) uvs_[i] = source[i];
}

void RegionAttachment::updateOffset() {
    const float regionWidth = region_ ? static_cast<float>(region_->width) : width;
    const float regionHeight = region_ ? static_cast<float>(region_->height) : height;
    const float originalWidth = region_ ? region_->originalWidth : width;
    const float originalHeight = region_ ? region_->originalHeight : height;
    const float offsetX = region_ ? region_->offsetX : 0.0f;
    const float offsetY = region_ ? region_->offsetY : 0.0f;
    // The stripped picture keeps its place in the original; a negative original height turns
    // the rectangle upside down because the scale takes its sign.
    const float regionScaleX = originalWidth != 0 ? width / originalWidth * scaleX : 0.0f;
    const float regionScaleY = originalHeight != 0 ? height / originalHeight * scaleY : 0.0f;
    const float left = -width / 2 * scaleX + offsetX * regionScaleX;
    const float bottom = -height / 2 * scaleY + offsetY * regionScaleY;
    const float right = left + regionWidth * regionScaleX;
    const float top = bottom + regionHeight * regionScaleY;
    const float radians = degreesToRadians(rotation);
    const float cosine = std::cos(radians), sine = std::sin(radians);
    const float corners[8] = {left, bottom, left, top, right, top, right, bottom};
    for (int i = 0; i < 8; i += 2) {
        offsets_[i] = corners[i] * cosine - corners[i + 1] * sine + x;
        offsets_[i + 1] = corners[i] * sine + corners[i + 1] * cosine + y;
    }
}

void RegionAttachment::computeWorldVertices(const Bone& bone, float* worldVertices) const {
    for (int i = 0; i < 8; i += 2) {
        const Vec2 point = bone.localToWorld(offsets_[i], offsets_[i + 1]);
        worldVertices[i] = point.x;
        worldVertices[i + 1] = point.y;
    }
}

}  // namespace engine
