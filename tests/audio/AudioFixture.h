#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "support/SoundFixtures.h"
#include "support/TestApp.h"

namespace audiotest {

/// A stepped director, a fresh null output at a global factor of 1, and sound files in the app's assets.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        output = engine::AudioEngine::useNullOutput();
        engine::AudioEngine::setAllVolume(1.0f);
        output->clearEvents();
    }
    void TearDown() override { engine::AudioEngine::uncacheAll(); }

    /// Writes a WAV tone of the given length as an asset; returns the name to play it by.
    std::string wav(const std::string& name, double seconds, int sampleRate = 44100, int channels = 1) const {
        app.writeAsset(name, testsupport::wavBytes(seconds, sampleRate, channels));
        return name;
    }

    testsupport::TestApp app;
    engine::NullAudioOutput* output = nullptr;
};

}  // namespace audiotest
