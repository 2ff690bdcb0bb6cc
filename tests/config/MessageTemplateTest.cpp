/*
 * Checks the message table, first with small XML files that the tests write themselves and then
 * with the real assets. A test picks a language through the fixture and reads rows through static
 * lookups on the table. The table loads its file on the first lookup after a language change and
 * keeps those rows until the next change, so the order of useLanguage, writeAsset and the first
 * lookup decides what a test sees.
 */
#include <set>
#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "config/ConfigText.h"
#include "config/MessageTemplate.h"
#include "engine/files/FileUtils.h"
#include "support/TestApp.h"

namespace {

using Table = ConfigDataTemplateXml<MessageTemplate>;

constexpr const char* kDefaultFile = "configXml/MessageTemplate.xml";
constexpr const char* kChineseFile = "configXml/MessageTemplate_Chinese.xml";

// Keys and texts are pasted in without XML escaping, so rows passed here must not contain quotes,
// ampersands or angle brackets.
std::string tableOf(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string document = "<XML_TABLE>";
    for (const auto& [key, text] : rows) document += "<MessageTemplate Key=\"" + key + "\" Text=\"" + text + "\"/>";
    return document + "</XML_TABLE>";
}

// The text of a key, "<none>" when it has no row.
std::string textOf(const std::string& key) {
    const MessageTemplate* row = Table::find(key);
    return row ? row->text : "<none>";
}

class MessageTemplateTest : public configtest::LanguageFixture {
protected:
    testsupport::TestApp app;
};

TEST_F(MessageTemplateTest, TheFileFollowsTheLanguageName) {
    app.writeAsset(kDefaultFile, tableOf({{"who", "default file"}}));
    app.writeAsset(kChineseFile, tableOf({{"who", "chinese file"}}));
    // Codes 0, 2 and 6 share the default file; of the codes tried, only 1 has its own. Code 1
    // comes again at the end to show that its file is picked up again after other languages were
    // loaded.
    const std::pair<int, const char*> cases[] = {
        {1, "chinese file"}, {0, "default file"}, {2, "default file"}, {6, "default file"}, {1, "chinese file"},
    };
    for (const auto& [code, text] : cases) {
        useLanguage(code);
        EXPECT_EQ(textOf("who"), text) << code;
        // Read after the lookup above, because the lookup is what loads the table for the new
        // language.
        EXPECT_EQ(Table::getLastLoadLanguage(), ConfigLanguageSetting::calcLanguageName(code));
    }
}

TEST_F(MessageTemplateTest, TheFileIsReadOncePerLanguageAndAChangeDropsEveryRow) {
    useLanguage(0);
    app.writeAsset(kDefaultFile, tableOf({{"shared", "old"}, {"only:english", "english"}}));
    EXPECT_EQ(textOf("shared"), "old");
    // The file on disk now differs from the loaded rows. Neither this nor the explicit InitData
    // call reloads anything while the language stays the same, so "shared" still reads "old".
    app.writeAsset(kDefaultFile, tableOf({{"shared", "new"}}));
    MessageTemplate::InitData();
    EXPECT_EQ(textOf("shared"), "old");
    EXPECT_EQ(textOf("only:english"), "english");

    // The Chinese file has a single row, so a size of 1 at the end proves that the English rows
    // were dropped and not merged with the new ones.
    app.writeAsset(kChineseFile, tableOf({{"shared", "chinese"}}));
    useLanguage(1);
    EXPECT_EQ(textOf("shared"), "chinese");
    EXPECT_EQ(textOf("only:english"), "<none>");
    EXPECT_EQ(Table::getMapData().size(), 1u);
}

TEST_F(MessageTemplateTest, AMissingFileGivesAnEmptyTableBuiltUntilTheLanguageChanges) {
    // Without the repository's assets behind the fixture folder.
    engine::FileUtils::getInstance()->setSearchPaths({app.assetsPath()});
    useLanguage(0);
    // A failed load still counts as a build: the table is empty but built, so a file written later
    // is not noticed by lookups in the same language.
    EXPECT_TRUE(Table::getMapData().empty());
    EXPECT_TRUE(Table::isBuilt());
    app.writeAsset(kDefaultFile, tableOf({{"late", "written after the build"}}));
    EXPECT_EQ(textOf("late"), "<none>");
    // Language 2 reads the same default file as language 0, so it is the change of language that
    // triggers the reload, not a different file name.
    useLanguage(2);
    EXPECT_EQ(textOf("late"), "written after the build");
}

TEST_F(MessageTemplateTest, RowsAreKeyedByTheFirstAttributeAndTheFirstElementWins) {
    useLanguage(0);
    app.writeAsset(kDefaultFile,
                   "<XML_TABLE>"
                   "<M Key=\"same\" Text=\"first\"/><M Key=\"same\" Text=\"second\"/>"
                   "<M Text=\"one value\" Key=\"k1\" Extra=\"ignored\"/><M Text=\"one value\" Key=\"k2\"/>"
                   "<M Text=\"no key\"/><M Text=\"no key either\"/>"
                   "</XML_TABLE>");
    EXPECT_EQ(textOf("same"), "first");
    EXPECT_EQ(textOf("k1"), "one value");
    // The reader tells elements apart by their first attribute, here Text. The k2 element repeats
    // the "one value" of the k1 element, so it is discarded before its own Key counts.
    EXPECT_EQ(textOf("k2"), "<none>");
    // Elements without "Key" are keyed by their text in the reader, and land under "" here.
    EXPECT_EQ(textOf(""), "no key");
    // Six elements leave three rows: "same", "k1" and "".
    EXPECT_EQ(Table::getMapData().size(), 3u);
}

TEST_F(MessageTemplateTest, ShippedFilesHoldEveryKeyTheGameLooksUp) {
    std::vector<std::string> keys = {
        "usestar:title003", "usestar02:title003", "nolevel:title003", "nostar:text", "nostatr02:text",
        "dailytips:title003", "common:perfect", "common:great", "common:good", "leave:text", "nochair:text",
        "nochair02:text", "main_guestneed:title003", "NeedLevelTxt:NeedLevelTxt", "snapshot:show",
        "snapshot:share", "snapshot:album", "savealbum:savealbumtxt", "infoDialog:contacttext",
        "infoDialog:liketext", "infoDialog:ratetext", "showtips:word001", "showtips:title",
        "showtips:title002", "showtips:go", "tip:_5rateConnectNet", "p003_menu:double", "p008_recipe:title003",
    };
    // Dishes 9 to 16 add eight keys to the 28 above, so each language must hold exactly 36 rows.
    for (int dish = 9; dish <= 16; ++dish) keys.push_back("p008_recipe:name" + config::threeDigits(dish));
    // Indexed by language code, which works because the loop uses just the codes 0 and 1.
    std::set<std::string> texts[2];
    for (int code : {0, 1}) {
        useLanguage(code);
        // Equal sizes, together with a successful find for each key below, mean that the file has
        // no rows beyond the list. This needs the list to be free of duplicates.
        EXPECT_EQ(Table::getMapData().size(), keys.size()) << code;
        for (const std::string& key : keys) {
            const MessageTemplate* row = Table::find(key);
            ASSERT_NE(row, nullptr) << key << " in language " << code;
            EXPECT_FALSE(row->text.empty()) << key;
            texts[code].insert(row->text);
        }
    }
    EXPECT_TRUE(texts[0].count("Recipe Book"));
    EXPECT_TRUE(texts[1].count("食谱"));
}

}  // namespace
