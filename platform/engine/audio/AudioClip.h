#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// The decoded sound of one file, shared by the engine's cache and every sound playing it.
struct AudioClip {
    int sampleRate = 44100;
    int channels = 1;
    int64_t frames = 0;
    /// Interleaved samples in -1..1, frames × channels of them; empty for a silent stand-in of the same length.
    std::vector<float> samples;

    /// Length in seconds.
    double duration() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
    /// Whether the samples cover every frame (a stand-in has none).
    bool hasSamples() const { return samples.size() >= static_cast<size_t>(frames) * static_cast<size_t>(channels); }
};

}  // namespace engine
