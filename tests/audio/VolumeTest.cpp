/*
 * Checks how a sound's own volume, the shared volume factor and the volume that reaches the output
 * relate. The fixture starts two looping sounds from one file, and each test changes volumes
 * through the engine, then compares the engine's stored value with what the output holds. Muting
 * changes the heard volume while the own volume survives, which is what lets a sound come back at
 * its former level.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "audio/AudioFixture.h"

using engine::AudioEngine;
using engine::AudioState;

namespace {

class VolumeTest : public audiotest::AudioFixture {
protected:
    // The base set-up comes first, as the file and both sounds are made on top of it. The music
    // passes an extra true so that it ignores the shared factor; the effect follows it.
    void SetUp() override {
        AudioFixture::SetUp();
        const std::string file = wav("sound/loop.mp3", 0.5);
        music = AudioEngine::play(file, true, 0.8f, true);
        effect = AudioEngine::play(file, true, 1.0f);
    }
    // Reads the output's side of the sound. The id must be one the output knows, since the result
    // is used without a null check.
    float heard(int id) const { return output->findSound(id)->outputVolume; }

    int music = -1;
    int effect = -1;
};

// One action and the four volumes expected right after it; both ids are passed so that an action
// can pick its target.
struct Step {
    const char* what;
    std::function<void(int music, int effect)> run;
    float musicOwn, musicHeard, effectOwn, effectHeard;
};

// The sequences the game's sound switches run, one after the other on the same two sounds.
TEST_F(VolumeTest, OwnAndHeardVolumesThroughMuteAndGameSoundSequences) {
    // Each row starts from the state the previous one left, so rows cannot be moved or removed
    // alone. With the factor at 0.5, for example, an own volume of 0.6 is heard as 0.3, and as 0.6
    // when the factor is ignored.
    const std::vector<Step> steps = {
        {"effects muted", [](int m, int) { AudioEngine::setAllVolume(0.0f, m); }, 0.8f, 0.8f, 1.0f, 0.0f},
        {"game sound paused", [](int, int) { AudioEngine::setAllVolume(0.0f, AudioEngine::INVALID_AUDIO_ID); },
         0.8f, 0.0f, 1.0f, 0.0f},
        {"game sound resumed, effects still muted", [](int m, int) { AudioEngine::setVolume(m, 0.8f, true); },
         0.8f, 0.8f, 1.0f, 0.0f},
        {"effects unmuted", [](int m, int) { AudioEngine::setAllVolume(1.0f, m); }, 0.8f, 0.8f, 1.0f, 1.0f},
        {"factor stored only", [](int, int) { AudioEngine::setAllVolumeValue(0.5f); }, 0.8f, 0.8f, 1.0f, 1.0f},
        {"set volume applies the factor", [](int, int e) { AudioEngine::setVolume(e, 0.6f); }, 0.8f, 0.8f, 0.6f,
         0.3f},
        {"set volume ignoring it", [](int, int e) { AudioEngine::setVolume(e, 0.6f, true); }, 0.8f, 0.8f, 0.6f,
         0.6f},
        {"set all reaches a sound once played ignoring it",
         [](int, int) { AudioEngine::setAllVolume(0.5f, AudioEngine::INVALID_AUDIO_ID); }, 0.8f, 0.4f, 0.6f, 0.3f},
        {"too loud clamps", [](int, int e) { AudioEngine::setVolume(e, 1.5f); }, 0.8f, 0.4f, 1.0f, 0.5f},
        {"negative clamps", [](int, int e) { AudioEngine::setVolume(e, -0.2f); }, 0.8f, 0.4f, 0.0f, 0.0f},
        {"not a number is silence",
         [](int m, int) { AudioEngine::setVolume(m, std::numeric_limits<float>::quiet_NaN(), true); }, 0.0f, 0.0f,
         0.0f, 0.0f},
        {"factor clamps", [](int m, int e) {
             // The factor 7 is held at 1. Both own volumes are 0 by now, so new ones are needed to
             // make the factor visible.
             AudioEngine::setAllVolume(7.0f, AudioEngine::INVALID_AUDIO_ID);
             AudioEngine::setVolume(m, 0.5f);
             AudioEngine::setVolume(e, 0.25f);
         }, 0.5f, 0.5f, 0.25f, 0.25f},
    };
    for (const Step& step : steps) {
        step.run(music, effect);
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(music), step.musicOwn) << step.what;
        EXPECT_FLOAT_EQ(heard(music), step.musicHeard) << step.what;
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(effect), step.effectOwn) << step.what;
        EXPECT_FLOAT_EQ(heard(effect), step.effectHeard) << step.what;
    }
}

TEST_F(VolumeTest, AnEffectPlayedWhileMutedStartsSilentAndStillAdvances) {
    AudioEngine::setAllVolume(0.0f, music);
    // Storing the factor leaves playing sounds alone, so the music stays at 0.8.
    AudioEngine::setAllVolumeValue(0.0f);
    const int silent = AudioEngine::play(wav("sound/tap.mp3", 0.5), false, 0.7f);
    ASSERT_NE(silent, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(silent), 0.7f);
    EXPECT_FLOAT_EQ(heard(silent), 0.0f);
    EXPECT_FLOAT_EQ(heard(music), 0.8f) << "the music keeps its volume";
    bool finished = false;
    AudioEngine::setFinishCallback(silent, [&](int, const std::string&) { finished = true; });
    // A silent sound must still run to its end, otherwise its finish callback would not fire.
    app.stepFrames(30);
    EXPECT_TRUE(finished);
}

// An unknown id reads as 0 and setting it is ignored, without a volume event reaching the output.
TEST_F(VolumeTest, UnknownIdsHaveNoVolumeAndTakeNone) {
    AudioEngine::setVolume(AudioEngine::INVALID_AUDIO_ID, 0.5f);
    AudioEngine::setVolume(effect + 100, 0.5f);
    EXPECT_EQ(AudioEngine::getVolume(AudioEngine::INVALID_AUDIO_ID), 0.0f);
    EXPECT_EQ(AudioEngine::getVolume(effect + 100), 0.0f);
    EXPECT_EQ(output->eventsOfType(engine::AudioEvent::Type::VOLUME).size(), 0u);
}

}  // namespace
