// Collecting an eaten guest's payment at its seat: its hearts and one experience point, the desk freed, the
// level-up dialog and the day's end after the fifth finished guest.
#include "app/Common.h"
#include "characters/Heart.h"
#include "characters/Level.h"
#include "characters/LevelUp.h"
#include "characters/Model.h"
#include "framework/GXLayerJson.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"

namespace {

constexpr const char* kPaidAnimation = "aniClick";
constexpr const char* kPaidSparkle = "particles/magic.plist";
constexpr const char* kLevelUpSound = "P007:002";
constexpr int kPaidExperience = 1;

}  // namespace

void P050::collectPayment(int desk) {
    Model* guest = deskGuests[desk];
    if (!canClick || !guest) return;
    engine::Node* heartNode = guest->getHeartPosNode();
    if (inputBlocker) inputBlocker->setEnabled(true, true);
    addCompleteGuestToList(COMPLETE_GUEST_SERVED);
    guest->hideClickHeart();
    guest->setRoleBubbleType(BUBBLE_DONE);
    // They fly from the guest's mouth; without a counter they are stored all the same.
    if (_heart) _heart->addHeart(heartNode, engine::Vec2::ZERO, guest->getHeartCnt(), {});
    else payHearts(engine::Vec2::ZERO, guest->getHeartCnt());
    GameSaveData* state = GameSaveData::getInstance();
    state->setUseFreeDesk(desk, true);
    state->setEatingGuest(desk, 0, 0, BUBBLE_DONE);
    guest->playSpecialAnimation(kPaidAnimation, true);
    sparkleAt(_sceneJson->getSubNode(deskNode("chair%03d", desk)), kPaidSparkle);

    engine::WeakNode<Model> paid(guest);
    const auto completion = [this, paid, desk] { onPaymentCollected(paid.get(), desk); };
    // Without a level widget nothing would ever fly in to finish the payment.
    if (_level) _level->addExp(heartNode, engine::Vec2::ZERO, kPaidExperience, completion);
    else completion();
}

void P050::onPaymentCollected(Model* guest, int desk) {
    if (inputBlocker) inputBlocker->setEnabled(false, true);
    if (guest) {
        // The desk may already seat the next guest, whose entry must stay.
        if (deskGuests[desk] == guest) deskGuests[desk] = nullptr;
        fadeAwayGuest(guest);
    }
    if (_level && _level->isLevelUp()) showLevelUp();
    else if (GameSaveData::getInstance()->isComplete5Guest()) gotoCloseTime();
    else runRatingPromptStep();
}

void P050::showLevelUp() {
    Common::sound.play(kLevelUpSound);
    const auto afterClose = [this] {
        if (GameSaveData::getInstance()->isComplete5Guest()) gotoCloseTime();
        showDecoButton();
    };
    LevelUp* levelUp = _level ? LevelUp::create() : nullptr;
    if (!levelUp) {
        // Logged by the dialog; the day still ends on time.
        afterClose();
        return;
    }
    levelUp->setPosition(_winSize.width / 2, _winSize.height / 2);
    addChild(levelUp, kHudZOrder - 1);
    levelUp->setObject(this);
    levelUp->show(_level->getLastLevel(), _level->getCurLevel());
    hideDecoButton();
    levelUp->closeCallback = afterClose;
}
