/*
 * Makes sounds for tests and counts what was played. One sine generator, tone(), feeds both
 * writers: wavBytes builds a WAV in memory byte by byte, while writeSound hands the samples to
 * libsndfile to encode into a file. startedCount reads the PLAY events that the null audio output
 * has recorded.
 */
#include "support/SoundFixtures.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"

#include <sndfile.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <vector>

namespace testsupport {
namespace {

constexpr double kToneHz = 440.0;
constexpr double kToneLevel = 0.25;
constexpr double kPi = 3.14159265358979323846;

std::vector<float> tone(double seconds, int sampleRate, int channels) {
    // Rounded to the nearest whole frame: 0.5 s at 44100 Hz gives 22050 frames. Samples are
    // interleaved, with the same value in each channel of a frame.
    const auto frames = static_cast<size_t>(std::llround(seconds * sampleRate));
    std::vector<float> samples(frames * static_cast<size_t>(channels));
    for (size_t frame = 0; frame < frames; ++frame) {
        const auto value = static_cast<float>(kToneLevel * std::sin(2.0 * kPi * kToneHz * frame / sampleRate));
        for (int channel = 0; channel < channels; ++channel) samples[frame * channels + channel] = value;
    }
    return samples;
}

void putLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string wavBytes(double seconds, int sampleRate, int channels) {
    const std::vector<float> samples = tone(seconds, sampleRate, channels);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of the fmt chunk and 8
    // of the data chunk's header make 36, then the samples.
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, static_cast<uint32_t>(channels), 2);
    putLittleEndian(out, static_cast<uint32_t>(sampleRate), 4);
    putLittleEndian(out, static_cast<uint32_t>(sampleRate * channels * 2), 4);
    putLittleEndian(out, static_cast<uint32_t>(channels * 2), 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    // A peak of 0.25 becomes 8192. Negative samples wrap when widened to unsigned, and their low
    // two bytes are the two's complement that PCM expects.
    for (float sample : samples)
        putLittleEndian(out, static_cast<uint32_t>(static_cast<int16_t>(std::lround(sample * 32767.0f))), 2);
    return out;
}

bool writeSound(const std::string& path, double seconds, SoundFormat format, int sampleRate) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    switch (format) {
        case SoundFormat::WAV: info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16; break;
        case SoundFormat::OGG: info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS; break;
        case SoundFormat::MP3: info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III; break;
    }
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    const std::vector<float> samples = tone(seconds, sampleRate, 1);
    // Counted in frames, which equal samples only because the sound is mono.
    const sf_count_t written = sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
    return written == static_cast<sf_count_t>(samples.size());
}

size_t startedCount(const std::vector<std::string>& files) {
    size_t count = 0;
    // Each event adds as many as its file occurs in the list, so a file named twice counts twice.
    for (const engine::AudioEvent& event :
         engine::AudioEngine::getNullOutput()->eventsOfType(engine::AudioEvent::Type::PLAY))
        count += static_cast<size_t>(std::count(files.begin(), files.end(), event.file));
    return count;
}

size_t startedCount(const std::string& file) { return startedCount(std::vector<std::string>{file}); }

}  // namespace testsupport
