#pragma once

namespace engine {

class Application;

/// Settings of the desktop main loop.
struct DesktopLoopDef {
    /// Size of the window in pixels.
    int width = 1363;
    int height = 768;
    /// Stops after this many frames (0: until the window closes or the director ends); tests use it.
    unsigned int maxFrames = 0;
};

/// Whole frames a measured time stands for: at least one, at most four (a stall does not fast-forward
/// the game).
int framesForElapsed(double elapsedSeconds, double frameInterval);

/// Runs the application in a desktop window: opens the sound device (silent when there is none), installs
/// the window factory, launches the application and
/// runs frames of measured time until the window closes or the director ends; flushes the stores at exit.
/// Returns the process exit code.
int runDesktopLoop(Application& application, const DesktopLoopDef& def = DesktopLoopDef());

}  // namespace engine
