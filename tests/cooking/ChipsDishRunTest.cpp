// The whole chips dish on its stand-ins through the real registry entries: peeling and slicing (11), frying
// (33), boxing and serving (34), each played by scripted touches up to its page change, ending in the stars.

#include <gtest/gtest.h>

#include <vector>

#include "ChipsPlay.h"
#include "app/Loading.h"
#include "cooking/chips/P011_01.h"
#include "cooking/chips/P011_02.h"
#include "cooking/chips/P011_03.h"
#include "state/GameSaveData.h"

namespace {

class ChipsDishRunTest : public chipsplay::ChipsDishTest {
protected:
    /// Steps through the loading screen of a page change: from its call until the change is over. The frames
    /// outrun the preloader's workers, so the loading screen may go on only at its watchdog.
    void changePage() {
        ASSERT_TRUE(runUntil([] { return Loading::s_isLoading; }, 5.0));
        ASSERT_TRUE(runUntil([] { return !Loading::s_isLoading; }, 30.0));
    }
};

TEST_F(ChipsDishRunTest, TheDishRunsFromThePotatoToTheStars) {
    auto* peeling = enterPage<P011_01>(GAME_CHIPS);
    toSlicing(peeling);
    sliceToTheEnd(peeling);
    ASSERT_EQ(pieces(peeling), 21);
    changePage();

    auto* frying = dynamic_cast<P011_02*>(follow(GAME_CHIPS_2));
    ASSERT_NE(frying, nullptr);
    toFrying(frying);
    stopPastRaw(frying);
    const std::vector<int> result = frying->getResult();
    changePage();

    auto* boxing = dynamic_cast<P011_03*>(follow(GAME_CHIPS_3));
    ASSERT_NE(boxing, nullptr);
    EXPECT_EQ(boxing->fryingResult(), result.front()) << "the frying result handed over";
    pourChips(boxing);
    chooseBox(4);
    endBoxChoice(boxing);
    toGarnish(boxing, "cheese_s");
    tapShelfItem(boxing, 6);
    pressNext(boxing);
    EXPECT_EQ(state()->getMiniGameFood(), boxing->dishLayer());
    EXPECT_TRUE(photoShown());
    EXPECT_EQ(state()->getIndexBranchRecipeList(GAME_CHIPS), std::vector<int>{3});
    run(0.6);
    pressNext(boxing);
    EXPECT_TRUE(starsDialogShown());
}

}  // namespace
