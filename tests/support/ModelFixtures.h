#pragma once
#include <string>

#include "support/GltfWriter.h"

namespace testsupport {

/// A white triangle mesh "triangle" with corners (0, 0, 0), (60, 0, 0) and (0, 40, 0), drawn in vertex order.
GltfWriter triangleModel();

/// Two square meshes 100 across: "front" at z 10 from (0, 0) showing the PNG (its top row at y 100), then
/// "back" at z -10 from (50, 50) in red. Drawn in that order, so only a depth test keeps the front in front
/// where they overlap. With a `pictureUri` the picture is the file of that name beside the model instead.
GltfWriter texturedQuadModel(const std::string& png, const std::string& pictureUri = "");

/// A white strip "strip" 20 wide and 100 tall from the origin, skinned to the joints "root" (at the origin,
/// holding its lower half) and its child "tip" (at (0, 50, 0), holding the top edge). Animations:
///  - "idle" (first, 2 s): the tip stays at rest;
///  - "bend" (1 s): the tip turns linearly to 90 degrees about z, while the root steps to (30, 0, 0) at 1 s;
///  - "grow" (1 s): a cubic spline scaling the root from 1 to 3.
GltfWriter skinnedStripModel();

}  // namespace testsupport
