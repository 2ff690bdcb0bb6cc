#pragma once
#include <string>

#include "audio/AudioFixture.h"
#include "engine/files/UserDefault.h"
#include "framework/GXUtils.h"

namespace gxsoundtest {

/// The audio tests' fixture with the framework's view of it: tones long enough to outlast a fade, what a
/// sound is heard at, and a fresh launch with chosen mute switches.
class GXSoundFixture : public audiotest::AudioFixture {
protected:
    /// Writes a three-second tone as an asset; returns the name to register or play it by.
    std::string sound(const std::string& name) const { return wav(name, 3.0); }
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
};

}  // namespace gxsoundtest
