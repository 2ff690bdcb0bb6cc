#pragma once
#include <string>

#include "timeline/Frame.h"

namespace engine::timeline {

/// Changes the picture of a sprite when entered; never tweens. The name is a sprite-frame name of the
/// sprite-frame cache or else a picture file (found through the search paths, loaded through the texture
/// cache), which the sprite then shows whole. Other nodes, and names that lead nowhere, keep their picture.
class TextureFrame : public Frame {
public:
    /// An autoreleased frame with the empty name.
    static TextureFrame* create();
    const std::string& getTextureName() const { return textureName_; }
    void setTextureName(const std::string& name) { textureName_ = name; }
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;
    TextureFrame* clone() const override;

private:
    std::string textureName_;
};

}  // namespace engine::timeline
