/*
 * Starts the framework once: it binds the native callback, creates the utility timer and moves the
 * stored first-run marks on. Other code can call requireStarted to make sure that this has
 * happened. The two marks live in UserDefault and count as true while they are missing.
 */
#include "android/log.h"
#include "engine/Director.h"
#include "engine/files/UserDefault.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsTimer.h"

bool GXUtils::s_isStarted = false;
std::vector<GXUtilsTimer*> GXUtils::s_earlierUtilsTimers;

namespace {

constexpr const char* kFirstRunKey = "isFirstRunAfterInstall";
constexpr const char* kInstallRunKey = "isFirstRunAfterInstall2";

}  // namespace

void GXUtils::start(const char*, unsigned) {
    // Binding comes first and is idempotent, so a start after an engine reset binds again.
    bindNativeCallback();
    if (s_isStarted) return;
    s_isStarted = true;
    // Fades may still run on the earlier timer, so it is kept in the list, where
    // breakEffectVolumeFade also looks, rather than released.
    if (s_utilsTimer) s_earlierUtilsTimers.push_back(s_utilsTimer);
    s_utilsTimer = new GXUtilsTimer();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The first start only clears the install mark, so isFirstRunAfterInstall stays true for that
    // whole run. The second start finds the mark cleared and clears the first-run one.
    if (store->getBoolForKey(kInstallRunKey, true))
        store->setBoolForKey(kInstallRunKey, false);
    else
        store->setBoolForKey(kFirstRunKey, false);
    store->flush();
}

bool GXUtils::isFirstRunAfterInstall() { return engine::UserDefault::getInstance()->getBoolForKey(kFirstRunKey, true); }

bool GXUtils::isInstallRun() { return engine::UserDefault::getInstance()->getBoolForKey(kInstallRunKey, true); }

void GXUtils::onAppResume(bool) {}

bool GXUtils::requireStarted(const char* function) {
    if (s_isStarted) return true;
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", function, "please call ::start");
    // A call before start ends the game's director, not just the call.
    engine::Director::getInstance()->end();
    return false;
}

void GXUtils::resetBridgeAndClickStateForTesting() {
    s_actionCallback = nullptr;
    s_lastActionCallbackType = -1;
    s_lastAnswer = ActionAnswer();
    s_pendingAnswer = ActionAnswer();
    s_hasPendingAnswer = false;
    s_isStarted = false;
    s_permissionListCache.clear();
    s_canClickLastTimeMap.clear();
}
