#pragma once
// Which sound keys the audio engine started, for tests that check what a function sounds.

#include <string>
#include <vector>

#include "app/Common.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "support/SoundFixtures.h"
#include "support/TestApp.h"

namespace testsupport {

/// The file the sound table plays for a key of one file.
inline std::string soundFileOf(const std::string& key) { return Common::sound.getSoundFilePath(key, nullptr); }

/// Writes a tone of the seconds as the file of every key.
inline void writeSounds(const testsupport::TestApp& app, const std::vector<std::string>& keys, double seconds) {
    for (const std::string& key : keys) app.writeAsset(soundFileOf(key), testsupport::wavBytes(seconds));
}

/// The files started since the last clear, in order.
inline std::vector<std::string> startedSounds() {
    std::vector<std::string> files;
    for (const engine::AudioEvent& event : engine::AudioEngine::getNullOutput()->events())
        if (event.type == engine::AudioEvent::Type::PLAY) files.push_back(event.file);
    return files;
}

/// The files of the keys.
inline std::vector<std::string> soundFilesOf(const std::vector<std::string>& keys) {
    std::vector<std::string> files;
    for (const std::string& key : keys) files.push_back(soundFileOf(key));
    return files;
}

inline void clearStartedSounds() { engine::AudioEngine::getNullOutput()->clearEvents(); }

}  // namespace testsupport
