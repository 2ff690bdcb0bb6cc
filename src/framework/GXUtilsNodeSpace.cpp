#include "engine/Node.h"
#include "framework/GXUtils.h"

engine::Rect GXUtils::calculateAABBInWorld(const engine::Node* node) {
    if (!node) return engine::Rect::ZERO;
    const engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    return parent ? engine::RectApplyAffineTransform(box, parent->getNodeToWorldAffineTransform()) : box;
}

engine::Rect GXUtils::combineAABBInWorld(const engine::Rect& rect, const engine::Node* node) {
    return node ? rect.unionWithRect(calculateAABBInWorld(node)) : rect;
}

engine::Rect GXUtils::combineAABBInWorldOf(const engine::Node* const* nodes) {
    if (!nodes[0]) return engine::Rect::ZERO;
    engine::Rect box = calculateAABBInWorld(nodes[0]);
    for (const engine::Node* const* node = nodes + 1; *node; ++node) box = combineAABBInWorld(box, *node);
    return box;
}

void GXUtils::setNodeAnchorPoint(engine::Node* node, const engine::Vec2& anchor) {
    if (!node) return;
    const engine::Vec2 shift = node->getAnchorPoint() - anchor;
    const engine::Size& size = node->getContentSize();
    node->setPosition(node->getPosition() - engine::Vec2(shift.x * size.width * node->getScaleX(),
                                                         shift.y * size.height * node->getScaleY()));
    node->setAnchorPoint(anchor);
}

void GXUtils::setNodeAnchorPoint2(engine::Node* node, const engine::Vec2& anchor) {
    if (!node) return;
    engine::Node* parent = node->getParent();
    if (parent && !node->isIgnoreAnchorPointForPosition()) {
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 world = node->convertToWorldSpace(engine::Vec2(anchor.x * size.width, anchor.y * size.height));
        node->setPosition(parent->convertToNodeSpace(world));
    }
    node->setAnchorPoint(anchor);
}
