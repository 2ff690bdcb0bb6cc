#include "engine/audio/AudioDecoder.h"

#include <sndfile.h>
#include <sys/stat.h>

#include "base/Log.h"

namespace engine {
namespace {

constexpr sf_count_t kChunkFrames = 4096;

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::shared_ptr<const AudioClip> decodeAudioFile(const std::string& path) {
    if (!isRegularFile(path)) {
        log("AudioEngine: sound file not found: %s", path.c_str());
        return nullptr;
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        log("AudioEngine: cannot decode sound file %s: %s", path.c_str(), sf_strerror(nullptr));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = info.samplerate;
    clip->channels = info.channels;
    // The header's frame count may lie (truncated files), so read until the decoder stops.
    if (info.samplerate > 0 && info.channels > 0) {
        std::vector<float>& samples = clip->samples;
        const size_t chunk = static_cast<size_t>(kChunkFrames) * static_cast<size_t>(info.channels);
        for (;;) {
            const size_t used = samples.size();
            samples.resize(used + chunk);
            const sf_count_t read = sf_readf_float(file, samples.data() + used, kChunkFrames);
            samples.resize(used + static_cast<size_t>(read > 0 ? read : 0) * static_cast<size_t>(info.channels));
            if (read < kChunkFrames) break;
        }
        samples.shrink_to_fit();
        clip->frames = static_cast<int64_t>(samples.size() / static_cast<size_t>(info.channels));
    }
    sf_close(file);
    if (clip->frames == 0) {
        log("AudioEngine: sound file %s holds no sound", path.c_str());
        return nullptr;
    }
    return clip;
}

}  // namespace engine
