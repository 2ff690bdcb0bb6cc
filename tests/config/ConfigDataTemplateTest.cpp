/*
 * Tests the keyed table template with small row types made up for the purpose. Each row type fills
 * its table in InitData, guarded by needsBuild, and lookups trigger that build when the language
 * name has changed or the table was released. Tests choose the rows first, then read the table and
 * count the builds. Rows and counters are static, so the fixture resets those of the main table
 * before each test.
 */
#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "config/ConfigDataTemplate.h"

namespace {

// A table whose rows each test chooses, counting its builds.
struct TestRow {
    std::string id;
    int value = 0;

    const std::string& key() const { return id; }
    // The guard comes first, so calling this again for the same language name neither adds rows
    // nor raises the counter.
    static void InitData() {
        if (!ConfigDataTemplate<TestRow>::needsBuild()) return;
        ++builds;
        for (const TestRow& row : rows) ConfigDataTemplate<TestRow>::add(row);
    }

    static inline int builds = 0;
    static inline std::vector<TestRow> rows;
};

// A second table, to see that reading one table leaves the others alone.
struct OtherRow {
    std::string id;

    const std::string& key() const { return id; }
    static void InitData() {
        if (!ConfigDataTemplate<OtherRow>::needsBuild()) return;
        ++builds;
        ConfigDataTemplate<OtherRow>::add(OtherRow{"only"});
    }

    // Not reset between tests, so a test compares it with an earlier reading and not with a fixed
    // number.
    static inline int builds = 0;
};

// Never built by any test.
struct UnbuiltRow {
    std::string id;
    const std::string& key() const { return id; }
    static void InitData() {}
};

using Table = ConfigDataTemplate<TestRow>;

class ConfigDataTemplateTest : public configtest::LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        // Fixes the starting language name as "English", so a test's first read builds under a
        // known name.
        useLanguage(0);
        TestRow::builds = 0;
        TestRow::rows.clear();
    }

    static std::vector<std::string> keysOf(const std::vector<const TestRow*>& rows) {
        std::vector<std::string> keys;
        for (const TestRow* row : rows) keys.push_back(row->id);
        return keys;
    }
};

// The same pointer from two lookups, and a counter still at 1 after a direct InitData, show that
// the table was reused.
TEST_F(ConfigDataTemplateTest, BuildsOncePerLanguageNameAndRebuildsOnChange) {
    TestRow::rows = {{"a", 1}};
    const TestRow* first = Table::find("a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Table::find("a"), first);
    TestRow::InitData();
    EXPECT_EQ(TestRow::builds, 1);
    EXPECT_EQ(Table::getLastLoadLanguage(), "English");

    OtherRow::InitData();
    const int otherBuilds = OtherRow::builds;

    // New rows alone change nothing in a built table. The switch from English to Chinese makes the
    // next lookup rebuild, which is why it finds 2.
    TestRow::rows = {{"a", 2}};
    useLanguage(1);
    EXPECT_EQ(Table::find("a")->value, 2);
    EXPECT_EQ(TestRow::builds, 2);
    EXPECT_EQ(Table::getLastLoadLanguage(), "Chinese");
    EXPECT_TRUE(Table::isChineseBuild());
    EXPECT_EQ(OtherRow::builds, otherBuilds) << "a table that is not read is not rebuilt";
    EXPECT_EQ(ConfigDataTemplate<OtherRow>::getLastLoadLanguage(), "English");
}

// The build is remembered by language name and not by code, so going from 6 to 13 leaves the table
// as it is.
TEST_F(ConfigDataTemplateTest, CodesSharingANameShareTheBuild) {
    TestRow::rows = {{"a", 1}};
    useLanguage(6);
    TestRow::InitData();
    useLanguage(13);
    TestRow::InitData();
    EXPECT_EQ(TestRow::builds, 1) << "6 and 13 are both \"Default\"";
    EXPECT_FALSE(Table::isChineseBuild());
}

// Four rows with two distinct keys give two entries; the later values 2 and 3 for "k" are dropped.
TEST_F(ConfigDataTemplateTest, FirstRowOfARepeatedKeyWins) {
    TestRow::rows = {{"k", 1}, {"j", 5}, {"k", 2}, {"k", 3}};
    EXPECT_EQ(Table::getMapData().size(), 2u);
    EXPECT_EQ(Table::find("k")->value, 1);
}

TEST_F(ConfigDataTemplateTest, BlankRowsLeaveOneEmptyKeyEntry) {
    TestRow::rows = {{"a", 1}};
    // All ten blank rows share the empty key, so the first is kept and the rest count as repeats:
    // one filled entry plus one blank makes two.
    TestRow::rows.resize(11);  // ten blank rows after the filled one
    EXPECT_EQ(Table::getMapData().size(), 2u);
    ASSERT_NE(Table::find(""), nullptr);
    EXPECT_EQ(Table::find("")->value, 0);
}

// A lookup must not insert, as a map's operator[] would. The size is still 1 after two misses.
TEST_F(ConfigDataTemplateTest, LookupOfAMissingKeyAddsNoEntry) {
    TestRow::rows = {{"Common:1", 1}};
    EXPECT_EQ(Table::find("Common:2"), nullptr);
    EXPECT_EQ(Table::find(""), nullptr);
    EXPECT_EQ(Table::getMapData().size(), 1u);
    EXPECT_EQ(keysOf(Table::Lis("Common")), std::vector<std::string>{"Common:1"});
    EXPECT_TRUE(Table::Lis("").empty());
}

// A group is the exact name or the name followed by a colon. "Commonx" is therefore no part of
// "Common", and "Com" selects nothing although several keys start with it. Bytes compare as
// unsigned: '0' (0x30), 'B' (0x42), 'b' (0x62), then 0xC3.
TEST_F(ConfigDataTemplateTest, LisSelectsAGroupInByteOrder) {
    // Built out of key order; "\xC3\xA9" (é) sorts after every ASCII byte.
    for (const char* key : {"Common:\xC3\xA9", "Common:b", "Commonx", "Common", "BGM:001", "Commonx:1",
                            "Common:B", "Common:010", "Comm", ""})
        TestRow::rows.push_back(TestRow{key, 0});
    const std::vector<std::string> common = {"Common", "Common:010", "Common:B", "Common:b", "Common:\xC3\xA9"};
    EXPECT_EQ(keysOf(Table::Lis("Common")), common);
    EXPECT_EQ(keysOf(Table::Lis("Common:")), common);
    EXPECT_EQ(keysOf(Table::Lis("Commonx")), (std::vector<std::string>{"Commonx", "Commonx:1"}));
    EXPECT_EQ(keysOf(Table::Lis("")), std::vector<std::string>{""});
    EXPECT_TRUE(Table::Lis("Com").empty());
}

TEST_F(ConfigDataTemplateTest, ReleaseFreesRowsAndForcesARebuild) {
    TestRow::rows = {{"a", 1}};
    TestRow::InitData();
    Table::Release();
    EXPECT_FALSE(Table::isBuilt());
    // Release keeps the language name, so the rebuild below cannot depend on a changed name; the
    // table must also know that it is no longer built.
    EXPECT_EQ(Table::getLastLoadLanguage(), "English");
    EXPECT_NE(Table::find("a"), nullptr);
    EXPECT_EQ(TestRow::builds, 2);

    // Releasing a table that was never built is allowed and leaves its language name empty.
    ConfigDataTemplate<UnbuiltRow>::Release();
    EXPECT_FALSE(ConfigDataTemplate<UnbuiltRow>::isBuilt());
    EXPECT_EQ(ConfigDataTemplate<UnbuiltRow>::getLastLoadLanguage(), "");
}

}  // namespace
