#pragma once

namespace engine {

/// Shuts the engine down (`shutdownEngine`) and puts every engine singleton back as a fresh process has it:
/// director (scenes, timers, actions, listeners, queued functions, renderer queue), texture cache (textures,
/// pending requests), sprite frames, registered programs and every program state's uniforms, audio, the
/// skeleton texture registry, fonts, menu-item font, the view factory, `Application` (current application,
/// system language, handlers), the shared random generator (its default seed), the Java bridge (host and
/// native callback), files, the key-value store (dropped; reloaded from disk on next use), the atomic-write
/// test hook, the log capture and the clock (system). Tests call it between tests; the framework's reset
/// builds on it.
void resetEngineForTesting();

}  // namespace engine
