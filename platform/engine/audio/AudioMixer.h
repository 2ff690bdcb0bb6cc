#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Mixes any number of sounds into interleaved stereo float at one output rate, resampling each clip.
///
/// The engine's frame clock decides where a sound is; the mixer plays at the device's pace but follows that
/// clock: a sound that runs more than `kFollowSeconds` ahead of its logical position waits (so a stopped frame
/// loop also silences it), and one that falls further behind jumps to it. Not thread-safe: the owner locks.
class AudioMixer {
public:
    /// How far, in seconds, the audible position may drift from the logical one.
    static constexpr double kFollowSeconds = 0.15;

    /// outputRate in frames per second.
    explicit AudioMixer(int outputRate);

    /// Adds a sound at its start; gain is the output volume 0..1.
    void add(int id, std::shared_ptr<const AudioClip> clip, bool loop, float gain);
    void remove(int id);
    void setGain(int id, float gain);
    void setPaused(int id, bool paused);
    /// The sound's logical position, seconds played from its start (not wrapped for loops).
    void follow(int id, double seconds);
    /// Overwrites frames × 2 floats at out with the mix, clipped to -1..1.
    void mix(float* out, int frames);
    /// Number of sounds held.
    size_t size() const { return voices_.size(); }

private:
    struct Voice {
        int id = -1;
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        bool paused = false;
        float gain = 0.0f;
        double step = 1.0;      // clip frames per output frame
        double played = 0.0;    // clip frames played, counting every loop
        double index = 0.0;     // read position within the clip
        double logical = 0.0;   // clip frames the frame clock has reached
    };

    Voice* find(int id);
    void mixVoice(Voice& voice, float* out, int frames) const;

    int outputRate_;
    std::vector<Voice> voices_;
};

}  // namespace engine
