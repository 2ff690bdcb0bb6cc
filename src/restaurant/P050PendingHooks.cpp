#include "restaurant/P050.h"

// The gift box, rating gift, heroine, daily bonus, desks, seats, doors and guests of the restaurant are not
// part of the page yet: their build steps do nothing, so the page builds in its full order already.
void P050::initGiftboxAndRateGift() {}
void P050::initRole() {}
void P050::initDailybonus() {}
void P050::initDesk() {}
void P050::initSeatTouch() {}
void P050::initOtherScenceEnter() {}
void P050::initWaitPos() {}
void P050::initWaitGuest() {}
void P050::initEatGuest() {}
void P050::showDailybonusDialog() {}
