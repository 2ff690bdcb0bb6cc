/*
 * Tests how nodes, points and touches lie to one another, moves nodes between parents, and reads
 * drawn pixels where boxes are too coarse. Positions under different parents are compared by
 * taking them through world space into one shared space, often the parent of one of the nodes.
 * Rectangle tests build on getCollideRectInNode, which also shrinks the box by the caller's
 * factors. Pixel tests copy a texture into an Image and end in isTransparentPoint, whose -1 for an
 * unreadable point must not be taken for opaque. Images handed out here belong to the receiver,
 * who has to release them.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "base/Color.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "engine/WeakNode.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "framework/GXBase.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "skeleton/Attachment.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonBounds.h"
#include "skeleton/Slot.h"
#include "skeleton/VertexAttachment.h"
#include "state/GameUtils.h"

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// Added to the space's own tag, so a space with tag 7 keeps its overlay under 100007.
constexpr int kOverlayTagOffset = 100000;
constexpr int kOverlayZOrder = 99999;
constexpr uint8_t kOverlayAlpha = 50;
// Alpha 50 itself still counts as transparent; 51 is the first opaque value.
constexpr float kOpaqueAbove = 50.0f;
// A node this many points across is no picture to draw; the bound also keeps the size an int.
constexpr float kLargestImageSide = 16777216.0f;

/// The world point in the node's parent space (world space for a node without parent).
Vec2 toParentSpace(const Node* node, const Vec2& world) {
    const Node* parent = node->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

/// The node's position converted through world space into the space node.
Vec2 positionIn(const Node* node, const Node* space) {
    const Node* parent = node->getParent();
    const Vec2 world = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return space ? space->convertToNodeSpace(world) : world;
}

// Keeps the node at the same world position while its parent changes. Only the position is
// converted, so scale and rotation inherited from the new parent show at once.
void moveUnder(Node* node, Node* newParent) {
    // The old parent may hold the last reference; without this retain the removal could destroy
    // the node before it is added again.
    node->retain();
    // Must come before the removal, since the conversion goes through the old parent.
    const Vec2 position = positionIn(node, newParent);
    // No cleanup, so the node's actions survive. layerChange calls this from inside an action of
    // the same node, which a cleanup would cut off.
    node->removeFromParentAndCleanup(false);
    newParent->addChild(node);
    node->setPosition(position);
    node->release();
}

// Expects the point in the skeleton's own space. A missing skeleton, slot or attachment, or an
// attachment that is not a bounding box, counts as a miss.
bool slotBoxHolds(engine::SkeletonAnimation* node, const Vec2& point, const std::string& slotName) {
    const engine::Skeleton* skeleton = node->getSkeleton();
    const engine::Slot* slot = skeleton ? skeleton->findSlot(slotName) : nullptr;
    const engine::Attachment* attachment = slot ? slot->getAttachment() : nullptr;
    if (!attachment || attachment->getType() != engine::AttachmentType::BoundingBox) return false;
    engine::SkeletonBounds bounds;
    // The polygons follow the current pose, so they are worked out anew for each query.
    bounds.update(*skeleton, true);
    const std::vector<float>* polygon =
        bounds.getPolygon(static_cast<const engine::BoundingBoxAttachment*>(attachment));
    return polygon && engine::SkeletonBounds::polygonContainsPoint(*polygon, point.x, point.y);
}

/// The opaque test of a column of the scan row.
class ScanRow {
public:
    // The image is borrowed, not retained: release it only after the last scan. The row counts
    // from the bottom, as isTransparentPoint expects.
    ScanRow(const engine::Image* image, float row) : image_(image), row_(row) {}
    // Comparing with 0 also turns the -1 of a point outside the picture into "not opaque", which
    // ends a run at the picture's edge.
    bool opaque(float x) const { return GameUtils::isTransparentPoint(image_, Vec2(x, row_), kOpaqueAbove) == 0; }
    /// The opaque columns from `column` on, stepping by `step`, while `inside` holds.
    template <typename Inside>
    int run(int64_t column, int step, Inside inside) const {
        int count = 0;
        for (; inside(column) && opaque(static_cast<float>(column)); column += step) ++count;
        return count;
    }

private:
    const engine::Image* image_;
    float row_;
};

/// The coordinate truncated to a column, kept to a range where far-off values cannot overflow.
int64_t columnOf(float x) {
    constexpr float kFar = 1.0e12f;
    // Written as a negation so that NaN, which fails every comparison, also lands here instead of
    // reaching the integer cast.
    if (!(x > -kFar)) return static_cast<int64_t>(-kFar);
    return static_cast<int64_t>(std::min(x, kFar));
}

}  // namespace

// With a delay, the node itself runs the move as an action, so stopping the node's actions in the
// meantime cancels it.
void GameUtils::layerChange(Node* node, Node* newParent, float delay) {
    if (delay == 0.0f) {
        moveUnder(node, newParent);
        return;
    }
    // A parent destroyed during the delay cannot take the node.
    const engine::WeakNode<> target(newParent);
    engine::CallFunc* move = engine::CallFunc::create([node, target]() {
        if (Node* parent = target.get()) moveUnder(node, parent);
    });
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), move));
}

// Turns the point about the centre by an angle in degrees, counter-clockwise where y points up:
// (10, 0) about (0, 0) by 90 gives (0, 10). The result is complete before it is assigned, so out
// may be the same object as point or centre.
void GameUtils::GetRotatePos(const Vec2& point, const Vec2& centre, float angle, Vec2& out) {
    const float radians = angle * kDegreesToRadians;
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    out = Vec2(centre.x + dx * std::cos(radians) - dy * std::sin(radians),
               centre.y + dx * std::sin(radians) + dy * std::cos(radians));
}

// Gives the node's box with its origin in the given space, or in world space when space is null.
// The size stays as measured in world space. A null node gives an empty rectangle.
Rect GameUtils::getCollideRectInNode(Node* node, Node* space, const Size& factors) {
    if (!node) return Rect();
    Rect box;
    switch (GXBase::nodeGXInstanceType(node)) {
        case GXBase::kInstanceSprite:
        case GXBase::kInstanceLayer:
        case GXBase::kInstanceSkeletonAnimation: box = GXBase::convertToGXBase(node)->getContentRectInWorld(); break;
        default: box = GXUtils::calculateAABBInWorld(node);
    }
    if (space) box.origin = space->convertToNodeSpace(box.origin);
    const float width = box.size.width;
    const float height = box.size.height;
    // Shrinks about the middle: a width of 100 with factor 0.8 moves the left edge in by 100 * 0.2
    // * 0.5 = 10 and leaves 80. Factors above 1 grow the box the same way.
    return Rect(box.origin.x + width * (1.0f - factors.width) * 0.5f,
                box.origin.y + height * (1.0f - factors.height) * 0.5f, width * factors.width,
                height * factors.height);
}

// Shows the collision box as a translucent rectangle. Each space has one overlay, found by tag, so
// later calls move and resize it, even for another node, and keep its colour. Without a space the
// node must have a parent.
void GameUtils::createLayerColor(Node* node, Node* space, const Size& factors) {
    if (!space) space = node->getParent();
    const int tag = space->getTag() + kOverlayTagOffset;
    Node* overlay = space->getChildByTag(tag);
    if (!overlay) {
        const uint8_t red = GXUtils::randomInt(2) ? 255 : 0;
        const uint8_t green = GXUtils::randomInt(2) ? 255 : 0;
        const uint8_t blue = GXUtils::randomInt(2) ? 255 : 0;
        overlay = engine::LayerColor::create(engine::Color4B(red, green, blue, kOverlayAlpha));
        space->addChild(overlay, kOverlayZOrder, tag);
    }
    const Rect rect = getCollideRectInNode(node, space, factors);
    overlay->setContentSize(rect.size);
    overlay->setPosition(rect.origin);
}

bool GameUtils::isNodeCloseToOtherNode(Node* a, Node* b, float distance) {
    // Squared distances are never negative, so -1 cannot be mistaken for a real result.
    return getNodeCloseToOtherNode(a, b, distance) != -1.0f;
}

// Returns the squared distance, measured in the parent space of a, or -1 when the nodes are not
// close. The limit is exclusive: offsets of 3 and 4 give 25, which passes for a distance of 6 but
// not for 5.
float GameUtils::getNodeCloseToOtherNode(Node* a, Node* b, float distance) {
    const float squared = positionIn(a, a->getParent()).distanceSquared(positionIn(b, a->getParent()));
    return squared < distance * distance ? squared : -1.0f;
}

bool GameUtils::isPointCloseToPoint(const Vec2& a, const Vec2& b, float distance) {
    return isOneCollideWithOne(a, b, distance);
}

bool GameUtils::isPointInOtherPointCircle(const Vec2& point, const Vec2& centre, float radius) {
    // A negative or NaN radius is turned away here, so it encloses nothing.
    return radius >= 0.0f && isPointCloseToPoint(point, centre, radius);
}

// The node's position is given in its parent's space, so the point is brought there too, and the
// radius counts in the parent's units.
bool GameUtils::isPointInsideCircle(const Vec2& worldPoint, Node* node, float radius) {
    return node && isPointInOtherPointCircle(toParentSpace(node, worldPoint), node->getPosition(), radius);
}

bool GameUtils::isTouchInsideCircle(engine::Touch* touch, Node* node, float radius) {
    return isPointInsideCircle(touch->getLocation(), node, radius);
}

// The bounding box lies in the parent's space, so the point must be given in that space, not in
// world or node space.
bool GameUtils::isPointInsideNode(const Vec2& point, Node* node, const Size& /*factors*/) {
    return node->getBoundingBox().containsPoint(point);
}

bool GameUtils::isTouchInsideNode(engine::Touch* touch, Node* node, const Size& factors) {
    return isPointInsideNode(toParentSpace(node, touch->getLocation()), node, factors);
}

// The touch has to pass the box test first, then lie within the radius of the content's middle.
// That distance is taken in the node's own space, so scaling the node scales the circle with it.
bool GameUtils::isTouchInsideNode(engine::Touch* touch, Node* node, float radius, const Size& factors) {
    if (!isTouchInsideNode(touch, node, factors)) return false;
    const Size& size = node->getContentSize();
    return node->convertToNodeSpace(touch->getLocation()).distance(Vec2(size.width / 2, size.height / 2)) <= radius;
}

// Works in the node's own space, so the tested area turns with a rotated node, unlike the upright
// bounding box used by isTouchInsideNode.
bool GameUtils::TouchInNode(Node* node, engine::Touch* touch) {
    return Rect(Vec2(), node->getContentSize()).containsPoint(node->convertToNodeSpace(touch->getLocation()));
}

// Looks at the position of a alone, not at its size. If b has no parent, both sides are taken in
// world space.
bool GameUtils::isNodeInsideOtherNode(Node* a, Node* b, const Size& factors) {
    Node* space = b->getParent();
    return getCollideRectInNode(b, space, factors).containsPoint(positionIn(a, space));
}

bool GameUtils::isNodeIntersectOtherNode(Node* a, Node* b, const Size& factorsA, const Size& factorsB) {
    Node* space = b->getParent();
    return getCollideRectInNode(a, space, factorsA).intersectsRect(getCollideRectInNode(b, space, factorsB));
}

// The box of b is already in its parent's space, so only a has to be converted and shrunk.
bool GameUtils::isNodeIntersectOtherNode2(Node* a, Node* b, const Size& factorsA) {
    return getCollideRectInNode(a, b->getParent(), factorsA).intersectsRect(b->getBoundingBox());
}

bool GameUtils::isCollideForRotateRect(Node* /*a*/, Node* /*b*/) { return false; }

bool GameUtils::isTouchInSkeletonBox(engine::SkeletonAnimation* skeleton, const Vec2& worldPoint,
                                     const std::string& slotName) {
    return slotBoxHolds(skeleton, skeleton->convertToNodeSpace(worldPoint), slotName);
}

// Takes a point already in the skeleton's space, whereas isTouchInSkeletonBox converts from world
// space first.
bool GameUtils::isClickInSkeleton(engine::SkeletonAnimation* skeleton, const Vec2& point, const char* slotName) {
    return slotName && slotBoxHolds(skeleton, point, slotName);
}

engine::Image* GameUtils::createImageFromNode(Node* node, const Size& scales) {
    const Size size = node->getBoundingBox().size;
    // The negated form rejects NaN sizes as well. The size reflects the node's present scale, as
    // it is read before the given scales are applied.
    if (!(size.width >= 1.0f && size.height >= 1.0f && size.width <= kLargestImageSide &&
          size.height <= kLargestImageSide)) {
        engine::log("node image: a bounding box of %g x %g points gives no picture", size.width, size.height);
        return nullptr;
    }
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return nullptr;

    const float scaleX = node->getScaleX();
    const float scaleY = node->getScaleY();
    const Vec2 position = node->getPosition();
    const Vec2 anchor = node->getAnchorPoint();
    node->setScaleX(scales.width);
    node->setScaleY(scales.height);
    // Position and anchor at zero put the content's lower left corner on the texture's origin;
    // otherwise part of the node could fall outside. The saved values go back after drawing.
    node->setPosition(Vec2());
    node->setAnchorPoint(Vec2());
    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    node->visit();
    target->end();
    // Visiting only queues draw commands. They have to be carried out before newImage reads the
    // pixels.
    engine::Director::getInstance()->getRenderer()->render();
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    return target->newImage(true);
}

// Returns 1 for transparent, 0 for opaque and -1 when there is no pixel to read, so testing it as
// a plain boolean would mix up the last two kinds of answer.
int GameUtils::isTransparentPoint(const engine::Image* image, const Vec2& point, float threshold) {
    const unsigned char* pixels = image ? image->getData() : nullptr;
    if (!pixels) return -1;
    const int width = image->getWidth();
    const int height = image->getHeight();
    if (!(point.x >= 0.0f && point.x < static_cast<float>(width) && point.y >= 0.0f &&
          point.y < static_cast<float>(height)))
        return -1;
    // Only 4-byte pixels are ever passed; a shorter buffer is read as holding no pixel.
    if (image->getDataLen() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return -1;
    const size_t column = static_cast<size_t>(static_cast<int>(point.x));
    // Points count up from the bottom, rows down from the top: with height 10, y 0 reads row 9 and
    // y 9 reads row 0. For y 9.5 the value is -0.5, which truncates to row 0.
    const size_t row = static_cast<size_t>(static_cast<int>(static_cast<float>(height) - point.y - 1.0f));
    const unsigned char alpha = pixels[(row * static_cast<size_t>(width) + column) * 4 + 3];
    return static_cast<float>(alpha) <= threshold ? 1 : 0;
}

// Draws the node afresh for each call. A hidden node would not be drawn, so it is shown first and
// then set to visibleAfter, whatever it was before. If no picture can be made, the answer is
// false.
bool GameUtils::isOpacityPoint(Node* node, const Vec2& point, const Size& scales, bool visibleAfter) {
    const Vec2 scaled(point.x * scales.width, point.y * scales.height);
    node->setVisible(true);
    engine::Image* image = createImageFromNode(node, scales);
    node->setVisible(visibleAfter);
    const int result = isTransparentPoint(image, scaled, kOpaqueAbove);
    if (image) image->release();
    return result == 0;
}

// Measures the solid run on the picture's middle row under the sprite. World x values serve
// directly as columns. For content from 10 to 30, solid columns 10 to 14 give 5 with offset 0;
// columns 26 to 30 give -5 with offset 20 - 5 = 15; columns 14 to 18 give 5 with offset 4. The
// sign thus tells a run at the right edge from the others. A null argument leaves offset
// untouched, so set it beforehand.
int GameUtils::getCollideWidth(engine::RenderTexture* texture, GXSprite* sprite, float& offset) {
    engine::Image* image = texture && sprite ? texture->newImage(true) : nullptr;
    if (!image) return 0;
    const Rect content = sprite->getContentRectInWorld();
    const float left = content.getMinX();
    const float right = content.getMaxX();
    const ScanRow scan(image, static_cast<float>(image->getHeight() / 2));
    const int64_t start = columnOf(left);
    // The last column a scan rightwards reaches: inside the picture and not right of the right edge.
    const int64_t last = std::min<int64_t>(image->getWidth() - 1, columnOf(std::floor(right)));
    const auto rightwards = [last](int64_t column) { return column <= last; };

    int result = 0;
    if (scan.opaque(left)) {
        result = scan.run(start, 1, rightwards);
        offset = 0.0f;
    } else if (scan.opaque(right)) {
        const int count =
            scan.run(columnOf(right), -1, [left](int64_t column) { return static_cast<float>(column) >= left; });
        offset = content.size.width - static_cast<float>(count);
        result = -count;
    } else if (start <= last) {
        // Columns left of the picture are never opaque, so the search for the run starts inside it.
        int64_t column = std::max<int64_t>(start, 0);
        while (column <= last && !scan.opaque(static_cast<float>(column))) ++column;
        // For a sprite wholly left of the picture the search starts at 0, already past last; the
        // cap brings it back. Start -20 and last -5 give a gap of 16 and an empty run.
        const int64_t gap = std::min(column, last + 1) - start;
        if (gap > 0) {
            result = scan.run(start + gap, 1, rightwards);
            offset = static_cast<float>(gap);
        }
    }
    image->release();
    return result;
}
