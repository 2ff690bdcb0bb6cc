// The six desks: dish places, seat tap areas, the third desk's lock and the free-desk list, and the seated
// guests rebuilt from the desk records.
#include <cstdio>
#include <string>

#include "app/Common.h"
#include "base/Log.h"
#include "characters/EatingAssets.h"
#include "characters/Model.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "restaurant/P050.h"
#include "skeleton/Animation.h"
#include "skeleton/TrackEntry.h"
#include "state/GameSaveData.h"
#include "state/HeartPurchased.h"

namespace {

// Desks count from 0 in the code, so 2 is the third desk, while the layout's node names count from
// 1, as in chair003 below.
constexpr int kThirdDesk = 2;
constexpr const char* kLockPanel = "panel_lock_001";
constexpr const char* kLockTouch = "purchesd_touch_001";
constexpr const char* kThirdChair = "chair003";
constexpr const char* kDesksLayer = "desks";
constexpr const char* kOrderIconFormat = "game/02_main/guesticon/%03d.png";
constexpr const char* kHeartPicture = "game/02_main/heart.png";
constexpr int kHeartZOrder = 99999;
constexpr const char* kPetHandPicture = "base/none.png";
constexpr float kPetHandY = 365.0f;
constexpr int kPersonHandAbove = 99999;
constexpr const char* kPersonHandAnimation = eating::kLastBiteHand;

// Layout lookups can come back empty, so a node that the layout lacks is passed over here instead
// of each caller testing for it.
void setVisibleIfAny(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

// Turns the zero-based desk number into the one-based node name: desk 0 with "foodplace%03d" gives
// "foodplace001", desk 2 gives "foodplace003". The buffer holds 31 characters plus the terminator,
// and snprintf cuts anything longer, so a longer format would silently name the wrong node.
std::string P050::deskNode(const char* format, int desk) {
    char name[32];
    std::snprintf(name, sizeof name, format, desk + 1);
    return name;
}

// Pictures are numbered by dish, not by food, so the food number is shifted by kDishOfFood before
// it is padded to three digits.
std::string P050::orderIconOf(int foodNo) {
    char file[64];
    std::snprintf(file, sizeof file, kOrderIconFormat, foodNo + kDishOfFood);
    return file;
}

// Gives a guest who has ordered the idle and tap animations, the bubble type and the desk number.
// The bubble callback keeps a plain pointer to this page, so the guest must not outlive the page.
void P050::prepareSeatedGuest(Model* guest, int desk) {
    guest->setAutoAnimationFromConfig();
    guest->setAutoAnimationEnable(true, kGuestAutoAnimationDelay, kGuestAutoAnimationInterval);
    guest->setClickAnimationFromConfig();
    guest->setRoleBubbleType(BUBBLE_ORDERED);
    guest->setDeskIndex(desk);
    guest->setOnThinkBubbleClickCallBack(
        [this](engine::Node* node, GXTouchEvent* event) { onThinkBubbleClicked(node, event); });
}

// Expects _sceneJson to be loaded. Ends by calling updtaPurchasedThing with true, which builds the
// free-desk list from nothing and sets the third desk's lock to match the purchase.
void P050::initDesk() {
    for (int desk = 0; desk < GameSaveData::kDeskCount; ++desk) {
        GXSprite* place = _sceneJson->getSubSprite(deskNode("foodplace%03d", desk));
        setVisibleIfAny(place, false);
        // A missing place is stored as null as well, so that the index in foodPlaces stays equal
        // to the desk number.
        foodPlaces.push_back(place);
    }
    if (GXBase* touch = _sceneJson->getSubBase(kLockTouch)) {
        touch->noClickMoveEffect();
        touch->setOnClick([this](engine::Node*, GXTouchEvent*) { onThirdDeskTouched(); });
    }
    updtaPurchasedThing(true);
}

// Brings the lock, the third chair's grey look and the free-desk list in line with the purchase.
// With rebuild set, the list is emptied and refilled with each usable desk; without it the list is
// kept and the third desk is added if it has been bought.
void P050::updtaPurchasedThing(bool rebuild) {
    const bool bought = HeartPurchased::getInstance()->isUnlockedDesk();
    setVisibleIfAny(_sceneJson->getSubNode(kLockPanel), !bought);
    setVisibleIfAny(_sceneJson->getSubNode(kLockTouch), !bought);
    if (GXBase* chair = _sceneJson->getSubBase(kThirdChair)) chair->setGrayEnabled(!bought, true);

    GameSaveData* state = GameSaveData::getInstance();
    // Emptied before the loop, because the loop only appends and the first two desks would
    // otherwise be added on top of the old entries.
    if (rebuild) state->clearFreeDeskPosList();
    for (int desk = 0; desk < GameSaveData::kDeskCount; ++desk) {
        GXSkeletonAnimation* eat = _sceneJson->getSubSkeleton(deskNode("modeleat%03d", desk));
        GXSkeletonAnimation* pet = _sceneJson->getSubSkeleton(deskNode("pet%03d", desk));
        // Both skeletons in the layout are place markers and stay hidden. createModel reads a
        // guest's position and z-order from them.
        setVisibleIfAny(eat, false);
        setVisibleIfAny(pet, false);
        // The third desk depends on the purchase alone, the others on rebuild alone. With rebuild
        // true and the desk not bought, desks 0 and 1 are pushed; with rebuild false and the desk
        // bought, only desk 2 is.
        if (desk == kThirdDesk ? !bought : !rebuild) continue;
        DESK_INFO info;
        info.setDeskIndex(desk);
        info.setIsCanUse(true);
        info.setDeskPosition(eat);
        info.setPetDeskPosition(pet);
        state->pushFreeDeskPosList(info);
    }
}

// Seats that the layout lacks are skipped, so unlike foodPlaces the index in seatTouches need not
// be the desk number.
void P050::initSeatTouch() {
    for (int desk = 0; desk < GameSaveData::kDeskCount; ++desk) {
        GXLayer* seat = _sceneJson->getSubLayer(deskNode("seat%03dtouch", desk));
        if (!seat) {
            engine::log("P050: no seat tap area for desk %d", desk);
            continue;
        }
        // The tag carries the desk number on the node, since one set of handlers serves all the
        // seats.
        seat->setTag(desk);
        seat->noClickMoveEffect();
        seat->setOnTouchAble([this](engine::Node* node, GXTouchEvent* event) { return onSeatTouchBegin(node, event); });
        seat->setOnWillMoveTo([this](engine::Node* node, GXTouchEvent* event) { return onSeatTouchMove(node, event); });
        seat->setOnTouchEnded([this](engine::Node* node, GXTouchEvent* event) { onSeatTouchEnd(node, event); });
        seatTouches.push_back(seat);
    }
}

// Asks at the moment of the touch, so a seat reacts only while the game as a whole accepts taps.
bool P050::onSeatTouchBegin(engine::Node*, GXTouchEvent*) { return Common::isCanClickObj(); }

bool P050::onSeatTouchMove(engine::Node*, GXTouchEvent*) { return false; }

// Seats guests again from the saved records. An order needs both a guest and a food number above
// zero, a finished meal needs just the guest; any other record leaves its desk as it is.
void P050::initEatGuest() {
    GameSaveData* state = GameSaveData::getInstance();
    // Must run before doEnter, which clears the finished-game flag read here. A game started from
    // the recipe book serves no desk, and -1 then matches none of the desks in the loop.
    const bool dishBack = state->getIsCompleteMiniGame() && !state->getIsMiniGameFromRecipe();
    const int servingDesk = dishBack ? state->getSaveSelGameDeskIndex() : -1;
    const auto records = state->getEatingGuestList();
    for (int desk = 0; desk < GameSaveData::kDeskCount; ++desk) {
        const EATING_INFO& record = records[desk];
        const bool ordered = record.Bubble == BUBBLE_ORDERED && record.GuestNo > 0 && record.FoodNo > 0;
        const bool ate = record.Bubble == BUBBLE_ATE && record.GuestNo > 0;
        if (!ordered && !ate) continue;
        const DESK_INFO info = state->getDeskInfoByIndex(desk);
        Model* guest = createModel(record.GuestNo, MODEL_TYPE_STAND, info);
        if (!guest) {
            // Forgotten, so that the desk seats the next guest.
            state->setEatingGuest(desk, 0, 0, BUBBLE_DONE);
            continue;
        }
        // Done only once the guest has really been built; a failed one has left the loop above, so
        // its desk is not marked as taken.
        state->setUseFreeDesk(desk, false);
        deskGuests[desk] = guest;
        // A guest who has eaten waits with hearts to collect. This branch ends with continue, so
        // such a guest gets neither the order bubble nor the tap animations of prepareSeatedGuest.
        if (ate) {
            guest->setRoleBubbleType(BUBBLE_ATE);
            guest->playSkeletonAniIdle();
            guest->setDeskIndex(desk);
            guest->setHeartCnt(record.HeartCnt);
            if (GXSprite* heart = GXSprite::create(kHeartPicture, true)) {
                // The heart starts hidden and is handed to the guest through showClickHeart. It is
                // a child of the scene, not of the guest, so its z-order of 99999 counts among the
                // scene's own children.
                heart->setVisible(false);
                _sceneJson->addChild(heart, kHeartZOrder);
                guest->showClickHeart(heart);
            }
            continue;
        }
        guest->changeBubbleIcon(orderIconOf(record.FoodNo), kOrderIconScaleX, kOrderIconScaleY);
        guest->playSkeletonAniIdle();
        guest->setFoodIndex(record.FoodNo);
        prepareSeatedGuest(guest, desk);
        // The guest whose dish is being brought back gets a hand for the eating instead of a
        // bubble repeating the order. The others show their order again with no delay.
        if (desk == servingDesk) prepareEatingHand(guest, info);
        else guest->startPopIdeaBubble(0.0f, true, true);
    }
}

// Builds the hidden hand that the guest uses for eating. Numbers from kFirstPet up get a plain
// sprite, lower ones a second model of the same person at the same desk. Without a hand the guest
// simply keeps none.
void P050::prepareEatingHand(Model* guest, const DESK_INFO& desk) {
    const engine::Node* desks = _sceneJson->getSubNode(kDesksLayer);
    // The hand is placed relative to the desks layer so that it is drawn over the desks; if the
    // layout has no such layer, 0 is the base.
    const int desksZOrder = desks ? desks->getLocalZOrder() : 0;
    if (guest->getModelNo() >= kFirstPet) {
        GXSprite* hand = GXSprite::create(kPetHandPicture, true);
        // An empty sprite stands in when the picture cannot be loaded, so the pet still has a node
        // to use as its hand.
        if (!hand) hand = GXSprite::create();
        if (!hand) return;
        hand->setVisible(false);
        hand->setPosition(guest->getPositionX(), kPetHandY);
        _sceneJson->addChild(hand, desksZOrder + 1);
        guest->setModelHand(hand);
        return;
    }
    // The same desk gives the second model the same position and scale as the seated guest, so the
    // hand lines up with the body.
    Model* hand = createModel(guest->getModelNo(), MODEL_TYPE_STAND, desk);
    if (!hand) return;
    hand->setLocalZOrder(desksZOrder + kPersonHandAbove);
    hand->setVisible(false);
    // The hand waits at the end of its reach, where the eating starts.
    if (engine::TrackEntry* reach = hand->getSkeleton()->playAnimation(kPersonHandAnimation, false, 0)) {
        // The track is moved to its full duration before it is paused, which freezes the last
        // pose. Pausing alone would hold the first one.
        GXSkeletonAnimation::seekAnimation(reach, reach->getAnimation().getDuration());
        GXSkeletonAnimation::pauseAnimation(reach);
    }
    guest->setModelHand(hand);
}
