// Guests in front of the restaurant: the three waiting places, the arrivals from the shuffled queue and the
// guest factories.
#include <cstdio>

#include "base/Log.h"
#include "characters/Model.h"
#include "engine/actions/Actions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXUtils.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"

namespace {

// Together with the drawn part this gives waits from 5 to 10 seconds.
constexpr float kArrivalBaseSeconds = 5.0f;
/// The drawn part of the arrival delay: 0..5 whole seconds.
constexpr int kArrivalDrawnSeconds = 6;
// Left of the scene's origin, so that a guest walks in from outside.
constexpr float kWalkInStartX = -200.0f;
constexpr float kWalkInSeconds = 4.0f;
constexpr float kGuestScale = 0.6f;
constexpr const char* kChairBubbleIcon = "game/02_main/chair/001.png";
constexpr float kChairBubbleScale = 0.3f;
constexpr const char* kGuestClickParticle = "love.plist";

}  // namespace

// Converts a node's position into the scene's coordinates, where guests are placed. A direct child
// of the scene already has them; a deeper one goes through world space, so that the offsets and
// scales of the layers between are included.
engine::Vec2 P050::scenePositionOf(const engine::Node* node) const {
    const engine::Node* parent = node->getParent();
    if (!parent || parent == _sceneJson) return node->getPosition();
    return _sceneJson->convertToNodeSpace(parent->convertToWorldSpace(node->getPosition()));
}

// The factory behind all guests on this page. Returns null without a scene or when the model
// cannot be built, and each caller must handle that. The finished guest is a child of the scene,
// which keeps it alive.
Model* P050::createModel(int guestNo, ModelType type, const engine::Vec2& position, int zOrder, int waitPlace) {
    if (!_sceneJson) return nullptr;
    Model* guest = Model::create(nullptr, guestNo, type, false, false);
    if (!guest) {
        engine::log("P050: guest %d cannot be built; it stays away", guestNo);
        return nullptr;
    }
    guest->setPosition(position);
    guest->setScale(kGuestScale);
    _sceneJson->addChild(guest, zOrder);
    // Holds the waiting place for guests outside, but the desk number when the call comes from the
    // desk overload below.
    guest->setWaitPosIndex(waitPlace);
    return guest;
}

// Picks the desk's marker by kind of guest, people below kFirstPet and pets from there on, and
// takes over its position and z-order. A desk without the matching marker gives null.
Model* P050::createModel(int guestNo, ModelType type, const DESK_INFO& desk) {
    const GXSkeletonAnimation* place = guestNo < kFirstPet ? desk.getDeskPosition() : desk.getPetDeskPosition();
    if (!place) {
        engine::log("P050: desk %d has no place for guest %d", desk.getDeskIndex(), guestNo);
        return nullptr;
    }
    return createModel(guestNo, type, scenePositionOf(place), place->getLocalZOrder(), desk.getDeskIndex());
}

void P050::initWaitPos() {
    char name[16];
    for (int n = 1; n <= GameSaveData::kWaitingPlaceCount; ++n) {
        std::snprintf(name, sizeof name, "model%03d", n);
        GXSkeletonAnimation* place = _sceneJson->getSubSkeleton(name);
        if (place) place->setVisible(false);
        else engine::log("P050: no waiting place %s", name);
        // Null is stored for a missing place too, so model001 is always index 0 and the index
        // equals the slot in the saved waiting list.
        waitPlaces.push_back(place);
    }
}

void P050::prepareWaitingGuest(Model* guest) {
    guest->setRoleBubbleType(BUBBLE_WAIT_SEAT);
    guest->changeBubbleIcon(kChairBubbleIcon, kChairBubbleScale, kChairBubbleScale);
    guest->setAutoAnimationFromConfig();
    guest->setClickAnimationFromConfig();
    guest->setAutoAnimationEnable(true, kGuestAutoAnimationDelay, kGuestAutoAnimationInterval);
    guest->setClickAnimationEnable(true, 0.0f);
    guest->clickParticleFile = kGuestClickParticle;
    guest->setOnThinkBubbleClickCallBack(
        [this](engine::Node* node, GXTouchEvent* event) { onThinkBubbleClicked(node, event); });
}

// Puts the saved guests straight on their places, without the walk. initWaitPos must have run
// before, because waitPlaces is indexed by slot without a check. A guest number of zero or less
// marks an empty slot.
void P050::initWaitGuest() {
    GameSaveData* state = GameSaveData::getInstance();
    const auto waiting = state->getWaitingGuestList();
    for (int slot = 0; slot < GameSaveData::kWaitingPlaceCount; ++slot) {
        const int guestNo = waiting[slot].GuestNo;
        if (guestNo <= 0) continue;
        const GXSkeletonAnimation* place = waitPlaces[slot];
        Model* guest = place ? createModel(guestNo, MODEL_TYPE_WALK, scenePositionOf(place), place->getLocalZOrder(), slot)
                             : nullptr;
        if (!guest) {
            // The place is freed so that the queue moves on.
            state->clearWaitingGuest(guestNo);
            continue;
        }
        prepareWaitingGuest(guest);
        guest->startPopIdeaBubble(0.0f, true, true);
        guest->playSkeletonAniIdle();
        waitingGuests[slot] = guest;
    }
}

// Starts the timer for the next guest, at most one at a time. arrivalPending stays set from here
// until that guest has finished walking in, and no timer starts while no waiting place is empty.
void P050::randomNpc(float delay) {
    if (arrivalPending || !GameSaveData::getInstance()->isEmptyWaitPosition()) return;
    arrivalPending = true;
    // Zero or less asks for a drawn wait: a draw of 3 gives 5 + 3 = 8 seconds.
    if (delay <= 0) delay = kArrivalBaseSeconds + static_cast<float>(GXUtils::randomInt(kArrivalDrawnSeconds));
    runActionDelay(delay, [this] { onArrivalTimer(); })->setTag(kArrivalActionTag);
}

void P050::onArrivalTimer() {
    GameSaveData* state = GameSaveData::getInstance();
    const int guestNo = state->getNextWaitGuestIndex();
    const int slot = state->setWaitingGuest(guestNo);
    // A negative slot means that the guest got no place. The flag must be cleared all the same, or
    // randomNpc would refuse every later call.
    if (slot < 0) {
        arrivalPending = false;
        return;
    }
    addOneGuestToWaitRegion(guestNo, slot);
}

// Expects the guest to be entered in the saved list already, as onArrivalTimer does, and therefore
// takes the entry back on failure. An index outside waitPlaces is treated like a missing place.
void P050::addOneGuestToWaitRegion(int guestNo, int waitPlace) {
    const GXSkeletonAnimation* place =
        waitPlace >= 0 && waitPlace < static_cast<int>(waitPlaces.size()) ? waitPlaces[waitPlace] : nullptr;
    const engine::Vec2 target = place ? scenePositionOf(place) : engine::Vec2::ZERO;
    // The start takes the target's height, so the guest walks in level from x = -200 within four
    // seconds.
    Model* guest = place ? createModel(guestNo, MODEL_TYPE_WALK, engine::Vec2(kWalkInStartX, target.y),
                                       place->getLocalZOrder(), waitPlace)
                         : nullptr;
    if (!guest) {
        // The place goes back to the queue and the next guest is drawn later.
        GameSaveData::getInstance()->clearWaitingGuest(guestNo);
        // Cleared before randomNpc, which returns at once while the flag is still set.
        arrivalPending = false;
        randomNpc(0.0f);
        return;
    }
    prepareWaitingGuest(guest);
    guest->playSkeletonAniWalk(true);
    // Entered before the walk begins, so the page knows the guest during the four seconds on the
    // way.
    waitingGuests[waitPlace] = guest;
    guest->runAction(engine::Sequence::create(engine::MoveTo::create(kWalkInSeconds, target),
                                              engine::CallFunc::create([this, guest] {
                                                  // At the end of the walk the flag falls, the guest
                                                  // asks for a chair, and the last call starts the
                                                  // next timer. The arrivals thus keep themselves
                                                  // going until no place is empty.
                                                  arrivalPending = false;
                                                  guest->startPopIdeaBubble(0.0f, true, true);
                                                  guest->playSkeletonAniIdle();
                                                  randomNpc(0.0f);
                                              })));
}
