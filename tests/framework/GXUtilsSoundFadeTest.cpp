/*
 * Runs volume fades on sounds through a fake app clock and checks both the volume a sound holds
 * and the one that reaches the output. A fade is set with a call that returns its key, then frames
 * are stepped by hand, and the key serves to ask the scheduler about the fade or to break it. The
 * first test walks a table of fades from start to end, the second breaks one of two parallel
 * fades, and the third replaces the utils timer while work is pending on it. Expected volumes
 * follow from frame counts, so changing a step count means working out the numbers again.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "framework/GXSoundFixture.h"
#include "framework/GXUtilsTimer.h"

using engine::AudioEngine;

namespace {

class GXUtilsSoundFade : public gxsoundtest::GXSoundFixture {
protected:
    // Looks the key up on the current utils timer. After GXUtils::start() that is a new object, so
    // a fade begun earlier has to be looked up with the old pointer, as the last test does.
    bool fadeScheduled(const std::string& key) const {
        return engine::Director::getInstance()->getScheduler()->isScheduled(key, GXUtils::utilsTimer());
    }
};

// One row of the fade table. Volumes are the sound's own, before the global factor; times are in
// seconds.
struct FadeCase {
    const char* what;
    // Starts the sound as background music, which adds checks of the stored music volume and id.
    bool music;
    // A duration of 0 means a jump to the target at the first run, with no ramp to sample.
    float start, target, duration, delay;
    bool stop;
    /// Through `stopEffectFadeOut` (target 0, stop) rather than `setEffectVolumeFadeTo`.
    bool fadeOut;
    // Global volume: it scales what is heard but not what getVolume returns.
    float factor;
};

TEST_F(GXUtilsSoundFade, RampsFromTheVolumeAtItsFirstRunAndEndsOnce) {
    const FadeCase cases[] = {
        {"effect rises", false, 0.2f, 1.0f, 1.0f, 0.0f, false, false, 1.0f},
        {"effect falls after a delay and stops", false, 1.0f, 0.0f, 1.0f, 0.5f, true, false, 1.0f},
        {"effect ramp heard times the global factor", false, 0.4f, 0.8f, 1.0f, 0.0f, false, false, 0.5f},
        {"effect jumps at once after a delay", false, 0.6f, 0.1f, 0.0f, 0.25f, true, false, 1.0f},
        {"effect faded out", false, 0.8f, 0.0f, 1.0f, 0.5f, true, true, 1.0f},
        {"music falls and keeps playing", true, 0.8f, 0.3f, 1.0f, 0.0f, false, false, 1.0f},
        {"music jumps at once", true, 0.5f, 0.9f, 0.0f, 0.0f, false, false, 0.5f},
        {"music faded out", true, 0.8f, 0.0f, 1.0f, 0.0f, true, true, 1.0f},
    };
    const std::string file = sound("sound/loop.wav");
    for (const FadeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one file, and asking for music that is already on returns the running
        // id. Stopping it first gives every case a new sound.
        GXUtils::stopBackgroundMusic();
        AudioEngine::stopAll();
        // Set before the sound starts, because a sound already playing keeps its output when the
        // global factor changes.
        AudioEngine::setAllVolume(c.factor);
        const int id = c.music ? GXUtils::playBackgroundMusic(file, 1.0f) : AudioEngine::play(file, true, 1.0f);
        int calls = 0;
        const auto callback = [&calls] { ++calls; };
        const std::string key = c.fadeOut ? GXUtils::stopEffectFadeOut(id, c.duration, c.delay, callback)
                                          : GXUtils::setEffectVolumeFadeTo(id, c.duration, c.target, c.delay,
                                                                           c.stop, callback);
        // Changed after the call: the fade takes its start at its first run.
        AudioEngine::setVolume(id, c.start);
        const auto expectVolume = [&](float own) {
            EXPECT_NEAR(AudioEngine::getVolume(id), own, 1e-3f);
            EXPECT_NEAR(heard(id), own * c.factor, 1e-3f);
        };

        // Frame of the fade's first run: a delay of 0.5 at 60 frames a second gives 30. No delay
        // gives 0, raised to 1 because the fade first runs in the next frame. Rounding guards
        // against a quotient just below the whole number.
        const int firstRun = std::max(1, static_cast<int>(std::lround(c.delay / testsupport::TestApp::kFrameTime)));
        app.stepFrames(firstRun);
        if (c.duration > 0.0f) {
            expectVolume(c.start);
            // 15 frames are 0.25 s and 42 more make 0.95 s. For 0.4 to 0.8 with factor 0.5, the
            // sound holds 0.5 and then 0.78, heard as 0.25 and 0.39. The last 4 frames reach frame
            // 61, past the end of a one-second fade.
            app.stepFrames(15);
            expectVolume(c.start + (c.target - c.start) * 0.25f / c.duration);
            app.stepFrames(42);
            expectVolume(c.start + (c.target - c.start) * 0.95f / c.duration);
            EXPECT_EQ(calls, 0);
            app.stepFrames(4);
        }

        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(fadeScheduled(key));
        if (c.stop)
            EXPECT_EQ(AudioEngine::getState(id), engine::AudioState::UNKNOWN);
        else
            expectVolume(c.target);
        if (c.music) {
            // The stored music volume ends at the target even when the fade has stopped the music,
            // while the id is then reset.
            EXPECT_FLOAT_EQ(GXUtils::getBackgroundMusicVolume(), c.target);
            EXPECT_EQ(GXUtils::getBackgroundMusicId(), c.stop ? AudioEngine::INVALID_AUDIO_ID : id);
        }
        // More frames after the end would show a fade that reports its end twice.
        app.stepFrames(10);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(GXUtilsSoundFade, BrokenFadeKeepsItsVolumeWhileAnotherEnds) {
    const std::string file = sound("sound/loop.wav");
    const int broken = AudioEngine::play(file, true, 1.0f);
    const int other = AudioEngine::play(file, true, 1.0f);
    int brokenCalls = 0;
    int otherCalls = 0;
    const std::string brokenKey =
        GXUtils::setEffectVolumeFadeTo(broken, 1.0f, 0.0f, 0.0f, true, [&] { ++brokenCalls; });
    const std::string otherKey = GXUtils::setEffectVolumeFadeTo(other, 0.5f, 0.2f, 0.0f, false, [&] { ++otherCalls; });
    // Keys number the fades in the order they are set.
    EXPECT_EQ(brokenKey, "_effectTimer1");
    EXPECT_EQ(otherKey, "_effectTimer2");

    // One frame for the first run and 30 for the ramp: half of the way from 1 to 0 leaves 0.5.
    app.stepFrames(31);
    EXPECT_NEAR(AudioEngine::getVolume(broken), 0.5f, 1e-3f);
    GXUtils::breakEffectVolumeFade(brokenKey);
    // Long enough for both fades to end, so the broken one would reach 0, stop its sound and call
    // back if it still ran.
    app.step(1.0);

    EXPECT_NEAR(AudioEngine::getVolume(broken), 0.5f, 1e-3f);
    EXPECT_TRUE(GXUtils::isEffectPlaying(broken));
    EXPECT_EQ(brokenCalls, 0);
    EXPECT_NEAR(AudioEngine::getVolume(other), 0.2f, 1e-3f);
    EXPECT_EQ(otherCalls, 1);
}

TEST_F(GXUtilsSoundFade, WorkScheduledBeforeTheStartRunsAndEndsOnTheTimerItWasGiven) {
    const std::string file = sound("sound/loop.wav");
    const int ending = AudioEngine::play(file, true, 1.0f);
    const int broken = AudioEngine::play(file, true, 1.0f);
    int endingCalls = 0;
    bool delayedRan = false;
    const std::string endingKey =
        GXUtils::setEffectVolumeFadeTo(ending, 0.5f, 0.2f, 0.0f, false, [&] { ++endingCalls; });
    const std::string brokenKey = GXUtils::setEffectVolumeFadeTo(broken, 1.0f, 0.0f, 0.0f, true, nullptr);
    GXUtils::delayExecute(0.2f, [&](float) { delayedRan = true; });
    GXUtilsTimer* const before = GXUtils::utilsTimer();

    GXUtils::start();
    EXPECT_NE(GXUtils::utilsTimer(), before);
    app.stepFrames(31);
    // The key belongs to the old timer. A break that searched just the new one would let this fade
    // run on to 0 and stop the sound, failing the last two checks.
    GXUtils::breakEffectVolumeFade(brokenKey);
    app.step(1.0);

    EXPECT_TRUE(delayedRan);
    EXPECT_EQ(endingCalls, 1) << "the fade unscheduled itself";
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(endingKey, before));
    EXPECT_NEAR(AudioEngine::getVolume(broken), 0.5f, 1e-3f);
    EXPECT_TRUE(GXUtils::isEffectPlaying(broken));
}

}  // namespace
