/*
 * Checks the GameUtils functions that keep a list of integers as comma-separated text under a key
 * in UserDefault. The tests share one key: each case writes the stored text first, then calls a
 * function and compares the text or list that results. Changes are read twice, from the live store
 * and after a reload, so a function that forgets to save is caught.
 */
#include <functional>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "engine/files/UserDefault.h"
#include "state/GameUtils.h"

namespace {

using statetest::GameStateTest;

constexpr const char* kKey = "test_list";
// Stands for an absent key, as a stored text and as a result.
constexpr const char* kAbsent = "<absent>";

// The fallback tells a missing key from a stored empty text, which a plain "" default would blur.
std::string storedText() { return engine::UserDefault::getInstance()->getStringForKey(kKey, kAbsent); }

void storeText(const std::string& text) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (text == kAbsent)
        store->deleteValueForKey(kKey);
    else
        store->setStringForKey(kKey, text);
    // Without the flush, a reload could bring back the previous case's text instead of this one's
    // starting state, which matters for the cases that change nothing.
    store->flush();
}

TEST_F(GameStateTest, StoredListChangesAreSavedAtOnce) {
    struct Case {
        const char* what;
        const char* stored;
        std::function<void()> change;
        const char* expected;
    };
    // An index outside the list is handled differently by each function: removing clamps it to the
    // nearest end, so -1 takes the first value and 7 the last; adding appends; updating does
    // nothing. Adding creates an absent key, whereas removing and updating leave it absent.
    // Removing the only value leaves an empty text, not an absent key.
    const Case cases[] = {
        {"remove before the first", "4,5,6", [] { GameUtils::removeDataFromListByKey(kKey, -1); }, "5,6"},
        {"remove past the last", "4,5,6", [] { GameUtils::removeDataFromListByKey(kKey, 7); }, "4,5"},
        {"remove inside", "4,5,6", [] { GameUtils::removeDataFromListByKey(kKey, 1); }, "4,6"},
        {"remove the only value", "7", [] { GameUtils::removeDataFromListByKey(kKey, 0); }, ""},
        {"remove from an empty text", "", [] { GameUtils::removeDataFromListByKey(kKey, 0); }, ""},
        {"remove from an absent key", kAbsent, [] { GameUtils::removeDataFromListByKey(kKey, 0); }, kAbsent},
        {"add at the front", "4,5", [] { GameUtils::addDataToListByKey(kKey, 9, 0); }, "9,4,5"},
        {"add inside", "4,5", [] { GameUtils::addDataToListByKey(kKey, 9, 1); }, "4,9,5"},
        {"add at -1", "4,5", [] { GameUtils::addDataToListByKey(kKey, 9, -1); }, "4,5,9"},
        {"add at the length", "4,5", [] { GameUtils::addDataToListByKey(kKey, 9, 2); }, "4,5,9"},
        {"add to an absent key", kAbsent, [] { GameUtils::addDataToListByKey(kKey, 9, 0); }, "9"},
        {"add a negative value", "4", [] { GameUtils::addDataToListByKey(kKey, -12, 5); }, "4,-12"},
        {"update by adding", "4,5", [] { GameUtils::updateListByKey(kKey, 1, 3, true); }, "4,8"},
        {"update by replacing", "4,5", [] { GameUtils::updateListByKey(kKey, 0, -7, false); }, "-7,5"},
        {"update an absent key", kAbsent, [] { GameUtils::updateListByKey(kKey, 0, 3, false); }, kAbsent},
        {"update past the end", "4,5", [] { GameUtils::updateListByKey(kKey, 2, 3, false); }, "4,5"},
        {"update far past the end", "4,5", [] { GameUtils::updateListByKey(kKey, 1000, 3, true); }, "4,5"},
        {"update before the first", "4,5", [] { GameUtils::updateListByKey(kKey, -1, 3, false); }, "4,5"},
        {"save one value", kAbsent, [] { GameUtils::saveListByKey(kKey, {7}); }, "7"},
        {"save signed values", "1", [] { GameUtils::saveListByKey(kKey, {3, 0, -2}); }, "3,0,-2"},
        {"save the empty list", "1,2", [] { GameUtils::saveListByKey(kKey, {}); }, ""},
    };
    for (const Case& c : cases) {
        storeText(c.stored);
        c.change();
        EXPECT_EQ(storedText(), c.expected) << c.what;
        engine::UserDefault::reloadForTesting();  // drops whatever was not flushed
        EXPECT_EQ(storedText(), c.expected) << c.what << ", after a reload";
    }
}

TEST_F(GameStateTest, StoredListsReadBackAndTurnIntoBarText) {
    // Text that is no number reads as 0 and keeps its place, so in "12,x,-4" the last value stays
    // third.
    const std::pair<const char*, std::vector<int>> reads[] = {
        {kAbsent, {}}, {"", {}}, {"7", {7}}, {"3,0,-2", {3, 0, -2}}, {"12,x,-4", {12, 0, -4}}, {"5,5", {5, 5}},
    };
    for (const auto& [stored, list] : reads) {
        storeText(stored);
        EXPECT_EQ(GameUtils::getListByKey(kKey), list) << stored;
    }
    EXPECT_EQ(storedText(), "5,5") << "reading writes nothing";

    // The bar text closes each value with a bar, the last included, unlike the stored comma text.
    const std::pair<std::vector<int>, const char*> texts[] = {{{}, ""}, {{7}, "7|"}, {{3, 0, -2}, "3|0|-2|"}};
    for (const auto& [list, text] : texts) EXPECT_EQ(GameUtils::getStringFromVector(list), text);
}

}  // namespace
