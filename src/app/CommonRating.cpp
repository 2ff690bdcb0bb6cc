#include <rapidjson/document.h>

#include "app/Common.h"
#include "config/CommonTemplate.h"
#include "engine/files/UserDefault.h"
#include "framework/GXJavaActions.h"

namespace {

constexpr const char* kReviewedKey = "Is_Reviewed_Store";
constexpr const char* kFirstRateShownKey = "first_rate_show";
constexpr const char* kStoreUrlSetting = "Google:THIS_APP_STORE_URL";
constexpr int kDefaultCloseButtonSeconds = 7;

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

/// The application's store link from the app settings.
std::string storeUrl() {
    const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::find(kStoreUrlSetting);
    return row ? row->settingValue : std::string();
}

/// The Java side's rating-gift settings, asked afresh; a document that is not an object when the text does
/// not parse as one.
rapidjson::Document rateButtonConfig() {
    const std::string text = GXUtils::callaction_retstr(ACTION_GET_RATE_BUTTON_CONFIG, "");
    rapidjson::Document config;
    config.Parse(text.c_str(), text.size());
    if (config.HasParseError()) config.SetNull();
    return config;
}

}  // namespace

bool Common::isRate5() { return store()->getBoolForKey(kReviewedKey, false); }

void Common::setRate5(bool rated) { store()->setBoolForKey(kReviewedKey, rated); }

void Common::showFirstTimeRate() {
    if (store()->getIntegerForKey(kFirstRateShownKey, 0) != 0) return;
    GXUtils::firstTimeRating(nullptr, "", storeUrl().c_str());
    store()->setIntegerForKey(kFirstRateShownKey, 1);
    store()->flush();
}

void Common::directJumpRate() { GXUtils::openURL(storeUrl().c_str(), false); }

bool Common::isShow5RateButton() {
    const rapidjson::Document config = rateButtonConfig();
    if (!config.IsObject()) return false;
    const auto member = config.FindMember("ifButtShow");
    return member != config.MemberEnd() && member->value.IsTrue();
}

bool Common::isShowRateSkeleton() { return !isRate5() && isShow5RateButton(); }

int Common::get5StarsRateCloseButtonTime() {
    const rapidjson::Document config = rateButtonConfig();
    if (!config.IsObject()) return kDefaultCloseButtonSeconds;
    const auto member = config.FindMember("buttCloseCountdown");
    // A member that is not an integer (a text, a fraction, a number beyond int) counts as missing.
    return member != config.MemberEnd() && member->value.IsInt() ? member->value.GetInt()
                                                                 : kDefaultCloseButtonSeconds;
}
