#pragma once
#include <vector>

#include "base/Geometry.h"

namespace engine {

/// Splits a simple polygon (convex or concave, either winding, at most 65536 points) into triangles that lie
/// inside it and together cover it; appends three point indices per triangle. Repeated and collinear points
/// are allowed. False, with nothing appended, for fewer than three points or a zero area; an outline that
/// crosses itself gives false or triangles that do not match it.
bool triangulateSimplePolygon(const std::vector<Vec2>& points, std::vector<unsigned short>* indices);

}  // namespace engine
