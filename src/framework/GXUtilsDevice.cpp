/*
 * Answers questions about the device and its surroundings, partly by asking the Java side through
 * gxpayload and partly with fixed values. The model checks start from getDeviceType, which keeps
 * the first non-empty answer in a static string. Three of them also keep their yes or no in an
 * integer, through cached. The network, localized text and back key queries ask afresh at each
 * call.
 */
#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"

std::string GXUtils::s_deviceType;
// Any value but 0 and 1 means not compared yet, so -2 and -1 serve alike.
int GXUtils::s_isIPhone5 = -2;
int GXUtils::s_isLowPerformanceDevice = -2;
int GXUtils::s_isIosLowPerformanceDevice = -1;

namespace {

bool isOneOf(const std::string& type, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (type == name) return true;
    return false;
}

/// The comparison, made once: `cache` holds 0 or 1 after the first call and anything else before it.
bool cached(int& cache, bool (*compare)(const std::string&)) {
    if (cache != 0 && cache != 1) cache = compare(GXUtils::getDeviceType()) ? 1 : 0;
    return cache == 1;
}

}  // namespace

std::string GXUtils::getDeviceType() {
    // An empty answer is not kept, so the next call asks again.
    if (s_deviceType.empty()) s_deviceType = gxpayload::ask(ACTION_GET_DEVICE_TYPE);
    return s_deviceType;
}

bool GXUtils::isIPhone5() {
    return cached(s_isIPhone5, [](const std::string& type) { return type == "iPhone5"; });
}

// A prefix test, so "iPhone5" passes here, while the low performance checks take the exact name
// "iPhone".
bool GXUtils::isSmallScreen() { return startWith(getDeviceType(), "iPhone"); }

bool GXUtils::isLowPerformanceDevice() {
    return cached(s_isLowPerformanceDevice,
                  [](const std::string& type) { return type == "iPhone" || startWith(type, "Android"); });
}

bool GXUtils::isIosLowPerformanceDevice() {
    return cached(s_isIosLowPerformanceDevice, [](const std::string& type) { return isOneOf(type, {"iPad1", "iPhone"}); });
}

bool GXUtils::isIosLowPerformanceDeviceIPad2() { return isOneOf(getDeviceType(), {"iPhone", "iPad1", "iPad2"}); }

bool GXUtils::isIosLowPerformanceDeviceIPad2Mini1() {
    return isOneOf(getDeviceType(), {"iPhone", "iPad1", "iPad2", "iPadMini1"});
}

float GXUtils::getDeviceOSVersion() { return 0.0f; }

std::string GXUtils::getDeviceOSFullname() { return gxpayload::ask(ACTION_GET_OS_FULL_NAME); }

std::string GXUtils::getAnalyticsDeviceType() { return gxpayload::ask(ACTION_GET_ANALYTICS_DEVICE_TYPE); }

std::string GXUtils::getDeviceOrientation() { return "0"; }

std::string GXUtils::getStatusBarOrientation() { return "0"; }

bool GXUtils::isIosRetina() { return true; }

int GXUtils::getIOSDisplayScaleTimes() { return 1; }

bool GXUtils::isNetworkAvailable() { return gxpayload::answers(ACTION_IS_NETWORK_AVAILABLE, "Y"); }

bool GXUtils::isWifiNetworkAvailable() { return gxpayload::answers(ACTION_IS_WIFI_AVAILABLE, "Y"); }

bool GXUtils::backPressed() {
    const std::string answer = gxpayload::ask(ACTION_BACK_PRESSED);
    // Only the first character counts: "1" and "10" both give true, and an empty answer gives
    // false.
    return !answer.empty() && answer[0] == '1';
}

std::string GXUtils::getSystemLanguage() { return "EN"; }

std::string GXUtils::getLocalizedString(const char* key) {
    return gxpayload::ask(ACTION_GET_LOCALIZED_STRING, gxpayload::text(key));
}
