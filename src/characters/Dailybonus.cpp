// Building the daily bonus, opening a box and drawing its reward.

#include "characters/Dailybonus.h"

#include <new>

#include "app/Common.h"
#include "base/Log.h"
#include "characters/DailybonusRewards.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXActionTimeline.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr const char* kLayoutFile = "game/json/dailybonus02.json";
constexpr int kBoxCount = 7;
// One label more than there are boxes: once the strip has slid left by one day, seven labels still
// stand at the first seven places.
constexpr int kDayLabelCount = 8;
/// Highest day the strip shows.
constexpr int kLastDay = 99;
constexpr const char* kRewardAnimation = "animation0";
/// Animation kind of the show and the close.
constexpr int kAnimationKind = 2;

}  // namespace

Dailybonus* Dailybonus::create() {
    return engine::autoreleaseIfInitialised(new (std::nothrow) Dailybonus(),
                                            [](Dailybonus* bonus) { return bonus->init(); });
}

// Every part the later steps use without a check is looked up before the layout is attached, so a
// missing one ends init with nothing added to this layer. The two buttons at the end are optional.
bool Dailybonus::init() {
    if (!GXLayer::init()) return false;
    GXLayerJson* built = GXLayerJson::create(kLayoutFile);
    if (!built) {
        engine::log("Dailybonus: %s cannot be built; no daily bonus", kLayoutFile);
        return false;
    }
    const auto missing = [](const std::string& name) {
        engine::log("Dailybonus: %s has no \"%s\"; no daily bonus", kLayoutFile, name.c_str());
        return false;
    };

    for (int day = 1; day <= kBoxCount; ++day) {
        const std::string boxName = GXUtils::stringAddInt("day", day, 3);
        GXSprite* box = built->getSubSprite(boxName);
        if (!box) return missing(boxName);
        auto* gift = dynamic_cast<GXSprite*>(box->getChildByName(boxName + "_gift"));
        if (!gift) return missing(boxName + "_gift");
        // Box and gift share one tag, 0 to 6. onBoxTouchAble gets the gift as its node and uses
        // the tag to tell which box belongs to it.
        box->setTag(day - 1);
        dayBoxes.push_back(box);
        gift->setTag(day - 1);
        gift->noClickMoveEffect();
        gift->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onBoxTouchAble(node, event); });
        gift->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onBoxWillMoveTo(node, event); });
        gift->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onBoxTouchEnded(node, event); });
    }
    rewardLayer = built->getSubNode("reward");
    if (!rewardLayer) return missing("reward");
    rewardSprite = dynamic_cast<GXSprite*>(rewardLayer->getChildByName("reward_s"));
    if (!rewardSprite) return missing("reward_s");
    for (int j = 1; j <= kDayLabelCount; ++j) {
        const std::string labelName = GXUtils::stringAddInt("Text_", j, 1);
        engine::Label* label = built->getSubLabel(labelName);
        if (!label) return missing(labelName);
        dayLabels.push_back(label);
    }

    TRModalDialogEx* modal = TRModalDialogEx::addCentred(this, built);
    if (!modal) return false;
    layout.reset(built);
    dialog.reset(modal);

    rewardLayer->setVisible(false);
    // Days the strip cannot show keep their laid-out place.
    const int firstDay = GameSaveData::getInstance()->getLoginDays();
    // Places are counted from the first label, 66 points a day. With login day 95 the labels 0 to
    // 4 show 95 to 99 at first.x to first.x + 264, while labels 5 to 7 would show 100 to 102 and
    // stay where the layout put them.
    const Vec2 first = dayLabels.front()->getPosition();
    for (int j = 0; j < kDayLabelCount; ++j)
        labelRestPositions.push_back(firstDay + j <= kLastDay ? Vec2(first.x + j * kDaySpacing, first.y)
                                                              : dayLabels[j]->getPosition());
    // Needs labelRestPositions filled, one entry for each label.
    fillDayStrip();

    oneMoreButton = built->getSubSprite("onemore");
    if (oneMoreButton) {
        oneMoreButton->setVisible(false);
        oneMoreButton->setOnClick([this](Node*, GXTouchEvent*) { requestOneMore(); });
    }
    // Hidden until offerOneMore shows it. Without this button that method skips the offer and
    // finishes at once.
    closeButton = built->getSubSprite("close");
    if (closeButton) {
        closeButton->setVisible(false);
        closeButton->setOnClick([this](Node*, GXTouchEvent*) { finish(); });
    }
    return true;
}

// Also used by rearmBoxes, after the labels have slid by one day and the saved login day has grown
// by one. From login day 5 the label "6" has then slid to the first place; the refill puts label 0
// back there with the text "6", so the strip looks unchanged.
void Dailybonus::fillDayStrip() {
    const int firstDay = GameSaveData::getInstance()->getLoginDays();
    for (int j = 0; j < kDayLabelCount; ++j) {
        engine::Label* label = dayLabels[j];
        const int day = firstDay + j;
        label->setPosition(labelRestPositions[j]);
        label->setVisible(day <= kLastDay);
        if (day <= kLastDay) label->setString(std::to_string(day));
    }
}

void Dailybonus::showDialog() {
    TRModalDialogEx* modal = dialog.get();
    if (!modal) return;
    Common::sound.play("Common:063");
    modal->show(kAnimationKind, true);
}

void Dailybonus::closeDialog() {
    if (TRModalDialogEx* modal = dialog.get()) modal->close(kAnimationKind);
}

// Runs when a gift is touched and does all the work of opening, so the touch end has nothing left
// to do. The other boxes are disabled before the check for an open box.
bool Dailybonus::onBoxTouchAble(Node* node, GXTouchEvent*) {
    for (GXSprite* box : dayBoxes)
        if (box->getTag() != node->getTag()) box->setEnabled(false, true);
    // A further touch while a box is open must not draw a second reward. rearmBoxes sets the count
    // back to zero for the one-more box.
    if (openedCount != 0) return true;

    // The list is built from the save at this moment, not in init, so items owned by now are left
    // out.
    const std::string reward = drawReward(rewardList());
    Common::sound.play("Common:064");
    node->setVisible(false);
    if (GXBase* gift = GXBase::convertToGXBase(node)) gift->setEnabled(false, false);
    ++openedCount;
    phase = Phase::Opened;

    GameSaveData* save = GameSaveData::getInstance();
    // The date, a won item and the login day are written before the animation starts, so they do
    // not depend on the animation running to its end. Hearts are not added here but in
    // afterRewardAnimation.
    save->setDailybonusDate(GXUtils::getSystemYMD());
    rewardLayer->setVisible(true);
    if (dailybonus::isHeartBag(reward)) {
        Common::sound.play("Common:067");
    } else {
        save->setItemGetted(reward);
        Common::sound.play(dailybonus::isDecoration(reward) ? "Common:067" : "Common:066");
        wonItems.push_back(reward);
    }
    save->setLoginDays(save->getLoginDays() + 1);

    rewardSprite->loadSpriteTexture(dailybonus::pictureOf(reward), false, true);
    GXActionTimeline* timeline = layout.get()->playAnimation(kRewardAnimation, true, false, nullptr, nullptr);
    // Without the timeline no last frame would ever call back, and the buttons would stay hidden
    // with the dialog open. The follow-up is therefore run directly.
    if (!timeline) {
        engine::log("Dailybonus: %s has no timeline \"%s\"", kLayoutFile, kRewardAnimation);
        afterRewardAnimation(reward);
        return true;
    }
    // The reward is captured by value because the callback runs after this method has returned.
    timeline->setLastFrameCallFunc([this, reward] { afterRewardAnimation(reward); });
    return true;
}

bool Dailybonus::onBoxWillMoveTo(Node*, GXTouchEvent*) { return false; }

void Dailybonus::onBoxTouchEnded(Node*, GXTouchEvent*) {}

// Needs a non-empty list; rewardList gives seven entries. A bag that is listed twice is twice as
// likely to be drawn.
std::string Dailybonus::drawReward(const std::vector<std::string>& rewards) {
    return rewards[GXUtils::randomInt(static_cast<int>(rewards.size()))];
}
