// Mixing cost of the desktop output: 32 stereo sounds at 44.1 kHz, in device-sized buffers.
// The "core_share" counter is the fraction of one core the mix takes in real time (the budget is 0.05).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

std::shared_ptr<const engine::AudioClip> stereoTone(double seconds, double hz) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->sampleRate = kRate;
    clip->channels = 2;
    clip->frames = static_cast<int64_t>(seconds * kRate);
    clip->samples.resize(static_cast<size_t>(clip->frames) * 2);
    for (int64_t i = 0; i < clip->frames; ++i) {
        const auto value = static_cast<float>(0.1 * std::sin(2.0 * 3.14159265358979 * hz * i / kRate));
        clip->samples[2 * i] = value;
        clip->samples[2 * i + 1] = -value;
    }
    return clip;
}

void BM_Mix(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    const int clipRate = static_cast<int>(state.range(1));
    engine::AudioMixer mixer(kRate);
    auto clip = stereoTone(1.0, 440.0);
    if (clipRate != kRate) {
        auto resampled = std::make_shared<engine::AudioClip>(*clip);
        resampled->sampleRate = clipRate;
        clip = resampled;
    }
    for (int id = 0; id < voices; ++id) mixer.add(id, clip, true, 0.5f);
    std::vector<float> out(2 * kBufferFrames);
    double logical = 0.0;
    for (auto _ : state) {
        // The frame clock keeps ahead, as it does on the desktop, so every voice sounds.
        logical += static_cast<double>(kBufferFrames) / kRate;
        for (int id = 0; id < voices; ++id) mixer.follow(id, logical);
        mixer.mix(out.data(), kBufferFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["core_share"] = benchmark::Counter(static_cast<double>(kBufferFrames) / kRate,
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Mix)->Args({32, kRate})->Args({32, 22050})->Args({8, kRate});
BENCHMARK_MAIN();
