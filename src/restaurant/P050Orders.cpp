// A seated guest's order: the order pop-up from its bubble or its seat, cooking (the hand-over written and
// the dish's first page opened), sending the guest away, and the day's end after the fifth finished guest.
#include <cstdio>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/trkit/TRModalDialog.h"
#include "base/Log.h"
#include "characters/Model.h"
#include "engine/actions/Actions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"

namespace {

// Runs a seated guest's order from the pop-up to cooking or sending away. Both entries, the bubble
// and the seat, build the same pop-up through createGuestPop and differ only in the callbacks they
// pass. Cooking stores the desk and leaves for the dish's page; sending away first asks, with the
// action parked in leaveGuestAction until the yes button runs it. deskGuests and the saved desk
// state describe the same seats, so a desk is freed in both together.
constexpr int kPopUpAboveHud = 99;
constexpr int kPopUpAnimation = 2;
constexpr const char* kDishPictureFormat = "game/02_main/popicon/%03d.png";
constexpr const char* kCookSound = "Common:button";
constexpr const char* kCookParticle = "particles/deco001.plist";
constexpr int kParticleZOrder = 999999;
constexpr float kGuestFadeSeconds = 0.2f;

// The number is the same sum that cookForDesk turns into the page, so the picture and the dish
// opened belong together. It is padded to three digits: a sum of 7 gives 007.png.
std::string dishPictureOf(int foodNo) {
    char file[64];
    std::snprintf(file, sizeof file, kDishPictureFormat, foodNo + P050::kDishOfFood);
    return file;
}

}  // namespace

void P050::createGuestPop(int foodNo, const std::function<void()>& onClose, const std::function<void()>& onCook,
                          const std::function<void()>& onSendAway) {
    GXLayerJson* layout = GXLayerJson::create(kGuestPopLayoutFile);
    TRModalDialog* dialog = layout ? TRModalDialog::create(layout, true) : nullptr;
    if (!dialog) {
        engine::log("P050: the order pop-up %s cannot be built", kGuestPopLayoutFile);
        // The callers have already hidden the guest's bubble, so a pop-up that fails to build must
        // run the close callback to bring it back.
        if (onClose) onClose();
        return;
    }
    layout->setIgnoreAnchorPointForPosition(false);
    // With the anchor in the middle and respected, the position below is the layout's centre;
    // otherwise its corner would sit in the middle of the window.
    layout->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layout->setPosition(_winSize.width / 2, _winSize.height / 2);
    addChild(dialog, kHudZOrder + kPopUpAboveHud);
    dialog->setKeyEscapeClose(false);
    guestPopLayout.reset(layout);
    guestPopDialog.reset(dialog);

    if (GXSprite* tips = layout->getSubSprite("tips")) tips->loadSpriteTexture(dishPictureOf(foodNo), false, true);
    if (GXSprite* close = layout->getSubSprite("close"))
        close->setOnClick([dialog, onClose](engine::Node*, GXTouchEvent*) {
            GXUtils::hideFeedList();
            Common::showAds(false);
            if (!Common::isCanClickObj()) return;
            if (onClose) onClose();
            dialog->close(kPopUpAnimation);
        });
    if (GXSprite* cook = layout->getSubSprite("cook"))
        cook->setOnClick([cook, onCook](engine::Node*, GXTouchEvent*) {
            GXUtils::hideFeedList();
            if (!Common::isCanClickObj() || !onCook) return;
            Common::sound.play(kCookSound);
            GameUtils::playParticle(cook, kCookParticle, engine::Vec2::ZERO, kParticleZOrder, true);
            onCook();
        });
    if (GXSprite* out = layout->getSubSprite("out"))
        out->setOnClick([this, onSendAway](engine::Node*, GXTouchEvent*) {
            GXUtils::hideFeedList();
            showLeaveGuestDialog();
            // The guest is untouched so far and the order pop-up stays open; only
            // onLeaveGuestYesClick runs this action.
            leaveGuestAction = onSendAway;
        });
    GXUtils::hideAds();
    dialog->show(kPopUpAnimation);
    showFeedPanel(layout);
}

void P050::openOrderFromBubble(Model* guest) {
    hideDecoButtonAndUI();
    guest->endPopIdeaBubble(0.0f);
    const int desk = guest->getDeskIndex();
    const int foodNo = guest->getFoodIndex();
    // The pop-up can outlive the guest, so the close callback holds it weakly and skips the bubble
    // once the model is gone.
    engine::WeakNode<Model> seated(guest);
    createGuestPop(
        foodNo,
        [this, seated] {
            if (Model* model = seated.get()) model->startPopIdeaBubble(0.0f, true, true);
            showDecoButton();
        },
        [this, desk, foodNo] { cookForDesk(desk, foodNo); },
        [this, desk] {
            sendGuestAway(desk);
            showDecoButton();
        });
}

// The seat node's tag is its desk number, and the range check keeps a wrong tag from indexing
// deskGuests. What the tap does depends on the guest's bubble: an order opens the pop-up, a
// finished meal is paid for, and other states get only the click animation.
void P050::onSeatTouchEnd(engine::Node* node, GXTouchEvent* event) {
    if (!canClick || !event || !event->isClick() || !node) return;
    const int desk = node->getTag();
    if (desk < 0 || desk >= GameSaveData::kDeskCount) return;
    Model* guest = deskGuests[desk];
    if (!guest) return;
    guest->playAnimationOnceFromConfig(true, {});
    switch (guest->getRoleBubbleType()) {
        case BUBBLE_ORDERED: {
            guest->endPopIdeaBubble(0.0f);
            const int foodNo = guest->getFoodIndex();
            engine::WeakNode<Model> seated(guest);
            createGuestPop(
                foodNo,
                [seated] {
                    if (Model* model = seated.get()) model->startPopIdeaBubble(0.0f, true, true);
                },
                [this, desk, foodNo] { cookForDesk(desk, foodNo); }, [this, desk] { sendGuestAway(desk); });
            break;
        }
        case BUBBLE_ATE: collectPayment(desk); break;
        default: break;
    }
}

void P050::cookForDesk(int desk, int foodNo) {
    const auto dish = static_cast<GameNumber>(foodNo + kDishOfFood);
    // Nothing is written before this check, so a dish without a page changes neither the saved
    // desk nor this page.
    if (!hasPage(dish)) return;
    prepareLeaving();
    GameSaveData* state = GameSaveData::getInstance();
    state->setSaveSelGameDeskIndex(desk);
    // Coming back, the strip centres the served guest's chair.
    if (engine::Node* chair = _sceneJson->getSubNode(deskNode("chair%03d", desk)))
        state->setMainScencePos2(
            engine::Vec2(_winSize.width / 2 - scenePositionOf(chair).x, _sceneJson->getPositionY()));
    leaveFor(dish);
}

// Brings the saved desks in line with the guests on the page. Unpaid hearts are stored with their
// guest, and a guest who is done gives up the desk. Guests with an open order need no write,
// because their entry was saved when they were seated.
void P050::updateEatingGuest() {
    GameSaveData* state = GameSaveData::getInstance();
    for (int desk = 0; desk < GameSaveData::kDeskCount; ++desk) {
        Model* guest = deskGuests[desk];
        if (!guest) continue;
        guest->stopAllAnimation();
        const BubbleType role = guest->getRoleBubbleType();
        if (role == BUBBLE_ATE && guest->getHeartCnt() > 0) {
            state->setEatingHeartCnt(desk, guest->getHeartCnt());
            state->setEatingGuestBubbleType(desk, BUBBLE_ATE);
        } else if (role == BUBBLE_DONE) {
            deskGuests[desk] = nullptr;
            state->setUseFreeDesk(desk, true);
            state->setEatingGuest(desk, 0, 0, BUBBLE_DONE);
        }
    }
}

void P050::sendGuestAway(int desk) {
    GameSaveData* state = GameSaveData::getInstance();
    state->setUseFreeDesk(desk, true);
    state->setEatingGuest(desk, 0, 0, BUBBLE_DONE);
    // The pointer is read before the slot is emptied, since the fade still needs the model. The
    // slot is emptied at once because seating treats an empty slot as a free desk, without waiting
    // for the fade.
    Model* guest = deskGuests[desk];
    deskGuests[desk] = nullptr;
    if (guest) fadeAwayGuest(guest);
}

void P050::fadeAwayGuest(Model* guest) {
    // A faded guest left in the scene would still take the taps meant for the desk's next guest.
    guest->runActionFadeOut(kGuestFadeSeconds, 0.0f, false, 0, false);
    // Runs beside the fade, and its delay equals the fade time, so the model is removed after 0.2
    // seconds. RemoveSelf must stay last: the step before it still uses the guest.
    guest->runAction(engine::Sequence::create(engine::DelayTime::create(kGuestFadeSeconds),
                                              engine::CallFunc::create([guest] {
                                                  auto* hand = dynamic_cast<engine::Node*>(guest->getModelHand());
                                                  // The guest drops its pointer before the hand node
                                                  // is removed, so it never points to a removed node.
                                                  guest->setModelHand(nullptr);
                                                  if (hand) hand->removeFromParent();
                                              }),
                                              engine::RemoveSelf::create()));
}

void P050::onLeaveGuestYesClick(engine::Node* node, GXTouchEvent* event) {
    PBase::onLeaveGuestYesClick(node, event);
    // Counted before the check at the end of this method, so a guest sent away can be the fifth
    // who ends the day.
    addCompleteGuestToList(COMPLETE_GUEST_LEAVE);
    std::function<void()> action;
    // The swap empties the member before the action runs, so the same action cannot run twice and
    // anything stored during the call is kept.
    action.swap(leaveGuestAction);
    if (action) action();
    if (TRModalDialog* dialog = guestPopDialog.get()) dialog->close(kPopUpAnimation);
    if (GameSaveData::getInstance()->isComplete5Guest()) gotoCloseTime();
}

void P050::onLeaveGuestNoClick(engine::Node* node, GXTouchEvent* event) {
    PBase::onLeaveGuestNoClick(node, event);
    // The order pop-up is still open below the question, so its feed panel is shown again.
    showFeedPanel(guestPopLayout.get());
}

void P050::addCompleteGuestToList(COMPLETE_GUEST_TYPE type) { GameSaveData::getInstance()->addCompleteGuestToList(type); }

void P050::gotoCloseTime() {
    if (inputBlocker) inputBlocker->setEnabled(false, true);
    // The finished guests are cleared before leaving, so they do not count towards the next day.
    GameSaveData::getInstance()->clearCompleteGuestList();
    closeDecoPicker();
    Loading::gotoScene(GAME_CLOSING_TIME, nullptr);
}
