/*
 * Drives the sound controller through its calls and then reads its bookkeeping back: the per-key
 * play state, the use count of each file and the remembered pick positions. A key leads to a row's
 * file list, a pick takes one file from it, and preloading registers the files and counts them.
 * Releasing keys, changing the music and fading are checked by what they leave in those maps and
 * in the audio engine. A test that needs real playback writes its sound files before the first
 * play or preload; the picking tests do without them, as a pick can be read even when nothing
 * sounds.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioControllerFixture.h"

using engine::AudioEngine;
using engine::AudioEvent;

namespace {

class AudioControllerFiles : public audiotest::AudioControllerFixture {
protected:
    /// The effect key of the file the key's play picked.
    std::string playedName(const std::string& key) {
        // The play has to come first, since it is what leaves the picked file's key in the state
        // read next.
        sound.play(key);
        return param(key).effectName;
    }
    // Turns a path into the form kept in the play state, such as "sound/Common_017.mp3" into
    // "Common_017".
    static std::string nameOf(const std::string& file) { return GXUtils::getEffectKeyByFileName(file); }
    std::vector<std::string> keysWithState() const {
        std::vector<std::string> keys;
        for (const auto& entry : sound.conParams) keys.push_back(entry.first);
        return keys;
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    size_t logCount(const std::string& text) const {
        const std::vector<std::string> lines = app.logLines();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
};

TEST_F(AudioControllerFiles, SplitKeepsEveryPieceAndAppends) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {""}},
        {"a", {"a"}},
        {"a::b", {"a", "", "b"}},
        {"a:", {"a", ""}},
        {":", {"", ""}},
        {"sound/a.mp3:sound/b.mp3", {"sound/a.mp3", "sound/b.mp3"}},
    };
    for (const auto& [text, pieces] : cases) {
        // The list starts with an entry so that a split which cleared it would fail: "a::b" must
        // give "kept", "a", "" and "b".
        std::vector<std::string> list = {"kept"};
        sound.split(text, ':', list);
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), pieces.begin(), pieces.end());
        EXPECT_EQ(list, expected) << '"' << text << '"';
    }
    std::vector<std::string> keys;
    sound.split("P013:004,,x", ',', keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"P013:004", "", "x"})) << "cuts at the given character only";
}

TEST_F(AudioControllerFiles, OrderPicksWrapAndRestartAfterARelease) {
    struct OrderCase {
        const char* key;
        std::vector<size_t> indexes;
    };
    // "Common:037" lists its second file twice, so that file plays twice in a row.
    const OrderCase cases[] = {{"Common:068", {0, 1, 2, 0, 1}}, {"Common:037", {0, 1, 2, 0}}};
    for (const OrderCase& c : cases) {
        const std::vector<std::string> files = filesOf(c.key);
        for (int round = 0; round < 2; ++round) {
            for (size_t call = 0; call < c.indexes.size(); ++call)
                EXPECT_EQ(playedName(c.key), nameOf(files[c.indexes[call]])) << c.key << " call " << call;
            // Forgets the positions. The first round of "Common:068" ends on index 1, so a
            // position that survived would start the second round on index 2 instead of 0.
            sound.clearAllExcept(nullptr);
            EXPECT_TRUE(sound.pickPositions.empty());
        }
    }
    // The loop above compares names and cannot tell index 1 from index 2, so this confirms that
    // the row really holds the repeated file.
    EXPECT_EQ(nameOf(filesOf("Common:037")[1]), nameOf(filesOf("Common:037")[2]));
}

TEST_F(AudioControllerFiles, RandomPicksFollowTheirMode) {
    // Two files without repetition strictly alternate.
    const std::vector<std::string> two = filesOf("P009:005");
    ASSERT_EQ(two.size(), 2u);
    std::string previous = sound.getSoundFilePath("P009:005", nullptr);
    for (int call = 0; call < 12; ++call) {
        const std::string next = sound.getSoundFilePath("P009:005", nullptr);
        EXPECT_NE(next, previous) << call;
        // The stored position is the index of the pick just returned, not of the one to come.
        EXPECT_EQ(two[static_cast<size_t>(sound.pickPositions.at("P009:005"))], next);
        previous = next;
    }

    // One file without repetition: always that file, its position staying 0.
    for (int call = 0; call < 4; ++call) {
        EXPECT_EQ(sound.getSoundFilePath("Common:002", nullptr), "sound/Common_002.mp3");
        EXPECT_EQ(sound.pickPositions.at("Common:002"), 0);
    }

    // "Common:049" names no mode: independent picks, no position.
    std::set<std::string> seen;
    // Enough picks that missing a file is very unlikely: with four equally likely files the chance
    // would be about 4 in 100 million.
    for (int call = 0; call < 64; ++call) seen.insert(sound.getSoundFilePath("Common:049", nullptr));
    const std::vector<std::string> files = filesOf("Common:049");
    EXPECT_EQ(seen, std::set<std::string>(files.begin(), files.end()));
    EXPECT_EQ(sound.pickPositions.count("Common:049"), 0u);
}

TEST_F(AudioControllerFiles, ASharedFileIsRegisteredOnceAndCountedPerKey) {
    // Both keys play "sound/Common_017.mp3"; "Common:037" names one file twice.
    writeFiles("Effect:deco001", 0.2);
    writeFiles("Common:037", 0.2);
    // "Effect:deco001" comes twice, but only its first preload counts. The shared file reaches 2
    // through two different keys, while "Otherprincess_008" reaches 2 through one key that lists
    // it twice.
    for (const char* key : {"Effect:deco001", "Effect:deco002", "Effect:deco001", "Common:037"}) sound.preloadOne(key);
    const std::map<std::string, int> expected = {{"sound/Common_017.mp3", 2},
                                                 {"sound/Otherprincess_007.mp3", 1},
                                                 {"sound/Otherprincess_008.mp3", 2}};
    EXPECT_EQ(sound.fileUseCounts, expected);
    // A probe for the number of registrations: indexes start at 0, so three distinct files take 0
    // to 2 and this one gets 3. A file registered twice would push it higher.
    GXUtils::addEffect(wav("sound/next.mp3", 0.1));
    EXPECT_EQ(GXUtils::getEffectIndexByKey("next"), 3) << "three registrations before it";
    EXPECT_EQ(keysWithState(), (std::vector<std::string>{"Common:037", "Effect:deco001", "Effect:deco002"}));
    EXPECT_EQ(param("Effect:deco002").state, ConParam::PLAY_START_NOW);
}

TEST_F(AudioControllerFiles, AMissingFileIsCountedOnceWarnedOnceAndPlaysSilence) {
    // No file is written in this test, so the registration fails, yet each key still adds to the
    // use count.
    sound.preloadOne("Effect:deco001");
    sound.preloadOne("Effect:deco002");
    EXPECT_EQ(sound.fileUseCounts.at("sound/Common_017.mp3"), 2);
    EXPECT_EQ(logCount("WARNING addEffect: Not found sound file: sound/Common_017.mp3"), 1u);
    EXPECT_EQ(GXUtils::getEffectIndexByKey("Common_017"), -1);
    EXPECT_EQ(sound.play("Effect:deco001"), -1);
    // The pick is recorded although the play returned -1, which is why picks can be tested without
    // files.
    EXPECT_EQ(param("Effect:deco001").effectName, "Common_017");
    EXPECT_EQ(logCount("WARNING addEffect"), 1u);
}

TEST_F(AudioControllerFiles, PreloadOfAKeyWithoutRowMakesNothing) {
    sound.preloadOne("No:such key");
    EXPECT_TRUE(sound.conParams.empty());
    EXPECT_TRUE(sound.fileUseCounts.empty());
}

TEST_F(AudioControllerFiles, ReleaseKeepsTheListedKeysAndDropsTheRest) {
    for (const char* key : {"Common:010", "Common:002", "Common:068"}) writeFiles(key, 1.0);
    // The three keys differ on purpose: one playing and kept, one only preloaded, one playing and
    // dropped.
    const int kept = sound.play("Common:010");
    sound.preloadOne("Common:002");
    sound.play("Common:068");

    sound.clearAllExcept("Common:010", "No:such key");
    EXPECT_EQ(keysWithState(), std::vector<std::string>{"Common:010"});
    // The same id shows that the kept sound went on and was not started anew.
    EXPECT_EQ(param("Common:010").effectId, kept);
    EXPECT_TRUE(sound.isPlaying("Common:010"));
    // The counts are emptied even for the kept key, whose file stays registered all the same.
    EXPECT_TRUE(sound.fileUseCounts.empty());
    EXPECT_TRUE(sound.pickPositions.empty());
    EXPECT_GE(GXUtils::getEffectIndexByKey("Common_010"), 0) << "a kept key's files stay registered";
    EXPECT_EQ(GXUtils::getEffectIndexByKey("Common_002"), -1);
    EXPECT_EQ(GXUtils::getEffectIndexByKey("Mirra_001"), -1);

    EXPECT_GE(sound.play("Common:002"), 0) << "a dropped key is preloaded again by its play";
    EXPECT_EQ(sound.fileUseCounts.at("sound/Common_002.mp3"), 1);

    // Three ways to keep nothing. In the last one the leading null ends the list, so the key after
    // it is not kept.
    const std::vector<std::function<void()>> releaseAll = {
        [this] { sound.clearAllExcept(std::vector<std::string>{}); },
        [this] { sound.clearAllExcept(nullptr); },
        [this] { sound.clearAllExcept(nullptr, "Common:010"); },
    };
    for (const auto& release : releaseAll) {
        sound.preloadOne("Common:010");
        release();
        EXPECT_TRUE(sound.conParams.empty());
        EXPECT_FALSE(sound.isPlaying("Common:010"));
        EXPECT_EQ(GXUtils::getEffectIndexByKey("Common_010"), -1);
    }
}

TEST_F(AudioControllerFiles, TheSameMusicKeyTwiceKeepsItsMusicRunning) {
    writeFiles("BGM:001", 1.0);
    writeFiles("BGM:002", 1.0);
    // A negative volume stands for the volume of the key's row; the 0.4 given further down is used
    // as it is.
    sound.playBackgroundMusic("BGM:001", -1.0f);
    const int music = GXUtils::getBackgroundMusicId();
    ASSERT_GE(music, 0);
    EXPECT_EQ(output->findSound(music)->volume, 1.0f) << "the row's volume";
    EXPECT_TRUE(output->findSound(music)->loop);
    app.step(0.3);
    sound.playBackgroundMusic("BGM:001", 0.4f);
    // A key without a row must leave the current music running, just as the repeated key does.
    sound.playBackgroundMusic("No:such key", 0.4f);
    EXPECT_EQ(GXUtils::getBackgroundMusicId(), music);
    EXPECT_EQ(events(AudioEvent::Type::PLAY).size(), 1u);
    // Music goes past the effect bookkeeping: it makes no play state, counts no file and schedules
    // no tick.
    EXPECT_TRUE(sound.conParams.empty());
    EXPECT_TRUE(sound.fileUseCounts.empty());
    EXPECT_FALSE(sound.tickScheduled);

    sound.playBackgroundMusic("BGM:002", 0.4f);
    EXPECT_NE(GXUtils::getBackgroundMusicId(), music);
    EXPECT_EQ(AudioEngine::getState(music), engine::AudioState::UNKNOWN);
    EXPECT_EQ(output->findSound(GXUtils::getBackgroundMusicId())->volume, 0.4f);
}

TEST_F(AudioControllerFiles, AFadeWithoutDurationHoldsForItsDelayThenSetsTheTarget) {
    writeFiles("P012:011", 0.5);
    const int id = sound.play("P012:011", 0.0f, 0.0f, true, nullptr, 0.0f);
    int calls = 0;
    sound.setVolumeFadeTo("P012:011", 0.0f, 0.7f, 0.7f, false, [&calls] { ++calls; });
    // Just short of the 0.7 s delay. The next step reaches 0.75 s, where the volume jumps from 0
    // to 0.7 in one go. The file lasts only 0.5 s, so the key must also outlive its file's length.
    app.step(0.65);
    EXPECT_EQ(AudioEngine::getVolume(id), 0.0f);
    EXPECT_EQ(calls, 0);
    app.step(0.1);
    EXPECT_NEAR(AudioEngine::getVolume(id), 0.7f, 1e-6f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sound.isPlaying("P012:011"));
}

TEST_F(AudioControllerFiles, AFadeWithStopFinishesTheKey) {
    // A timed key would count as playing until its countdown ends, were it not finished by the fade.
    writeFiles("P011:003", 2.0);
    writeFiles("P011:004", 0.5);
    for (const char* key : {"P011:003", "P011:004"}) {
        const int id = sound.play(key);
        int calls = 0;
        sound.setVolumeFadeTo(key, 0.1f, 0.0f, 0.05f, true, [&calls] { ++calls; });
        // Longer than the fade's 0.1 s and 0.05 s together, but shorter than both files, so the
        // sound's own end cannot be what finishes the key.
        app.step(0.25);
        EXPECT_EQ(calls, 1) << key;
        EXPECT_EQ(param(key).state, ConParam::PLAY_FINISHED) << key;
        EXPECT_FALSE(sound.isPlaying(key)) << key;
        EXPECT_EQ(AudioEngine::getState(id), engine::AudioState::UNKNOWN) << key;
    }
}

TEST_F(AudioControllerFiles, AFadeOfAKeyWithoutPlayStateStillCallsBack) {
    int calls = 0;
    sound.setVolumeFadeTo("Common:002", 0.2f, 0.5f, 0.0f, true, [&calls] { ++calls; });
    // A null callback must be accepted as well, and the count of calls stays at 1.
    sound.setVolumeFadeTo("Common:002", 0.2f, 0.5f, 0.0f, false, nullptr);
    app.step(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sound.conParams.empty());
}

}  // namespace
