#pragma once

/// Puts every process-wide state of the engine, the framework and the game back as a fresh process has it
/// (the audio controller, `resetFrameworkForTesting`, then the config tables and the language setting, then
/// the application's globals), running every page reset registered with `PageResetRegistration` among them.
/// The tests' app calls it before and after every test. Main thread.
void resetGameForTesting();

/// A page's reset of its own statics for `resetGameForTesting`. A page keeps one as a static object beside
/// its registry entry, so nothing outside the page names it; registrations are made at static
/// initialisation and last for the process.
class PageResetRegistration {
public:
    using Reset = void (*)();
    /// Adds the reset (null is not added) to the ones `resetGameForTesting` runs.
    explicit PageResetRegistration(Reset reset);
    PageResetRegistration(const PageResetRegistration&) = delete;
    PageResetRegistration& operator=(const PageResetRegistration&) = delete;
};
