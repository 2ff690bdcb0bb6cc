#pragma once
#include "base/Color.h"
#include "engine/transitions/TransitionScene.h"

namespace engine {

class LayerColor;

/// Fades the running scene to a colour over the first half of the duration, then from the colour to the
/// incoming scene over the second half; the old scene stays visible under the fade until the middle.
class TransitionFade : public TransitionScene {
public:
    /// An autoreleased fade of the seconds through the colour (black by default) to the scene; null without
    /// a scene or when it is the running scene.
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    void onEnter() override;

private:
    LayerColor* curtain_ = nullptr;
};

}  // namespace engine
