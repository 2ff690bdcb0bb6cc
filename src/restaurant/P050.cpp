/*
 * Registers the restaurant page with the loader and builds it from its JSON layout. The loader
 * gets two entry points: one queues the layout and pictures ahead, the other creates the page,
 * whose init settles the soft bounds and then runs the build steps in a fixed order. The soft
 * bounds are static, so pages share them.
 */
#include "restaurant/P050.h"

#include "app/Common.h"
#include "app/GameReset.h"
#include "app/PLoader.h"
#include "app/trkit/TRSnapshotLayer.h"
#include "base/Log.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "state/GameSaveData.h"

namespace {

constexpr float kDefaultBackWidth = 100.0f;
constexpr float kWideLeftBackWidth = 250.0f;
constexpr float kWideRightBackWidth = 300.0f;
constexpr const char* kGuestPopLayer = "guestpop";

}  // namespace

float P050::L_SCREEN_BACK_WIDTH = kDefaultBackWidth;
float P050::R_SCREEN_BACK_WIDTH = kDefaultBackWidth;

void P050::resetForTesting() {
    L_SCREEN_BACK_WIDTH = kDefaultBackWidth;
    R_SCREEN_BACK_WIDTH = kDefaultBackWidth;
    rateGiftAllowed = true;
}

engine::Node* P050::createSceneNode(void* /*data*/) {
    auto* page = new P050();
    page->autorelease();
    page->init();
    return page;
}

void P050::asyncLoadSceneResource() {
    GXLayerJsonPreload* preloader = GXLayerJsonPreload::getInstance();
    preloader->asyncPreload(kLayoutFile, nullptr, {});
    // Decoded on the loader rather than on the main thread while the page is built.
    std::vector<std::string> pictures = storedStylePictures();
    pictures.push_back(TRSnapshotLayer::kBackgroundFile);
    preloader->asyncPreloadPictures(pictures, nullptr, {});
}

bool P050::init() {
    if (!PBase::init()) return false;
    // No branch goes back to 100 on a narrower screen; once set, the wide values stay until
    // resetForTesting.
    if (Common::isWideScreenDevice()) {
        L_SCREEN_BACK_WIDTH = kWideLeftBackWidth;
        R_SCREEN_BACK_WIDTH = kWideRightBackWidth;
    }
    initSceneJson(kLayoutFile);
    // True even when the layout could not be built: initSceneJson returns nothing and only logs
    // that.
    return true;
}

void P050::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!_sceneJson) {
        engine::log("P050: the restaurant layout %s cannot be built", file.c_str());
        return;
    }
    if (engine::Node* guestPop = _sceneJson->getSubNode(kGuestPopLayer)) guestPop->setVisible(false);
    initGiftboxAndRateGift();
    initRole();
    initSceneControl();
    initDailybonus();
    initScrollDecorate();
    initDesk();
    initSeatTouch();
    initOtherScenceEnter();
    // The waiting places have to exist before initWaitGuest puts the waiting guests at them.
    initWaitPos();
    initWaitGuest();
    initEatGuest();
    GameSaveData* state = GameSaveData::getInstance();
    // The first-game pan runs without the decoration button.
    if (state->isNewDay() && state->getIsFirstGame()) hideDecoButton();
}

// Constructed during static initialisation, so the page's two functions reach the loader without a
// call from elsewhere.
static PLoader s_p050Loader(GAME_RESTAURANT, &P050::createSceneNode, &P050::asyncLoadSceneResource);
static PageResetRegistration s_p050Reset(&P050::resetForTesting);
