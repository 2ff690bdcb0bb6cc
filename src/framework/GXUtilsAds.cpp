#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"

bool GXUtils::s_adsDisabled = false;
int GXUtils::s_adsLastPosY = -1;

namespace {

/// The answered pixel count truncated to a whole number; a count out of the int range (or not a number)
/// from a broken answer reads as 0.
float wholePixels(float pixels) {
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    if (!(pixels > -kLimit && pixels < kLimit)) return 0.0f;
    return static_cast<float>(static_cast<int>(pixels));
}

}  // namespace

void GXUtils::showAds(const char* bannerId, char kind, int x, int y, int width, int height, GXAlignment alignment,
                      const engine::Size& size) {
    if (!requireStarted("showAds")) return;
    s_adsLastPosY = y;
    if (s_adsDisabled) return;
    // Negative positions and non-positive sizes are codes for the Java side and travel unchanged.
    const int deviceX = x >= 0 ? design2RuntimeX(static_cast<float>(x), alignment) : x;
    const int deviceY = y >= 0 ? design2RuntimeY(static_cast<float>(y), alignment) : y;
    const int deviceWidth = width > 0 ? design2RuntimeW(static_cast<float>(width)) : width;
    const int deviceHeight = height > 0 ? design2RuntimeH(static_cast<float>(height)) : height;
    gxpayload::send(ACTION_SHOW_ADS, gxpayload::format("%c,%d,%d,%d,%d,%s,%d,%d", kind, deviceX, deviceY, deviceWidth,
                                                       deviceHeight, gxpayload::text(bannerId).c_str(),
                                                       design2RuntimeW(size.width), design2RuntimeH(size.height)));
}

void GXUtils::hideAds() { gxpayload::send(ACTION_HIDE_ADS, ""); }

bool GXUtils::isAdsVisible() { return gxpayload::answers(ACTION_IS_ADS_VISIBLE, "Y"); }

bool GXUtils::isAdsReallyVisible() { return gxpayload::answers(ACTION_IS_ADS_REALLY_VISIBLE, "Y"); }

engine::Size GXUtils::getAdsSize(char kind) {
    float width = 0.0f;
    float height = 0.0f;
    parsePositionString(gxpayload::ask(ACTION_GET_ADS_SIZE, std::string(1, kind)), width, height);
    return engine::Size(runtime2DesignW(wholePixels(width)), runtime2DesignH(wholePixels(height)));
}

int GXUtils::getAdsLastPosY() { return s_adsLastPosY; }

void GXUtils::setAdsDisabled(bool disabled) { s_adsDisabled = disabled; }

bool GXUtils::isAdsDisabled() { return s_adsDisabled; }

bool GXUtils::isAdsRemoved() { return isAdsDisabled(); }

void GXUtils::prepareAdsFullScreen(const char* text) {
    if (!s_adsDisabled) gxpayload::send(ACTION_PREPARE_ADS_FULL_SCREEN, gxpayload::text(text));
}

void GXUtils::showAdsFullScreen() {
    if (!s_adsDisabled) gxpayload::send(ACTION_SHOW_ADS_FULL_SCREEN, "");
}
