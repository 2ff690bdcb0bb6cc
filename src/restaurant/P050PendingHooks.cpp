#include "restaurant/P050.h"

// The gift box, rating gift, heroine, daily bonus, doors and the payment of a guest who has eaten are not
// part of the page yet: their steps do nothing, so the page builds in its full order already.
void P050::initGiftboxAndRateGift() {}
void P050::initDailybonus() {}
void P050::showDailybonusDialog() {}
void P050::collectPayment(Model*) {}
