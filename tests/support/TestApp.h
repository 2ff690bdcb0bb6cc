#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "engine/GLView.h"
#include "support/SteppedExecutor.h"
#include "support/TempDir.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace testsupport {

/// A headless game for one test, started through the engine start-up: a virtual clock, an off-screen GL view
/// at a chosen frame size and policy, whole 1/60 s frames, injected touches and keys, background work run
/// when the test says so, and pixels read back. Assets are looked up in a fresh fixture folder first, then in
/// the repository's `assets/`; the writable folder (and with it the key-value store) is fresh too. Every
/// process-wide state is reset (`resetGameForTesting`) when the app starts and when it goes away, so every
/// test starts from nothing and leaves nothing behind. The software GL draws a surface a sixteenth of the frame
/// each way (every node, command and GL call still runs; sizes, touches and points stay the frame's) until a
/// test that reads frame pixels asks for the full frame.
class TestApp {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    static constexpr float kDesignWidth = 1363.0f;
    static constexpr float kDesignHeight = 768.0f;
    /// Framebuffer pixels per frame pixel until `drawFullFrame`.
    static constexpr float kSmallSurfaceScale = 0.0625f;

    struct Options {
        float frameWidth = kDesignWidth;
        float frameHeight = kDesignHeight;
        /// UNKNOWN leaves the design resolution unset (the window is then the frame).
        engine::ResolutionPolicy policy = engine::ResolutionPolicy::FIXED_HEIGHT;
        /// Wall clock at the start, in milliseconds since the epoch.
        int64_t startWallMilliseconds = 1767225600000;  // 2026-01-01 00:00:00 UTC
    };

    TestApp();
    explicit TestApp(const Options& options);
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    engine::GLView* view() const { return view_; }

    /// Writes a fixture file below the assets folder; returns its full path.
    std::string writeAsset(const std::string& relativePath, const std::string& content) const;
    /// The fixture assets folder and the writable folder, each ending with '/'.
    const std::string& assetsPath() const { return assets_.path(); }
    const std::string& writablePath() const { return writable_.path(); }

    /// Runs the scene (it starts at the next frame) and steps one frame.
    void runScene(engine::Scene* scene);
    /// Puts the node alone in a new scene that runs (in place of the running one, without transition) from
    /// the next frame, and steps one frame.
    void runInNewScene(engine::Node* node);
    /// Runs as many whole frames as fit in the seconds (rounded to the nearest frame).
    void step(double seconds);
    void stepFrames(int frames);
    /// Runs the background work queued so far (image decodes of asynchronous texture loads, and what it
    /// queues) on a worker thread and waits for it; its results reach the main thread at the start of the
    /// next frame. Returns the number of pieces run.
    size_t runBackgroundWork();
    /// The executor of the app's background work (the engine's loader, and work a test posts itself).
    SteppedExecutor& backgroundExecutor() const { return *executor_; }

    /// Touches at world points (y up); `finger` is the system's finger id.
    void touchBegan(int finger, const engine::Vec2& world);
    void touchMoved(int finger, const engine::Vec2& world);
    void touchEnded(int finger, const engine::Vec2& world);
    void touchCancelled(int finger, const engine::Vec2& world);
    /// Began and ended at one point, one frame apart.
    void tap(const engine::Vec2& world, int finger = 0);
    /// Taps the centre of the node's bounding box in world space.
    void tapNode(const engine::Node* node, int finger = 0);
    /// Began at `from`, moved in `steps` frames to `to`, ended there.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 5, int finger = 0);
    /// A key released, with an engine key code (6 back, 18 menu).
    void keyReleased(int keyCode);
    /// The application's trip to the background and back.
    void enterBackground();
    void enterForeground();

    /// Frame pixels of a world point.
    engine::Vec2 worldToFrame(const engine::Vec2& world) const;
    /// Draws every frame pixel from the next frame on, for a test that reads frame pixels back.
    void drawFullFrame();
    /// RGBA of the last presented frame at a world point; that frame must have been drawn in full.
    std::array<uint8_t, 4> pixelAt(const engine::Vec2& world) const;
    /// RGBA rows (bottom-up) of a rectangle of frame pixels of the last presented full frame.
    std::vector<uint8_t> readFramePixels(int x, int y, int width, int height) const;

    /// Lines logged since the app started (engine log and Android log).
    std::vector<std::string> logLines() const;
    bool logContains(const std::string& text) const;

private:
    void sendTouch(int phase, int finger, const engine::Vec2& world);

    TempDir assets_;
    TempDir writable_;
    std::shared_ptr<SteppedExecutor> executor_ = std::make_shared<SteppedExecutor>();
    engine::GLView* view_ = nullptr;
    /// The director's frame count when `drawFullFrame` was asked for; -1 while the surface is small.
    long long fullFrameFrom_ = -1;
};

}  // namespace testsupport
