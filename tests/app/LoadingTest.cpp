/*
 * Drives page changes through Loading::gotoScene and checks the two routes it takes: an overlay
 * laid over the running scene between cooking steps, and a separate loading scene reached by a
 * fade. A test registers its pages, puts one on stage with showPage, asks for the change and then
 * steps the app's clock, because a change advances only as frames run. What happened is read from
 * Loading's static state, from the toolbar's back key flag and from the per-page counters in
 * g_pages. Those counters add up over a whole test, so tests that loop over rows clear them in
 * each pass.
 */
#include "app/LoadingFixture.h"

#include <algorithm>
#include <cstdio>

#include "app/Common.h"
#include "engine/WeakNode.h"
#include "engine/audio/AudioEngine.h"
#include "support/LayoutWriter1x.h"

using loadingtest::FakePage;
using loadingtest::g_pages;
using loadingtest::LoadingTest;

namespace {

// The key code these tests hand to app.keyReleased to press the back key.
constexpr int kBack = 6;

// INITIALIZING counts as playing, so the answer is already true right after playBackgroundMusic,
// before a frame has run. The id is fetched anew at each call, so a restarted music is followed as
// well.
bool musicPlaying() {
    const engine::AudioState state = engine::AudioEngine::getState(GXUtils::getBackgroundMusicId());
    return state == engine::AudioState::PLAYING || state == engine::AudioState::INITIALIZING;
}

// From one cooking step to the next the scene object stays the same and only the page in it is
// exchanged, which is why the music can go on.
TEST_F(LoadingTest, ACookingStepChangesThroughTheOverlayAndKeepsTheMusic) {
    pages.add<GAME_TOAST_2>();
    pages.add<GAME_TOAST_3>();
    FakePage* old = showPage(GAME_TOAST_2);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    GXUtils::playBackgroundMusic("sound/music.mp3", 1.0f);
    // Only the address matters: the new page must receive this very pointer, not a copy of the
    // value. The variable has to live until the page has been built, which settledPage() below
    // waits for.
    int data = 7;

    // The returned node is the overlay itself, already a child of the running scene when the call
    // returns.
    Loading* overlay = Loading::gotoScene(GAME_TOAST_3, &data);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(Loading::s_loadingType, Loading::kTypeOverlay);
    EXPECT_EQ(overlay->getParent(), scene);
    EXPECT_EQ(overlay->getLocalZOrder(), Loading::kOverlayZOrder);
    EXPECT_EQ(overlay->getTag(), Loading::kOverlayTag);
    EXPECT_EQ(layoutFileOf(overlay), Loading::kOverlayLayoutFile);

    // The old page stays under the cover until its 0.2 s animation has run.
    app.step(0.1);
    // Half of the cover's 0.2 s has passed here, so the exchange cannot have happened yet.
    EXPECT_EQ(old->getParent(), scene);
    EXPECT_EQ(settledPage(), GAME_TOAST_3);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene) << "the same scene goes on";
    // The old page is gone from here on, so `old` must not be used any more; the counters outlive
    // the page and are asked instead.
    EXPECT_EQ(g_pages[GAME_TOAST_2].destroyed, 1);
    EXPECT_EQ(g_pages[GAME_TOAST_3].data, &data);
    EXPECT_EQ(scene->getChildByTag(Loading::kOverlayTag), nullptr) << "the overlay removed itself";
    EXPECT_TRUE(musicPlaying());
    EXPECT_TRUE(TRToolbar::isBackKeyEnabled());
}

TEST_F(LoadingTest, ANormalPageChangeStopsTheMusicAndFadesThroughTheLoadingScene) {
    pages.add<GAME_TOAST_5>();
    pages.add<GAME_RESTAURANT>();
    showPage(GAME_TOAST_5);
    GXUtils::playBackgroundMusic("sound/music.mp3", 1.0f);

    // The restaurant is not entered through the overlay, so the result is a layer of a new loading
    // scene rather than a child of the running one.
    Loading* layer = Loading::gotoScene(GAME_RESTAURANT, nullptr);
    ASSERT_NE(layer, nullptr);
    // No frame has run since the call, so the music must be stopped inside gotoScene itself and
    // not later in the change.
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(Loading::s_loadingType, Loading::kTypeScene);
    EXPECT_TRUE(Loading::s_isLoading);
    EXPECT_EQ(layoutFileOf(layer), Loading::kSceneLayoutFile);
    // The director takes up the new scene on the next frame; without this step the running scene
    // would still be the old one.
    app.stepFrames(1);
    EXPECT_TRUE(inTransition()) << "0.8 s through black";
    EXPECT_EQ(settledPage(), GAME_RESTAURANT);
}

// A change to the page already on stage is a full change too, which gives a simple way to have one
// under way while the cooking step is asked for.
TEST_F(LoadingTest, ACookingStepAskedForDuringAChangeIsIgnored) {
    pages.add<GAME_RESTAURANT>();
    pages.add<GAME_TOAST_3>();
    showPage(GAME_RESTAURANT);
    ASSERT_NE(Loading::gotoScene(GAME_RESTAURANT, nullptr), nullptr);
    app.step(0.3);
    // Null is the sign of a refusal. The loading type must stay that of the change under way,
    // since the rest of that change goes on under it.
    EXPECT_EQ(Loading::gotoScene(GAME_TOAST_3, nullptr), nullptr);
    EXPECT_EQ(Loading::s_loadingType, Loading::kTypeScene);
    EXPECT_EQ(settledPage(), GAME_RESTAURANT);
    EXPECT_EQ(g_pages[GAME_TOAST_3].built, 0);
    // One build comes from showPage and one from the change, so a count of 2 shows that the
    // refused request neither stopped nor repeated the running change.
    EXPECT_EQ(g_pages[GAME_RESTAURANT].built, 2);
}

// A refused cooking step is not free of effects: running sound effects are stopped before the
// refusal, while the music, the change and the back key go on as they were. Both kinds of change
// are tried, because each sets another loading type.
TEST_F(LoadingTest, ACookingStepRefusedDuringAChangeStopsTheEffectsFirstAndKeepsTheMusic) {
    struct Row {
        const char* name;
        GameNumber from, to;  // the change under way
    };
    const Row rows[] = {
        {"during a change through the loading scene", GAME_TOAST_5, GAME_RESTAURANT},
        {"during a cooking step's overlay", GAME_TOAST_2, GAME_TOAST_3},
    };
    // Three seconds of sound outlast the few frames stepped below, so the effect cannot end by
    // itself and be mistaken for one that was stopped.
    app.writeAsset("sound/P001_004.mp3", testsupport::wavBytes(3.0));
    pages.add<GAME_TOAST_2>();
    pages.add<GAME_TOAST_3>();
    pages.add<GAME_TOAST_4>();
    pages.add<GAME_TOAST_5>();
    pages.add<GAME_RESTAURANT>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        showPage(row.from);
        // Cleared after showPage, so that its build, and those of the row before, do not count;
        // the builds expected below are those of the change alone.
        g_pages.clear();
        ASSERT_NE(Loading::gotoScene(row.to, nullptr), nullptr);
        const int loadingType = Loading::s_loadingType;
        // Started only after gotoScene, because a change through the loading scene stops the music
        // at its start and the first row would then have none to keep.
        GXUtils::playBackgroundMusic("sound/music.mp3", 1.0f);
        app.step(0.1);
        // Played while the change is already under way, so what ends it can only be the refused
        // request below and not the start of the change.
        const int effect = Common::sound.play(Loading::kDoorSoundKey);
        // One frame brings the effect to PLAYING, which the next check needs as proof that there
        // was something to stop.
        app.stepFrames(1);
        ASSERT_EQ(engine::AudioEngine::getState(effect), engine::AudioState::PLAYING);

        EXPECT_EQ(Loading::gotoScene(GAME_TOAST_4, nullptr), nullptr);
        // UNKNOWN is what the engine reports for an id it no longer holds, so the effect was ended
        // and not merely paused.
        EXPECT_EQ(engine::AudioEngine::getState(effect), engine::AudioState::UNKNOWN) << "stopped";
        // The sound table has to agree with the engine: its entry for the key must be finished and
        // not paused, or the table would still count the stopped effect as playing.
        const ConParam& played = Common::sound.getFreeConParam(Loading::kDoorSoundKey);
        EXPECT_EQ(played.state, ConParam::PLAY_FINISHED);
        EXPECT_FALSE(played.paused);
        EXPECT_TRUE(musicPlaying());
        EXPECT_EQ(Loading::s_loadingType, loadingType);
        EXPECT_TRUE(Loading::s_isLoading);
        EXPECT_EQ(settledPage(), row.to);
        EXPECT_EQ(g_pages[row.to].built, 1);
        EXPECT_EQ(g_pages[GAME_TOAST_4].built, 0);
        EXPECT_TRUE(TRToolbar::isBackKeyEnabled());
    }
}

// A request for an unregistered number is turned down before anything is touched. Unlike the
// cooking step refused during a change, it leaves even the running effects alone.
TEST_F(LoadingTest, ANumberWithoutAPageChangesNothing) {
    pages.add<GAME_RESTAURANT>();
    showPage(GAME_RESTAURANT);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    GXUtils::playBackgroundMusic("sound/music.mp3", 1.0f);
    app.writeAsset("sound/P001_004.mp3", testsupport::wavBytes(3.0));
    const int effect = Common::sound.play(Loading::kDoorSoundKey);
    // None of the three has a page in this test. Each must be named in the log by its own number,
    // so a message left by an earlier pass cannot satisfy a later one.
    for (GameNumber n : {static_cast<GameNumber>(17), GAME_NONE, static_cast<GameNumber>(60)}) {
        EXPECT_EQ(Loading::gotoScene(n, nullptr), nullptr);
        EXPECT_TRUE(app.logContains("no page is registered for game " + std::to_string(n)));
    }
    // No frame has run since the effect was started, so it may still be initializing; the check
    // therefore asks only that it was not ended.
    EXPECT_NE(engine::AudioEngine::getState(effect), engine::AudioState::UNKNOWN) << "the effect goes on";
    // A change started by mistake would show within this second, as a set loading flag, a dead
    // back key or another running scene.
    app.step(1.0);
    EXPECT_FALSE(Loading::s_isLoading);
    EXPECT_TRUE(TRToolbar::isBackKeyEnabled());
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
}

// The loading scene stays up for at least 500 ms, but a slow page is not delayed further. Built at
// 120 ms, the page waits another 380 ms; built at 700 ms, it is shown at once.
TEST_F(LoadingTest, ThePageIsShownNoSoonerThan500MsAfterLoadingBegan) {
    struct Row {
        const char* name;
        int64_t completeAfterMs;  // after phase 1 began; the page is built then
        int64_t shownAfterMs;     // after phase 1 began, at the earliest
    };
    const Row rows[] = {
        {"built at 120 ms", 120, 500},
        {"built at 700 ms", 700, 700},
    };
    // The layout file gives the page something to preload. It is completed only when the test runs
    // the background work, which puts the moment of the build in the test's hands.
    pages.add<GAME_PHOTO_ALBUM>({"layouts/a.json"});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The wait below ends at the first build it sees, so the count from the row before would
        // end it immediately.
        g_pages.clear();
        ASSERT_NE(Loading::gotoScene(GAME_PHOTO_ALBUM, nullptr), nullptr);
        const int64_t phase1 = waitForLoadingScene();
        // Stops 20 ms short of the goal, 100 ms for the first row, and leaves the rest to the
        // stepping below, which runs the background work before each look at the counter.
        app.step((row.completeAfterMs - 20) / 1000.0);
        // The preload completes once its file has been read on a worker.
        const int64_t built = stepUntil([this] {
            app.runBackgroundWork();
            return g_pages[GAME_PHOTO_ALBUM].built > 0;
        });
        EXPECT_NEAR(static_cast<double>(built - phase1), static_cast<double>(row.completeAfterMs), 40.0);
        const int64_t shown = stepUntil([] { return !Loading::s_isLoading; });
        EXPECT_GE(shown - phase1, row.shownAfterMs);
        // The upper bound starts from the real build time, since the build may come a little late.
        // For the first row it is max(500, about 120) + 20 = 520 ms, which leaves room for about
        // one frame.
        EXPECT_LE(shown - phase1, std::max(row.shownAfterMs, built - phase1) + 20);
        EXPECT_EQ(settledPage(), GAME_PHOTO_ALBUM);
    }
}

// Background work is not run until the page has been built, so neither preload can complete and
// only the watchdog can bring the page up. Each completion event puts its deadline off.
TEST_F(LoadingTest, TheWatchdogBuildsThePageAfterTenSecondsWithoutACompletionAndOnlyOnce) {
    pages.add<GAME_SORT_FOOD>({"layouts/a.json", "layouts/b.json"});
    ASSERT_NE(Loading::gotoScene(GAME_SORT_FOOD, nullptr), nullptr);
    const int64_t phase1 = waitForLoadingScene();
    app.step(5.0);
    EXPECT_EQ(g_pages[GAME_SORT_FOOD].built, 0);
    // Another completion (whoever started it) restarts the ten seconds.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        GXLayerJsonPreload::COMPLETE_NOTIFICATION);
    // The clock now stands 13.5 s after phase 1. Counted from the start, ten seconds would be long
    // over, so a page still unbuilt shows that the event at 5 s restarted the wait.
    app.step(8.5);
    EXPECT_EQ(g_pages[GAME_SORT_FOOD].built, 0);
    EXPECT_FALSE(app.logContains("loading error, wait async callback timeout."));

    const int64_t built = stepUntil([] { return g_pages[GAME_SORT_FOOD].built > 0; });
    // The tolerance of 60 ms covers the frame steps and still proves that the watchdog acted soon
    // after the 13.5 s already checked, not at some later time.
    EXPECT_NEAR(static_cast<double>(built - phase1), 14100.0, 60.0);
    EXPECT_TRUE(app.logContains("loading error, wait async callback timeout."));

    // The late completions and further seconds build nothing more.
    for (int i = 0; i < 20; ++i) {
        // Now the held back files are read and their completions arrive, after the page they were
        // meant for. Twenty rounds of six frames give them about two seconds to do harm.
        app.runBackgroundWork();
        app.stepFrames(6);
    }
    // With no task left, no further completion can arrive, so the build count checked below is
    // final.
    EXPECT_EQ(GXLayerJsonPreload::getInstance()->getTaskCount(), 0);
    EXPECT_EQ(settledPage(), GAME_SORT_FOOD);
    EXPECT_EQ(g_pages[GAME_SORT_FOOD].built, 1);
}

// The overlay has to keep touches from both pages, the old one below it and the new one until the
// overlay has gone. Taps and keys sent meanwhile are dropped and not kept for later.
TEST_F(LoadingTest, WhileAChangeRunsNoTouchReachesThePageAndTheBackKeyIsDead) {
    pages.add<GAME_TOAST_2>();
    pages.add<GAME_TOAST_3>();
    showPage(GAME_TOAST_2);
    Loading::gotoScene(GAME_TOAST_3, nullptr);
    EXPECT_FALSE(TRToolbar::isBackKeyEnabled());
    // Sent in the same frame as the request, so the cover must be in force from the moment
    // gotoScene returns.
    app.tap(engine::Vec2(400, 300));
    app.keyReleased(kBack);
    EXPECT_EQ(g_pages[GAME_TOAST_2].taps, 0);
    EXPECT_EQ(g_pages[GAME_TOAST_2].backKeys, 0);

    // The back key comes back as the overlay leaves.
    const int64_t leave = stepUntil([] { return runningPage() && runningPage()->gameNumber() == GAME_TOAST_3; });
    // The time measured below is a difference from this moment, which would mean nothing if the
    // new page had not come up.
    ASSERT_GE(leave, 0);
    app.tap(engine::Vec2(400, 300));
    EXPECT_EQ(g_pages[GAME_TOAST_3].taps, 0) << "the overlay still covers the new page";
    const int64_t enabled = stepUntil([] { return TRToolbar::isBackKeyEnabled(); });
    // The new page is already in place about half a second before the overlay gives up the input,
    // so a page must not count on touches from its first frame.
    EXPECT_NEAR(static_cast<double>(enabled - leave), 500.0, 40.0);
    EXPECT_FALSE(Loading::s_isLoading);
    // The same tap and key as before now arrive. Counts of exactly 1 show that the earlier ones
    // were not delivered late.
    app.tap(engine::Vec2(400, 300));
    app.keyReleased(kBack);
    EXPECT_EQ(g_pages[GAME_TOAST_3].taps, 1);
    EXPECT_EQ(g_pages[GAME_TOAST_3].backKeys, 1);
}

// Two conditions must hold before a page hears the back key: the toolbar's flag is on and no scene
// transition is running. In a change through the loading scene the flag comes first, so there is a
// stretch where it is on and the key still does nothing.
TEST_F(LoadingTest, TheBackKeyIsOnAsTheFadeToThePageStartsAndActsOnceTheFadeIsOver) {
    pages.add<GAME_RESTAURANT>();
    pages.add<GAME_REWARD_ROOM>();
    showPage(GAME_RESTAURANT);
    Loading::gotoScene(GAME_REWARD_ROOM, nullptr);
    waitForLoadingScene();
    app.keyReleased(kBack);
    EXPECT_EQ(g_pages[GAME_RESTAURANT].backKeys, 0);

    stepUntil([] { return TRToolbar::isBackKeyEnabled(); });
    // The loading flag falls together with the return of the back key, before the fade has
    // finished, so it does not tell whether the page is fully visible.
    EXPECT_FALSE(Loading::s_isLoading);
    // The fade becomes the running scene only on the next frame.
    app.stepFrames(1);
    EXPECT_TRUE(inTransition()) << "enabled as the fade begins";
    app.keyReleased(kBack);
    EXPECT_EQ(g_pages[GAME_REWARD_ROOM].backKeys, 0) << "no key is dispatched during the fade";
    stepUntil([] { return !inTransition(); });
    app.stepFrames(1);
    app.keyReleased(kBack);
    EXPECT_EQ(g_pages[GAME_REWARD_ROOM].backKeys, 1);
}

// Unlike a cooking step, a normal page asked for during a change is accepted and replaces that
// change. What the older change still has pending, such as the wait before showing its page, must
// then come to nothing.
TEST_F(LoadingTest, OnlyTheNewestChangeBuildsAndShowsAPage) {
    pages.add<GAME_RESTAURANT>();
    pages.add<GAME_SORT_FOOD>();
    pages.add<GAME_TOAST_3>();
    showPage(GAME_RESTAURANT);
    Loading::gotoScene(GAME_RESTAURANT, nullptr);
    waitForLoadingScene();
    // With 300 ms gone, the first change has its page built but must hold it for about 200 ms
    // more. This is the gap in which the second request is placed.
    app.step(0.3);
    ASSERT_EQ(g_pages[GAME_RESTAURANT].built, 2) << "built, waiting out its 500 ms";

    // Asked for while the first waits: the first must neither show its page during the new fade nor end
    // the change.
    ASSERT_NE(Loading::gotoScene(GAME_SORT_FOOD, nullptr), nullptr);
    const int64_t shown = stepUntil([] { return !Loading::s_isLoading; });
    EXPECT_EQ(runningPage()->gameNumber(), GAME_SORT_FOOD);
    EXPECT_GT(shown, 0);
    EXPECT_EQ(settledPage(), GAME_SORT_FOOD);
    // Long enough for the overtaken change's remaining wait to run out; if it were still in force,
    // its page would now replace the newer one.
    app.step(2.0);
    EXPECT_EQ(runningPage()->gameNumber(), GAME_SORT_FOOD);
    // The two are the page showPage put on stage and the one the first change built without
    // showing it.
    EXPECT_EQ(g_pages[GAME_RESTAURANT].destroyed, 2) << "the page built for nothing was released";
    EXPECT_EQ(g_pages[GAME_SORT_FOOD].built, 1);

    // An overlay superseded by a normal change does not go on to its load phase.
    pages.add<GAME_TOAST_2>();
    showPage(GAME_TOAST_2);
    Loading::gotoScene(GAME_TOAST_3, nullptr);
    // Asked for in the same frame as the overlay, so the cover's animation has not even begun to
    // run when it is superseded.
    Loading::gotoScene(GAME_SORT_FOOD, nullptr);
    EXPECT_EQ(settledPage(), GAME_SORT_FOOD);
    app.step(1.0);
    EXPECT_EQ(g_pages[GAME_TOAST_3].built, 0);
    // The counters were not cleared, so one build belongs to the first half of the test and one to
    // this change.
    EXPECT_EQ(g_pages[GAME_SORT_FOOD].built, 2);
    EXPECT_FALSE(Loading::s_isLoading);
}

/// The fade of a normal change during which a later page is asked for.
enum class During { FadeIntoLoading, FadeToPage };

// Three requests follow each other, the later two falling into a fade of the change before. Each
// fade has an incoming and an outgoing scene, so the risk is a scene left on the director's stack
// or a fade that ends on an overtaken scene; all four combinations are run.
TEST_F(LoadingTest, APageAskedForDuringAFadeIsCarriedOutAndTheChangeEndsOnIt) {
    struct Row {
        const char* name;
        During second;  // when the second page is asked for, in the first change
        During third;   // when the third page is asked for, in the second change
    };
    const Row rows[] = {
        {"both into the loading scene", During::FadeIntoLoading, During::FadeIntoLoading},
        {"into the loading scene, then to the page", During::FadeIntoLoading, During::FadeToPage},
        {"to the page, then into the loading scene", During::FadeToPage, During::FadeIntoLoading},
        {"both to the page", During::FadeToPage, During::FadeToPage},
    };
    // These must be constants, because pages.add takes the game number as a template argument.
    constexpr GameNumber kFirst = GAME_SORT_FOOD, kSecond = GAME_PHOTO_ALBUM, kThird = GAME_REWARD_ROOM;
    pages.add<GAME_WASH_DISHES>();
    pages.add<kFirst>();
    pages.add<kSecond>();
    pages.add<kThird>();
    engine::Director* director = engine::Director::getInstance();
    // Reads the stack anew at each call, so one lambda serves the checks before and after a scene
    // change.
    const auto stack = [director] { return director->getSceneStack(); };
    // Asks for the page; the director's one scene is then the fade into the new loading scene.
    const auto askFor = [&](GameNumber n) {
        Loading* layer = Loading::gotoScene(n, nullptr);
        // The director switches scenes between frames, so the fade can be looked at only after one
        // has run.
        app.stepFrames(1);
        engine::Scene* running = director->getRunningScene();
        // The fade's target must be the scene of the layer just returned; with an older target the
        // change would end on a page nobody waits for.
        EXPECT_TRUE(layer && running->isTransition() && running->getTransitionTarget() == layer->getParent()) << n;
        EXPECT_EQ(stack(), std::vector<engine::Scene*>{running}) << n;
        return layer;
    };
    // Steps into the fade of the change to the page (just asked for) and 0.3 s on.
    const auto stepInto = [&](During fade, GameNumber page) {
        // After askFor the fade into the loading scene is already running, so that case needs no
        // wait. For the other fade, asking for the page as well as for a transition keeps the
        // first fade from being taken for the second.
        if (fade == During::FadeToPage)
            stepUntil([page] { return inTransition() && runningPage() && runningPage()->gameNumber() == page; });
        app.step(0.3);
        // Confirms that the 0.3 s did not run past the end of the fade, or the next request would
        // not test an interruption.
        EXPECT_TRUE(inTransition());
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        showPage(GAME_WASH_DISHES);
        // Cleared once the starting page stands, so only pages of the three changes are counted.
        g_pages.clear();
        askFor(kFirst);
        stepInto(row.second, kFirst);
        askFor(kSecond);
        stepInto(row.third, kSecond);
        // A weak reference, because the layer leaves its scene when the change ends. It does not
        // keep the layer alive, and a layer that went too early shows up as null instead of a
        // dangling pointer.
        const engine::WeakNode<Loading> last(askFor(kThird));

        stepUntil([] { return !inTransition(); });
        ASSERT_NE(last.get(), nullptr);
        EXPECT_EQ(director->getRunningScene(), last.get()->getParent()) << "the newest loading scene runs";
        EXPECT_EQ(settledPage(), kThird);
        engine::Scene* running = director->getRunningScene();
        EXPECT_EQ(stack(), std::vector<engine::Scene*>{running});
        // A loading layer left behind would make this 3, and could go on covering the page.
        EXPECT_EQ(running->getChildren().size(), 2u) << "its camera and the page, no loading layer";
        EXPECT_FALSE(Loading::s_isLoading);
        EXPECT_TRUE(TRToolbar::isBackKeyEnabled());
        app.keyReleased(kBack);
        EXPECT_EQ(g_pages[kThird].backKeys, 1);
        EXPECT_EQ(g_pages[kThird].built, 1);
        // A page whose fade in was overtaken was built and goes; one overtaken on the way to its loading
        // scene is never built.
        EXPECT_EQ(g_pages[kFirst].built, row.second == During::FadeToPage ? 1 : 0);
        // In the second row, for example, the first page is overtaken on the way to its loading
        // scene and has 0 builds, while the second is overtaken as it fades in and has 1. The
        // destroyed counts must match these, or a page has leaked.
        EXPECT_EQ(g_pages[kSecond].built, row.third == During::FadeToPage ? 1 : 0);
        EXPECT_EQ(g_pages[kFirst].destroyed, g_pages[kFirst].built);
        EXPECT_EQ(g_pages[kSecond].destroyed, g_pages[kSecond].built);
    }
}

TEST_F(LoadingTest, AnOverlayOfThe1xFormatCoversThePageForItsAnimationsLength) {
    // Replaces the overlay's layout before any change is asked for. The last key stands at frame 3
    // with 0.1 s to a frame, so the cover runs 0.3 s instead of the 0.2 s of the usual one, and
    // the difference shows that the length is read from the file.
    app.writeAsset(Loading::kOverlayLayoutFile,
                   testsupport::layoutFile1x(
                       testsupport::Widget1x("Panel", "root").size(1363, 768).child(testsupport::Widget1x("Panel", "cover")),
                       {testsupport::animation1x("animation", false, 0.1,
                                                 {testsupport::nodeAnimation1x("cover", 1, {{0, 0, 0}, {3, 0, 0}})})}));
    pages.add<GAME_TOAST_2>();
    pages.add<GAME_TOAST_3>();
    showPage(GAME_TOAST_2);
    Loading::gotoScene(GAME_TOAST_3, nullptr);
    const int64_t asked = now();
    // The cover's end is not visible from outside, so the release of the old page is taken as its
    // mark.
    const int64_t removed = stepUntil([] { return g_pages[GAME_TOAST_2].destroyed > 0; });
    EXPECT_NEAR(static_cast<double>(removed - asked), 300.0, 40.0) << "the old page goes at the cover's end";
    EXPECT_EQ(settledPage(), GAME_TOAST_3);
}

TEST_F(LoadingTest, WithoutLoadingLayoutsTheChangesRunWithoutAPicture) {
    // The layouts are decoration only: with both files deleted, changes of either kind must still
    // reach their page.
    for (const char* file : {Loading::kSceneLayoutFile, Loading::kOverlayLayoutFile})
        std::remove((app.assetsPath() + file).c_str());
    pages.add<GAME_TOAST_2>();
    pages.add<GAME_TOAST_3>();
    pages.add<GAME_RESTAURANT>();
    showPage(GAME_TOAST_2);
    Loading* overlay = Loading::gotoScene(GAME_TOAST_3, nullptr);
    // A missing layout does not make the request fail; the overlay is still created and only its
    // picture is absent, which the log reports.
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(layoutFileOf(overlay), "");
    EXPECT_TRUE(app.logContains("the loading layout game/json/loadingmini.json cannot be built"));
    EXPECT_EQ(settledPage(), GAME_TOAST_3);

    Loading::gotoScene(GAME_RESTAURANT, nullptr);
    const int64_t phase1 = waitForLoadingScene();
    const int64_t built = stepUntil([] { return g_pages[GAME_RESTAURANT].built > 0; });
    // Nothing is preloaded for this page, so its build comes a fixed 100 ms after the loading
    // scene begins, picture or not.
    EXPECT_NEAR(static_cast<double>(built - phase1), 100.0, 20.0);
    EXPECT_EQ(settledPage(), GAME_RESTAURANT);
}

}  // namespace
