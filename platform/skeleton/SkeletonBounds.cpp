/*
 * Gathers the world polygons of the bounding boxes a skeleton shows and tests points against them.
 * `update` fills two lists in step, so one index names a box and its polygon; the queries use the
 * result of the last `update`.
 */
#include "skeleton/SkeletonBounds.h"

#include "skeleton/Skeleton.h"
#include "skeleton/VertexAttachment.h"

#include <algorithm>

namespace engine {

void SkeletonBounds::update(const Skeleton& skeleton, bool updateAabb) {
    boxes_.clear();
    polygons_.clear();
    for (const Slot* slot : skeleton.getDrawOrder()) {
        const Attachment* attachment = slot->getAttachment();
        if (!attachment || attachment->getType() != AttachmentType::BoundingBox) continue;
        const auto* box = static_cast<const BoundingBoxAttachment*>(attachment);
        std::vector<float> polygon(box->worldVerticesLength);
        box->computeWorldVertices(*slot, polygon.data());
        boxes_.push_back(box);
        polygons_.push_back(std::move(polygon));
    }
    if (!updateAabb) return;
    // Without `updateAabb` the box keeps its earlier values.
    minX = minY = maxX = maxY = 0;
    bool first = true;
    for (const auto& polygon : polygons_) {
        // Writing `i + 1 < size` avoids the unsigned wrap that `size - 1` would give for an empty
        // polygon.
        for (size_t i = 0; i + 1 < polygon.size(); i += 2) {
            const float x = polygon[i], y = polygon[i + 1];
            minX = first ? x : std::min(minX, x);
            maxX = first ? x : std::max(maxX, x);
            minY = first ? y : std::min(minY, y);
            maxY = first ? y : std::max(maxY, y);
            first = false;
        }
    }
}

bool SkeletonBounds::aabbContainsPoint(float x, float y) const {
    return !polygons_.empty() && x >= minX && x <= maxX && y >= minY && y <= maxY;
}

const std::vector<float>* SkeletonBounds::getPolygon(const BoundingBoxAttachment* box) const {
    const auto found = std::find(boxes_.begin(), boxes_.end(), box);
    return found == boxes_.end() ? nullptr : &polygons_[found - boxes_.begin()];
}

const BoundingBoxAttachment* SkeletonBounds::containsPoint(float x, float y) const {
    for (size_t i = 0; i < polygons_.size(); ++i)
        if (polygonContainsPoint(polygons_[i], x, y)) return boxes_[i];
    return nullptr;
}

bool SkeletonBounds::polygonContainsPoint(const std::vector<float>& polygon, float x, float y) {
    const size_t count = polygon.size() / 2;
    bool inside = false;
    // `j` trails `i` by one, starting at the last vertex to close the polygon. An empty polygon
    // skips the loop.
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
        const float xi = polygon[i * 2], yi = polygon[i * 2 + 1];
        const float xj = polygon[j * 2], yj = polygon[j * 2 + 1];
        // The first test also rules out a zero divisor. For the square (0,0), (4,0), (4,4), (0,4)
        // and the point (2,1), only the edge at x = 4 lies to the right, so one toggle gives
        // inside.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

}  // namespace engine
