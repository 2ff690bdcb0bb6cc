#pragma once
#include <functional>

#include "base/Geometry.h"

namespace engine {
class Node;
}

namespace cooking {

/// Draws a random point bounded: at most kRandomPointTries draws, instead of drawing until a point is accepted.
constexpr int kRandomPointTries = 200;

/// One candidate point, in the caller's space.
using PointDraw = std::function<engine::Vec2()>;
/// Whether a candidate is accepted.
using PointTest = std::function<bool(const engine::Vec2&)>;

/// Draws with `draw` and tests with `test`, at most kRandomPointTries times; the first accepted point goes to
/// `point` and gives true, so the result is what an unbounded draw-until-accepted loop finds when it finds one
/// in time. After kRandomPointTries rejections: false, `point` untouched, and one log line naming `caller`.
bool findRandomPoint(const PointDraw& draw, const PointTest& test, engine::Vec2& point, const char* caller);

/// A point of the node's own space: x = GXUtils::randomInt(w), then y = GXUtils::randomInt(h), with w and h its
/// bounding box's width and height truncated to whole numbers (0 when either is 0).
PointDraw boundingBoxDraw(engine::Node* node);
/// Whether the node's own pixel at the point, with the node drawn at the scale factors, is opaque
/// (`GameUtils::isOpacityPoint`); the node is shown again afterwards.
PointTest opaquePixelTest(engine::Node* node, const engine::Size& scales);
/// `findRandomPoint` with both of the node: a random opaque point in its own space. False (logged) for null.
bool randomOpaquePoint(engine::Node* node, const engine::Size& scales, engine::Vec2& point, const char* caller);

}  // namespace cooking
