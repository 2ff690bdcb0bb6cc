// The closing-time page: the talk chosen by the day's three-star dishes and its stored rotation, the pet drawn
// anew, the entrance of the two others, lines timed by their voices or their rows' waits, the way back to the
// restaurant, a voice that ends after the page has gone; and the registrations of both restaurant pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ClosingTimeArt.h"
#include "PlaceholderArt.h"
#include "app/Common.h"
#include "app/Loading.h"
#include "app/LoadingFixture.h"
#include "app/PBase.h"
#include "app/PLoader.h"
#include "audio/SoundTemplate.h"
#include "characters/Model.h"
#include "config/AnimeTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "config/ModelConfig.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "restaurant/P051Talk.h"
#include "skeleton/AnimationState.h"
#include "state/GameSaveData.h"
#include "support/SoundLog.h"

namespace {

using testsupport::LayoutObject;

// Checks the closing-time talk on two levels: the choice of talk and pet as plain functions over
// the saved state, and the page that plays them on a simulated clock. The page tests set the day's
// star count, build the page, put it into a running scene and then step time along one schedule of
// entrance, three lines and departure. Sounds are written as files of known length, so the moment
// each line starts can be worked out, and the log of started sounds tells which line was reached.
// The restaurant is replaced by a fake page that counts how often it is built.
constexpr const char* kLayoutFile = "game/json/night.json";
// Every Overnight voice is written with this length, so the lines of a talk begin exactly this far
// apart.
constexpr double kVoiceSeconds = 1.0;
/// From the entry: 1 s wait, 3 s walk, 2 s pause.
constexpr double kTalkStart = 6.0;
// The 1 s wait plus the 3 s walk; the characters then stand still for 2 s until kTalkStart.
constexpr double kWalkEnd = 4.0;

/// Where the stand-in stage puts the character of the node.
engine::Vec2 place(const std::string& name) {
    // An unknown name is reported as a failure but does not stop the test, which goes on with the
    // point (0, 0).
    for (const placeholderart::closingtime::Place& p : placeholderart::closingtime::kPlaces)
        if (name == p.name) return {static_cast<float>(p.x), static_cast<float>(p.y)};
    ADD_FAILURE() << "no place " << name;
    return {};
}

// Pads the number to three digits, so 1 becomes "Overnight:001".
std::string overnightKey(int number) {
    char key[16];
    std::snprintf(key, sizeof key, "Overnight:%03d", number);
    return key;
}

/// The first voice line of the talk (1..9).
std::string firstVoiceOf(int talk) { return overnightKey((talk - 1) * 3 + 1); }

// Looks through everything started so far, so it stays true after the sound has ended; a "not yet"
// check is only meaningful before the line's turn.
bool started(const std::string& key) {
    const std::vector<std::string> files = testsupport::startedSounds();
    return std::find(files.begin(), files.end(), testsupport::soundFileOf(key)) != files.end();
}

class ClosingTimeTest : public ::testing::Test {
protected:
    ClosingTimeTest() {
        // The members exist before this body runs, so the host can be handed out here. The fake
        // restaurant page has to be registered before the closing page tries to return to it.
        engine::setJavaHost(&host);
        pages.add<GAME_RESTAURANT>();
        writeArt();
    }
    // The body runs before the members are destroyed, so the engine drops its pointer while the
    // host still exists.
    ~ClosingTimeTest() override { engine::setJavaHost(nullptr); }

    void writeArt() const {
        placeholderart::writePages(app.assetsPath(), {"characters", "closing"});
        std::vector<std::string> voices;
        // Nine talks of three lines each need 27 voices; talk 4, for example, uses 10 to 12.
        for (int line = 1; line <= 27; ++line) voices.push_back(overnightKey(line));
        testsupport::writeSounds(app, voices, kVoiceSeconds);
        testsupport::writeSounds(app, {"Common:018", "P008:003"}, 0.2);
    }

    /// A new closing-time page after a day of that many three-star dishes, not yet on screen.
    static PBase* build(int threeStars) {
        // The count has to be set before the page is created, because the talk and its characters
        // are chosen while building.
        GameSaveData::getInstance()->setCurGameGet3StarsCount(threeStars);
        return static_cast<PBase*>(PLoader::getLoader(GAME_CLOSING_TIME)->getCreateSceneSelector()(nullptr));
    }
    /// Runs the page in a new scene; its entry has happened when this returns.
    PBase* show(PBase* page) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(page);
        app.runScene(scene);
        return page;
    }

    /// The characters of the page's layout.
    static std::vector<Model*> modelsOf(PBase* page) {
        std::vector<Model*> models;
        // Looks at direct children only and skips whatever is not a character.
        for (engine::Node* child : page->getSceneJson()->getChildren())
            if (auto* model = dynamic_cast<Model*>(child)) models.push_back(model);
        return models;
    }
    /// The character standing at the point, or null.
    static Model* modelAt(PBase* page, const engine::Vec2& position) {
        // Returns the first match within half a unit. Walkers end up on the places of the standing
        // characters, so look characters up by place before the walk is over.
        for (Model* model : modelsOf(page))
            if (model->getPosition().distance(position) < 0.5f) return model;
        return nullptr;
    }
    static Model* heroineOf(PBase* page) {
        for (Model* model : modelsOf(page))
            if (model->getModelNo() == MODEL_MIRRA) return model;
        return nullptr;
    }
    // Track 1 carries the talking, apart from the body's animation on track 0; null means that
    // this character has not talked.
    static engine::TrackEntry* talkOf(Model* model) { return model->getSkeleton()->getState()->getCurrent(1); }
    // Relies on the picture being the bubble's first child and a GXSprite; the cast does not check
    // it.
    static std::string bubblePictureOf(Model* model) {
        return static_cast<GXSprite*>(model->getIdealBubble()->getChildren().front())->getSpriteFileName();
    }

    loadingtest::FakeRegistry pages;
    testsupport::TestApp app;
    engine::TestJavaHost host;
};

// ---- the talk and the pet ----

TEST(ClosingTimeTalk, EachGroupOfTalksFollowsItsOwnStoredRotation) {
    // Each day's star count stands beside the talk expected for it, numbered from 1.
    struct Case {
        const char* name;
        std::vector<int> threeStarDays;
        std::vector<int> talks;
    };
    const Case cases[] = {
        {"0 to 2 dishes", {0, 1, 2, 0}, {1, 2, 3, 1}},
        {"3 or 4 dishes", {3, 4, 3, 4}, {4, 5, 6, 4}},
        {"5 and more", {5, 6, 20, 5}, {7, 8, 9, 7}},
        {"groups in turn", {0, 3, 5, 2, 4, 9, 1}, {1, 4, 7, 2, 5, 8, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new app for each case starts the rotations at their beginning, so the first draw gives
        // the first talk of its group.
        testsupport::TestApp app;
        std::vector<int> talks;
        // takeTalk counts from 0 and also moves the stored rotation on, so the order of the calls
        // matters.
        for (const int stars : c.threeStarDays) talks.push_back(closingtalk::takeTalk(stars) + 1);
        EXPECT_EQ(talks, c.talks);
    }
}

TEST(ClosingTimeTalk, AStoredRotationOutsideItsGroupStillPicksOneOfItsTalks) {
    testsupport::TestApp app;
    GameSaveData* state = GameSaveData::getInstance();
    // A group has three talks, so 7 wraps to 1, the second talk from 7 on, which is 8; the
    // rotation then stands at 2.
    state->setCloseTimeStar5Index(7);
    EXPECT_EQ(closingtalk::takeTalk(5) + 1, 8);
    EXPECT_EQ(state->getCloseTimeStar5Index(), 2);
    // -1 has to wrap upwards to 2 and give talk 3. The % operator alone would leave -1 and point
    // outside the group.
    state->setCloseTimeStar2Index(-1);
    EXPECT_EQ(closingtalk::takeTalk(0) + 1, 3);
    EXPECT_EQ(state->getCloseTimeStar2Index(), 0);
}

TEST(ClosingTimeTalk, APetIsNeverTheOneOfThePreviousClosingTime) {
    testsupport::TestApp app;
    GameSaveData::getInstance()->setLastCloseTimePetIndex(MODEL_FOX);
    int previous = MODEL_FOX;
    // The draw is random, so one pass proves little; 200 draws make a repeat or a number outside
    // the range very likely to show.
    for (int draw = 0; draw < 200; ++draw) {
        const int pet = closingtalk::drawPet();
        ASSERT_NE(pet, previous);
        ASSERT_GE(pet, MODEL_FOX);
        ASSERT_LE(pet, MODEL_YELLOW);
        // Each draw stores its pet, which is what the next draw has to avoid.
        ASSERT_EQ(GameSaveData::getInstance()->getLastCloseTimePetIndex(), pet);
        previous = pet;
    }
}

// ---- the page ----

TEST(RestaurantPages, TheClosingTimeAndWelcomePagesAreRegisteredWithPreloadsOfTheirLayouts) {
    struct Case {
        GameNumber number;
        int layouts;
    };
    // The closing page preloads one layout and the welcome page two; the count is read right after
    // the request, before any frame has run.
    for (const Case& c : {Case{GAME_CLOSING_TIME, 1}, Case{GAME_WELCOME, 2}}) {
        SCOPED_TRACE(c.number);
        testsupport::TestApp app;
        const PLoader* entry = PLoader::getLoader(c.number);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->getAsyncLoadSceneSelector(), nullptr);
        entry->getAsyncLoadSceneSelector()();
        EXPECT_EQ(GXLayerJsonPreload::getInstance()->getTaskCount(), c.layouts);
        auto* page = dynamic_cast<PBase*>(entry->getCreateSceneSelector()(nullptr));
        ASSERT_NE(page, nullptr) << "a page is built even without its art";
        EXPECT_EQ(page->getGameNumber(), c.number);
    }
}

TEST_F(ClosingTimeTest, UsesTheDaysThreeStarCountAndResetsIt) {
    GameSaveData* state = GameSaveData::getInstance();
    show(build(4));
    EXPECT_EQ(state->getCurGameGet3StarsCount(), 0);
    // Four dishes belong to the group for 3 and 4, whose first draw gives talk 4 and moves its
    // rotation from 0 to 1.
    EXPECT_EQ(state->getCloseTimeStar3and4Index(), 1);
    app.step(kTalkStart + 0.05);
    // Talk 4 begins with voice (4 - 1) x 3 + 1 = 10.
    EXPECT_TRUE(started(firstVoiceOf(4)));
}

TEST_F(ClosingTimeTest, TheFirstEnteringCharacterWalksFromModel001walkToModel002) {
    // Talk 1: the heroine, a pet, then character 6.
    PBase* page = build(0);
    Model* heroine = heroineOf(page);
    ASSERT_NE(heroine, nullptr);
    // Up to the entry the page shows nobody: neither the characters nor the layout's nodes that
    // mark their places.
    EXPECT_FALSE(heroine->isVisible());
    EXPECT_FALSE(page->getSceneJson()->getSubNode("mirra")->isVisible());
    for (const auto& p : placeholderart::closingtime::kPlaces) {
        if (std::string(p.name) == "mirra") continue;
        EXPECT_FALSE(page->getSceneJson()->getSubNode(p.name)->isVisible()) << p.name;
    }

    // Each guest exists twice, as a walker at its starting point and as a transparent model at its
    // goal. The paths cross: model001walk leads to model002, and model002walk to model001.
    Model* petWalker = modelAt(page, place("model001walk"));
    Model* pet = modelAt(page, place("model002"));
    Model* secondWalker = modelAt(page, place("model002walk"));
    Model* second = modelAt(page, place("model001"));
    ASSERT_TRUE(petWalker && pet && secondWalker && second);
    EXPECT_EQ(pet->getModelNo(), GameSaveData::getInstance()->getLastCloseTimePetIndex());
    EXPECT_EQ(petWalker->getModelNo(), pet->getModelNo());
    EXPECT_EQ(second->getModelNo(), MODEL_MGUEST_B);
    EXPECT_EQ(secondWalker->getModelNo(), MODEL_MGUEST_B);
    EXPECT_EQ(pet->getOpacity(), 0);
    EXPECT_EQ(second->getOpacity(), 0);
    // The negative x scale mirrors the standing pet, while its walker faces the other way at a
    // larger size.
    EXPECT_FLOAT_EQ(pet->getScaleX(), -0.6f);
    EXPECT_FLOAT_EQ(pet->getScaleY(), 0.6f);
    EXPECT_FLOAT_EQ(petWalker->getScaleX(), 0.8f);

    show(page);
    EXPECT_TRUE(heroine->isVisible());
    EXPECT_TRUE(started("Common:018"));
    app.step(0.95);
    EXPECT_EQ(secondWalker->getSkeleton()->getAnimationName(0), "aniWalk");
    EXPECT_EQ(petWalker->getPosition(), place("model001walk")) << "it waits 1 s";
    // The steps add up to 4 s from the entry, the moment the first walker arrives.
    app.step(kWalkEnd - 0.95);
    EXPECT_LT(petWalker->getPosition().distance(place("model002")), 0.5f);
    EXPECT_LT(secondWalker->getPosition().distance(place("model001")), 0.5f);
    // A short fade swaps the pairs: the standing models become opaque and the walkers transparent.
    app.step(0.25);
    EXPECT_EQ(pet->getOpacity(), 255);
    EXPECT_EQ(second->getOpacity(), 255);
    EXPECT_EQ(petWalker->getOpacity(), 0);
    EXPECT_EQ(secondWalker->getOpacity(), 0);
}

TEST_F(ClosingTimeTest, LinesFollowTheirVoicesAndThePageLeavesThreeSecondsAfterTheThird) {
    PBase* page = show(build(0));
    Model* heroine = heroineOf(page);
    // Taken before any step, while the walkers are still away from these places and cannot be
    // mistaken for the standing models.
    Model* pet = modelAt(page, place("model002"));
    Model* guest = modelAt(page, place("model001"));
    ASSERT_TRUE(heroine && pet && guest);

    // 5.9 s after the entry is still inside the pause; the next step reaches 6.05 s, just past the
    // start of the talk.
    app.step(kTalkStart - 0.1);
    EXPECT_FALSE(started(overnightKey(1)));
    app.step(0.15);
    EXPECT_TRUE(started(overnightKey(1)));
    EXPECT_TRUE(heroine->isPopIdeaVisible());
    EXPECT_EQ(bubblePictureOf(heroine), "game/01_common/animeicon/plan1_001.png");
    EXPECT_EQ(heroine->getSkeleton()->getAnimationName(1), "aniTalk");
    EXPECT_TRUE(heroine->getSkeleton()->isAnimationLoop(1));

    // The heroine's voice ends: her mouth rests and the pet's line begins.
    app.step(kVoiceSeconds);
    EXPECT_TRUE(started(overnightKey(2)));
    ASSERT_NE(talkOf(heroine), nullptr);
    // The mouth is held closed by leaving the talk animation on its track without looping, at time
    // 0 and with speed 0.
    EXPECT_FALSE(talkOf(heroine)->getLoop());
    EXPECT_FLOAT_EQ(talkOf(heroine)->getTrackTime(), 0.0f);
    EXPECT_FLOAT_EQ(talkOf(heroine)->getTimeScale(), 0.0f);
    EXPECT_EQ(bubblePictureOf(pet), "game/01_common/animeicon/plan1_002.png");
    EXPECT_EQ(talkOf(pet), nullptr) << "pets do not talk";
    // The speaker's bubble needs a moment to close, so it is checked half a second into the next
    // line.
    app.step(0.5);
    EXPECT_FALSE(heroine->isPopIdeaVisible());

    app.step(kVoiceSeconds - 0.5);
    EXPECT_TRUE(started(overnightKey(3)));
    EXPECT_EQ(guest->getSkeleton()->getAnimationName(1), "aniTalk");
    EXPECT_FALSE(started("P008:003"));
    // The third voice ends at 9 s, and that starts the closing sound and the 3 s before the page
    // leaves at 12 s.
    app.step(kVoiceSeconds);
    EXPECT_TRUE(started("P008:003"));
    // The clock stands at 11.95 s here and at 12.1 s after the next step, on either side of the
    // departure.
    app.step(2.9);
    EXPECT_FALSE(Loading::s_isLoading);
    app.step(0.15);
    EXPECT_TRUE(Loading::s_isLoading);
    // Leaves time for the loading to finish; a count of 1 shows that the restaurant was built once
    // and not requested again.
    app.step(5.0);
    EXPECT_EQ(loadingtest::g_pages[GAME_RESTAURANT].built, 1);
}

/// Whether the voice is missing (else a delayed play hands back an id already finished).
class ClosingTimeUnawaitedVoiceTest : public ClosingTimeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClosingTimeUnawaitedVoiceTest, TheLineEndsAfterItsRowsWait) {
    const std::string voice = overnightKey(1);
    if (GetParam()) {
        // The removal is asserted because a voice still on disk would let the test run the
        // ordinary path unnoticed.
        ASSERT_EQ(std::remove((app.assetsPath() + testsupport::soundFileOf(voice)).c_str()), 0);
    } else {
        // The voice is played to its end first, so that the delayed play during the talk meets an
        // id that has already finished.
        Common::sound.play(voice);
        app.step(kVoiceSeconds + 0.2);
        // The delay is set only after that first play, which had to start at once; the cast is
        // needed because the lookup returns a read-only row.
        const_cast<SoundTemplate*>(ConfigDataTemplate<SoundTemplate>::find(voice))->delay = 0.5f;
    }
    const double wait = ConfigDataTemplate<AnimeTemplate>::find("plan1_1")->lineSeconds;
    // Keeps the two timings apart: if the row's wait were close to the voice's length, the test
    // could not tell which one ended the line.
    ASSERT_GT(wait, kVoiceSeconds + 1.0);
    show(build(0));
    app.step(kTalkStart + wait - 0.1);
    EXPECT_FALSE(started(overnightKey(2)));
    app.step(0.15);
    EXPECT_TRUE(started(overnightKey(2)));
}

INSTANTIATE_TEST_SUITE_P(Voices, ClosingTimeUnawaitedVoiceTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             // Names the two runs by the way in which the voice cannot be awaited.
                             return param.param ? "Missing" : "DelayedPlay";
                         });

/// Whether the page is still held after it left its scene.
class ClosingTimeGoneTest : public ClosingTimeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClosingTimeGoneTest, AVoiceEndingAfterThePageLeftChangesNothing) {
    PBase* page = show(build(0));
    // With the extra reference the page outlives its scene, so a late callback would find a living
    // object that has left the screen; without it the page may be gone altogether.
    if (GetParam()) page->retain();
    app.step(kTalkStart + 0.05);
    ASSERT_TRUE(started(overnightKey(1)));
    // The scene is replaced while the first voice is still playing, so its end comes after the
    // page has left.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // These 7 s cover the whole remaining schedule, three voices and the 3 s before leaving, so a
    // later line or a page change would have happened by now.
    app.step(kVoiceSeconds * 3 + 4.0);
    EXPECT_FALSE(started(overnightKey(2)));
    EXPECT_FALSE(Loading::s_isLoading);
    // Balances the retain above, which would otherwise keep the page alive after the test.
    if (GetParam()) page->release();
}

INSTANTIATE_TEST_SUITE_P(Pages, ClosingTimeGoneTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Held" : "Freed"; });

}  // namespace
