#pragma once
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

/// Output to the desktop's sound device through SDL2. The device thread mixes; the main thread only
/// changes the mixer's sounds, under one lock.
class SdlAudioOutput : public AudioOutput {
public:
    /// Mix rate in frames per second; SDL converts to whatever the device wants.
    static constexpr int kOutputRate = 44100;

    /// Opens the default playback device and starts it; null, with a log line, when no device opens.
    static std::unique_ptr<SdlAudioOutput> open();
    /// Closes the device (waiting for its thread) and releases SDL's audio.
    ~SdlAudioOutput() override;

    void started(const AudioEvent& event, const std::shared_ptr<const AudioClip>& clip) override;
    void changed(const AudioEvent& event) override;
    void advanced(const std::vector<AudioPosition>& positions) override;

private:
    SdlAudioOutput() = default;
    static void fill(void* self, uint8_t* stream, int bytes);

    uint32_t device_ = 0;
    std::mutex mutex_;
    AudioMixer mixer_{kOutputRate};
};

}  // namespace engine
