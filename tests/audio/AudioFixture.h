#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "support/SoundFixtures.h"
#include "support/TestApp.h"

namespace audiotest {

/// A stepped director, the app's fresh null output at a global factor of 1, and sound files in the app's
/// assets.
class AudioFixture : public ::testing::Test {
protected:

    /// Writes a WAV tone of the given length as an asset; returns the name to play it by.
    std::string wav(const std::string& name, double seconds, int sampleRate = 44100, int channels = 1) const {
        app.writeAsset(name, testsupport::wavBytes(seconds, sampleRate, channels));
        return name;
    }

    testsupport::TestApp app;
    engine::NullAudioOutput* output = engine::AudioEngine::getNullOutput();
};

}  // namespace audiotest
