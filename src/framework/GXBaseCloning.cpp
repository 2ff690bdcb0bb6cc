/*
 * Copies the settings of one framework node onto another and rebuilds its children under the copy.
 * Framework children are copied through their own clone call; plain engine nodes go through a
 * table of copier functions, and only if the caller asks for them. A clone can also be placed
 * under a different parent, where position, rotation and scale are worked out anew to match the
 * source on screen.
 */
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "framework/GXBase.h"

namespace {

/// Scale, rotation skews, anchor, position and visibility: what places a node and shows it or not.
void copyPlacement(const engine::Node* from, engine::Node* to) {
    // These values are relative to the parent, so the copy matches on screen only under a parent
    // with the same transform; cloneToNode converts them for another parent.
    to->setScaleX(from->getScaleX());
    to->setScaleY(from->getScaleY());
    to->setRotationSkewX(from->getRotationSkewX());
    to->setRotationSkewY(from->getRotationSkewY());
    to->setAnchorPoint(from->getAnchorPoint());
    to->setPosition(from->getPosition());
    to->setVisible(from->isVisible());
}

engine::Node* copySprite(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite) return nullptr;
    // The same part of the texture, so a sprite cut from a sheet stays that picture.
    engine::Sprite* copy =
        engine::Sprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect(), sprite->isTextureRectRotated());
    if (copy) copy->setBlendFunc(sprite->getBlendFunc());
    return copy;
}

engine::Node* copyGradientLayer(engine::Node* node) {
    auto* layer = dynamic_cast<engine::LayerGradient*>(node);
    if (!layer) return nullptr;
    engine::LayerGradient* copy = engine::LayerGradient::create(
        engine::Color4B(layer->getStartColor(), layer->getStartOpacity()),
        engine::Color4B(layer->getEndColor(), layer->getEndOpacity()), layer->getVector());
    if (copy) copy->setContentSize(layer->getContentSize());
    return copy;
}

engine::Node* copyColorLayer(engine::Node* node) {
    auto* layer = dynamic_cast<engine::LayerColor*>(node);
    if (!layer) return nullptr;
    return engine::LayerColor::create(engine::Color4B(layer->getColor(), layer->getOpacity()),
                                      layer->getContentSize().width, layer->getContentSize().height);
}

engine::Node* copyNineSlice(engine::Node* node) {
    auto* nineSlice = dynamic_cast<engine::Scale9Sprite*>(node);
    // Without an inner sprite there is no texture to build from, so the node counts as not copied.
    if (!nineSlice || !nineSlice->getSprite()) return nullptr;
    engine::Sprite* picture = engine::Sprite::createWithTexture(nineSlice->getSprite()->getTexture());
    engine::Scale9Sprite* copy = engine::Scale9Sprite::createWithSprite(picture, nineSlice->getCapInsets());
    if (!copy) return nullptr;
    copy->setContentSize(nineSlice->getContentSize());
    copy->setScale9Enabled(nineSlice->isScale9Enabled());
    return copy;
}

/// The plain node kinds a clone copies, tested in this order (a gradient layer is also a colour layer).
engine::Node* (*const kPlainCopiers[])(engine::Node*) = {copySprite, copyGradientLayer, copyColorLayer,
                                                          copyNineSlice};

/// A copy of a plain child without its children, or null for a kind that is not copied.
engine::Node* copyPlainNode(engine::Node* node) {
    // A copier answers null for a node of another kind and also when creating the copy fails, and
    // the loop goes on in both cases: a gradient layer whose creation failed is tried again as a
    // colour layer.
    for (auto copier : kPlainCopiers) {
        engine::Node* copy = copier(node);
        if (!copy) continue;
        copyPlacement(node, copy);
        return copy;
    }
    return nullptr;
}

}  // namespace

// Both bases and both nodes must exist, otherwise nothing is changed. With copyAll false the
// target keeps its callbacks, its move, click and touch settings and its press effects, while
// placement, name, selection, enabled flag and user tag are still taken over.
void GXBase::copyProperties(GXBase* from, GXBase* to, bool copyAll) {
    if (!from || !to) return;
    engine::Node* source = from->nodeInstance();
    engine::Node* target = to->nodeInstance();
    if (!source || !target) return;

    if (copyAll) {
        to->setOnTouchAble(from->onTouchAble_);
        to->setOnClick(from->onClick_);
        to->setOnDoubleClick(from->onDoubleClick_);
        to->setOnMoveEnded(from->onMoveEnded_);
        to->setOnTouchEnded(from->onTouchEnded_);
        to->setOnMoving(from->onMoving_);
        to->setOnWillMoveTo(from->onWillMoveTo_);
    }
    // An empty source string leaves the target's own string in place.
    if (!from->userString_.empty()) to->userString_ = from->userString_;

    copyPlacement(source, target);
    target->setName(source->getName());

    if (copyAll) {
        to->setMoveAble(from->moveAble_);
        to->horizontalMove_ = from->horizontalMove_;
        to->verticalMove_ = from->verticalMove_;
        to->setClickAble(from->clickAble_);
        to->setTouchPriority(from->touchPriority_);
        to->setTouchSwallowsTouches(from->swallowTouches_);
        to->moveEffect_ = from->moveEffect_;
        to->clickEffect_ = from->clickEffect_;
        to->effectColor_ = from->effectColor_;
        to->effectOpacity_ = from->effectOpacity_;
        to->effectColorEnabled_ = from->effectColorEnabled_;
        to->effectOpacityEnabled_ = from->effectOpacityEnabled_;
    }

    if (from->customTouchRectSet_) to->setCustomizeTouchRect(from->customTouchRect_, from->customRectInNodeSpace_);
    // Must come before setIsSelected, which uses the suffix through setEffect. An empty file name
    // is still a non-null pointer here, so it replaces the target's.
    to->setSelectedSpriteSuffix(from->selectedSuffix_ ? from->selectedSuffix_->c_str() : nullptr,
                                from->selectedFile_.c_str(), false);
    // Runs setEffect with the effect colour and opacity copied above, so it has to follow them. An
    // unselected source acts too: where the effect flags are on, the target is set to white and
    // opacity 255.
    to->setIsSelected(from->selected_);

    if (copyAll) {
        to->rotateAble_ = from->rotateAble_;
        to->zoomAble_ = from->zoomAble_;
        to->anchorAtFingers_ = from->anchorAtFingers_;
        to->zoomMinScale_ = from->zoomMinScale_;
        to->zoomMaxScale_ = from->zoomMaxScale_;
        // Set after setIsSelected, so the copied callback is not yet in place when that call
        // reports the selection.
        to->setOnSelected(from->onSelected_);
    }

    to->relativeMove_ = from->relativeMove_;
    to->setEnabled(from->enabled_, false);
    to->invisibleTouchAble_ = from->invisibleTouchAble_;
    to->userTag_ = from->userTag_;
}

void GXBase::cloneSubNodes(engine::Node* from, engine::Node* to, bool copyAll, bool cloneOthers) {
    if (!from || !to) return;
    // A clone's init may add children of its own; walk a copy.
    const std::vector<engine::Node*> children = from->getChildren();
    for (engine::Node* child : children) {
        engine::Node* copy = nullptr;
        if (GXBase* base = convertToGXBase(child)) {
            GXBase* clone = base->clone(copyAll, cloneOthers);
            copy = clone ? clone->nodeInstance() : nullptr;
        } else if (cloneOthers) {
            copy = copyPlainNode(child);
        }
        // A child with no copy is left out together with everything below it. Z-order and tag are
        // passed here because copyPlacement does not carry them.
        if (copy) to->addChild(copy, child->getLocalZOrder(), child->getTag());
    }
}

GXBase* GXBase::cloneToNode(engine::Node* parent, int zOrder, bool copyAll, bool cloneOthers) {
    engine::Node* source = nodeInstance();
    if (!parent || !source) return nullptr;
    GXBase* clone = this->clone(copyAll, cloneOthers);
    engine::Node* node = clone ? clone->nodeInstance() : nullptr;
    if (!node) return nullptr;
    // The anchor is where the clone must land. A node that ignores its anchor for positioning has its position at
    // its corner, an offset from the anchor that the new parent turns and scales differently: take it off there.
    engine::Vec2 position = parent->convertToNodeSpace(source->convertToWorldSpace(source->getAnchorPointInPoints()));
    // If the anchor must land at (50, 20) and the clone is 30 by 10 with its anchor in the middle,
    // the offset is (15, 5) and the position becomes (35, 15).
    if (node->isIgnoreAnchorPointForPosition()) position = position - node->getAnchorPointInPoints();
    node->setPosition(position);
    // Rotation and scale replace the clone's local values. A source with world scale 3 under a new
    // parent with world scale 2 gives the clone 1.5.
    node->setRotation(getRotationInNode(parent));
    const engine::Vec2 scale = getScaleInNode(parent);
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
    parent->addChild(node, zOrder == kSourceZOrder ? source->getLocalZOrder() : zOrder);
    return clone;
}
