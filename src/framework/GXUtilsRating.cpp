#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"

using gxpayload::text;

void GXUtils::callRating(bool now, const char* first, const char* second, const char* storeLink, bool flag) {
    gxpayload::send(now ? ACTION_RATING_NOW : ACTION_RATING_MAY_SKIP,
                    gxpayload::join({text(first), text(second), text(storeLink), gxpayload::flag(flag)}, ","));
}

void GXUtils::checkRatingOnStartup(const char* first, const char* second, const char* storeLink, bool flag) {
    callRating(false, first, second, storeLink, flag);
}

void GXUtils::promptForRating(const char* first, const char* second, const char* storeLink, bool flag) {
    callRating(true, first, second, storeLink, flag);
    umengEvent0("initiativeRate");
}

void GXUtils::firstTimeRating(const char* first, const char* second, const char* storeLink) {
    const std::string channel = getTavroChannel();
    if (channel == "GOOGLE_PLAY" || channel == "CAFE_BAZAAR")
        gxpayload::send(ACTION_FIRST_TIME_RATING, gxpayload::join({text(first), text(second), text(storeLink)}, ","));
    else
        callRating(false, first, second, storeLink, false);
}

void GXUtils::setRateClickCallbackEnabled(bool enabled) {
    gxpayload::send(ACTION_RATE_CLICK_CALLBACK, gxpayload::flag(enabled));
}
