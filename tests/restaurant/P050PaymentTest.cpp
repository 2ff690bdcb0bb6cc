// Collecting an eaten guest's payment at its seat, the level-up dialog and the day's end.
#include <string>

#include "P050GuestFixture.h"
#include "characters/Level.h"
#include "characters/LevelUp.h"
#include "support/LayoutWriter.h"

namespace restauranttest {
namespace {

// The desk shared by eatenGuest(), which fills it, and tapSeat(), which collects from it.
constexpr int kDesk = 4;
// A start above zero tells adding from overwriting: a three-star dish must give 103, not 3.
constexpr int kStartHearts = 100;

// Supplies an eaten guest ready to pay, on top of the guest fixture, and a level-up layout small
// enough to write by hand.
class P050PaymentTest : public P050GuestTest {
protected:
    P050PaymentTest() {
        using testsupport::panel;
        // Written in the constructor, before any page opens, so the level-up dialog finds its
        // layout when a payment raises the level.
        app.writeAsset("game/json/levelup.json",
                       testsupport::layoutFile(panel("root").size(700, 450).child(panel("level10")).child(panel("level11"))));
        state->setGameHeartCnt(kStartHearts, false);
    }

    /// The page with a guest at kDesk who ate a dish of the stars, and the finished guests of the day so far.
    Model* eatenGuest(int stars, int servedBefore = 0, int sentAwayBefore = 0) {
        // Starts the day's list afresh, so a test can call this in a loop and still know the
        // count. The guest returned is null when the desk stayed empty, so callers assert it
        // before tapping.
        state->clearCompleteGuestList();
        for (int i = 0; i < servedBefore; ++i) state->addCompleteGuestToList(COMPLETE_GUEST_SERVED);
        for (int i = 0; i < sentAwayBefore; ++i) state->addCompleteGuestToList(COMPLETE_GUEST_LEAVE);
        seatInState(kDesk, kPerson, 4, BUBBLE_ATE, stars);
        open();
        app.step(1.1);
        return page->deskGuests[kDesk];
    }
    // Taps the seat's own touch area, not the guest or its bubble.
    void tapSeat() { app.tapNode(page->seatTouches[kDesk]); }
    // Null while no level-up dialog is open on the page.
    LevelUp* levelUp() const { return pageDialog<LevelUp>(); }
};

TEST_F(P050PaymentTest, TheSeatTapPaysTheDishStarsAndOnePointThenTheGuestLeavesTheScene) {
    // Hearts follow the stars, 103 and then 102, while experience grows by one point in both
    // passes.
    for (int stars : {3, 2}) {
        state->setGameHeartCnt(kStartHearts, false);
        state->setExpCnt(0);
        Model* guest = eatenGuest(stars);
        ASSERT_NE(guest, nullptr);
        // The checks up to the step below run without a frame in between, so the reward is kept
        // even if the page goes away during the flight.
        tapSeat();
        // Stored before anything flies.
        EXPECT_EQ(state->getGameHeartCnt(), kStartHearts + stars);
        EXPECT_EQ(state->getExpCnt(), 1);
        EXPECT_EQ(guest->getRoleBubbleType(), BUBBLE_DONE);
        EXPECT_TRUE(state->getDeskInfoByIndex(kDesk).getIsCanUse());
        EXPECT_EQ(state->getEatingGuestList()[kDesk].GuestNo, 0);
        EXPECT_EQ(page->sparkles("particles/magic.plist"), 1);
        EXPECT_TRUE(page->inputBlocker->isEnabled()) << "blocked while the experience flies";

        app.step(2.0);
        EXPECT_FALSE(page->inputBlocker->isEnabled());
        EXPECT_EQ(page->deskGuests[kDesk], nullptr);
        EXPECT_EQ(guestsInScene(kPerson), 0) << "the paid guest is gone, its seat's taps with it";
        EXPECT_EQ(state->getCompleteGuestList().size(), 1u);
        // One experience point is too little for a new level. The day-end test starts at 3, where
        // the next point is enough.
        EXPECT_EQ(levelUp(), nullptr);
        EXPECT_FALSE(pageBuilt(GAME_CLOSING_TIME));
    }
}

TEST_F(P050PaymentTest, NothingIsPaidWhileTapsAreClosed) {
    Model* guest = eatenGuest(3);
    ASSERT_NE(guest, nullptr);
    page->setCanClick(false);
    tapSeat();
    // The same wait as after a real payment, so a delayed one would show up here too.
    app.step(2.0);
    EXPECT_EQ(state->getGameHeartCnt(), kStartHearts);
    EXPECT_EQ(state->getExpCnt(), 0);
    EXPECT_EQ(guest->getRoleBubbleType(), BUBBLE_ATE);
    EXPECT_EQ(page->deskGuests[kDesk], guest);
    EXPECT_TRUE(state->getCompleteGuestList().empty());
}

struct DayEndCase {
    // Guests served before the tap. The paying guest adds one more, so 4 here makes the fifth.
    int served;
    int sentAway;  // asked for; the list keeps two at most
    // Makes the test start at 3 experience points, so the payment's single point lifts the role to
    // level 2.
    bool levelUp;
    bool endsDay;
};

// The instantiation builds the test names from this text, as in "4Served0SentAwayLevelUp". It must
// therefore hold only letters, digits or underscores, and two cases that differ just in endsDay
// would clash.
void PrintTo(const DayEndCase& c, std::ostream* os) {
    *os << c.served << "Served" << c.sentAway << "SentAway" << (c.levelUp ? "LevelUp" : "");
}

// Adds the case table to the payment fixture, so eatenGuest() and tapSeat() work unchanged for
// each row.
class P050DayEndTest : public P050PaymentTest, public ::testing::WithParamInterface<DayEndCase> {};

TEST_P(P050DayEndTest, TheFifthFinishedGuestEndsTheDayAfterTheFlightOrWhenTheLevelUpCloses) {
    const DayEndCase& c = GetParam();
    // Set before the tap, since the payment adds its point to whatever is stored at that moment.
    state->setExpCnt(c.levelUp ? 3 : 0);
    ASSERT_NE(eatenGuest(2, c.served, c.sentAway), nullptr);
    tapSeat();
    app.step(2.0);
    // Without a level-up the day's end takes the page away.
    LevelUp* dialog = c.levelUp || !c.endsDay ? levelUp() : nullptr;
    EXPECT_EQ(dialog != nullptr, c.levelUp);
    if (dialog) {
        // Directly below the HUD in the drawing order.
        EXPECT_EQ(dialog->getLocalZOrder(), P050::kHudZOrder - 1);
        EXPECT_EQ(state->getRoleLevel(), 2);
        EXPECT_FALSE(page->_decoButton->isVisible());
        app.step(3.0);
        EXPECT_FALSE(pageBuilt(GAME_CLOSING_TIME)) << "the day waits for the dialog";
        // This tap closes the dialog. The button returns at once, and only then may a pending
        // day's end go on.
        app.tap(engine::Vec2(40, 40));
        EXPECT_TRUE(page->_decoButton->isVisible());
    }
    app.step(3.0);
    EXPECT_EQ(pageBuilt(GAME_CLOSING_TIME), c.endsDay);
    // The list is emptied when the day ends and kept otherwise.
    EXPECT_EQ(state->getCompleteGuestList().empty(), c.endsDay) << "the next day counts anew";
}

// Totals with the paying guest: 4 + 1 = 5 and 2 + 2 + 1 = 5 end the day. Of four guests sent away
// two are kept, so 2 + 1 = 3 does not. The last two rows repeat both outcomes with a level-up: 5
// ends the day, 2 does not.
INSTANTIATE_TEST_SUITE_P(Days, P050DayEndTest,
                         ::testing::Values(DayEndCase{4, 0, false, true}, DayEndCase{2, 2, false, true},
                                           DayEndCase{0, 4, false, false}, DayEndCase{4, 0, true, true},
                                           DayEndCase{1, 0, true, false}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace restauranttest
