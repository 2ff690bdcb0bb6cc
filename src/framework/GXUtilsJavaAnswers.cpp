#include <cstring>

#include "base/Value.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXBase.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsTimer.h"
#include "java/JavaBridge.h"
#include "java/JavaProtocol.h"

namespace Answer = engine::JavaAnswerType;

GXUtils::ActionAnswer GXUtils::s_lastAnswer;
GXUtils::ActionAnswer GXUtils::s_pendingAnswer;
bool GXUtils::s_hasPendingAnswer = false;

namespace {

constexpr float kRelayDelaySeconds = 0.1f;

/// What a relayed notification carries as user data.
enum class RelayData {
    DATA_TEXT,         ///< an engine value holding the answer's text
    PLAIN_TEXT,        ///< the rule's own zero-terminated text, no engine value
    STORED_RESULT,     ///< an engine value holding the last answer's result when the relay runs
    PERMISSION_LIST,   ///< an engine value: the last requested permissions when the text is "Y", else ""
};

/// One answer type the bridge handles itself.
struct AnswerRule {
    int type;
    /// Done when the answer arrives; null for nothing.
    void (*atOnce)();
    /// The notification posted 0.1 s later; null for none.
    const char* event;
    RelayData data;
    /// The user data of `RelayData::PLAIN_TEXT`.
    const char* plainText;
    /// Whether framework touches are ended first (a full-screen advert covers the game).
    bool endTouchesFirst;
};

engine::Director* director() { return engine::Director::getInstance(); }

void quit() { director()->end(); }
void pauseSound() { GXUtils::pauseGameSound(); }
void resumeSound() { GXUtils::resumeGameSound(); }
void restartLoopAndSound() {
    director()->startAnimation();
    GXUtils::resumeGameSound();
}
/// The video asked for last has earned its reward; recorded before its close is relayed.
void grantLastRewardVideo() { GXUtils::setRewardVideoGranted(GXUtils::getLastRewardVideoLockKey(), true); }
void silenceAndStopLoop() {
    GXUtils::pauseGameSound();
    director()->stopAnimation();
}

const AnswerRule kAnswerRules[] = {
    {Answer::Quit, quit, nullptr, RelayData::DATA_TEXT, nullptr, false},
    {Answer::RewardVideoGranted, grantLastRewardVideo, "trRewardVideoGrantedNotif", RelayData::DATA_TEXT, nullptr,
     false},
    {Answer::RewardVideoStarted, pauseSound, "trRewardVideoStartedNotif", RelayData::DATA_TEXT, nullptr, true},
    {Answer::RewardVideoClosed, restartLoopAndSound, "trRewardVideoClosedNotif", RelayData::DATA_TEXT, nullptr, false},
    {Answer::MoreGameShown, nullptr, "trMoreGameEvent", RelayData::PLAIN_TEXT, "show", false},
    {Answer::MoreGameClosed, nullptr, "trMoreGameEvent", RelayData::PLAIN_TEXT, "close", false},
    {Answer::MoreGameSelected, nullptr, "trMoreGameEvent", RelayData::PLAIN_TEXT, "selected", false},
    {Answer::ResumeGameSound, resumeSound, nullptr, RelayData::DATA_TEXT, nullptr, false},
    {Answer::ResumeGameSoundToo, resumeSound, nullptr, RelayData::DATA_TEXT, nullptr, false},
    {Answer::PauseGameSound, pauseSound, nullptr, RelayData::DATA_TEXT, nullptr, false},
    {Answer::OfferwallNotification, nullptr, "trOfferwallNotifi", RelayData::STORED_RESULT, nullptr, false},
    // The relay is scheduled before the loop stops, so it runs once the loop runs again.
    {Answer::InterstitialStarted, silenceAndStopLoop, "trInterstitialStartedNotif", RelayData::DATA_TEXT, nullptr,
     true},
    {Answer::InterstitialClosed, restartLoopAndSound, "trInterstitialClosedNotif", RelayData::DATA_TEXT, nullptr,
     false},
    {Answer::InterstitialFailed, nullptr, "trInterstitialFailNotif", RelayData::DATA_TEXT, nullptr, false},
    {Answer::AdsClick, nullptr, "trAdsClick", RelayData::DATA_TEXT, nullptr, false},
    {Answer::FeedListShown, nullptr, "trFeedListShowNotif", RelayData::DATA_TEXT, nullptr, false},
    {Answer::FeedListHidden, nullptr, "trFeedListHideNotif", RelayData::DATA_TEXT, nullptr, false},
    {Answer::PermissionResult, nullptr, "trAndroidPermissionNotif", RelayData::PERMISSION_LIST, nullptr, false},
};

const AnswerRule* findRule(int type) {
    for (const AnswerRule& rule : kAnswerRules)
        if (rule.type == type) return &rule;
    return nullptr;
}

void dispatchValue(const char* event, engine::Value value) {
    director()->getEventDispatcher()->dispatchCustomEvent(event, &value);
}

/// "name,value" becomes the custom event `name` with the value text; no name, no event.
void dispatchNotification(const char* text) {
    const char* comma = std::strchr(text, ',');
    if (!comma || comma == text) return;
    dispatchValue(std::string(text, comma).c_str(), engine::Value(std::string(comma + 1)));
}

}  // namespace

bool GXUtils::handleActionCallback() {
    const AnswerRule* rule = findRule(s_lastAnswer.type);
    if (!rule) return false;
    if (rule->atOnce) rule->atOnce();
    if (rule->event) relayActionAnswer(rule->type, s_lastAnswer.data);
    return true;
}

void GXUtils::relayActionAnswer(int type, const std::string& data) {
    GXUtilsTimer::delayExecute(kRelayDelaySeconds, [type, data](float) {
        const AnswerRule& rule = *findRule(type);
        engine::EventDispatcher* events = director()->getEventDispatcher();
        if (rule.endTouchesFirst) events->dispatchCustomEvent(GXBase::_trEndTouchGXBase);
        switch (rule.data) {
            case RelayData::DATA_TEXT: dispatchValue(rule.event, engine::Value(data)); break;
            case RelayData::PLAIN_TEXT:
                events->dispatchCustomEvent(rule.event, const_cast<char*>(rule.plainText));
                break;
            case RelayData::STORED_RESULT: dispatchValue(rule.event, engine::Value(s_lastAnswer.result)); break;
            case RelayData::PERMISSION_LIST:
                dispatchValue(rule.event, engine::Value(data == "Y" ? permission2Str(s_permissionListCache) : ""));
                break;
        }
    });
}

extern "C" void Java_gx_utils_GXUtils_cppcallback(JNIEnv*, jclass, jint result, jstring data, jint type) {
    const char* text = data ? data : "";
    if (result == engine::JavaResult::PurgeTextures) {
        engine::TextureCache::getInstance()->removeUnusedTextures();
        return;
    }
    if (type == Answer::Notification) {
        dispatchNotification(text);
        return;
    }
    GXUtils::ActionAnswer& answer = GXUtils::s_lastAnswer;
    answer = GXUtils::ActionAnswer{result, type, text};
    const bool handled = GXUtils::handleActionCallback();
    if (!handled && GXUtils::s_actionCallback) {
        GXUtils::s_pendingAnswer = GXUtils::ActionAnswer{result, type, std::move(answer.data)};
        GXUtils::s_hasPendingAnswer = true;
        GXUtils::utilsTimer()->start();
    }
    answer.data.clear();
}

void GXUtils::bindNativeCallback() { engine::bindJavaNativeCallback(&Java_gx_utils_GXUtils_cppcallback); }
