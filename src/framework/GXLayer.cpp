/*
 * Implements the layer's measuring, picture handling, cloning and enter and exit steps. Most of
 * these walk the framework children through the GXBase interface, so nested layers repeat the same
 * work on their own subtree. Rectangles are gathered in world space and converted back when the
 * layer's own space is wanted.
 */
#include "framework/GXLayer.h"

#include <algorithm>

#include "base/Ref.h"

GXLayer::GXLayer() {
    // Colour and opacity given to a layer reach what it holds; the press effect relies on it.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // The commands are members and capture this, so the layer must still be alive when the render
    // queue runs them.
    beforeVisitCommand_.func = [this] { onBeforeVisitScissor(); };
    afterVisitCommand_.func = [this] { onAfterVisitScissor(); };
}

bool GXLayer::init() { return engine::Layer::init(); }

void GXLayer::setClipArea(const engine::Rect& rect, bool inParentSpace) {
    clipArea_ = rect;
    clipAreaInParentSpace_ = inParentSpace;
    clipEnabled_ = true;
}

// ---- content rectangles and pictures ----

void GXLayer::initContentRectInWorldEdge(float* /*minX*/, float* /*minY*/, float* /*maxX*/, float* /*maxY*/) {}

engine::Rect GXLayer::getSelfRectInNode() {
    return engine::Rect(0.0f, 0.0f, getContentSize().width, getContentSize().height);
}

engine::Rect GXLayer::getSelfRectInWorld() {
    return engine::RectApplyTransform(getSelfRectInNode(), getNodeToWorldTransform());
}

// Children at (0, 0, 10, 10) and (20, 5, 10, 10) give (0, 0, 30, 15). Children outside the
// framework do not count.
engine::Rect GXLayer::getContentRectInWorld() {
    if (getChildren().empty()) return getSelfRectInWorld();
    constexpr float kUnset = 99999.0f;
    float minX = kUnset, minY = kUnset, maxX = -kUnset, maxY = -kUnset;
    initContentRectInWorldEdge(&minX, &minY, &maxX, &maxY);
    forEachFrameworkChild([&](GXBase* child) {
        const engine::Rect r = child->getContentRectInWorld();
        minX = std::min(minX, r.getMinX());
        minY = std::min(minY, r.getMinY());
        maxX = std::max(maxX, r.getMaxX());
        maxY = std::max(maxY, r.getMaxY());
    });
    // Still at the sentinel when neither the subclass hook nor a framework child supplied a bound.
    if (minX == kUnset) return getSelfRectInWorld();
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

// Goes through a world-aligned box, so for a rotated layer the result can be larger than the
// children's real extent.
engine::Rect GXLayer::getContentRectInNode() {
    return engine::RectApplyTransform(getContentRectInWorld(), getWorldToNodeTransform());
}

engine::Size GXLayer::getContentScaleSize() { return getContentRectInWorld().size; }

// Nested layers using this implementation are shown too, even if they were hidden before.
void GXLayer::loadSpriteTexture(bool async) {
    setVisible(true);
    forEachFrameworkChild([async](GXBase* child) { child->loadSpriteTexture(async); });
}

void GXLayer::unloadSpriteTexture() {
    setVisible(false);
    forEachFrameworkChild([](GXBase* child) { child->unloadSpriteTexture(); });
}

void GXLayer::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& file, bool async) {
    forEachFrameworkChild([&](GXBase* child) { child->loadSpriteTextureAddSuffix(suffix, file, async); });
}

void GXLayer::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    forEachFrameworkChild([&](GXBase* child) { child->loadSpriteTextureRemoveSuffix(suffix, async); });
}

// The result is a plain GXLayer whatever the dynamic type, so a subclass that needs its own type
// must override this.
GXBase* GXLayer::clone(bool copyAll, bool cloneOthers) {
    GXLayer* layer = engine::createAutoreleased<GXLayer>();
    if (!layer) return nullptr;
    layer->setContentSize(getContentSize());
    layer->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, layer, copyAll);
    // The copy's protected node is requested only when this layer has one to clone.
    if (protectedNode_) cloneSubNodes(protectedNode_, layer->getProtectedNode(), copyAll, cloneOthers);
    cloneSubNodes(this, layer, copyAll, cloneOthers);
    return layer;
}

// ---- engine hooks: the touch listeners come first ----

void GXLayer::onEnter() {
    // Runs before the engine's enter reaches the children, so this layer's touch listeners are
    // added ahead of theirs.
    doOnEnter();
    GXProtectedNodeHost::onEnter();
}

void GXLayer::onExit() {
    doOnExit();
    GXProtectedNodeHost::onExit();
}
