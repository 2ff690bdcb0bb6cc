// After the reward: the day strip moves on, hearts fly in, the one-more offer and the finish.

#include <vector>

#include "app/Common.h"
#include "base/Log.h"
#include "characters/Dailybonus.h"
#include "characters/DailybonusRewards.h"
#include "characters/Heart.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameUtils.h"
#include "ui/HVActionHelper.h"

using engine::Vec2;

namespace {

constexpr float kStripMoveSeconds = 0.5f;
/// Wait after the strip's move before the hearts fly, or before the offer of an item reward.
constexpr float kHeartBagWait = 0.5f;
constexpr float kItemWait = 0.6f;
constexpr float kRewardFadeSeconds = 0.2f;
constexpr float kCloseButtonDelay = 2.0f;
/// Tag of the pending show of the close button, stopped when the boxes are armed again.
constexpr int kCloseButtonShowTag = 20180114;

}  // namespace

void Dailybonus::afterRewardAnimation(const std::string& reward) {
    const bool heartBag = dailybonus::isHeartBag(reward);
    if (heartBag) Common::sound.play("Common:061");
    const engine::WeakNode<Dailybonus> self(this);
    const auto onLastLabel = [self, reward, heartBag] {
        Dailybonus* bonus = self.get();
        if (!bonus) return;
        if (!heartBag) {
            bonus->offerOneMore();
            return;
        }
        bonus->rewardLayer->setVisible(false);
        bonus->rewardSprite->runActionFadeOut(kRewardFadeSeconds, 0.0f, false, 0, false);
        GameUtils::setSceneHeartLifted(true);
        const int hearts = dailybonus::heartsOf(reward);
        if (!bonus->mainHeart || hearts <= 0) {
            if (!bonus->mainHeart) engine::log("Dailybonus: no heart counter for the %d hearts of %s", hearts, reward.c_str());
            bonus->offerOneMore();
            return;
        }
        // The counter outlives the dialog only in a page being torn down; then nothing is left to offer.
        bonus->mainHeart->addHeart(bonus->rewardSprite, Vec2::ZERO, hearts, [self] {
            if (Dailybonus* alive = self.get()) alive->offerOneMore();
        });
    };
    for (size_t j = 0; j < dayLabels.size(); ++j) {
        std::vector<engine::FiniteTimeAction*> steps{engine::MoveBy::create(kStripMoveSeconds, Vec2(-kDaySpacing, 0.0f)),
                                                     engine::DelayTime::create(heartBag ? kHeartBagWait : kItemWait)};
        if (j + 1 == dayLabels.size()) steps.push_back(engine::CallFunc::create(onLastLabel));
        dayLabels[j]->runAction(engine::Sequence::create(steps));
    }
}

void Dailybonus::offerOneMore() {
    if (!GXUtils::isNetworkAvailable() || !oneMoreAvailable) {
        finish();
        return;
    }
    // Without a close button the offer could never end and the restaurant would stay covered.
    if (!closeButton) {
        engine::log("Dailybonus: the layout has no \"close\"; the one-more offer is skipped");
        finish();
        return;
    }
    oneMoreAvailable = false;
    phase = Phase::Offering;
    if (oneMoreButton) {
        oneMoreButton->setVisible(true);
        HVActionHelper::playBreathActionEx(oneMoreButton);
    }
    GXSprite* close = closeButton;
    close->runActionDelay(kCloseButtonDelay, [close] { HVActionHelper::playBounceAction(close, 1, false); })
        ->setTag(kCloseButtonShowTag);
}

void Dailybonus::requestOneMore() {
    if (phase != Phase::Offering) return;
    HVActionHelper::playBounceAction(oneMoreButton, 1, false);
    Common::sound.play("Common:button");
    GXUtils::setRewardVideoGranted(kOneMoreVideoKey, false);
    GXUtils::playRewardVideo(kOneMoreVideoKey);
}

void Dailybonus::onRewardVideoClosed(const std::string& key) {
    if (key != kOneMoreVideoKey || phase != Phase::Offering) return;
    if (GXUtils::isRewardVideoGranted(GXUtils::getLastRewardVideoLockKey())) {
        GXUtils::setRewardVideoGranted(kOneMoreVideoKey, false);
        rearmBoxes();
        return;
    }
    if (oneMoreButton) oneMoreButton->setVisible(true);
    closeButton->setVisible(true);
}

void Dailybonus::rearmBoxes() {
    if (oneMoreButton) oneMoreButton->setVisible(false);
    closeButton->stopActionByTag(kCloseButtonShowTag);
    closeButton->setVisible(false);
    openedCount = 0;
    phase = Phase::Armed;
    rewardLayer->setVisible(false);
    rewardSprite->stopAllActions();
    rewardSprite->setOpacity(255);
    rewardSprite->setVisible(true);
    for (GXSprite* box : dayBoxes) {
        if (auto* gift = dynamic_cast<GXSprite*>(box->getChildByName(box->getName() + "_gift"))) {
            gift->restoreSavedPosition(0.0f);
            gift->setVisible(true);
        }
        box->setVisible(true);
        box->setEnabled(true, true);
    }
    fillDayStrip();
}

void Dailybonus::finish() {
    if (phase == Phase::Finishing) return;
    phase = Phase::Finishing;
    // The close callback may take the dialog from its page.
    retain();
    GameUtils::setSceneHeartLifted(false);
    if (oneMoreButton) oneMoreButton->setVisible(false);
    showGetIcon(closeCallBack);
    closeDialog();
    release();
}
