#pragma once
#include <string>

#include "engine/nodes/ClippingNode.h"
#include "engine/WeakNode.h"

class GXLayer;
class GXSprite;

/// A clipping node whose stencil is a picture: its children show only where the picture is not fully
/// transparent (inverted: only outside). It carries a framework layer as its content layer.
class KMClippingNode : public engine::ClippingNode {
public:
    /// A new clipping node of the stencil picture (autoreleased); null when the clipping node cannot be set
    /// up. A picture that cannot be loaded leaves it without stencil (nothing shows, or everything inverted).
    static KMClippingNode* create(const std::string& stencilFile, bool inverted);

    /// Sets up the clipping node, its stencil sprite and a new content layer added as a child; false when the
    /// engine's clipping node cannot be set up.
    virtual bool init(const std::string& stencilFile, bool inverted);
    /// The content layer; null once it was destroyed.
    virtual GXLayer* getContentLayer() const;
    /// Replaces the content layer pointer; adds and removes no child.
    virtual void setContentLayer(GXLayer* layer);

    /// A new, not inverted clipping node of the sprite's picture, placed at the sprite's position and added to
    /// the parent at the z-order, with a clone of this node's content layer (at its local z-order) as its
    /// content layer. Null, nothing added, without parent or sprite or when it cannot be made.
    KMClippingNode* cloneToNode(engine::Node* parent, GXSprite* sprite, int zOrder);

private:
    using engine::ClippingNode::init;

    engine::WeakNode<GXLayer> contentLayer_;
};
