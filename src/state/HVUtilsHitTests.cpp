/*
 * Geometry for dragging and touching: whether two nodes overlap, where to move a node that misses
 * its target, and whether a touch meets a visible pixel or a skeleton's box. Nodes may have
 * different parents, so points pass through world space into one common space before they are
 * compared. The segment test serves the overlap test, which in turn decides whether an adjustment
 * is needed. Nothing is stored between calls; the adjustment leaves an action running on the node.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/textures/Image.h"
#include "framework/GXBase.h"
#include "framework/GXGraphics.h"
#include "framework/GXSkeletonAnimation.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr float kAdjustSeconds = 0.2f;
constexpr float kFarthestGoal = 1000.0f;
constexpr uint8_t kTransparentAlpha = 4;

// Twice the signed area of the triangle that u and v span; 0 when they are parallel, and the sign
// tells on which side of u the vector v lies.
float cross(const Vec2& u, const Vec2& v) { return u.x * v.y - u.y * v.x; }

/// The content rectangle's corners in the order (0, 0), (0, h), (w, h), (w, 0).
std::array<Vec2, 4> corners(const Size& size) {
    return {Vec2(0, 0), Vec2(0, size.height), Vec2(size.width, size.height), Vec2(size.width, 0)};
}

// The border counts as inside, so rectangles that merely touch overlap.
bool holds(const Size& size, const Vec2& point) {
    return point.x >= 0 && point.y >= 0 && point.x <= size.width && point.y <= size.height;
}

/// A point of `from`'s space in `to`'s space.
Vec2 between(const Node* from, const Node* to, const Vec2& point) {
    return to->convertToNodeSpace(from->convertToWorldSpace(point));
}

/// A point of `from`'s space in the parent space of `node` (world space without a parent).
Vec2 intoParentOf(const Node* node, const Node* from, const Vec2& point) {
    const Vec2 world = from->convertToWorldSpace(point);
    return node->getParent() ? node->getParent()->convertToNodeSpace(world) : world;
}

}  // namespace

bool HVUtils::isSegmentIntersect(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
    // Segments whose bounding boxes are apart cannot meet. The sign tests below rely on this: for
    // (0,0)-(1,0) and (2,0)-(3,0) every cross product is 0, which they would accept.
    if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(a.y, b.y) < std::min(c.y, d.y) ||
        std::min(a.x, b.x) > std::max(c.x, d.x) || std::min(a.y, b.y) > std::max(c.y, d.y)) {
        return false;
    }
    const Vec2 ab = b - a;
    // The second product has its arguments swapped, so the result is negative when c and d lie on
    // the same side of ab. An end point on the line gives 0 and passes. The doubles keep the
    // product of two large floats from overflowing.
    if (static_cast<double>(cross(c - a, ab)) * static_cast<double>(cross(ab, d - a)) < 0) return false;
    const Vec2 cd = d - c;
    return static_cast<double>(cross(a - c, cd)) * static_cast<double>(cross(cd, b - c)) >= 0;
}

bool HVUtils::isNodeIntersectsAnotherNode(Node* node, Node* other) {
    if (!node || !other) return false;
    const Size sizeA = node->getContentSize();
    const Size sizeB = other->getContentSize();
    std::array<Vec2, 4> edgesA = corners(sizeA);
    for (Vec2& corner : edgesA) corner = between(node, other, corner);
    const std::array<Vec2, 4> edgesB = corners(sizeB);
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            if (isSegmentIntersect(edgesA[i], edgesA[(i + 1) % 4], edgesB[j], edgesB[(j + 1) % 4])) return true;
        }
    }
    // Without crossing edges, one rectangle may still lie wholly inside the other. Then its
    // corners are all inside, so testing one corner each way is enough.
    if (holds(sizeA, between(other, node, Vec2::ZERO))) return true;
    return holds(sizeB, edgesA[0]);
}

void HVUtils::adjustNodePostion(Node* node, Node* target) {
    if (!node || !target || isNodeIntersectsAnotherNode(node, target)) return;
    const Size size = target->getContentSize();
    const Vec2 candidates[] = {Vec2(0, size.height / 2), Vec2(size.width, size.height / 2),
                               Vec2(size.width / 2, size.height), Vec2(size.width / 2, 0)};
    const Size own = node->getContentSize();
    // The node's own centre is the goal when no edge midpoint is nearer than kFarthestGoal.
    Vec2 goal = intoParentOf(node, node, Vec2(own.width / 2, own.height / 2));
    float best = kFarthestGoal;
    for (const Vec2& candidate : candidates) {
        const Vec2 place = intoParentOf(node, target, candidate);
        const float distance = place.distance(node->getPosition());
        // The strict comparison lets the earlier candidate win a tie, in the order left, right,
        // top, bottom.
        if (distance < best) {
            best = distance;
            goal = place;
        }
    }
    auto* base = dynamic_cast<GXBase*>(node);
    if (base && base->isEnabled()) {
        // The node is disabled while it moves and enabled again by the callback. One that was
        // already disabled takes the plain move below, so that it is not enabled by accident.
        base->setEnabled(false, true);
        node->runAction(engine::Sequence::create(engine::MoveTo::create(kAdjustSeconds, goal),
                                                 engine::CallFunc::create([base] { base->setEnabled(true, true); })));
        return;
    }
    node->runAction(engine::MoveTo::create(kAdjustSeconds, goal));
}

bool HVUtils::isPointTransparentInImage(const Vec2& point, const engine::Image* image) {
    if (!image) return true;
    const int x = static_cast<int>(point.x);
    if (x < 0) return true;
    const int height = image->getHeight();
    // Points count y from the bottom, image rows from the top: in an image 100 high, y = 30 reads
    // row 70.
    const int row = static_cast<int>(static_cast<float>(height) - point.y);
    if (row < 0 || row >= height || x >= image->getWidth()) return true;
    return GXGraphics::getImagePointColor(image, x, row).a <= kTransparentAlpha;
}

bool HVUtils::isPointInSkeletonBoundbox(const Vec2& worldPoint, GXSkeletonAnimation* skeleton, const char* slotName) {
    return skeleton && slotName && GameUtils::isTouchInSkeletonBox(skeleton, worldPoint, slotName);
}
