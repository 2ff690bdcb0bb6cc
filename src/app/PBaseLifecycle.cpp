/*
 * Ties the page to the scene's life: it listens for the rating and reward video events while the
 * page is entered, and starts the visible part of the page once the transition is over. At that
 * point the HUD, ads, music and entry event come first, then a mini game starts its dish. On exit
 * the page's number is stored as the last game, the listeners go and the ads are hidden.
 */
#include "app/PBase.h"

#include "app/Common.h"
#include "characters/Heart.h"
#include "characters/MainGuestNeed.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "framework/GXButton.h"
#include "framework/GXSkeletonDataCache.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"

namespace {

constexpr const char* kRateClosedEvent = "tr5StarsRateClosedNotif";
constexpr const char* kRewardVideoClosedEvent = "trRewardVideoClosedNotif";
/// The HUD items fly in this long after the transition.
constexpr float kEntryHudDelay = 0.5f;
constexpr float kGuestNeedDelay = 1.5f;
constexpr float kCachePurgeDelay = 0.1f;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

void PBase::onEnter() {
    GXLayer::onEnter();
    addListeners();
}

void PBase::addListeners() {
    // Old listeners go first, so adding them again cannot make one event call the page twice.
    removeListeners();
    _rateClosedListener = dispatcher()->addCustomEventListener(kRateClosedEvent, [this](engine::EventCustom*) {
        on5StarsRateClosed();
    });
    _rewardVideoClosedListener =
        dispatcher()->addCustomEventListener(kRewardVideoClosedEvent, [this](engine::EventCustom*) {
            const std::string key = GXUtils::getLastRewardVideoLockKey();
            onRewardVideoClosed(key, GXUtils::isRewardVideoGranted(key));
        });
}

void PBase::removeListeners() {
    // Goes over the addresses of the fields so that each is also set to null, which makes a second
    // call harmless. The callbacks hold `this` and must not outlast the page.
    for (engine::EventListenerCustom** listener : {&_rateClosedListener, &_rewardVideoClosedListener}) {
        if (*listener) dispatcher()->removeEventListener(*listener);
        *listener = nullptr;
    }
}

void PBase::onEnterTransitionDidFinish() {
    GXLayer::onEnterTransitionDidFinish();
    showEntryHud();
    setMirraBubbleIcon();
    showGameAds();
    playGameBgMusic();
    sendEntryEvent();
    if (isMiniGame()) startDishEntry();
    // Runs shortly after the entry work, when assets still in use by the new page are referenced
    // and those left over from the previous one can be dropped.
    runActionDelay(kCachePurgeDelay, [] {
        GXSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        engine::Director::getInstance()->purgeCachedData();
    });
}

void PBase::showEntryHud() {
    const GameNumber number = getGameNumber();
    if (number == GAME_WELCOME || number == GAME_RESTAURANT) return;
    // The album's tutorial introduces the camera itself.
    const bool withCamera = number != GAME_PHOTO_ALBUM || !GameSaveData::getInstance()->isFirstGameP004Tech();
    // Entries may be null, for a missing widget or a camera held back; showCommonButton skips
    // them.
    for (GXBase* item : {static_cast<GXBase*>(_heart), getLevelWidget(), static_cast<GXBase*>(_homeButton),
                         withCamera ? static_cast<GXBase*>(_cameraButton) : nullptr})
        showCommonButton(item, kEntryHudDelay, kButtonActionFlyIn);
}

void PBase::sendEntryEvent() const {
    const std::string key = getUmengKeyMiniGameIn();
    if (!key.empty()) GXUtils::umengEvent1(isLockMiniGameIn() ? "gameIn_pack" : "gameIn_free", key.c_str());
}

void PBase::startDishEntry() {
    GameSaveData::getInstance()->clearIndexBranchRecipeList(getGameNumber());
    // Without a guest need the game starts right away. Otherwise the guest's wish is shown first,
    // and startGame is not called from here.
    if (!_guestNeed) {
        startGame();
        return;
    }
    _guestNeed->setVisible(true);
    _guestNeed->showGuestNeed(kGuestNeedDelay);
}

void PBase::onExit() {
    GameSaveData::getInstance()->setLastGameNumber(getGameNumber());
    removeListeners();
    GXLayer::onExit();
    GXUtils::hideAds();
}
