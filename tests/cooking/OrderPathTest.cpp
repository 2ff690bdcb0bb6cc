// Each dish cooked from a guest's order through the real pages on the stand-ins: the restaurant, the order,
// the wish, every step played to its page change, the stars dialog, the way back, the eating and the payment.
// The guest's wish is what the play chooses, for the third star.

#include <gtest/gtest.h>

#include <vector>

#include "BagelPlay.h"
#include "ChipsPlay.h"
#include "IceCreamPlay.h"
#include "MacaroniPlay.h"
#include "OrderPath.h"
#include "TeaPlay.h"
#include "ToastPlay.h"
#include "characters/EatingAssets.h"
#include "cooking/chips/P011_01.h"
#include "cooking/chips/P011_02.h"
#include "cooking/chips/P011_03.h"
#include "cooking/icecream/P010_04.h"
#include "cooking/tea/P012_01.h"
#include "cooking/tea/P012_02.h"
#include "cooking/tea/P012_03.h"
#include "cooking/tea/P012_04.h"
#include "framework/GXBase.h"
#include "framework/GXButton.h"

namespace {

using orderpath::kFrame;
using orderpath::OrderPathRun;

// The play class supplies the cooking steps and OrderPathRun adds the restaurant before and after
// them, so one fixture can run the whole path. The other fixtures here are built the same way.
class ToastOrder : public OrderPathRun<toastplay::ToastPlay> {
protected:
    ToastOrder() : OrderPathRun({"toast"}) {}
};

TEST_F(ToastOrder, TheGuestsToastIsCookedServedEatenAndPaidFor) {
    ASSERT_NO_FATAL_FAILURE(orderAndCook(GAME_TOAST));
    // Read only after orderAndCook, which fills in the wish. A wish such as "patternicon/4.png" in
    // this folder would give 4, and a wish from another folder gives 0.
    const int wishedPattern = wishedOption("game/03_minigames/p009/patternicon");
    const int wishedDecoration = wishedOption("game/03_minigames/p009/decoicon");
    // The wish is a single picture, so one of the two numbers is 0. Both being 0 means it came
    // from a folder this test does not know, and no choice could then meet it.
    ASSERT_TRUE(wishedPattern || wishedDecoration) << wish;
    ASSERT_NO_FATAL_FAILURE(playDough());
    ASSERT_NE(toNextStep(GAME_TOAST_2), nullptr);
    ASSERT_NO_FATAL_FAILURE(playOven());
    ASSERT_NE(toNextStep(GAME_TOAST_3), nullptr);
    ASSERT_NO_FATAL_FAILURE(playCutting());
    ASSERT_NE(toNextStep(GAME_TOAST_4), nullptr);
    // When the wish is a decoration, the pattern is free and 3 is used; the decoration below falls
    // back to 1 in the same way.
    ASSERT_NO_FATAL_FAILURE(playPattern(wishedPattern ? wishedPattern : 3));
    ASSERT_NE(toNextStep(GAME_TOAST_5), nullptr);
    ASSERT_NO_FATAL_FAILURE(playServing({wishedDecoration ? wishedDecoration : 1}));
    EXPECT_EQ(litStars(), 3);
    ASSERT_NO_FATAL_FAILURE(serveAndPay(eating::kFirstBite));
}

class IceCreamOrder : public OrderPathRun<icecreamplay::IceCreamPlay> {
protected:
    IceCreamOrder() : OrderPathRun({"icecream"}) {}
};

TEST_F(IceCreamOrder, TheGuestsIceCreamIsCookedServedEatenAndPaidFor) {
    ASSERT_NO_FATAL_FAILURE(orderAndCook(GAME_ICE_CREAM));
    const int wishedFlavour = wishedOption("game/03_minigames/p010/basicicon");
    ASSERT_NE(wishedFlavour, 0) << wish;
    ASSERT_NO_FATAL_FAILURE(chooseFlavour(wishedFlavour));
    ASSERT_NO_FATAL_FAILURE(arriveAt(GAME_ICE_CREAM_2));
    ASSERT_NO_FATAL_FAILURE(dipCone(2));
    ASSERT_NO_FATAL_FAILURE(arriveAt(GAME_ICE_CREAM_3));
    // The wish here is the flavour, already chosen on the first page, so the cone and the toppings
    // are arbitrary picks.
    for (int row : {2, 5, 1}) ASSERT_NO_FATAL_FAILURE(pickTopping(row));
    ASSERT_NO_FATAL_FAILURE(arriveAt(GAME_ICE_CREAM_4));
    auto* serving = dynamic_cast<P010_04*>(page);
    ASSERT_NE(serving, nullptr);
    ASSERT_NO_FATAL_FAILURE(pourTray());
    // The shelf takes touches only some time after the tray is poured, so the tap waits for its
    // first item to be enabled.
    ASSERT_TRUE(runUntil([serving] { return serving->shelf()->items()[0]->isEnabled(); }, 8.0));
    app.tapNode(serving->shelf()->items()[0]);
    run(1.0);
    for (int press = 0; press < 2; ++press) {
        // The button is fetched again for each press and must be both visible and enabled, since a
        // tap sent before that would not move the page on. The second press leads to the stars
        // dialog.
        GXButton* next = serving->getNextButton();
        ASSERT_TRUE(runUntil([next] { return shown(next) && next->isEnabled(); }, 4.0));
        app.tapNode(next);
        run(kFrame);
    }
    EXPECT_EQ(starsInDialog(), 3);
    ASSERT_NO_FATAL_FAILURE(serveAndPay(eating::kFirstBite));
}

class ChipsOrder : public OrderPathRun<chipsplay::ChipsDishTest> {
protected:
    ChipsOrder() : OrderPathRun({"chips"}) {}
};

TEST_F(ChipsOrder, TheGuestsChipsAreCookedServedEatenAndPaidFor) {
    ASSERT_NO_FATAL_FAILURE(orderAndCook(GAME_CHIPS));
    const int wishedBox = wishedOption("game/03_minigames/p011/boxicon");
    ASSERT_NE(wishedBox, 0) << wish;
    // The page is cast again after each arrive, because arrive makes the harness follow the next
    // step's page.
    auto* peeling = dynamic_cast<P011_01*>(page);
    ASSERT_NE(peeling, nullptr);
    ASSERT_NO_FATAL_FAILURE(toSlicing(peeling));
    sliceToTheEnd(peeling);
    // arrive first waits up to 8 s for loading to begin and then for it to end, so it belongs
    // straight after the step; time run in between could let the start of the change go by unseen.
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_CHIPS_2));
    auto* frying = dynamic_cast<P011_02*>(page);
    ASSERT_NE(frying, nullptr);
    ASSERT_NO_FATAL_FAILURE(toFrying(frying));
    ASSERT_NO_FATAL_FAILURE(stopPastRaw(frying));
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_CHIPS_3));
    auto* boxing = dynamic_cast<P011_03*>(page);
    ASSERT_NE(boxing, nullptr);
    ASSERT_NO_FATAL_FAILURE(pourChips(boxing));
    ASSERT_NO_FATAL_FAILURE(chooseBox(wishedBox));
    ASSERT_NO_FATAL_FAILURE(endBoxChoice(boxing));
    ASSERT_NO_FATAL_FAILURE(toGarnish(boxing));
    ASSERT_NO_FATAL_FAILURE(tapShelfItem(boxing, 6));
    ASSERT_NO_FATAL_FAILURE(pressNext(boxing));
    run(0.6);
    ASSERT_NO_FATAL_FAILURE(pressNext(boxing));
    // An EXPECT lets the test go on to the payment, where serveAndPay compares the hearts gained
    // with the stars actually lit, not with 3.
    EXPECT_EQ(litStars(), 3);
    ASSERT_NO_FATAL_FAILURE(serveAndPay(eating::kFirstBite));
}

class TeaOrder : public OrderPathRun<teaplay::TeaPlay> {
protected:
    // The items are marked as owned in the constructor, ahead of any page, so a priced teacup or
    // decoration that the guest wishes for can be tapped like the others.
    TeaOrder() : OrderPathRun({"tea"}) { ownEveryItem(); }
};

TEST_F(TeaOrder, TheGuestsTeaIsCookedServedDrunkAndPaidFor) {
    ASSERT_NO_FATAL_FAILURE(orderAndCook(GAME_TEA));
    const int wishedTeacup = wishedOption("game/03_minigames/p012/teacupicon");
    const int wishedDecoration = wishedOption("game/03_minigames/p012/decoicon");
    ASSERT_TRUE(wishedTeacup || wishedDecoration) << wish;
    auto* runner = dynamic_cast<P012_01*>(page);
    ASSERT_NE(runner, nullptr);
    ASSERT_NO_FATAL_FAILURE(runFlowers(runner));
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_TEA_2));
    ASSERT_NO_FATAL_FAILURE(sliceFruits(dynamic_cast<P012_02*>(page)));
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_TEA_3));
    ASSERT_NO_FATAL_FAILURE(brew(dynamic_cast<P012_03*>(page)));
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_TEA_4));
    auto* serving = dynamic_cast<P012_04*>(page);
    ASSERT_NE(serving, nullptr);
    ASSERT_TRUE(runUntil([this] { return GXBase::convertToGXBase(teapot())->isEnabled(); }, 8.0));
    ASSERT_NO_FATAL_FAILURE(dragTeapotOntoCup());
    ASSERT_TRUE(runUntil([serving] { return serving->isPickerShown(); }, 8.0)) << "the tea did not fill the cup";
    // The picker counts as shown before it has finished coming in, so its items are tapped only
    // after this wait.
    run(teaplay::kPickerIn);
    ASSERT_NO_FATAL_FAILURE(tapItem("p012_teacup", wishedTeacup ? wishedTeacup : 1));
    ASSERT_NO_FATAL_FAILURE(tapItem("p012_deco", wishedDecoration ? wishedDecoration : 2));
    ASSERT_NO_FATAL_FAILURE(tapNext(serving));
    ASSERT_NO_FATAL_FAILURE(tapNext(serving));
    run(0.5);
    EXPECT_EQ(litStars(), 3);
    ASSERT_NO_FATAL_FAILURE(serveAndPay(eating::kTeaSip));
}

class MacaroniOrder : public OrderPathRun<macaroniplay::MacaroniPlay> {
protected:
    // Side dish 3 is locked until owned, and putInSideDishes drags all three. The mark has to be
    // there before the frying page is entered.
    MacaroniOrder() : OrderPathRun({"macaroni"}) { state()->setItemGetted(macaroniplay::kThirdDishKey); }
};

TEST_F(MacaroniOrder, TheGuestsMacaroniIsCookedServedEatenAndPaidFor) {
    ASSERT_NO_FATAL_FAILURE(orderAndCook(GAME_MACARONI));
    const int wishedDish = wishedOption("game/03_minigames/p013/dishicon");
    const int wishedDecoration = wishedOption("game/03_minigames/p013/decoicon");
    ASSERT_TRUE(wishedDish || wishedDecoration) << wish;
    playBoiling();
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_MACARONI_2));
    ASSERT_NO_FATAL_FAILURE(playSauce());
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_MACARONI_3));
    ASSERT_NO_FATAL_FAILURE(onionToCutting());
    // A fixed seed gives the same strokes on each run. The number of strokes is not needed here,
    // as the pieces are checked next.
    cutOnion(2);
    // This must come before arrive: pieces() casts the current page to the onion's class, and
    // after the change the page is the frying one.
    ASSERT_GT(pieces(), 20);
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_MACARONI_4));
    ASSERT_NO_FATAL_FAILURE(playFrying());
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_MACARONI_5));
    ASSERT_NO_FATAL_FAILURE(playPlating(wishedDish ? wishedDish : 1, wishedDecoration ? wishedDecoration : 2));
    EXPECT_EQ(litStars(), 3);
    ASSERT_NO_FATAL_FAILURE(serveAndPay(eating::kFirstBite));
}

class BagelOrder : public OrderPathRun<bagelplay::BagelPlay> {
protected:
    // The oven switch's pictures are the toast oven's.
    BagelOrder() : OrderPathRun({"toast", "bagel"}) {}
};

TEST_F(BagelOrder, TheGuestsBagelIsCookedServedEatenAndPaidFor) {
    ASSERT_NO_FATAL_FAILURE(orderAndCook(GAME_BAGEL));
    // The wish names a shape, while playShape takes the card that shows it, so cardShowing
    // translates one into the other. A result of 0 is taken as no card wished for, and card 1 is
    // played instead.
    const int wishedCard = cardShowing(wishedOption("game/03_minigames/p014/diyshapeicon"));
    const int wishedDecoration = wishedOption("game/03_minigames/p014/littledecoicon");
    ASSERT_TRUE(wishedCard || wishedDecoration) << wish;
    ASSERT_NO_FATAL_FAILURE(playDough());
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_BAGEL_2));
    playOven();
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_BAGEL_3));
    playShape(wishedCard ? wishedCard : 1);
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_BAGEL_4));
    ASSERT_NO_FATAL_FAILURE(playPainting());
    ASSERT_NO_FATAL_FAILURE(arrive(GAME_BAGEL_5));
    ASSERT_NO_FATAL_FAILURE(playFinishing(wishedDecoration ? wishedDecoration : 3));
    EXPECT_EQ(litStars(), 3);
    ASSERT_NO_FATAL_FAILURE(serveAndPay(eating::kFirstBite));
}

}  // namespace
