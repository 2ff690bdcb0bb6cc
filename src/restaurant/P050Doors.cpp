// The scenery doors to the side pages and the way out of the restaurant through a door or the heroine.

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "framework/GXLayerJson.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "ui/HVActionHelper.h"

namespace {

// One row ties a tapped node to a page. Several rows may lead to the same page: tapping "paizi"
// opens GAME_SORT_FOOD but lets "005guilei" sparkle, just as tapping the corner itself does.
struct SceneryDoor {
    /// The node tapped.
    const char* tapped;
    GameNumber page;
    /// The node that sparkles and bounces: a corner's sign leads to the corner itself.
    const char* shown;
};

constexpr SceneryDoor kDoors[] = {
    {"008menu", GAME_RECIPE_BOOK, "008menu"},
    {"jinagbei_layer", GAME_REWARD_ROOM, "jinagbei_layer"},
    {"album", GAME_PHOTO_ALBUM, "album"},
    {"003zhaocha", GAME_FIND_DIFFERENCES, "003zhaocha"},
    {"005guilei", GAME_SORT_FOOD, "005guilei"},
    {"paizi", GAME_SORT_FOOD, "005guilei"},
    {"006clean", GAME_WASH_DISHES, "006clean"},
    {"cleanpaizi", GAME_WASH_DISHES, "006clean"},
};

constexpr const char* kMenuBoard = "008menu";
/// The menu board also takes taps this far above itself.
constexpr float kMenuBoardReach = 60.0f;
/// The "new" badges are hidden until the day entry finds something new.
constexpr struct {
    const char* holder;
    const char* badge;
} kBadges[] = {{"008menu", "recipe_new"}, {"album", "album_new"}};

constexpr const char* kLeaveSparkle = "particles/magic.plist";
constexpr float kLeaveDelay = 1.0f;
constexpr int kLeaveSparkleZOrder = 999999;

}  // namespace

// Wires each row of kDoors, enlarges the menu board's tap area and hides the badges. A node
// missing from the layout costs only its own door, since the loop logs it and goes on.
void P050::initOtherScenceEnter() {
    for (const SceneryDoor& door : kDoors) {
        GXBase* tapped = GXBase::convertToGXBase(_sceneJson->getSubNode(door.tapped));
        if (!tapped) {
            engine::log("P050: no door %s in the layout", door.tapped);
            continue;
        }
        tapped->noClickMoveEffect();
        // The name and page are copied into the callback, and the node is looked up again at each
        // tap. If it is gone by then, gotoScene receives null and does nothing.
        const std::string shown = door.shown;
        const GameNumber page = door.page;
        tapped->setOnClick([this, shown, page](engine::Node*, GXTouchEvent*) {
            gotoScene(_sceneJson->getSubNode(shown), page, nullptr, true);
        });
    }
    if (GXBase* board = GXBase::convertToGXBase(_sceneJson->getSubNode(kMenuBoard))) {
        const engine::Size size = board->nodeInstance()->getBoundingBox().size;
        // The rectangle starts at the board's lower left corner and only its height grows, so a
        // board 100 high takes taps up to 160.
        board->setCustomizeTouchRect(engine::Rect(0.0f, 0.0f, size.width, size.height + kMenuBoardReach), true);
    }
    for (const auto& mark : kBadges) {
        engine::Node* holder = _sceneJson->getSubNode(mark.holder);
        if (engine::Node* badge = holder ? holder->getChildByName(mark.badge) : nullptr) badge->setVisible(false);
    }
}

// Starts leaving only if the node and the page exist and taps are allowed both by the game and by
// this page. The checks come before any change, so a refused tap leaves the restaurant as it was.
void P050::gotoScene(engine::Node* node, GameNumber gameNumber, engine::Node* sparkleNode, bool bounce) {
    if (!node || !hasPage(gameNumber) || !Common::isCanClickObj() || !canClick) return;
    prepareLeaving();
    GameUtils::playParticle(sparkleNode ? sparkleNode : node, kLeaveSparkle, engine::Vec2::ZERO, kLeaveSparkleZOrder,
                            true);
    if (bounce) HVActionHelper::playBounceAction(node, 1, false);
    // The page changes after a second, so the sparkle and bounce can be seen. prepareLeaving has
    // already cleared canClick, so a second door tapped meanwhile is ignored.
    runActionDelay(kLeaveDelay, [this, gameNumber] { leaveFor(gameNumber); });
}

// Shared preparation for leaving. canClick stays false from here on; doEnter is what sets it
// again.
void P050::prepareLeaving() {
    canClick = false;
    updateEatingGuest();
    closeDecoPicker();
}

// Asked before prepareLeaving, because a page without a loader would otherwise leave the player in
// a restaurant that no longer takes taps.
bool P050::hasPage(GameNumber gameNumber) {
    if (PLoader::getLoader(gameNumber)) return true;
    engine::log("P050: page %d is not part of the game; the restaurant stays", static_cast<int>(gameNumber));
    return false;
}

void P050::leaveFor(GameNumber gameNumber) {
    // The scroll position is stored at the very end, after the delay, so it is the one the player
    // last saw.
    GameSaveData::getInstance()->setMainScencePos(_sceneJson->getPosition());
    Loading::gotoScene(gameNumber, nullptr);
}
