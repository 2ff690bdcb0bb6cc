#pragma once

/// Puts every process-wide state of the engine, the framework and the game back as a fresh process has it
/// (the audio controller, `resetFrameworkForTesting`, then the config tables and the language setting, then
/// the application's globals). The tests' app calls it before and after every test. Main thread.
void resetGameForTesting();
