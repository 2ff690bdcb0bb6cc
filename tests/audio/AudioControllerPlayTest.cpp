/*
 * Plays keys of the real sound table on a controller and compares the id that play returns, the
 * state kept per key in conParams and the events the null output recorded. Tones are written first
 * for keys that must sound, because play returns -1 for a missing file; stepping the app then runs
 * the controller's tick. That tick starts delayed plays and stops timed ones, so expected times
 * allow for one tick of lateness. PLAY_FINISHED means only that the tick has nothing left to do
 * for a key, which may still be sounding.
 */
#include <cstdlib>
#include <string>

#include "audio/AudioControllerFixture.h"

using audiotest::Controller;
using engine::AudioEngine;
using engine::AudioEvent;

namespace {

using AudioControllerPlay = audiotest::AudioControllerFixture;

// The long form schedules the tick and reseeds before it looks the key up, so even a refused call
// has both effects. The one-argument form returns earlier and has neither.
TEST_F(AudioControllerPlay, TheFirstPlayReseedsAndSchedulesTheTickOnceEvenWhenRefused) {
    const size_t timersBefore = timerCount();
    EXPECT_EQ(sound.play("No:such key"), -1);
    EXPECT_FALSE(sound.tickScheduled) << "the key form checks the key before it plays";

    EXPECT_EQ(sound.play("No:such key", 0.0f, 0.0f, false, nullptr, 1.0f), -1);
    EXPECT_TRUE(sound.tickScheduled);
    EXPECT_EQ(timerCount(), timersBefore + 1);
    EXPECT_TRUE(sound.conParams.empty()) << "a key without row gets no play state";
    const int afterReseed = std::rand();
    // Repeats the seeding with the clock's seconds: the same seed must give the same first number
    // that was drawn after the play.
    std::srand(static_cast<unsigned int>(GXUtils::millisecond() / 1000));
    EXPECT_EQ(std::rand(), afterReseed) << "seeded from the clock in seconds";

    // Seed 77 gives a known first number. A play that reseeded, or drew a number itself, would
    // change what the next rand returns.
    std::srand(77);
    const int seventySeven = std::rand();
    std::srand(77);
    EXPECT_EQ(sound.play("No:such key", 0.0f, 0.0f, false, nullptr, 1.0f), -1);
    EXPECT_EQ(std::rand(), seventySeven) << "later plays do not reseed";
    EXPECT_EQ(timerCount(), timersBefore + 1);

    {
        // Common:002 has a row, so the short form passes its key check and schedules this
        // controller's own tick: one timer becomes two, and one again when the scope ends.
        Controller other;
        other.play("Common:002");
        EXPECT_EQ(timerCount(), timersBefore + 2) << "each controller ticks itself";
    }
    EXPECT_EQ(timerCount(), timersBefore + 1) << "its destructor unschedules the tick";
}

// Keys match exactly: a lower-case first letter or a trailing blank makes another key. Asking for
// or stopping such a key must not leave an entry in conParams either.
TEST_F(AudioControllerPlay, AKeyWithoutRowStaysSilentAndStateless) {
    EXPECT_EQ(sound.play("common:010"), -1);
    EXPECT_EQ(sound.play("Common:010 "), -1);
    EXPECT_FALSE(sound.isPlaying("common:010"));
    sound.stop("common:010");
    EXPECT_TRUE(sound.conParams.empty());
    EXPECT_FALSE(isSoundKeyKnown("common:010"));
    EXPECT_TRUE(isSoundKeyKnown("Common:010"));
}

TEST_F(AudioControllerPlay, ASelfExcludingKeyIsRefusedWhilePlayingOrPaused) {
    writeFiles("Common:010", 0.5);
    const int first = sound.play("Common:010");
    ASSERT_GE(first, 0);
    EXPECT_EQ(sound.play("Common:010"), -1);
    // Two frames take the sound out of its initial state, so that the pause meets one that is
    // playing.
    app.stepFrames(2);
    AudioEngine::pause(first);
    EXPECT_FALSE(sound.isPlaying("Common:010")) << "a paused sound is not playing";
    EXPECT_EQ(sound.play("Common:010"), -1) << "but it still excludes";
    AudioEngine::resume(first);
    // About 0.47 s of the tone are left after the two frames played, so 0.7 s carries it past its
    // end.
    app.step(0.7);
    const int second = sound.play("Common:010");
    EXPECT_GT(second, first) << "sounds again once ended; ids are never reused";
    EXPECT_EQ(events(AudioEvent::Type::PLAY).size(), 2u);
}

TEST_F(AudioControllerPlay, AKeyWaitsForTheKeyItExcludes) {
    writeFiles("P013:004", 0.5);
    writeFiles("P013:011", 0.3);
    ASSERT_GE(sound.play("P013:004"), 0);
    EXPECT_EQ(sound.play("P013:011"), -1);
    // The count is read from conParams itself, showing that the refusal came before an entry was
    // made for the key.
    EXPECT_EQ(sound.conParams.count("P013:011"), 0u) << "a refused play changes nothing";
    app.step(0.7);
    EXPECT_GE(sound.play("P013:011"), 0);
}

// The -1 here means that the engine gave no id, not that the controller refused. The countdown
// runs without a sound, and both isPlaying and the exclusion go by it.
TEST_F(AudioControllerPlay, ATimedKeyWithAMissingFileStillCountsAsSounding) {
    // "P011:003" plays 0.5 s and excludes itself; its file is not there.
    EXPECT_EQ(sound.play("P011:003"), -1);
    EXPECT_EQ(param("P011:003").state, ConParam::PLAY_TIMED);
    EXPECT_TRUE(sound.isPlaying("P011:003"));
    app.step(0.25);
    const float remaining = param("P011:003").duration;
    EXPECT_LT(remaining, 0.5f);
    // An accepted play would set the duration back to 0.5, so an unchanged remainder proves the
    // refusal, which the return value alone cannot show for a missing file.
    EXPECT_EQ(sound.play("P011:003"), -1);
    EXPECT_EQ(param("P011:003").duration, remaining) << "refused: the countdown was not renewed";
    // With the 0.25 s before, 0.75 s have passed, more than the 0.5 s countdown plus one tick.
    app.step(0.5);
    EXPECT_EQ(param("P011:003").state, ConParam::PLAY_FINISHED);
    EXPECT_FALSE(sound.isPlaying("P011:003"));
    sound.play("P011:003");
    EXPECT_EQ(param("P011:003").duration, 0.5f) << "accepted once the countdown ran out";
}

TEST_F(AudioControllerPlay, ADelayedPlayStartsAtTheFirstTickWithTheDelayUsedUp) {
    writeFiles("Common:002", 0.3);
    EXPECT_EQ(sound.play("Common:002", 0.0f, 0.8f, false, nullptr, 0.5f), -1) << "no previous sound yet";
    EXPECT_EQ(param("Common:002").state, ConParam::PLAY_WAIT_DELAY);
    EXPECT_FALSE(sound.isPlaying("Common:002"));
    app.step(0.75);
    EXPECT_TRUE(events(AudioEvent::Type::PLAY).empty());
    // Brings the time to 0.95 s, past the latest start allowed at 0.9 s but before the 0.3 s tone
    // can have ended, so isPlaying still holds below.
    app.step(0.2);
    const auto plays = events(AudioEvent::Type::PLAY);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_GE(plays[0].time, 0.8 - 1e-3);
    EXPECT_LE(plays[0].time, 0.9 + 1e-3) << "within one tick of the delay's end";
    EXPECT_EQ(plays[0].volume, 0.5f);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_EQ(param("Common:002").state, ConParam::PLAY_FINISHED);
    EXPECT_TRUE(sound.isPlaying("Common:002"));

    const int started = param("Common:002").effectId;
    EXPECT_EQ(sound.play("Common:002", 0.0f, 0.8f, false, nullptr, 1.0f), started) << "the previous id";
    EXPECT_TRUE(sound.isPlaying("Common:002")) << "reports the previous sound meanwhile";
}

TEST_F(AudioControllerPlay, ASecondDelayedPlayReArmsTheKeyWithItsOwnFile) {
    // "Common:040" picks its two files in order.
    writeFiles("Common:040", 0.3);
    sound.play("Common:040", 0.0f, 0.5f, false, nullptr, 1.0f);
    app.step(0.2);
    // The key has one waiting state, which this call overwrites: the first file is dropped, the
    // second is picked, and the start moves from 0.5 s to 0.2 + 0.5 = 0.7 s.
    sound.play("Common:040", 0.0f, 0.5f, false, nullptr, 1.0f);
    app.step(1.0);
    const auto plays = events(AudioEvent::Type::PLAY);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].file, filesOf("Common:040")[1]);
    EXPECT_GE(plays[0].time, 0.7 - 1e-3) << "timed from the second call";
}

TEST_F(AudioControllerPlay, StopCancelsAWaitingKeyAndStopsItsPreviousSound) {
    writeFiles("Common:001", 0.3);  // loops
    const int looping = sound.play("Common:001");
    app.stepFrames(2);
    // The key now has a sounding loop and a waiting start at once; a single stop has to end both.
    sound.play("Common:001", 0.0f, 0.5f, true, nullptr, 1.0f);
    sound.stop("Common:001");
    EXPECT_EQ(AudioEngine::getState(looping), engine::AudioState::UNKNOWN);
    EXPECT_EQ(param("Common:001").state, ConParam::PLAY_FINISHED);
    app.step(1.0);
    EXPECT_EQ(events(AudioEvent::Type::PLAY).size(), 1u) << "the delayed start never came";
}

TEST_F(AudioControllerPlay, ATimedKeyIsStoppedAtTheFirstTickPastItsDuration) {
    writeFiles("P011:003", 2.0);
    const int id = sound.play("P011:003");
    ASSERT_GE(id, 0);
    // Stepping single frames checks isPlaying right up to the stop. The limit of 60 frames ends
    // the loop if the stop never comes, well before the 2 s file would run out.
    for (int frame = 0; frame < 60 && AudioEngine::getState(id) != engine::AudioState::UNKNOWN; ++frame) {
        EXPECT_TRUE(sound.isPlaying("P011:003"));
        app.stepFrames(1);
    }
    const auto stops = events(AudioEvent::Type::STOP);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_GT(stops[0].time, 0.5);
    // The last 0.02 s leave room for one frame, about 0.017 s.
    EXPECT_LE(stops[0].time, 0.6 + 0.02) << "within one tick of the duration's end";
    EXPECT_FALSE(sound.isPlaying("P011:003"));
    EXPECT_EQ(param("P011:003").state, ConParam::PLAY_FINISHED);
}

TEST_F(AudioControllerPlay, AfterStopAllTheTicksStartAndStopNothing) {
    writeFiles("Common:002", 0.3);
    writeFiles("P011:003", 2.0);
    // Sets up three kinds of entry: one waiting for its delay, one counting down while it sounds,
    // and one only preloaded. The single PLAY event expected later belongs to the timed key.
    sound.play("Common:002", 0.0f, 0.5f, false, nullptr, 1.0f);
    sound.play("P011:003");
    sound.preloadOne("Common:003");
    sound.stopAll();
    for (const auto& entry : sound.conParams) EXPECT_EQ(entry.second.state, ConParam::PLAY_FINISHED) << entry.first;
    const size_t stopsAfterStopAll = events(AudioEvent::Type::STOP).size();
    // Long enough for both the 0.5 s delay and the 0.5 s duration to run out, had either survived
    // stopAll.
    app.step(1.5);
    EXPECT_EQ(events(AudioEvent::Type::PLAY).size(), 1u);
    EXPECT_EQ(events(AudioEvent::Type::STOP).size(), stopsAfterStopAll);
    EXPECT_FALSE(sound.isPlaying("P011:003"));
}

TEST_F(AudioControllerPlay, ALoopingKeyStaysFinishedAndPlayingUntilStopped) {
    writeFiles("Common:001", 0.2);
    sound.preloadOne("Common:001");
    EXPECT_FALSE(sound.isPlaying("Common:001")) << "preloaded, never played";
    const int id = sound.play("Common:001");
    // A loop started without delay or duration leaves the tick nothing to do, so its state is
    // finished from the start and isPlaying must ask the engine.
    EXPECT_EQ(param("Common:001").state, ConParam::PLAY_FINISHED);
    app.step(1.0);
    EXPECT_TRUE(sound.isPlaying("Common:001"));
    EXPECT_TRUE(output->findSound(id)->loop);
    sound.stop("Common:001");
    EXPECT_FALSE(sound.isPlaying("Common:001"));
}

}  // namespace
