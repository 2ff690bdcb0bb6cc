#include "engine/Node.h"
#include "framework/GXUtils.h"

bool GXUtils::isVisibleInParent(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

engine::Vec2 GXUtils::getNodeToWorldScale(const engine::Node* node) {
    engine::Vec2 scale(1.0f, 1.0f);
    for (; node; node = node->getParent()) {
        scale.x *= node->getScaleX();
        scale.y *= node->getScaleY();
    }
    return scale;
}

float GXUtils::getNodeToWorldRotation(const engine::Node* node) {
    float rotation = 0.0f;
    for (; node; node = node->getParent()) rotation += node->getRotation();
    return rotation;
}

engine::Vec2 GXUtils::getNodeToWorldRotationXY(const engine::Node* node) {
    engine::Vec2 rotation;
    for (; node; node = node->getParent()) {
        rotation.x += node->getRotationSkewX();
        rotation.y += node->getRotationSkewY();
    }
    return rotation;
}
