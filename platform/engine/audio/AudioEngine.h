#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioOutput;
class NullAudioOutput;
class Scheduler;

/// What the engine knows of a sound id.
enum class AudioState : int {
    UNKNOWN = -1,      ///< never played, stopped, finished, or -1
    INITIALIZING = 0,  ///< played, not yet through an engine update
    PLAYING = 1,
    PAUSED = 2,
};

/// The engine's sound player: sounds by id with their own volume, a global volume factor, finish callbacks.
///
/// Playback positions advance in a per-frame system update of the director's scheduler (after the action
/// manager, before physics and game updates) by the frame's dt, so nothing moves while a sound is paused or the
/// frame loop is stopped, and a test that steps frames sees exactly the timing the desktop has. A non-looping
/// sound ends in the first update in which its position reaches its length; its finish callback then runs once,
/// on the main thread, and its id becomes unknown. Ids increase and are never reused. Stopping or uncaching
/// drops a pending finish callback; no callback ever runs inside a call of this class.
/// Output goes to a null device until another is installed (`useOutput`; the desktop start-up opens its sound
/// device). Main thread only (Debug builds abort otherwise).
class AudioEngine {
public:
    /// The id of no sound.
    static constexpr int INVALID_AUDIO_ID = -1;
    /// The duration of no sound.
    static constexpr float TIME_UNKNOWN = -1.0f;
    /// Sounds held at once; a play beyond that fails.
    static constexpr int MAX_SOUNDS = 32;

    using FinishCallback = std::function<void(int audioId, const std::string& file)>;
    using PreloadCallback = std::function<void(bool success)>;

    /// Plays a file (decoded and cached at its first use); volume is clamped to 0..1 and kept as the sound's own
    /// volume, heard times the global factor unless ignoreGlobal. Returns the new id, or -1 with a log line
    /// when the file cannot be found or decoded or too many sounds are held.
    static int play(const std::string& file, bool loop = false, float volume = 1.0f, bool ignoreGlobal = false);

    /// Clamps and keeps the sound's own volume, heard times the global factor unless ignoreGlobal.
    /// Unknown ids do nothing; cheap enough for every frame of a fade.
    static void setVolume(int audioId, float volume, bool ignoreGlobal = false);
    /// The sound's own volume, 0 for an unknown id.
    static float getVolume(int audioId);
    /// Clamps the volume, makes it the global factor and re-applies own × factor to every sound but exceptId
    /// (-1 excepts none).
    static void setAllVolume(float volume, int exceptId = INVALID_AUDIO_ID);
    /// Sets the global factor only: sounds already held keep what they output; later plays use it.
    static void setAllVolumeValue(float volume);

    /// Pauses a starting or playing sound; the position holds.
    static void pause(int audioId);
    static void pauseAll();
    /// Pauses every starting or playing sound but exceptId.
    static void pauseAllExcept(int exceptId);
    /// Resumes a paused sound.
    static void resume(int audioId);
    static void resumeAll();
    /// Resumes every paused sound but exceptId.
    static void resumeAllExcept(int exceptId);

    /// Stops the sound; its finish callback never runs.
    static void stop(int audioId);
    static void stopAll();
    /// Stops every sound but exceptId; -1 stops every sound.
    static void stopAllExcept(int exceptId);
    /// Stops every sound whose id is not listed; an empty list stops every sound.
    static void stopAllExcept(const std::vector<int>& exceptIds);

    /// The sound's state; UNKNOWN once it finished or was stopped.
    static AudioState getState(int audioId);
    /// Whether the sound is starting or playing (false for -1, a finished or a stopped id).
    static bool isSounding(int audioId);
    /// The sound's file length in seconds, or TIME_UNKNOWN for an unknown id.
    static float getDuration(int audioId);
    /// Sets the callback run once when the sound ends by itself (never for loops or stopped sounds);
    /// replaces an earlier one. Unknown ids do nothing.
    static void setFinishCallback(int audioId, FinishCallback callback);

    /// Decodes and caches the file now; the callback (may be empty) gets the result in the next engine update.
    static void preload(const std::string& file, PreloadCallback callback = nullptr);
    /// Stops every sound of the file (no finish callbacks) and frees its decoded data; a later play decodes again.
    static void uncache(const std::string& file);
    /// Stops every sound and frees all decoded data.
    static void uncacheAll();

    /// Installs a fresh null output (every sound held is stopped first) and returns it; the engine owns it.
    static NullAudioOutput* useNullOutput();
    /// The installed null output, or null while the output is a sound device.
    static NullAudioOutput* getNullOutput();
    /// Installs the output (every sound held is stopped first); the engine owns it. Null installs a fresh
    /// null output (a sound device that did not open).
    static void useOutput(std::unique_ptr<AudioOutput> output);

    /// Advances playback in a system update of the scheduler (after the action manager, before physics); the
    /// engine start-up schedules it, its shutdown unschedules it.
    static void scheduleSystemUpdate(Scheduler* scheduler);
    static void unscheduleSystemUpdate(Scheduler* scheduler);
    /// Back to a fresh process: no sounds, no cached clips or pending preloads, a fresh null output, a
    /// global factor of 1, ids from 1 again. The tests' reset calls it.
    static void resetForTesting();
};

}  // namespace engine
