/*
 * Measures the screen with a separate case for very wide windows, where the fixed design size,
 * centred horizontally, replaces the engine's own visible area.
 */
#include "app/Common.h"

#include <algorithm>

#include "app/DesignSize.h"
#include "engine/Director.h"

TRAudioControllerT<SoundTemplate> Common::sound;
float g_fScaleFeed = 1.0f;

namespace {
constexpr float kWideRatio = 1.7977778f;
constexpr float kWidePixelSizeAdjustment = 0.708f;
}  // namespace

bool Common::isWideScreenDevice() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float shortSide = std::min(window.width, window.height);
    // Comparing long side to short makes orientation irrelevant, and the first test prevents a
    // division by zero. 2400 x 1080 gives 2.22 and is wide; 1920 x 1080 gives 1.778 and is not.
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

float& Common::GetPixelSizeAdjustment() {
    // Recomputed on every call, so a value written through the returned reference lasts only until
    // the next one.
    g_fScaleFeed = isWideScreenDevice() ? kWidePixelSizeAdjustment : 1.0f;
    return g_fScaleFeed;
}
