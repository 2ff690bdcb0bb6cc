// The day entry: the daily bonus on a new day, otherwise the ordinary entry (guest arrivals, the dish handed
// back, the rating prompt, the dress-up greeting, the side page's hand-over and the "new" badges).

#include <iterator>

#include "app/Common.h"
#include "app/TRLocalNotification.h"
#include "characters/Heart.h"
#include "characters/Model.h"
#include "engine/actions/InstantActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/UserDefault.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"
#include "ui/Interaction.h"

namespace {

constexpr float kHeroineLoopDelay = 5.0f;
constexpr float kFirstGameHeroineLoopDelay = 15.0f;
constexpr float kFirstGameAfterBonusLoopDelay = 8.0f;
constexpr float kGreetingDelay = 0.3f;
constexpr const char* kGreetingAnimations[] = {"aniWow", "aniLookup", "aniNod", "aniSmile", "aniHair"};
constexpr const char* kRatingAskedKey = "playerSurveyAge";
constexpr const char* kAmazonChannel = "AMAZON";
constexpr int kBadgeShowKind = 3;
constexpr int kBadgeIdleKind = 0;
constexpr int kBadgeParticleZOrder = 999999;

/// Side pages whose hearts the stars dialog pays on the page itself.
bool paysOnItsPage(GameNumber page) {
    return page == GAME_DRESS_UP_ROOM || page == GAME_FIND_DIFFERENCES || page == GAME_SORT_FOOD ||
           page == GAME_SET_THE_TABLE;
}

}  // namespace

// Chooses one of three ways in. A new day in the first game only starts the camera move; any other
// new day opens the daily bonus, and onDailybonusClosed finishes the entry; on the same day
// doEnter runs at once.
void P050::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    GameSaveData* state = GameSaveData::getInstance();
    if (state->isNewDay()) {
        hideDecoButton();
        if (_decoButton) _decoButton->setEnabled(false, true);
        // Taps on the page's doors stay off until doEnter turns them on again, which on a new day
        // happens only after the bonus.
        canClick = false;
        if (state->getIsFirstGame()) {
            moveMainScence(true);
            return;
        }
        cameraMoving = true;
        lastSceneX = sceneX();
        // While this is false, onRewardVideoClosed passes closed videos on to the bonus dialog as
        // well.
        dailyBonusClosed = false;
        showDailybonusDialog();
        return;
    }
    lastSceneX = sceneX();
    if (state->getIsFirstGame()) {
        startHeroineIdeaLoop(kFirstGameHeroineLoopDelay);
        moveMainScence(false);
        // Cleared only after the first-game branch has been chosen, so the longer wait of 15
        // seconds before the heroine's first idea is used once.
        state->setIsFirstGame(false);
    } else {
        startHeroineIdeaLoop(kHeroineLoopDelay);
    }
    doEnter(false);
}

// Completes the entry that onEnterTransitionDidFinish left open. The closed mark is set first, so
// that later videos no longer reach the dialog. A first game waits 8 seconds for the heroine's
// idea, later ones 5.
void P050::onDailybonusClosed() {
    dailyBonusClosed = true;
    GameSaveData* state = GameSaveData::getInstance();
    if (state->getIsFirstGame()) {
        startHeroineIdeaLoop(kFirstGameAfterBonusLoopDelay);
        state->setIsFirstGame(false);
    } else {
        startHeroineIdeaLoop(kHeroineLoopDelay);
    }
    showDecoButton();
    doEnter(true);
}

void P050::onExit() {
    PBase::onExit();
    GXUtils::hideMoreGameButton();
    // The voice may end after the page is gone.
    if (servingVoiceId >= 0) engine::AudioEngine::setFinishCallback(servingVoiceId, nullptr);
    // A voice id of -1 means that no voice is running, which is why the test above accepts 0 as a
    // real id.
    servingVoiceId = -1;
}

// The heroine is held by a handle that can be empty, in which case no loop is started.
void P050::startHeroineIdeaLoop(float delay) {
    if (Model* heroine = heroineModel.get()) heroine->startPopMirraIdeaBubbleLoop(delay, true);
}

// The common end of both ways in. After the bonus it only calls a guest and shows the badges;
// otherwise it also settles what the last page left behind: a dish, the rating step, the greeting
// and unpaid hearts.
void P050::doEnter(bool afterBonus) {
    if (_sceneJson) _sceneJson->playAllAnimation(false, true, nullptr, nullptr);
    GameSaveData* state = GameSaveData::getInstance();
    state->setNeedIconName("");
    canClick = true;
    sceneInertiaOn = true;
    if (afterBonus) {
        // A positive value is used as it is, so the guest comes after two seconds. The 0 in the
        // other branch makes randomNpc draw a wait of 5 to 10 seconds.
        randomNpc(2);
    } else {
        randomNpc(0);
        if (state->getIsCompleteMiniGame()) {
            // Cleared before the dish is handed over, so the next entry does not serve it a second
            // time. A game started from the recipe book has no waiting desk, so only its mark is
            // removed.
            state->setIsCompleteMiniGame(false);
            if (state->getIsMiniGameFromRecipe()) state->setIsMiniGameFromRecipe(false);
            else addFoodToDish(state->getSaveSelGameDeskIndex());
        } else {
            runRatingPromptStep();
            state->setIsMiniGameFromRecipe(false);
        }
        // This mark is also used up at once, so the heroine greets only on the first entry after
        // it was set.
        if (state->getIsP001BackMain()) {
            state->setIsP001BackMain(false);
            runActionDelay(kGreetingDelay, [this] { greetFromDressUp(); });
        }
        createHeart();
    }
    showNewBadges();
    scheduleUpdate();
}

// Runs when no small game was finished. Nothing happens unless the last page was a real side page,
// and resetting it to GAME_NONE limits the step to one run per visit.
void P050::runRatingPromptStep() {
    GameSaveData* state = GameSaveData::getInstance();
    const GameNumber last = state->getLastGameNumber();
    if (last == GAME_WELCOME || last == GAME_RESTAURANT || last == GAME_NONE) return;
    state->setLastGameNumber(GAME_NONE);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Despite its name, the key holds a yes or no: whether this step has run before. The first
    // time it is missing and reads as false, so notifications are registered; from the second time
    // on the rating is shown.
    if (store->getBoolForKey(kRatingAskedKey, false)) {
        Common::showFirstTimeRate();
        return;
    }
    // Stored before the channel check, so on the Amazon channel the first pass does nothing
    // visible and the second one already asks for a rating.
    store->setBoolForKey(kRatingAskedKey, true);
    if (GXUtils::getTavroChannel() == kAmazonChannel) return;
    Common::sound.play("Common:popup");
    GXUtils::umengEvent0("byNotification");
    TRLocalNotification::registerNotification();
}

// Pays the hearts that a side page handed over, then wipes the record. If the page has already
// stored them, only the wiping is done. A page outside paysOnItsPage or a count of zero leaves the
// record untouched.
void P050::createHeart() {
    GameSaveData* state = GameSaveData::getInstance();
    const GameNumber page = state->getSaveGameNumber();
    const int hearts = state->getSaveGameHeartCnt();
    if (page == GAME_NONE || hearts <= 0 || !paysOnItsPage(page)) return;
    // Offline the stars dialog leaves its stars here, and a small game stores its own in its close callback.
    if (!state->getSaveGameHeartPaid()) {
        // Without a counter to pay through, the hand-over waits for the next entry.
        if (!_heart) return;
        _heart->addHeartCnt(hearts, true);
    }
    // All three values are reset together after the payment; a count left behind would be paid
    // again at the next entry.
    state->setSaveGameNumber(GAME_NONE);
    state->setSaveGameHeartCnt(0);
    state->setSaveGameHeartPaid(false);
}

void P050::greetFromDressUp() {
    Common::sound.play("Common:068");
    Common::sound.play("Common:016");
    if (Model* heroine = heroineModel.get())
        heroine->playSpecialAnimation(kGreetingAnimations[GXUtils::randomInt(std::size(kGreetingAnimations))], true);
    engine::Node* spot = _sceneJson ? _sceneJson->getSubNode("mirra_heart_node") : nullptr;
    sparkleAt(spot, "particles/magic.plist");
    sparkleAt(spot, "particles/deco005.plist");
}

void P050::showNewBadges() {
    if (!_sceneJson) return;
    GameSaveData* state = GameSaveData::getInstance();
    if (state->isHaveNewRecipe()) showNewBadge(_sceneJson->getSubNode("008menu"), "recipe_new");
    if (state->isHaveNewImage()) showNewBadge(_sceneJson->getSubSprite("album"), "album_new");
}

void P050::showNewBadge(engine::Node* holder, const char* badge) {
    engine::Node* mark = holder ? holder->getChildByName(badge) : nullptr;
    if (!mark) return;
    // The badge may be gone when the show animation ends, so the callback holds a weak handle and
    // starts the idle motion only if the node still exists.
    GXWeakNode weakMark(mark);
    Interaction::show(mark, kBadgeShowKind, 0.5f, 1.0f, 0.3f, nullptr, engine::CallFunc::create([weakMark] {
                          if (engine::Node* shown = weakMark.get()) Interaction::idle(shown, kBadgeIdleKind, 0, 1, nullptr);
                      }));
    sparkleAt(mark, "particles/icon.plist");
    const float doorX = worldPositionOf(holder).x;
    // The scene scrolls sideways, so the sound is played only if the door lies within the visible
    // width. A badge off screen appears silently.
    if (doorX >= _visibleRect.getMinX() && doorX <= _visibleRect.getMaxX()) Common::sound.play("Common:078");
}
