/*
 * Starts three loops and one finite sound, then checks which of them the engine's stop, pause and
 * resume calls for all sounds leave untouched. Survival is read from the state, since a stopped id
 * becomes UNKNOWN, and the finite sound's callback shows that a stop is not taken for an end.
 */
#include <functional>
#include <string>
#include <vector>

#include "audio/AudioFixture.h"

using engine::AudioEngine;
using engine::AudioState;

namespace {

class ExceptTest : public audiotest::AudioFixture {
protected:
    /// Four sounds; the first three loop, the last would end after half a second.
    std::vector<int> playFour() {
        const std::string file = wav("sound/s.mp3", 0.5);
        std::vector<int> ids;
        for (int i = 0; i < 4; ++i) ids.push_back(AudioEngine::play(file, i < 3));
        return ids;
    }
    // Keeps the order of the ids passed in, so the result can be compared directly with a list
    // built from ascending indexes.
    std::vector<int> held(const std::vector<int>& ids) const {
        std::vector<int> result;
        for (int id : ids)
            if (AudioEngine::getState(id) != AudioState::UNKNOWN) result.push_back(id);
        return result;
    }
};

// Survivors are indexes into the ids of playFour, because the ids themselves differ from case to
// case.
struct StopCase {
    const char* what;
    std::function<void(const std::vector<int>&)> stop;
    std::vector<size_t> survivors;
};

TEST_F(ExceptTest, StopFormsSpareExactlyTheExceptedIdsAndCallNothingBack) {
    const std::vector<StopCase> cases = {
        {"stop all", [](const std::vector<int>&) { AudioEngine::stopAll(); }, {}},
        {"all but -1", [](const std::vector<int>&) { AudioEngine::stopAllExcept(AudioEngine::INVALID_AUDIO_ID); },
         {}},
        {"all but one", [](const std::vector<int>& ids) { AudioEngine::stopAllExcept(ids[1]); }, {1}},
        {"all but the finite one", [](const std::vector<int>& ids) { AudioEngine::stopAllExcept(ids[3]); }, {3}},
        {"empty list", [](const std::vector<int>&) { AudioEngine::stopAllExcept(std::vector<int>{}); }, {}},
        {"list with an unknown id",
         [](const std::vector<int>& ids) { AudioEngine::stopAllExcept(std::vector<int>{ids[0], ids[2], 99999}); },
         {0, 2}},
    };
    for (const StopCase& c : cases) {
        const std::vector<int> ids = playFour();
        int callbacks = 0;
        // Only the last sound can end by itself, so it is the only one whose callback could run.
        AudioEngine::setFinishCallback(ids[3], [&](int, const std::string&) { ++callbacks; });
        app.stepFrames(1);
        c.stop(ids);
        std::vector<int> expected;
        for (size_t index : c.survivors) expected.push_back(ids[index]);
        EXPECT_EQ(held(ids), expected) << c.what;
        // Survivors are listed in ascending order, so the finite sound, if spared, is the last one
        // expected.
        const bool finiteSurvives = !expected.empty() && expected.back() == ids[3];
        // 41 frames in all exceed the 30 that half a second takes: a spared finite sound ends and
        // calls back once, a stopped one stays silent.
        app.stepFrames(40);
        EXPECT_EQ(callbacks, finiteSurvives ? 1 : 0) << c.what;
        // Ends the spared loops, which would otherwise keep running into the next case.
        AudioEngine::stopAll();
    }
}

TEST_F(ExceptTest, PauseAndResumeFormsSpareTheExceptedId) {
    const std::vector<int> ids = playFour();
    const auto states = [&] {
        std::vector<AudioState> result;
        for (int id : ids) result.push_back(AudioEngine::getState(id));
        return result;
    };
    app.stepFrames(1);
    const AudioState P = AudioState::PLAYING, Z = AudioState::PAUSED;

    AudioEngine::pauseAllExcept(ids[1]);
    EXPECT_EQ(states(), (std::vector<AudioState>{Z, P, Z, Z}));
    // The excepted sound keeps its state, here paused; it is not switched to the opposite one.
    AudioEngine::resumeAllExcept(ids[0]);
    EXPECT_EQ(states(), (std::vector<AudioState>{Z, P, P, P}));
    AudioEngine::pauseAll();
    EXPECT_EQ(states(), (std::vector<AudioState>{Z, Z, Z, Z}));
    // Twice the length of the finite sound, which would have ended if paused time counted.
    app.stepFrames(60);
    EXPECT_EQ(states(), (std::vector<AudioState>{Z, Z, Z, Z})) << "paused sounds never end";
    AudioEngine::resumeAll();
    EXPECT_EQ(states(), (std::vector<AudioState>{P, P, P, P}));
    // Together with the one frame before the first pause this makes 30 frames, exactly 0.5 s.
    app.stepFrames(29);
    EXPECT_EQ(AudioEngine::getState(ids[3]), AudioState::UNKNOWN) << "half a second in all, the pause not counted";
}

}  // namespace
