#pragma once
#include <functional>
#include <vector>

#include "base/Geometry.h"
#include "base/Mat4.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

enum MatrixStack { MATRIX_STACK_MODELVIEW = 0, MATRIX_STACK_PROJECTION = 1, MATRIX_STACK_TEXTURE = 2 };

/// The frame loop. Each frame (`mainLoop(dt)`), in order:
///  1. functions queued from other threads, then the frame-start hooks;
///  2. the scheduler pass (action manager, audio, physics, then per-frame updates by priority, then timers);
///  3. a pending scene change;
///  4. the visit of the running scene, the renderer's queue, presenting the frame;
///  5. the autorelease pool drains;
///  6. the frame-end hooks.
/// While the animation is stopped only the frame-start hooks of 1 run (platform answers still arrive, and
/// one may restart the loop for the next frame); the rest of 1-4 waits. Touches and keys are dispatched
/// between frames.
class Director {
public:
    enum class Projection { _2D, DEFAULT };

    static Director* getInstance();

    /// Runs one frame of dt seconds.
    void mainLoop(float dt);
    /// Steps 1-4 of a frame.
    void drawScene(float dt);

    // Scenes.
    Scene* getRunningScene() const { return runningScene_; }
    /// The scene stack, bottom first. Its last scene is the running one, or the one that replaces it at the
    /// next frame boundary.
    const std::vector<Scene*>& getSceneStack() const { return scenesStack_; }
    /// Starts the first scene (at the next frame).
    void runWithScene(Scene* scene);
    /// Replaces the running scene at the next frame boundary; the old scene exits and is cleaned up.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    /// Whether a scene transition is running (input is not dispatched then).
    bool isInTransition() const;
    /// Whether the running scene should receive cleanup when it is replaced.
    bool isSendCleanupToScene() const { return sendCleanupToScene_; }

    // The loop.
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    void stopAnimation() { invalid_ = true; }
    void startAnimation() { invalid_ = false; }
    bool isAnimationStopped() const { return invalid_; }
    /// Pauses timers and actions while drawing goes on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// Asks the application to end; the desktop loop exits after the frame.
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }
    unsigned int getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    // View and sizes.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return glView_; }
    /// The window in design points (the frame size until a design resolution is set).
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getContentScaleFactor() const { return 1.0f; }
    void setProjection(Projection projection);
    Projection getProjection() const { return projection_; }
    /// Applies the viewport of the whole window.
    void setViewport();
    /// Screen points (y down) to world points (y up) and back.
    Vec2 convertToGL(const Vec2& uiPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;
    /// The view tells the director the fitted window changed.
    void onDesignResolutionChanged();

    // Matrix stacks.
    void pushMatrix(MatrixStack type);
    void popMatrix(MatrixStack type);
    void loadIdentityMatrix(MatrixStack type);
    void loadMatrix(MatrixStack type, const Mat4& mat);
    void multiplyMatrix(MatrixStack type, const Mat4& mat);
    const Mat4& getMatrix(MatrixStack type) const;

    // Subsystems.
    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }
    Renderer* getRenderer() const { return renderer_; }
    /// The engine's texture cache.
    TextureCache* getTextureCache() const;
    /// Drops cached textures, frames and fonts that nothing holds.
    void purgeCachedData();
    /// Registers a cache purge run by `purgeCachedData`.
    void addCachePurger(std::function<void()> purger);
    /// Registers work run at the start of every frame, right after the functions queued from other threads
    /// (platform bridges deliver their answers there), also while the animation is stopped.
    void addFrameStartHook(std::function<void()> hook);
    /// Registers work run at the end of every frame, after the autorelease pool drains, also while the
    /// animation is stopped (the key-value store writes its changes there).
    void addFrameEndHook(std::function<void()> hook);
    /// Forgets every cache purger and frame-start and frame-end hook (the engine shutdown; the start-up adds them).
    void removeHooks();

    /// Ends the running scenes, runs the functions queued from other threads, and forgets all timers, actions,
    /// listeners, scenes and the renderer (queued commands and GL buffers; a fresh one replaces it) for a fresh
    /// start. The engine's other systems and the hooks stay.
    void reset();

private:
    Director();
    void runFrameStartHooks();
    void setNextScene();
    /// Deletes the renderer with the view's context current and makes a fresh one.
    void replaceRenderer();

    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    std::vector<Scene*> scenesStack_;
    bool sendCleanupToScene_ = false;

    float animationInterval_ = 1.0f / 60.0f;
    bool invalid_ = false;
    bool paused_ = false;
    bool ended_ = false;
    bool displayStats_ = false;
    unsigned int totalFrames_ = 0;
    float deltaTime_ = 0.0f;
    Projection projection_ = Projection::_2D;

    GLView* glView_ = nullptr;
    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;
    Renderer* renderer_;
    std::vector<Mat4> stacks_[3];
    std::vector<std::function<void()>> cachePurgers_;
    std::vector<std::function<void()>> frameStartHooks_;
    std::vector<std::function<void()>> frameEndHooks_;
};

}  // namespace engine
