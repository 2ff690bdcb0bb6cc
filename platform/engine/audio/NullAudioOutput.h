#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

/// Output that plays nothing, for tests and headless runs. Time still advances on the frame clock, and the
/// output records every change so tests can see what was played, when, how loud, and what is sounding now.
class NullAudioOutput : public AudioOutput {
public:
    /// A sound the engine holds, as this output last heard of it.
    struct Sound {
        int audioId = -1;
        std::string file;
        bool loop = false;
        float volume = 0.0f;
        float outputVolume = 0.0f;
        bool paused = false;
        /// Seconds played so far (looping sounds keep counting).
        double position = 0.0;
    };

    /// Every event since the output was installed or last cleared, oldest first.
    const std::vector<AudioEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    /// The events of one type, oldest first.
    std::vector<AudioEvent> eventsOfType(AudioEvent::Type type) const;
    /// The sounds the engine holds now, by ascending id.
    std::vector<Sound> sounds() const;
    /// The held sound with that id, or null.
    const Sound* findSound(int audioId) const;

    /// Lets the file play without a file on disk, as silence of the given length in seconds.
    void setDuration(const std::string& file, double seconds);

    void started(const AudioEvent& event, const std::shared_ptr<const AudioClip>& clip) override;
    void changed(const AudioEvent& event) override;
    void advanced(const std::vector<AudioPosition>& positions) override;
    std::shared_ptr<const AudioClip> standInClip(const std::string& file) const override;

private:
    std::vector<AudioEvent> events_;
    std::map<int, Sound> sounds_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> standIns_;
};

}  // namespace engine
