// Each dish cooked from a guest's order through the real pages on the stand-ins: the restaurant, the order,
// the wish, every step played to its page change, the stars dialog, the way back, the eating and the payment.
// The guest's wish is what the play chooses, for the third star.

#include <gtest/gtest.h>

#include <vector>

#include "OrderPath.h"
#include "ToastPlay.h"
#include "characters/EatingAssets.h"
#include "cooking/toast/P009.h"

namespace {

using orderpath::OrderPathRun;

class ToastOrder : public OrderPathRun<toastplay::ToastPlay> {
protected:
    ToastOrder() : OrderPathRun({"toast"}) {}
};

TEST_F(ToastOrder, TheGuestsToastIsCookedServedEatenAndPaidFor) {
    ASSERT_NO_FATAL_FAILURE(orderAndCook(GAME_TOAST));
    const int wishedPattern = wishedOption("game/03_minigames/p009/patternicon");
    const int wishedDecoration = wishedOption("game/03_minigames/p009/decoicon");
    ASSERT_TRUE(wishedPattern || wishedDecoration) << wish;
    ASSERT_NO_FATAL_FAILURE(playDough());
    ASSERT_NE(toNextStep(GAME_TOAST_2), nullptr);
    ASSERT_NO_FATAL_FAILURE(playOven());
    ASSERT_NE(toNextStep(GAME_TOAST_3), nullptr);
    ASSERT_NO_FATAL_FAILURE(playCutting());
    ASSERT_NE(toNextStep(GAME_TOAST_4), nullptr);
    ASSERT_NO_FATAL_FAILURE(playPattern(wishedPattern ? wishedPattern : 3));
    ASSERT_NE(toNextStep(GAME_TOAST_5), nullptr);
    ASSERT_NO_FATAL_FAILURE(playServing({wishedDecoration ? wishedDecoration : 1}));
    EXPECT_EQ(litStars(), 3);
    ASSERT_NO_FATAL_FAILURE(serveAndPay(eating::kFirstBite));
}

}  // namespace
