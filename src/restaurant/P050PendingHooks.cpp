#include "restaurant/P050.h"

// The gift box, rating gift, heroine, daily bonus, doors and the payment of a guest who has eaten are not
// part of the page yet: their steps do nothing, so the page builds in its full order already.
void P050::initRole() {}
void P050::initOtherScenceEnter() {}
