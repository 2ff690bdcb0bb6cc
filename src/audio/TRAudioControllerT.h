#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "audio/SoundTemplate.h"
#include "base/Ref.h"
#include "framework/GXUtils.h"

/// The play state of one sound key in the audio controller.
struct ConParam {
    enum State : int32_t {
        /// Preloaded and never played (or inside `play` before the start); the tick ignores it.
        PLAY_START_NOW = 0,
        /// Waiting for `delay` to run out.
        PLAY_WAIT_DELAY = 1,
        /// Sounding until `duration` runs out.
        PLAY_TIMED = 2,
        /// No countdown pending; a sound started without duration may still be playing.
        PLAY_FINISHED = 3,
    };

    /// Audio id of the key's latest sound; -1 when there is none.
    int32_t effectId = -1;
    /// Seconds; while `PLAY_TIMED` the remaining play time.
    float duration = 0.0f;
    /// Seconds; while `PLAY_WAIT_DELAY` the remaining delay.
    float delay = 0.0f;
    /// Effect key of the chosen file in the framework's effect list.
    std::string effectName = "none";
    /// While true the tick leaves the key alone and a timed key counts as not playing.
    bool paused = false;
    /// Whether the sound loops.
    bool loop = true;
    /// One of `State`.
    int32_t state = PLAY_START_NOW;
    /// Volume handed to the framework when the sound starts.
    float volume = 1.0f;
};

/// Whether the sound table has a row with exactly this key (building the table first).
bool isSoundKeyKnown(const std::string& key);

/// Plays, times, excludes, preloads and releases the sounds of a table of rows (`Row` has `files`,
/// `pickMode`, `duration`, `delay`, `loop`, `excludeKeys` and `volume`) by key, through the framework's
/// sound functions. Its own 0.1 s tick, started at the first `play`, runs delays and durations on the
/// director's clock. Main thread only.
template <typename Row>
class TRAudioControllerT : public engine::Ref {
public:
    /// No play state, file count or pick position; the tick waits for the first `play`.
    TRAudioControllerT() = default;
    /// Unschedules the tick when it was scheduled.
    ~TRAudioControllerT() override;

    /// Plays the key with its row's timing, loop and volume; -1 when the key has no row.
    int play(const std::string& key);
    /// Plays the key with this timing (the row's own when `row` is null, which also checks the key): the new
    /// audio id, the key's previous one when the start is delayed, -1 when refused.
    int play(const std::string& key, float duration, float delay, bool loop, const Row* row, float volume);
    /// Counts down the waiting and timed keys; starts and stops their sounds when their time runs out.
    void tick(float dt);
    /// The key's play state, made with the defaults when missing.
    ConParam& getFreeConParam(const std::string& key);
    /// Whether the key's countdown runs or its latest sound is starting or playing.
    bool isPlaying(const std::string& key);

    /// Ends the key's countdown and stops its latest sound; a key without play state is ignored.
    void stop(const std::string& key) {
        const auto it = conParams.find(key);
        if (it == conParams.end()) return;
        finish(it->second);
        GXUtils::stopEffect(it->second.effectId);
    }
    /// Ends every countdown and stops every sound but the background music.
    void stopAll() {
        for (auto& entry : conParams) finish(entry.second);
        GXUtils::stopAllEffect();
    }

    /// Makes the key's play state and registers its files on its first use; nothing for a key without row.
    void preloadOne(const std::string& key);
    /// Appends the pieces of the text between the one-character separators, empty pieces included.
    void split(const std::string& text, char separator, std::vector<std::string>& pieces);
    /// One file of the key's row (the key's own row when `row` is null) by the row's pick mode; "" when
    /// neither is there.
    std::string getSoundFilePath(const std::string& key, const Row* row);
    /// Drops the play state of every key not listed, unloads every effect file the listed keys do not use,
    /// and forgets all file counts and pick positions.
    void clearAllExcept(const std::vector<std::string>& keys);
    /// The same with the keys up to the first null; a null first key keeps nothing.
    template <typename... Keys>
    void clearAllExcept(const char* first, Keys... rest) {
        const char* const keys[] = {first, rest..., nullptr};
        clearAllExceptOf(keys);
    }
    /// Loops one file of the key as the background music, at the row's volume when `volume` is -1; the
    /// music already playing that file goes on. A key without row changes nothing.
    void playBackgroundMusic(const std::string& key, float volume);
    /// Fades the key's latest sound from its current volume to the target after the delay; at the end,
    /// with `stopAtEnd`, the key is finished and its sound stopped, then the callback (may be empty) runs.
    void setVolumeFadeTo(const std::string& key, float duration, float targetVolume, float delay, bool stopAtEnd,
                         const std::function<void()>& callback);

    /// Forgets every play state, file count and pick position and the tick, as at process start. Tests.
    void resetForTesting();

    /// Play state per sound key.
    std::map<std::string, ConParam> conParams;
    /// Every file `preloadOne` registered with the framework, with its number of key registrations.
    std::map<std::string, int> fileUseCounts;
    /// The last file index picked per key by "Order" and "NoRepetitionRandom".
    std::map<std::string, int> pickPositions;
    /// Set by the first `play`, when the tick is scheduled.
    bool tickScheduled = false;

private:
    static void finish(ConParam& param) {
        param.paused = false;
        param.state = ConParam::PLAY_FINISHED;
    }
    void clearAllExceptOf(const char* const* keys);
    void unscheduleTick();
};

extern template class TRAudioControllerT<SoundTemplate>;
