/*
 * Decides which interstitials a page change brings and keeps the cooking-time values in
 * GameSaveData. The interstitial counter lives across changes, as it is static, while the start
 * time and the long-game flag live in the saved state. A video-ad pause is ended by an event,
 * which the loading layer listens for while it is on stage.
 */
#include "app/Common.h"
#include "app/Loading.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"

namespace {
/// A cooking game that ran longer than this many seconds sets the long-game flag.
constexpr int kLongGameSeconds = 9;
}  // namespace

void Loading::showInterstitials() {
    if (Common::isNeedShowCharboost(_gameNumber)) {
        engine::log("kelmar--------->mini game in");
        ++s_interstitialCount;
        GXUtils::showTavroCrossInterstitial();
    }
    if (_gameNumber != GAME_RESTAURANT || GameSaveData::getInstance()->getLastGameNumber() == GAME_WELCOME) return;
    // The counter must pass 2: with 1 or 2 counted pages the restaurant shows the cross
    // interstitial, with 3 it shows the other kind and counting restarts at 0.
    if (s_interstitialCount > kInterstitialCountLimit) {
        engine::log("kelmar--------->showChartBoost");
        s_interstitialCount = 0;
        Common::showChartBoost(kRestaurantInterstitialLocation, false, false);
    } else {
        engine::log("kelmar--------->showTavroCrossInterstitial");
        GXUtils::showTavroCrossInterstitial();
    }
}

void Loading::setGameTime() {
    GameSaveData* save = GameSaveData::getInstance();
    const int seconds = static_cast<int>(GXUtils::millisecond() / 1000);
    const bool dishStart = _gameNumber >= GAME_TOAST && _gameNumber <= GAME_FRUIT_SLUSH;
    if (save->getIsMiniGame()) {
        save->setIsMiniGame(false);
        // Compared before a new dish overwrites the start time. With a start of 100, a change at
        // 109 leaves the flag alone and one at 110 sets it.
        if (seconds - save->getGameStartTime() > kLongGameSeconds) save->setIsGame90s(true);
        if (dishStart) save->setGameStartTime(seconds);
    } else if (dishStart) {
        save->setGameStartTime(seconds);
    } else {
        save->setGameStartTime(0);
        save->setIsGame90s(false);
    }
}

void Loading::playVideoAds(bool wait) {
    if (!m_isShowChartBoost) return;
    GXUtils::showTavroCrossInterstitial();
    if (!wait) return;
    s_videoAdsPlaying = true;
    // The video's own close may never come: the page goes on by itself.
    runActionDelay(kVideoAdsWaitSeconds, [] {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kVideoClosedEvent);
    });
}

bool Loading::shouldDisplayVideoAds() {
    GameSaveData* save = GameSaveData::getInstance();
    const bool requested = save->getIsShowCharboost();
    // Cleared whatever the result, so a request made while the video-ad pause is enabled is used
    // up too.
    save->setIsShowCharboost(false);
    return requested && !m_isShowChartBoost;
}

bool Loading::isVideoAdsBlockLoading(GameNumber /*gameNumber*/) { return false; }
