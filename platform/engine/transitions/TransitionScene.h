#pragma once
#include "engine/Scene.h"

namespace engine {

/// A scene that hands the screen from the running scene to an incoming one; subclasses animate it.
///
/// The director treats it as the running scene while it plays and leaves the two scenes' entry and exit to
/// it. Order: at the start the incoming scene gets onEnter and the outgoing one onExitTransitionDidStart; at
/// the end the outgoing scene gets onExit and (when the director replaces scenes) cleanup, and only then the
/// incoming scene gets onEnterTransitionDidFinish, in the frame the animation ends. Both scenes keep running
/// their actions and timers meanwhile; touches and keys are not dispatched. The outgoing scene is released
/// with the transition.
///
/// A transition replaced while it plays (by a newer transition, which takes it as its outgoing scene, or by
/// any scene) hands nothing over at its end: the newer scene stays, and both of this transition's scenes get
/// onExit and cleanup when it leaves, never onEnterTransitionDidFinish.
class TransitionScene : public Scene {
public:
    bool isTransition() const override { return true; }
    Scene* getTransitionTarget() const override { return inScene_; }
    /// The scene being brought in.
    Scene* getInScene() const { return inScene_; }
    /// The scene being taken away; null when nothing was running.
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    /// Draws the outgoing, then the incoming scene (each when visible), then the transition's own children.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    TransitionScene() = default;
    ~TransitionScene() override;
    /// Takes the running scene as the outgoing one and retains both; false without an incoming scene or
    /// when it is the running scene itself.
    bool initWithDuration(float duration, Scene* scene);
    /// Shows the incoming scene and hides the outgoing one.
    void hideOutShowIn();
    /// Ends the transition: the director switches to the incoming scene at the end of this frame, unless the
    /// transition is no longer the last scene of the director's stack (a newer scene replaced it).
    void finish();

private:
    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
    float duration_ = 0.0f;
    bool finished_ = false;
    bool cleanupOutScene_ = false;
};

}  // namespace engine
