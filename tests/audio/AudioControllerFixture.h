#pragma once
#include <string>
#include <vector>

#include "audio/AudioFixture.h"
#include "audio/TRAudioControllerT.h"
#include "config/ConfigDataTemplate.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/audio/AudioOutput.h"
#include "framework/GXUtilsNumberText.h"

namespace audiotest {

using Controller = TRAudioControllerT<SoundTemplate>;

/// A controller of the test's own (the app's reset drops the shared one's tick) over the real sound table,
/// with the files of chosen keys written as tones.
class AudioControllerFixture : public AudioFixture {
protected:
    static const SoundTemplate& rowOf(const std::string& key) {
        const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::find(key);
        EXPECT_NE(row, nullptr) << key;
        static const SoundTemplate kMissing{};
        return row ? *row : kMissing;
    }
    static std::vector<std::string> filesOf(const std::string& key) {
        std::vector<std::string> files;
        gxtext::splitAt(rowOf(key).files, ':', files);
        return files;
    }
    /// Writes every file of the key's row as a tone of that length.
    void writeFiles(const std::string& key, double seconds) const {
        for (const std::string& file : filesOf(key)) wav(file, seconds);
    }
    static size_t timerCount() { return engine::Director::getInstance()->getScheduler()->getTimerCount(); }
    std::vector<engine::AudioEvent> events(engine::AudioEvent::Type type) const { return output->eventsOfType(type); }
    ConParam& param(const std::string& key) { return sound.getFreeConParam(key); }

    Controller sound;
};

}  // namespace audiotest
