/*
 * Each override lets `Node` update its values first, then rebuilds the vertex colours from the
 * result. `refreshColors` records the colour, opacity and RGB flag it used, and
 * `refreshColorsIfChanged` compares with that record, so an unchanged node is not rebuilt.
 */
#include "engine/nodes/VertexColorNode.h"

namespace engine {

void VertexColorNode::setOpacityModifyRGB(bool modify) {
    Node::setOpacityModifyRGB(modify);
    refreshColors();
}

void VertexColorNode::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    refreshColors();
}

void VertexColorNode::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    refreshColors();
}

void VertexColorNode::refreshColors() {
    updateColors();
    madeFrom_ = Color4B(displayedColor_, displayedOpacity_);
    madeModifyingRGB_ = opacityModifyRGB_;
}

void VertexColorNode::refreshColorsIfChanged() {
    if (madeFrom_ != Color4B(displayedColor_, displayedOpacity_) || madeModifyingRGB_ != opacityModifyRGB_)
        refreshColors();
}

}  // namespace engine
