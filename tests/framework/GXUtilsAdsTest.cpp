#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Value.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/files/UserDefault.h"
#include "framework/GXServicesFixture.h"
#include "java/JavaProtocol.h"

using gxservicestest::ServicesFixture;
using Strings = std::vector<std::string>;

namespace {

constexpr int kInterstitial = 31;

TEST_F(ServicesFixture, CountedInterstitialsShowOnTheNthCallAndAForcedCallRestartsTheCount) {
    const auto request = [](bool force) { GXUtils::showChartboost(3, force, false, 3); };
    request(false);
    request(false);
    EXPECT_TRUE(payloadsOf(kInterstitial).empty());
    request(false);
    EXPECT_EQ(payloadsOf(kInterstitial), Strings{"3"});

    request(false);
    GXUtils::showChartboost(3, false, true, 3);  // the second force flag shows too
    EXPECT_EQ(payloadsOf(kInterstitial).size(), 2u);
    request(false);
    request(false);
    EXPECT_EQ(payloadsOf(kInterstitial).size(), 2u) << "the count started again at the forced call";
    request(false);
    EXPECT_EQ(payloadsOf(kInterstitial).size(), 3u);

    // One count for every location: resume (2) then start-up rule calls share it.
    GXUtils::showChartboostOnAppResume(false, false, 2);
    GXUtils::showChartboost(2, false, false, 0);
    EXPECT_EQ(payloadsOf(kInterstitial), (Strings{"3", "3", "3", "0"}));
}

TEST_F(ServicesFixture, ThePlayButtonShowsNothingOnItsFirstPressAndIgnoresQuickPresses) {
    const int64_t start = GXUtils::millisecond();
    const auto pressAt = [&](int64_t ms) {
        engine::Clock::setWallMilliseconds(start + ms);
        GXUtils::showChartboostOnPlayButton(false, true, true, 1);
    };
    pressAt(0);
    EXPECT_TRUE(host.requests().empty());
    engine::UserDefault::reloadForTesting();
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("isFirstPlay", true)) << "flushed";

    pressAt(1000);
    EXPECT_TRUE(host.requests().empty()) << "within 3000 ms";
    pressAt(3001);
    EXPECT_EQ(payloadsOf(kInterstitial), Strings{"1"});
}

TEST_F(ServicesFixture, TheStartUpInterstitialWaitsForTheSecondLaunch) {
    GXUtils::showChartboostOnAppStartup(false, true, false, 1);
    EXPECT_TRUE(host.requests().empty()) << "the first launch";

    GXUtils::resetBridgeAndClickStateForTesting();  // the next launch
    GXUtils::start();
    GXUtils::showChartboostOnAppStartup(true, true, false, 1);
    EXPECT_TRUE(host.requests().empty()) << "skipped";
    GXUtils::showChartboostOnAppStartup(false, true, false, 1);
    EXPECT_EQ(payloadsOf(kInterstitial), Strings{"1"});
}

TEST_F(ServicesFixture, DisabledAdsDropAdvertsButKeepTheBannerYAndTheOtherServices) {
    GXUtils::showAds("b", '5', -2, 10, 0, 0, 0, engine::Size(0, 0));
    EXPECT_EQ(GXUtils::getAdsLastPosY(), 10);
    GXUtils::setAdsDisabled(true);
    EXPECT_TRUE(GXUtils::isAdsRemoved());
    host.clearRequests();
    host.scriptText(118, "1");

    GXUtils::showAds("b", '5', -2, -1, 0, 0, 0, engine::Size(0, 0));
    EXPECT_EQ(GXUtils::getAdsLastPosY(), -1);
    GXUtils::showChartboost(1);
    GXUtils::showChartboost(1, true, true, 1);
    GXUtils::prepareAdsFullScreen("p");
    GXUtils::showAdsFullScreen();
    EXPECT_FALSE(GXUtils::isInterstitialReady(1));
    EXPECT_TRUE(host.requests().empty());

    GXUtils::hideAds();
    GXUtils::showTavroCrossInterstitial();
    GXUtils::showOfferwall();
    GXUtils::hideFeedList();
    std::vector<int> sent;
    for (const engine::JavaRequest& request : host.requests()) sent.push_back(request.action);
    EXPECT_EQ(sent, (std::vector<int>{13, 135, 92, 140}));
    EXPECT_TRUE(app.logContains("GXUtils: showTavroCrossInterstitial: GXUtils::showTavroCrossInterstitial Play Ads"));
}

TEST_F(ServicesFixture, BannerSizeComesBackInDesignUnits) {
    struct Case {
        const char* answer;
        engine::Size size;
    };
    const Case cases[] = {
        {"{640,100}", engine::Size(320, 50)},
        {"{641.9,101}", engine::Size(320.5f, 50.5f)},
        {"640", engine::Size(0, 0)},
        {"", engine::Size(0, 0)},
        {"{1e30,nan}", engine::Size(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        host.scriptText(102, c.answer);
        EXPECT_EQ(GXUtils::getAdsSize('1'), c.size);
    }
}

TEST_F(ServicesFixture, TheNewAdvertisingRuleIsStoredOnlyWhenTheJavaSideFollowsIt) {
    host.setNewAdvertisingRule(false);
    GXUtils::setTavroNativeAndroidVersion(2);
    EXPECT_FALSE(GXUtils::isUseNewAndroidAdRule());
    host.setNewAdvertisingRule(true);
    GXUtils::setTavroNativeAndroidVersion(2);
    EXPECT_TRUE(GXUtils::isUseNewAndroidAdRule());
}

TEST(GXUtilsNotStarted, BannerAndMoreGamesDataEndTheApplicationBeforeStart) {
    struct Case {
        const char* function;
        void (*call)();
        Strings messages;
    };
    const Case cases[] = {
        {"showAds", [] { GXUtils::showAds("b", '5', -2, -1, 0, 0, 0, engine::Size(0, 0)); }, {}},
        {"updateMoreGameData", [] { GXUtils::updateMoreGameData("", true, nullptr); }, {"ERROR|please set APPID"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        gxservicestest::inFreshProcess([&c](testsupport::TestApp& app, engine::TestJavaHost& host) {
            c.call();
            EXPECT_TRUE(app.logContains(std::string("GXUtils: ") + c.function + ": please call ::start"));
            EXPECT_TRUE(engine::Director::getInstance()->isEnded());
            EXPECT_EQ(GXUtils::getAdsLastPosY(), -1);
            Strings sent;
            for (const engine::JavaRequest& request : host.requests()) sent.push_back(request.payload);
            EXPECT_EQ(sent, c.messages) << "only the error box";
        });
    }
}

TEST_F(ServicesFixture, ADebugApplicationIdShowsAnErrorAndTheDataIsStillSent) {
    GXUtils::updateMoreGameData("", true, "debug_appid");
    EXPECT_EQ(payloadsOf(7), Strings{"ERROR|please set APPID"});
    EXPECT_EQ(payloadsOf(21), Strings{",1,debug_appid"});
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
}

TEST_F(ServicesFixture, TheNewMoreGamesButtonNeedsSideAlignments) {
    for (const auto& [horizontal, vertical] : {std::pair{0, 1}, std::pair{1, 3}}) {
        GXUtils::showMoreGameButtonNew(30, 10, horizontal, vertical, true);
    }
    EXPECT_TRUE(host.requests().empty());
    EXPECT_TRUE(app.logContains("GXUtils: showMoreGameButtonNew: Wrong Alignment Parameter for showMoreGameButtonNew."));
}

TEST(GXUtilsRating, FirstTimeRatingFollowsTheChannel) {
    struct Case {
        const char* channel;
        int action;
        const char* payload;
    };
    const Case cases[] = {
        {"HUAWEI", 22, ",b,link,0"},
        {"GOOGLE_PLAY", 124, ",b,link"},
        {"CAFE_BAZAAR", 124, ",b,link"},
        {"GOOGLE_PLAY_X", 22, ",b,link,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        gxservicestest::inFreshProcess([&c](testsupport::TestApp&, engine::TestJavaHost& host) {
            host.setChannelName(c.channel);
            GXUtils::firstTimeRating(nullptr, "b", "link");
            ASSERT_EQ(host.requests().size(), 2u) << "the channel query, then the prompt";
            EXPECT_EQ(host.requests()[1].action, c.action);
            EXPECT_EQ(host.requests()[1].payload, c.payload);
        });
    }
}

TEST_F(ServicesFixture, AnImmediateRatingPromptIsReportedToAnalytics) {
    GXUtils::promptForRating("a", "b", "link", true);
    std::vector<std::pair<int, std::string>> sent;
    for (const engine::JavaRequest& request : host.requests()) sent.emplace_back(request.action, request.payload);
    EXPECT_EQ(sent, (std::vector<std::pair<int, std::string>>{{23, "a,b,link,1"}, {43, "initiativeRate"}}));
}

// ---- rewarded videos ----

class RewardVideo : public ServicesFixture {
protected:
    RewardVideo() {
        for (const char* event : {"trRewardVideoGrantedNotif", "trRewardVideoClosedNotif"}) {
            const std::string name = event;
            director->getEventDispatcher()->addCustomEventListener(name, [this, name](engine::EventCustom* custom) {
                const auto* value = static_cast<const engine::Value*>(custom->getUserData());
                notes.push_back(name + " " + value->asString() + " at frame " +
                                std::to_string(engine::javaFrameNumber()) + ", granted " +
                                (GXUtils::isRewardVideoGranted(GXUtils::getLastRewardVideoLockKey()) ? "yes" : "no"));
            });
        }
    }

    engine::Director* director = engine::Director::getInstance();
    Strings notes;
};

TEST_F(RewardVideo, RequestsWithin2000MsAreIgnoredWhateverTheirKey) {
    EXPECT_EQ(GXUtils::getLastRewardVideoLockKey(), "");
    const int64_t start = GXUtils::millisecond();
    GXUtils::playRewardVideo("WatchAdsGetHeart");
    engine::Clock::setWallMilliseconds(start + 1999);
    GXUtils::playRewardVideo("DoubleVedioKey");
    EXPECT_EQ(payloadsOf(51).size(), 1u);
    EXPECT_EQ(GXUtils::getLastRewardVideoLockKey(), "WatchAdsGetHeart");

    engine::Clock::setWallMilliseconds(start + 2001);
    GXUtils::playRewardVideo("DoubleVedioKey");
    EXPECT_EQ(payloadsOf(51).size(), 2u);
    EXPECT_EQ(GXUtils::getLastRewardVideoLockKey(), "DoubleVedioKey");
}

TEST_F(RewardVideo, TheGrantIsSetBeforeTheCloseIsRelayedAndRelayedItselfATenthOfASecondLater) {
    GXUtils::setRewardVideoGranted("WatchAdsGetHeart", false);
    GXUtils::playRewardVideo("WatchAdsGetHeart");
    const int64_t granted = engine::javaFrameNumber() + 1;
    host.grantRewardVideo(granted);
    host.post(granted, engine::JavaAnswer{0, "closed", engine::JavaAnswerType::RewardVideoClosed});
    app.stepFrames(1);
    EXPECT_TRUE(GXUtils::isRewardVideoGranted("WatchAdsGetHeart")) << "at once";
    EXPECT_FALSE(GXUtils::isRewardVideoGranted("DoubleVedioKey"));
    app.stepFrames(4);
    EXPECT_TRUE(notes.empty());
    app.stepFrames(1);
    const std::string at = " at frame " + std::to_string(granted + 5) + ", granted yes";
    EXPECT_EQ(notes, (Strings{"trRewardVideoGrantedNotif " + at, "trRewardVideoClosedNotif closed" + at}));
}

TEST_F(RewardVideo, ARecordIsMadeOnlyByAGrantAndOverwrittenByEither) {
    const std::pair<bool, bool> steps[] = {{false, false}, {true, true}, {true, true}, {false, false}, {true, true}};
    for (const auto& [set, expected] : steps) {
        GXUtils::setRewardVideoGranted("k", set);
        EXPECT_EQ(GXUtils::isRewardVideoGranted("k"), expected);
    }
    EXPECT_FALSE(GXUtils::isRewardVideoGranted("never"));
}

}  // namespace
