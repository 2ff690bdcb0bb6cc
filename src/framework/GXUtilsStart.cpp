#include "android/log.h"
#include "engine/files/UserDefault.h"
#include "framework/GXJavaActions.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsTimer.h"

bool GXUtils::s_isStarted = false;
std::vector<AndroidPermission> GXUtils::s_permissionListCache;

namespace {

constexpr const char* kFirstRunKey = "isFirstRunAfterInstall";
constexpr const char* kInstallRunKey = "isFirstRunAfterInstall2";

}  // namespace

void GXUtils::start(const char*, unsigned) {
    // Binding comes first and is idempotent, so a start after an engine reset binds again.
    bindNativeCallback();
    if (s_isStarted) return;
    s_isStarted = true;
    // The timer made at first need stays the utility timer: the keys of fades started before this point
    // must still name their timer.
    utilsTimer();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (store->getBoolForKey(kInstallRunKey, true))
        store->setBoolForKey(kInstallRunKey, false);
    else
        store->setBoolForKey(kFirstRunKey, false);
    store->flush();
}

bool GXUtils::isFirstRunAfterInstall() { return engine::UserDefault::getInstance()->getBoolForKey(kFirstRunKey, true); }

bool GXUtils::isInstallRun() { return engine::UserDefault::getInstance()->getBoolForKey(kInstallRunKey, true); }

std::string GXUtils::permission2Str(const std::vector<AndroidPermission>& permissions) {
    std::string text;
    for (const AndroidPermission permission : permissions) {
        if (!text.empty()) text += ",";
        text += std::to_string(static_cast<int>(permission));
    }
    return text;
}

void GXUtils::requestAndroidPermission(const std::vector<AndroidPermission>& permissions) {
    s_permissionListCache = permissions;
    const std::string text = permission2Str(permissions);
    callaction_void(ACTION_REQUEST_ANDROID_PERMISSION, text.c_str());
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "GXUtils Request Android Permission : %s.", text.c_str());
}

void GXUtils::requestAndroidPermission(AndroidPermission permission) {
    requestAndroidPermission(std::vector<AndroidPermission>{permission});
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
