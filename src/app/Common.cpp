#include "app/Common.h"

#include <algorithm>

#include "engine/Director.h"
#include "framework/GXUtils.h"

TRAudioControllerT<SoundTemplate> Common::sound;

namespace {
constexpr float kWideRatio = 1.7977778f;
constexpr float kDesignWidth = 1363.0f;
constexpr float kDesignHeight = 768.0f;
}  // namespace

bool Common::isWideScreenDevice() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float shortSide = std::min(window.width, window.height);
    return shortSide > 0.0f && std::max(window.width, window.height) / shortSide > kWideRatio;
}

engine::Size Common::getVisibleSize() {
    if (isWideScreenDevice()) return engine::Size(kDesignWidth, kDesignHeight);
    return engine::Director::getInstance()->getVisibleSize();
}

engine::Vec2 Common::getVisibleOrigin() {
    engine::Director* director = engine::Director::getInstance();
    if (isWideScreenDevice()) return engine::Vec2((director->getWinSize().width - kDesignWidth) * 0.5f, 0.0f);
    return director->getVisibleOrigin();
}

void Common::showAds(bool raised) {
    if (GXUtils::isAdsRemoved()) return;
    GXUtils::showAds("", '5', -2, raised ? -1 : -2, 0, 0, 0, engine::Size(0, 0));
}
