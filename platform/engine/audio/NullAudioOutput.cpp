#include "engine/audio/NullAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kStandInRate = 44100;
}  // namespace

std::vector<AudioEvent> NullAudioOutput::eventsOfType(AudioEvent::Type type) const {
    std::vector<AudioEvent> result;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(result),
                 [type](const AudioEvent& event) { return event.type == type; });
    return result;
}

std::vector<NullAudioOutput::Sound> NullAudioOutput::sounds() const {
    std::vector<Sound> result;
    result.reserve(sounds_.size());
    for (const auto& entry : sounds_) result.push_back(entry.second);
    return result;
}

// The pointer leads into the map, so it stays valid while other sounds come and go, but not once
// this sound is erased.
const NullAudioOutput::Sound* NullAudioOutput::findSound(int audioId) const {
    const auto it = sounds_.find(audioId);
    return it == sounds_.end() ? nullptr : &it->second;
}

void NullAudioOutput::setDuration(const std::string& file, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = kStandInRate;
    // 1.5 seconds becomes 66150 frames; a negative duration becomes 0. The length is carried by
    // the rate and frame count alone.
    clip->frames = std::max<int64_t>(0, std::llround(seconds * kStandInRate));
    standIns_[file] = std::move(clip);
}

void NullAudioOutput::started(const AudioEvent& event, const std::shared_ptr<const AudioClip>& /*clip*/) {
    events_.push_back(event);
    Sound& sound = sounds_[event.audioId];
    sound.audioId = event.audioId;
    sound.file = event.file;
    sound.loop = event.loop;
    sound.volume = event.volume;
    sound.outputVolume = event.outputVolume;
}

void NullAudioOutput::changed(const AudioEvent& event) {
    // Logged before the look-up, so an event whose id is not held, such as a GLOBAL_VOLUME with
    // -1, is still recorded.
    events_.push_back(event);
    const auto it = sounds_.find(event.audioId);
    if (it == sounds_.end()) return;
    Sound& sound = it->second;
    switch (event.type) {
        case AudioEvent::Type::STOP:
        // Erasing ends the life of the entry that sound refers to, so nothing after this switch
        // may use it.
        case AudioEvent::Type::FINISH: sounds_.erase(it); break;
        case AudioEvent::Type::PAUSE: sound.paused = true; break;
        case AudioEvent::Type::RESUME: sound.paused = false; break;
        case AudioEvent::Type::VOLUME:
            sound.volume = event.volume;
            sound.outputVolume = event.outputVolume;
            break;
        case AudioEvent::Type::PLAY:
        case AudioEvent::Type::GLOBAL_VOLUME: break;
    }
}

void NullAudioOutput::advanced(const std::vector<AudioPosition>& positions) {
    for (const AudioPosition& position : positions) {
        const auto it = sounds_.find(position.audioId);
        // Uses find() rather than operator[], so a position for an unknown id does not create a
        // sound.
        if (it != sounds_.end()) it->second.position = position.seconds;
    }
}

std::shared_ptr<const AudioClip> NullAudioOutput::standInClip(const std::string& file) const {
    const auto it = standIns_.find(file);
    return it == standIns_.end() ? nullptr : it->second;
}

}  // namespace engine
