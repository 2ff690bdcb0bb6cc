// The heroine: built at the layout's placeholder, her tap (the dress-up room) and her bubble menu of seven
// shortcuts.

#include <cmath>
#include <iterator>

#include "base/Log.h"
#include "characters/Model.h"
#include "engine/Touch.h"
#include "framework/GXLayerJson.h"
#include "framework/GXTouchEvent.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"

namespace {

// Builds the heroine from the layout's placeholder and routes her two inputs: a tap on her body
// leads to the dress-up page, a tap on her think bubble to the entry of the icon it shows. The
// body touch runs through the begin, move and end handlers, which share heroineTouchStart; the
// bubble tap runs through gotoMirraIcon. Both start only while canClick is set. The handlers reach
// her through heroineModel, which initRole leaves unset when the layout has no place for her or
// the model cannot be created.
constexpr const char* kPlaceholder = "mirra";
constexpr const char* kTouchArea = "mirratouch";
constexpr const char* kHeartSpot = "mirra_heart_node";
constexpr const char* kTapParticle = "love.plist";
/// A touch that moved this far in x or y is no tap.
constexpr float kTapTolerance = 45.0f;
constexpr float kAutoAnimationDelay = 5.0f;
constexpr float kAutoAnimationInterval = 13.0f;
constexpr float kFirstIdeaDelay = 15.0f;
constexpr float kIdeaDelayAfterPicker = 5.0f;
/// The bubble menu's entry that opens the decoration picker on this page.
constexpr int kDecorateEntry = 1;
/// The page of each bubble menu entry by the shown icon's number minus one; the decoration entry stays here.
constexpr GameNumber kBubbleMenuPages[] = {GAME_DRESS_UP_ROOM, GAME_RESTAURANT,  GAME_FIND_DIFFERENCES, GAME_PHOTO_ALBUM,
                                           GAME_SORT_FOOD,     GAME_WASH_DISHES, GAME_REWARD_ROOM};

}  // namespace

void P050::initRole() {
    engine::Node* placeholder = _sceneJson->getSubNode(kPlaceholder);
    if (!placeholder) {
        engine::log("P050: no heroine place %s in the layout", kPlaceholder);
        return;
    }
    // The model is created from the placeholder, so the placeholder may go only after this call.
    // It goes even when creation fails, and the page then runs without a heroine.
    Model* heroine = Model::create(placeholder, MODEL_MIRRA, MODEL_TYPE_STAND, true, true);
    placeholder->removeFromParent();
    if (!heroine) return;
    heroineModel.reset(heroine);
    heroine->setAutoAnimationFromConfig();
    heroine->setClickAnimationFromConfig();
    heroine->setAutoAnimationEnable(true, kAutoAnimationDelay, kAutoAnimationInterval);
    heroine->clickParticleFile = kTapParticle;
    heroine->setCanBubbleClick(true);
    heroine->setPlaySoundByBubbleCount(true);
    heroine->setOnThinkBubbleClickCallBack([this](engine::Node*, GXTouchEvent*) { onMirraBubbleClicked(); });
    heroine->noClickMoveEffect();
    heroine->setOnTouchAble([this](engine::Node* node, GXTouchEvent* event) { return onMirraBegin(node, event); });
    heroine->setOnWillMoveTo([this](engine::Node* node, GXTouchEvent* event) { return onMirraMove(node, event); });
    heroine->setOnTouchEnded([this](engine::Node* node, GXTouchEvent* event) { onMirraEnd(node, event); });
}

bool P050::onMirraBegin(engine::Node*, GXTouchEvent* event) {
    // A pressed think bubble holds the scene's taps.
    if (!canClick || !GameSaveData::getInstance()->getIsClickScene() || !event || !event->touch) return false;
    heroineTouchStart = event->touch->getLocation();
    return true;
}

// She never follows the finger; the distance moved is judged once, when the touch ends.
bool P050::onMirraMove(engine::Node*, GXTouchEvent*) { return false; }

void P050::onMirraEnd(engine::Node*, GXTouchEvent* event) {
    Model* heroine = heroineModel.get();
    if (!heroine || !event || !event->touch) return;
    const engine::Vec2 end = event->touch->getLocation();
    // Each axis is tested by itself: from (200, 300) to (240, 340) is still a tap with 40 in both,
    // while 45 in either one is not.
    if (std::fabs(end.x - heroineTouchStart.x) >= kTapTolerance ||
        std::fabs(end.y - heroineTouchStart.y) >= kTapTolerance)
        return;
    engine::Node* area = _sceneJson->getSubNode(kTouchArea);
    // The tap must also end inside the layout's touch area; without that area she takes no taps.
    if (!area || !GameUtils::isTouchInsideNode(event->touch, area, engine::Size(1.0f, 1.0f))) return;
    heroine->playAnimationOnceFromConfig(true, {});
    heroine->endPopIdeaBubble(0.0f);
    gotoScene(heroine, GAME_DRESS_UP_ROOM, _sceneJson->getSubNode(kHeartSpot), false);
}

void P050::onMirraBubbleClicked() {
    Model* heroine = heroineModel.get();
    if (!canClick || !heroine) return;
    heroine->setEnabled(true, true);
    gotoMirraIcon(heroine->getMirraBubbleIconIndex());
}

void P050::gotoMirraIcon(int index) {
    if (!canClick) return;
    // The table's size sets the range, so 0 to 6 pass and 7 is logged and ignored.
    if (index < 0 || index >= static_cast<int>(std::size(kBubbleMenuPages))) {
        engine::log("P050: no bubble menu entry %d", index);
        return;
    }
    // Handled before the page table is read, so the table's value in this slot is never used to
    // leave the page.
    if (index == kDecorateEntry) {
        if (!decoPicker) return;
        // Her idea loop starts again with the 5 second delay instead of the 15 seconds of the
        // first idea.
        startHeroineIdeaLoop(kIdeaDelayAfterPicker);
        hideDecoButton();
        openDecoPicker();
        return;
    }
    // Checked before prepareLeaving, so an entry without a page leaves this page as it was.
    if (!hasPage(kBubbleMenuPages[index])) return;
    prepareLeaving();
    leaveFor(kBubbleMenuPages[index]);
}

void P050::showMirraBubble() { startHeroineIdeaLoop(kFirstIdeaDelay); }
