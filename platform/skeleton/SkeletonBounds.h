#pragma once
// The polygons of the bounding-box attachments a skeleton shows in its current pose, for hit tests.

#include <vector>

namespace engine {

class BoundingBoxAttachment;
class Skeleton;

class SkeletonBounds {
public:
    /// Collects the polygon (world vertices) of every bounding box shown in a slot; with
    /// `updateAabb` also the box around all of them. World transforms must be current.
    void update(const Skeleton& skeleton, bool updateAabb);

    /// The box from the last update with `updateAabb` (skeleton space); all zero when there are no polygons.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool aabbContainsPoint(float x, float y) const;

    /// The bounding boxes found, in draw order, and their polygons (x,y pairs) in the same order.
    const std::vector<const BoundingBoxAttachment*>& getBoundingBoxes() const { return boxes_; }
    const std::vector<std::vector<float>>& getPolygons() const { return polygons_; }
    /// The polygon of that bounding box from the last update, or null when it was not shown.
    const std::vector<float>* getPolygon(const BoundingBoxAttachment* box) const;
    /// The first bounding box whose polygon contains the point, or null.
    const BoundingBoxAttachment* containsPoint(float x, float y) const;
    /// Even-odd test of a point against a polygon of x,y pairs.
    static bool polygonContainsPoint(const std::vector<float>& polygon, float x, float y);

private:
    std::vector<const BoundingBoxAttachment*> boxes_;
    std::vector<std::vector<float>> polygons_;
};

}  // namespace engine
