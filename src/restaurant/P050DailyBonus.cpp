// The daily-bonus dialog of the restaurant: made with the page, opened on a new day; its close-done step
// starts the day (onDailybonusClosed).

#include "characters/Dailybonus.h"
#include "framework/GXSprite.h"
#include "restaurant/P050.h"

void P050::initDailybonus() {
    Dailybonus* bonus = Dailybonus::create();
    if (!bonus) return;
    bonus->setPosition(_winSize.width / 2, _winSize.height / 2);
    addChild(bonus, (_topHudLayer ? _topHudLayer->getLocalZOrder() : kHudZOrder) + 1);
    bonus->setMainScene(_sceneJson);
    if (_decoButton) bonus->setDecoEndPos(convertToNodeSpace(_decoButton->getPositionWorld()));
    bonus->setMainHeart(_heart);
    bonus->setCloseCallBackDone([this] { onDailybonusClosed(); });
    dailyBonus.reset(bonus);
}

void P050::showDailybonusDialog() {
    Dailybonus* bonus = dailyBonus.get();
    // A page without its dialog would wait for a close that never comes.
    if (!bonus) {
        onDailybonusClosed();
        return;
    }
    bonus->showDialog();
}
