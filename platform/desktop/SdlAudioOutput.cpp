/*
 * Plays the engine's sounds through an SDL device. `open` starts the device, whose thread then
 * calls `fill` whenever it needs samples, while `started`, `changed` and `advanced` pass the
 * engine's audio events to the same mixer. `mutex_` guards each use of that mixer.
 */
#include "desktop/SdlAudioOutput.h"

#include <SDL2/SDL.h>

#include "base/Log.h"

namespace engine {
namespace {
// At 44100 frames per second a buffer of 1024 lasts about 23 ms.
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 2;
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("AudioEngine: no audio driver (%s), sound is off", SDL_GetError());
        return nullptr;
    }
    // Created only after the audio subsystem has started, because the destructor releases that
    // subsystem.
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioOutput::fill;
    // SDL keeps this raw pointer for the callback, so the object must outlive the open device.
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    // The last 0 allows no change of format: SDL converts where needed, and `fill` can rely on
    // stereo floats at `kOutputRate`.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (output->device_ == 0) {
        log("AudioEngine: no audio device (%s), sound is off", SDL_GetError());
        output.reset();
        return nullptr;
    }
    // SDL opens a device paused; this call starts the callbacks.
    SDL_PauseAudioDevice(output->device_, 0);
    log("AudioEngine: playing through the %s audio driver", SDL_GetCurrentAudioDriver());
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing first ends the callbacks, so none can touch the mutex or mixer while they are
    // destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::fill(void* self, uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    // A frame is two floats, 8 bytes, so 8192 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
    std::lock_guard<std::mutex> lock(output->mutex_);
    output->mixer_.mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioOutput::started(const AudioEvent& event, const std::shared_ptr<const AudioClip>& clip) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.add(event.audioId, clip, event.loop, event.outputVolume);
}

void SdlAudioOutput::changed(const AudioEvent& event) {
    std::lock_guard<std::mutex> lock(mutex_);
    switch (event.type) {
        case AudioEvent::Type::STOP:
        case AudioEvent::Type::FINISH: mixer_.remove(event.audioId); break;
        case AudioEvent::Type::PAUSE: mixer_.setPaused(event.audioId, true); break;
        case AudioEvent::Type::RESUME: mixer_.setPaused(event.audioId, false); break;
        case AudioEvent::Type::VOLUME: mixer_.setGain(event.audioId, event.outputVolume); break;
        // Neither changes the mixer here; a sound enters it through `started`, which brings the
        // clip.
        case AudioEvent::Type::PLAY:
        case AudioEvent::Type::GLOBAL_VOLUME: break;
    }
}

void SdlAudioOutput::advanced(const std::vector<AudioPosition>& positions) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const AudioPosition& position : positions) mixer_.follow(position.audioId, position.seconds);
}

}  // namespace engine
