// No desk for a guest: the no-chair notice, or the offer of the third desk; buying the third desk for 30
// hearts from the offer or from its panel. The heart counter's lift over the page's dialogs.
#include <cstdio>

#include "app/Common.h"
#include "base/Log.h"
#include "characters/Heart.h"
#include "characters/Model.h"
#include "characters/Nochair02.h"
#include "framework/GXLayerJson.h"
#include "framework/GXUtils.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HeartPurchased.h"
#include "ui/HVActionHelper.h"

namespace {

constexpr int kLiftedHeartZOrder = 100009;
constexpr const char* kOfferYesKey = "nochair02YesClick";
constexpr int kOfferYesMs = 500;
constexpr const char* kLockPanel = "panel_lock_001";
// Looked up in the layout by this exact spelling.
constexpr const char* kLockTouch = "purchesd_touch_001";
constexpr const char* kThirdChair = "chair003";
constexpr const char* kPaidSound = "Common:016";
constexpr const char* kPaidParticles[] = {"particles/circle001.plist", "particles/magic002.plist"};
constexpr int kParticleZOrder = 999999;
constexpr const char* kChairItemFormat = "p002_chair_%d";

// Reads the stored count on each call, so the checks made in later callbacks see hearts won or
// spent in the meantime.
int hearts() { return GameSaveData::getInstance()->getGameHeartCnt(); }

}  // namespace

// Hides the page's buttons and then asks the unlock state: with the third desk already bought
// there is just the notice, otherwise the offer. The dialogs' answers bring the buttons back.
void P050::onNoFreeDesk(Model* guest) {
    if (guest->getModelNo() >= kFirstPet) guest->playSkeletonAniSad(true);
    hideDecoButtonAndUI();
    if (HeartPurchased::getInstance()->isUnlockedDesk()) showNochairDialog();
    else showDeskOffer();
    guest->startPopIdeaBubble(0.0f, true, true);
}

void P050::onNoChairNoClick(engine::Node* node, GXTouchEvent* event) {
    PBase::onNoChairNoClick(node, event);
    showDecoButton();
}

void P050::onNoStarCloseClick() { showDecoButton(); }

void P050::showDeskOffer() {
    Nochair02* offer = Nochair02::create();
    // onNoFreeDesk has already hidden the buttons, so they must return here when there is no
    // dialog to close.
    if (!offer) {
        showDecoButton();
        return;
    }
    // Lifted before the offer opens, so the guest's price can be compared with the counter. Each
    // way out of the offer has to call restoreHeartCounter.
    liftHeartCounter();
    offer->setPosition(_winSize.width / 2, _winSize.height / 2);
    addChild(offer, kHudZOrder + 1);
    offer->setOnCloseClick([this](engine::Node*, GXTouchEvent*) {
        restoreHeartCounter();
        showDecoButton();
    });
    offer->setOnYesClick([this](engine::Node*, GXTouchEvent*) {
        // The answer is kept in a variable because both the price check and the purchase below
        // depend on the same one.
        const bool accepted = GXUtils::canClick(kOfferYesKey, kOfferYesMs);
        // With a price of 30, 29 hearts open the no-star dialog and 30 go on to the purchase.
        if (accepted && hearts() < thirdDeskPrice) {
            GameUtils::showDialog(DIALOG_NO_STAR, "",
                                  [this](const std::string&, const std::string& answer) {
                                      // After the dialog has given back a counter it lifted itself.
                                      runActionDelay(0.0f, [this] { restoreHeartCounter(); });
                                      showDecoButton();
                                      if (answer == "NO") onNoStarCloseClick();
                                  },
                                  this, nullptr, false);
            return;
        }
        // The offer closes whatever the answer: the counter never stays lifted.
        restoreHeartCounter();
        showDecoButton();
        if (accepted) buyThirdDesk();
    });
    offer->showDialog();
}

void P050::liftHeartCounter() {
    // A counter that already sits on the page is left alone. Lifting it twice would save 100009 as
    // its own z-order, and restoreHeartCounter would then put back the wrong one.
    if (!_heart || _heart->getParent() == this) return;
    heartCounterZOrder = _heart->getLocalZOrder();
    GameUtils::layerChange(_heart, this, 0.0f);
    _heart->setLocalZOrder(kLiftedHeartZOrder);
}

// Does nothing when the counter is back in its layer, so several closing paths may call it one
// after another.
void P050::restoreHeartCounter() {
    if (!_heart || !_topHudLayer || _heart->getParent() == _topHudLayer) return;
    GameUtils::layerChange(_heart, _topHudLayer, 0.0f);
    _heart->setLocalZOrder(heartCounterZOrder);
}

void P050::onThirdDeskTouched() {
    // canClick is off while a dish is being served, so the panel does not react during that time.
    if (!Common::isCanClickObj() || !canClick) return;
    hideDecoButtonAndUI();
    if (hearts() < thirdDeskPrice) {
        GameUtils::showDialog(DIALOG_NO_STAR, "",
                              [this](const std::string&, const std::string& answer) {
                                  if (answer == "NO") onNoStarCloseClick();
                              },
                              this, nullptr, false);
        return;
    }
    char item[32];
    // The dialog's item follows the current chair design: index 4 gives "p002_chair_4".
    std::snprintf(item, sizeof item, kChairItemFormat, GameSaveData::getInstance()->getChairIndex());
    GameUtils::showDialog(DIALOG_USE_STAR02, item,
                          [this](const std::string&, const std::string& answer) {
                              if (answer == "YES") buyThirdDesk();
                              else showDecoButton();
                          },
                          this, nullptr, false);
}

// Shows the purchase but does not pay: the chair loses its grey, the scene moves to it, and the
// callback then calls onUsestarYesClick. Without a chair node the payment follows at once.
void P050::buyThirdDesk() {
    // Hidden first, so the desk cannot be touched for buying again while the scene is moving.
    if (engine::Node* touch = _sceneJson->getSubNode(kLockTouch)) touch->setVisible(false);
    GXBase* chair = _sceneJson->getSubBase(kThirdChair);
    if (!chair) {
        onUsestarYesClick();
        return;
    }
    chair->setGrayEnabled(false, true);
    // The grey switch belongs to GXBase, while moving and bouncing need the same object as an
    // engine::Node.
    auto* chairNode = dynamic_cast<engine::Node*>(chair);
    moveScenceTo(chairNode, [this, chairNode] {
        HVActionHelper::playBounceAction(chairNode, 1, false);
        onUsestarYesClick();
    });
}

void P050::onUsestarYesClick() {
    showDecoButton();
    // Checked again because the scene's move lies between the answer and the payment. It also
    // keeps the count from going below zero: 30 hearts leave 0, 29 buy nothing.
    if (hearts() < thirdDeskPrice) return;
    Common::sound.play(kPaidSound);
    if (engine::Node* panel = _sceneJson->getSubNode(kLockPanel))
        for (const char* particle : kPaidParticles) GameUtils::playParticle(panel, particle, engine::Vec2::ZERO, kParticleZOrder, true);
    // The counter takes the price off when there is one. Without it the stored count is lowered
    // directly, so the desk is paid for either way.
    if (_heart) _heart->addHeartCnt(-thirdDeskPrice, true);
    else GameSaveData::getInstance()->setGameHeartCnt(hearts() - thirdDeskPrice, true);
    // The unlock is stored before the page refreshes what has been bought.
    HeartPurchased::getInstance()->setUnlockDesk();
    updtaPurchasedThing(false);
}
