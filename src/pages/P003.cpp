/*
 * Holds a chooser and two games on one page and switches between them without a page change. init
 * creates the games hidden; a chooser button starts a white flash, and the game is shown and its
 * clock started while the flash covers the page. From then on the game's visibility also tells the
 * snapshot hooks which game to pause and resume.
 */
#include "pages/P003.h"

#include <new>


#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Ref.h"
#include "engine/Layer.h"
#include "engine/actions/Actions.h"
#include "framework/GXLayerJsonPreload.h"
#include "pages/P003Easy.h"
#include "pages/P003Hard.h"
#include "pages/P003Menu.h"

namespace {

/// The chooser and the games stand above the page's own layers, the flash above everything.
constexpr int kLayerZOrder = 999;
constexpr int kFlashZOrder = 9999;
constexpr float kFlashFadeSeconds = 0.2f;
constexpr float kFlashHoldSeconds = 0.2f;
constexpr const char* kFlashSound = "Common:010";
/// How long the chooser's buttons take to spin in.
constexpr float kButtonSpinSeconds = 0.2f;

constexpr const char* kPreloadedLayouts[] = {"game/json/p003_different001.json", "game/json/p003_different002.json",
                                             "game/json/p003_different003.json", "game/json/p003_hard.json",
                                             P003Menu::kLayoutFile};

}  // namespace

engine::Node* P003::createSceneNode(void* data) {
    auto* page = new (std::nothrow) P003();
    if (!page) {
        // The text handed over belongs to this function from the call on, so it is freed even when
        // no page can be made. It must be null or come from new char[].
        delete[] static_cast<char*>(data);
        return nullptr;
    }
    // Stored before init runs, so the page already holds the text whether or not init succeeds.
    page->handedOver_.reset(static_cast<char*>(data));
    return engine::autoreleaseIfInitialised(page, page->init());
}

void P003::asyncLoadSceneResource() {
    for (const char* file : kPreloadedLayouts)
        GXLayerJsonPreload::getInstance()->asyncPreload(file, nullptr, GXPreloadCallback());
}

GameNumber P003::getGameNumber() const { return GAME_FIND_DIFFERENCES; }

// Either entry may be null when its game could not be created, so the loops over this array test
// each one.
std::array<P003Game*, 2> P003::games() const { return {easyGame_, hardGame_}; }

bool P003::init() {
    if (!PBase::init()) return false;
    const float x = _visibleRect.origin.x;
    menu_ = P003Menu::create();
    if (menu_) {
        menu_->setPositionX(x);
        addChild(menu_, kLayerZOrder);
    }
    easyGame_ = P003Easy::create();
    hardGame_ = P003Hard::create();
    for (P003Game* game : games()) {
        if (!game) continue;
        game->setPositionX(x);
        addChild(game, kLayerZOrder);
        game->setGameObj(this);
        game->showProgressBar();
        game->setVisible(false);
    }
    engine::LayerColor* flash = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255));
    // The layer is white from the start and merely transparent, so FadeIn and FadeOut can work on
    // its opacity alone. Both games share it.
    flash->setOpacity(0);
    addChild(flash, kFlashZOrder);
    if (menu_) {
        // Has to follow the creation of the games, because flashIntoGame takes the pointer's value
        // at this moment and a null one gives an empty callback.
        menu_->setHardCallBack(flashIntoGame(hardGame_, flash));
        menu_->setEasyCallBack(flashIntoGame(easyGame_, flash));
    }
    return true;
}

std::function<void()> P003::flashIntoGame(P003Game* game, engine::Node* flash) {
    // A game whose art is missing leaves its button without effect.
    if (!game) return nullptr;
    // Flash and game are captured as bare pointers. Both are children of this page, as is the menu
    // that gets the callback.
    return [flash, game] {
        Common::sound.play(kFlashSound);
        // The flash is opaque from 0.2 to 0.4 s; the game appears and its clock starts at 0.4 s,
        // still covered, and the page is clear again at 0.6 s. Showing the game earlier would make
        // the change visible.
        flash->runAction(engine::Sequence::create(engine::FadeIn::create(kFlashFadeSeconds),
                                                  engine::DelayTime::create(kFlashHoldSeconds),
                                                  engine::CallFunc::create([game] {
                                                      game->setVisible(true);
                                                      game->doClock();
                                                  }),
                                                  engine::FadeOut::create(kFlashFadeSeconds)));
    };
}

void P003::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (menu_) menu_->showBtn(kButtonSpinSeconds);
}

void P003::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    // A hidden game has not had its clock started from here, so it is left alone; with the chooser
    // still open nothing is paused.
    for (P003Game* game : games())
        if (game && game->isVisible()) game->pauseGame();
}

void P003::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    for (P003Game* game : games())
        if (game && game->isVisible()) game->resumeGame();
}

namespace {
const PLoader registration(GAME_FIND_DIFFERENCES, &P003::createSceneNode, nullptr);
}  // namespace
