/*
 * Sums the unpaused voices into one stereo buffer, reading each clip at a fractional position and
 * interpolating linearly between neighbouring frames. Control comes from two sides: follow()
 * stores where the frame clock says a voice should be, and mix() moves the voice on at the
 * device's pace, up to a limit derived from that point. Both work on the voice's played count,
 * which grows across loops, and its index, which wraps within the clip.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {}

AudioMixer::Voice* AudioMixer::find(int id) {
    for (Voice& voice : voices_)
        if (voice.id == id) return &voice;
    return nullptr;
}

void AudioMixer::add(int id, std::shared_ptr<const AudioClip> clip, bool loop, float gain) {
    if (!clip || clip->sampleRate <= 0) return;
    // Drops a voice already using this id, so ids stay unique and find() can stop at its first
    // match.
    remove(id);
    Voice voice;
    voice.id = id;
    // A 22050 Hz clip at 44100 Hz output gets step 0.5, so each clip frame spans two output
    // frames.
    voice.step = static_cast<double>(clip->sampleRate) / outputRate_;
    voice.clip = std::move(clip);
    voice.loop = loop;
    voice.gain = gain;
    voices_.push_back(std::move(voice));
}

void AudioMixer::remove(int id) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; }),
                  voices_.end());
}

void AudioMixer::setGain(int id, float gain) {
    if (Voice* voice = find(id)) voice->gain = gain;
}

void AudioMixer::setPaused(int id, bool paused) {
    if (Voice* voice = find(id)) voice->paused = paused;
}

void AudioMixer::follow(int id, double seconds) {
    Voice* voice = find(id);
    if (!voice) return;
    const double rate = voice->clip->sampleRate;
    voice->logical = seconds * rate;
    // Corrects only a voice that lags; one that runs ahead is held back by the limit in
    // mixVoice(). At 44100 Hz the margin is about 6615 frames: with logical at 100000, a voice at
    // 95000 carries on and one at 90000 jumps.
    if (voice->played >= voice->logical - kFollowSeconds * rate) return;
    const double frames = static_cast<double>(voice->clip->frames);
    voice->played = voice->logical;
    voice->index = voice->loop && frames > 0 ? std::fmod(voice->logical, frames) : voice->logical;
}

void AudioMixer::mixVoice(Voice& voice, float* out, int frames) const {
    const AudioClip& clip = *voice.clip;
    const double length = static_cast<double>(clip.frames);
    const double limit = voice.logical + kFollowSeconds * clip.sampleRate;
    // An inaudible voice skips the sampling but still advances below, so it is at the right place
    // when its gain rises again.
    const bool audible = voice.gain > 0.0f && clip.hasSamples() && clip.frames > 0;
    const int channels = clip.channels;
    const int64_t last = clip.frames - 1;
    for (int frame = 0; frame < frames; ++frame) {
        if (voice.played >= limit) return;
        if (voice.index >= length) {
            // Testing the length here also keeps the fmod below from dividing by zero for an empty
            // clip.
            if (!voice.loop || length <= 0) return;
            voice.index = std::fmod(voice.index, length);
        }
        if (audible) {
            const int64_t i0 = static_cast<int64_t>(voice.index);
            // The last frame blends into the first when looping, which avoids a jump at the seam;
            // otherwise it blends with itself, so no read passes the end.
            const int64_t i1 = i0 < last ? i0 + 1 : (voice.loop ? 0 : last);
            const float t = static_cast<float>(voice.index - static_cast<double>(i0));
            const float* a = &clip.samples[static_cast<size_t>(i0 * channels)];
            const float* b = &clip.samples[static_cast<size_t>(i1 * channels)];
            const float left = a[0] + (b[0] - a[0]) * t;
            const float right = channels > 1 ? a[1] + (b[1] - a[1]) * t : left;
            out[2 * frame] += left * voice.gain;
            out[2 * frame + 1] += right * voice.gain;
        }
        voice.index += voice.step;
        voice.played += voice.step;
    }
}

void AudioMixer::mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    for (Voice& voice : voices_)
        if (!voice.paused) mixVoice(voice, out, frames);
    // Clamping waits until every voice is summed: 0.8 + 0.8 - 0.7 gives 0.9, where clamping after
    // each voice would give 0.3.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
