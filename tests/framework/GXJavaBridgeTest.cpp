/*
 * Checks the bridge between the game and the Java side, with a test host standing in for Java.
 * Requests leave through GXUtils, and answers come back through answerJava or are posted by the
 * host for a later frame. The answer's type decides its path: the bridge may act on sound, loop or
 * textures at once, relay notifications through the event dispatcher 0.1 s later, or leave the
 * answer for the one stored callback, which runs on the next tick. Requests share that single
 * callback slot, so their order matters. The last tests cover tap throttling, dates and uptime.
 */
#include <string>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "base/Value.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/files/UserDefault.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXBase.h"
#include "framework/GXSoundFixture.h"
#include "framework/GXUtils.h"
#include "java/JavaBridge.h"
#include "java/JavaProtocol.h"
#include "java/TestJavaHost.h"
#include "support/ImageFixtures.h"

using engine::JavaAnswer;
namespace Action = engine::JavaAction;
namespace Type = engine::JavaAnswerType;

namespace {

/// A type the bridge does not handle itself, so its answer goes to the stored callback.
constexpr int kUnlistedType = 200;

/// The framework started over the test host, a looping sound to hear the game sound by, and a record of the
/// notifications and of what reached the stored callback.
class GXJavaBridge : public gxsoundtest::GXSoundFixture {
protected:
    void SetUp() override {
        // The host goes in before the start, so that anything the start asks of Java meets the
        // test host.
        engine::setJavaHost(&host);
        GXUtils::start("com.tavro.test", 1);
        // Looped, so that it is still playing however many frames a test steps, and its volume can
        // be read at any point.
        tone = engine::AudioEngine::play(sound("sound/tone.wav"), true);
        // The empty name and "nocomma" are listened for so that a malformed notification, if it
        // were wrongly dispatched, would show up in the notes.
        const char* const events[] = {GXBase::_trEndTouchGXBase, "trRewardVideoStartedNotif",
                                      "trRewardVideoClosedNotif", "trRewardVideoGrantedNotif", "trMoreGameEvent",
                                      "trOfferwallNotifi", "trInterstitialStartedNotif", "trInterstitialClosedNotif",
                                      "trInterstitialFailNotif", "trAdsClick", "trFeedListShowNotif",
                                      "trFeedListHideNotif", "trAndroidPermissionNotif", "trFoo", "", "nocomma"};
        for (const char* event : events) {
            // The listener outlives this loop, so it captures its own copy of the name rather than
            // a reference to it.
            const std::string name = event;
            director->getEventDispatcher()->addCustomEventListener(name, [this, name](engine::EventCustom* custom) {
                notes.push_back(name + ": " + describe(name, custom));
            });
        }
    }
    // The host is a member of the fixture and dies with it, so the bridge must let go of it first.
    void TearDown() override { engine::setJavaHost(nullptr); }

    /// A callback that records what reaches it as "result data".
    GXUtils::ActionCallback recorder(std::vector<std::string>& calls) {
        return [&calls](int result, const char* data) { calls.push_back(std::to_string(result) + " " + data); };
    }

    /// The user data as a listener of that notification reads it.
    static std::string describe(const std::string& event, engine::EventCustom* custom) {
        void* data = custom->getUserData();
        if (!data) return "none";
        if (event == "trMoreGameEvent") return std::string("text ") + static_cast<const char*>(data);
        const auto* value = static_cast<const engine::Value*>(data);
        if (value->getType() == engine::Value::Type::INTEGER) return "int " + std::to_string(value->asInt());
        if (value->getType() == engine::Value::Type::STRING) return "value " + value->asString();
        return "other";
    }

    engine::TestJavaHost host;
    engine::Director* director = engine::Director::getInstance();
    int tone = engine::AudioEngine::INVALID_AUDIO_ID;
    std::vector<std::string> notes;
};

// Each value sets both the state before the answer and the one expected after it. KEPT and
// SILENCED start with the sound on, RESTORED starts with it paused, so that a resume has something
// to undo.
enum class Sound { KEPT, SILENCED, RESTORED };
// In the same way RESTARTED begins with the loop stopped, while RUNS and STOPPED begin with it
// running.
enum class Loop { RUNS, STOPPED, RESTARTED };

struct AnswerCase {
    int result;
    int type;
    const char* data;
    // Whether the answer drops textures that nothing but the cache is using.
    bool purgesTextures;
    Sound sound;
    Loop loop;
    bool quits;
    /// Notifications 0.1 s later, in order, as "event: user data".
    std::vector<std::string> relays;
    bool reachesCallback;
};

TEST_F(GXJavaBridge, EachAnswerTypeActsAtOnceAndRelaysItsNotificationsATenthOfASecondLater) {
    // Asked before the table runs, because the bridge keeps the list: a "Y" answer relays the
    // permissions asked for, "3,7", and an "N" answer relays an empty text.
    GXUtils::requestAndroidPermission({AndroidPermission(3), AndroidPermission(7)});
    ASSERT_EQ(host.requestsFor(Action::RequestPermission).size(), 1u);
    EXPECT_EQ(host.requestsFor(Action::RequestPermission)[0].payload, "3,7");
    EXPECT_TRUE(app.logContains("GXUtils Request Android Permission : 3,7."));

    // Sent without user data ahead of the notification that a video or interstitial has started,
    // so it must come first in those lists.
    const std::string endTouch = std::string(GXBase::_trEndTouchGXBase) + ": none";
    // The first case gives result 15 with the very type the stored callback was registered under.
    // The textures are purged and the callback hears nothing, so this result is acted on before
    // the type is looked at.
    const AnswerCase cases[] = {
        {15, Action::MessageYesNo, "1", true, Sound::KEPT, Loop::RUNS, false, {}, false},
        {0, Type::RewardVideoStarted, "vid", false, Sound::SILENCED, Loop::RUNS, false,
         {endTouch, "trRewardVideoStartedNotif: value vid"}, false},
        {0, Type::RewardVideoClosed, "vid", false, Sound::RESTORED, Loop::RESTARTED, false,
         {"trRewardVideoClosedNotif: value vid"}, false},
        {0, Type::MoreGameShown, "x", false, Sound::KEPT, Loop::RUNS, false, {"trMoreGameEvent: text show"}, false},
        {0, Type::MoreGameClosed, "x", false, Sound::KEPT, Loop::RUNS, false, {"trMoreGameEvent: text close"}, false},
        {0, Type::MoreGameSelected, "x", false, Sound::KEPT, Loop::RUNS, false, {"trMoreGameEvent: text selected"},
         false},
        {0, Type::ResumeGameSound, "", false, Sound::RESTORED, Loop::RUNS, false, {}, false},
        {0, Type::ResumeGameSoundToo, "", false, Sound::RESTORED, Loop::RUNS, false, {}, false},
        {0, Type::PauseGameSound, "", false, Sound::SILENCED, Loop::RUNS, false, {}, false},
        {7, Type::OfferwallNotification, "", false, Sound::KEPT, Loop::RUNS, false, {"trOfferwallNotifi: int 7"},
         false},
        {0, Type::InterstitialStarted, "ad", false, Sound::SILENCED, Loop::STOPPED, false,
         {endTouch, "trInterstitialStartedNotif: value ad"}, false},
        {0, Type::InterstitialClosed, "ad", false, Sound::RESTORED, Loop::RESTARTED, false,
         {"trInterstitialClosedNotif: value ad"}, false},
        {0, Type::InterstitialFailed, "no fill", false, Sound::KEPT, Loop::RUNS, false,
         {"trInterstitialFailNotif: value no fill"}, false},
        {0, Type::AdsClick, "banner", false, Sound::KEPT, Loop::RUNS, false, {"trAdsClick: value banner"}, false},
        {0, Type::FeedListShown, "f", false, Sound::KEPT, Loop::RUNS, false, {"trFeedListShowNotif: value f"}, false},
        {0, Type::FeedListHidden, "f", false, Sound::KEPT, Loop::RUNS, false, {"trFeedListHideNotif: value f"}, false},
        {0, Type::PermissionResult, "Y", false, Sound::KEPT, Loop::RUNS, false,
         {"trAndroidPermissionNotif: value 3,7"}, false},
        {0, Type::PermissionResult, "N", false, Sound::KEPT, Loop::RUNS, false, {"trAndroidPermissionNotif: value "},
         false},
        {0, Type::RewardVideoGranted, "reward", false, Sound::KEPT, Loop::RUNS, false,
         {"trRewardVideoGrantedNotif: value reward"}, false},
        {4, kUnlistedType, "reward", false, Sound::KEPT, Loop::RUNS, false, {}, true},
        // Last: nothing undoes the end flag.
        {0, Type::Quit, "", false, Sound::KEPT, Loop::RUNS, true, {}, false},
    };
    // Nothing but the cache holds this texture, so a purge removes it and a lookup by its path
    // then gives null.
    const std::string unusedPicture =
        app.writeAsset("pics/unused.png", testsupport::encodePng(testsupport::Pixels::filled(4, 4, 1, 2, 3, 255)));
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", result " + std::to_string(c.result) + ", " + c.data);
        // Loaded again for each case, since an earlier case may have purged it.
        ASSERT_NE(textures->addImage(unusedPicture), nullptr);
        if (c.sound == Sound::RESTORED) GXUtils::pauseGameSound(); else GXUtils::resumeGameSound();
        if (c.loop == Loop::RESTARTED) director->stopAnimation(); else director->startAnimation();
        std::vector<std::string> calls;
        // A new request for each case replaces the callback of the case before, whose vector has
        // already been destroyed.
        GXUtils::callaction_void_callback(Action::MessageYesNo, 0, "question", recorder(calls));
        notes.clear();

        // The order differs from AnswerCase: here the text comes before the type.
        engine::answerJava(JavaAnswer{c.result, c.data, c.type});
        EXPECT_EQ(textures->getTextureForKey(unusedPicture) == nullptr, c.purgesTextures);
        EXPECT_FLOAT_EQ(heard(tone), c.sound == Sound::SILENCED ? 0.0f : 1.0f);
        EXPECT_EQ(director->isAnimationStopped(), c.loop == Loop::STOPPED);
        EXPECT_EQ(director->isEnded(), c.quits);
        EXPECT_TRUE(notes.empty());

        // The delay of the relays runs on the game loop. An interstitial has just stopped it, and
        // without this start its notifications would not come.
        director->startAnimation();
        // Five frames fall short of 0.1 s and the sixth reaches it, so these counts depend on the
        // length of a test frame.
        app.stepFrames(5);
        EXPECT_TRUE(notes.empty()) << "before 0.1 s";
        app.stepFrames(1);
        EXPECT_EQ(notes, c.relays);
        // More frames show that a relay fires once and does not repeat.
        app.stepFrames(3);
        EXPECT_EQ(notes.size(), c.relays.size());
        // "4 reward" belongs to the single case that reaches the callback. Another such case with
        // different values would need its expected text taken from the table.
        EXPECT_EQ(calls, c.reachesCallback ? std::vector<std::string>{"4 reward"} : std::vector<std::string>{});
    }
}

TEST_F(GXJavaBridge, AnInterstitialFreezesTheGameUntilItsCloseArrivesOnALaterFrame) {
    // Answers are posted by the Java frame count, which goes on while the director is stopped.
    // That is how the closing answer can arrive at all and set the loop going again.
    const int64_t shown = engine::javaFrameNumber() + 1;
    host.post(shown, JavaAnswer{0, "ad", Type::InterstitialStarted});
    host.post(shown + 30, JavaAnswer{0, "ad", Type::InterstitialClosed});
    app.stepFrames(1);
    EXPECT_TRUE(director->isAnimationStopped());
    EXPECT_FLOAT_EQ(heard(tone), 0.0f);
    const unsigned int drawn = director->getTotalFrames();

    // These frames bring the count to shown + 29, one short of the closing answer, and the
    // director draws nothing in them.
    app.stepFrames(29);
    EXPECT_TRUE(director->isAnimationStopped());
    EXPECT_EQ(director->getTotalFrames(), drawn);
    EXPECT_TRUE(notes.empty()) << "relays wait for the loop";

    app.stepFrames(1);
    EXPECT_FALSE(director->isAnimationStopped());
    EXPECT_FLOAT_EQ(heard(tone), 1.0f);
    // More than 0.1 s of running loop, enough for the relays held back by the freeze as well as
    // for the one from the close. They arrive in the order they were made.
    app.step(0.2);
    EXPECT_EQ(notes, (std::vector<std::string>{std::string(GXBase::_trEndTouchGXBase) + ": none",
                                              "trInterstitialStartedNotif: value ad",
                                              "trInterstitialClosedNotif: value ad"}));
}

TEST_F(GXJavaBridge, TheStoredCallbackIsReplacedByEachRequestAndKeptAfterADelivery) {
    // The type is -1 until a request has been made with callaction_void_callback.
    EXPECT_EQ(GXUtils::getLastActionCallbackType(), -1);
    std::vector<std::string> first;
    std::vector<std::string> second;
    // This recorder is replaced before any answer arrives, so its vector stays empty until it is
    // registered again near the end.
    GXUtils::callaction_void_callback(Action::MessageYesNo, 2, "text", recorder(first));
    GXUtils::callaction_void_callback(Action::MessageThreeButtons, 5, "title|text|a", recorder(second));
    EXPECT_EQ(GXUtils::getLastActionCallbackType(), Action::MessageThreeButtons);
    const std::vector<engine::JavaRequest> sent = host.requestsFor(Action::MessageThreeButtons);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].argument, 5);
    EXPECT_EQ(sent[0].payload, "title|text|a");

    engine::answerJava(JavaAnswer{1, "yes", Action::MessageThreeButtons});
    EXPECT_TRUE(second.empty()) << "delivered on the next tick";
    app.stepFrames(1);
    EXPECT_EQ(second, std::vector<std::string>{"1 yes"});

    // Kept: a later unhandled answer reaches it again. Two before a tick: the later wins.
    engine::answerJava(JavaAnswer{2, "again", kUnlistedType});
    app.stepFrames(1);
    engine::answerJava(JavaAnswer{3, "early", Action::MessageThreeButtons});
    engine::answerJava(JavaAnswer{4, "late", Action::MessageThreeButtons});
    app.stepFrames(2);
    EXPECT_EQ(second, (std::vector<std::string>{"1 yes", "2 again", "4 late"}));

    // An answer handled in the bridge while one waits leaves the waiting one alone.
    engine::answerJava(JavaAnswer{5, "mine", Action::MessageThreeButtons});
    engine::answerJava(JavaAnswer{0, "other", Type::AdsClick});
    app.stepFrames(1);
    EXPECT_EQ(second.back(), "5 mine");

    // The purge result is never an answer, whatever its type.
    host.post(engine::javaFrameNumber() + 1, JavaAnswer{engine::JavaResult::PurgeTextures, "", Action::MessageYesNo});
    // One frame for the posted answer to arrive and one more in which it would be delivered if it
    // were taken for an answer.
    app.stepFrames(2);
    // The four are "1 yes", "2 again", "4 late" and "5 mine".
    EXPECT_EQ(second.size(), 4u);

    // A request without a function (as a plain message box sends) drops the waiting answer and any later one.
    engine::answerJava(JavaAnswer{6, "dropped", Action::MessageThreeButtons});
    GXUtils::callaction_void_callback(Action::Message, -1, "hello", nullptr);
    app.stepFrames(1);
    engine::answerJava(JavaAnswer{7, "nobody", Action::MessageThreeButtons});
    app.stepFrames(1);
    EXPECT_EQ(second.size(), 4u);
    EXPECT_TRUE(first.empty());
    // The type is recorded even when the request comes without a function.
    EXPECT_EQ(GXUtils::getLastActionCallbackType(), Action::Message);

    GXUtils::callaction_void_callback(Action::MessageYesNo, 0, "again", recorder(first));
    engine::answerJava(JavaAnswer{8, "cleared", Action::MessageYesNo});
    // The clear comes after the answer but before the tick, so it must drop the waiting answer as
    // well as the function.
    GXUtils::clearActionCallback();
    app.stepFrames(1);
    EXPECT_TRUE(first.empty());
}

TEST_F(GXJavaBridge, ACallbackMayMakeARequestThatIsAnsweredInsideIt) {
    // This reply comes back during the request itself, so the bridge receives an answer while it
    // is still running a callback.
    host.scriptReply(Action::PickPhoto, 9, "photo.png", 0);
    std::vector<std::string> calls;
    // Captured by value, so the callback's own state lives on the heap and a callback destroyed while it runs
    // would be caught reading it.
    const std::string asked = "asked which picture goes on the wall:";
    // The inner request overwrites the slot that this function was called from. The bridge
    // therefore has to run it from a copy or a moved-out value; run in place, it would be
    // destroyed in the middle of its own body.
    GXUtils::callaction_void_callback(Action::MessageYesNo, 0, "pick?", [&calls, asked](int result, const char* data) {
        GXUtils::callaction_void_callback(Action::PickPhoto, 0, "", [&calls](int picked, const char* path) {
            calls.push_back("picked " + std::to_string(picked) + " " + path);
        });
        // Read after the new request has replaced this callback and been answered: all must still be whole.
        calls.push_back(asked + " " + std::to_string(result) + " " + data);
    });
    engine::answerJava(JavaAnswer{1, "yes", Action::MessageYesNo});
    app.stepFrames(1);
    const std::string first = asked + " 1 yes";
    // The inner answer waits for the next tick, although it arrived during this one. Delivered at
    // once, "picked" would be recorded before the outer line.
    EXPECT_EQ(calls, std::vector<std::string>{first});
    app.stepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{first, "picked 9 photo.png"}));
    EXPECT_EQ(GXUtils::getLastActionCallbackType(), Action::PickPhoto);
}

TEST_F(GXJavaBridge, MissingMethodsSendNothingAndTheCallbackStaysStored) {
    host.setAllMethodsFound(false);
    // A text is prepared so that the empty result below can only mean that the host was not asked.
    host.scriptText(Action::DeviceType, "Android");
    std::vector<std::string> calls;
    GXUtils::callaction_void(Action::SplashDone, "");
    GXUtils::callaction_void_callback(Action::MessageYesNo, 0, "text", recorder(calls));
    EXPECT_EQ(GXUtils::callaction_retstr(Action::DeviceType, ""), "");
    EXPECT_TRUE(host.requests().empty());
    EXPECT_EQ(GXUtils::getLastActionCallbackType(), Action::MessageYesNo);

    // The request was not sent, but its callback was stored all the same, so an answer that
    // arrives later still finds it.
    engine::answerJava(JavaAnswer{1, "late", Action::MessageYesNo});
    app.stepFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"1 late"});
}

TEST_F(GXJavaBridge, ANotificationWithANameBeforeItsCommaIsDispatchedAtOnce) {
    std::vector<std::string> calls;
    GXUtils::callaction_void_callback(Action::MessageYesNo, 0, "text", recorder(calls));
    // The text is split at the comma into a name and a value, so "trFoo,5" dispatches trFoo with
    // the string "5". An empty name, a missing comma or an empty text dispatches nothing.
    for (const char* text : {"trFoo,5", ",x", "nocomma", ""})
        engine::answerJava(JavaAnswer{0, text, Type::Notification});
    EXPECT_EQ(notes, std::vector<std::string>{"trFoo: value 5"});
    // Long enough for a delayed relay to show, so the one note proves that there is no second
    // dispatch, and the empty calls that this type does not fall through to the callback.
    app.stepFrames(10);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(GXJavaBridge, StartMovesTheFirstRunFlagsOncePerLaunch) {
    // SetUp made the first launch's start.
    EXPECT_TRUE(GXUtils::isFirstRunAfterInstall());
    EXPECT_FALSE(GXUtils::isInstallRun());
    GXUtils::start("com.tavro.test", 1);
    EXPECT_TRUE(GXUtils::isFirstRunAfterInstall()) << "a second start in one launch changes nothing";

    // The second launch: only the started flag is a launch's own.
    GXUtils::resetBridgeAndClickStateForTesting();
    GXUtils::start("com.tavro.test", 1);
    EXPECT_FALSE(GXUtils::isFirstRunAfterInstall());
    // Reads the settings back from storage, so the value below is the saved one and not what is
    // left in memory.
    engine::UserDefault::reloadForTesting();
    EXPECT_FALSE(GXUtils::isFirstRunAfterInstall()) << "flushed";
}

// ---- tap throttle, dates, uptime ----

TEST(GXUtilsClick, TapsUnderAKeyAreAcceptedOncePerInterval) {
    testsupport::TestApp app;
    const int64_t start = GXUtils::millisecond();
    // More than the interval must pass: 1000 ms is refused and 1001 accepted. A refused tap does
    // not restart the wait, as 1001 comes only 401 ms after the one at 600. An accepted tap does,
    // so 1500 is 499 ms into a new wait.
    const std::pair<int64_t, bool> taps[] = {{0, true}, {600, false}, {1000, false}, {1001, true}, {1500, false}};
    for (const auto& [at, accepted] : taps) {
        engine::Clock::setWallMilliseconds(start + at);
        EXPECT_EQ(GXUtils::canClick("x", 1000), accepted) << at << " ms";
    }
    EXPECT_TRUE(GXUtils::canClick("y", 1000)) << "a key first seen";
    EXPECT_FALSE(GXUtils::canClick("y", 1000));

    // The device clock set back an hour: the key is not locked until the clock catches up.
    engine::Clock::setWallMilliseconds(start - 3600 * 1000);
    EXPECT_TRUE(GXUtils::canClick("x", 1000));
    engine::Clock::setWallMilliseconds(start - 3600 * 1000 + 500);
    EXPECT_FALSE(GXUtils::canClick("x", 1000));
}

TEST(GXUtilsDates, DatesAreLocalAndZeroPadded) {
    testsupport::TestApp app;  // 1 January 2026, 00:00:00 UTC
    EXPECT_EQ(GXUtils::getSystemYMD(), "20260101");
    // Moves the clock to 09:05:03, where hour, minute and second each need a leading zero.
    engine::Clock::advance(9 * 3600 + 5 * 60 + 3);
    EXPECT_EQ(GXUtils::getSystemYMDHMS(), "20260101090503");
}

TEST(GXUtilsUptime, TheJavaSidesUptimeAsAnInteger) {
    testsupport::TestApp app;
    engine::TestJavaHost host;
    engine::setJavaHost(&host);
    // The second number does not fit in 32 bits, so the conversion has to be 64 bits wide. An
    // empty text and one that is not a number both give 0.
    const std::pair<const char*, int64_t> answers[] = {{"", 0}, {"123456789012", 123456789012}, {"abc", 0}};
    for (const auto& [answer, uptime] : answers) {
        host.scriptText(Action::SystemUptime, answer);
        EXPECT_EQ(GXUtils::getSystemUptime(), uptime) << answer;
    }
    EXPECT_EQ(host.requestsFor(Action::SystemUptime).back().payload, "");
    // The host is local to this test, so it is taken out before it goes out of scope.
    engine::setJavaHost(nullptr);
}

}  // namespace
