/*
 * Feeds files of several formats, and files that hold no usable sound, to the decoder and the
 * audio engine. Good files are checked for rate, channels and length; bad ones must make play
 * return the invalid id, log the reason and leave no event in the output. The last test covers the
 * order of the search paths, which decides the file a name stands for.
 */
#include <ostream>
#include <string>

#include "audio/AudioFixture.h"
#include "base/Log.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/files/FileUtils.h"

using engine::AudioEngine;
using testsupport::SoundFormat;

namespace {

class DecodingTest : public audiotest::AudioFixture {};

struct FormatCase {
    const char* label;
    SoundFormat format;
    int sampleRate;
};

// GoogleTest finds this overload by the argument's type and prints the label in place of the raw
// bytes.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.label; }

class FormatTest : public DecodingTest, public ::testing::WithParamInterface<FormatCase> {};

// The game names every sound "*.mp3", whatever it holds.
TEST_P(FormatTest, DecodesByContentUnderAnMp3Name) {
    const FormatCase& c = GetParam();
    // The empty asset only creates the folder entry and yields the full path; writeSound then
    // fills that file in the format under test.
    const std::string path = app.writeAsset("sound/Common_017.mp3", "");
    ASSERT_TRUE(testsupport::writeSound(path, 0.5, c.format, c.sampleRate)) << "encoder missing";
    const auto clip = engine::decodeAudioFile(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, c.sampleRate);
    // MP3 stores whole frames of about 26 ms (1152 samples at 44100 Hz), so a decoded length need
    // not match exactly.
    EXPECT_NEAR(clip->duration(), 0.5, 0.03);
    EXPECT_TRUE(clip->hasSamples());
    const int id = AudioEngine::play("sound/Common_017.mp3");
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NEAR(AudioEngine::getDuration(id), 0.5, 0.03);
}

INSTANTIATE_TEST_SUITE_P(Containers, FormatTest,
                         ::testing::Values(FormatCase{"wav", SoundFormat::WAV, 44100},
                                           FormatCase{"ogg", SoundFormat::OGG, 44100},
                                           FormatCase{"mp3", SoundFormat::MP3, 44100},
                                           FormatCase{"mp3_22k", SoundFormat::MP3, 22050}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.label); });

TEST_F(DecodingTest, StereoWavKeepsItsChannelsAndLength) {
    const auto clip = engine::decodeAudioFile(app.assetsPath() + wav("stereo.wav", 0.75, 22050, 2));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels, 2);
    // 0.75 s at 22050 Hz is 16537.5 frames, rounded up to 16538.
    EXPECT_EQ(clip->frames, 16538);
    // Samples are interleaved: frame 100 has its left value at index 200 and its right one at 201,
    // and the tone is the same on both sides.
    EXPECT_NEAR(clip->samples[2 * 100], clip->samples[2 * 100 + 1], 1e-6);
}

// With exists false no asset is written and content is ignored. The logged text tells the failures
// apart: no file, an undecodable one, or a valid one without frames.
struct BadCase {
    const char* label;
    bool exists;
    std::string content;
    const char* logged;
};

void PrintTo(const BadCase& c, std::ostream* out) { *out << c.label; }

class BadFileTest : public DecodingTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadFileTest, PlayReturnsMinusOneWithALogLine) {
    const BadCase& c = GetParam();
    // Keeps the expected errors off the test's output. The switch outlives the test, so it is
    // turned back on at the end; only EXPECT checks stand between, as a failed ASSERT would return
    // early.
    engine::setLogToStderr(false);
    const std::string path = "sound/bad.mp3";
    if (c.exists) app.writeAsset(path, c.content);
    EXPECT_EQ(AudioEngine::play(path), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(app.logContains(c.logged)) << c.label;
    EXPECT_TRUE(app.logContains(path)) << c.label;
    // Starts as true, so the check below fails both when preload reports success and when the
    // callback never runs.
    bool result = true;
    AudioEngine::preload(path, [&](bool success) { result = success; });
    app.stepFrames(1);
    EXPECT_FALSE(result);
    EXPECT_TRUE(output->events().empty());
    engine::setLogToStderr(true);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(BadCase{"missing", false, "", "sound file not found"},
                      BadCase{"empty", true, "", "cannot decode sound file"},
                      BadCase{"text", true, "this is not a sound, only words\n", "cannot decode sound file"},
                      BadCase{"header_only", true, testsupport::wavBytes(0.0), "holds no sound"},
                      BadCase{"cut_after_the_header", true, testsupport::wavBytes(0.5).substr(0, 30),
                              "cannot decode sound file"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.label); });

TEST_F(DecodingTest, AFolderIsNotASoundFileWhetherNamedOrGivenByFullPath) {
    engine::setLogToStderr(false);
    // Writing an asset inside it turns the sound's name into a folder.
    app.writeAsset("sound/folder.mp3/inside", "x");
    for (const std::string& name : {std::string("sound/folder.mp3"), app.assetsPath() + "sound/folder.mp3",
                                    std::string()})
        EXPECT_EQ(AudioEngine::play(name), AudioEngine::INVALID_AUDIO_ID) << name;
    engine::setLogToStderr(true);
}

TEST_F(DecodingTest, AFolderEarlierOnTheSearchPathsOverridesASound) {
    const std::string name = wav("sound/Title_001.mp3", 0.5);
    wav("zh/sound/Title_001.mp3", 1.0);
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(AudioEngine::play(name)), 0.5f);
    // Without this the decoded 0.5 s clip would be played again from the cache and the new search
    // path would go unnoticed.
    AudioEngine::uncache(name);
    engine::FileUtils::getInstance()->addSearchPath(app.assetsPath() + "zh", true);
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(AudioEngine::play(name)), 1.0f);
}

}  // namespace
