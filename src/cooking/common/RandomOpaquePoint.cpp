/*
 * Finds a random point by drawing candidates until a test accepts one, with a fixed limit on
 * tries. The search takes the draw and the test as functions, so callers can combine their own;
 * randomOpaquePoint joins the two ready-made ones for a single node.
 */
#include "cooking/common/RandomOpaquePoint.h"

#include "base/Log.h"
#include "engine/Node.h"
#include "framework/GXUtils.h"
#include "state/GameUtils.h"

namespace cooking {

bool findRandomPoint(const PointDraw& draw, const PointTest& test, engine::Vec2& point, const char* caller) {
    for (int tries = 0; tries < kRandomPointTries; ++tries) {
        const engine::Vec2 candidate = draw();
        if (test(candidate)) {
            // Written only on success, so after a false return the caller's point keeps its old
            // value.
            point = candidate;
            return true;
        }
    }
    // A picture without an opaque pixel, or an empty box, would never give one.
    engine::log("%s: no random point accepted in %d draws", caller ? caller : "findRandomPoint", kRandomPointTries);
    return false;
}

PointDraw boundingBoxDraw(engine::Node* node) {
    return [node] {
        // Read on each draw, so a size change in between is followed. The node is held as a plain
        // pointer and must outlive the returned function.
        const engine::Size box = node->getBoundingBox().size;
        const int x = GXUtils::randomInt(static_cast<int>(box.width));
        const int y = GXUtils::randomInt(static_cast<int>(box.height));
        return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    };
}

PointTest opaquePixelTest(engine::Node* node, const engine::Size& scales) {
    return [node, scales](const engine::Vec2& point) { return GameUtils::isOpacityPoint(node, point, scales, true); };
}

bool randomOpaquePoint(engine::Node* node, const engine::Size& scales, engine::Vec2& point, const char* caller) {
    if (!node) {
        engine::log("%s: no node to place a random point on", caller ? caller : "randomOpaquePoint");
        return false;
    }
    return findRandomPoint(boundingBoxDraw(node), opaquePixelTest(node, scales), point, caller);
}

}  // namespace cooking
