/*
 * Plays half-second sounds through the audio engine with the SDL driver chosen by an environment
 * variable, once with a driver that opens and once with one that does not. Each test sets the
 * variable first, hands the opened result to the engine, then steps the fixture's application by
 * frames to the sound's end.
 */
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "audio/AudioFixture.h"
#include "base/Log.h"
#include "desktop/SdlAudioOutput.h"

using engine::AudioEngine;
using engine::AudioState;
using engine::SdlAudioOutput;

namespace {

class DesktopOutputTest : public audiotest::AudioFixture {
protected:
    // The variable belongs to the whole process, so leaving it set would steer the driver choice
    // of later tests.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

// SDL's dummy driver stands in for a sound card: a device thread that consumes the mix.
TEST_F(DesktopOutputTest, OpensADeviceAndKeepsTheFrameClockTiming) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<SdlAudioOutput> device = SdlAudioOutput::open();
    ASSERT_TRUE(device);
    AudioEngine::useOutput(std::move(device));
    const int id = AudioEngine::play(wav("sound/voice.mp3", 0.5), false, 0.5f);
    const int loop = AudioEngine::play(wav("sound/loop.mp3", 0.2, 22050, 2), true);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    int callbacks = 0;
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { ++callbacks; });
    // 0.5 s is 30 frames of 1/60 s: after 29 the voice still plays, and the next frame must finish
    // it.
    app.stepFrames(29);
    AudioEngine::setVolume(loop, 0.3f);
    AudioEngine::pause(loop);
    EXPECT_EQ(callbacks, 0);
    app.stepFrames(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(AudioEngine::getState(loop), AudioState::PAUSED);
}

TEST_F(DesktopOutputTest, FallsBackToTheNullOutputWithoutADevice) {
    engine::setLogToStderr(false);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::unique_ptr<SdlAudioOutput> device = SdlAudioOutput::open();
    EXPECT_FALSE(device);
    // The pointer is null here, yet play below still hands out a valid id.
    AudioEngine::useOutput(std::move(device));
    EXPECT_TRUE(app.logContains("sound is off"));
    engine::setLogToStderr(true);
    const int id = AudioEngine::play(wav("sound/voice.mp3", 0.5));
    EXPECT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    app.stepFrames(30);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::UNKNOWN);
}

}  // namespace
