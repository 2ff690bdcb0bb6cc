/*
 * Runs the movie scene against a scripted Java host and checks the one video request it sends and
 * what the answer to it sets off. MovieRun prepares the assets, the first-run flag and a fake room
 * before the scene starts, and runMovie hands back the request's payload for comparison. The tests
 * then step frames by hand, so the answer, the loading change and the room's build come at known
 * points, and read the outcome from Loading::s_isLoading and the page records in g_pages.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/CGMovie.h"
#include "app/Loading.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/files/UserDefault.h"
#include "framework/GXUtils.h"
#include "LaunchedGame.h"
#include "LoadingFixture.h"
#include "support/ImageFixtures.h"

namespace {

constexpr int kPlayVideoAction = 90;

/// A started game in a 1363 x 768 view with the scripted Java side, the movie file and, when asked, a 60 x 40
/// skip picture; a fake dress-up room is registered.
struct MovieRun {
    explicit MovieRun(bool firstRun, bool picture = true) : game(testsupport::TestApp::Options{}) {
        GXUtils::start();
        pages.add<GAME_DRESS_UP_ROOM>();
        game.app.writeAsset("movie/cg.mp4", "not really a movie");
        if (picture)
            game.app.writeAsset("button/next.png",
                                testsupport::encodePng(testsupport::Pixels::filled(60, 40, 255, 255, 255, 255)));
        engine::UserDefault::getInstance()->setBoolForKey("isFirstRunAfterInstall", firstRun);
    }

    /// Runs the movie's scene; the payload of its one video request.
    std::string runMovie() {
        game.app.runScene(CGMovie::createScene());
        const auto requests = game.host.requestsFor(kPlayVideoAction);
        // Any count other than one becomes text such as "0 requests", so a missing or doubled
        // request fails the payload comparison with a readable message.
        return requests.size() == 1 ? requests[0].payload : std::to_string(requests.size()) + " requests";
    }
    std::string asset(const char* name) const { return game.app.assetsPath() + name; }

    apptest::LaunchedGame game;
    loadingtest::FakeRegistry pages;
};

TEST(CGMovieTest, TheSkipPictureAndItsPlaceInTheTopRightCornerComeFromTheSecondLaunchOn) {
    const struct {
        const char* name;
        bool firstRun;
        bool picture;
        bool skips;
    } cases[] = {
        {"first run after installation", true, true, false},
        {"a later run", false, true, true},
        {"a later run without the skip picture", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MovieRun run(c.firstRun, c.picture);
        // The skip picture at (1363 - 60 - 20, 20) in the 1363 points wide visible area; no second rectangle.
        const std::string skip = c.skips ? run.asset("button/next.png") + "|1283,20,60,40" : "|0,0,0,0";
        // Without a skip picture its path field stays empty but the separators remain: the movie
        // path is followed by "||0,0,0,0|0,0,0,0".
        EXPECT_EQ(run.runMovie(), run.asset("movie/cg.mp4") + "|" + skip + "|0,0,0,0");
        EXPECT_EQ(run.game.app.logContains("button/next.png cannot be loaded"), !c.firstRun && !c.picture);
    }
}

TEST(CGMovieTest, TheEndOfTheMovieChangesToTheDressUpRoomThroughTheLoadingScreen) {
    MovieRun run(false);
    // The request goes out inside runMovie, so its answer has to be scripted first.
    run.game.host.scriptReply(kPlayVideoAction, 0, "", 2);
    run.runMovie();
    EXPECT_FALSE(Loading::s_isLoading);
    run.game.app.stepFrames(2);
    EXPECT_TRUE(Loading::s_isLoading);
    run.game.app.step(3.0);
    EXPECT_FALSE(Loading::s_isLoading);
    const loadingtest::PageRecord& room = loadingtest::g_pages[GAME_DRESS_UP_ROOM];
    EXPECT_EQ(room.built, 1);
    EXPECT_EQ(room.destroyed, 0) << "the room's scene runs";
    EXPECT_EQ(room.data, nullptr);
}

TEST(CGMovieTest, AnAnswerAfterTheMovieHasGoneChangesNothing) {
    MovieRun run(false);
    run.game.host.scriptReply(kPlayVideoAction, 0, "", 5);
    run.runMovie();
    // The scene is replaced while the answer is still outstanding; the ten frames after it leave
    // time for the answer to arrive.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    run.game.app.stepFrames(10);
    EXPECT_FALSE(Loading::s_isLoading);
    EXPECT_EQ(loadingtest::g_pages[GAME_DRESS_UP_ROOM].built, 0);
}

}  // namespace
