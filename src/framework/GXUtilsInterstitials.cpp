/*
 * Decides when an interstitial is due and sends advert requests to the Java side through
 * gxpayload. The startup, resume and play button entries share one counter, s_chartboostCount, and
 * end in the same showChartboost overload. s_adsDisabled holds back the interstitial check and
 * request, while the cross interstitial, offerwall and feed list calls do not look at it.
 */
#include "android/log.h"
#include "engine/files/UserDefault.h"
#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"

int GXUtils::s_chartboostCount = 0;

namespace {

constexpr const char* kFirstPlayKey = "isFirstPlay";
constexpr const char* kNewAdRuleKey = "IsNewTavroAndroidNativeVersion";
constexpr GXChartboostLocation kPlayButtonLocation = 1;
constexpr GXChartboostLocation kAppResumeLocation = 2;
constexpr int64_t kPlayClickIntervalMs = 3000;

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

}  // namespace

bool GXUtils::isInterstitialReady(GXChartboostLocation) {
    return !s_adsDisabled && gxpayload::answers(ACTION_IS_INTERSTITIAL_READY, "1");
}

void GXUtils::showChartboost(GXChartboostLocation location) {
    if (!s_adsDisabled) gxpayload::send(ACTION_SHOW_INTERSTITIAL, std::to_string(location));
}

void GXUtils::showChartboost(int every, bool force, bool secondForce, GXChartboostLocation location) {
    ++s_chartboostCount;
    // With every at 3, the third counted call goes on to show; either force flag does so at once.
    if (s_chartboostCount != every && !force && !secondForce) return;
    showChartboost(location);
    // The count restarts after a forced request too, and also when s_adsDisabled kept the request
    // from being sent.
    s_chartboostCount = 0;
}

void GXUtils::showChartboostOnAppStartup(bool skip, bool force, bool secondForce, int every) {
    // Returns before counting, so a first run or a skipped startup does not bring the next advert
    // closer.
    if (isFirstRunAfterInstall() || skip) return;
    showChartboost(every, force, secondForce, kPlayButtonLocation);
}

void GXUtils::showChartboostOnAppResume(bool force, bool secondForce, int every) {
    showChartboost(every, force, secondForce, kAppResumeLocation);
}

void GXUtils::showChartboostOnPlayButton(bool, bool force, bool secondForce, int every) {
    // A press 3000 ms or less after the last accepted one is dropped before it can count or use up
    // the first play.
    if (!canClick("playClick", kPlayClickIntervalMs)) return;
    // The first accepted press clears the stored flag, shows nothing and is not counted.
    if (store()->getBoolForKey(kFirstPlayKey, true)) {
        store()->setBoolForKey(kFirstPlayKey, false);
        store()->flush();
        return;
    }
    showChartboost(every, force, secondForce, kPlayButtonLocation);
}

void GXUtils::showTavroCrossInterstitial() {
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", "showTavroCrossInterstitial",
                        "GXUtils::showTavroCrossInterstitial Play Ads");
    gxpayload::send(ACTION_CROSS_INTERSTITIAL, "");
}

void GXUtils::setChartboostParentControlEnabled() { gxpayload::send(ACTION_CHARTBOOST_PARENT_CONTROL, ""); }

bool GXUtils::isOfferwallReady() { return gxpayload::answers(ACTION_IS_OFFERWALL_READY, "1"); }

void GXUtils::showOfferwall() { gxpayload::send(ACTION_SHOW_OFFERWALL, ""); }

void GXUtils::checkOfferwallRewardOnStartup() { gxpayload::send(ACTION_CHECK_OFFERWALL_REWARD, ""); }

void GXUtils::showFeedList(float x, float y, float width, float height) {
    gxpayload::send(ACTION_SHOW_FEED_LIST, gxpayload::format("%.2f|||%.2f|||%.2f|||%.2f", x, y, width, height));
}

void GXUtils::hideFeedList() { gxpayload::send(ACTION_HIDE_FEED_LIST, ""); }

void GXUtils::setTavroNativeAndroidVersion(int version) {
    // The flag is written on "Y" alone; other answers leave the stored value, which
    // isUseNewAndroidAdRule reads, as it was.
    if (gxpayload::answers(ACTION_DECLARE_NATIVE_VERSION, "Y", gxpayload::format("%d", version)))
        store()->setIntegerForKey(kNewAdRuleKey, 1);
}

bool GXUtils::isUseNewAndroidAdRule() { return store()->getIntegerForKey(kNewAdRuleKey, 0) == 1; }
