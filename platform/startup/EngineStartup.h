#pragma once
// The engine's one start-up and shutdown, shared by the desktop loop and the tests' app.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "engine/GLView.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

class Executor;

/// How the engine starts. Every field has a default that starts a headless engine without sound.
struct EngineDefinition {
    /// The folder relative search paths lie under; empty: the working folder.
    std::string assetsRoot;
    /// Asset folders tried in order (relative ones under the root); the root itself is tried last.
    std::vector<std::string> searchPaths;
    /// The per-user writable folder (and with it the key-value store); empty: the default folder.
    std::string writablePath;
    /// Makes the GL view for `GLView::create`; empty: an off-screen view of the default size.
    std::function<GLView*(const std::string& title)> viewFactory;
    /// Whether the start-up opens the view itself (tests). Otherwise the application opens it when it
    /// launches, after asking for its GL context bits, and sets its own design resolution.
    bool openView = false;
    std::string viewTitle = "Tavro Game";
    /// The design resolution of the view the start-up opens; a zero size or UNKNOWN leaves it unset (the
    /// window is then the frame).
    Size designResolution;
    ResolutionPolicy resolutionPolicy = ResolutionPolicy::FIXED_HEIGHT;
    /// Seconds per frame.
    float frameInterval = 1.0f / 60.0f;
    /// Opens where the engine's sound goes (the desktop start-up gives its sound device); empty, or a null
    /// result (a device that did not open): a null device that still advances time.
    std::function<std::unique_ptr<AudioOutput>()> audioOutputFactory;
    /// Makes the executor of background work with the given number of workers; empty: real worker threads.
    /// Tests give one that runs the work when the test says so.
    std::function<std::shared_ptr<Executor>(int workers)> executorFactory;
};

/// Starts the engine on the calling thread, which becomes the main thread: files (root, search paths,
/// writable folder), the view factory (and the view when asked), the frame interval, the audio output and
/// its per-frame update, the texture loader on the executor, the director's cache purges (frames and
/// textures, fonts) and frame-start hook (Java-side answers), and the key-value store's flush on every trip
/// to the background and at process exit. False (logged) when the view cannot be opened; the engine is then
/// shut down again.
bool startEngine(const EngineDefinition& definition);

/// Stops what `startEngine` started, in an order that leaves nothing running before statics are destroyed:
/// the background work (every executor made by `makeBackgroundExecutor` shut down: running work finished,
/// threads joined; pending texture requests dropped without callbacks), the background handlers (the store
/// flushes), the store itself, the scenes and the view, the hooks, the audio update and the sound device.
/// Main thread; safe to call when nothing was started. Starting again needs a shutdown first.
void shutdownEngine();

/// An executor of background work with the given number of workers, made as the running engine's definition
/// says (real threads unless it gave a factory); the texture loader's, and the layout preloader's. The
/// engine shutdown shuts it down; get a new one after the next start-up. Main thread.
std::shared_ptr<Executor> makeBackgroundExecutor(int workers);

}  // namespace engine
