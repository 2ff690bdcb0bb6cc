#pragma once

/// Resets the engine (`engine::resetEngineForTesting`) and then the framework's process-wide state as a fresh
/// process has it: the layout preloader (requests, results, batch, task count, executor), the skeleton-data
/// cache's entries, the moving-touch slot and end-touch counter of `GXBase`, the class-wide defaults of
/// `GXButton`, the key counter of the scroll layers' insertions and removals, the capture, sound, timer, Java bridge, tap-throttle and
/// platform services' state of `GXUtils`, the canvas render-queue switch, and the standard library's generator
/// behind `GXUtils`' random numbers (its default seed). Main thread.
void resetFrameworkForTesting();
