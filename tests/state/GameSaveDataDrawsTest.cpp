/*
 * Checks the random choices of the game state: the list shuffle, and the draws of guests, dishes,
 * loading pets, desks and waiting guests. Guests, dishes and pets are drawn from a bag that is
 * refilled once it is empty, so a full cycle is collected, sorted and compared with the whole
 * range. The other draws are repeated often enough for a wrong pick to show.
 */
#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "base/Random.h"
#include "state/GameUtils.h"

namespace {

using statetest::GameStateTest;

std::vector<int> sorted(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<int> range(int first, int last) {
    std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

}  // namespace

TEST(GameUtilsShuffle, ShortListsStayAndEveryOrderOfALongerOneComesUp) {
    std::vector<int> none;
    std::vector<std::string> one = {"only"};
    GameUtils::MakeRandomVector(none);
    GameUtils::MakeRandomVector(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<std::string>{"only"});

    // A skewed pass (a swap partner drawn from 0..i-1, say) misses some of the six orders.
    std::set<std::vector<std::string>> orders;
    // With six equally likely orders, the chance that 600 shuffles miss one is far below one in a
    // million, so a failure points to the shuffle and not to bad luck.
    for (int run = 0; run < 600; ++run) {
        std::vector<std::string> list = {"a", "b", "c"};
        GameUtils::MakeRandomVector(list);
        // Sorting a copy shows that nothing was lost or doubled, while list keeps its order for
        // the set.
        std::vector<std::string> elements = list;
        std::sort(elements.begin(), elements.end());
        ASSERT_EQ(elements, (std::vector<std::string>{"a", "b", "c"}));
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(GameUtilsShuffle, TheEngineSeedReplaysAnOrderAndAShortListDrawsNothing) {
    const std::vector<int> start = range(1, 12);
    std::vector<int> first = start, second = start;
    engine::RandomHelper::seed(42);
    std::vector<int> single = {1};
    // Shuffled between the seeding and the first list only. If a one-element list drew a number,
    // first would start one number later than second and the orders would differ.
    GameUtils::MakeRandomVector(single);
    GameUtils::MakeRandomVector(first);
    engine::RandomHelper::seed(42);
    GameUtils::MakeRandomVector(second);
    EXPECT_NE(first, start);
    EXPECT_EQ(first, second) << "one seed, one order";
}

TEST_F(GameStateTest, EachQueuedGuestComesOnceAndNoneThatIsPresent) {
    GameSaveData* data = state();
    std::vector<int> firstQueue;
    // Twenty draws make exactly one cycle of guests 1 to 20.
    for (int draw = 0; draw < 20; ++draw) firstQueue.push_back(data->getNextWaitGuestIndex());
    EXPECT_EQ(sorted(firstQueue), range(1, 20));

    // Present from here on: 3 and 5 waiting, 12 seated.
    data->setWaitingGuest(3);
    data->setWaitingGuest(5);
    data->setEatingGuest(0, 12, 2, BUBBLE_ORDERED);
    std::vector<int> expected = range(1, 20);
    expected.erase(std::remove_if(expected.begin(), expected.end(), [](int g) { return g == 3 || g == 5 || g == 12; }),
                   expected.end());
    // Twenty less the three present leaves 17 draws in a cycle. The guests stay present
    // throughout, so every refill has to leave them out again.
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::vector<int> queue;
        for (std::size_t draw = 0; draw < expected.size(); ++draw) queue.push_back(data->getNextWaitGuestIndex());
        EXPECT_EQ(sorted(queue), expected) << cycle;
        const std::vector<int> left = data->getWaitGuest();
        // No guest number is left after the last draw of a cycle, so the next draw has to begin a
        // new queue.
        EXPECT_TRUE(std::all_of(left.begin(), left.end(), [](int g) { return g == 0; }));
    }
}

TEST_F(GameStateTest, EachDishIsOrderedOnceInEightAndNeverTwiceInARow) {
    GameSaveData* data = state();
    for (int food = 1; food <= 8; ++food) EXPECT_FALSE(data->isHadThisFood(food));
    // Sets the dish that the very first draw must avoid, as if an order had been made before the
    // bag was filled.
    data->setLastFoodIndex(6);  // stored by an earlier order
    int previous = 6;
    for (int cycle = 0; cycle < 60; ++cycle) {
        std::vector<int> orders;
        for (int order = 0; order < 8; ++order) {
            const int food = data->getFoodIndex();
            // Within a cycle no dish can repeat, so this matters where one bag ends and the next
            // begins. If the first dish of a bag ignored the last one, 60 cycles would pass by
            // luck with a chance of only about (7/8)^60, or 1 in 3000.
            ASSERT_NE(food, previous) << cycle;
            EXPECT_EQ(data->getLastFoodIndex(), food);
            // True means that the dish is still in the bag, so it turns false as soon as the dish
            // is drawn.
            EXPECT_FALSE(data->isHadThisFood(food));
            previous = food;
            orders.push_back(food);
        }
        EXPECT_EQ(sorted(orders), range(1, 8)) << cycle;
    }
    // Mid-cycle the bag tells the dishes still to come.
    const int drawn = data->getFoodIndex();
    // The draw above opened a new bag of eight, so seven dishes answer true.
    for (int food = 1; food <= 8; ++food) EXPECT_EQ(data->isHadThisFood(food), food != drawn) << food;
}

TEST_F(GameStateTest, EveryPetShowsOnceInEachCycleOfThirteenLoadingScreens) {
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::vector<int> pets;
        for (int screen = 0; screen < 13; ++screen) pets.push_back(state()->getLoadingPetIndex());
        EXPECT_EQ(sorted(pets), range(8, 20)) << cycle;
    }
}

TEST_F(GameStateTest, ARandomFreeDeskIsAlwaysAUsableOneAndIsTaken) {
    GameSaveData* data = state();
    DESK_INFO taken;
    taken.setDeskIndex(1);
    taken.setIsCanUse(false);
    DESK_INFO usable;
    usable.setDeskIndex(0);
    // Desk 1 goes in first, so places in the list and desk numbers differ; a lookup by place would
    // pick the wrong desk.
    data->pushFreeDeskPosList(taken);
    data->pushFreeDeskPosList(usable);
    for (int run = 0; run < 30; ++run) {
        // Frees desk 0 again, because getFreeDesk in the run before marked it as taken.
        data->setUseFreeDesk(0, true);
        const DESK_INFO found = data->getFreeDesk();
        EXPECT_EQ(found.getDeskIndex(), 0);
        EXPECT_FALSE(found.getIsCanUse());
        EXPECT_FALSE(data->getDeskInfoByIndex(0).getIsCanUse());
        EXPECT_FALSE(data->getDeskInfoByIndex(1).getIsCanUse());
        // With both desks taken, the answer is a desk with index -1.
        EXPECT_EQ(data->getFreeDesk().getDeskIndex(), -1);
    }
}

TEST_F(GameStateTest, ARandomWaitingGuestIsOneThatWaits) {
    GameSaveData* data = state();
    WAITING_INFO nobody = data->getRandomWaitingGuest();
    EXPECT_EQ(nobody.GuestNo, 0);
    EXPECT_EQ(nobody.WaitIndex, -1);

    // Places fill from the highest down: 4 gets place 2, 9 gets place 1 and 15 gets place 0.
    // Clearing 9 leaves a gap in the middle that the draw must skip.
    data->setWaitingGuest(4);
    data->setWaitingGuest(9);
    data->setWaitingGuest(15);
    data->clearWaitingGuest(9);
    std::set<int> seen;
    for (int run = 0; run < 100; ++run) {
        const WAITING_INFO guest = data->getRandomWaitingGuest();
        EXPECT_TRUE((guest.GuestNo == 4 && guest.WaitIndex == 2) || (guest.GuestNo == 15 && guest.WaitIndex == 0))
            << guest.GuestNo << " at " << guest.WaitIndex;
        seen.insert(guest.GuestNo);
    }
    EXPECT_EQ(seen, (std::set<int>{4, 15}));
    EXPECT_EQ(data->getWaitingGuest()[1].WaitIndex, 1);  // the places themselves stay
}
