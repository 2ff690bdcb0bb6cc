/*
 * Checks the guest icon table from several sides: the total and the lock types, the number of
 * positions in each step, single rows field by field, and equality across languages. Keys have the
 * form step, colon, three-digit position, and Lis returns the rows of a step in that order. The
 * fixture switches to Chinese first, so the last test has a table to compare with the English one.
 */
#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "config/ConfigText.h"
#include "config/guesticon.h"

namespace {

using configtest::ChineseTablesFixture;
using configtest::rowOf;
using Table = ConfigDataTemplate<guesticon>;
using GuestIconTest = ChineseTablesFixture;

// Every row of the table, each as its fields run together.
std::vector<std::string> allRows() {
    // Turning rows into text lets tables from two languages be compared by content, since a
    // rebuild need not keep the row addresses.
    std::vector<std::string> rows;
    for (const auto& [key, row] : Table::getMapData())
        rows.push_back(key + "|" + row->optionNo + "|" + row->iconFolder + "|" + row->optionCount + "|" +
                       row->lockType + "|" + row->lockKey);
    return rows;
}

// A row is either bought with hearts and names a lock key, or free with no key. With 22 of 69
// locked, 47 are free.
TEST_F(GuestIconTest, SixtyNineOptionsOfWhichTwentyTwoAreBoughtWithHearts) {
    ASSERT_EQ(Table::getMapData().size(), 69u);
    int locked = 0;
    for (const auto& [key, row] : Table::getMapData()) {
        EXPECT_EQ(row->rowKey, key);
        if (row->lockType == guesticon::kBoughtWithHearts) {
            ++locked;
            EXPECT_FALSE(row->lockKey.empty()) << key;
        } else {
            EXPECT_EQ(row->lockType, guesticon::kFree) << key;
            EXPECT_EQ(row->lockKey, "") << key;
        }
    }
    EXPECT_EQ(locked, 22);
}

// The counts add up to 69, the size of the whole table, so no row lies outside the steps listed
// here. The four steps with 0 must give an empty list.
TEST_F(GuestIconTest, EveryStepHasAsManyPositionsAsItsCountSays) {
    const std::pair<const char*, int> steps[] = {
        {"P009_001", 6}, {"P009_002", 8}, {"P010_001", 5}, {"P011_001", 6}, {"P012_001", 6}, {"P012_002", 6},
        {"P013_001", 8}, {"P013_002", 2}, {"P014_001", 4}, {"P014_002", 6}, {"P015_002", 5}, {"P016_001", 7},
        {"P010_002", 0}, {"P015_001", 0}, {"P016_002", 0}, {"P008_001", 0},
    };
    for (const auto& [step, count] : steps) {
        const std::vector<const guesticon*>& rows = Table::Lis(step);
        // A wrong size stops the test here, before the positions are compared one by one.
        ASSERT_EQ(rows.size(), static_cast<size_t>(count)) << step;
        for (size_t i = 0; i < rows.size(); ++i) {
            // Positions run from 1 without gaps: index 0 must be ":001", index 1 ":002" and so on.
            EXPECT_EQ(rows[i]->rowKey, std::string(step) + ":" + config::threeDigits(static_cast<int>(i) + 1));
            // The count is stored as text and repeated in each row of the step, so adding or
            // removing an option means changing all of its rows.
            EXPECT_EQ(rows[i]->optionCount, std::to_string(count)) << rows[i]->rowKey;
            EXPECT_EQ(rows[i]->iconFolder, rows[0]->iconFolder) << rows[i]->rowKey;
        }
    }
}

TEST_F(GuestIconTest, OptionsSpotChecked) {
    struct Case {
        const char* key;
        const char* optionNo;
        const char* iconFolder;
        const char* count;
        const char* lockType;
        const char* lockKey;
    };
    // The option number is a field of its own and need not equal the position in the key:
    // "P013_002:002" is the second of two options but has number "006", and "P015_002:005" has
    // "006" as well.
    const Case cases[] = {
        {"P013_002:002", "006", "game/03_minigames/p013/dishicon", "2", "0", ""},
        {"P013_002:001", "003", "game/03_minigames/p013/dishicon", "2", "0", ""},
        {"P015_002:001", "002", "game/03_minigames/p015/mujuicon", "5", "0", ""},
        {"P015_002:005", "006", "game/03_minigames/p015/mujuicon", "5", "3", "P049__shelf"},
        {"P012_001:003", "003", "game/03_minigames/p012/decoicon", "6", "3", "p012_deco_3"},
        {"P012_002:005", "005", "game/03_minigames/p012/teacupicon", "6", "3", "p012_teacup_5"},
        {"P009_001:004", "004", "game/03_minigames/p009/patternicon", "6", "3", "P028__pop"},
        {"P009_001:003", "003", "game/03_minigames/p009/patternicon", "6", "0", ""},
        {"P011_001:001", "001", "game/03_minigames/p011/boxicon", "6", "3", "P011__boxshelf"},
        {"P011_001:002", "002", "game/03_minigames/p011/boxicon", "6", "0", ""},
        {"P011_001:003", "003", "game/03_minigames/p011/boxicon", "6", "3", "P011__boxshelf"},
        {"P014_001:002", "002", "game/03_minigames/p014/diyshapeicon", "4", "3", "P043__shape002"},
        {"P016_001:007", "007", "game/03_minigames/p016/decoicon", "7", "3", "P054__shelfdeco"},
    };
    for (const Case& c : cases) {
        const guesticon& row = rowOf<guesticon>(c.key);
        EXPECT_EQ(row.optionNo, c.optionNo) << c.key;
        EXPECT_EQ(row.iconFolder, c.iconFolder) << c.key;
        EXPECT_EQ(row.optionCount, c.count) << c.key;
        EXPECT_EQ(row.lockType, c.lockType) << c.key;
        EXPECT_EQ(row.lockKey, c.lockKey) << c.key;
    }
    // These miss for different reasons: a step without rows, a position past the last one,
    // position 000 although counting starts at 001, and a position without its padding.
    for (const char* missing : {"P010_002:001", "P015_001:001", "P013_002:003", "P009_001:000", "P009_001:1"})
        EXPECT_EQ(Table::find(missing), nullptr) << missing;
}

TEST_F(GuestIconTest, EveryLanguageHasTheSameRowsBuiltOnce) {
    const guesticon* first = Table::find("P009_001:001");
    // A second call under the same language keeps the table, so the row stays at the same address.
    guesticon::InitData();
    EXPECT_EQ(Table::find("P009_001:001"), first);

    const std::vector<std::string> chinese = allRows();
    useLanguage(0);
    EXPECT_EQ(allRows(), chinese);
    // Confirms that the comparison above read a table built for English and not the Chinese one
    // again.
    EXPECT_EQ(Table::getLastLoadLanguage(), "English");
}

}  // namespace
