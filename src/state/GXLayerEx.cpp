/*
 * Replaces a plain layer with one that reports its moves and scalings. Each reporting setter lets
 * the base class store the value before the callback runs, so the callback reads the new one.
 */
#include "state/GXLayerEx.h"

#include <vector>

#include "state/GameUtils.h"

GXLayerEx* GXLayerEx::create() { return engine::createAutoreleased<GXLayerEx>(); }

GXLayerEx* GXLayerEx::replaceAniEx(GXLayer* old) {
    GXLayerEx* layer = create();
    if (!layer) return nullptr;
    // The callbacks are still empty here, so copying the position and scale reports nothing.
    layer->setPosition(old->getPosition());
    layer->setLocalZOrder(old->getLocalZOrder());
    layer->setName(old->getName());
    layer->setAnchorPoint(old->getAnchorPoint());
    layer->setRotation(old->getRotation());
    layer->setScale(old->getScale());
    layer->saveCurrentProperties();
    layer->setContentSize(old->getContentSize());
    // The new layer joins the parent first, so that the children keep their places under its transform.
    engine::Node* parent = old->getParent();
    if (parent) parent->addChild(layer, layer->getLocalZOrder());
    // The loop walks a copy, since moving a child out of the old layer would change the list
    // during the walk.
    const std::vector<engine::Node*> children = old->getChildren();
    for (engine::Node* child : children) GameUtils::layerChange(child, layer, 0.0f);
    // This comes last because the parent may hold the old layer's last reference.
    if (parent) old->removeFromParent();
    return layer;
}

void GXLayerEx::setPosition(const engine::Vec2& position) {
    GXLayer::setPosition(position);
    if (positionChanged) positionChanged(this);
}

void GXLayerEx::setScale(float scale) {
    // Past the x-y override, which would report a second time.
    GXLayer::setScale(scale, scale);
    reportScale();
}

void GXLayerEx::setScale(float scaleX, float scaleY) {
    GXLayer::setScale(scaleX, scaleY);
    reportScale();
}

void GXLayerEx::setScaleZ(float scaleZ) {
    GXLayer::setScaleZ(scaleZ);
    reportScale();
}

void GXLayerEx::reportScale() {
    if (scaleChanged) scaleChanged(this);
}
