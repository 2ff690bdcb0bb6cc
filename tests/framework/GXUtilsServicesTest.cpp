/*
 * Calls the GXUtils functions that talk to the Java side and checks the requests that reach a
 * scripted host. One table covers the outgoing direction, with action number, method, argument and
 * payload text; another covers the way back, where a scripted answer becomes a bool. Further tests
 * cover answers that are kept after the first non-empty one, the device and channel rules built on
 * such answers, and the text form of permission lists. Because kept answers outlast a single call,
 * the device and channel cases run in a fresh process each.
 */
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "config/BuildSettings.h"
#include "engine/files/UserDefault.h"
#include "framework/GXServicesFixture.h"
#include "java/JavaProtocol.h"

using engine::JavaMethod;
using gxservicestest::ServicesFixture;

namespace {

// Stands in where a call needs a callback; the request table looks at what is sent, not at what
// comes back.
void ignoreAnswer(int, const char*) {}

// One service call and the single request it must cause.
struct PayloadCase {
    const char* what;
    // Held as a function so that the request is made inside the loop, after the host's record was
    // cleared.
    std::function<void()> call;
    int action;
    JavaMethod method;
    /// The callback request's argument (0 for the other methods).
    int argument;
    std::string payload;
};

// The payload is one text whose separator depends on the service: dialogs and photos join their
// fields with |, banners, ratings and analytics with commas, the feed list with |||. A null text
// often becomes an empty field, which keeps the others in position: the mail with two nulls gives
// "a||c|".
TEST_F(ServicesFixture, EachServiceSendsOneRequestWithItsPayload) {
    // The three ways a request goes out: without a result, with an integer argument for a later
    // callback, and with a text as the result. A plain message takes the callback way too, with -1
    // as its argument.
    constexpr JavaMethod VOID = JavaMethod::ActionVoid;
    constexpr JavaMethod CALLBACK = JavaMethod::ActionVoidCallback;
    constexpr JavaMethod TEXT = JavaMethod::ActionRetString;
    // Rectangles are doubled on their way to the Java side: this one arrives as 200,20,100,40 and
    // the overlay as 0,0,2,2.
    const engine::Rect video(100, 10, 50, 20);
    const engine::Rect overlay(0, 0, 1, 1);
    // Some nulls vanish instead of leaving an empty field. A message with a null title sends its
    // text alone, a null button name goes together with its separator ("|q|a|c"), and analytics
    // values end at the first null, so a "2" behind it is lost. Banner values are doubled, but
    // negative ones are codes and pass as they are. Floats print with six decimals, 1.5 as
    // 1.500000, except in the feed list, which uses two and is not doubled.
    const PayloadCase cases[] = {
        {"message", [] { GXUtils::showMessage("hi"); }, 7, CALLBACK, -1, "hi"},
        {"message, null title", [] { GXUtils::showMessage(nullptr, "hi"); }, 7, CALLBACK, -1, "hi"},
        {"message, title", [] { GXUtils::showMessage("T", "hi"); }, 7, CALLBACK, -1, "T|hi"},
        {"yes/no", [] { GXUtils::showMessageYesNo("q", 4, ignoreAnswer); }, 3, CALLBACK, 4, "q"},
        {"yes/no, title", [] { GXUtils::showMessageYesNo("T", "q", 5, ignoreAnswer); }, 3, CALLBACK, 5, "T|q"},
        {"three buttons, text", [] { GXUtils::showMessage3Button("q", 1, ignoreAnswer); }, 27, CALLBACK, 1, "q"},
        {"three buttons, null title and second",
         [] { GXUtils::showMessage3Button(nullptr, "q", "a", nullptr, "c", 2, ignoreAnswer); }, 27, CALLBACK, 2,
         "|q|a|c"},
        {"three buttons, no third",
         [] { GXUtils::showMessage3Button("T", "q", "a", "b", nullptr, 3, ignoreAnswer); }, 27, CALLBACK, 3,
         "T|q|a|b"},
        {"award dialog", [] { GXUtils::showAwardDialog("a", "b"); }, 29, VOID, 0, "a|b"},
        {"for-parents dialog", [] { GXUtils::showForParentDialog("a", "b"); }, 63, VOID, 0, "a|b"},
        {"verification dialog", [] { GXUtils::showVerificationDialog(3); }, 108, VOID, 0, "3"},
        {"link", [] { GXUtils::openURL("u", false); }, 1, VOID, 0, "u"},
        {"link with flag", [] { GXUtils::openURL("u", true); }, 1, VOID, 0, "u|||1"},
        {"promotion link", [] { GXUtils::openQuillCove("u"); }, 1, VOID, 0, "u"},
        {"default promotion link", [] { GXUtils::openQuillCove(nullptr); }, 1, VOID, 0, buildsettings::kPromotionUrl},
        {"mail", [] { GXUtils::sendEMail("a", nullptr, "c", nullptr); }, 2, VOID, 0, "a||c|"},
        {"photo upload", [] { GXUtils::facebookUploadPhoto("p", nullptr, "id"); }, 8, VOID, 0, "id|p|"},
        {"photo share", [] { GXUtils::sharePhoto("p", "t", nullptr); }, 8, VOID, 0, "|p|t"},
        {"rich share", [] { GXUtils::richSharePhoto("p", "t", "x", "y"); }, 8, VOID, 0, "|p|t"},
        {"analytics", [] { GXUtils::umengEvent("e", "1", "2", nullptr); }, 43, VOID, 0, "e,1,2"},
        {"analytics, values end at the null", [] { GXUtils::umengEvent("e", "1", nullptr, "2"); }, 43, VOID, 0,
         "e,1"},
        {"analytics, no value", [] { GXUtils::umengEvent0("e"); }, 43, VOID, 0, "e"},
        {"analytics, one value", [] { GXUtils::umengEvent1("e", "v"); }, 43, VOID, 0, "e,v"},
        {"clear notifications", [] { GXUtils::clearAllLocalNotifications(); }, 49, VOID, 0, ""},
        {"notification", [] { GXUtils::addLocalNotification("m", 1.5f, true, nullptr); }, 50, VOID, 0,
         "m|1.500000|1|"},
        {"camera",
         [] { GXUtils::showARCamera(4, "src", true, false, true, false, ignoreAnswer, true, "x"); }, 30, CALLBACK,
         4, "src|1|0|1|0|1|x"},
        {"album", [] { GXUtils::selectPhotoFromDeviceAlbum(2, ignoreAnswer, true); }, 30, CALLBACK, 2,
         "|0|0|0|0|0|OPEN_ALBUM,1"},
        {"device camera", [] { GXUtils::selectPhotoFromDeviceCamera(2, ignoreAnswer, false); }, 30, CALLBACK, 2,
         "|0|0|0|0|0|OPEN_CAMERA,0"},
        {"video", [&] { GXUtils::playVideo("v.mp4", ignoreAnswer, nullptr, video, overlay); }, 90, CALLBACK, 0,
         "v.mp4||200,20,100,40|0,0,2,2"},
        {"record", [] { GXUtils::talkingStartRecord(1, 2, 3, true, 0.5f, 6, ignoreAnswer); }, 45, CALLBACK, 6,
         "1.000000,2.000000,3.000000,1,0.500000"},
        {"stop record", [] { GXUtils::talkingStopRecord(); }, 46, VOID, 0, ""},
        {"play recording", [] { GXUtils::talkingStartPlayLast(2, 1, ignoreAnswer); }, 47, CALLBACK, 1, "2.000000"},
        {"stop playing", [] { GXUtils::talkingStopPlaying(true); }, 48, VOID, 0, "1"},
        {"vibration", [] { GXUtils::playVibrateEffect(); }, 117, VOID, 0, ""},
        {"impact", [] { GXUtils::playUIImpactFeedback(2); }, 133, VOID, 0, "2"},
        {"banner", [] { GXUtils::showAds("banner", '5', 100, 10, 50, 20, 1, engine::Size(320, 50)); }, 12, VOID, 0,
         "5,200,20,100,40,banner,640,100"},
        {"banner, codes kept", [] { GXUtils::showAds("b", '5', -2, -1, 0, -3, 2, engine::Size(0, 0)); }, 12, VOID,
         0, "5,-2,-1,0,-3,b,0,0"},
        {"hide banner", [] { GXUtils::hideAds(); }, 13, VOID, 0, ""},
        {"full screen prepared", [] { GXUtils::prepareAdsFullScreen("p"); }, 41, VOID, 0, "p"},
        {"full screen", [] { GXUtils::showAdsFullScreen(); }, 42, VOID, 0, ""},
        {"interstitial", [] { GXUtils::showChartboost(3); }, 31, VOID, 0, "3"},
        {"cross interstitial", [] { GXUtils::showTavroCrossInterstitial(); }, 135, VOID, 0, ""},
        {"parent control", [] { GXUtils::setChartboostParentControlEnabled(); }, 97, VOID, 0, ""},
        {"offer wall", [] { GXUtils::showOfferwall(); }, 92, VOID, 0, ""},
        {"offer wall rewards", [] { GXUtils::checkOfferwallRewardOnStartup(); }, 96, VOID, 0, ""},
        {"feed list, unconverted", [] { GXUtils::showFeedList(0.5f, 0.25f, 300, 100); }, 139, VOID, 0,
         "0.50|||0.25|||300.00|||100.00"},
        {"hide feed list", [] { GXUtils::hideFeedList(); }, 140, VOID, 0, ""},
        {"rating now", [] { GXUtils::callRating(true, nullptr, "", "link", true); }, 23, VOID, 0, ",,link,1"},
        {"rating on start-up", [] { GXUtils::checkRatingOnStartup(nullptr, "", "link", false); }, 22, VOID, 0,
         ",,link,0"},
        {"rate clicks", [] { GXUtils::setRateClickCallbackEnabled(false); }, 86, VOID, 0, "0"},
        {"more-games button", [] { GXUtils::showMoreGameButton(100, -3, 30, 10, "f", "s", 2, 'a'); }, 19, VOID, 0,
         "500,-3,60,20,a,f,s"},
        {"more-games button by alignments", [] { GXUtils::showMoreGameButtonNew(30, 10, 1, 2, true); }, 19, VOID, 0,
         "60,20,1,2,1"},
        {"hide more games", [] { GXUtils::hideMoreGameButton(); }, 20, VOID, 0, ""},
        {"more-games folder", [] { GXUtils::setMoreGameFolder("mg"); }, 24, VOID, 0, "mg"},
        {"more-games dialog", [] { GXUtils::showMoreGameDialog("a", "b"); }, 25, VOID, 0, "a,b"},
        {"more-games dialog clicks", [] { GXUtils::setMoreGameDialogClickCallbackEnabled(true); }, 83, VOID, 0, "1"},
        {"more-games events", [] { GXUtils::setMoreGameEventCallbackEnabled(); }, 89, VOID, 0, ""},
        {"more-games data", [] { GXUtils::updateMoreGameData("", true, "12345678abcd"); }, 21, VOID, 0,
         ",1,12345678abcd"},
        {"permission request", [] { GXUtils::requestAndroidPermission(AndroidPermission::CAMERA); }, 6001, VOID, 0,
         "1"},
        {"permission query", [] { GXUtils::hasAndroidPermission({AndroidPermission(3), AndroidPermission(7)}); },
         6000, TEXT, 0, "3,7"},
        {"localized text", [] { GXUtils::getLocalizedString("key"); }, 114, TEXT, 0, "key"},
        {"banner size", [] { GXUtils::getAdsSize('1'); }, 102, TEXT, 0, "1"},
        {"advertising rule", [] { GXUtils::setTavroNativeAndroidVersion(2); }, 136, TEXT, 0, "2"},
        {"rewarded video", [] { GXUtils::playRewardVideo("k"); }, 51, VOID, 0, ""},
    };
    for (const PayloadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the requests of earlier cases would still be counted.
        host.clearRequests();
        c.call();
        // Fatal, because the next line indexes the first request.
        ASSERT_EQ(host.requests().size(), 1u);
        const engine::JavaRequest& sent = host.requests()[0];
        EXPECT_EQ(sent.action, c.action);
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.argument, c.argument);
        EXPECT_EQ(sent.payload, c.payload);
    }
}

// The 400 characters must arrive uncut, with the fields behind them still in place. The codes and
// zeros around the id keep scaling out of the expected text.
TEST_F(ServicesFixture, ABannerIdOfAnyLengthTravelsWhole) {
    const std::string id(400, 'b');
    GXUtils::showAds(id.c_str(), '5', -2, -1, 0, 0, 0, engine::Size(0, 0));
    EXPECT_EQ(payloadsOf(12), std::vector<std::string>{"5,-2,-1,0,0," + id + ",0,0"});
}

// A query, the answer scripted for its action and the bool it must give.
struct QueryCase {
    const char* what;
    std::function<bool()> query;
    int action;
    const char* answer;
    bool expected;
};

TEST_F(ServicesFixture, QueriesReadTheirAnswersWhole) {
    // Most queries want one exact text: "Yes" is not "Y", and an interstitial is ready on "1" but
    // not on "Y". Two are more lenient. The back key counts "1x" as consumed, and more games stay
    // enabled when there is no answer, with "0" turning them off.
    const QueryCase cases[] = {
        {"network", GXUtils::isNetworkAvailable, 64, "Y", true},
        {"network, other text", GXUtils::isNetworkAvailable, 64, "Yes", false},
        {"network, none", GXUtils::isNetworkAvailable, 64, "", false},
        {"wifi", GXUtils::isWifiNetworkAvailable, 104, "Y", true},
        {"banner shown", GXUtils::isAdsVisible, 36, "Y", true},
        {"banner on screen", GXUtils::isAdsReallyVisible, 57, "N", false},
        {"back key consumed", GXUtils::backPressed, 32, "1x", true},
        {"back key, none", GXUtils::backPressed, 32, "", false},
        {"back key not consumed", GXUtils::backPressed, 32, "0", false},
        {"interstitial ready", [] { return GXUtils::isInterstitialReady(1); }, 118, "1", true},
        {"interstitial, yes is not ready", [] { return GXUtils::isInterstitialReady(1); }, 118, "Y", false},
        {"offer wall ready", GXUtils::isOfferwallReady, 93, "1", true},
        {"rewarded video ready", GXUtils::isRewardVideoReady, 52, "1", true},
        {"more games off", GXUtils::isMoreGameEnabled, 79, "0", false},
        {"more games, no answer", GXUtils::isMoreGameEnabled, 79, "", true},
        {"permission granted", [] { return GXUtils::hasAndroidPermission(AndroidPermission::CAMERA); }, 6000, "Y",
         true},
        {"permission refused", [] { return GXUtils::hasAndroidPermission(AndroidPermission::CAMERA); }, 6000, "N",
         false},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.what);
        host.clearRequests();
        // Scripted before the query, which reads its answer within the same call.
        host.scriptText(c.action, c.answer);
        EXPECT_EQ(c.query(), c.expected);
        // One question per query, so the result does not come from a second attempt.
        EXPECT_EQ(host.requestsFor(c.action).size(), 1u);
    }
    // These two hand the answer on as plain text.
    host.scriptText(106, "Linux 6");
    host.scriptText(107, "pc");
    EXPECT_EQ(GXUtils::getDeviceOSFullname(), "Linux 6");
    EXPECT_EQ(GXUtils::getAnalyticsDeviceType(), "pc");
}

// An empty answer is not kept, so the next call asks again. The first non-empty one is kept, and a
// later change on the Java side goes unseen.
TEST_F(ServicesFixture, StoreChannelAndDeviceAreAskedAgainWhileEmptyAndKeptOnceAnswered) {
    struct Kept {
        const char* what;
        std::function<std::string()> query;
        int action;
    };
    const Kept kept[] = {
        {"store", GXUtils::getPlatformStoreName, 78},
        {"channel", GXUtils::getTavroChannel, 126},
        {"device type", GXUtils::getDeviceType, 33},
    };
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.what);
        // Nothing is scripted yet, so the host answers with an empty text twice.
        EXPECT_EQ(k.query(), "");
        EXPECT_EQ(k.query(), "");
        host.scriptText(k.action, "first");
        EXPECT_EQ(k.query(), "first");
        host.scriptText(k.action, "second");
        EXPECT_EQ(k.query(), "first");
        // Four queries but three requests: two empty answers, then "first", and the fourth result
        // came from the kept value.
        EXPECT_EQ(host.requestsFor(k.action).size(), 3u);
    }
}

// "iPhone" does not count as an iPhone5, although the longer name begins with it.
TEST(GXUtilsDevice, DeviceTypesAreComparedWhole) {
    struct Case {
        const char* type;
        bool iPhone5, small, lowPerformance, iosLow, iosLowIPad2, iosLowMini;
    };
    // The three iOS checks widen step by step: the first holds for iPhone, the next adds iPad2 and
    // the last adds iPadMini1. AndroidPhone is low on performance but in none of the three, and an
    // empty type fails every check.
    const Case cases[] = {
        {"iPhone", false, true, true, true, true, true},
        {"iPhone5", true, true, false, false, false, false},
        {"iPad2", false, false, false, false, true, true},
        {"iPadMini1", false, false, false, false, false, true},
        {"AndroidPhone", false, false, true, false, false, false},
        {"", false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The device type and the comparisons made on it are kept while the process lives, so in a
        // shared one the second case would see the answers of the first.
        gxservicestest::inFreshProcess([&c](testsupport::TestApp&, engine::TestJavaHost& host) {
            host.scriptText(33, c.type);
            EXPECT_EQ(GXUtils::isIPhone5(), c.iPhone5);
            EXPECT_EQ(GXUtils::isSmallScreen(), c.small);
            EXPECT_EQ(GXUtils::isLowPerformanceDevice(), c.lowPerformance);
            EXPECT_EQ(GXUtils::isIosLowPerformanceDevice(), c.iosLow);
            EXPECT_EQ(GXUtils::isIosLowPerformanceDeviceIPad2(), c.iosLowIPad2);
            EXPECT_EQ(GXUtils::isIosLowPerformanceDeviceIPad2Mini1(), c.iosLowMini);
            // The cached comparisons stand even once the type is known otherwise.
            host.scriptText(33, "iPhone5");
            // The empty type is the telling case: the type itself would be asked for again and
            // come back as iPhone5, yet the comparison made earlier still says false.
            EXPECT_EQ(GXUtils::isIPhone5(), c.iPhone5);
        });
    }
}

TEST(GXUtilsChannel, FullPackageNameTakesTheChannelsSuffixOnce) {
    struct Case {
        const char* channel;
        const char* base;
        const char* full;
    };
    // This channel code comes from the build settings, so its suffix is computed here: a dot and
    // the code in lower case.
    const std::string further = buildsettings::kFurtherChannelCode;
    std::string furtherSuffix = "." + further;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : furtherSuffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string furtherFull = "com.a.b" + furtherSuffix;
    // The table holds plain pointers into further and furtherFull, which must therefore outlive
    // it. A name that already ends in .mi is left alone, so the suffix is not doubled. Channels
    // are compared whole: HUAWEI_GAME has a suffix of its own, and XIAOMI2 gets none, like
    // GOOGLE_PLAY and the empty channel.
    const Case cases[] = {
        {"XIAOMI", "com.a.b", "com.a.b.mi"},
        {"XIAOMI", "com.a.b.mi", "com.a.b.mi"},
        {"GOOGLE_PLAY", "com.a.b", "com.a.b"},
        {"HUAWEI", "com.a.b", "com.a.b.huawei"},
        {"HUAWEI_GAME", "com.a.b", "com.a.b.game.huawei"},
        {"XIAOMI2", "com.a.b", "com.a.b"},
        {"OPPO", "com.a.b", "com.a.b.nearme.gamecenter"},
        {"MMY", "com.a.b", "com.a.b.mmy"},
        {further.c_str(), "com.a.b", furtherFull.c_str()},
        {"", "com.a.b", "com.a.b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // A fresh process again, so that a channel kept from the case before cannot decide the
        // suffix.
        gxservicestest::inFreshProcess([&c](testsupport::TestApp&, engine::TestJavaHost& host) {
            host.setChannelName(c.channel);
            EXPECT_EQ(GXUtils::getFullPackageName(c.base), c.full);
        });
    }
}

TEST_F(ServicesFixture, PermissionListsReadAndWriteAsDecimals) {
    struct Case {
        const char* text;
        std::vector<int> numbers;
    };
    // An empty or unreadable item counts as 0, so "3,,7," gives 3, 0, 7 and "x,5" gives 0, 5. A
    // comma at the end does not start another item, which is why "," gives a single 0 and an empty
    // text gives no items.
    const Case cases[] = {{"3,,7,", {3, 0, 7}}, {"", {}}, {"12", {12}}, {"x,5", {0, 5}}, {",", {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int> numbers;
        for (const AndroidPermission permission : GXUtils::str2Permission(c.text))
            numbers.push_back(static_cast<int>(permission));
        EXPECT_EQ(numbers, c.numbers);
    }
    // Writing puts commas between the numbers and none at the end. The round trip therefore
    // normalizes a text instead of restoring it: "3,,7," comes back as "3,0,7".
    EXPECT_EQ(GXUtils::permission2Str({}), "");
    EXPECT_EQ(GXUtils::permission2Str(GXUtils::str2Permission("3,,7,")), "3,0,7");
}

}  // namespace
