// The brownie and the fruit slush cooked from a guest's order through the real pages on the stand-ins: the
// restaurant, the order, the wish, every step played to its page change, the stars dialog, the way back, the
// eating and the payment. The guest's wish is what the play chooses, for the third star.

#include <gtest/gtest.h>

#include "BrowniePlay.h"
#include "OrderPath.h"
#include "SlushPlay.h"
#include "characters/EatingAssets.h"

namespace {

using orderpath::OrderPathRun;

class BrownieOrder : public OrderPathRun<brownieplay::BrowniePlay> {
protected:
    // The oven switch's pictures are the toast oven's.
    BrownieOrder() : OrderPathRun({"toast", "brownie"}) {}
};

class SlushOrder : public OrderPathRun<slushplay::SlushPlay> {
protected:
    SlushOrder() : OrderPathRun({"slush"}) {}
};

TEST_F(BrownieOrder, TheGuestsBrownieIsCookedServedEatenAndPaidFor) {
    // A wished mould that is priced is tapped as any other.
    ownEveryMould();
    ASSERT_NO_FATAL_FAILURE(orderAndCook(GAME_BROWNIE));
    const int wishedMould = wishedOption("game/03_minigames/p015/mujuicon");
    ASSERT_NE(wishedMould, 0) << wish;
    ASSERT_NO_FATAL_FAILURE(playMelting());
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_BROWNIE_2));
    ASSERT_NO_FATAL_FAILURE(playNuts());
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_BROWNIE_3));
    ASSERT_NO_FATAL_FAILURE(playSifting());
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_BROWNIE_4));
    ASSERT_NO_FATAL_FAILURE(playMixing());
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_BROWNIE_5));
    ASSERT_NO_FATAL_FAILURE(playMould(wishedMould));
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_BROWNIE_6));
    ASSERT_NO_FATAL_FAILURE(playBaking());
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_BROWNIE_7));
    ASSERT_NO_FATAL_FAILURE(playFinishing({1, 4}));
    EXPECT_EQ(litStars(), 3);
    ASSERT_NO_FATAL_FAILURE(serveAndPay(eating::kFirstBite));
}

TEST_F(SlushOrder, TheGuestsSlushIsCookedServedDrunkAndPaidFor) {
    // A wished decoration that is priced is tapped as any other.
    ownEveryItem();
    ASSERT_NO_FATAL_FAILURE(orderAndCook(GAME_FRUIT_SLUSH));
    const int wishedDecoration = wishedOption("game/03_minigames/p016/decoicon");
    ASSERT_NE(wishedDecoration, 0) << wish;
    ASSERT_NO_FATAL_FAILURE(playChoice({3, 5, 1}));
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_FRUIT_SLUSH_2));
    ASSERT_NO_FATAL_FAILURE(playBlender());
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_FRUIT_SLUSH_3));
    ASSERT_NO_FATAL_FAILURE(playTapGame());
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_FRUIT_SLUSH_4));
    ASSERT_NO_FATAL_FAILURE(playFinishing(2, {wishedDecoration}));
    EXPECT_EQ(litStars(), 3);
    ASSERT_NO_FATAL_FAILURE(serveAndPay(eating::kSlushSip));
}

}  // namespace
