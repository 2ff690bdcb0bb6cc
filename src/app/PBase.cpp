/*
 * Builds the furniture shared by the pages and answers questions about a page's number and bounds.
 * `init` reads the window and visible sizes first, because the HUD widgets and layouts created
 * after it are placed by them, and then lets the virtual `getGameNumber` decide which optional
 * parts a page gets. Layouts are loaded through one centring helper, whether the page keeps them
 * or the caller does. The empty hooks at the end let a page override only what it needs.
 */
#include "app/PBase.h"

#include "app/Common.h"
#include "app/trkit/TRToolbar.h"
#include "characters/Heart.h"
#include "engine/Director.h"
#include "framework/GXJavaActions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"

using engine::Vec2;

namespace {

/// The first page of a dish and its further steps: the pages that run a mini game.
bool runsMiniGame(GameNumber number) {
    // Both ranges include their ends and leave a gap between them, so numbers 9..16 and 26..54
    // pass while 17..25 do not.
    return PBase::isMiniGame(number) || (number >= GAME_TOAST_2 && number <= GAME_FRUIT_SLUSH_4);
}

/// A layout of the file centred on the window, anchor counting for its position; null when it cannot be built.
GXLayerJson* centredLayout(const std::string& file, const engine::Size& winSize) {
    GXLayerJson* layout = GXLayerJson::create(file);
    if (!layout) return nullptr;
    layout->setIgnoreAnchorPointForPosition(false);
    layout->setAnchorPoint(Vec2(0.5f, 0.5f));
    // With the anchor at its middle, a layout in a 1363 x 768 window lands at (681.5, 384).
    layout->setPosition(Vec2(winSize.width / 2, winSize.height / 2));
    return layout;
}

}  // namespace

PBase::PBase() = default;

PBase::~PBase() {
    // The game state keeps a plain pointer to the counter; it must not outlive the page.
    GameSaveData* state = GameSaveData::getInstance();
    // The comparison matters: if another page's counter has been registered meanwhile, it must
    // stay.
    if (_heart && state->getSceneHeartNode() == _heart) state->setSceneHeartNode(nullptr);
}

bool PBase::init() {
    if (!GXLayer::init()) return false;

    engine::Director* director = engine::Director::getInstance();
    _winSize = director->getWinSize();
    _visibleSize = Common::getVisibleSize();
    _visibleOrigin = Common::getVisibleOrigin();
    _visibleRect = engine::Rect(_visibleOrigin, _visibleSize);

    _topHudLayer = addHudLayer();
    _bottomHudLayer = addHudLayer();
    initSnapshot();
    initBackKey();
    initHeart();
    initLevel();
    if (getGameNumber() == GAME_PHOTO_ALBUM) initPasterButton();
    initCommonButtons();
    if (isMiniGame()) initGuestNeed();
    // Runs after `initGuestNeed`, since the tip follows the need icon which that bubble chooses.
    initPettips();
    return true;
}

GXLayer* PBase::addHudLayer() {
    GXLayer* layer = engine::createAutoreleased<GXLayer>();
    if (!layer) return nullptr;
    layer->saveCurrentPosition();
    addChild(layer, kHudZOrder);
    return layer;
}

void PBase::initBackKey() {
    switch (getGameNumber()) {
        case GAME_WELCOME:
            if (TRToolbar* toolbar =
                    TRToolbar::createBackKey([] { GXUtils::callaction_void(ACTION_KEY_BACK, ""); }))
                addChild(toolbar);
            break;
        case GAME_RESTAURANT:
            // The popup menu takes the back key here.
            initPopupMenu();
            initAdsBanner();
            initMainSceneTool();
            showMainSceneMoregame();
            break;
        default:
            if (TRToolbar* toolbar = TRToolbar::createBackKey([this] {
                    // The home button is created later, in `initCommonButtons`, so it is looked up
                    // at the key press; while it is missing or disabled the key does nothing.
                    if (_homeButton && _homeButton->isEnabled()) onBackButtonClick(nullptr, nullptr);
                }))
                addChild(toolbar);
            initAdsBanner();
            initProgressBar();
            break;
    }
}

void PBase::initSceneJson(const std::string& file) {
    // The first layout stays even if another file is named; after a failed load the field is still
    // null, so a later call tries again.
    if (_sceneJson) return;
    _sceneJson = centredLayout(file, _winSize);
    if (_sceneJson) addChild(_sceneJson, 0);
}

GXLayerJson* PBase::initJson(const std::string& file) const { return centredLayout(file, _winSize); }

bool PBase::isMiniGame(GameNumber gameNumber) { return gameNumber >= GAME_TOAST && gameNumber <= GAME_FRUIT_SLUSH; }

bool PBase::isMiniGame() const { return isMiniGame(getGameNumber()); }

std::string PBase::getGameName() const { return Common::getGameName(getGameNumber()); }

float PBase::getMinX() const {
    if (!Common::isWideScreenDevice()) return _visibleRect.getMinX();
    // A window 1663 wide gives -(1663 - 1363) / 2 = -150.
    return -(_winSize.width - kDesignWidth) / 2;
}

float PBase::getMaxX() const {
    if (!Common::isWideScreenDevice()) return _visibleRect.getMaxX();
    return _visibleRect.getMaxX() + (_winSize.width - kDesignWidth) / 2;
}

void PBase::startGame() {
    // Only ever sets the flag; other pages leave it as it was. The test is wider than
    // `isMiniGame`, so further cooking steps count too.
    if (runsMiniGame(getGameNumber())) GameSaveData::getInstance()->setIsMiniGame(true);
}

// The hooks a page overrides where it needs them; the base does nothing.
void PBase::pauseGame() {}
void PBase::resumeGame() {}
void PBase::onSnapshotAfter() {}
void PBase::onGoHomeClick() {}
void PBase::onLeaveGuestYesClick(engine::Node*, GXTouchEvent*) {}
void PBase::onLeaveGuestNoClick(engine::Node*, GXTouchEvent*) {}
void PBase::onNoChairNoClick(engine::Node*, GXTouchEvent*) {}
void PBase::enableItemClicked(UnlockType, const std::string&, int) {}
