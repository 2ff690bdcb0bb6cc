#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/files/UserDefault.h"
#include "framework/GXUtils.h"
#include "support/SoundFixtures.h"
#include "support/TestApp.h"

namespace gxsoundtest {

/// A stepped director, a fresh null output at a global factor of 1, and tone files in the app's assets.
class GXSoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        output = engine::AudioEngine::useNullOutput();
        engine::AudioEngine::setAllVolume(1.0f);
    }
    void TearDown() override { engine::AudioEngine::uncacheAll(); }

    /// Writes a WAV tone of the given length as an asset; returns the name to register or play it by.
    std::string sound(const std::string& name, double seconds = 3.0) const {
        app.writeAsset(name, testsupport::wavBytes(seconds));
        return name;
    }
    /// What the output hears of the sound; -1 once the engine no longer holds it.
    float heard(int audioId) const {
        const engine::NullAudioOutput::Sound* held = output->findSound(audioId);
        return held ? held->outputVolume : -1.0f;
    }
    /// A new launch with these stored mute switches: no sound held, a global factor of 1, nothing of the
    /// framework's sound state read or registered yet.
    void relaunch(bool musicMute, bool effectMute) const {
        engine::AudioEngine::stopAll();
        engine::AudioEngine::setAllVolume(1.0f);
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey("isBGMusicMute", musicMute ? 1 : 0);
        store->setIntegerForKey("isEffectMute", effectMute ? 1 : 0);
        GXUtils::resetSoundAndTimerStateForTesting();
    }

    testsupport::TestApp app;
    engine::NullAudioOutput* output = nullptr;
};

}  // namespace gxsoundtest
