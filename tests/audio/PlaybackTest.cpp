/*
 * Follows sounds through the engine frame by frame, from play to their end, stop or removal from
 * the cache. Time moves only when the app is stepped, at 60 frames a second, so lengths turn into
 * exact frame numbers and nothing waits for real playback. Results are read from three sides: the
 * engine's state for an id, the finish callbacks, and the events and sounds kept by the null
 * output. A natural end calls back; a stop does not, and in both cases the id becomes UNKNOWN and
 * is not given out again.
 */
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "audio/AudioFixture.h"

using engine::AudioEngine;
using engine::AudioEvent;
using engine::AudioState;

namespace {

class PlaybackTest : public audiotest::AudioFixture {
protected:
    /// Steps single frames until the count of callbacks changes; returns the frame it changed in, or 0.
    int frameOfFirstCallback(const int& callbacks, int maxFrames) {
        // Expects the counter to be 0 on entry, as it tests for a value above 0. Frames count from
        // 1, which leaves 0 free to mean that no callback came within maxFrames.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            app.stepFrames(1);
            if (callbacks > 0) return frame;
        }
        return 0;
    }
};

// The expected frame is the length times 60, rounded up: 0.51 s is 30.6 frames, so the sound is
// still short of its end in frame 30 and ends in frame 31.
struct EndCase {
    const char* label;
    double seconds;
    int sampleRate;
    bool standIn;  // no file on disk: the null output's table gives the length
    int expectedFrame;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.label; }

class EndFrameTest : public PlaybackTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndFrameTest, SoundEndsInTheFirstFrameItsPositionReachesItsLengthAndCallsBackOnce) {
    const EndCase& c = GetParam();
    const std::string file =
        c.standIn ? std::string("sound/Mirra_001.mp3") : wav("sound/tone.mp3", c.seconds, c.sampleRate);
    // Must come before play: a name with neither a file nor a length in the table could not be
    // started.
    if (c.standIn) output->setDuration(file, c.seconds);
    const int id = AudioEngine::play(file);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(id), static_cast<float>(c.seconds));

    int callbacks = 0;
    AudioEngine::setFinishCallback(id, [&](int finishedId, const std::string& finishedFile) {
        ++callbacks;
        EXPECT_EQ(finishedId, id);
        EXPECT_EQ(finishedFile, file);
        EXPECT_EQ(AudioEngine::getState(id), AudioState::UNKNOWN) << "the id is gone when the callback runs";
    });
    // The five extra frames let a late end show up as its real frame number instead of 0.
    EXPECT_EQ(frameOfFirstCallback(callbacks, c.expectedFrame + 5), c.expectedFrame);
    // A further second shows that the callback is not repeated.
    app.stepFrames(60);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::UNKNOWN);
    EXPECT_EQ(AudioEngine::getDuration(id), AudioEngine::TIME_UNKNOWN);
    ASSERT_EQ(output->eventsOfType(AudioEvent::Type::FINISH).size(), 1u);
    // The event carries the time of the frame that noticed the end, not the sound's exact length:
    // for 0.51 s that is 31 / 60, about 0.517.
    EXPECT_NEAR(output->eventsOfType(AudioEvent::Type::FINISH)[0].time, c.expectedFrame / 60.0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Lengths, EndFrameTest,
                         ::testing::Values(EndCase{"half_second", 0.5, 44100, false, 30},
                                           EndCase{"a_fifth_at_22k", 0.2, 22050, false, 12},
                                           EndCase{"one_second", 1.0, 44100, false, 60},
                                           EndCase{"just_past_a_frame", 0.51, 44100, false, 31},
                                           EndCase{"stand_in", 0.25, 44100, true, 15}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.label); });

TEST_F(PlaybackTest, StatesFollowPlayUpdatePauseResumeAndTheEnd) {
    const int id = AudioEngine::play(wav("a.wav", 0.5));
    int callbacks = 0;
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { ++callbacks; });
    // A new sound stays in this state until the first update, even though play has already
    // returned its id.
    EXPECT_EQ(AudioEngine::getState(id), AudioState::INITIALIZING);
    app.stepFrames(1);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING);
    app.stepFrames(9);
    AudioEngine::pause(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PAUSED);
    app.stepFrames(100);
    // 1 + 9 frames were played before the pause; the 100 after it add nothing.
    EXPECT_NEAR(output->findSound(id)->position, 10 / 60.0, 1e-6) << "paused sounds hold their position";
    EXPECT_EQ(callbacks, 0);
    AudioEngine::resume(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING);
    // The sound lasts 30 frames and has used 10. Stepping 19 and then 1 pins the end to the last
    // of the remaining 20.
    app.stepFrames(19);
    EXPECT_EQ(callbacks, 0);
    app.stepFrames(1);
    EXPECT_EQ(callbacks, 1) << "ends after the 20 frames it had left";
    EXPECT_EQ(AudioEngine::getState(id), AudioState::UNKNOWN);
}

TEST_F(PlaybackTest, LoopsNeverEndAndStoppedSoundsNeverCallBack) {
    const std::string file = wav("a.wav", 0.5);
    const int loop = AudioEngine::play(file, true);
    const int stopped = AudioEngine::play(file);
    const int sameFrame = AudioEngine::play(file);
    int callbacks = 0;
    for (int id : {loop, stopped, sameFrame})
        AudioEngine::setFinishCallback(id, [&](int, const std::string&) { ++callbacks; });
    // Stopped before any update has seen it, so the stop must also work on a sound still
    // initializing.
    AudioEngine::stop(sameFrame);
    EXPECT_EQ(AudioEngine::getState(sameFrame), AudioState::UNKNOWN) << "started and stopped in one frame";
    app.stepFrames(10);
    AudioEngine::stop(stopped);
    app.stepFrames(200);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(AudioEngine::getState(loop), AudioState::PLAYING);
    // The position of a loop keeps growing past the clip's length: 210 frames give 3.5 s for a
    // sound of 0.5 s.
    EXPECT_NEAR(output->findSound(loop)->position, 210 / 60.0, 1e-4);
    EXPECT_TRUE(output->eventsOfType(AudioEvent::Type::FINISH).empty());
    ASSERT_EQ(output->sounds().size(), 1u);
}

TEST_F(PlaybackTest, StoppingInsideAFinishCallbackIsSafe) {
    const std::string file = wav("a.wav", 0.5);
    const int first = AudioEngine::play(file);
    const int second = AudioEngine::play(file);  // ends in the same frame as the first
    const int loop = AudioEngine::play(file, true);
    int later = AudioEngine::INVALID_AUDIO_ID;
    std::vector<int> finished;
    // Runs while the engine is working through the sounds that ended in this frame. It stops its
    // own id, which is already gone, then one whose callback is still due, then the rest, and
    // finally starts a new sound; the engine must cope with its list changing under it.
    AudioEngine::setFinishCallback(first, [&](int id, const std::string&) {
        finished.push_back(id);
        AudioEngine::stop(id);
        AudioEngine::stop(second);
        AudioEngine::stopAll();
        later = AudioEngine::play(file);
    });
    AudioEngine::setFinishCallback(second, [&](int id, const std::string&) { finished.push_back(id); });
    app.stepFrames(30);
    EXPECT_EQ(finished, std::vector<int>{first}) << "the second was stopped before its callback ran";
    EXPECT_EQ(AudioEngine::getState(loop), AudioState::UNKNOWN);
    ASSERT_NE(later, AudioEngine::INVALID_AUDIO_ID);
    // A sound started from a callback is not advanced in that same update, so it gets its full 30
    // frames afterwards.
    EXPECT_EQ(AudioEngine::getState(later), AudioState::INITIALIZING);
    app.stepFrames(30);
    EXPECT_EQ(AudioEngine::getState(later), AudioState::UNKNOWN);
}

TEST_F(PlaybackTest, StaleIdsControlNothingAndNewIdsAreNeverReused) {
    const std::string file = wav("a.wav", 0.1);
    const int stale = AudioEngine::play(file);
    // The sound takes 6 frames, so it has ended by itself here.
    app.stepFrames(10);
    ASSERT_EQ(AudioEngine::getState(stale), AudioState::UNKNOWN);
    const int fresh = AudioEngine::play(file, true);
    EXPECT_GT(fresh, stale);
    bool called = false;
    // A callback set on an ended id is dropped: it neither runs at once nor attaches to the newer
    // sound.
    AudioEngine::setFinishCallback(stale, [&](int, const std::string&) { called = true; });
    AudioEngine::stop(stale);
    AudioEngine::pause(stale);
    AudioEngine::setVolume(stale, 0.2f);
    // An unknown id reports volume 0, while the untouched new sound still has its default of 1.
    EXPECT_EQ(AudioEngine::getVolume(stale), 0.0f);
    EXPECT_EQ(AudioEngine::getState(fresh), AudioState::INITIALIZING);
    EXPECT_EQ(AudioEngine::getVolume(fresh), 1.0f);
    app.stepFrames(60);
    EXPECT_FALSE(called);
    for (int id : {AudioEngine::INVALID_AUDIO_ID, 123456}) {
        EXPECT_EQ(AudioEngine::getState(id), AudioState::UNKNOWN);
        EXPECT_EQ(AudioEngine::getDuration(id), AudioEngine::TIME_UNKNOWN);
    }
}

TEST_F(PlaybackTest, TheNullOutputRecordsEveryChangeWithItsTimeAndVolumes) {
    const std::string file = wav("sound/music.mp3", 1.0);
    // The last argument makes this play ignore the global factor. The factor is still 1 here, and
    // the later change to 0.5 does not alter the recorded PLAY event.
    const int id = AudioEngine::play(file, true, 0.8f, true);
    app.stepFrames(6);
    AudioEngine::pause(id);
    AudioEngine::setAllVolumeValue(0.5f);
    AudioEngine::resume(id);
    // Setting the volume applies the global factor even to a sound started without it: 0.4 times
    // 0.5 gives the output volume 0.2.
    AudioEngine::setVolume(id, 0.4f);
    app.stepFrames(6);
    AudioEngine::stop(id);

    const std::vector<AudioEvent>& events = output->events();
    const std::vector<AudioEvent::Type> types = {AudioEvent::Type::PLAY,          AudioEvent::Type::PAUSE,
                                                 AudioEvent::Type::GLOBAL_VOLUME, AudioEvent::Type::RESUME,
                                                 AudioEvent::Type::VOLUME,        AudioEvent::Type::STOP};
    ASSERT_EQ(events.size(), types.size());
    for (size_t i = 0; i < types.size(); ++i) EXPECT_EQ(events[i].type, types[i]) << i;
    EXPECT_EQ(events[0].file, file);
    EXPECT_TRUE(events[0].loop);
    EXPECT_FLOAT_EQ(events[0].outputVolume, 0.8f) << "played ignoring the factor";
    // Times come from stepped frames: 6 of them make 0.1 s. Pause, factor, resume and volume
    // follow one another without a step, so only the second 6 frames move the clock on, to 0.2 s
    // for the stop.
    EXPECT_NEAR(events[1].time, 0.1, 1e-6);
    EXPECT_FLOAT_EQ(events[2].globalVolume, 0.5f);
    EXPECT_FLOAT_EQ(events[4].volume, 0.4f);
    EXPECT_FLOAT_EQ(events[4].outputVolume, 0.2f);
    EXPECT_NEAR(events[5].time, 0.2, 1e-6);
    EXPECT_TRUE(output->sounds().empty());
}

TEST_F(PlaybackTest, PreloadReportsInTheNextFrameAndUncacheStopsAndDecodesAgain) {
    const std::string file = wav("sound/grow.mp3", 0.5);
    std::vector<bool> results;
    AudioEngine::preload(file, [&](bool success) { results.push_back(success); });
    AudioEngine::preload("sound/missing.mp3", [&](bool success) { results.push_back(success); });
    // Neither the success nor the failure is reported from inside preload, so a caller can finish
    // its own work before the callback runs.
    EXPECT_TRUE(results.empty());
    app.stepFrames(1);
    // The results arrive in the order of the calls.
    EXPECT_EQ(results, (std::vector<bool>{true, false}));

    wav("sound/grow.mp3", 1.0);  // the cached decode still plays until uncached
    const int cached = AudioEngine::play(file);
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(cached), 0.5f);
    bool called = false;
    AudioEngine::setFinishCallback(cached, [&](int, const std::string&) { called = true; });
    // Removing a file from the cache also stops the sounds that play it, without their finish
    // callback; the next play then reads the new 1 s file.
    AudioEngine::uncache(file);
    EXPECT_EQ(AudioEngine::getState(cached), AudioState::UNKNOWN);
    app.stepFrames(60);
    EXPECT_FALSE(called);
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(AudioEngine::play(file)), 1.0f);
}

TEST_F(PlaybackTest, PlaysBeyondTheLimitFailWithALogLine) {
    const std::string file = wav("a.wav", 0.5);
    std::vector<int> ids;
    // Loops do not end by themselves, so the limit stays reached for as long as the test needs it.
    for (int i = 0; i < AudioEngine::MAX_SOUNDS; ++i) ids.push_back(AudioEngine::play(file, true, 0.0f));
    for (int id : ids) EXPECT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play(file), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(app.logContains("not playing " + file));
    // The place is free at once: the next play succeeds without a frame in between.
    AudioEngine::stop(ids.front());
    EXPECT_NE(AudioEngine::play(file), AudioEngine::INVALID_AUDIO_ID);
}

}  // namespace
