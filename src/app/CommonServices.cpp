/*
 * Forwards the game's ad, sign-in button and click-check requests to GXUtils with this app's fixed
 * codes, and reads the language and the common sounds from the config tables. The banner calls end
 * in one overload that stops when ads are removed.
 */
#include "app/Common.h"
#include "config/ConfigLanguageSetting.h"
#include "framework/GXJavaActions.h"

namespace {

/// The banner's kind character and its x code.
constexpr char kBannerKind = '5';
constexpr int kBannerX = -2;
constexpr int kBannerRaisedY = -1;
constexpr int kBannerLoweredY = -2;

constexpr const char* kSceneClickKey = "SCENCE_CLICK";
constexpr int64_t kSceneClickMs = 1000;

}  // namespace

bool Common::isChinese() { return ConfigLanguageSetting::instance()->getCurLanguage() == 1; }

bool Common::isAdsRemoved() { return GXUtils::isAdsRemoved(); }

void Common::showAds(bool raised) {
    if (isAdsRemoved()) return;
    GXUtils::showAds("", kBannerKind, kBannerX, raised ? kBannerRaisedY : kBannerLoweredY, 0, 0, 0,
                     engine::Size(0, 0));
}

// Repeats the banner's last height: a last y of -1 asks for the raised banner again, and another
// value, -2 included, asks for the lowered one.
void Common::showAds() { showAds(GXUtils::getAdsLastPosY() == kBannerRaisedY); }

engine::Size Common::getAdsSize() { return GXUtils::getAdsSize(kBannerKind); }

// The kind is fixed at 1, and the location, first here, goes last in the call.
void Common::showChartBoost(GXChartboostLocation location, bool force, bool flag) {
    GXUtils::showChartboost(1, force, flag, location);
}

void Common::showChartBoostOnPlayButton(bool ignored) { GXUtils::showChartboostOnPlayButton(ignored, true, true, 1); }

void Common::showHuaweiSignInButton() { GXUtils::callaction_void(ACTION_SHOW_SIGN_IN_BUTTON, ""); }

void Common::hideHuaweiSignInButton() { GXUtils::callaction_void(ACTION_HIDE_SIGN_IN_BUTTON, ""); }

bool Common::isCanClickObj() { return GXUtils::canClick(kSceneClickKey, kSceneClickMs); }

void Common::loadCommonEffect() {
    // A copy: the table's group list is shared by every caller of `Lis`.
    const std::vector<const SoundTemplate*> rows = ConfigDataTemplate<SoundTemplate>::Lis("Common");
    for (const SoundTemplate* row : rows) sound.preloadOne(row->key());
}
