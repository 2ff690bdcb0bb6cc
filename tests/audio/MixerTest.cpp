/*
 * Mixes small synthetic clips into a buffer and compares single samples with values worked out by
 * hand. Clips are added under an id, and follow tells the mixer where the frame clock stands in a
 * sound; mixing may run ahead of that by a limited lead only. Output is interleaved stereo, so
 * frame n lies at 2n on the left and 2n + 1 on the right.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

using engine::AudioClip;
using engine::AudioMixer;

namespace {

constexpr int kRate = 1000;  // small numbers keep the expectations readable

/// A clip whose frame i holds i / frames on the left and -(i / frames) on the right.
std::shared_ptr<const AudioClip> ramp(int frames, int channels, int sampleRate = kRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    clip->frames = frames;
    for (int i = 0; i < frames; ++i) {
        clip->samples.push_back(static_cast<float>(i) / frames);
        if (channels == 2) clip->samples.push_back(-static_cast<float>(i) / frames);
    }
    return clip;
}

std::vector<float> mix(AudioMixer& mixer, int frames) {
    // The filler value 99 shows up in the result if the mixer adds to the buffer or leaves frames
    // unwritten.
    std::vector<float> out(2 * static_cast<size_t>(frames), 99.0f);
    mixer.mix(out.data(), frames);
    return out;
}

TEST(AudioMixerTest, MonoFeedsBothSidesStereoKeepsThemAndGainScales) {
    AudioMixer mixer(kRate);
    mixer.add(1, ramp(100, 1), false, 0.5f);
    mixer.add(2, ramp(100, 2), false, 1.0f);
    mixer.follow(1, 0.05);
    mixer.follow(2, 0.05);
    const std::vector<float> out = mix(mixer, 10);
    // Clip frame 4 of 100 holds 0.04. The mono clip adds 0.02 to both sides, the stereo one 0.04
    // on the left and -0.04 on the right, giving 0.06 and -0.02.
    EXPECT_FLOAT_EQ(out[2 * 4], 0.5f * 0.04f + 0.04f);
    EXPECT_FLOAT_EQ(out[2 * 4 + 1], 0.5f * 0.04f - 0.04f);
}

TEST(AudioMixerTest, ResamplesToTheOutputRateByInterpolation) {
    // The output runs at twice the clip's rate, so each output frame advances the clip by half a
    // frame.
    AudioMixer mixer(2 * kRate);
    mixer.add(1, ramp(100, 1), false, 1.0f);
    mixer.follow(1, 0.05);
    const std::vector<float> out = mix(mixer, 8);
    EXPECT_FLOAT_EQ(out[2 * 6], 0.03f) << "output frame 6 is clip frame 3";
    EXPECT_FLOAT_EQ(out[2 * 7], 0.035f) << "halfway between clip frames 3 and 4";
}

TEST(AudioMixerTest, SoundsEndLoopWaitForTheFrameClockAndCatchUpWithIt) {
    AudioMixer mixer(kRate);
    mixer.add(1, ramp(10, 1), false, 0.5f);
    mixer.add(2, ramp(10, 1), true, 0.5f);
    mixer.follow(1, 0.1);
    mixer.follow(2, 0.1);
    const std::vector<float> ended = mix(mixer, 30);
    // Both clips are at their last frame, 0.9 at gain 0.5. At frame 12 the loop has wrapped to
    // frame 2: 0.2 times 0.5 is 0.1.
    EXPECT_FLOAT_EQ(ended[2 * 9], 0.45f + 0.45f);
    EXPECT_FLOAT_EQ(ended[2 * 12], 0.1f) << "only the loop, back at its frame 2";

    AudioMixer held(kRate);
    // No follow call comes before mixing, so the clock stays at the start and only the lead may
    // sound.
    held.add(1, ramp(1000, 1), true, 1.0f);
    const int lead = static_cast<int>(AudioMixer::kFollowSeconds * kRate);
    const std::vector<float> waiting = mix(held, lead + 10);
    EXPECT_FLOAT_EQ(waiting[2 * (lead - 1)], static_cast<float>(lead - 1) / 1000) << "runs ahead up to the lead";
    EXPECT_FLOAT_EQ(waiting[2 * (lead + 5)], 0.0f) << "then waits for the frame clock";

    held.follow(1, 0.5);  // the frame clock jumped further than the lead
    // At 1000 frames a second, 0.5 s is clip frame 500 of 1000: the sound jumps there instead of
    // playing what it missed.
    EXPECT_FLOAT_EQ(mix(held, 1)[0], 0.5f);
}

TEST(AudioMixerTest, PausedRemovedAndSilentStandInsAddNothingAndTheSumIsClipped) {
    AudioMixer mixer(kRate);
    auto loud = std::make_shared<AudioClip>();
    loud->sampleRate = kRate;
    loud->frames = 50;
    loud->samples.assign(50, 0.8f);
    auto standIn = std::make_shared<AudioClip>();
    // Has a length but no samples, as a sound without a decoded file would; it must add silence.
    standIn->frames = 50;
    for (int id = 1; id <= 3; ++id) mixer.add(id, loud, true, 1.0f);
    mixer.add(4, standIn, true, 1.0f);
    for (int id = 1; id <= 4; ++id) mixer.follow(id, 0.02);
    // Three clips of 0.8 sum to 2.4, which is cut to 1.
    EXPECT_FLOAT_EQ(mix(mixer, 1)[0], 1.0f);
    mixer.setPaused(1, true);
    mixer.remove(2);
    mixer.setGain(3, 0.25f);
    EXPECT_FLOAT_EQ(mix(mixer, 1)[1], 0.2f);
    EXPECT_EQ(mixer.size(), 3u);
}

}  // namespace
