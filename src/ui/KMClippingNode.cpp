/*
 * Builds a clipping node from a stencil picture and a framework layer for the content, and copies
 * such a node for another sprite. The content layer is added as a child, while contentLayer_ only
 * points to it weakly, so replacing the pointer leaves the children as they are.
 */
#include "ui/KMClippingNode.h"

#include "base/Log.h"
#include "engine/nodes/Sprite.h"
#include "framework/GXLayer.h"
#include "framework/GXSprite.h"

KMClippingNode* KMClippingNode::create(const std::string& stencilFile, bool inverted) {
    auto* node = new KMClippingNode();
    return engine::autoreleaseIfInitialised(node, node->init(stencilFile, inverted));
}

bool KMClippingNode::init(const std::string& stencilFile, bool inverted) {
    if (!engine::ClippingNode::init()) return false;
    engine::Sprite* stencil = engine::Sprite::create(stencilFile);
    // A missing picture is only logged; set-up goes on with a null stencil and still succeeds.
    if (!stencil) engine::log("KMClippingNode: stencil picture %s missing", stencilFile.c_str());
    setStencil(stencil);
    GXLayer* layer = engine::createAutoreleased<GXLayer>();
    if (layer) addChild(layer);
    contentLayer_.reset(layer);
    setInverted(inverted);
    setAlphaThreshold(0.0f);
    return true;
}

GXLayer* KMClippingNode::getContentLayer() const { return contentLayer_.get(); }

void KMClippingNode::setContentLayer(GXLayer* layer) { contentLayer_.reset(layer); }

KMClippingNode* KMClippingNode::cloneToNode(engine::Node* parent, GXSprite* sprite, int zOrder) {
    if (!parent || !sprite) return nullptr;
    // Only the picture and, below, the position are taken from the sprite, not its scale or
    // rotation.
    KMClippingNode* clip = create(sprite->getSpriteFileName(), false);
    if (!clip) return nullptr;
    clip->setPosition(sprite->getPosition());
    parent->addChild(clip, zOrder);
    if (GXLayer* content = getContentLayer()) {
        // The clone joins the new node beside the empty layer its own set-up made.
        GXBase* copy = content->cloneToNode(clip, GXBase::kSourceZOrder, true, true);
        // If no copy was made, the clone keeps its own empty layer as content layer.
        if (copy) clip->setContentLayer(static_cast<GXLayer*>(copy->nodeInstance()));
    }
    return clip;
}
