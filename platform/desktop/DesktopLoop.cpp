/*
 * Runs an application from engine start to process exit code. `runDesktopLoop` puts the window and
 * sound factories into a copy of the definition and starts the engine. `launchAndRun` then
 * launches the application and repeats a frame of polling events, stepping the director and, when
 * paced, sleeping.
 */
#include "desktop/DesktopLoop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "base/Log.h"
#include "desktop/GLViewDesktop.h"
#include "desktop/SdlAudioOutput.h"
#include "engine/Application.h"
#include "engine/Director.h"

namespace engine {

int framesForElapsed(double elapsedSeconds, double frameInterval) {
    // The negated test catches a NaN interval as well as zero and negative ones.
    if (!(frameInterval > 0.0)) return 1;
    // With an interval of 0.02 s, 0.05 s gives 2.5, rounded to 3; 0.005 s rounds to 0 and is
    // raised to 1; 1 s gives 50 and is cut to 4.
    const long frames = std::lround(elapsedSeconds / frameInterval);
    return static_cast<int>(std::clamp(frames, 1L, 4L));
}

namespace {

/// Launches the application and runs its frames; the exit code.
int launchAndRun(Application& application, const DesktopLoopDef& def) {
    application.initGLContextAttrs();
    Director* director = Director::getInstance();
    if (!application.applicationDidFinishLaunching()) {
        log("the application did not launch");
        return 1;
    }
    GLView* view = director->getOpenGLView();
    if (!view) {
        log("the application made no window");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    unsigned int frames = 0;
    while (!director->isEnded() && (def.maxFrames == 0 || frames < def.maxFrames)) {
        if (!view->pollEvents()) break;
        const auto now = Clock::now();
        const double interval = director->getAnimationInterval();
        const int steps =
            def.paced ? framesForElapsed(std::chrono::duration<double>(now - last).count(), interval) : 1;
        last = now;
        director->mainLoop(static_cast<float>(steps * interval));
        ++frames;
        if (!def.paced) continue;
        // The deadline counts from the start of the frame, so the time spent in `mainLoop`
        // shortens the sleep; a deadline already past returns at once.
        const auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace

int runDesktopLoop(Application& application, const DesktopLoopDef& def) {
    EngineDefinition engineDef = def.engine;
    engineDef.viewFactory = [width = def.width, height = def.height](const std::string& title) -> GLView* {
        return GLViewDesktop::create(title, width, height);
    };
    engineDef.audioOutputFactory = []() -> std::unique_ptr<AudioOutput> { return SdlAudioOutput::open(); };
    if (!startEngine(engineDef)) return 1;
    const int exitCode = launchAndRun(application, def);
    shutdownEngine();
    SDL_Quit();
    return exitCode;
}

}  // namespace engine
