#include <ostream>
#include <string>

#include "audio/AudioFixture.h"
#include "base/Log.h"
#include "engine/audio/AudioDecoder.h"

using engine::AudioEngine;
using testsupport::SoundFormat;

namespace {

class DecodingTest : public audiotest::AudioFixture {};

struct FormatCase {
    const char* label;
    SoundFormat format;
    int sampleRate;
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.label; }

class FormatTest : public DecodingTest, public ::testing::WithParamInterface<FormatCase> {};

// The game names every sound "*.mp3", whatever it holds.
TEST_P(FormatTest, DecodesByContentUnderAnMp3Name) {
    const FormatCase& c = GetParam();
    const std::string path = dir.path() + "Common_017.mp3";
    ASSERT_TRUE(testsupport::writeSound(path, 0.5, c.format, c.sampleRate)) << "encoder missing";
    const auto clip = engine::decodeAudioFile(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, c.sampleRate);
    EXPECT_NEAR(clip->duration(), 0.5, 0.03);
    EXPECT_TRUE(clip->hasSamples());
    const int id = AudioEngine::play(path);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NEAR(AudioEngine::getDuration(id), 0.5, 0.03);
}

INSTANTIATE_TEST_SUITE_P(Containers, FormatTest,
                         ::testing::Values(FormatCase{"wav", SoundFormat::WAV, 44100},
                                           FormatCase{"ogg", SoundFormat::OGG, 44100},
                                           FormatCase{"mp3", SoundFormat::MP3, 44100},
                                           FormatCase{"mp3_22k", SoundFormat::MP3, 22050}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DecodingTest, StereoWavKeepsItsChannelsAndLength) {
    const auto clip = engine::decodeAudioFile(wav("stereo.wav", 0.75, 22050, 2));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frames, 16538);
    EXPECT_NEAR(clip->samples[2 * 100], clip->samples[2 * 100 + 1], 1e-6);
}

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
    engine::setLogToStderr(false);
    const std::string path = c.exists ? dir.write("sound/bad.mp3", c.content) : dir.path() + "sound/bad.mp3";
    EXPECT_EQ(AudioEngine::play(path), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(app.logContains(c.logged)) << c.label;
    EXPECT_TRUE(app.logContains(path)) << c.label;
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
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DecodingTest, AFolderIsNotASoundFile) {
    engine::setLogToStderr(false);
    dir.write("sound/folder.mp3/inside", "x");
    EXPECT_EQ(AudioEngine::play(dir.path() + "sound/folder.mp3"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play(""), AudioEngine::INVALID_AUDIO_ID);
    engine::setLogToStderr(true);
}

}  // namespace
