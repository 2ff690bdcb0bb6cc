// The chips frying step on its stand-ins: the fly-in and its arrival effect, the switch's lock, the colour
// steps and the needle, the stop's result by its moment, the frying sound's fades and the idle jiggle.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ChipsArt.h"
#include "ChipsPlay.h"
#include "app/Common.h"
#include "app/PLoader.h"
#include "cooking/chips/P011_02.h"
#include "engine/audio/AudioEngine.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "physics/SimpleBox2d.h"
#include "state/GameSaveData.h"

namespace {

namespace art = placeholderart::chips;

using chipsplay::kFryingSetUpAt;
constexpr double kFrame = testsupport::TestApp::kFrameTime;

class P011_02Test : public chipsplay::ChipsDishTest {
protected:
    // The stop leads on to this page, so its id has to be registered for built() to count it.
    P011_02Test() { pages.add<GAME_CHIPS_3>(); }

    P011_02* open() {
        fry = enterPage<P011_02>(GAME_CHIPS_2);
        return fry;
    }

    /// Entered and past the set-up callback: the world made, the switch open.
    void toIdle() {
        ASSERT_NE(open(), nullptr);
        run(kFryingSetUpAt);
        ASSERT_NE(fry->getPhysics(), nullptr);
    }

    // Opens the page and passes it straight to the inherited helper of the same name, which brings
    // it to frying. Unlike toIdle(), it doesn't check the page for null first.
    void toFrying() { ChipsDishTest::toFrying(open()); }

    /// Whether a press (and release) of the switch was taken: its press sound played.
    bool pressTaken() {
        // Sound starts add up over a test, so only a rise across this tap tells that the press was
        // taken. A taken press also acts on the page, so calling this is more than a query.
        const size_t before = soundStarts("Common:076").size();
        tapNamed("switch");
        return soundStarts("Common:076").size() > before;
    }

    float needleX() const { return node("zhizhen")->getPositionX(); }

    // The id belongs to a started effect, so ask for it only once the frying has begun. The sound
    // test checks it against -1 first.
    static int fryingSoundId() { return Common::sound.conParams["P011:004"].effectId; }

    P011_02* fry = nullptr;
};

TEST_F(P011_02Test, TheEntryIsRegisteredAndTheFriesStartHiddenAbove) {
    const PLoader* entry = PLoader::getLoader(GAME_CHIPS_2);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAsyncLoadSceneSelector(), &P011_02::asyncLoadSceneResource);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(node("01")->isVisible());
    // Each fry starts above its place and falls into it; the first one is 600 points up.
    EXPECT_EQ(node("01")->getPositionY(), art::kFirstFry.y + 600.0f);
    EXPECT_FALSE(node("oil")->isVisible());
    // The fries appear one after another, and by now even the last is visible. The node names put
    // a 0 before the plain number, so the thirtieth is "030".
    run(1.1);
    EXPECT_TRUE(node("030")->isVisible());
    EXPECT_EQ(litStars(), 1);
    EXPECT_EQ(soundStarts("P011:005").size(), 1u);
}

TEST_F(P011_02Test, TheArrivalEffectFiresForThe29thLandingNotThe30th) {
    ASSERT_NE(open(), nullptr);
    // Minus one means not seen yet. The loop ends at the thirtieth landing or after six seconds of
    // frames.
    double at29 = -1, at30 = -1;
    for (int frame = 0; frame < 6 * 60 && at30 < 0; ++frame) {
        run(kFrame);
        // At least 29 instead of exactly 29, so that two landings within one frame still record a
        // time.
        if (at29 < 0 && fry->getArrivedCount() >= 29) at29 = now();
        if (fry->getArrivedCount() == 30) at30 = now();
    }
    ASSERT_GT(at30, 0.0);
    // If both fries landed in the same frame, the test could not tell which of them set off the
    // effect, so it fails here instead of passing by luck.
    ASSERT_LT(at29, at30) << "the shared generator's draws land the last two fries apart";
    const std::vector<double> arrival = soundStarts("Common:090");
    ASSERT_EQ(arrival.size(), 1u);
    EXPECT_NEAR(arrival[0], at29, kFrame);
    // A further second shows that the thirtieth landing doesn't set the effect off again.
    run(1.0);
    EXPECT_EQ(soundStarts("Common:090").size(), 1u);
    // Every fry lands on its place in the layout.
    EXPECT_NEAR(node("01")->getPositionY(), art::kFirstFry.y, 2.0);
}

TEST_F(P011_02Test, TheSetUpMakesTheWorldWithABodyAndTwoOverlaysPerFry) {
    toIdle();
    EXPECT_EQ(fry->getPhysics()->getWorld()->GetGravity(), b2Vec2(0, 0));
    // Two fixtures collide when the category of each is in the other's mask. The ground has
    // category 1 and mask 1, and each fry's mask is 1 as well, so a fry meets only fixtures of
    // category 1.
    const b2Filter ground = fry->getPhysics()->getBodyGround()->GetFixtureList()->GetFilterData();
    EXPECT_EQ(ground.categoryBits, 1);
    EXPECT_EQ(ground.maskBits, 1);
    for (int i = 0; i < P011_02::kFryCount; ++i) {
        b2Body* body = fry->getFryBody(i);
        ASSERT_NE(body, nullptr) << i;
        EXPECT_EQ(body->GetType(), b2_dynamicBody);
        EXPECT_EQ(body->GetFixtureList()->GetFilterData().maskBits, 1);
        ASSERT_NE(fry->getFriedOverlay(i), nullptr);
        // Both overlays exist from the set-up on but are fully transparent, so the raw fry alone
        // is seen until the frying colours it.
        EXPECT_EQ(fry->getFriedOverlay(i)->getOpacity(), 0);
        EXPECT_EQ(fry->getCharredOverlay(i)->getOpacity(), 0);
    }
    run(0.5);
    // The overlays follow their fry as the world moves it.
    const engine::Node* first = node("01");
    EXPECT_EQ(fry->getFriedOverlay(0)->getPosition(), first->getPosition());
    EXPECT_EQ(fry->getCharredOverlay(0)->getRotation(), first->getRotation());
    // The fried overlay lies one above its fry and the charred one two above, so a later stage of
    // frying covers the earlier one.
    EXPECT_EQ(fry->getFriedOverlay(0)->getLocalZOrder(), first->getLocalZOrder() + 1);
    EXPECT_EQ(fry->getCharredOverlay(0)->getLocalZOrder(), first->getLocalZOrder() + 2);
}

TEST_F(P011_02Test, TheSwitchIsLockedBeforeTheSetUpAndAfterTheFirstReleaseUntilTheRawMark) {
    enum class Moment { BeforeSetUp, FryingBeforeRaw, PastRaw };
    struct Case {
        const char* name;
        Moment moment;
        bool taken;
    };
    constexpr Case kCases[] = {
        {"before the set-up callback", Moment::BeforeSetUp, false},
        {"frying, the needle short of the raw mark", Moment::FryingBeforeRaw, false},
        {"frying, the needle past the raw mark", Moment::PastRaw, true},
    };
    // Every row opens a fresh page, so a result from one row can't carry over to the next. The
    // trace names the row in a failure message.
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        switch (test.moment) {
            case Moment::BeforeSetUp:
                ASSERT_NE(open(), nullptr);
                // Stops 0.3 s short of the set-up callback, which leaves time for the tap itself
                // to finish before the switch opens.
                run(kFryingSetUpAt - 0.3);
                break;
            case Moment::FryingBeforeRaw:
                toFrying();
                run(1.5);
                // Checks the row's own condition: were the needle already past the mark, the press
                // would be taken for good reason and the row would prove nothing.
                ASSERT_LT(needleX(), art::kRawMarkX);
                break;
            case Moment::PastRaw:
                toFrying();
                ASSERT_TRUE(runUntil([this] { return fry->isRawPassed(); }, 5.0));
                break;
        }
        EXPECT_EQ(pressTaken(), test.taken);
        // A press taken while frying past the raw mark stops it and stores a result, while a
        // refused one leaves the result empty.
        EXPECT_EQ(fry->getResult().empty(), !test.taken);
    }
}

/// A moment of the stop and what it gives.
struct StopCase {
    const char* name;
    // A question the page can answer, stored as a pointer to a const method so that each row can
    // wait for a different one.
    bool (P011_02::*moment)() const;
    int result;
    // Exactly one of two effects accompanies the stop: the yellow stars, or the boom when this is
    // false.
    bool yellowStars;
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class P011_02StopTest : public P011_02Test, public ::testing::WithParamInterface<StopCase> {};

TEST_P(P011_02StopTest, TheResultDependsOnTheMomentOfTheStop) {
    const StopCase& test = GetParam();
    toFrying();
    // Held down from the raw mark on; the release at the moment stops the frying before another frame.
    ASSERT_TRUE(runUntil([this] { return fry->isRawPassed(); }, 5.0));
    // The press is already taken here, but the result is decided at the release, so holding the
    // switch allows a stop on the exact frame wanted.
    press("switch");
    ASSERT_TRUE(runUntil([&] { return (fry->*test.moment)(); }, 8.0));
    // The boom comes at the good mark and the charred flag only with the next colour step. If both
    // were set already, this row would be the same as the third one.
    if (test.moment == &P011_02::isBoomPlayed) {
        ASSERT_FALSE(fry->isCharred());
    }
    const double stoppedAt = now();
    release();
    EXPECT_EQ(fry->getResult(), std::vector<int>{test.result});
    // The result is also stored in the saved state, where the boxing step finds it.
    EXPECT_EQ(state()->getP011_02Bound(), std::vector<int>{test.result});
    EXPECT_EQ(fry->getYellowStars()->isActive(), test.yellowStars);
    EXPECT_EQ(fry->getBoom()->isActive(), !test.yellowStars);
    EXPECT_EQ(litStars(), 2);
    EXPECT_FALSE(fry->isFrying());

    // This second press must change nothing: the stored result still has a single entry
    // afterwards.
    EXPECT_FALSE(pressTaken()) << "the switch is off after the stop";
    EXPECT_EQ(state()->getP011_02Bound().size(), 1u);
    // Keeps only the page changes recorded with value 1 and returns their times, so that their
    // number and moment can be checked.
    auto changeCalls = [this] {
        std::vector<double> calls;
        for (const testsupport::Recorded& change : recorded("pageChange"))
            if (change.value == 1) calls.push_back(change.at);
        return calls;
    };
    // No change has come after 2.4 s and exactly one after 2.6 s. Its recorded time then pins the
    // delay to 2.5 s from the stop, within two frames.
    run(2.4);
    EXPECT_TRUE(changeCalls().empty());
    run(0.2);
    ASSERT_EQ(changeCalls().size(), 1u);
    EXPECT_NEAR(changeCalls().front() - stoppedAt, 2.5, 2 * kFrame);
    EXPECT_TRUE(runUntil([] { return built(GAME_CHIPS_3) == 1; }, 3.0));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, P011_02StopTest,
    ::testing::Values(StopCase{"BetweenRawAndGood", &P011_02::isRawPassed, 1, true},
                      StopCase{"PastGoodBeforeTheNextColourStep", &P011_02::isBoomPlayed, 1, false},
                      StopCase{"PastGoodAfterAColourStep", &P011_02::isCharred, 2, false}),
    [](const ::testing::TestParamInfo<StopCase>& row) { return std::string(row.param.name); });

TEST_F(P011_02Test, ARawFryFadesOutIn51ColourStepsAndTheNeedleWaitsAtTheCharredMark) {
    toFrying();
    const engine::Node* raw = node("01");
    // Each colour step moves the opacity by 5 and comes on every third frame. With the tap's own
    // frame this makes 150 frames or 50 steps, so the raw fry is at 255 - 250 = 5.
    run(149 * kFrame);  // the tap stepped the first frame
    EXPECT_EQ(raw->getOpacity(), 5);
    EXPECT_EQ(fry->getFriedOverlay(0)->getOpacity(), 250);
    run(2 * kFrame);
    EXPECT_EQ(raw->getOpacity(), 5) << "no colour step between the 3rd frames";
    // Frame 153 brings step 51, and 51 times 5 is 255: the raw fry is gone and the fried overlay
    // is fully opaque.
    run(kFrame);
    EXPECT_EQ(raw->getOpacity(), 0);
    EXPECT_EQ(fry->getFriedOverlay(0)->getOpacity(), 255);

    ASSERT_TRUE(runUntil([this] { return fry->getNeedleSpeed() == 0.0f; }, 10.0));
    const float stoppedAt = needleX();
    // The needle halts on the first frame at or past the mark, so it may overshoot by less than
    // one point.
    EXPECT_GE(stoppedAt, art::kCharredMarkX);
    EXPECT_LT(stoppedAt, art::kCharredMarkX + 1.0f);
    // The colours are noted here to show that they freeze together with the needle.
    const auto fried = fry->getFriedOverlay(0)->getOpacity();
    const auto charred = fry->getCharredOverlay(0)->getOpacity();
    run(3.0);
    EXPECT_EQ(needleX(), stoppedAt);
    EXPECT_EQ(fry->getFriedOverlay(0)->getOpacity(), fried);
    EXPECT_EQ(fry->getCharredOverlay(0)->getOpacity(), charred);
    // Reaching the charred mark doesn't end the step. The page waits without a result until the
    // player presses the switch.
    EXPECT_TRUE(fry->getResult().empty());
    EXPECT_EQ(built(GAME_CHIPS_3), 0);
    ASSERT_TRUE(pressTaken());
    EXPECT_EQ(fry->getResult(), std::vector<int>{2});
}

TEST_F(P011_02Test, TheFryingSoundFadesInIsSetAtTheGoodMarkAndFadesOutUnstopped) {
    toFrying();
    const int id = fryingSoundId();
    ASSERT_NE(id, -1);
    // The sound starts silent. It is partway up after 0.35 s and at full volume after 0.85 s.
    EXPECT_EQ(engine::AudioEngine::getVolume(id), 0.0f);
    run(0.35);
    EXPECT_GT(engine::AudioEngine::getVolume(id), 0.2f);
    EXPECT_LT(engine::AudioEngine::getVolume(id), 0.8f);
    run(0.5);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getVolume(id), 1.0f);
    ASSERT_TRUE(runUntil([this] { return fry->isCharred(); }, 8.0));
    run(0.2);
    // Passing the good mark lowers the volume to 0.6, and the fade after the stop begins from
    // there.
    EXPECT_FLOAT_EQ(engine::AudioEngine::getVolume(id), 0.6f);
    ASSERT_TRUE(pressTaken());
    run(0.9);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getVolume(id), 0.0f);
    EXPECT_TRUE(GXUtils::isEffectPlayingOrPaused(id)) << "faded, never stopped";
    EXPECT_EQ(soundStarts("P011:004").size(), 1u);
}

TEST_F(P011_02Test, TheIdleJiggleEndsAtTheFirstPressNotTheRelease) {
    toIdle();
    auto stillAndRun = [this] {
        // With the velocities cleared and no gravity, a fry that moves ten frames later must have
        // been pushed by the jiggle.
        for (int i = 0; i < P011_02::kFryCount; ++i) fry->getFryBody(i)->SetLinearVelocity(b2Vec2(0, 0));
        run(10 * kFrame);
        int moving = 0;
        // The comparison counts as 1 or 0, so the sum is the number of fries in motion.
        for (int i = 0; i < P011_02::kFryCount; ++i) moving += fry->getFryBody(i)->GetLinearVelocity().LengthSquared() > 0;
        return moving;
    };
    EXPECT_EQ(stillAndRun(), P011_02::kFryCount);
    press("switch");
    EXPECT_EQ(stillAndRun(), 0) << "held down, not yet released";
    release();
    // The press ends the jiggle, but frying begins only with the release.
    EXPECT_TRUE(fry->isFrying());
}

TEST_F(P011_02Test, AMissingFryIsSkippedEverywhere) {
    // The layout without its seventh fry.
    std::ifstream in(app.assetsPath() + "/" + art::kFryingLayoutFile);
    std::stringstream text;
    text << in.rdbuf();
    std::string layout = text.str();
    const std::string seventh = "\"Name\": \"07\"";
    const size_t at = layout.find(seventh);
    // Without the name in the text, the replace below would be called with an invalid position and
    // throw.
    ASSERT_NE(at, std::string::npos);
    // Renaming the node instead of removing it keeps the JSON valid, while a lookup of "07" finds
    // nothing.
    layout.replace(at, seventh.size(), "\"Name\": \"gone\"");
    app.writeAsset(art::kFryingLayoutFile, layout);

    toFrying();
    // Slots count from 0, so fry "07" is slot 6. It stays empty and the later fries keep their own
    // slots instead of moving up.
    EXPECT_EQ(fry->getFryBody(6), nullptr);
    EXPECT_EQ(fry->getFriedOverlay(6), nullptr);
    EXPECT_NE(fry->getFryBody(7), nullptr);
    ASSERT_TRUE(runUntil([this] { return fry->isCharred(); }, 8.0));
    ASSERT_TRUE(pressTaken());
    EXPECT_EQ(fry->getResult(), std::vector<int>{2});
}

}  // namespace
