// The day entry: the daily bonus on a new day (after the first-game pan or at once), the ordinary entry,
// the heroine's idea loop delays, a dish handed back across midnight, the side pages' hearts, a dish from
// the recipe book and the one-time rating prompt.

#include "P050DayFixture.h"
#include "engine/files/UserDefault.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "ui/Interaction.h"

namespace restauranttest {
namespace {

constexpr int kDesk = 3;

// Each row gives the two inputs of the entry and what should follow. On a day that is not new the
// test returns before the bonus part, so the last value is not read in those rows.
struct EntryCase {
    bool newDay;
    bool firstVisit;
    bool pan;
    /// The idea loop's first delay at entry, and after the bonus closed (-1: not started).
    float loopDelay;
    float loopDelayAfterBonus;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << (c.newDay ? "NewDay" : "SameDay") << (c.firstVisit ? "FirstVisit" : "LaterVisit");
}

class P050EntryMatrixTest : public P050DayTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(P050EntryMatrixTest, TheBonusComesOnANewDayAndTheOrdinaryEntryOtherwise) {
    const EntryCase& c = GetParam();
    // The day has to be set before the arrival, because the entry decides between the bonus and
    // the ordinary start at that moment.
    setDay(c.newDay, c.firstVisit);
    arrive();
    // The pan is recognised by its action tag on the strip. It depends on the first visit alone
    // and runs with or without a bonus.
    EXPECT_EQ(page->_sceneJson->getActionByTag(P050::kCameraActionTag) != nullptr, c.pan);
    EXPECT_FLOAT_EQ(heroineLoopDelay(), c.loopDelay);
    // Without a bonus the day starts at once: taps are on, the bonus counts as closed, and the
    // first visit is used up.
    if (!c.newDay) {
        EXPECT_TRUE(page->canClick);
        EXPECT_TRUE(page->dailyBonusClosed);
        EXPECT_GT(arrivalDelay(), 4.9f) << "guests start arriving";
        EXPECT_FALSE(state->getIsFirstGame());
        return;
    }
    EXPECT_FALSE(page->canClick);
    EXPECT_FALSE(page->_decoButton->isVisible());
    EXPECT_FLOAT_EQ(arrivalDelay(), -1.0f) << "nobody arrives before the bonus";
    if (c.firstVisit) {
        // During the pan the flag still reads closed, because the bonus begins only when the pan
        // ends. The 7.1 s carry the test past that end.
        EXPECT_TRUE(page->dailyBonusClosed) << "the bonus is due at the pan's end";
        app.step(7.1);
    } else {
        // No pan action runs on the strip in this case, yet cameraMoving is set, and the bonus is
        // already due.
        EXPECT_TRUE(page->cameraMoving);
    }
    EXPECT_FALSE(page->dailyBonusClosed);

    // The test calls the closing hook directly instead of working through the bonus. Everything
    // held back until then starts here: taps, the decoration button, the guests and the heroine's
    // loop.
    page->onDailybonusClosed();
    EXPECT_TRUE(page->dailyBonusClosed);
    EXPECT_TRUE(page->canClick);
    app.step(1.0);
    EXPECT_TRUE(page->_decoButton->isVisible());
    EXPECT_TRUE(page->_decoButton->isEnabled());
    EXPECT_FLOAT_EQ(arrivalDelay(), 2.0f) << "the first guest after the bonus";
    EXPECT_FLOAT_EQ(heroineLoopDelay(), c.loopDelayAfterBonus);
    EXPECT_FALSE(state->getIsFirstGame());
}

// On an old day the loop waits 15 s when the first visit pans and 5 s otherwise. On a new day it
// does not start before the bonus closes, and then waits 8 s or 5 s.
INSTANTIATE_TEST_SUITE_P(Days, P050EntryMatrixTest,
                         ::testing::Values(EntryCase{true, true, true, -1.0f, 8.0f},
                                           EntryCase{true, false, false, -1.0f, 5.0f},
                                           EntryCase{false, true, true, 15.0f, 0.0f},
                                           EntryCase{false, false, false, 5.0f, 0.0f}),
                         ::testing::PrintToStringParamName());

TEST_F(P050EntryMatrixTest, ADishHandedBackAcrossMidnightIsServedAtALaterOrdinaryEntry) {
    // The dish was finished before midnight, but the player arrives on a new day, so the bonus
    // comes between the dish and its guest.
    setDay(true, false);
    dishBack(kDesk, kPerson, GAME_TOAST, 2);
    arrive();
    page->onDailybonusClosed();
    EXPECT_FALSE(page->servingDish);
    EXPECT_TRUE(state->getIsCompleteMiniGame()) << "the flag stays set";
    Model* guest = page->deskGuests[kDesk];
    ASSERT_NE(guest, nullptr);
    // While the finished dish is still waiting, a tap on the guest's bubble must not open the
    // cooking pop-up, or a second dish could be started over the first.
    tapBubble(guest);
    app.step(1.1);
    EXPECT_EQ(popUpNode("cook"), nullptr) << "bubble taps are ignored meanwhile";

    // The second arrival falls on the same day. It serves the waiting dish, and only then is the
    // flag cleared.
    setDay(false, false);
    arrive();
    EXPECT_TRUE(page->servingDish);
    EXPECT_FALSE(state->getIsCompleteMiniGame());
}

TEST_F(P050EntryMatrixTest, ADishFromTheRecipeBookServesNobodyAndClearsBothFlags) {
    setDay(false, false);
    dishBack(kDesk, kPerson, GAME_TOAST, 2);
    // The dish is set up exactly as one for a seated guest; this flag alone makes the difference.
    // Both flags must be cleared, or the next entry would take the dish for a new one.
    state->setIsMiniGameFromRecipe(true);
    arrive();
    EXPECT_FALSE(page->servingDish);
    EXPECT_TRUE(page->canClick);
    EXPECT_FALSE(state->getIsCompleteMiniGame());
    EXPECT_FALSE(state->getIsMiniGameFromRecipe());
}

TEST_F(P050EntryMatrixTest, ASidePagesHeartsArePaidOnceUnlessItsStarsDialogPaidThem) {
    setDay(false, false);
    arrive();
    for (GameNumber side : {GAME_DRESS_UP_ROOM, GAME_FIND_DIFFERENCES, GAME_SORT_FOOD, GAME_SET_THE_TABLE}) {
        for (bool paid : {true, false}) {
            SCOPED_TRACE(std::to_string(side) + (paid ? " paid" : " unpaid"));
            const int before = hearts();
            state->setSaveGameNumber(side);
            state->setSaveGameHeartCnt(3);
            state->setSaveGameHeartPaid(paid);
            // The first call pays and resets the number, the count and the paid flag, so the
            // second finds nothing left. With 10 hearts before and 3 unpaid, the total is 13 after
            // both calls, not 16. If the dialog has already paid, it stays at 10 and only the
            // record is cleared.
            page->createHeart();
            page->createHeart();
            EXPECT_EQ(hearts(), before + (paid ? 0 : 3));
            EXPECT_EQ(state->getSaveGameNumber(), GAME_NONE);
            EXPECT_EQ(state->getSaveGameHeartCnt(), 0);
            EXPECT_FALSE(state->getSaveGameHeartPaid());
            EXPECT_TRUE(page->canClick);
        }
    }
    // A dish's stars wait for the eating guest.
    state->setSaveGameNumber(GAME_TOAST);
    state->setSaveGameHeartCnt(3);
    page->createHeart();
    EXPECT_EQ(state->getSaveGameNumber(), GAME_TOAST);
    EXPECT_EQ(state->getSaveGameHeartCnt(), 3);
}

TEST_F(P050EntryMatrixTest, TheRatingPromptRunsOncePerReturnAndNeverFromTheWelcomePage) {
    writeVoices({"Common:popup"});
    engine::UserDefault* store = engine::UserDefault::getInstance();
    setDay(false, false);
    // The arrival itself comes from the welcome page, so it cannot use up the prompt before the
    // loop below runs.
    state->setLastGameNumber(GAME_WELCOME);
    arrive();
    // None of these three counts as a return from a game. The stored number must also stay as it
    // was, which shows that the step ended without consuming it.
    for (GameNumber last : {GAME_WELCOME, GAME_RESTAURANT, GAME_NONE}) {
        state->setLastGameNumber(last);
        page->runRatingPromptStep();
        EXPECT_FALSE(store->getBoolForKey("playerSurveyAge", false)) << last;
        EXPECT_EQ(state->getLastGameNumber(), last);
    }
    state->setLastGameNumber(GAME_SORT_FOOD);
    // The first call sets the last game to GAME_NONE, one of the values refused above. That is
    // what makes the second call do nothing and keeps the sound at one play.
    page->runRatingPromptStep();
    page->runRatingPromptStep();
    EXPECT_TRUE(store->getBoolForKey("playerSurveyAge", false));
    EXPECT_EQ(state->getLastGameNumber(), GAME_NONE);
    EXPECT_EQ(plays("Common:popup"), 1);
}

TEST_F(P050EntryMatrixTest, NoRatingPromptAfterTheDailyBonus) {
    setDay(true, false);
    state->setLastGameNumber(GAME_SORT_FOOD);
    arrive();
    page->onDailybonusClosed();
    // The last game is still stored after the bonus, which shows that the prompt step did not run
    // at all, rather than running and finding nothing to do.
    EXPECT_EQ(state->getLastGameNumber(), GAME_SORT_FOOD);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("playerSurveyAge", false));
}

TEST_F(P050EntryMatrixTest, BackFromTheDressUpRoomTheHeroineGreetsAndNewThingsGetBadges) {
    writeVoices({"Common:068", "Common:016"});
    setDay(false, false);
    state->setIsP001BackMain(true);
    // Only a recipe is added and no photo, so one badge must appear and the other stay hidden.
    state->addNewRecipeToFile(GAME_TEA, 1);
    arrive();
    EXPECT_FALSE(state->getIsP001BackMain());
    // The greeting waits a moment after the arrival, although the flag that asks for it is already
    // cleared. The 0.35 s below carry the test past that delay.
    EXPECT_EQ(plays("Common:068"), 0);
    app.step(0.35);
    EXPECT_EQ(plays("Common:068"), 1);
    EXPECT_EQ(plays("Common:016"), 1);
    EXPECT_EQ(page->sparkles("particles/magic.plist"), 1);
    EXPECT_EQ(page->sparkles("particles/deco005.plist"), 1);
    app.step(2.0);
    engine::Node* recipeBadge = page->node("recipe_new");
    EXPECT_TRUE(recipeBadge->isVisible());
    EXPECT_TRUE(Interaction::isIdle(recipeBadge)) << "it breathes after popping in";
    EXPECT_FALSE(page->node("album_new")->isVisible()) << "no new photo";
}

}  // namespace
}  // namespace restauranttest
