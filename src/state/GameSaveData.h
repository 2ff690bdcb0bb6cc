#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/GameNumber.h"
#include "base/Geometry.h"
#include "characters/BubbleType.h"
#include "framework/GXUtils.h"
#include "state/RestaurantRecords.h"

class GXLayer;
class Heart;

// A transient field with its virtual getter (a copy) and setter (stores the value as given, unchecked).
#define GAME_SAVE_DATA_PAIR(Type, Name, initial)                        \
public:                                                                 \
    virtual Type get##Name() const { return Name##_; }                  \
    virtual void set##Name(Type value) { Name##_ = std::move(value); } \
                                                                        \
private:                                                                \
    Type Name##_ = initial;

/// The one object through which pages hand results to each other, and the keeper of the restaurant's day
/// while its page is rebuilt. Nothing of this state is persisted. Main thread only.
class GameSaveData final {
    /// Unread.
    GAME_SAVE_DATA_PAIR(int, ChartBoostCount, 0)
    /// First page of a dish started from the recipe book, stored on the way back to the recipe book.
    GAME_SAVE_DATA_PAIR(GameNumber, GameNumberFromMiniGameBack, GAME_NONE)
    /// A video interstitial is requested.
    GAME_SAVE_DATA_PAIR(bool, IsShowCharboost, false)
    /// The restaurant's decoration picker has not been opened yet in this run.
    GAME_SAVE_DATA_PAIR(bool, IsP002FirstIn, true)
    /// The find-the-differences hint has not been used yet in this run.
    GAME_SAVE_DATA_PAIR(bool, IsP003HintIn, true)
    /// Unread.
    GAME_SAVE_DATA_PAIR(int, TestCurGameGet3StarsCount, 0)
    /// Three-star dishes served since the last closing time.
    GAME_SAVE_DATA_PAIR(int, CurGameGet3StarsCount, 0)
    /// Pet (8..20) last drawn for the closing-time talk.
    GAME_SAVE_DATA_PAIR(int, LastCloseTimePetIndex, 0)
    /// Desk (0..5) of the last seating; negative before the first.
    GAME_SAVE_DATA_PAIR(int, LastSeletedDeskIndex, -1)
    /// Step 0..3 of the guest-need dialog's rotation of need kinds.
    GAME_SAVE_DATA_PAIR(int, NeedIconIndex, 0)
    /// The recipe book's introduction has run in this run.
    GAME_SAVE_DATA_PAIR(bool, IsP008ShowGameTech, false)
    /// The reward room's introduction has run in this run.
    GAME_SAVE_DATA_PAIR(bool, IsP007ShowGameTech, false)
    /// The photo album's introduction has run in this run.
    GAME_SAVE_DATA_PAIR(bool, IsP004ShowGameTech, false)
    /// Eating-effect layout (0..2) the restaurant shows next; random at construction.
    GAME_SAVE_DATA_PAIR(int, MiniGameFinishJsonIndex, GXUtils::randomInt(3))
    /// The dress-up room has just closed its stars dialog.
    GAME_SAVE_DATA_PAIR(bool, IsP001BackMain, false)
    /// The dish being cooked was started from the recipe book.
    GAME_SAVE_DATA_PAIR(bool, IsMiniGameFromRecipe, false)
    /// Picture (0..4) of the next easy find-the-differences game.
    GAME_SAVE_DATA_PAIR(int, P003EasyGraphIndex, 0)
    /// The heroine's dress was changed; unread.
    GAME_SAVE_DATA_PAIR(bool, MirraModelDressIsChanged, false)
    /// A loading screen into the closing-time page has finished entering.
    GAME_SAVE_DATA_PAIR(bool, IsCloseTimeIn, false)
    /// Touch gate of the restaurant scene.
    GAME_SAVE_DATA_PAIR(bool, IsClickScene, true)
    /// The restaurant has not been entered yet in this run.
    GAME_SAVE_DATA_PAIR(bool, IsFirstGame, true)
    /// Position of the restaurant's scene layer when it last left, in design points.
    GAME_SAVE_DATA_PAIR(engine::Vec2, MainScencePos, engine::Vec2())
    /// Scene position that centres the chair of the guest being cooked for, in design points.
    GAME_SAVE_DATA_PAIR(engine::Vec2, MainScencePos2, engine::Vec2())
    /// Food (1..8) of the last order; 0 before the first.
    GAME_SAVE_DATA_PAIR(int, LastFoodIndex, 0)
    /// Hearts won by the page that just finished, still to be paid.
    GAME_SAVE_DATA_PAIR(int, SaveGameHeartCnt, 0)
    /// The stars dialog has paid the pending hearts on its own page; the restaurant then only resets them.
    GAME_SAVE_DATA_PAIR(bool, SaveGameHeartPaid, false)
    /// Stars of the page that just finished, whether its hearts are still to be paid or were paid on the page:
    /// the restaurant counts a served dish of three stars for the day by them.
    GAME_SAVE_DATA_PAIR(int, SaveGameStars, 0)
    /// Page that produced the pending hearts or dish.
    GAME_SAVE_DATA_PAIR(GameNumber, SaveGameNumber, GAME_NONE)
    /// Page last left.
    GAME_SAVE_DATA_PAIR(GameNumber, LastGameNumber, GAME_NONE)
    /// A dish ran for more than nine seconds; unread.
    GAME_SAVE_DATA_PAIR(bool, IsGame90s, false)
    /// Whole seconds of the clock at the last change into a dish's first page.
    GAME_SAVE_DATA_PAIR(int, GameStartTime, 0)
    /// Play has started on a cooking page since the last page change.
    GAME_SAVE_DATA_PAIR(bool, IsMiniGame, false)
    /// Desk (0..5) of the guest whose dish is being cooked; -1 for none.
    GAME_SAVE_DATA_PAIR(int, SaveSelGameDeskIndex, -1)
    /// A dish has just been finished.
    GAME_SAVE_DATA_PAIR(bool, IsCompleteMiniGame, false)
    /// Ice-cream flavour chosen on its first step.
    GAME_SAVE_DATA_PAIR(int, TypeOfIcecream, 0)
    /// Fruits of the first slush step, one decimal digit per fruit.
    GAME_SAVE_DATA_PAIR(int, OrderOfFruit, 0)
    /// Pattern chosen on the toast's pattern machine.
    GAME_SAVE_DATA_PAIR(int, ColorUWant, 0)
    /// Ice-cream toppings, one decimal digit per pick.
    GAME_SAVE_DATA_PAIR(int, SelectOfThing, 0)
    /// Ice-cream coating: 1 chocolate, 2 pink.
    GAME_SAVE_DATA_PAIR(int, SelectOfcoco, 0)
    /// The dish earns its third star.
    GAME_SAVE_DATA_PAIR(bool, Full3Love, false)
    /// Frying result of the chips: {1} good, {2} charred.
    GAME_SAVE_DATA_PAIR(std::vector<int>, P011_02Bound, {})
    /// Side dishes (1..3) chosen for the macaroni.
    GAME_SAVE_DATA_PAIR(std::vector<int>, P013_04Bound, {})
    /// Shape card chosen for the bagel, as one element.
    GAME_SAVE_DATA_PAIR(std::vector<int>, P014_03Bound, {})
    /// Latest bagel shape pick: 1 no match, 2 a first match, 0 a repeated match.
    GAME_SAVE_DATA_PAIR(int, P014_03Index, 0)
    /// Mould chosen for the brownie, as one element.
    GAME_SAVE_DATA_PAIR(std::vector<int>, P015_05Bound, {})
    /// Stars of the brownie after its mould step.
    GAME_SAVE_DATA_PAIR(int, P015_05Index, 0)
    /// 2 once the brownie's nut-cracking tip has shown in this run.
    GAME_SAVE_DATA_PAIR(int, P015_02js, 0)
    /// Folder (in the writable folder) of the painted bagel layers.
    GAME_SAVE_DATA_PAIR(std::string, P014_04Str, {})
    /// Numbers of the painted bagel layers saved.
    GAME_SAVE_DATA_PAIR(std::vector<int>, P014_04IndexDemo, {})

private:
    bool FirstGameP004Tech_ = true;
    /// Each held layer carries the one reference its save took.
    GXLayer* MiniGameFood_ = nullptr;
    GXLayer* MiniGameShape_ = nullptr;
    std::string NeedIconName_;
    bool NewPlayTechP001_ = true;
    /// Pets (8..20) not yet shown in the current cycle of loading screens.
    std::vector<int> PetBag_;
    std::vector<COMPLETE_GUEST_TYPE> CompleteGuestList_;
    Heart* SceneHeartNode_ = nullptr;
    /// The desks the restaurant may use, no index twice.
    std::vector<DESK_INFO> FreeDeskList_;
    std::array<EATING_INFO, 6> EatingGuests_{};
    /// Guests in their order of arrival; a drawn guest is 0.
    std::vector<int> WaitGuestQueue_;
    std::array<WAITING_INFO, 3> WaitingGuests_{};
    /// Dishes 1..8 of the current cycle of orders; a drawn dish is 0.
    std::vector<int> FoodBag_;
    /// Chosen variants per dish, by the dish's first page number minus 9.
    std::array<std::vector<int>, 8> BranchRecipeLists_{};

public:
    static constexpr int kDeskCount = 6;
    static constexpr int kWaitingPlaceCount = 3;

    // ---- the instance ----

    /// The instance; the first call builds it with every default.
    static GameSaveData* getInstance();
    /// Destroys the instance, if any, releasing a layer still held; the next getInstance builds afresh.
    static void destroy();
    /// Does nothing; true.
    bool init();

    // ---- other transient fields ----

    /// The photo album's sticker tutorial is still to be shown in this run.
    bool isFirstGameP004Tech() const { return FirstGameP004Tech_; }
    /// The photo album's sticker tutorial is still to be shown in this run.
    void setFirstGameP004Tech(bool value) { FirstGameP004Tech_ = value; }
    /// The dress-up room shows its drag hint on entry.
    bool getIsNewPlayTechP001() const { return NewPlayTechP001_; }
    /// The dress-up room shows its drag hint on entry.
    void setNewPlayTechP001(bool value) { NewPlayTechP001_ = value; }
    /// Picture name of the current guest's wish; empty for none.
    std::string getNeedIconName() const { return NeedIconName_; }
    /// Picture name of the current guest's wish; empty for none.
    void setNeedIconName(std::string name) { NeedIconName_ = std::move(name); }
    /// The current page's heart counter; not retained, so stale once that page is gone.
    Heart* getSceneHeartNode() const { return SceneHeartNode_; }
    /// The current page's heart counter; not retained.
    void setSceneHeartNode(Heart* heart) { SceneHeartNode_ = heart; }

    // ---- layer hand-overs: the finished dish and the painted bagel shape ----

    /// Holds the layer by a reference of its own and detaches it with clean-up (its actions and timers
    /// stop). A different layer held before is released; saving the held layer again changes nothing.
    void saveMiniGameFood(GXLayer* layer);
    /// The held dish layer, or null.
    GXLayer* getMiniGameFood() const { return MiniGameFood_; }
    /// Forgets the dish layer without releasing it: the receiver releases the save's reference.
    void clearMiniGameFood() { MiniGameFood_ = nullptr; }
    /// As saveMiniGameFood, for the painted bagel shape.
    void saveMiniGameShape(GXLayer* layer);
    /// The held shape layer, or null.
    GXLayer* getMiniGameShape() const { return MiniGameShape_; }
    /// Forgets the shape layer without releasing it: the receiver releases the save's reference.
    void clearMiniGameShape() { MiniGameShape_ = nullptr; }

    // ---- restaurant: waiting places ----

    /// Puts the guest into the free place with the highest index; that index, or -1 when all are taken.
    int setWaitingGuest(int guestNo);
    /// Frees the highest place holding the guest (its index stays); that index, or -1 when none holds it.
    int clearWaitingGuest(int guestNo);
    /// True unless all three places hold a guest.
    bool isEmptyWaitPosition() const;
    /// True when some place holds a guest.
    bool isHaveGuestInWaiting() const;
    /// A copy of the three places.
    std::array<WAITING_INFO, 3> getWaitingGuestList() const { return WaitingGuests_; }
    /// A copy of the three places.
    std::array<WAITING_INFO, 3> getWaitingGuest() const { return getWaitingGuestList(); }

    // ---- restaurant: desk records (desk 0..5; other desks are ignored and read as nobody) ----

    /// Writes guest, food and role of the desk's record; the heart count stays.
    void setEatingGuest(int desk, int guestNo, int foodNo, BubbleType bubble);
    /// Writes the role of the desk's record.
    void setEatingGuestBubbleType(int desk, BubbleType bubble);
    /// Writes the heart count of the desk's record.
    void setEatingHeartCnt(int desk, int hearts);
    /// The heart count of the desk's record.
    int getEattingHeartCnt(int desk) const { return eatingRecord(desk).HeartCnt; }
    /// The guest of the desk's record; 0 for nobody.
    int getGuestNoByDeskIndex(int desk) const { return eatingRecord(desk).GuestNo; }
    /// A copy of the six records, in desk order.
    std::array<EATING_INFO, 6> getEatingGuestList() const { return EatingGuests_; }
    /// A copy of the six records, in desk order.
    std::array<EATING_INFO, 6> getEatingGuest() const { return getEatingGuestList(); }

    // ---- restaurant: usable desks ----

    /// Empties the list of desks.
    void clearFreeDeskPosList() { FreeDeskList_.clear(); }
    /// Lists a copy of the desk unless its index is listed already (the listed desk then stays as it is).
    void pushFreeDeskPosList(const DESK_INFO& desk);
    /// Sets the usable flag of the listed desk with that index; nothing when none is listed.
    void setUseFreeDesk(int deskIndex, bool canUse);
    /// A copy of the listed desk with that index, else the empty desk.
    DESK_INFO getDeskInfoByIndex(int deskIndex) const;
    /// Takes the first usable desk after the last one in circular order (the last one itself at the end)
    /// and returns a copy showing it taken; the empty desk when none is usable or the last is not 0..5.
    DESK_INFO getClosedDesk(int lastDeskIndex);

    // ---- restaurant: guests finished since the last closing time ----

    /// Records a finished guest; a third guest sent away is dropped.
    void addCompleteGuestToList(COMPLETE_GUEST_TYPE type);
    /// Forgets the day's finished guests.
    void clearCompleteGuestList() { CompleteGuestList_.clear(); }
    /// True from the fifth finished guest on.
    bool isComplete5Guest() const { return CompleteGuestList_.size() >= 5; }
    /// The day's finished guests in their order.
    const std::vector<COMPLETE_GUEST_TYPE>& getCompleteGuestList() const { return CompleteGuestList_; }

    // ---- draws ----

    /// The next arriving guest (1..20); each guest of a queue once, none present when it was built.
    int getNextWaitGuestIndex();
    /// A copy of the next-guest queue.
    std::vector<int> getWaitGuest() const { return WaitGuestQueue_; }
    /// The pet (8..20) of the next loading screen; every pet once in each cycle of 13.
    int getLoadingPetIndex();
    /// The dish (1..8) of a new order, stored as the last food: each once in every eight orders, never the
    /// last food again.
    int getFoodIndex();
    /// True when the current cycle has the dish still to order.
    bool isHadThisFood(int foodNo) const;
    /// Takes a random usable desk (the list stays shuffled) and returns a copy showing it taken; the empty
    /// desk when none is usable.
    DESK_INFO getFreeDesk();
    /// A random occupied waiting place, or {0, -1} when nobody waits; the places stay as they are.
    WAITING_INFO getRandomWaitingGuest() const;

    // ---- persisted progress: one key of the key-value store each, read and written at every call ----
    // A key never written reads as its default; values are stored as given, unchecked.

    /// Hearts owned (default 0).
    int getGameHeartCnt() const;
    /// Stores the hearts; with `notify`, then dispatches "star_change_notify" (no user data).
    void setGameHeartCnt(int count, bool notify);
    /// The heroine's level (default 1).
    int getRoleLevel() const;
    /// The heroine's level.
    void setRoleLevel(int level);
    /// Experience within the current level (default 0).
    int getExpCnt() const;
    /// Experience within the current level.
    void setExpCnt(int points);
    /// Level at which the reward room last handed out rewards (default 0).
    int getLastLevel() const;
    /// Level at which the reward room last handed out rewards.
    void setLastLevel(int level);
    /// Number of the next daily-bonus day (default 1).
    int getLoginDays() const;
    /// Number of the next daily-bonus day.
    void setLoginDays(int day);
    /// Local date "%Y%m%d" of the last claimed bonus; "" when none was claimed.
    std::string getDailybonusDate() const;
    /// Local date "%Y%m%d" of the last claimed bonus.
    void setDailybonusDate(const std::string& date);
    /// True when the bonus is due: the login day is at most 99 and today's date lies after the saved one.
    bool isNewDay() const;
    /// The reward room's ten flags joined by ":" (default ten "0").
    std::string GotRewards() const;
    /// The reward room's flags, stored as given.
    void setRewards(const std::string& flags);
    /// The reward room's item positions; "" until one was moved.
    std::string getRewardsPos() const;
    /// The reward room's item positions, stored as given.
    void setRewardsPos(const std::string& positions);
    /// The heroine's bubble icon number (default 0).
    int getMirraIconIndex() const;
    /// The heroine's bubble icon number.
    void setMirraIconIndex(int index);
    /// How often the welcome page's intro was skipped (default 0).
    int getSkipTimes() const;
    /// Counts one more skip.
    void skipStartAnimation();
    /// Counts one more press of the welcome page's play button and flushes the store; the new count.
    int playStartAnimation();

    /// The 1-based item picked in the decoration category "p002_chair" (default 1).
    int getChairIndex() const;
    /// The item picked in "p002_chair".
    void setChairIndex(int item);
    /// The 1-based item picked in the decoration category "p002_checkout" (default 1).
    int getCheckoutIndex() const;
    /// The item picked in "p002_checkout".
    void setCheckoutIndex(int item);
    /// The 1-based item picked in the decoration category "p002_wall" (default 1).
    int getWallIndex() const;
    /// The item picked in "p002_wall".
    void setWallIndex(int item);
    /// The 1-based item picked in the decoration category "p002_floor" (default 1).
    int getFloorIndex() const;
    /// The item picked in "p002_floor".
    void setFloorIndex(int item);
    /// The 1-based item picked in the decoration category "p002_desk" (default 1).
    int getDeskIndex() const;
    /// The item picked in "p002_desk".
    void setDeskIndex(int item);
    /// The 1-based item picked in the decoration category "p002_xiangce" (default 1).
    int getXiangceIndex() const;
    /// The item picked in "p002_xiangce".
    void setXiangceIndex(int item);
    /// The 1-based item picked in the decoration category "p002_jiangbei" (default 1).
    int getJiangbeiIndex() const;
    /// The item picked in "p002_jiangbei".
    void setJiangbeiIndex(int item);
    /// The 1-based item picked in the decoration category "p002_menu" (default 1).
    int getMenuIndex() const;
    /// The item picked in "p002_menu".
    void setMenuIndex(int item);
    /// The 1-based item picked in the decoration category "p002_clean" (default 1).
    int getCleanIndex() const;
    /// The item picked in "p002_clean".
    void setCleanIndex(int item);
    /// The 1-based item picked in the decoration category "p002_guilei" (default 1).
    int getGuileiIndex() const;
    /// The item picked in "p002_guilei".
    void setGuileiIndex(int item);
    /// The 1-based item picked in the decoration category "p002_zhaocha" (default 1).
    int getZhaochaIndex() const;
    /// The item picked in "p002_zhaocha".
    void setZhaochaIndex(int item);
    /// Whether decoration n is shown (default false); any n addresses its own key.
    bool getIsDeco(int decoration) const;
    /// Whether decoration n is shown.
    void setIsDeco(int decoration, bool shown);

    /// The album slot the next photo takes (default 2); advances the stored slot to the next one modulo 12.
    int getP004AlbumIndex();
    /// True until the photo album first opens its first tab.
    bool isFirstInstallGameP004() const;
    /// Whether the photo album is still to open its first tab.
    void setFirstInstallGameP004(bool first);
    /// Next closing-time talk (default 0) for a day with fewer than 3 three-star dishes.
    int getCloseTimeStar2Index() const;
    /// Next closing-time talk for a day with fewer than 3 three-star dishes.
    void setCloseTimeStar2Index(int talk);
    /// Next closing-time talk (default 0) for a day with 3 or 4 three-star dishes.
    int getCloseTimeStar3and4Index() const;
    /// Next closing-time talk for a day with 3 or 4 three-star dishes.
    void setCloseTimeStar3and4Index(int talk);
    /// Next closing-time talk (default 0) for a day with 5 or more three-star dishes.
    int getCloseTimeStar5Index() const;
    /// Next closing-time talk for a day with 5 or more three-star dishes.
    void setCloseTimeStar5Index(int talk);

    // ---- stored lists: each read, changed and written back whole at every call ----

    /// Whether the item is owned (pattern ids compared in their normal form).
    bool isItemGetted(const std::string& id) const;
    /// Records the item as owned and takes it off the waiting list; an id holding "#" is refused (logged).
    void setItemGetted(const std::string& id);
    /// The waiting items in order.
    std::vector<std::string> getWaitGetItems() const;
    /// Whether the item waits to be collected.
    bool isWaitItemGetted(const std::string& id) const;
    /// Adds the item to the waiting list unless waiting or owned, or removes it; an id holding "#" is refused.
    void setItemWaitGet(const std::string& id, bool add);
    /// Stores the ids joined by "#" under the key and flushes the store.
    void saveVectorValue(const std::vector<std::string>& ids, const std::string& key);

    /// Marks the recipe (0..4; others ignored) of the dish as new.
    void addNewRecipeToFile(GameNumber game, int recipe);
    /// Takes the recipe off the new list.
    void delNewRecipeFromFile(GameNumber game, int recipe);
    /// The dish's recipe numbers in the new list, in list order.
    std::vector<int> getNewRecipeFromFile(GameNumber game) const;
    /// Whether any dish has a new recipe.
    bool isHaveNewRecipe() const;
    /// Marks the recipe's heart reward as still to be collected.
    void addHeartRecipeToFile(GameNumber game, int recipe);
    /// Marks the recipe's heart reward as collected.
    void delHeartRecipeToFile(GameNumber game, int recipe);
    /// Whether the recipe's heart reward is still to be collected.
    bool isGetHeartRecipe(GameNumber game, int recipe) const;
    /// Marks the recipe as seen in the recipe book.
    void addRecipeToOldFile(GameNumber game, int recipe);
    /// The dish's recipe numbers already seen, in list order.
    std::vector<int> getOldRecipeFromFile(GameNumber game) const;

    /// Marks the album slot as holding an unviewed photo.
    void addNewImageToFile(int slot);
    /// Marks the album slot as viewed.
    void delNewImageFromFile(int slot);
    /// The unviewed album slots in order.
    std::vector<int> getNewImageListFromFile() const;
    /// Whether any album slot is unviewed.
    bool isHaveNewImage() const;

    // ---- chosen variants of the dish being cooked (dishes 9..16; other dishes are ignored) ----

    /// Lists the 0-based variant unless listed or asked for by a recipe of the dish already seen.
    void addIndexToBranchRecipeList(GameNumber dish, int index);
    /// Withdraws the first listed entry of the variant (it becomes -1; the list keeps its length).
    void delIndexFromBranchRecipeList(GameNumber dish, int index);
    /// A copy of the dish's list; empty for other dishes.
    std::vector<int> getIndexBranchRecipeList(GameNumber dish) const;
    /// Empties the dish's list.
    void clearIndexBranchRecipeList(GameNumber dish);

private:
    GameSaveData() = default;
    ~GameSaveData();
    GameSaveData(const GameSaveData&) = delete;
    GameSaveData& operator=(const GameSaveData&) = delete;

    /// The desk's record; a desk without a guest outside 0..5.
    const EATING_INFO& eatingRecord(int desk) const;
    /// The desk's record; null outside 0..5.
    EATING_INFO* writableEatingRecord(int desk);
    /// Marks the desk taken and returns a copy of it; the empty desk for null.
    static DESK_INFO takeDesk(DESK_INFO* desk);

    static GameSaveData* s_instance;
};

#undef GAME_SAVE_DATA_PAIR
