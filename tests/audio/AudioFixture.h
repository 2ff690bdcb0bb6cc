#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "support/SoundFixtures.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace audiotest {

/// A stepped director, a fresh null output at a global factor of 1, and a folder for sound files.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        output = engine::AudioEngine::useNullOutput();
        engine::AudioEngine::setAllVolume(1.0f);
        output->clearEvents();
    }
    void TearDown() override { engine::AudioEngine::uncacheAll(); }

    /// Writes a WAV tone of the given length under the folder; returns its path.
    std::string wav(const std::string& name, double seconds, int sampleRate = 44100, int channels = 1) const {
        return dir.write(name, testsupport::wavBytes(seconds, sampleRate, channels));
    }

    testsupport::TestApp app;
    testsupport::TempDir dir;
    engine::NullAudioOutput* output = nullptr;
};

}  // namespace audiotest
