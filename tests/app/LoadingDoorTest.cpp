/*
 * Drives real page changes through Loading::gotoScene between fake pages and checks what the
 * loading screen shows, how long it holds back the next page, and which sounds, interstitial
 * requests and saved game times come with the change. The fixtures register their pages, show a
 * first one, and then step frames until the change has settled before the next begins. Results
 * come from the page records in g_pages, the requests the Java host recorded, the started sounds
 * and the GameSaveData singleton, which carries state from one change to the next.
 */
#include "app/LoadingFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "framework/GXServiceActions.h"
#include "framework/GXSkeletonAnimation.h"
#include "characters/Model.h"
#include "state/GameSaveData.h"
#include "support/SoundFixtures.h"

#include <cstdio>

using loadingtest::g_pages;
using loadingtest::kDoorSeconds;
using loadingtest::LoadingTest;

namespace {

// Counts the starts so far, not those of the latest change, so the tests compare running totals.
size_t doorSounds() {
    return testsupport::startedCount("sound/P001_004.mp3");
}

/// Changes from the restaurant to the closing time, back, and on to the album.
class LoadingDoorTest : public LoadingTest {
protected:
    LoadingDoorTest() {
        pages.add<GAME_RESTAURANT>();
        pages.add<GAME_CLOSING_TIME>();
        pages.add<GAME_PHOTO_ALBUM>();
        showPage(GAME_RESTAURANT);
    }

    struct Change {
        std::string layoutFile;
        /// Milliseconds from the end of the fade into the loading scene to the page's build.
        int64_t buildDelay = 0;
        bool doorPausedAtStart = false;
    };

    Change change(GameNumber n) {
        Change result;
        // showPage has already built the restaurant once in the constructor, so a new build shows
        // only as a rise over the earlier count.
        const int builtBefore = g_pages[n].built;
        Loading* layer = Loading::gotoScene(n, nullptr);
        EXPECT_NE(layer, nullptr);
        if (!layer) return result;
        // The layer is inspected before any frame is stepped, while the loading picture is still
        // as gotoScene left it; the pointer is not used once frames run.
        result.layoutFile = layoutFileOf(layer);
        if (GXSkeletonAnimation* door = doorOf(layer)) {
            const engine::TrackEntry* entry = door->getCurrent(0);
            result.doorPausedAtStart = entry && entry->getTimeScale() == 0.0f && entry->getTrackTime() == 0.0f;
        }
        const int64_t phase1 = waitForLoadingScene();
        const int64_t built = stepUntil([&] { return g_pages[n].built > builtBefore; });
        // Both times count from the start of the test, so the difference is the wait alone. If the
        // page is never built, stepUntil gives -1 and the negative delay fails the caller's range
        // check.
        result.buildDelay = built - phase1;
        // Also waits for the fade into the page to end, so that the next change starts from a page
        // at rest.
        EXPECT_EQ(settledPage(), n);
        return result;
    }

    static GXSkeletonAnimation* doorOf(Loading* layer) {
        GXLayerJson* layout = layoutOf(layer);
        return layout ? layout->getSubSkeleton("open") : nullptr;
    }
};

TEST_F(LoadingDoorTest, TheDoorClosesIntoTheClosingTimeAndOpensOutOfItThenThePetComesBack) {
    const Change closing = change(GAME_CLOSING_TIME);
    EXPECT_EQ(closing.layoutFile, Loading::kDoorLayoutFile);
    EXPECT_TRUE(closing.doorPausedAtStart);
    // The 100 ms are what a layout without a door takes as well; the door adds the full length of
    // its animation. The tolerance of 40 ms is a little over two frames at 60 frames a second.
    EXPECT_NEAR(static_cast<double>(closing.buildDelay), kDoorSeconds * 1000 + 100, 40.0) << "waits for aniClose";
    EXPECT_TRUE(GameSaveData::getInstance()->getIsCloseTimeIn());
    EXPECT_EQ(doorSounds(), 1u);

    const Change opening = change(GAME_RESTAURANT);
    EXPECT_EQ(opening.layoutFile, Loading::kDoorLayoutFile);
    EXPECT_NEAR(static_cast<double>(opening.buildDelay), kDoorSeconds * 1000 + 100, 40.0) << "waits for aniOpen";
    EXPECT_FALSE(GameSaveData::getInstance()->getIsCloseTimeIn());
    EXPECT_EQ(doorSounds(), 2u);

    // Neither end of this change is the closing time, so the ordinary layout returns and the door
    // sound's total stays at 2.
    const Change after = change(GAME_PHOTO_ALBUM);
    EXPECT_EQ(after.layoutFile, Loading::kSceneLayoutFile);
    EXPECT_NEAR(static_cast<double>(after.buildDelay), 100.0, 40.0);
    EXPECT_EQ(doorSounds(), 2u);
}

TEST_F(LoadingDoorTest, WithoutItsDoorSkeletonTheDoorLayoutLoadsAtOnce) {
    // Has to overwrite the layout before the change, since gotoScene already returns a layer with
    // its picture loaded.
    writeDoorLayout(false);
    const Change closing = change(GAME_CLOSING_TIME);
    EXPECT_EQ(closing.layoutFile, Loading::kDoorLayoutFile);
    EXPECT_NEAR(static_cast<double>(closing.buildDelay), 100.0, 40.0);
    EXPECT_EQ(doorSounds(), 1u) << "the door sound still plays";
    EXPECT_TRUE(GameSaveData::getInstance()->getIsCloseTimeIn());
}

TEST_F(LoadingDoorTest, ThePetLayoutShowsTheNextPetInPlaceOfItsPlaceholder) {
    // Every pet's skeleton, the fixture's with a tap animation.
    std::string json = skeletontest::fixtureSkeletonJson();
    GXUtils::replaceAll(json, "\"wave\"", "\"aniClick\"");
    // The test does not fix which pet comes next, so each of the thirteen gets its files, for
    // example "game/skeleton/pet/pet007/pet007.json".
    for (int pet = 1; pet <= 13; ++pet) {
        char name[16];
        std::snprintf(name, sizeof name, "pet%03d", pet);
        const std::string folder = std::string("game/skeleton/pet/") + name + "/";
        app.writeAsset(folder + name + ".json", json);
        app.writeAsset(folder + name + ".atlas", skeletontest::fixtureAtlasText());
        app.writeAsset(folder + "fixture.png", testsupport::encodePng(skeletontest::fixturePagePixels()));
    }
    Loading* layer = Loading::gotoScene(GAME_PHOTO_ALBUM, nullptr);
    ASSERT_NE(layer, nullptr);
    GXLayerJson* layout = layoutOf(layer);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getSubNode("pet"), nullptr) << "the placeholder is gone";
    EXPECT_EQ(layout->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    // With the anchor at the middle of the bottom edge, half the design width centres the layout
    // and stands it on the bottom of the screen.
    EXPECT_EQ(layout->getPosition(), engine::Vec2(testsupport::TestApp::kDesignWidth * 0.5f, 0.0f));

    Model* pet = nullptr;
    for (engine::Node* child : layout->getChildren())
        if (auto* model = dynamic_cast<Model*>(child)) pet = model;
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(pet->isAnimal());
    EXPECT_EQ(pet->getPosition(), engine::Vec2(placeholderart::kLoadingPetX, placeholderart::kLoadingPetY));
    EXPECT_EQ(pet->getSkeleton()->getPlayingAnimationName(0), "aniClick");
}

/// Interstitial requests of the Java side: the cross promotion, and the counted one by location.
class LoadingInterstitialTest : public LoadingTest {
protected:
    LoadingInterstitialTest() {
        pages.add<GAME_FIND_DIFFERENCES>();
        pages.add<GAME_PHOTO_ALBUM>();
        pages.add<GAME_SORT_FOOD>();
        pages.add<GAME_RESTAURANT>();
        pages.add<GAME_WELCOME>();
        showPage(GAME_WELCOME);
    }

    /// Changes to the page as if `from` had been left last; the page is up when it returns.
    void changeFrom(GameNumber from, GameNumber to) {
        // Overrides what the previous change left behind, so `from` need not be the page on
        // screen.
        GameSaveData::getInstance()->setLastGameNumber(from);
        Loading::gotoScene(to, nullptr);
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on with its
        // next line.
        ASSERT_EQ(settledPage(), to);
    }

    size_t crossPromotions() const { return host.requestsFor(ACTION_CROSS_INTERSTITIAL).size(); }
    std::vector<std::string> locationInterstitials() const {
        std::vector<std::string> payloads;
        for (const engine::JavaRequest& request : host.requestsFor(ACTION_SHOW_INTERSTITIAL))
            payloads.push_back(request.payload);
        return payloads;
    }
};

TEST_F(LoadingInterstitialTest, ThreeCountedPagesThenTheRestaurantShowTheLocation3Interstitial) {
    changeFrom(GAME_WELCOME, GAME_FIND_DIFFERENCES);
    changeFrom(GAME_FIND_DIFFERENCES, GAME_PHOTO_ALBUM);
    changeFrom(GAME_PHOTO_ALBUM, GAME_SORT_FOOD);
    EXPECT_EQ(Loading::getInterstitialCount(), 3);
    EXPECT_EQ(crossPromotions(), 3u) << "each counted page shows the cross promotion";
    EXPECT_TRUE(app.logContains("kelmar--------->mini game in"));

    // The full count of 3 is used up here: the location interstitial replaces the cross promotion,
    // whose total stays at 3, and the count returns to 0.
    changeFrom(GAME_SORT_FOOD, GAME_RESTAURANT);
    EXPECT_EQ(locationInterstitials(), std::vector<std::string>{"3"});
    EXPECT_EQ(Loading::getInterstitialCount(), 0);
    EXPECT_EQ(crossPromotions(), 3u);
    EXPECT_TRUE(app.logContains("kelmar--------->showChartBoost"));
}

TEST_F(LoadingInterstitialTest, ACountOf2GivesTheCrossPromotionAndTheWelcomePageNone) {
    changeFrom(GAME_WELCOME, GAME_FIND_DIFFERENCES);
    changeFrom(GAME_FIND_DIFFERENCES, GAME_PHOTO_ALBUM);
    // The album is on screen, but the last page is set to the welcome page. Only this way into the
    // restaurant is exempt: the first change above also left the welcome page, yet its cross
    // promotion is one of the 2.
    changeFrom(GAME_WELCOME, GAME_RESTAURANT);
    EXPECT_EQ(crossPromotions(), 2u) << "nothing on the way from the welcome page";

    // Coming from the album with a count of 2, the restaurant shows a cross promotion, the third
    // in all, and leaves the count as it was.
    changeFrom(GAME_PHOTO_ALBUM, GAME_RESTAURANT);
    EXPECT_EQ(crossPromotions(), 3u);
    EXPECT_TRUE(locationInterstitials().empty());
    EXPECT_EQ(Loading::getInterstitialCount(), 2);
}

TEST_F(LoadingTest, TheGameTimeIsKeptForTheCookingGames) {
    struct Row {
        const char* name;
        bool miniGame;
        int startedSecondsAgo;
        bool long90s;
        GameNumber next;
        bool expectedLong;
        /// -1: the start stays; 0: cleared; 1: now.
        int expectedStart;
    };
    // A cooking game counts as long from exactly 10 s on, and its start is then kept even though
    // the restaurant follows. At 9 s the flag stays false and the next dish starts its own time.
    // With no cooking game ending, a dish keeps the flag it finds, while another page clears both
    // flag and start.
    const Row rows[] = {
        {"a cooking game of 10 s ends", true, 10, false, GAME_RESTAURANT, true, -1},
        {"a cooking game of 9 s ends into another dish", true, 9, false, GAME_TOAST, false, 1},
        {"a dish starts", false, 0, true, GAME_TEA, true, 1},
        {"any other page", false, 0, true, GAME_RESTAURANT, false, 0},
    };
    pages.add<GAME_RESTAURANT>();
    pages.add<GAME_TOAST>();
    pages.add<GAME_TEA>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameSaveData* save = GameSaveData::getInstance();
        const int seconds = static_cast<int>(GXUtils::millisecond() / 1000);
        save->setIsMiniGame(row.miniGame);
        save->setGameStartTime(seconds - row.startedSecondsAgo);
        save->setIsGame90s(row.long90s);
        Loading* layer = Loading::gotoScene(row.next, nullptr);
        ASSERT_NE(layer, nullptr);
        // Called directly and checked before any frame runs, so the clock still shows the second
        // read above and the rest of the change cannot touch the values.
        layer->setGameTime();
        EXPECT_FALSE(save->getIsMiniGame());
        EXPECT_EQ(save->getIsGame90s(), row.expectedLong);
        const int expectedStart =
            row.expectedStart < 0 ? seconds - row.startedSecondsAgo : row.expectedStart == 0 ? 0 : seconds;
        EXPECT_EQ(save->getGameStartTime(), expectedStart);
        // Lets this change finish, because the next row calls gotoScene again in the same app.
        settledPage();
    }
}

}  // namespace
