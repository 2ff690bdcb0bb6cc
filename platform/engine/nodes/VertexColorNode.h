#pragma once
#include "engine/Node.h"

namespace engine {

/// A node that keeps its own vertex colours made from its displayed colour and opacity: every change of those
/// or of opacity-modifies-RGB calls `updateColors`. A parent that switches cascading off changes the
/// displayed values without telling its children, so subclasses call `refreshColorsIfChanged` before they draw.
class VertexColorNode : public Node {
public:
    void setOpacityModifyRGB(bool modify) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;

protected:
    /// Writes the vertex colours from the displayed colour and opacity.
    virtual void updateColors() = 0;
    /// `updateColors` and a note of what the colours were made from.
    void refreshColors();
    /// `refreshColors` when the displayed values differ from those noted.
    void refreshColorsIfChanged();

private:
    Color4B madeFrom_;
    bool madeModifyingRGB_ = false;
};

}  // namespace engine
