// The end of a dish or small game: the food photo, the stars dialog with its timed steps and payment, the
// page change after it, and the chosen variants of the dish being cooked.
#include <algorithm>
#include <cstdio>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PBase.h"
#include "base/Log.h"
#include "characters/Heart.h"
#include "characters/Level.h"
#include "config/ConfigDataTemplate.h"
#include "config/MessageTemplate.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "framework/GXButton.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "ui/HVActionHelper.h"
#include "ui/SnapshotLayerJsonEx.h"
#include "ui/StarProgressBar.h"

namespace {

/// Seconds from the stars dialog's opening to the hand-over, from there to the next button, and from a
/// payment to the exit step.
constexpr float kStarsShownDelay = 2.0f;
// Counted from the hand-over, so online the next button comes about 4 s after the dialog opens.
constexpr float kNextOfferDelay = 2.0f;
constexpr float kPaidExitDelay = 2.0f;
// This delay and the next count from the dialog's opening: the star animation starts at 0.5 s and
// its sound at 0.8 s, both well before the hand-over at 2 s.
constexpr float kStarFlyDelay = 0.5f;
constexpr float kStarsSoundDelay = 0.8f;
constexpr float kShutterSoundDelay = 0.5f;

/// The food photo's area when the page layout has no "takepic" layer, centred on the visible rectangle.
constexpr float kPhotoWidth = 624.0f;
constexpr float kPhotoHeight = 478.0f;
constexpr const char* kAlbumIconFile = "game/01_common/ui/album.png";
constexpr float kAlbumIconScale = 0.45f;
constexpr float kAlbumIconMargin = 20.0f;
constexpr int kAlbumIconZOrder = 999999;

/// The photo dialog's labels and their messages.
constexpr const char* kPhotoLabels[][2] = {
    {"word001", "snapshot:show"},
    {"word002", "snapshot:share"},
    {"word003", "snapshot:album"},
};

/// The native-ad panel is laid a tenth larger than its place.
constexpr float kFeedPanelGrowth = 1.1f;

// A run of step numbers, both ends included, that belongs to one dish.
struct DishSteps {
    GameNumber first;
    GameNumber last;
    GameNumber dish;
};
// The lookup compares by numeric order, so the steps of a dish must lie between its first and last
// enumerator with no foreign game among them. A new step outside the run needs its row widened.
constexpr DishSteps kDishSteps[] = {
    {GAME_TOAST_2, GAME_TOAST_5, GAME_TOAST},
    {GAME_ICE_CREAM_2, GAME_ICE_CREAM_4, GAME_ICE_CREAM},
    {GAME_CHIPS_2, GAME_CHIPS_3, GAME_CHIPS},
    {GAME_TEA_2, GAME_TEA_4, GAME_TEA},
    {GAME_MACARONI_2, GAME_MACARONI_5, GAME_MACARONI},
    {GAME_BAGEL_2, GAME_BAGEL_5, GAME_BAGEL},
    {GAME_BROWNIE_2, GAME_BROWNIE_7, GAME_BROWNIE},
    {GAME_FRUIT_SLUSH_2, GAME_FRUIT_SLUSH_4, GAME_FRUIT_SLUSH},
};

// A format with a single %d ignores the surplus second number. The names built here are short,
// such as "star_layer_2" or "star2_2"; text beyond 31 characters would be cut.
std::string numbered(const char* format, int first, int second = 0) {
    char text[32];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

void setVisibleIfAny(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

// An unknown key gives an empty string, so a label then shows no text.
std::string PBase::messageText(const std::string& key) {
    const MessageTemplate* row = ConfigDataTemplate<MessageTemplate>::find(key);
    return row ? row->text : std::string();
}

// Maps a cooking step to its dish. A number from GAME_TOAST to GAME_FRUIT_SLUSH comes back
// unchanged; for others the table decides, so GAME_TEA_2 to GAME_TEA_4 give GAME_TEA. GAME_NONE
// means that the number belongs to no dish, and callers have to expect it.
GameNumber PBase::changeToBranchRecipeGameNumber(GameNumber gameNumber) {
    if (gameNumber >= GAME_TOAST && gameNumber <= GAME_FRUIT_SLUSH) return gameNumber;
    for (const DishSteps& steps : kDishSteps)
        if (gameNumber >= steps.first && gameNumber <= steps.last) return steps.dish;
    return GAME_NONE;
}

GameNumber PBase::changeToBranchRecipeGameNumber() const { return changeToBranchRecipeGameNumber(getGameNumber()); }

// The index is filed under the dish and not under the current step, so choices made in several
// steps of one dish share a list. Outside a dish the call does nothing.
void PBase::addIndexToBranchRecipeList(int index) {
    const GameNumber dish = changeToBranchRecipeGameNumber();
    if (dish != GAME_NONE) GameSaveData::getInstance()->addIndexToBranchRecipeList(dish, index);
}

// Uses the same mapping as the adding, so a later step can take back what an earlier step of the
// dish filed.
void PBase::delIndexFromBranchRecipeList(int index) {
    const GameNumber dish = changeToBranchRecipeGameNumber();
    if (dish != GAME_NONE) GameSaveData::getInstance()->delIndexFromBranchRecipeList(dish, index);
}

// Captures the dish layer and shows the result in a photo dialog just below the HUD. It leaves
// _photoDialog and _albumIcon set for the album tap in onSnapshotClick, and showStars later hides
// the same dialog.
void PBase::showGameFoodPhoto(GXLayer* dish, bool stamp) {
    if (!dish) return;
    setVisibleIfAny(_cameraButton, false);
    setVisibleIfAny(_backButton, false);
    pauseGame();

    // Centring subtracts half the size from the middle: a visible rectangle of 1136 by 640 at the
    // origin puts the area's corner at (256, 81).
    engine::Rect area(_visibleRect.getMidX() - kPhotoWidth / 2, _visibleRect.getMidY() - kPhotoHeight / 2,
                      kPhotoWidth, kPhotoHeight);
    if (GXLayer* frame = _sceneJson ? _sceneJson->getSubLayer("takepic") : nullptr) {
        // The box is in the coordinates of the frame's parent, so its corner is converted through
        // that parent to world space. The size is taken over unchanged.
        area = frame->getBoundingBox();
        area.origin = frame->getParent()->convertToWorldSpace(area.origin);
    }

    // Started first but delayed by half a second, so it is heard after the two sounds below.
    Common::sound.play("Common:092", 0.0f, kShutterSoundDelay, false, nullptr, 1.0f);
    Common::sound.play("Common:camera");
    Common::sound.play("Common:025");
    GXUtils::hideAds();

    const int z = _topHudLayer ? _topHudLayer->getLocalZOrder() - 1 : kHudZOrder - 1;
    SnapshotLayerJsonEx* photo =
        SnapshotLayerJsonEx::snapShow(kFoodPhotoLayoutFile, GXUtils::captureScreen(dish, area, false), this, z);
    // Both holders are reset before the null check, so a dialog that fails to open does not leave
    // an earlier photo and icon in use.
    _photoDialog.reset(photo);
    _albumIcon.reset();
    if (!photo) return;
    photo->setOnButtonClick([this](engine::Node* node, GXTouchEvent* event) { onSnapshotClick(node, event); });
    for (const auto& label : kPhotoLabels) photo->setButtonLabelString(label[0], messageText(label[1]));

    if (GXSprite* icon = GXSprite::create(kAlbumIconFile, true)) {
        icon->setScale(kAlbumIconScale);
        icon->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        icon->setPosition(_visibleRect.origin + engine::Vec2(kAlbumIconMargin, kAlbumIconMargin));
        // Stays hidden until a photo flies into it; flyPhotoIntoAlbum fades it in and out again.
        // As a child of the dialog it goes away together with it.
        icon->setVisible(false);
        photo->addChild(icon, kAlbumIconZOrder);
        _albumIcon.reset(icon);
    }
    if (stamp) photo->showStampAni();
}

void PBase::showFeedPanel(GXLayerJson* layout) const {
    if (!layout || !layout->getSubNode("adsframe")) return;
    setVisibleIfAny(layout->getSubNode("adsfbutton"), false);
    engine::Node* place = layout->getSubNode("adspic");
    if (!place) return;
    const engine::Vec2 world = place->getParent()->convertToWorldSpace(place->getPosition());
    const engine::Vec2 inPage = convertToNodeSpace(world);
    const float scale = engine::Director::getInstance()->getOpenGLView()->getScaleY() * kFeedPanelGrowth;
    const engine::Size size = place->getContentSize();
    GXUtils::showFeedList(inPage.x / _winSize.width, inPage.y / _winSize.height, size.width * scale,
                          size.height * scale);
}

// Opens the stars dialog and starts its timed course: onStarsShown stores the count,
// offerStarsNext brings the next button, and a payment leads to exitStars. Offline, or without a
// layout, the course ends in endStarsUnpaid. A given onClose replaces the page change at the end
// of either route.
void PBase::showStars(int stars, const std::function<void()>& onClose) {
    // A second call does nothing at all, and its onClose is dropped.
    if (_starsShown) return;
    // No stars means no dialog, no saved result and no payment. The callback runs at once, and
    // _starsShown stays false so that a later call can still open the dialog.
    if (stars <= 0) {
        if (onClose) onClose();
        return;
    }
    _starsShown = true;

    // The photo may have been closed with its own button, and so be gone.
    setVisibleIfAny(_photoDialog.get(), false);
    if (_starProgressBar) _starProgressBar->hide(true);
    if (_homeButton) {
        _homeButton->setVisible(false);
        // The heart counter moves into the place the hidden home button leaves free.
        if (_heart) _heart->setPosition(_homeButton->getPosition());
    }
    setVisibleIfAny(_level, false);
    setVisibleIfAny(_cameraButton, false);
    _starsCloseCallback = onClose;

    const std::string key = getUmengKeyMiniGameFinish();
    if (!key.empty()) {
        const bool pack = isLockMiniGameFinish();
        GXUtils::umengEvent1(pack ? "gameFinish_pack" : "gameFinish_free", key.c_str());
        // Three stars or more report a win in addition to the finish.
        if (stars > 2) GXUtils::umengEvent1(pack ? "gameWin_pack" : "gameWin_free", key.c_str());
    }
    if (_homeButton) _homeButton->setEnabled(false, true);
    if (_backButton) _backButton->setEnabled(false, true);

    _starsJson = GXLayerJson::create(kStarsLayoutFile);
    GXSkeletonAnimation* star = nullptr;
    if (_starsJson) {
        _starsJson->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChild(_starsJson, kStarsZOrder);
        _starsJson->setClickAble(true);
        _starsJson->noClickMoveEffect();
        // Touches are swallowed over the whole window and not just over the layout, so taps beside
        // the dialog do not reach the page behind it.
        _starsJson->setTouchSwallowsTouches(true);
        _starsJson->setCustomizeTouchRect(engine::Rect(0.0f, 0.0f, _winSize.width, _winSize.height), false);

        _doubleButton = _starsJson->getSubSprite("double");
        if (_doubleButton) {
            _doubleButton->setVisible(false);
            _doubleButton->setOnClick([this](engine::Node*, GXTouchEvent*) { onDoubleButtonClick(); });
        }
        // Leaves visible the one layer that matches: 2 stars show star_layer_2 and hide 1 and 3.
        // Above 3 stars no layer matches, and no star animation is looked up.
        for (int layer = 1; layer <= 3; ++layer)
            setVisibleIfAny(_starsJson->getSubLayer(numbered("star_layer_%d", layer)), layer == stars);
        if (stars <= 3) star = _starsJson->getSubSkeleton(numbered("star%d_%d", stars, stars));
    } else {
        engine::log("PBase: stars layout %s cannot be built", kStarsLayoutFile);
    }

    if (isMiniGame(changeToBranchRecipeGameNumber())) GameSaveData::getInstance()->setIsCompleteMiniGame(true);
    addNewRecipe();
    // Saved before it is clear whether the dialog exists, so both routes out find the result. The
    // paid mark starts as false, and claimStarsPayment turns it true when hearts are handed out.
    GameSaveData::getInstance()->setSaveGameNumber(getGameNumber());
    GameSaveData::getInstance()->setSaveGameStars(stars);
    GameSaveData::getInstance()->setSaveGameHeartPaid(false);
    // Without the dialog nothing can pay: the stars go to the restaurant as offline.
    if (!_starsJson) {
        endStarsUnpaid(stars);
        return;
    }

    Common::sound.play("Common:013");
    GXUtils::hideAds();
    showFeedPanel(_starsJson);
    Common::sound.play("Common:012", 0.0f, kStarsSoundDelay, false, nullptr, 1.0f);
    if (star) {
        const std::string fly = numbered("aniFly%02d", stars);
        star->runActionDelay(kStarFlyDelay, [star, fly] { star->setAnimation(0, fly, false); });
    }
    // Read at the opening and carried along, so a connection lost during the delay does not change
    // the route.
    const bool online = GXUtils::isNetworkAvailable();
    runActionDelay(kStarsShownDelay, [this, stars, online] { onStarsShown(stars, online); });
}

void PBase::onStarsShown(int stars, bool online) {
    if (!online) {
        endStarsUnpaid(stars);
        return;
    }
    // Both payments read this stored count later: onStarsNextTapped pays it once, payDoubleHearts
    // pays it twofold.
    GameSaveData::getInstance()->setSaveGameHeartCnt(stars);
    if (_doubleButton) {
        _doubleButton->setVisible(true);
        HVActionHelper::playBreathActionEx(_doubleButton);
    }
    runActionDelay(kNextOfferDelay, [this] { offerStarsNext(); });
}

// Adds no hearts. Without a close callback the count stays in the save data while the paid mark is
// still false, and the page changes.
void PBase::endStarsUnpaid(int stars) {
    GXUtils::hideFeedList();
    if (_starsCloseCallback) {
        _starsCloseCallback();
        return;
    }
    GameSaveData::getInstance()->setSaveGameHeartCnt(stars);
    leaveAfterStars();
}

void PBase::offerStarsNext() {
    // A granted double video has paid and is on its way out.
    if (_starsPaid || !_nextButton) return;
    showNextButton();
    _nextButton->setOnClick([this](engine::Node*, GXTouchEvent*) { onStarsNextTapped(); });
}

void PBase::onStarsNextTapped() {
    GXUtils::hideFeedList();
    hideNextButton();
    if (!_doubleButton) {
        // Nothing to pay from: the stars go on as offline rather than leave the player on the dialog.
        engine::log("PBase: the stars dialog %s has no \"double\"; its stars go to the restaurant", kStarsLayoutFile);
        endStarsUnpaid(GameSaveData::getInstance()->getSaveGameHeartCnt());
        return;
    }
    // Claimed before a heart is added. If the double video has paid already, the tap ends here and
    // starts no second exit.
    if (!claimStarsPayment()) return;
    _doubleButton->setVisible(false);
    // A count of 3 pays 3 hearts; a count of 0 still pays 1.
    const int hearts = std::max(1, GameSaveData::getInstance()->getSaveGameHeartCnt());
    if (_heart) _heart->addHeart(_doubleButton->getPositionWorld(), engine::Vec2(0.0f, 0.0f), hearts, nullptr);
    runActionDelay(kPaidExitDelay, [this] { exitStars(); });
}

// The one gate that the next tap and the double video share. The first caller gets true and may
// pay; a later one gets false and must leave hearts and exit alone.
bool PBase::claimStarsPayment() {
    if (_starsPaid) return false;
    _starsPaid = true;
    GameSaveData::getInstance()->setSaveGameHeartPaid(true);
    return true;
}

// The ending after a payment. The hearts are given, so the count is cleared, where endStarsUnpaid
// keeps it for later. A close callback takes over before that happens.
void PBase::exitStars() {
    GXUtils::hideFeedList();
    if (_starsCloseCallback) {
        _starsCloseCallback();
        return;
    }
    GameSaveData::getInstance()->setSaveGameHeartCnt(0);
    leaveAfterStars();
}

// A small game opened from the recipe book returns there, with its dish noted before the scene
// changes. Other games lead to the restaurant.
void PBase::leaveAfterStars() {
    GameSaveData* state = GameSaveData::getInstance();
    if (state->getIsMiniGameFromRecipe()) {
        state->setGameNumberFromMiniGameBack(changeToBranchRecipeGameNumber());
        Loading::gotoScene(GAME_RECIPE_BOOK, nullptr);
        return;
    }
    Loading::gotoScene(GAME_RESTAURANT, nullptr);
}

// Goes to the restaurant even when the game was opened from the recipe book, unlike
// leaveAfterStars.
void PBase::storeHeartsAndGoHome(int hearts) {
    GameSaveData::getInstance()->setSaveGameHeartCnt(hearts);
    Loading::gotoScene(GAME_RESTAURANT, nullptr);
}
