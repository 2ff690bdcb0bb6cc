/*
 * Exercises the sound half of GXUtils: effect keys, stored mute switches, background music, the
 * effect registry, and stopping or pausing sounds. Most tests play through GXUtils and then look
 * at the output the fixture supplies, since a sound's own volume and what is heard differ when it
 * is muted. Registered effects are reached by key or by index, and the index follows the order of
 * registration. Background music is tracked by its own id, which the calls for effects leave
 * alone. The mute switches are read from UserDefault once and then kept, so tests that need other
 * stored values relaunch first.
 */
#include <functional>
#include <string>
#include <vector>

#include "framework/GXSoundFixture.h"

using engine::AudioEngine;
using engine::UserDefault;

namespace {

using GXUtilsSound = gxsoundtest::GXSoundFixture;

// The point is looked for after the last slash: "dir.v2/beep" has none there and gives "beep",
// while "a.b.wav" loses just its last part and gives "a.b". A path that ends in a slash gives an
// empty key.
TEST(GXUtilsSoundKeys, KeyIsTheNameBetweenTheLastSlashAndTheLastPoint) {
    const std::pair<const char*, const char*> cases[] = {
        {"sound/camera.mp3", "camera"}, {"a.b.wav", "a.b"},   {"x", "x"},
        {"a/b/c.ogg", "c"},             {"dir.v2/beep", "beep"}, {"sound/", ""},
    };
    for (const auto& [file, key] : cases) EXPECT_EQ(GXUtils::getEffectKeyByFileName(file), key) << file;
}

// ---- mute switches and game sound ----

struct MuteSwitch {
    // Name under which the switch is stored in UserDefault, as an integer.
    const char* key;
    std::function<bool()> get;
    std::function<void(bool)> set;
};

TEST_F(GXUtilsSound, MuteSwitchesAreReadOnceAndEachChangeIsFlushed) {
    const MuteSwitch switches[] = {
        {"isBGMusicMute", GXUtils::getIsBGMusicMute, GXUtils::setIsBGMusicMute},
        {"isEffectMute", GXUtils::getIsEffectMute, GXUtils::setIsEffectMute},
    };
    for (const MuteSwitch& sw : switches) {
        SCOPED_TRACE(sw.key);
        // The value must be stored before the first get, which caches it. The 0 stored next goes
        // past the setter and so stays unseen.
        UserDefault::getInstance()->setIntegerForKey(sw.key, 1);
        EXPECT_TRUE(sw.get());
        UserDefault::getInstance()->setIntegerForKey(sw.key, 0);
        EXPECT_TRUE(sw.get()) << "read once";

        sw.set(false);
        EXPECT_FALSE(sw.get());
        sw.set(true);
        EXPECT_FALSE(UserDefault::getInstance()->hasPendingWrites());
        // Reloading shows that the value reached the storage and not just memory. The default of
        // -1 tells a missing key from a stored 0.
        EXPECT_EQ(UserDefault::reloadForTesting()->getIntegerForKey(sw.key, -1), 1);

        // 5 is a marker the setter would not write: had set(true) written although the switch was
        // already on, 1 would be read here.
        UserDefault::getInstance()->setIntegerForKey(sw.key, 5);
        sw.set(true);
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(sw.key), 5) << "an unchanged switch writes nothing";
    }
}

TEST_F(GXUtilsSound, MutedEffectsPlaySilentWhileTheMusicKeepsItsVolume) {
    // Stores music on and effects muted, then starts over so that the switches are read anew.
    relaunch(false, true);
    const int music = GXUtils::playBackgroundMusic(sound("sound/music.wav"), 0.7f);
    GXUtils::addEffect(sound("sound/camera.mp3"));

    // The stored switch has not reached the global factor yet; only the muting play applies it.
    const int forced = GXUtils::playEffectForce("camera", true, 0.9f);
    EXPECT_FLOAT_EQ(heard(forced), 0.9f);
    // A muted effect still gets a valid id and keeps 0.9 as its own volume; just its output is 0.
    // That is what lets unmuting bring it back at the right volume without a restart.
    const int effect = GXUtils::playEffect("camera", true, 0.9f);
    EXPECT_GT(effect, 0);
    EXPECT_FLOAT_EQ(heard(effect), 0.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(effect), 0.9f);
    EXPECT_FLOAT_EQ(heard(forced), 0.9f) << "a playing sound keeps what it outputs";
    EXPECT_FLOAT_EQ(heard(music), 0.7f);

    GXUtils::setIsEffectMute(false);
    EXPECT_FLOAT_EQ(heard(effect), 0.9f);
    EXPECT_FLOAT_EQ(heard(music), 0.7f);

    GXUtils::setIsBGMusicMute(true);
    EXPECT_FLOAT_EQ(heard(music), 0.0f);
    // A volume set while the music is muted is remembered and heard after unmuting, hence 0.4
    // below and not the earlier 0.7.
    GXUtils::setBackgroundMusicVolume(0.4f);
    EXPECT_FLOAT_EQ(heard(music), 0.0f);
    EXPECT_FLOAT_EQ(heard(effect), 0.9f);
    GXUtils::setIsBGMusicMute(false);
    EXPECT_FLOAT_EQ(heard(music), 0.4f);

    GXUtils::setIsBGMusicMute(true);
    // Music started under mute runs silently and keeps the volume asked for, so unmuting gives 0.6
    // on the same id.
    const int silentMusic = GXUtils::playBackgroundMusic(sound("sound/other.wav"), 0.6f);
    EXPECT_FLOAT_EQ(heard(silentMusic), 0.0f);
    GXUtils::setIsBGMusicMute(false);
    EXPECT_FLOAT_EQ(heard(silentMusic), 0.6f);
}

// Resuming must consult the switches again: a muted side stays at 0, while the other returns to
// the volume it was started with, 0.7 for music and 0.9 for the effect.
TEST_F(GXUtilsSound, GameSoundPausesEverythingAndResumesWhatIsNotMuted) {
    struct Case {
        bool musicMute, effectMute;
        float musicAfter, effectAfter;
    };
    const Case cases[] = {
        {false, true, 0.7f, 0.0f},
        {false, false, 0.7f, 0.9f},
        {true, false, 0.0f, 0.9f},
    };
    const std::string musicFile = sound("sound/music.wav");
    const std::string effectFile = sound("sound/camera.mp3");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "music mute " << c.musicMute << ", effect mute " << c.effectMute);
        // Relaunching for each row makes the row's switches take effect, as values already read
        // would be kept.
        relaunch(c.musicMute, c.effectMute);
        GXUtils::addEffect(effectFile);
        const int music = GXUtils::playBackgroundMusic(musicFile, 0.7f);
        const int effect = GXUtils::playEffect("camera", true, 0.9f);
        GXUtils::pauseGameSound();
        EXPECT_FLOAT_EQ(heard(music), 0.0f);
        EXPECT_FLOAT_EQ(heard(effect), 0.0f);
        GXUtils::resumeGameSound();
        EXPECT_FLOAT_EQ(heard(music), c.musicAfter);
        EXPECT_FLOAT_EQ(heard(effect), c.effectAfter);
    }
}

// ---- background music ----

TEST_F(GXUtilsSound, SameMusicKeepsItsIdAndAnotherStopsTheOld) {
    const std::string first = sound("sound/music.wav");
    const int id = GXUtils::playBackgroundMusic(first, 0.5f);
    ASSERT_GT(id, 0);
    app.step(0.5);
    GXUtils::pauseBackgroundMusic();
    // Asking for the current music again returns its id and changes nothing else: the new volume
    // of 0.9 is ignored and the pause stays.
    EXPECT_EQ(GXUtils::playBackgroundMusic(first, 0.9f), id);
    EXPECT_TRUE(GXUtils::isEffectPaused(id));
    EXPECT_FLOAT_EQ(GXUtils::getBackgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(heard(id), 0.5f);
    GXUtils::resumeBackgroundMusic();
    // The position is still at the 0.5 s played before the pause; a restart would put it near 0.
    // The tolerance is a little more than one frame.
    EXPECT_NEAR(output->findSound(id)->position, 0.5, 0.02) << "not restarted";

    // Another file stops the old music before the new id takes its place, and music loops without
    // being asked to.
    const int second = GXUtils::playBackgroundMusic(sound("sound/other.wav"), 0.8f);
    EXPECT_NE(second, id);
    EXPECT_FALSE(GXUtils::isEffectPlayingOrPaused(id));
    EXPECT_TRUE(output->findSound(second)->loop);
    EXPECT_EQ(GXUtils::getBackgroundMusicId(), second);

    // A music the engine no longer holds starts again, even with the same file.
    AudioEngine::stop(second);
    const int third = GXUtils::playBackgroundMusic("sound/other.wav", 0.8f);
    EXPECT_TRUE(GXUtils::isEffectPlaying(third));

    GXUtils::stopBackgroundMusic();
    EXPECT_FALSE(GXUtils::isEffectPlayingOrPaused(third));
    EXPECT_EQ(GXUtils::getBackgroundMusicId(), AudioEngine::INVALID_AUDIO_ID);
}

// ---- effect registry ----

TEST_F(GXUtilsSound, MissingFileIsLoggedAndItsKeyPlaysNothing) {
    GXUtils::addEffect("sound/missing.mp3");
    EXPECT_TRUE(app.logContains("GXUtils: WARNING addEffect: Not found sound file: sound/missing.mp3"));
    EXPECT_EQ(GXUtils::getEffectIndexByKey("missing"), -1);
    EXPECT_EQ(GXUtils::getEffectFileNameByKey("missing"), "");
    EXPECT_EQ(GXUtils::playEffect("missing", false, 1.0f), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(output->sounds().empty());
}

TEST_F(GXUtilsSound, RegistrationOrderLookupsAndPlayingByIndex) {
    const std::string camera = sound("sound/camera.mp3");
    const std::string bell = sound("ui/bell.wav");
    // The entries become 0 camera, 1 ding, 2 camera again and 3 bell. addEffect appends even a
    // repeated key, and a lookup returns the first match, so "camera" gives 0.
    GXUtils::addEffect(camera);
    GXUtils::addEffect("ding", bell);
    GXUtils::addEffect(camera);
    // addEffectOnce goes by key and not by file: bell.wav is already there as "ding" but still
    // gets its own entry as "bell". The call after it adds none, which leaves 4 out of range.
    GXUtils::addEffectOnce(bell);
    GXUtils::addEffectOnce("other/camera.wav");
    EXPECT_EQ(GXUtils::getEffectIndexByKey("camera"), 0);
    EXPECT_EQ(GXUtils::getEffectIndexByKey("ding"), 1);
    EXPECT_EQ(GXUtils::getEffectIndexByKey("bell"), 3);
    EXPECT_EQ(GXUtils::getEffectFileNameByKey("ding"), bell);

    // The two indexes just outside the valid range of 0 to 3.
    for (int index : {-1, 4}) EXPECT_EQ(GXUtils::playEffectForceByIndex(index, false, 1.0f), -1) << index;
    const int id = GXUtils::playEffectByIndex(3, false, 0.6f);
    ASSERT_NE(output->findSound(id), nullptr);
    EXPECT_EQ(output->findSound(id)->file, bell);
    EXPECT_FALSE(output->findSound(id)->loop);
    EXPECT_FLOAT_EQ(heard(id), 0.6f);

    // The sound was started through entry 3, but "ding" names the same file. Releasing works on
    // the file, so it stops sounds begun under another key as well.
    GXUtils::releaseEffectByKey("ding");
    EXPECT_FALSE(GXUtils::isEffectPlayingOrPaused(id));
    EXPECT_EQ(GXUtils::getEffectIndexByKey("ding"), 1) << "released, still registered";
}

TEST_F(GXUtilsSound, ClearingKeepsTheOrderAndKeysOfWhatStays) {
    const std::string a = sound("s/a.wav");
    const std::string b = sound("s/b.wav");
    const std::string c = sound("s/c.wav");
    const std::string d = sound("s/d.wav");
    for (const std::string& file : {a, b, c, d}) GXUtils::addEffect(file);
    const int playingA = GXUtils::playEffect("a", true, 1.0f);
    const int playingB = GXUtils::playEffect("b", true, 1.0f);

    // The files to keep are passed as paths, not keys, and the list ends with nullptr. They are
    // named as d, b, yet the survivors keep their registration order: b moves from 1 to 0 and d
    // from 3 to 1.
    GXUtils::clearAllEffectExcept(d.c_str(), b.c_str(), nullptr);
    EXPECT_EQ(GXUtils::getEffectIndexByKey("b"), 0);
    EXPECT_EQ(GXUtils::getEffectIndexByKey("d"), 1);
    EXPECT_EQ(GXUtils::getEffectIndexByKey("a"), -1);
    EXPECT_EQ(GXUtils::getEffectIndexByKey("c"), -1);
    EXPECT_FALSE(GXUtils::isEffectPlayingOrPaused(playingA)) << "a cleared file is freed";
    EXPECT_TRUE(GXUtils::isEffectPlaying(playingB));

    GXUtils::clearAllEffectExcept(std::vector<std::string>{b});
    EXPECT_EQ(GXUtils::getEffectFileNameByKey("b"), b);
    // With b alone left, index 1 is already past the end.
    EXPECT_EQ(GXUtils::playEffectForceByIndex(1, false, 1.0f), -1);
    // A list that starts with its end marker keeps nothing, so the registry is emptied.
    GXUtils::clearAllEffectExcept(nullptr);
    EXPECT_EQ(GXUtils::getEffectIndexByKey("b"), -1);

    // A repeated key: each file that stays keeps its own.
    GXUtils::addEffect("k", a);
    GXUtils::addEffect("j", b);
    GXUtils::addEffect("k", c);
    GXUtils::clearAllEffectExcept(a.c_str(), b.c_str(), nullptr);
    EXPECT_EQ(GXUtils::getEffectFileNameByKey("k"), a);
    EXPECT_EQ(GXUtils::getEffectFileNameByKey("j"), b);
    GXUtils::clearAllEffect();
    EXPECT_EQ(GXUtils::getEffectIndexByKey("k"), -1);
}

// ---- playing and controlling effects ----

TEST_F(GXUtilsSound, StopAllExceptKeepsTheListedSoundsAndTheMusic) {
    struct Case {
        const char* what;
        // Receives the ids at run time, because every case starts its own four sounds.
        std::function<void(const int* ids)> stop;
        std::vector<int> kept;  // positions among the four effects
    };
    // The argument list ends at a 0, except in first place: 0, ids[2], 0 still keeps ids[2]. Ids
    // after the ending 0 are not read, so ids[1] is stopped in the third case.
    const Case cases[] = {
        {"two ids then 0", [](const int* ids) { GXUtils::stopAllEffectExcept(ids[1], ids[3], 0); }, {1, 3}},
        {"a first 0 is taken", [](const int* ids) { GXUtils::stopAllEffectExcept(0, ids[2], 0); }, {2}},
        {"nothing after the ending 0", [](const int* ids) { GXUtils::stopAllEffectExcept(ids[0], 0, ids[1], 0); },
         {0}},
        {"one id", [](const int* ids) { GXUtils::stopAllEffectExcept(ids[2]); }, {2}},
        {"a list", [](const int* ids) { GXUtils::stopAllEffectExcept(std::vector<int>{ids[0], ids[3]}); }, {0, 3}},
        {"an empty list", [](const int*) { GXUtils::stopAllEffectExcept(std::vector<int>{}); }, {}},
        {"all effects", [](const int*) { GXUtils::stopAllEffect(); }, {}},
    };
    const std::string file = sound("sound/loop.wav");
    const int music = GXUtils::playBackgroundMusic(sound("sound/music.wav"), 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int ids[4];
        // Looping sounds do not end by themselves, so one that is gone was stopped by the call
        // under test.
        for (int& id : ids) id = AudioEngine::play(file, true);
        c.stop(ids);
        for (int i = 0; i < 4; ++i) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), i) != c.kept.end();
            EXPECT_EQ(GXUtils::isEffectPlayingOrPaused(ids[i]), kept) << i;
        }
        // The music is never listed among the ids to keep and must survive even "all effects".
        EXPECT_TRUE(GXUtils::isEffectPlaying(music));
        // Removes the effects this case kept, leaving just the music for the next one.
        AudioEngine::stopAllExcept(music);
    }
}

TEST_F(GXUtilsSound, EffectStatesAndPausesLeaveTheMusicAlone) {
    GXUtils::addEffect(sound("sound/camera.mp3"));
    const int music = GXUtils::playBackgroundMusic(sound("sound/music.wav"), 1.0f);
    const int effect = GXUtils::playEffect("camera", true, 1.0f);
    // No frame has run yet, so the sound is still starting.
    EXPECT_TRUE(GXUtils::isEffectPlaying(effect)) << "starting counts as playing";
    app.stepFrames(1);
    EXPECT_TRUE(GXUtils::isEffectPlaying(effect));

    GXUtils::pauseEffect(effect);
    EXPECT_TRUE(GXUtils::isEffectPaused(effect));
    EXPECT_FALSE(GXUtils::isEffectPlaying(effect));
    EXPECT_TRUE(GXUtils::isEffectPlayingOrPaused(effect));
    GXUtils::resumeEffect(effect);
    EXPECT_TRUE(GXUtils::isEffectPlaying(effect));

    GXUtils::pauseAllEffect();
    EXPECT_TRUE(GXUtils::isEffectPaused(effect));
    EXPECT_TRUE(GXUtils::isEffectPlaying(music));
    // Unlike pauseAllEffect, this reaches the music too. resumeAllEffect then wakes the effect
    // alone, and the music waits for resumeSound.
    GXUtils::pauseSound3x();
    EXPECT_TRUE(GXUtils::isEffectPaused(music));
    GXUtils::resumeAllEffect();
    EXPECT_TRUE(GXUtils::isEffectPlaying(effect));
    EXPECT_TRUE(GXUtils::isEffectPaused(music));
    GXUtils::resumeSound();
    EXPECT_TRUE(GXUtils::isEffectPlaying(music));

    GXUtils::stopEffect(effect);
    EXPECT_FALSE(GXUtils::isEffectPlayingOrPaused(effect));
    // By now effect is the id of a stopped sound. Pausing, resuming or stopping it, or the invalid
    // id, must do nothing, and above all not bring the sound back.
    for (int invalid : {AudioEngine::INVALID_AUDIO_ID, effect}) {
        GXUtils::pauseEffect(invalid);
        GXUtils::resumeEffect(invalid);
        GXUtils::stopEffect(invalid);
        EXPECT_FALSE(GXUtils::isEffectPlayingOrPaused(invalid));
    }
}

}  // namespace
