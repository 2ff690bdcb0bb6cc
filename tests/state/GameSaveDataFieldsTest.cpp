/*
 * Checks the values that a new GameSaveData starts with, and that its list fields are not shared
 * with callers. Tables pair each getter with its expected value, and one template walks every
 * table. The state is a single shared instance, so a test that needs fresh values destroys it
 * first and the next access builds it anew.
 */
#include <set>
#include <string>
#include <vector>

#include "GameStateFixture.h"

namespace {

using statetest::GameStateTest;

// One row of a table. T has to be exactly the getter's return type, since pointers to member
// functions don't convert between return types; that is why ints, enums, flags, points, lists and
// texts each have a table of their own.
template <typename T>
struct FieldDefault {
    // Printed when a check fails, as a member pointer says nothing readable about the field.
    const char* name;
    // Fits only const getters that return by value.
    T (GameSaveData::*get)() const;
    T expected;
};

template <typename T, std::size_t N>
void expectDefaults(const FieldDefault<T> (&fields)[N]) {
    // Fetched at each call, so it is the instance built after the destroy() in the test and not a
    // stale pointer.
    const GameSaveData* data = GameSaveData::getInstance();
    // The brackets around data->*field.get are needed, because a call binds more tightly than ->*.
    for (const FieldDefault<T>& field : fields) EXPECT_EQ((data->*field.get)(), field.expected) << field.name;
}

}  // namespace

TEST_F(GameStateTest, EveryTransientFieldStartsAtItsDefault) {
    // A changed field comes back with a fresh instance.
    state()->setIsFirstGame(false);
    // Both fields changed here also stand in the tables below, with true and GAME_NONE, so a value
    // that survived destroy() would fail there.
    state()->setLastGameNumber(GAME_TOAST);
    GameSaveData::destroy();

    // The two desk fields start at -1 because 0 is a valid desk index; a default of 0 would look
    // like a chosen desk.
    const FieldDefault<int> ints[] = {
        {"ChartBoostCount", &GameSaveData::getChartBoostCount, 0},
        {"TestCurGameGet3StarsCount", &GameSaveData::getTestCurGameGet3StarsCount, 0},
        {"CurGameGet3StarsCount", &GameSaveData::getCurGameGet3StarsCount, 0},
        {"LastCloseTimePetIndex", &GameSaveData::getLastCloseTimePetIndex, 0},
        {"LastSeletedDeskIndex", &GameSaveData::getLastSeletedDeskIndex, -1},
        {"NeedIconIndex", &GameSaveData::getNeedIconIndex, 0},
        {"P003EasyGraphIndex", &GameSaveData::getP003EasyGraphIndex, 0},
        {"LastFoodIndex", &GameSaveData::getLastFoodIndex, 0},
        {"SaveGameHeartCnt", &GameSaveData::getSaveGameHeartCnt, 0},
        {"SaveGameStars", &GameSaveData::getSaveGameStars, 0},
        {"GameStartTime", &GameSaveData::getGameStartTime, 0},
        {"SaveSelGameDeskIndex", &GameSaveData::getSaveSelGameDeskIndex, -1},
        {"TypeOfIcecream", &GameSaveData::getTypeOfIcecream, 0},
        {"OrderOfFruit", &GameSaveData::getOrderOfFruit, 0},
        {"ColorUWant", &GameSaveData::getColorUWant, 0},
        {"SelectOfThing", &GameSaveData::getSelectOfThing, 0},
        {"SelectOfcoco", &GameSaveData::getSelectOfcoco, 0},
        {"P014_03Index", &GameSaveData::getP014_03Index, 0},
        {"P015_05Index", &GameSaveData::getP015_05Index, 0},
        {"P015_02js", &GameSaveData::getP015_02js, 0},
    };
    const FieldDefault<GameNumber> games[] = {
        {"GameNumberFromMiniGameBack", &GameSaveData::getGameNumberFromMiniGameBack, GAME_NONE},
        {"SaveGameNumber", &GameSaveData::getSaveGameNumber, GAME_NONE},
        {"LastGameNumber", &GameSaveData::getLastGameNumber, GAME_NONE},
    };
    // Six of these flags start as true, so an object that is merely zeroed would not pass. A new
    // flag needs its row here with the value it really starts with.
    const FieldDefault<bool> flags[] = {
        {"IsShowCharboost", &GameSaveData::getIsShowCharboost, false},
        {"IsP002FirstIn", &GameSaveData::getIsP002FirstIn, true},
        {"IsP003HintIn", &GameSaveData::getIsP003HintIn, true},
        {"IsP008ShowGameTech", &GameSaveData::getIsP008ShowGameTech, false},
        {"IsP007ShowGameTech", &GameSaveData::getIsP007ShowGameTech, false},
        {"IsP004ShowGameTech", &GameSaveData::getIsP004ShowGameTech, false},
        {"IsP001BackMain", &GameSaveData::getIsP001BackMain, false},
        {"IsMiniGameFromRecipe", &GameSaveData::getIsMiniGameFromRecipe, false},
        {"MirraModelDressIsChanged", &GameSaveData::getMirraModelDressIsChanged, false},
        {"IsCloseTimeIn", &GameSaveData::getIsCloseTimeIn, false},
        {"IsClickScene", &GameSaveData::getIsClickScene, true},
        {"IsFirstGame", &GameSaveData::getIsFirstGame, true},
        {"IsGame90s", &GameSaveData::getIsGame90s, false},
        {"IsMiniGame", &GameSaveData::getIsMiniGame, false},
        {"IsCompleteMiniGame", &GameSaveData::getIsCompleteMiniGame, false},
        {"Full3Love", &GameSaveData::getFull3Love, false},
        {"FirstGameP004Tech", &GameSaveData::isFirstGameP004Tech, true},
        {"NewPlayTechP001", &GameSaveData::getIsNewPlayTechP001, true},
    };
    const FieldDefault<engine::Vec2> points[] = {
        {"MainScencePos", &GameSaveData::getMainScencePos, engine::Vec2()},
        {"MainScencePos2", &GameSaveData::getMainScencePos2, engine::Vec2()},
    };
    // The empty braces give an empty vector.
    const FieldDefault<std::vector<int>> lists[] = {
        {"P011_02Bound", &GameSaveData::getP011_02Bound, {}},
        {"P013_04Bound", &GameSaveData::getP013_04Bound, {}},
        {"P014_03Bound", &GameSaveData::getP014_03Bound, {}},
        {"P015_05Bound", &GameSaveData::getP015_05Bound, {}},
        {"P014_04IndexDemo", &GameSaveData::getP014_04IndexDemo, {}},
    };
    const FieldDefault<std::string> texts[] = {
        {"P014_04Str", &GameSaveData::getP014_04Str, ""},
        {"NeedIconName", &GameSaveData::getNeedIconName, ""},
    };
    // T and the row count are both deduced from the array, so a table can grow without a change
    // here.
    expectDefaults(ints);
    expectDefaults(games);
    expectDefaults(flags);
    expectDefaults(points);
    expectDefaults(lists);
    expectDefaults(texts);
    // Null means that no node or layer is held yet.
    EXPECT_EQ(state()->getSceneHeartNode(), nullptr);
    EXPECT_EQ(state()->getMiniGameFood(), nullptr);
    EXPECT_EQ(state()->getMiniGameShape(), nullptr);
}

TEST_F(GameStateTest, TheEatEffectLayoutStartsAtARandomOneOfThree) {
    std::set<int> seen;
    for (int run = 0; run < 30; ++run) {
        // The index is drawn anew with each instance, so every run needs a new one; repeated reads
        // of one instance would not show the spread.
        GameSaveData::destroy();
        const int index = state()->getMiniGameFinishJsonIndex();
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 2);
        seen.insert(index);
    }
    // Asks for two different values, not all three. If the three are equally likely, 30 runs miss
    // one of them about once in 64,000 times, but show a single value only once in 3^29.
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(GameStateTest, ListFieldsAreCopiedInAndOut) {
    std::vector<int> painted = {1, 2};
    state()->setP014_04IndexDemo(painted);
    // Changes the caller's vector after it was stored. The 3 must stay in painted and the 4 in
    // read, so the state still gives {1, 2}.
    painted.push_back(3);
    std::vector<int> read = state()->getP014_04IndexDemo();
    read.push_back(4);
    EXPECT_EQ(state()->getP014_04IndexDemo(), (std::vector<int>{1, 2}));
}
