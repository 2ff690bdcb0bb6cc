/*
 * Checks the bookkeeping of guests and desks in the restaurant: who waits at which place, what is
 * recorded for each of the six desks, which desk is picked next and when the day is over. Methods
 * answer a full, missing or out-of-range place with -1, 0 or an empty desk record rather than
 * failing. Picking a desk and finishing a guest change the state, so the order of the calls
 * matters in most tests.
 */
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "GameStateFixture.h"

namespace {

using statetest::GameStateTest;

// Sets only the index and the usable flag; the positions stay as a new record has them.
DESK_INFO desk(int index, bool canUse) {
    DESK_INFO made;
    made.setDeskIndex(index);
    made.setIsCanUse(canUse);
    return made;
}

// Clears the list first, because the state keeps its desks between the cases of one test.
void listDesks(GameSaveData* state, const std::vector<std::pair<int, bool>>& desks) {
    state->clearFreeDeskPosList();
    for (const auto& [index, canUse] : desks) state->pushFreeDeskPosList(desk(index, canUse));
}

// The record that stands for "no desk". Its usable flag is true, so a caller has to check the
// index for -1, not the flag.
void expectEmptyDesk(const DESK_INFO& found) {
    EXPECT_EQ(found.getDeskIndex(), -1);
    EXPECT_TRUE(found.getIsCanUse());
    EXPECT_EQ(found.getDeskPosition(), nullptr);
    EXPECT_EQ(found.getPetDeskPosition(), nullptr);
}

}  // namespace

// There are three places, and guests get 2, then 1, then 0; with all of them taken the answer is
// -1. Guest number 0 marks a free place, whatever its WaitIndex says: an unused place has -1
// there, a cleared one keeps its index.
TEST_F(GameStateTest, GuestsFillTheWaitingPlacesFromTheHighestAndAClearedPlaceKeepsItsIndex) {
    GameSaveData* data = state();
    for (const WAITING_INFO& place : data->getWaitingGuestList()) {
        EXPECT_EQ(place.GuestNo, 0);
        EXPECT_EQ(place.WaitIndex, -1);
    }
    EXPECT_FALSE(data->isHaveGuestInWaiting());
    EXPECT_EQ(data->setWaitingGuest(4), 2);
    EXPECT_EQ(data->setWaitingGuest(9), 1);
    EXPECT_TRUE(data->isEmptyWaitPosition());
    EXPECT_EQ(data->setWaitingGuest(15), 0);
    EXPECT_FALSE(data->isEmptyWaitPosition());
    EXPECT_EQ(data->setWaitingGuest(7), -1);

    // Returns the place that became free; once the guest is gone, the same call finds nobody and
    // returns -1.
    EXPECT_EQ(data->clearWaitingGuest(9), 1);
    EXPECT_EQ(data->clearWaitingGuest(9), -1);
    const std::array<WAITING_INFO, 3> places = data->getWaitingGuest();
    EXPECT_EQ(places[1].GuestNo, 0);
    EXPECT_EQ(places[1].WaitIndex, 1);
    EXPECT_EQ(places[2].GuestNo, 4);
    EXPECT_TRUE(data->isEmptyWaitPosition());
    EXPECT_TRUE(data->isHaveGuestInWaiting());
    EXPECT_EQ(data->setWaitingGuest(7), 1);
}

TEST_F(GameStateTest, DeskRecordsOutsideTheSixDesksAreIgnoredAndReadAsNobody) {
    GameSaveData* data = state();
    // Set before the guest on purpose: seating the guest must not reset the hearts.
    data->setEatingHeartCnt(5, 3);
    data->setEatingGuest(5, 12, 4, BUBBLE_ATE);  // keeps the heart count
    // -1 and 6 are the nearest indexes outside the range 0 to 5. Writes to them must not spill
    // over into a neighbouring record, which the loop over the records checks.
    for (int desk : {-1, 6, 1000}) {
        data->setEatingGuest(desk, 5, 3, BUBBLE_ATE);
        data->setEatingGuestBubbleType(desk, BUBBLE_DONE);
        data->setEatingHeartCnt(desk, 9);
        EXPECT_EQ(data->getGuestNoByDeskIndex(desk), 0) << desk;
        EXPECT_EQ(data->getEattingHeartCnt(desk), 0) << desk;
    }
    const std::array<EATING_INFO, 6> records = data->getEatingGuestList();
    for (int desk = 0; desk < 5; ++desk) {
        EXPECT_EQ(records[desk].GuestNo, 0);
        EXPECT_EQ(records[desk].FoodNo, 0);
        EXPECT_EQ(records[desk].Bubble, BUBBLE_ORDERED);
        EXPECT_EQ(records[desk].HeartCnt, 0);
    }
    EXPECT_EQ(records[5].GuestNo, 12);
    EXPECT_EQ(records[5].FoodNo, 4);
    EXPECT_EQ(records[5].Bubble, BUBBLE_ATE);
    EXPECT_EQ(records[5].HeartCnt, 3);
}

// The search starts behind the last desk, wraps after 5 and tries the last desk itself at the end.
// After 4 it looks at 5 and 0, which are not usable, and takes 1. The order follows the desk
// index, not the order of listing: with 2 listed before 0, the search after 5 still gives 0. A
// last index outside 0 to 5 yields no desk even when some are usable.
TEST_F(GameStateTest, TheClosedDeskIsTheNextUsableOneInCircularOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, bool>> desks;
        int last;
        int expected;
    };
    const Case cases[] = {
        {"after 4 with 1 and 3 usable", {{0, false}, {1, true}, {2, false}, {3, true}, {4, false}, {5, false}}, 4, 1},
        {"only the last desk usable", {{0, false}, {1, false}, {4, true}}, 4, 4},
        {"wraps past desk 5", {{2, true}, {0, true}}, 5, 0},
        {"none usable", {{0, false}, {1, false}}, 0, -1},
        {"no desk listed", {}, 2, -1},
        {"before the first seating", {{0, true}, {1, true}}, -1, -1},
        {"last desk beyond the six", {{0, true}, {1, true}}, 7, -1},
    };
    for (const Case& c : cases) {
        listDesks(state(), c.desks);
        const DESK_INFO found = state()->getClosedDesk(c.last);
        EXPECT_EQ(found.getDeskIndex(), c.expected) << c.name;
        if (c.expected < 0) expectEmptyDesk(found);
    }
}

// getClosedDesk marks the desk it returns as not usable, both in the returned record and in the
// list. The same call therefore gives 1, then 3, then no desk.
TEST_F(GameStateTest, AClosedDeskIsTakenSoTheSameCallMovesOn) {
    GameSaveData* data = state();
    listDesks(data, {{1, true}, {3, true}});
    const DESK_INFO first = data->getClosedDesk(4);
    EXPECT_EQ(first.getDeskIndex(), 1);
    EXPECT_FALSE(first.getIsCanUse());
    EXPECT_FALSE(data->getDeskInfoByIndex(1).getIsCanUse());
    EXPECT_EQ(data->getClosedDesk(4).getDeskIndex(), 3);
    expectEmptyDesk(data->getClosedDesk(4));
}

TEST_F(GameStateTest, AListedDeskIndexIsListedOnce) {
    GameSaveData* data = state();
    data->pushFreeDeskPosList(desk(2, false));
    // The index is listed already, so this record is dropped together with its usable flag.
    data->pushFreeDeskPosList(desk(2, true));
    EXPECT_FALSE(data->getDeskInfoByIndex(2).getIsCanUse());
    data->setUseFreeDesk(2, true);
    data->setUseFreeDesk(4, true);  // not listed: nothing happens
    EXPECT_EQ(data->getClosedDesk(1).getDeskIndex(), 2);
    expectEmptyDesk(data->getClosedDesk(1));  // a second listing would have been found here
    expectEmptyDesk(data->getDeskInfoByIndex(4));
}

TEST_F(GameStateTest, ADayEndsWithFiveFinishedGuestsOfWhomAtMostTwoWereSentAway) {
    GameSaveData* data = state();
    // Two of the three guests sent away count. After five entries the total is therefore 2 + 2 =
    // 4, and only the sixth brings it to 2 + 3 = 5.
    const COMPLETE_GUEST_TYPE finished[] = {COMPLETE_GUEST_LEAVE,  COMPLETE_GUEST_LEAVE,  COMPLETE_GUEST_LEAVE,
                                            COMPLETE_GUEST_SERVED, COMPLETE_GUEST_SERVED, COMPLETE_GUEST_SERVED};
    // The third guest sent away is dropped, so the day ends with the third served guest, not the second.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(data->isComplete5Guest()) << i;
        data->addCompleteGuestToList(finished[i]);
    }
    EXPECT_TRUE(data->isComplete5Guest());
    // A further guest after the fifth must not undo the finished day.
    data->addCompleteGuestToList(COMPLETE_GUEST_SERVED);
    EXPECT_TRUE(data->isComplete5Guest());
    data->clearCompleteGuestList();
    EXPECT_FALSE(data->isComplete5Guest());
}
