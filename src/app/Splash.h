#pragma once
#include <cstdint>

#include "engine/Layer.h"

namespace engine {
class Scene;
}

/// The first scene's layer. It draws nothing; one frame after its scene is on screen it builds the welcome
/// page (the factory registered for 23, without its preload) in a plain scene, and replaces itself by that
/// scene once 3000 ms have passed since its initialisation, then tells the Java side the splash is over.
/// While no page is registered for 23 it logs that once and stays.
class Splash : public engine::Layer {
public:
    /// A plain scene (no physics world) holding a new splash layer.
    static engine::Scene* createScene();
    ~Splash() override;

    /// The layer's set-up; records the start time.
    bool init() override;
    /// The engine's step, then `onCreateNextScene` on the next frame.
    void onEnterTransitionDidFinish() override;

    /// Builds the welcome page's scene and schedules the switch for 3000 ms after the start.
    void onCreateNextScene(float elapsed);
    /// Replaces the running scene by the welcome page's scene and sends the Java side action 14.
    void onGotoNextScene(float elapsed);

private:
    int64_t _startTime = 0;
    /// Retained from `onCreateNextScene` until `onGotoNextScene`.
    engine::Scene* _nextScene = nullptr;
};
