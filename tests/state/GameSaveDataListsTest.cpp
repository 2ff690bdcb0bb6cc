/*
 * Checks how item ids, recipe tokens and photo slots are kept as delimited text in the key-value
 * store. Most tests put raw text under a key with storeText, call one method of the game state and
 * compare storedText or the returned value, so both the format and its parsing are pinned. Item
 * ids are joined by "#", while recipes and photos are tokens closed by "|". Where a call has to
 * reach the disk by itself, reloadForTesting follows it, because the reload drops what was not
 * flushed.
 */
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "SavedTextFixture.h"
#include "engine/files/UserDefault.h"

namespace {

using statetest::GameStateTest;
using statetest::kAbsent;
using statetest::storedText;
using statetest::storeText;

// List of the ids the player owns; setItemGetted appends to it, in the order the ids arrive.
constexpr const char* kOwned = "getted_items";
// List of ids still to be collected. An id leaves it when setItemGetted records it as owned.
constexpr const char* kWaiting = "waitget_items";

using Strings = std::vector<std::string>;

}  // namespace

// Covers the join and the split separately, then one id through both. The two mirror each other
// even for an empty first id: {"", "a"} is saved as "#a", and "#a" is read as {"", "a"}.
TEST_F(GameStateTest, ItemListsAreJoinedByHashesAndSavedAtOnce) {
    const std::pair<Strings, const char*> joins[] = {{{}, ""}, {{"a"}, "a"}, {{"a", "b"}, "a#b"}, {{"", "a"}, "#a"}};
    for (const auto& [ids, text] : joins) {
        state()->saveVectorValue(ids, "test_items");
        // The text is still there after this reload only if saveVectorValue flushed it.
        engine::UserDefault::reloadForTesting();
        EXPECT_EQ(storedText("test_items"), text);
    }

    // Runs of "#" make one cut, a trailing one none; the empty text holds no id.
    const std::pair<const char*, Strings> reads[] = {
        {kAbsent, {}}, {"", {}}, {"a", {"a"}}, {"a##b#", {"a", "b"}}, {"#a", {"", "a"}}};
    for (const auto& [text, ids] : reads) {
        storeText(kWaiting, text);
        EXPECT_EQ(state()->getWaitGetItems(), ids) << text;
    }

    // The lookup compares whole ids: the stored one ends in "__2", so the same text without that
    // ending is a prefix of it and must not count as owned.
    state()->setItemGetted("P013__shelf__item01__2");
    engine::UserDefault::reloadForTesting();
    EXPECT_TRUE(state()->isItemGetted("P013__shelf__item01__2"));
    EXPECT_FALSE(state()->isItemGetted("P013__shelf__item01"));
}

// The number at the end of a pattern id is parsed and printed again, which drops leading zeros:
// "07" is stored as "7". Lookups go through the same step, so "007" finds that entry while "70" is
// a different number.
TEST_F(GameStateTest, PatternIdsAreOwnedInTheirNormalForm) {
    state()->setItemGetted("p003_pattern_07");
    EXPECT_EQ(storedText(kOwned), "p003_pattern_7");
    EXPECT_TRUE(state()->isItemGetted("p003_pattern_7"));
    EXPECT_TRUE(state()->isItemGetted("p003_pattern_007"));
    EXPECT_FALSE(state()->isItemGetted("p003_pattern_70"));

    // A number too long for an int saturates; a piece without digits reads 0.
    state()->setItemGetted("p003_pattern_99999999999");
    // "x" has no digits, so the id is stored as pattern 0. The three ids stay in the order they
    // were added; 2147483647 is INT_MAX.
    state()->setItemGetted("p003_pattern_x");
    EXPECT_EQ(storedText(kOwned), "p003_pattern_7#p003_pattern_2147483647#p003_pattern_0");

    // The waiting list compares ids as they are.
    storeText(kWaiting, "p003_pattern_07");
    // The stored "07" is not reduced here, so asking for "7" misses it. A caller has to use the
    // exact spelling that was put on the waiting list.
    EXPECT_FALSE(state()->isWaitItemGetted("p003_pattern_7"));
    EXPECT_TRUE(state()->isWaitItemGetted("p003_pattern_07"));
}

// setItemGetted touches two lists. The first part shows an id moving from waiting to owned, the
// second uses an untidy "a##b" as a marker that reveals whether the waiting list was written at
// all.
TEST_F(GameStateTest, OwningAnItemTakesItOffTheWaitingListAndOwningItAgainWritesNothing) {
    storeText(kWaiting, "x#y");
    state()->setItemGetted("x");
    EXPECT_EQ(storedText(kOwned), "x");
    EXPECT_EQ(storedText(kWaiting), "y");
    // Owning an item must flush the shortened waiting list too; otherwise "x" would be waiting
    // again after a restart.
    engine::UserDefault::reloadForTesting();
    EXPECT_EQ(storedText(kWaiting), "y") << "flushed";

    // Any rewrite of the waiting list would turn "a##b" into "a#b".
    storeText(kWaiting, "a##b");
    state()->setItemGetted("z");
    EXPECT_EQ(storedText(kWaiting), "a#b") << "rewritten even though z was not waiting";
    storeText(kWaiting, "a##b");
    // z is owned by now, so the call must leave both lists alone: "a##b" keeps its double hash and
    // z is not appended twice.
    state()->setItemGetted("z");
    EXPECT_EQ(storedText(kOwned), "x#z");
    EXPECT_EQ(storedText(kWaiting), "a##b");
}

// Each case starts from the waiting text "a##b" with "c" owned. The text reads as a and b, and a
// rewrite joins them as "a#b", so an expected "a##b" means that nothing was written, while "a#b"
// means the same ids were saved again.
TEST_F(GameStateTest, WaitingListAddsOnlyNewUnownedIdsAndRemovesOne) {
    storeText(kOwned, "c");
    struct Case {
        const char* what;
        const char* id;
        bool add;
        const char* expected;
    };
    const Case cases[] = {
        {"add a new id", "d", true, "a#b#d"},
        {"add an owned id: rewritten unchanged", "c", true, "a#b"},
        {"add a waiting id: nothing written", "a", true, "a##b"},
        {"remove a waiting id", "a", false, "b"},
        {"remove an id not waiting: rewritten", "q", false, "a#b"},
        {"an id holding # is refused", "e#f", true, "a##b"},
        {"an id holding # is not removed either", "a#b", false, "a##b"},
    };
    for (const Case& c : cases) {
        storeText(kWaiting, "a##b");
        // Puts the starting text on disk. Without it, a case that writes nothing could see an
        // older text after its reload instead of "a##b". It also means that a change made by
        // setItemWaitGet survives the reload only if that call flushes.
        engine::UserDefault::getInstance()->flush();
        state()->setItemWaitGet(c.id, c.add);
        EXPECT_EQ(storedText(kWaiting), c.expected) << c.what;
        engine::UserDefault::reloadForTesting();
        EXPECT_EQ(storedText(kWaiting), c.expected) << c.what << ", after a reload";
    }
    // The refused id is written to the log in quotes.
    EXPECT_TRUE(app.logContains("\"e#f\""));
}

// "#" is the separator, so "b#c" would be read back as the two ids b and c. The refusal has to
// come before either list is touched, which is why the waiting text keeps its double hash.
TEST_F(GameStateTest, AnOwnedIdHoldingAHashIsRefused) {
    storeText(kOwned, "a");
    storeText(kWaiting, "a##b");
    state()->setItemGetted("b#c");
    EXPECT_EQ(storedText(kOwned), "a");
    EXPECT_EQ(storedText(kWaiting), "a##b");
    EXPECT_FALSE(state()->isItemGetted("b#c"));
    EXPECT_TRUE(app.logContains("\"b#c\""));
}

// A recipe token is the game's page code, a colon, the recipe index and a bar, so recipe 2 of
// GAME_TOAST is "P009:2|"; a photo token is "_3|". New tokens go to the end, a token already
// present is not repeated, and a removal takes out each copy while the rest keep their order.
TEST_F(GameStateTest, RecipeAndPhotoTokensKeepTheirOrderAndFormat) {
    GameSaveData* data = state();
    struct Case {
        const char* what;
        const char* key;
        const char* stored;
        // Holds the call under test, so that one table can cover methods with different
        // parameters.
        std::function<void()> change;
        const char* expected;
    };
    // Recipe indexes 5, 7 and -1 are refused, and an expected kAbsent shows that the refusal did
    // not even create the key. Photo slots are matched as whole tokens: slot 1 is neither found in
    // "_11|" nor cut out of "_21|".
    const Case cases[] = {
        {"add to none", "SaveNewRecipeList", kAbsent, [data] { data->addNewRecipeToFile(GAME_TOAST, 2); }, "P009:2|"},
        {"add after", "SaveNewRecipeList", "P009:2|", [data] { data->addNewRecipeToFile(GAME_ICE_CREAM, 0); },
         "P009:2|P010:0|"},
        {"add again", "SaveNewRecipeList", "P009:2|P010:0|", [data] { data->addNewRecipeToFile(GAME_TOAST, 2); },
         "P009:2|P010:0|"},
        {"add 5", "SaveNewRecipeList", kAbsent, [data] { data->addNewRecipeToFile(GAME_TOAST, 5); }, kAbsent},
        {"add -1", "SaveNewRecipeList", kAbsent, [data] { data->addNewRecipeToFile(GAME_TOAST, -1); }, kAbsent},
        {"remove", "SaveNewRecipeList", "P009:2|P010:0|", [data] { data->delNewRecipeFromFile(GAME_TOAST, 2); },
         "P010:0|"},
        {"remove every copy", "SaveNewRecipeList", "P009:2|P010:0|P009:2|",
         [data] { data->delNewRecipeFromFile(GAME_TOAST, 2); }, "P010:0|"},
        {"remove one not listed", "SaveNewRecipeList", kAbsent, [data] { data->delNewRecipeFromFile(GAME_TOAST, 2); },
         kAbsent},
        {"add heart", "SaveHeartRecipeList", "P016:4|", [data] { data->addHeartRecipeToFile(GAME_TEA, 1); },
         "P016:4|P012:1|"},
        {"remove heart", "SaveHeartRecipeList", "P012:1|P016:4|", [data] { data->delHeartRecipeToFile(GAME_TEA, 1); },
         "P016:4|"},
        {"remove heart -1", "SaveHeartRecipeList", kAbsent, [data] { data->delHeartRecipeToFile(GAME_TEA, -1); },
         kAbsent},
        {"add seen", "SaveOldRecipeList", "", [data] { data->addRecipeToOldFile(GAME_FRUIT_SLUSH, 4); }, "P016:4|"},
        {"add seen 7", "SaveOldRecipeList", kAbsent, [data] { data->addRecipeToOldFile(GAME_TOAST, 7); }, kAbsent},
        {"add photos", "SaveNewImageList", kAbsent,
         [data] {
             data->addNewImageToFile(3);
             data->addNewImageToFile(5);
             // Slot 3 is listed already, so this third call adds nothing.
             data->addNewImageToFile(3);
         },
         "_3|_5|"},
        {"slot 1 is not inside _11|", "SaveNewImageList", "_11|", [data] { data->addNewImageToFile(1); }, "_11|_1|"},
        {"remove photo", "SaveNewImageList", "_3|_5|", [data] { data->delNewImageFromFile(3); }, "_5|"},
        {"remove photo 1 keeps 11", "SaveNewImageList", "_11|_21|", [data] { data->delNewImageFromFile(1); },
         "_11|_21|"},
    };
    for (const Case& c : cases) {
        storeText(c.key, c.stored);
        c.change();
        EXPECT_EQ(storedText(c.key), c.expected) << c.what;
    }
}

// The readers have to cope with any stored text: they keep the pieces that have the right shape
// and belong to the requested game, and pass over the others without giving up on the rest.
TEST_F(GameStateTest, RecipeAndPhotoReadersFilterByGameAndSkipMalformedPieces) {
    GameSaveData* data = state();
    using Numbers = std::vector<int>;
    struct Case {
        const char* key;
        const char* stored;
        std::function<Numbers()> read;
        Numbers expected;
    };
    // Builds a call without parameters for a table row. The inner lambda copies game, because it
    // runs long after newOf has returned.
    const auto newOf = [data](GameNumber game) { return [data, game] { return data->getNewRecipeFromFile(game); }; };
    const auto oldOf = [data](GameNumber game) { return [data, game] { return data->getOldRecipeFromFile(game); }; };
    const auto photos = [data] { return data->getNewImageListFromFile(); };
    // In "P009||P009:1:2|P009:3|P0099:1|:|" only "P009:3" counts for the toast: the other pieces
    // lack a colon, are empty, have one colon too many or carry another code. A number that does
    // not parse reads 0, one too long saturates at INT_MAX, and a last piece without its closing
    // bar is still read. For photos "_" and "__" are skipped, but "_x" reads as slot 0.
    const Case cases[] = {
        {"SaveNewRecipeList", kAbsent, newOf(GAME_TOAST), {}},
        {"SaveNewRecipeList", "P009:2|P010:0|P009:4|", newOf(GAME_TOAST), {2, 4}},
        {"SaveNewRecipeList", "P009:2|P010:0|P009:4|", newOf(GAME_ICE_CREAM), {0}},
        {"SaveNewRecipeList", "P009||P009:1:2|P009:3|P0099:1|:|", newOf(GAME_TOAST), {3}},
        {"SaveOldRecipeList", "P009:x|P009:99999999999|", oldOf(GAME_TOAST), {0, INT_MAX}},
        {"SaveOldRecipeList", "P013:1", oldOf(GAME_MACARONI), {1}},
        {"SaveNewImageList", "_3|_5|", photos, {3, 5}},
        {"SaveNewImageList", "_|__||_7|_x|", photos, {7, 0}},
    };
    for (const Case& c : cases) {
        storeText(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected) << c.key << " " << c.stored;
    }

    // 22 stands before 2, so a match on the beginning of a token would stop at the wrong piece;
    // asking for 1 finds nothing.
    storeText("SaveHeartRecipeList", "P009:22|P009:2|");
    EXPECT_TRUE(data->isGetHeartRecipe(GAME_TOAST, 2));
    EXPECT_FALSE(data->isGetHeartRecipe(GAME_TOAST, 1));
    storeText("SaveHeartRecipeList", "P009:22|xP009:2|");
    EXPECT_FALSE(data->isGetHeartRecipe(GAME_TOAST, 2)) << "a piece equals the token, it does not just contain it";

    // A well-formed token is not enough: the codes P017 and P008 do not count as new recipes,
    // while recipe index 0 of P016 does.
    const std::pair<const char*, bool> newRecipes[] = {{kAbsent, false}, {"P016:0|", true}, {"P017:0|P008:1|", false}};
    for (const auto& [stored, any] : newRecipes) {
        storeText("SaveNewRecipeList", stored);
        EXPECT_EQ(data->isHaveNewRecipe(), any) << stored;
    }
    // "_|" carries no slot number and is no photo, whereas slot 0 is a real one.
    const std::pair<const char*, bool> newPhotos[] = {{kAbsent, false}, {"_|", false}, {"_0|", true}};
    for (const auto& [stored, any] : newPhotos) {
        storeText("SaveNewImageList", stored);
        EXPECT_EQ(data->isHaveNewImage(), any) << stored;
    }
}
