/*
 * Checks the single values the game state keeps in the key-value store: their defaults and key
 * names, the daily bonus date, the counters, and which calls flush. Tests either go through the
 * accessors or write to the store directly to plant values the accessors would not produce. Dates
 * come from the test clock, which setToday moves. The last tests cover the notification sent when
 * hearts change and the desk purchase, which has to outlive a restart.
 */
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "SavedTextFixture.h"
#include "base/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/files/UserDefault.h"
#include "state/HeartPurchased.h"

namespace {

using statetest::GameStateTest;

// Asks for the instance on every call, so that a test that reloads or destroys the store does not
// go on with an old pointer.
engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

// One row per stored number: its key, its accessors as member pointers, so a loop can call them on
// the state, and the value the getter gives while the key is unset.
struct IntKey {
    const char* key;
    int (GameSaveData::*get)() const;
    void (GameSaveData::*set)(int);
    int fallback;
};

// The same kind of row for values stored as text.
struct TextKey {
    const char* key;
    std::string (GameSaveData::*get)() const;
    void (GameSaveData::*set)(const std::string&);
    const char* fallback;
};

// The test app starts on 2026-01-01 (UTC, offset 0).
constexpr int64_t kDayMilliseconds = 86400000;
// Milliseconds from the Unix epoch to midnight UTC on that day.
constexpr int64_t kStartMilliseconds = 1767225600000;

// Day 1 is the start date itself, so setToday(6) adds five days, 432000000 ms, and gives midnight
// of January 6.
void setToday(int dayOfJanuary) {
    engine::Clock::setWallMilliseconds(kStartMilliseconds + (dayOfJanuary - 1) * kDayMilliseconds);
}

}  // namespace

// Defaults are read first, while nothing is stored yet; the setters run only afterwards. The key
// names are part of the save format: renaming one would make existing saves fall back to the
// default.
TEST_F(GameStateTest, EveryProgressKeyStartsAtItsDefaultAndStoresUnderItsName) {
    // The fallbacks differ on purpose between rows, for example 1 for ROLE_LEVEL but 0 for
    // LAST_ROLE_LEVEL, so a new row needs the default of its own getter.
    const IntKey ints[] = {
        {"ROLE_LEVEL", &GameSaveData::getRoleLevel, &GameSaveData::setRoleLevel, 1},
        {"ROLE_EXP", &GameSaveData::getExpCnt, &GameSaveData::setExpCnt, 0},
        {"LAST_ROLE_LEVEL", &GameSaveData::getLastLevel, &GameSaveData::setLastLevel, 0},
        {"LOGIN_DAY", &GameSaveData::getLoginDays, &GameSaveData::setLoginDays, 1},
        {"Mirra_Bubble_icon", &GameSaveData::getMirraIconIndex, &GameSaveData::setMirraIconIndex, 0},
        {"Main_Chair_Index", &GameSaveData::getChairIndex, &GameSaveData::setChairIndex, 1},
        {"Main_Checkout_Index", &GameSaveData::getCheckoutIndex, &GameSaveData::setCheckoutIndex, 1},
        {"Main_Wall_Index", &GameSaveData::getWallIndex, &GameSaveData::setWallIndex, 1},
        {"Main_Floor_Index", &GameSaveData::getFloorIndex, &GameSaveData::setFloorIndex, 1},
        {"Main_Desk_Index", &GameSaveData::getDeskIndex, &GameSaveData::setDeskIndex, 1},
        {"Main_Xiangce_Index", &GameSaveData::getXiangceIndex, &GameSaveData::setXiangceIndex, 1},
        {"Main_Jiangbei_Index", &GameSaveData::getJiangbeiIndex, &GameSaveData::setJiangbeiIndex, 1},
        {"Main_Menu_Index", &GameSaveData::getMenuIndex, &GameSaveData::setMenuIndex, 1},
        {"Main_Clean_Index", &GameSaveData::getCleanIndex, &GameSaveData::setCleanIndex, 1},
        {"Main_Guilei_Index", &GameSaveData::getGuileiIndex, &GameSaveData::setGuileiIndex, 1},
        {"Main_Zhaocha_Index", &GameSaveData::getZhaochaIndex, &GameSaveData::setZhaochaIndex, 1},
        {"CloseTimeStar2Index", &GameSaveData::getCloseTimeStar2Index, &GameSaveData::setCloseTimeStar2Index, 0},
        {"CloseTimeStar3and4Index", &GameSaveData::getCloseTimeStar3and4Index,
         &GameSaveData::setCloseTimeStar3and4Index, 0},
        {"CloseTimeStar5Index", &GameSaveData::getCloseTimeStar5Index, &GameSaveData::setCloseTimeStar5Index, 0},
    };
    const TextKey texts[] = {
        {"Dailybonus", &GameSaveData::getDailybonusDate, &GameSaveData::setDailybonusDate, ""},
        {"GOT_REWARD", &GameSaveData::GotRewards, &GameSaveData::setRewards, "0:0:0:0:0:0:0:0:0:0"},
        {"GOT_REWARD_POS", &GameSaveData::getRewardsPos, &GameSaveData::setRewardsPos, ""},
    };
    GameSaveData* data = state();
    EXPECT_EQ(data->getGameHeartCnt(), 0);
    EXPECT_EQ(data->getSkipTimes(), 0);
    EXPECT_TRUE(data->isFirstInstallGameP004());
    EXPECT_FALSE(HeartPurchased::getInstance()->isUnlockedDesk());
    for (int decoration = 1; decoration <= 7; ++decoration) EXPECT_FALSE(data->getIsDeco(decoration)) << decoration;
    // Nothing was claimed yet and the login day is at its default 1, so a bonus is due.
    EXPECT_TRUE(data->isNewDay());
    for (const IntKey& k : ints) EXPECT_EQ((data->*k.get)(), k.fallback) << k.key;
    for (const TextKey& k : texts) EXPECT_EQ((data->*k.get)(), k.fallback) << k.key;

    // Each value lands under its own key, unchecked: no two accessors share a key.
    int value = 1000;
    // Gives the rows the values 1001, 1002 and so on. All are written before the first is read, so
    // if two rows shared a key, the earlier one would show the later one's number.
    for (const IntKey& k : ints) (data->*k.set)(++value);
    value = 1000;
    for (const IntKey& k : ints) {
        ++value;
        // The default -1 is none of the written values, so a key missing from the store cannot
        // pass as a match.
        EXPECT_EQ(store()->getIntegerForKey(k.key, -1), value) << k.key;
        EXPECT_EQ((data->*k.get)(), value) << k.key;
    }
    // The key's own name goes into the text, which makes each value different. As with the
    // numbers, reading starts only after the last write.
    for (const TextKey& k : texts) (data->*k.set)(std::string("text of ") + k.key);
    for (const TextKey& k : texts) EXPECT_EQ((data->*k.get)(), std::string("text of ") + k.key);
    EXPECT_EQ(store()->getStringForKey("GOT_REWARD"), "text of GOT_REWARD");

    // A negative count is stored as it is; the setter does not clamp. The false keeps the change
    // notification from being sent.
    data->setGameHeartCnt(-3, false);
    EXPECT_EQ(store()->getIntegerForKey("Heart_Count"), -3);
    // The decoration number is the end of the key, so setting 3 must leave 4 off.
    data->setIsDeco(3, true);
    EXPECT_TRUE(store()->getBoolForKey("Main_Deco_Index_3"));
    EXPECT_TRUE(data->getIsDeco(3));
    EXPECT_FALSE(data->getIsDeco(4));
    data->setFirstInstallGameP004(false);
    // Reading with the default true shows that false was really stored; a missing key would give
    // true.
    EXPECT_FALSE(store()->getBoolForKey("FirstInstallGameP004", true));
}

// Dates are compared as numbers of the form yyyymmdd. A bonus is due when today's number is
// greater than the saved one and the login day is below 100: with 20251231 saved and 20260101
// today it is due, with 20260105 saved it is not, until January 6. Text that does not parse reads
// 0, which lies before every real date; an overlong number saturates and lies after today.
TEST_F(GameStateTest, DailyBonusIsDueOnceTheDatePassesTheSavedOne) {
    struct Case {
        const char* what;
        const char* saved;  // kAbsent: never claimed
        int loginDay;
        int today;  // day of January 2026
        bool due;
    };
    const Case cases[] = {
        {"never claimed", statetest::kAbsent, 1, 1, true},
        {"claimed yesterday", "20251231", 5, 1, true},
        {"claimed today", "20260101", 5, 1, false},
        {"clock set back", "20260105", 5, 1, false},
        {"clock back on the saved day", "20260105", 5, 5, false},
        {"clock past the saved day", "20260105", 5, 6, true},
        {"last bonus day", "20251231", 99, 1, true},
        {"all bonuses claimed", "20251231", 100, 1, false},
        {"all bonuses claimed, never dated", statetest::kAbsent, 100, 1, false},
        {"unreadable date reads 0", "x2026", 5, 1, true},
        {"overlong date saturates", "99999999999999999999", 5, 1, false},
    };
    // Saved date, login day and clock are all set again for each row, so no row depends on the one
    // before.
    for (const Case& c : cases) {
        statetest::storeText("Dailybonus", c.saved);
        state()->setLoginDays(c.loginDay);
        setToday(c.today);
        EXPECT_EQ(state()->isNewDay(), c.due) << c.what;
    }
}

// getP004AlbumIndex returns the stored slot and stores the following one, counting through twelve
// slots. It begins at 2, so the twelfth call returns 1 and leaves 2 in the store again.
TEST_F(GameStateTest, AlbumSlotRunsRoundFromTwoAndCountersCountEvenFromCorruptValues) {
    std::vector<int> slots;
    for (int call = 0; call < 12; ++call) slots.push_back(state()->getP004AlbumIndex());
    EXPECT_EQ(slots, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1}));
    EXPECT_EQ(store()->getIntegerForKey("P004AlbumIndex"), 2);

    // Stored values outside the range are returned as they are, and the next one never overflows.
    const std::pair<int, int> corrupt[] = {{INT_MAX, 8}, {-5, -4}, {INT_MIN, -7}};
    // The results fit taking the remainder by 12 before adding one: INT_MAX leaves 7, so 8 is
    // stored, and INT_MIN leaves -8, so -7 is stored. Adding first would overflow at INT_MAX.
    for (const auto& [stored, next] : corrupt) {
        store()->setIntegerForKey("P004AlbumIndex", stored);
        EXPECT_EQ(state()->getP004AlbumIndex(), stored);
        EXPECT_EQ(store()->getIntegerForKey("P004AlbumIndex"), next) << stored;
    }

    // The return value is the count including this start, so the first call gives 1.
    EXPECT_EQ(state()->playStartAnimation(), 1);
    EXPECT_EQ(state()->playStartAnimation(), 2);
    state()->skipStartAnimation();
    state()->skipStartAnimation();
    EXPECT_EQ(state()->getSkipTimes(), 2);
    // At INT_MAX both counters stay where they are instead of overflowing.
    store()->setIntegerForKey("start_animation_times", INT_MAX);
    store()->setIntegerForKey("skip_times", INT_MAX);
    EXPECT_EQ(state()->playStartAnimation(), INT_MAX);
    state()->skipStartAnimation();
    EXPECT_EQ(state()->getSkipTimes(), INT_MAX);
}

// Of the calls made here, playStartAnimation alone writes to disk. A flush saves the whole store,
// so it also carries along what the other setters left pending.
TEST_F(GameStateTest, OnlyTheStartCounterFlushes) {
    state()->skipStartAnimation();
    state()->setRoleLevel(7);
    EXPECT_TRUE(store()->hasPendingWrites());
    // Saves the pending skip and role level 7 together with its own count.
    state()->playStartAnimation();
    EXPECT_FALSE(store()->hasPendingWrites());
    state()->skipStartAnimation();
    state()->setRoleLevel(8);
    // Sending the notification does not imply a flush; the new heart count is still pending.
    state()->setGameHeartCnt(5, true);
    EXPECT_TRUE(store()->hasPendingWrites());

    engine::UserDefault::reloadForTesting();  // a crash: what was not flushed is gone
    // What is left is the state at the flush: one start, one skip and level 7. The second skip,
    // level 8 and the five hearts came later and are lost, so the hearts read 0.
    EXPECT_EQ(store()->getIntegerForKey("start_animation_times"), 1);
    EXPECT_EQ(state()->getSkipTimes(), 1);
    EXPECT_EQ(state()->getRoleLevel(), 7);
    EXPECT_EQ(state()->getGameHeartCnt(), 0);
}

// Listeners get no data with the event and have to ask the state for the count, so the new value
// must be stored before the event goes out.
TEST_F(GameStateTest, HeartsAreStoredBeforeTheirOneNotification) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    std::vector<int> heard;
    int userDataSeen = 0;
    engine::EventListenerCustom* listener =
        dispatcher->addCustomEventListener("star_change_notify", [&](engine::EventCustom* event) {
            // Reads the count while the event is being delivered. Hearing 40 proves the order; a
            // late write would let the listener hear the old 12.
            heard.push_back(state()->getGameHeartCnt());
            if (event->getUserData()) ++userDataSeen;
        });

    state()->setGameHeartCnt(12, false);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(state()->getGameHeartCnt(), 12);
    state()->setGameHeartCnt(40, true);
    EXPECT_EQ(heard, std::vector<int>{40});
    EXPECT_EQ(userDataSeen, 0);
    // The listener captures the local variables by reference, so it has to go before they do.
    dispatcher->removeEventListener(listener);
}

// The purchase has to be found again by a new object that knows only what is in the store.
TEST_F(GameStateTest, TheDeskBoughtWithHeartsStaysBought) {
    HeartPurchased* purchase = HeartPurchased::getInstance();
    EXPECT_EQ(HeartPurchased::getInstance(), purchase);
    EXPECT_FALSE(purchase->isUnlockedDesk());
    purchase->setUnlockDesk();
    EXPECT_TRUE(purchase->isUnlockedDesk());

    // A restart: the store is written at exit and loaded again, the object made anew.
    engine::UserDefault::destroyInstance();
    // Dropping the object as well forces the next getInstance to read the purchase from the store;
    // the old one might answer from memory.
    HeartPurchased::destroy();
    EXPECT_TRUE(HeartPurchased::getInstance()->isUnlockedDesk());
    EXPECT_TRUE(HeartPurchased::getInstance()->init());
}
