/*
 * Checks the loaded sound table against fixed figures and sample rows, so an accidental change to
 * the sound data or its loader shows up as a failed count or field. Each test starts from the
 * language the fixture selects, then reads the shared static table by walking the whole map,
 * finding one key or listing a group. An intended change to the data means updating the totals,
 * the sample rows and the ordered key lists together.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/SoundTemplate.h"
#include "config/LanguageFixture.h"
#include "framework/GXUtilsNumberText.h"

namespace {

using Table = ConfigDataTemplate<SoundTemplate>;

// Uses the program's own splitter, so file lists are cut here by the same function that the text
// helpers offer.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    gxtext::splitAt(text, separator, parts);
    return parts;
}

// Keeps the order of the rows, which the group tests compare; the pointers must not be null.
std::vector<std::string> keysOf(const std::vector<const SoundTemplate*>& rows) {
    std::vector<std::string> keys;
    for (const SoundTemplate* row : rows) keys.push_back(row->soundKey);
    return keys;
}

const SoundTemplate& rowOf(const std::string& key) { return configtest::rowOf<SoundTemplate>(key); }

class SoundTemplateTest : public configtest::LanguageFixture {
protected:
    // The base set-up has to run first, since the language is chosen on top of it. Starting from
    // language 1 gives the last test something to switch away from.
    void SetUp() override {
        LanguageFixture::SetUp();
        useLanguage(1);
    }
};

// One pass over the table gathers all tallies, and they are compared after the loop. The tallies
// must agree with each other: the group sizes, the types (7 + 194 + 102) and the pick modes (1 +
// 285 + 17) each add up to 303 rows.
TEST_F(SoundTemplateTest, TheTableHoldsTheCataloguedFigures) {
    std::map<std::string, int> groupSizes, types, pickModes;
    int paths = 0, multiFileRows = 0, loopingRows = 0, timedRows = 0, excludingRows = 0, commonSeventeen = 0;
    std::set<std::string> distinctPaths;
    for (const auto& [key, row] : Table::getMapData()) {
        EXPECT_EQ(key, row->soundKey);
        // The group is the text before the first colon, so "P014:0061" counts towards "P014". A
        // key without a colon would count as a group of its own and fail the comparison.
        ++groupSizes[key.substr(0, key.find(':'))];
        ++types[row->type];
        ++pickModes[row->pickMode];
        const std::vector<std::string> files = split(row->files, ':');
        for (const std::string& path : files) {
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // prefix test.
            EXPECT_EQ(path.rfind("sound/", 0), 0u) << key;
            EXPECT_EQ(path.substr(path.size() - 4), ".mp3") << key;
            distinctPaths.insert(path);
            // Adds one for each matching path, so a row that listed the file twice would count
            // twice.
            commonSeventeen += path == "sound/Common_017.mp3";
        }
        paths += static_cast<int>(files.size());
        multiFileRows += files.size() > 1;
        loopingRows += row->loop;
        timedRows += row->duration > 0.0f;
        excludingRows += !row->excludeKeys.empty();
        EXPECT_EQ(row->delay, 0.0f) << key;
        EXPECT_EQ(row->volume, 1.0f) << key;
        // A looping row may not exclude other sounds.
        EXPECT_FALSE(row->loop && !row->excludeKeys.empty()) << key;
        // A row with a duration must also name keys to exclude, as P013:011 does with 0.8 and
        // "P013:004". The 9 timed rows are therefore part of the 31 excluding rows.
        EXPECT_TRUE(row->duration == 0.0f || !row->excludeKeys.empty()) << key;
    }
    const std::map<std::string, int> expectedGroups = {
        {"Common", 92}, {"Effect", 9}, {"Overnight", 27}, {"Title", 3}, {"BGM", 7},  {"P001", 4},  {"P002", 2},
        {"P003", 15},   {"P004", 8},   {"P005", 5},       {"P006", 11}, {"P007", 4}, {"P008", 3},  {"P009", 17},
        {"P010", 14},   {"P011", 13},  {"P012", 12},      {"P013", 14}, {"P014", 16}, {"P015", 14}, {"P016", 13},
    };
    EXPECT_EQ(groupSizes, expectedGroups);
    EXPECT_EQ(types, (std::map<std::string, int>{{"BGM", 7}, {"SFX", 194}, {"VO", 102}}));
    EXPECT_EQ(pickModes, (std::map<std::string, int>{{"Mirra_027", 1}, {"NoRepetitionRandom", 285}, {"Order", 17}}));
    const std::pair<const char*, int> figures[] = {
        {"rows", static_cast<int>(Table::getMapData().size())}, {"paths", paths},
        {"distinct paths", static_cast<int>(distinctPaths.size())}, {"multi-file rows", multiFileRows},
        {"looping rows", loopingRows}, {"timed rows", timedRows}, {"excluding rows", excludingRows},
        {"keys on Common_017", commonSeventeen},
    };
    const std::map<std::string, int> expected = {
        {"rows", 303},        {"paths", 338},     {"distinct paths", 276},   {"multi-file rows", 27},
        {"looping rows", 21}, {"timed rows", 9},  {"excluding rows", 31},    {"keys on Common_017", 8},
    };
    // Looking up by name ties each measured figure to its expected one whatever their order; a
    // name missing from the expected map throws.
    for (const auto& [name, value] : figures) EXPECT_EQ(value, expected.at(name)) << name;
}

// The samples cover the unusual shapes: several files in one row, the same file listed twice, two
// keys sharing one file, a row that excludes itself, and files named after another group than
// their key.
TEST_F(SoundTemplateTest, SpotRows) {
    struct Case {
        const char* key;
        const char* type;
        const char* files;
        const char* pickMode;
        float duration;
        bool loop;
        const char* excludeKeys;
    };
    const Case cases[] = {
        {"P013:011", "SFX", "sound/P013_011_1.mp3:sound/P013_011_2.mp3", "NoRepetitionRandom", 0.8f, false, "P013:004"},
        {"Common:037", "VO", "sound/Otherprincess_007.mp3:sound/Otherprincess_008.mp3:sound/Otherprincess_008.mp3",
         "Order", 0.0f, false, ""},
        {"Common:049", "VO", "sound/Prince_010.mp3:sound/Prince_011.mp3", "Mirra_027", 0.0f, false, ""},
        {"P014:0061", "SFX", "sound/P010_1.mp3", "NoRepetitionRandom", 0.0f, false, ""},
        {"P010:1", "SFX", "sound/P010_1.mp3", "NoRepetitionRandom", 0.0f, false, ""},
        {"P006:005", "SFX", "sound/P006_005.mp3", "NoRepetitionRandom", 1.5f, false, "P006:005"},
        {"P012:012", "SFX", "sound/P011_014_1.mp3:sound/P011_014_2.mp3", "NoRepetitionRandom", 0.6f, false, "P012:012"},
        {"Common:button", "SFX", "sound/button.mp3", "NoRepetitionRandom", 0.0f, false, ""},
        {"Common:popup", "SFX", "sound/popup.mp3", "NoRepetitionRandom", 0.0f, false, "Common:popup"},
        {"Common:001", "SFX", "sound/Common_001.mp3", "NoRepetitionRandom", 0.0f, true, ""},
        {"Effect:deco004", "SFX", "sound/Common_017.mp3", "NoRepetitionRandom", 0.0f, false, "Effect:deco004"},
        {"BGM:005", "BGM", "sound/bgm_005.mp3", "NoRepetitionRandom", 0.0f, true, ""},
        {"Overnight:002", "VO", "sound/animal_001.mp3", "NoRepetitionRandom", 0.0f, false, ""},
        {"Title:003", "VO", "sound/Voice_003.mp3", "NoRepetitionRandom", 0.0f, false, ""},
        {"P001:001", "VO",
         "sound/Mirra_001.mp3:sound/Mirra_002.mp3:sound/Mirra_003.mp3:sound/Mirra_031.mp3:sound/Mirra_037.mp3",
         "Order", 0.0f, false, ""},
    };
    for (const Case& expected : cases) {
        const SoundTemplate& row = rowOf(expected.key);
        EXPECT_EQ(row.type, expected.type) << expected.key;
        EXPECT_EQ(row.files, expected.files) << expected.key;
        EXPECT_EQ(row.pickMode, expected.pickMode) << expected.key;
        // Exact comparison works because both sides should be the same float nearest to the
        // written decimal.
        EXPECT_EQ(row.duration, expected.duration) << expected.key;
        EXPECT_EQ(row.loop, expected.loop) << expected.key;
        EXPECT_EQ(row.excludeKeys, expected.excludeKeys) << expected.key;
    }
    // Lookup is exact, including case and trailing spaces: "Common:button" exists, but
    // "common:button" and "Common:button " do not. Nor does a shorter key find a longer one, as
    // "P014:006" does not reach "P014:0061".
    for (const char* key : {"Common:003", "Common:itemIn", "Common:000", "Common:sfx_02", "common:button",
                            "Common:button ", "P009:003", "P014:006"})
        EXPECT_EQ(Table::find(key), nullptr) << key;
}

// Keys are ordered as text, not as numbers, and callers that walk a group see that order.
TEST_F(SoundTemplateTest, GroupListsFollowTheKeyOrder) {
    const std::vector<std::string> common = keysOf(Table::Lis("Common"));
    // Stops the test on a wrong size, because the fixed positions below would otherwise read past
    // the end.
    ASSERT_EQ(common.size(), 92u);
    EXPECT_EQ(common.front(), "Common:001");
    EXPECT_EQ(common[86], "Common:100");
    // Digits sort before letters, so the numbered keys fill positions 0 to 86 and the five named
    // keys fill 87 to 91.
    EXPECT_EQ(std::vector<std::string>(common.begin() + 87, common.end()),
              (std::vector<std::string>{"Common:button", "Common:button1", "Common:camera", "Common:close",
                                        "Common:popup"}));
    // A trailing colon makes no difference to the group found.
    EXPECT_EQ(keysOf(Table::Lis("Common:")), common);

    // "P010:1" follows "P010:009" because the first differing character is compared, and '1' is
    // greater than '0'.
    EXPECT_EQ(keysOf(Table::Lis("P010")),
              (std::vector<std::string>{"P010:001", "P010:002", "P010:003", "P010:004", "P010:005", "P010:007",
                                        "P010:008", "P010:009", "P010:1", "P010:2", "P010:3", "P010:4", "P010:5",
                                        "P010:6"}));
    EXPECT_EQ(keysOf(Table::Lis("P014")),
              (std::vector<std::string>{"P014:001", "P014:002", "P014:003", "P014:004", "P014:005", "P014:0061",
                                        "P014:0062", "P014:0063", "P014:0064", "P014:007", "P014:008", "P014:009",
                                        "P014:010", "P014:011", "P014:012", "P014:013"}));
    // A complete key lists just its own row, without the longer "Common:button1".
    EXPECT_EQ(keysOf(Table::Lis("Common:button")), std::vector<std::string>{"Common:button"});
    // A prefix must end where a part of the key ends: "P01" does not gather P010 to P016, and an
    // empty prefix does not mean the whole table.
    for (const char* prefix : {"P01", "Com", ""}) EXPECT_TRUE(Table::Lis(prefix).empty()) << prefix;
}

TEST_F(SoundTemplateTest, EveryLanguageGetsTheSameRows) {
    // Copies the rows into strings, so the comparison does not depend on row pointers staying
    // valid across the language switch.
    const auto snapshot = [] {
        std::vector<std::string> rows;
        // The separators keep neighbouring fields apart. Delay and volume are left out, so a
        // difference in those two would go unnoticed here.
        for (const auto& [key, row] : Table::getMapData())
            rows.push_back(key + "|" + row->type + "|" + row->files + "|" + row->pickMode + "|" +
                           std::to_string(row->duration) + "|" + std::to_string(row->loop) + "|" + row->excludeKeys);
        return rows;
    };
    const std::vector<std::string> chinese = snapshot();
    // From here the table is read under the other language, and the rows must match in content and
    // order.
    useLanguage(0);
    EXPECT_EQ(snapshot(), chinese);
    EXPECT_EQ(Table::getLastLoadLanguage(), "English");
}

}  // namespace
