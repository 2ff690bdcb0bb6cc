/*
 * Reads and writes the player's single values in the key-value store: levels, counts, chosen
 * furnishings, reward texts, the bonus date and flags. Most are plain getter and setter pairs,
 * where the getter supplies a default for an absent key without storing it. The start and skip
 * counters and the album slot are instead read, advanced and written back in one call. Apart from
 * playStartAnimation, these methods do not flush the store.
 */
#include <climits>
#include <cstdint>
#include <cstdio>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/files/UserDefault.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "state/GameSaveData.h"

namespace {

constexpr const char* kHeartsKey = "Heart_Count";
constexpr const char* kLoginDayKey = "LOGIN_DAY";
constexpr const char* kBonusDateKey = "Dailybonus";
constexpr const char* kSkipsKey = "skip_times";
constexpr const char* kStartsKey = "start_animation_times";
constexpr const char* kAlbumSlotKey = "P004AlbumIndex";
constexpr const char* kDecorationKeyFormat = "Main_Deco_Index_%d";

constexpr int kLoginDayDefault = 1;
// The last count of login days at which isNewDay can still be true; from 100 on it is false.
constexpr int kLastBonusDay = 99;
// The first photo goes to slot 2, so the slots are used in the order 2 to 11, then 0 and 1.
constexpr int kAlbumSlotDefault = 2;
constexpr int kAlbumSlots = 12;

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

int storedInt(const char* key, int fallback) { return store()->getIntegerForKey(key, fallback); }

void storeInt(const char* key, int value) { store()->setIntegerForKey(key, value); }

// A corrupt stored count at the top of the int range stays there instead of overflowing.
int storeIncremented(const char* key) {
    // An absent key counts as 0, so the first call stores and returns 1.
    const int current = storedInt(key, 0);
    const int next = current == INT_MAX ? INT_MAX : current + 1;
    storeInt(key, next);
    return next;
}

std::string decorationKey(int decoration) {
    // Large enough for every int: the prefix has 16 characters, the longest number, -2147483648,
    // has 11, and the terminator makes 28.
    char key[32];
    std::snprintf(key, sizeof key, kDecorationKeyFormat, decoration);
    return key;
}

}  // namespace

// The int values of one key each, with their defaults.
#define STORED_INT(Getter, Setter, key, fallback)                                   \
    int GameSaveData::Getter() const { return storedInt(key, fallback); }          \
    void GameSaveData::Setter(int value) { storeInt(key, value); }

// Each line defines one getter and one setter. A default is applied at each read while the key is
// absent, so changing it here also changes what existing saves without that key report. The
// setters store the value as given, without a range check.
STORED_INT(getRoleLevel, setRoleLevel, "ROLE_LEVEL", 1)
STORED_INT(getExpCnt, setExpCnt, "ROLE_EXP", 0)
STORED_INT(getLastLevel, setLastLevel, "LAST_ROLE_LEVEL", 0)
STORED_INT(getLoginDays, setLoginDays, kLoginDayKey, kLoginDayDefault)
STORED_INT(getMirraIconIndex, setMirraIconIndex, "Mirra_Bubble_icon", 0)
STORED_INT(getChairIndex, setChairIndex, "Main_Chair_Index", 1)
STORED_INT(getCheckoutIndex, setCheckoutIndex, "Main_Checkout_Index", 1)
STORED_INT(getWallIndex, setWallIndex, "Main_Wall_Index", 1)
STORED_INT(getFloorIndex, setFloorIndex, "Main_Floor_Index", 1)
STORED_INT(getDeskIndex, setDeskIndex, "Main_Desk_Index", 1)
STORED_INT(getXiangceIndex, setXiangceIndex, "Main_Xiangce_Index", 1)
STORED_INT(getJiangbeiIndex, setJiangbeiIndex, "Main_Jiangbei_Index", 1)
STORED_INT(getMenuIndex, setMenuIndex, "Main_Menu_Index", 1)
STORED_INT(getCleanIndex, setCleanIndex, "Main_Clean_Index", 1)
STORED_INT(getGuileiIndex, setGuileiIndex, "Main_Guilei_Index", 1)
STORED_INT(getZhaochaIndex, setZhaochaIndex, "Main_Zhaocha_Index", 1)
STORED_INT(getCloseTimeStar2Index, setCloseTimeStar2Index, "CloseTimeStar2Index", 0)
STORED_INT(getCloseTimeStar3and4Index, setCloseTimeStar3and4Index, "CloseTimeStar3and4Index", 0)
STORED_INT(getCloseTimeStar5Index, setCloseTimeStar5Index, "CloseTimeStar5Index", 0)

#undef STORED_INT

int GameSaveData::getGameHeartCnt() const { return storedInt(kHeartsKey, 0); }

// Replaces the count with the given total; it does not add to it. Without notify the new count is
// stored silently.
void GameSaveData::setGameHeartCnt(int count, bool notify) {
    storeInt(kHeartsKey, count);
    // Listeners read the count back from the store, so the write comes first.
    if (notify) engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("star_change_notify");
}

std::string GameSaveData::getDailybonusDate() const { return store()->getStringForKey(kBonusDateKey, ""); }

void GameSaveData::setDailybonusDate(const std::string& date) { store()->setStringForKey(kBonusDateKey, date); }

// Only compares and writes nothing, so it stays true until the caller stores the new date or
// raises the login days past the limit. The comparison needs a day text that reads as an integer
// growing with the date.
bool GameSaveData::isNewDay() const {
    const std::string saved = getDailybonusDate();
    const std::string today = GXUtils::getSystemYMD();
    // A clock set back makes today read lower than the saved date: no bonus until the date passes it.
    return getLoginDays() <= kLastBonusDay && today != saved && gxtext::readInt(today) > gxtext::readInt(saved);
}

// The default holds ten entries, all 0. The text is passed on whole in both directions; splitting
// and joining it is up to the callers.
std::string GameSaveData::GotRewards() const { return store()->getStringForKey("GOT_REWARD", "0:0:0:0:0:0:0:0:0:0"); }

void GameSaveData::setRewards(const std::string& flags) { store()->setStringForKey("GOT_REWARD", flags); }

std::string GameSaveData::getRewardsPos() const { return store()->getStringForKey("GOT_REWARD_POS", ""); }

void GameSaveData::setRewardsPos(const std::string& positions) {
    store()->setStringForKey("GOT_REWARD_POS", positions);
}

int GameSaveData::getSkipTimes() const { return storedInt(kSkipsKey, 0); }

// Counts one more skip; getSkipTimes reads the total.
void GameSaveData::skipStartAnimation() { storeIncremented(kSkipsKey); }

int GameSaveData::playStartAnimation() {
    const int starts = storeIncremented(kStartsKey);
    // Writes the new count out at once, which skipStartAnimation leaves undone.
    store()->flush();
    return starts;
}

// Each decoration has a key of its own, such as "Main_Deco_Index_3", and counts as not shown until
// set.
bool GameSaveData::getIsDeco(int decoration) const { return store()->getBoolForKey(decorationKey(decoration), false); }

void GameSaveData::setIsDeco(int decoration, bool shown) { store()->setBoolForKey(decorationKey(decoration), shown); }

// Returns the slot to use now and stores the one after it, so every call moves on and a caller
// must keep the result. With 2 stored it returns 2 and stores 3; with 11 it returns 11 and stores
// 0, since 12 % 12 is 0.
int GameSaveData::getP004AlbumIndex() {
    const int slot = storedInt(kAlbumSlotKey, kAlbumSlotDefault);
    // Widened so that a corrupt slot at the top of the int range cannot overflow.
    storeInt(kAlbumSlotKey, static_cast<int>((static_cast<int64_t>(slot) + 1) % kAlbumSlots));
    return slot;
}

// True while the key is absent, so it holds until setFirstInstallGameP004 stores false.
bool GameSaveData::isFirstInstallGameP004() const { return store()->getBoolForKey("FirstInstallGameP004", true); }

void GameSaveData::setFirstInstallGameP004(bool first) { store()->setBoolForKey("FirstInstallGameP004", first); }
