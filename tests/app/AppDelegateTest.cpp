/*
 * Launches the whole game for each case and watches it from outside, through the requests it sends
 * to its host, the log, played sounds and shared settings. The tests cover the fit of the 1363 x
 * 768 design to the screen, the start-up sequence with its session report about two seconds later,
 * the sounds for dialog events, and the return from the background. Settings and the store name
 * are put in place before the launch, and time moves only when a test steps it or sets the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppGlobals.h"
#include "app/Common.h"
#include "app/Splash.h"
#include "base/Clock.h"
#include "config/ConfigLanguageSetting.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "framework/GXUtils.h"
#include "LaunchedGame.h"
#include "support/SoundFixtures.h"

using apptest::freshView;
using apptest::LaunchedGame;
using engine::Director;

namespace {

// These numbers select requests from the host's record. One that differed from what the game sends
// would match nothing, and the checks for zero requests would then pass without testing anything.
constexpr int kNativeVersionAction = 136;
constexpr int kMoreGameEventsAction = 89;
constexpr int kMoreGameDataAction = 21;
constexpr int kRatingCheckAction = 22;
constexpr int kInterstitialAction = 31;

TEST(AppDelegateScreen, FitsTheDesignToEachScreenShape) {
    struct Case {
        float width, height;
        bool wide;
        float scaleWidth, scaleHeight;
        engine::Vec2 origin;
        engine::Size visible;
    };
    // 1618 x 900 and 1619 x 900 enclose the limit for a wide screen, between 1.7978 and 1.7989. On
    // a wide screen the height fits and the rest is split in two: 2340 / (1080 / 768) = 1664, and
    // (1664 - 1363) / 2 = 150.5. On the others the larger scale wins and the design is cropped: at
    // 1024 x 768 that scale is 1, so (1363 - 1024) / 2 = 169.5 is cut off at each side.
    const Case cases[] = {
        {2340, 1080, true, 1.0f, 1.0f, {150.5f, 0}, {1363, 768}},
        {2400, 1080, true, 1.0f, 1.0f, {171.83f, 0}, {1363, 768}},
        {1920, 1080, false, 1.0f, 0.99829f, {0, 0.656f}, {1363, 766.69f}},
        {1618, 900, false, 1.0f, 0.98719f, {0, 4.921f}, {1363, 758.16f}},
        {1619, 900, true, 1.0f, 1.0f, {9.273f, 0}, {1363, 768}},
        {1024, 768, false, 1024.0f / 1363.0f, 1.0f, {169.5f, 0}, {1024, 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.width)) + "x" + std::to_string(static_cast<int>(c.height)));
        // A new launch for each shape, as the fit is worked out from the view the game starts
        // with.
        LaunchedGame game(freshView(c.width, c.height));
        game.launch();
        EXPECT_EQ(Common::isWideScreenDevice(), c.wide);
        EXPECT_EQ(game.app.view()->getResolutionPolicy(),
                  c.wide ? engine::ResolutionPolicy::FIXED_HEIGHT : engine::ResolutionPolicy::NO_BORDER);
        EXPECT_NEAR(TO_SCALE_WIDTH, c.scaleWidth, 1e-4);
        EXPECT_NEAR(TO_SCALE_HEIGHT, c.scaleHeight, 1e-4);
        EXPECT_NEAR(Common::getVisibleOrigin().x, c.origin.x, 0.01);
        EXPECT_NEAR(Common::getVisibleOrigin().y, c.origin.y, 0.01);
        EXPECT_NEAR(Common::getVisibleSize().width, c.visible.width, 0.01);
        EXPECT_NEAR(Common::getVisibleSize().height, c.visible.height, 0.01);
        EXPECT_FLOAT_EQ(Common::GetPixelSizeAdjustment(), c.wide ? 0.708f : 1.0f);
    }
}

TEST(AppDelegateLaunch, SetsLanguageAdsAndSplashThenReportsTheSessionTwoSecondsLater) {
    LaunchedGame game;
    // Stored before the launch so that the game finds it. The launch replaces the 3 with 1, both
    // in use and in the store.
    engine::UserDefault::getInstance()->setIntegerForKey(ConfigLanguageSetting::kStoreKey, 3);
    game.launch();

    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), 1);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(ConfigLanguageSetting::kStoreKey, 0), 1);
    // Has to hold before front() is called, which is undefined on an empty vector.
    ASSERT_FALSE(engine::FileUtils::getInstance()->getOriginalSearchPaths().empty());
    EXPECT_EQ(engine::FileUtils::getInstance()->getOriginalSearchPaths().front(), "zh-cn/");
    EXPECT_FALSE(GXUtils::isAdsDisabled());
    const std::vector<engine::JavaRequest> version = game.host.requestsFor(kNativeVersionAction);
    ASSERT_EQ(version.size(), 1u);
    EXPECT_EQ(version[0].payload, "2");
    EXPECT_EQ(game.countOf(kMoreGameEventsAction), 1u);
    EXPECT_TRUE(game.app.logContains("GXUtils: applicationDidFinishLaunching: -- APP TARGET Google --"));

    game.app.stepFrames(2);
    const engine::Scene* first = Director::getInstance()->getRunningScene();
    ASSERT_NE(first, nullptr);
    // The cast gives null for a child of another type, so one Splash among the children is enough.
    EXPECT_TRUE(std::any_of(first->getChildren().begin(), first->getChildren().end(),
                            [](const engine::Node* child) { return dynamic_cast<const Splash*>(child); }));

    // The two frames above and these 1.9 s come to about 1.93 s, just short of the report. The
    // next 0.2 s carry the time past 2 s.
    game.app.step(1.9);
    EXPECT_EQ(game.countOf(kMoreGameDataAction), 0u);
    EXPECT_EQ(game.countOf(kRatingCheckAction), 0u);
    game.app.step(0.2);
    const std::vector<engine::JavaRequest> moreGames = game.host.requestsFor(kMoreGameDataAction);
    ASSERT_EQ(moreGames.size(), 1u);
    EXPECT_EQ(moreGames[0].payload, ",1,12345678abcd");
    const std::vector<engine::JavaRequest> rating = game.host.requestsFor(kRatingCheckAction);
    ASSERT_EQ(rating.size(), 1u);
    EXPECT_EQ(rating[0].payload, ",,market://details?id=com.example.vellamoor,0");
}

TEST(AppDelegateLaunch, SessionReportsNothingOnHuaweiInTouch) {
    LaunchedGame game;
    game.host.setStoreName("Huawei_InTouch");
    game.launch();
    // Well past the two seconds after which the report is sent for other stores.
    game.app.step(3.0);
    EXPECT_EQ(game.countOf(kMoreGameDataAction), 0u);
    EXPECT_EQ(game.countOf(kRatingCheckAction), 0u);
}

TEST(AppDelegateLaunch, MoreGamesEventsPlayTheDialogsClickSounds) {
    struct Case {
        const char* text;
        const char* file;  // null: no sound
    };
    const Case cases[] = {
        {"show", "sound/popup.mp3"},   {"close", "sound/close.mp3"}, {"selected", "sound/button.mp3"},
        {"opened", nullptr},           {"", nullptr},                {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // The last row's text is null, which must not be turned into a string, so the trace gets a
        // placeholder.
        SCOPED_TRACE(c.text ? c.text : "(null)");
        LaunchedGame game;
        // The files lie in the language folder while the expected names lack it, so finding them
        // depends on the search path set at launch. They are written for the silent rows too, so
        // silence there comes from the event text and not from an absent file.
        for (const char* file : {"sound/popup.mp3", "sound/close.mp3", "sound/button.mp3"})
            game.app.writeAsset(std::string("zh-cn/") + file, testsupport::wavBytes(0.2));
        game.launch();
        game.app.stepFrames(1);
        // Drops whatever the launch itself played, so only the sound of the event is counted.
        engine::AudioEngine::getNullOutput()->clearEvents();
        // The text travels as the event's untyped data pointer, hence the cast; the null row sends
        // no data at all.
        Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("trMoreGameEvent",
                                                                           const_cast<char*>(c.text));
        game.app.stepFrames(2);
        const std::vector<engine::AudioEvent> plays =
            engine::AudioEngine::getNullOutput()->eventsOfType(engine::AudioEvent::Type::PLAY);
        if (!c.file) {
            EXPECT_TRUE(plays.empty());
            continue;
        }
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].file, c.file);
    }
}

TEST(AppDelegateLifecycle, ReturnsAreShortUnder90sAndRatingVisitsAreAnnouncedFrom5s) {
    struct Case {
        int64_t awayMs;
        bool ratingVisit;
        const char* store;
        bool interstitial;
        bool newSession;
        bool ratingClosed;
    };
    // Two limits apply independently. From 90000 ms a return counts as a new session, and from
    // 5000 ms a rating visit is announced as closed. The third and fourth rows show that a new
    // session can still come without the interstitial, because of the store or because the player
    // was away to rate.
    const Case cases[] = {
        {89999, false, "GOOGLE_PLAY", false, false, false},
        {90000, false, "GOOGLE_PLAY", true, true, false},
        {90000, false, "YunOS", false, true, false},
        {90000, true, "GOOGLE_PLAY", false, true, true},
        {4999, true, "GOOGLE_PLAY", false, false, false},
        {5000, true, "GOOGLE_PLAY", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.awayMs) + " ms, rating visit " + std::to_string(c.ratingVisit) + ", " +
                     c.store);
        LaunchedGame game;
        game.host.setStoreName(c.store);
        game.launch();
        // Lets the launch's own two-second report go out, so that clearing the requests leaves
        // only what the return causes.
        game.app.step(2.5);
        game.host.clearRequests();
        int ratingClosed = 0;
        Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "tr5StarsRateClosedNotif", [&ratingClosed](engine::EventCustom*) { ++ratingClosed; });
        int frames = 0;
        // An interval of 0 runs this in each frame, which makes the counter show whether the game
        // is being stepped. The address of `frames` is the key used to remove it at the end.
        Director::getInstance()->getScheduler()->schedule([&frames](float) { ++frames; }, &frames, 0.0f, false,
                                                          "count");
        g_is5StarsRate = c.ratingVisit;

        game.app.enterBackground();
        const int64_t left = GXUtils::millisecond();
        const int framesBefore = frames;
        game.app.stepFrames(10);
        // Frames stepped in the background must not reach the scheduler.
        EXPECT_EQ(frames, framesBefore);
        EXPECT_TRUE(g_isGameInBackGround);
        // Set from the time noted on leaving, not added to the current time, so the ten frames
        // stepped in between do not shift a row such as 89999 over its limit.
        engine::Clock::setWallMilliseconds(left + c.awayMs);
        game.app.enterForeground();

        EXPECT_EQ(ratingClosed, c.ratingClosed ? 1 : 0);
        // Cleared on every return, even after 4999 ms, when no event is sent; otherwise a later
        // return would still pass for a rating visit.
        EXPECT_FALSE(g_is5StarsRate);
        EXPECT_FALSE(g_isGameInBackGround);
        EXPECT_EQ(game.app.logContains("applicationWillEnterForeground: session resume less than: 90000"),
                  !c.newSession);
        const std::vector<engine::JavaRequest> interstitials = game.host.requestsFor(kInterstitialAction);
        // Stops here on a wrong count, so the index below stays valid.
        ASSERT_EQ(interstitials.size(), c.interstitial ? 1u : 0u);
        if (c.interstitial) {
            EXPECT_EQ(interstitials[0].payload, "2");
        }
        // Again just under and then just over two seconds, now counted from the return. Only a new
        // session reports a second time.
        game.app.step(1.9);
        EXPECT_GT(frames, framesBefore);
        EXPECT_EQ(game.countOf(kMoreGameDataAction), 0u);
        game.app.step(0.2);
        EXPECT_EQ(game.countOf(kMoreGameDataAction), c.newSession ? 1u : 0u);
        // The callback refers to a local counter that ends with this pass, so it is removed first.
        Director::getInstance()->getScheduler()->unscheduleAllForTarget(&frames);
    }
}

}  // namespace
