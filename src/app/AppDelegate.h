#pragma once
#include <cstdint>

#include "app/SessionTimer.h"
#include "engine/Application.h"

/// The game's application: it sets up the view, the language and its asset folder, advertising, the frame
/// rate and the Java bridge, runs the splash as the first scene, and measures each trip to the background
/// (a return after 90 s or more is a new session). Main thread only.
class AppDelegate : public engine::Application {
public:
    /// The launch sequence; always true.
    bool applicationDidFinishLaunching() override;
    /// Stops the frame loop and the sound and records when the trip began.
    void applicationDidEnterBackground() override;
    /// Restarts the frame loop and the sound; a short return or a new session.
    void applicationWillEnterForeground() override;
    /// RGBA 8 bits each, depth 24, stencil 8.
    void initGLContextAttrs() override;

private:
    /// Wall-clock milliseconds when the application last entered the background.
    int64_t _backgroundTime = 0;
    SessionTimer _sessionTimer;
};
