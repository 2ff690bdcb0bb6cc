/*
 * Converts position, scale and rotation between this node and another, going through world space.
 * The FromNode methods give the value this node needs under its own parent to match the other
 * node; the InNode methods give the value it would have as a child of the other node.
 */
#include "engine/Node.h"
#include "framework/GXBase.h"
#include "framework/GXUtils.h"

namespace {

/// The node's position in world space; a node without parent stands in world space already.
engine::Vec2 worldPositionOf(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

/// The world point in the node's space; world space itself for null.
engine::Vec2 intoSpaceOf(const engine::Node* node, const engine::Vec2& world) {
    return node ? node->convertToNodeSpace(world) : world;
}

// Dividing by a parent's world scale takes that scale out again: (3, 2) by (2, 4) gives (1.5,
// 0.5). No part of b may be zero.
engine::Vec2 perAxis(const engine::Vec2& a, const engine::Vec2& b) { return engine::Vec2(a.x / b.x, a.y / b.y); }

}  // namespace

engine::Vec2 GXBase::getPositionWorld() const { return worldPositionOf(nodeInstance()); }

void GXBase::setPositionWorld(const engine::Vec2& world) {
    engine::Node* node = nodeInstance();
    // A node without parent is left where it is.
    if (engine::Node* parent = node->getParent()) node->setPosition(parent->convertToNodeSpace(world));
}

engine::Vec2 GXBase::getPositionInNode(const engine::Node* node) const {
    return intoSpaceOf(node, getPositionWorld());
}

engine::Vec2 GXBase::getPositionFromNode(const engine::Node* node) const {
    // A null node stands for the world origin.
    const engine::Vec2 world = node ? worldPositionOf(node) : engine::Vec2::ZERO;
    return intoSpaceOf(nodeInstance()->getParent(), world);
}

void GXBase::setPositionFromNode(const engine::Node* node) {
    // Does nothing for a null node or one without parent, although getPositionFromNode answers for
    // both.
    if (node && node->getParent()) setPositionWorld(worldPositionOf(node));
}

engine::Vec2 GXBase::getScaleFromNode(const engine::Node* node) const {
    return perAxis(GXUtils::getNodeToWorldScale(node), GXUtils::getNodeToWorldScale(nodeInstance()->getParent()));
}

engine::Vec2 GXBase::getScaleInNode(const engine::Node* node) const {
    return perAxis(GXUtils::getNodeToWorldScale(nodeInstance()), GXUtils::getNodeToWorldScale(node));
}

float GXBase::getRotationFromNode(const engine::Node* node) const {
    // World rotations add up down the tree, so the parent's share is subtracted: 90 against 30
    // leaves 60.
    return GXUtils::getNodeToWorldRotation(node) - GXUtils::getNodeToWorldRotation(nodeInstance()->getParent());
}

engine::Vec2 GXBase::getRotationFromNodeXY(const engine::Node* node) const {
    return GXUtils::getNodeToWorldRotationXY(node) - GXUtils::getNodeToWorldRotationXY(nodeInstance()->getParent());
}

float GXBase::getRotationInNode(const engine::Node* node) const {
    return GXUtils::getNodeToWorldRotation(nodeInstance()) - GXUtils::getNodeToWorldRotation(node);
}

engine::Vec2 GXBase::getRotationInNodeXY(const engine::Node* node) const {
    return GXUtils::getNodeToWorldRotationXY(nodeInstance()) - GXUtils::getNodeToWorldRotationXY(node);
}
