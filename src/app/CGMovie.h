#pragma once
#include "engine/Layer.h"

namespace engine {
class Scene;
}

/// The intro movie: a black layer while the Java side plays "movie/cg.mp4", then the dress-up room. From the
/// second launch on the Java side shows a skip picture in the top right corner.
class CGMovie : public engine::Layer {
public:
    /// A plain scene holding a new movie layer (none when the layer cannot be set up).
    static engine::Scene* createScene();

    /// The layer's set-up, then an opaque black colour layer over it.
    bool init() override;
    /// The engine's step, then `playCGMovie`.
    void onEnterTransitionDidFinish() override;

    /// Asks the Java side to play the movie; its end changes to the dress-up room while this layer is there.
    /// The first launch after installation gets no skip picture and a zero skip rectangle; later ones the full
    /// path of "button/next.png" and (visible width - w - 20, 20, w, h) for its size in pixels. A skip picture
    /// that cannot be loaded is left out (logged).
    void playCGMovie();
    /// Changes to the dress-up room through the loading screen.
    void gotoNextScene();
};
