/*
 * Plays the pet list's entrance and passes the tapped pet's layout name to the next page. The
 * entrance depends on a static flag that outlives the page, so only the first entry of a run
 * starts with the list at its far end and scrolls it back. The name travels as a heap text whose
 * ownership goes over with a successful page change.
 */
#include "pages/P002.h"

#include <cstring>
#include <new>

#include "app/Common.h"
#include "app/GameReset.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXScrollLayer.h"

namespace {

constexpr const char* kLayoutFile = "game/json/p002_select.json";
constexpr const char* kPetListName = "petListView";
constexpr float kMoveInSeconds = 0.3f;
const engine::Vec2 kMoveInOffset(0.0f, -200.0f);
constexpr float kMoveInDelay = 0.2f;
/// The first entry's show of the list scrolling back from its end.
constexpr float kScrollBackPause = 0.7f;
constexpr float kScrollBackSeconds = 0.5f;
constexpr const char* kButtonSound = "Common:button";

}  // namespace

bool P002::s_firstLoad = true;

void P002::resetForTesting() { s_firstLoad = true; }

engine::Node* P002::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P002();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P002::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P002::getGameNumber() const { return GAME_PET_CHOICE; }

bool P002::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    return true;
}

void P002::initSceneJson(const std::string& file) { PBase::initSceneJson(file); }

void P002::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    GXScrollLayer* list = _sceneJson ? _sceneJson->getSubScrollLayer(kPetListName) : nullptr;
    if (!list) {
        engine::log("P002: layout has no \"%s\"", kPetListName);
        return;
    }
    // Copied because the flag is cleared before the slide-in starts, while the scroll back after
    // it still has to know.
    const bool firstLoad = s_firstLoad;
    if (firstLoad) {
        s_firstLoad = false;
        list->setPositionX(list->getMinPosition());
        list->setFirstPageLoaded(true);
    }
    // The slide-in ends at 0.2 + 0.3 = 0.5 s and the scroll back runs from 0.7 to 1.2 s. A pause
    // shorter than 0.5 s would let two moves drive the list's position at once.
    list->runActionMoveIn(kMoveInSeconds, kMoveInOffset, kMoveInDelay);
    if (firstLoad)
        list->runAction(engine::Sequence::create(engine::DelayTime::create(kScrollBackPause),
                                                 engine::MoveTo::create(kScrollBackSeconds, list->getSavedPosition())));
}

void P002::onPetButtonClick(engine::Node* node, GXTouchEvent* /*event*/) {
    Common::sound.play(kButtonSound);
    const char* name = _sceneJson ? _sceneJson->getSubKeyByNode(node) : nullptr;
    if (!name) {
        engine::log("P002: the tapped pet button is not in the page layout");
        return;
    }
    // The text must outlive this page, so the next one gets its own copy, with one byte more for
    // the terminator: "Pet_3" takes 6. It must come from new[], since P003::createSceneNode frees
    // it with delete[] when it cannot make its page.
    char* handedOver = new char[std::strlen(name) + 1];
    std::strcpy(handedOver, name);
    // After a successful call the text belongs to the next page and must not be touched here.
    if (!Loading::gotoScene(GAME_FIND_DIFFERENCES, handedOver)) delete[] handedOver;
}

namespace {
const PLoader registration(GAME_PET_CHOICE, &P002::createSceneNode, &P002::asyncLoadSceneResource);
const PageResetRegistration resetRegistration(&P002::resetForTesting);
}  // namespace
