/*
 * Checks the static helpers of Common: what they read from the Java side's answers, which requests
 * they send and how they map page numbers and names. The tests that need the Java side build a
 * LaunchedGame, script its answers or set the clock, and compare return values or the requests the
 * host recorded. Only the banner test also runs the application delegate through launch.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Common.h"
#include "base/Clock.h"
#include "engine/files/UserDefault.h"
#include "LaunchedGame.h"

using apptest::LaunchedGame;

namespace {

constexpr int kRateButtonConfigAction = 148;

TEST(CommonRating, GiftSettingsReadOnlyATrueLiteralAndAnIntegerCountdown) {
    struct Case {
        const char* answer;
        bool show;
        int closeSeconds;
    };
    // 7 is the countdown when the answer gives no usable integer, while a given 0 is kept.
    // 99999999999 does not fit a 32-bit int and falls back to 7. The object cut short yields
    // nothing, not even the flag it spells out.
    const Case cases[] = {
        {R"({"ifButtShow":true,"buttCloseCountdown":3})", true, 3},
        {R"({"ifButtShow":true})", true, 7},
        {R"({"ifButtShow":1})", false, 7},
        {R"({"ifButtShow":"true"})", false, 7},
        {R"({"ifButtShow":false,"buttCloseCountdown":0})", false, 0},
        {"{}", false, 7},
        {"", false, 7},
        {"not json", false, 7},
        {"[true, 3]", false, 7},
        {R"({"buttCloseCountdown":"x"})", false, 7},
        {R"({"buttCloseCountdown":2.5})", false, 7},
        {R"({"buttCloseCountdown":99999999999})", false, 7},
        {R"({"ifButtShow":true,"buttCloseCountdown":3)", false, 7},  // cut short
    };
    LaunchedGame game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // One game serves all rows, so the helpers must read the answer anew: a remembered 3 from
        // the first row would fail the second, which expects 7.
        game.host.scriptText(kRateButtonConfigAction, c.answer);
        EXPECT_EQ(Common::isShow5RateButton(), c.show);
        EXPECT_EQ(Common::isShowRateSkeleton(), c.show);
        EXPECT_EQ(Common::get5StarsRateCloseButtonTime(), c.closeSeconds);
    }
}

TEST(CommonRating, ARatedPlayerNeverGetsTheGift) {
    LaunchedGame game;
    game.host.setRateButtonConfig(true, 5);
    EXPECT_FALSE(Common::isRate5());
    EXPECT_TRUE(Common::isShowRateSkeleton());
    Common::setRate5(true);
    EXPECT_TRUE(Common::isRate5());
    // The button setting ignores the rating; only the skeleton check combines the two.
    EXPECT_TRUE(Common::isShow5RateButton());
    EXPECT_FALSE(Common::isShowRateSkeleton());
}

TEST(CommonRating, FirstTimePromptIsAskedForOncePerInstallation) {
    LaunchedGame game;
    Common::showFirstTimeRate();
    Common::showFirstTimeRate();
    // Outside the two stores with their own first-time prompt, the framework asks for the rating prompt.
    const std::vector<engine::JavaRequest> prompts = game.host.requestsFor(22);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].payload, ",,market://details?id=com.example.vellamoor,0");
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("first_rate_show", 0), 1);
}

TEST(CommonServices, BannerRepeatsItsLastHeightSignInButtonsAndTheSharedSceneTapThrottle) {
    LaunchedGame game;
    game.launch();
    // Drops whatever launching requested, so the banner list below holds only this test's calls.
    game.host.clearRequests();
    Common::showAds(false);
    Common::showAds();
    Common::showAds(true);
    Common::showAds();
    const std::vector<engine::JavaRequest> banners = game.host.requestsFor(12);
    ASSERT_EQ(banners.size(), 4u);
    // In the third field false gives -2 and true gives -1, and a call without an argument repeats
    // the previous value. Text after the first eight characters is not compared.
    for (size_t i = 0; i < banners.size(); ++i)
        EXPECT_EQ(banners[i].payload.substr(0, 8), i < 2 ? "5,-2,-2," : "5,-2,-1,") << i;
    GXUtils::setAdsDisabled(true);
    EXPECT_TRUE(Common::isAdsRemoved());
    Common::showAds(true);
    EXPECT_EQ(game.countOf(12), 4u);

    Common::showHuaweiSignInButton();
    Common::hideHuaweiSignInButton();
    EXPECT_EQ(game.countOf(115), 1u);
    EXPECT_EQ(game.countOf(116), 1u);

    // A refused tap does not restart the second.
    const int64_t first = GXUtils::millisecond();
    EXPECT_TRUE(Common::isCanClickObj());
    engine::Clock::setWallMilliseconds(first + 1000);
    EXPECT_FALSE(Common::isCanClickObj());
    // Had the refusal at +1000 restarted the wait, this tap would come 1 ms into it and be refused
    // too.
    engine::Clock::setWallMilliseconds(first + 1001);
    EXPECT_TRUE(Common::isCanClickObj());
}

TEST(CommonPages, NamesNumbersDishesAndInterstitialPages) {
    struct Case {
        int number;
        const char* name;
        int dish;
        bool countsForInterstitials;
    };
    // 24 is the result for pages without a dish. Neighbouring rows pin where the dish changes: 29
    // gives 9 but 30 gives 10, and 54 gives 16 but 55 gives 24. Pages 1, 3, 4 and 8 count for
    // interstitials although their dish is 24, so neither column follows from the other.
    const Case cases[] = {
        {0, "P000", 24, false},
        {1, "P001Mirradress", 24, true},
        {2, "P002SelectPet", 24, false},
        {3, "P003Box2d", 24, true},
        {4, "P004", 24, true},
        {8, "P008", 24, true},
        {9, "P009", 9, true},
        {16, "P016", 16, true},
        {17, "P017", 24, false},
        {21, "P050Main", 24, false},
        {22, "P051ClosingTime", 24, false},
        {23, "P023", 24, false},
        {25, "P025", 24, false},
        {26, "P026", 9, true},
        {29, "P029", 9, true},
        {30, "P030", 10, true},
        {34, "P034", 11, true},
        {35, "P035", 12, true},
        {41, "P041", 13, true},
        {42, "P042", 14, true},
        {46, "P046", 15, true},
        {51, "P051", 15, true},
        {52, "P052", 16, true},
        {54, "P054", 16, true},
        {55, "P055", 24, false},
        {100, "P100", 24, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const GameNumber number = static_cast<GameNumber>(c.number);
        EXPECT_EQ(Common::getGameName(number), c.name);
        // Known names win over the digits in them: "P051ClosingTime" gives 22, while plain "P051"
        // gives 51.
        EXPECT_EQ(Common::getGameNumber(c.name), c.number);
        EXPECT_EQ(Common::changeToBranchRecipeGameNumber(number), c.dish);
        EXPECT_EQ(Common::isNeedShowCharboost(number), c.countsForInterstitials);
    }
    // Names that are not the game's own: the number after the first character, as text-to-int reads it.
    EXPECT_EQ(Common::getGameNumber("P"), 0);
    EXPECT_EQ(Common::getGameNumber(""), 0);
    EXPECT_EQ(Common::getGameNumber("X12abc"), 12);
    EXPECT_EQ(Common::getGameNumber("P050"), 50);
    // A number too large for a 32-bit int stops at its maximum instead of wrapping.
    EXPECT_EQ(Common::getGameNumber("P99999999999"), 2147483647);
}

}  // namespace
