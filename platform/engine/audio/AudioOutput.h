#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// One change the audio engine reports to its output, in the order the changes happen.
struct AudioEvent {
    enum class Type { PLAY, STOP, FINISH, PAUSE, RESUME, VOLUME, GLOBAL_VOLUME };

    Type type = Type::PLAY;
    /// The sound's id; -1 for GLOBAL_VOLUME.
    int audioId = -1;
    /// The file as the caller named it; empty for GLOBAL_VOLUME.
    std::string file;
    /// Seconds of the engine's frame clock since this output was installed.
    double time = 0.0;
    bool loop = false;
    /// The sound's own volume, 0..1.
    float volume = 0.0f;
    /// What is heard: own volume × global factor, or the own volume when the last volume call ignored the factor.
    float outputVolume = 0.0f;
    /// The global factor at that moment.
    float globalVolume = 1.0f;
};

/// How far one sound has played, in seconds from its start; looping sounds keep counting past their length.
struct AudioPosition {
    int audioId = -1;
    double seconds = 0.0;
};

/// Where the audio engine's sounds go: a device, or nowhere (tests and headless runs).
/// Every call comes from the main thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// A new sound in the starting state (a PLAY event); the clip is never null.
    virtual void started(const AudioEvent& event, const std::shared_ptr<const AudioClip>& clip) = 0;
    /// Any later change of a sound, or of the global factor.
    virtual void changed(const AudioEvent& event) = 0;
    /// After each engine update: the position of every sound the engine holds, by ascending id.
    virtual void advanced(const std::vector<AudioPosition>& positions) = 0;
    /// A clip the output supplies for the file in place of decoding it; null to decode the file.
    virtual std::shared_ptr<const AudioClip> standInClip(const std::string& /*file*/) const { return nullptr; }
};

}  // namespace engine
