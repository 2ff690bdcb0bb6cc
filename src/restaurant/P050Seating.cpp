// A tap on a guest's bubble: seating a waiting guest at a desk with a new order, the walk there with the
// camera following, or the order pop-up of a seated guest.
#include <cmath>

#include "base/Log.h"
#include "characters/Model.h"
#include "engine/actions/Actions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"

namespace {

constexpr const char* kBubbleTapParticle = "particles/click002.plist";
/// Points per second of a guest walking to its desk.
constexpr float kWalkSpeed = 300.0f;
constexpr int kWalkerZOrder = 999999;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void P050::onThinkBubbleClicked(engine::Node* node, GXTouchEvent*) {
    if (!canClick || GameSaveData::getInstance()->getIsCompleteMiniGame()) return;
    engine::Node* skeleton = node ? node->getParent() : nullptr;
    auto* guest = dynamic_cast<Model*>(skeleton ? skeleton->getParent() : nullptr);
    if (!guest) return;
    GameUtils::playParticle(_sceneJson, kBubbleTapParticle, guest->getIconWorldPos() - _sceneJson->getPosition(),
                            guest->getLocalZOrder() + 1, true);
    switch (guest->getRoleBubbleType()) {
        case BUBBLE_WAIT_SEAT: seatWaitingGuest(guest); break;
        case BUBBLE_ORDERED: openOrderFromBubble(guest); break;
        default: break;
    }
}

void P050::seatWaitingGuest(Model* waiting) {
    GameSaveData* state = GameSaveData::getInstance();
    for (int desk = 0; desk < GameSaveData::kDeskCount; ++desk)
        if (!deskGuests[desk]) state->setUseFreeDesk(desk, true);
    const int lastDesk = state->getLastSeletedDeskIndex();
    const DESK_INFO chosen = lastDesk < 0 ? state->getFreeDesk() : state->getClosedDesk(lastDesk);
    const int desk = chosen.getDeskIndex();
    if (desk < 0) {
        onNoFreeDesk(waiting);
        return;
    }
    const int guestNo = waiting->getModelNo();
    Model* seated = createModel(guestNo, MODEL_TYPE_STAND, chosen);
    if (!seated) {
        // The guest keeps waiting; the desk stays free.
        state->setUseFreeDesk(desk, true);
        waiting->startPopIdeaBubble(0.0f, true, true);
        return;
    }

    state->setLastSeletedDeskIndex(desk);
    const int foodNo = state->getFoodIndex();
    state->setLastFoodIndex(foodNo);
    state->clearWaitingGuest(guestNo);
    state->setEatingGuest(desk, guestNo, foodNo, BUBBLE_ORDERED);
    for (Model*& place : waitingGuests)
        if (place == waiting) place = nullptr;
    randomNpc(0.0f);

    seated->setOpacityAndChildren(0);
    // Its seat takes taps while it walks there: the order it opens is this food, not food 0 (the recipe book's
    // number once turned into a dish).
    seated->setFoodIndex(foodNo);
    prepareSeatedGuest(seated, desk);
    deskGuests[desk] = seated;

    // A desk left of the waiting places would give a negative time: the walk takes |dx| / 300 s either way.
    const engine::Vec2 target = scenePositionOf(chosen.getDeskPosition() ? chosen.getDeskPosition()
                                                                          : chosen.getPetDeskPosition());
    const float dx = target.x - waiting->getPositionX();
    const float seconds = std::fabs(dx) / kWalkSpeed;
    moveScence(dx, seconds, {}, true);
    waiting->endPopIdeaBubble(0.0f);
    waiting->setLocalZOrder(kWalkerZOrder);
    waiting->playSkeletonAniWalk(true);
    // The seated guest may be sent away before the walker arrives.
    engine::WeakNode<Model> arrival(seated);
    waiting->runAction(engine::Sequence::create(
        engine::MoveTo::create(seconds, engine::Vec2(target.x, waiting->getPositionY())),
        engine::CallFunc::create([arrival, foodNo] {
            Model* guest = arrival.get();
            if (!guest) return;
            guest->setFoodIndex(foodNo);
            guest->changeBubbleIcon(orderIconOf(foodNo), kOrderIconScaleX, kOrderIconScaleY);
            guest->runActionFadeIn(kFadeSeconds, 0.0f, false, 0, false);
            guest->startPopIdeaBubble(0.0f, true, true);
        }),
        engine::CallFunc::create([waiting] { waiting->runActionFadeOut(kFadeSeconds, 0.0f, false, 0, false); }),
        engine::DelayTime::create(kFadeSeconds), engine::RemoveSelf::create()));
}
