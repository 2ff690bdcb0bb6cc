#pragma once

#include "engine/GLView.h"
#include "startup/EngineStartup.h"

namespace engine {

class Application;

/// Settings of the desktop main loop.
struct DesktopLoopDef {
    /// Size of the window in pixels.
    int width = kDefaultViewWidth;
    int height = kDefaultViewHeight;
    /// Stops after this many frames (0: until the window closes or the director ends); tests use it.
    unsigned int maxFrames = 0;
    /// Frames of measured time, each waited for; false runs frames of exactly one interval one after another
    /// (game time then runs as fast as the frames draw: the checks of the desktop run).
    bool paced = true;
    /// How the engine starts (files, frame interval, executor); the loop puts in its window factory and the
    /// desktop's sound device.
    EngineDefinition engine;
};

/// Whole frames a measured time stands for: at least one, at most four (a stall does not fast-forward
/// the game).
int framesForElapsed(double elapsedSeconds, double frameInterval);

/// Runs the application in a desktop window: starts the engine with the window factory and the sound device
/// (silent when there is none), launches the application, runs frames of measured time until the window
/// closes or the director ends, and shuts the engine down (the stores flush). Returns the process exit code.
int runDesktopLoop(Application& application, const DesktopLoopDef& def = DesktopLoopDef());

}  // namespace engine
