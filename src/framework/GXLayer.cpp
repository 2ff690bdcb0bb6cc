#include "framework/GXLayer.h"

#include <algorithm>

#include "base/Ref.h"

GXLayer::GXLayer() {
    // Colour and opacity given to a layer reach what it holds; the press effect relies on it.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    beforeVisitCommand_.func = [this] { onBeforeVisitScissor(); };
    afterVisitCommand_.func = [this] { onAfterVisitScissor(); };
}

GXLayer::~GXLayer() {
    if (!protectedNode_) return;
    protectedNode_->setParent(nullptr);
    protectedNode_->release();
}

bool GXLayer::init() { return engine::Layer::init(); }

void GXLayer::setClipArea(const engine::Rect& rect, bool inParentSpace) {
    clipArea_ = rect;
    clipAreaInParentSpace_ = inParentSpace;
    clipEnabled_ = true;
}

engine::Node* GXLayer::getProtectedNode() {
    if (protectedNode_) return protectedNode_;
    protectedNode_ = engine::Node::create();
    protectedNode_->retain();
    protectedNode_->setCascadeColorEnabled(true);
    protectedNode_->setCascadeOpacityEnabled(true);
    // Not a child, but its parent: its nodes find their scene and world places through the layer.
    protectedNode_->setParent(this);
    protectedNode_->updateDisplayedOpacity(getDisplayedOpacity());
    protectedNode_->updateDisplayedColor(getDisplayedColor());
    // Made while the layer runs, it must run too, or what is added to it would never start.
    if (isRunning()) {
        protectedNode_->onEnter();
        if (transitionFinished_) protectedNode_->onEnterTransitionDidFinish();
    }
    return protectedNode_;
}

// ---- content rectangles and pictures ----

void GXLayer::initContentRectInWorldEdge(float* /*minX*/, float* /*minY*/, float* /*maxX*/, float* /*maxY*/) {}

engine::Rect GXLayer::getSelfRectInNode() {
    return engine::Rect(0.0f, 0.0f, getContentSize().width, getContentSize().height);
}

engine::Rect GXLayer::getSelfRectInWorld() {
    return engine::RectApplyTransform(getSelfRectInNode(), getNodeToWorldTransform());
}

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
    if (minX == kUnset) return getSelfRectInWorld();
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

engine::Rect GXLayer::getContentRectInNode() {
    return engine::RectApplyTransform(getContentRectInWorld(), getWorldToNodeTransform());
}

engine::Size GXLayer::getContentScaleSize() { return getContentRectInWorld().size; }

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

GXBase* GXLayer::clone(bool copyAll, bool cloneOthers) {
    GXLayer* layer = engine::createAutoreleased<GXLayer>();
    if (!layer) return nullptr;
    layer->setContentSize(getContentSize());
    layer->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, layer, copyAll);
    if (protectedNode_) cloneSubNodes(protectedNode_, layer->getProtectedNode(), copyAll, cloneOthers);
    cloneSubNodes(this, layer, copyAll, cloneOthers);
    return layer;
}

// ---- engine hooks: the protected node follows the layer ----

void GXLayer::onEnter() {
    doOnEnter();
    engine::Layer::onEnter();
    if (protectedNode_) protectedNode_->onEnter();
}

void GXLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (protectedNode_) protectedNode_->onEnterTransitionDidFinish();
}

void GXLayer::onExit() {
    doOnExit();
    engine::Layer::onExit();
    if (protectedNode_) protectedNode_->onExit();
}

void GXLayer::onExitTransitionDidStart() {
    engine::Layer::onExitTransitionDidStart();
    if (protectedNode_) protectedNode_->onExitTransitionDidStart();
}

void GXLayer::cleanup() {
    engine::Layer::cleanup();
    if (protectedNode_) protectedNode_->cleanup();
}

void GXLayer::updateDisplayedOpacity(uint8_t parentOpacity) {
    engine::Layer::updateDisplayedOpacity(parentOpacity);
    if (protectedNode_) protectedNode_->updateDisplayedOpacity(getDisplayedOpacity());
}

void GXLayer::updateDisplayedColor(const engine::Color3B& parentColor) {
    engine::Layer::updateDisplayedColor(parentColor);
    if (protectedNode_) protectedNode_->updateDisplayedColor(getDisplayedColor());
}

void GXLayer::setCascadeOpacityEnabled(bool enabled) {
    const bool disabling = isCascadeOpacityEnabled() && !enabled;
    engine::Layer::setCascadeOpacityEnabled(enabled);
    if (disabling && protectedNode_) protectedNode_->updateDisplayedOpacity(255);
}

void GXLayer::setCascadeColorEnabled(bool enabled) {
    const bool disabling = isCascadeColorEnabled() && !enabled;
    engine::Layer::setCascadeColorEnabled(enabled);
    if (disabling && protectedNode_) protectedNode_->updateDisplayedColor(engine::Color3B::WHITE);
}

void GXLayer::setCameraMask(unsigned short mask, bool applyChildren) {
    engine::Layer::setCameraMask(mask, applyChildren);
    if (protectedNode_) protectedNode_->setCameraMask(mask, applyChildren);
}
