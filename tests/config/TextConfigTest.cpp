/*
 * Checks the text table in Chinese and in the other languages: the same fourteen keys, different
 * wording, and the bar-separated layout of the two contest texts. textsOf switches the shared
 * language setting and copies the table into plain strings, so that the texts of several languages
 * can be held and compared side by side. Within a test the language stays as the last call left
 * it, so the tests set the one they need before they read.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "config/ConfigText.h"
#include "config/TextConfig.h"

namespace {

using configtest::LanguageFixture;
using Table = ConfigDataTemplate<TextConfig>;
using TextTest = LanguageFixture;

std::map<std::string, std::string> textsOf(int language) {
    ConfigLanguageSetting::instance()->setCurLanguage(language);
    std::map<std::string, std::string> texts;
    // The strings are copied rather than the row pointers, because a later language switch
    // replaces the rows.
    for (const auto& entry : Table::getMapData()) texts[entry.first] = entry.second->text;
    return texts;
}

// The pieces of a text that each end with "|"; a last piece without one is kept as it stands.
std::vector<std::string> barFields(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    // For "a|b|" the bars at 1 and 3 give "a" and "b". Two bars in a row give an empty field,
    // which the tests can then catch.
    for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        fields.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    // After a closing bar start equals the size, so no empty last field is added; an empty text
    // gives no fields.
    if (start < text.size()) fields.push_back(text.substr(start));
    return fields;
}

TEST_F(TextTest, ChineseAndEveryOtherLanguageHaveTheSameKeysWithTextsOfTheirOwn) {
    const std::map<std::string, std::string> chinese = textsOf(1);
    std::set<std::string> expectedKeys = {"contest_alter", "contest_email"};
    for (int page = 1; page <= 12; ++page) expectedKeys.insert("p" + config::threeDigits(page) + "_game");
    std::set<std::string> keys;
    for (const auto& [key, text] : chinese) keys.insert(key);
    EXPECT_EQ(keys, expectedKeys);

    // The switch away from Chinese replaces every row; every other name shares one set.
    const std::map<std::string, std::string> english = textsOf(0);
    for (const auto& [key, text] : chinese) {
        // Stops here on a missing key, since at() below would throw.
        ASSERT_EQ(english.count(key), 1u) << key;
        EXPECT_NE(english.at(key), text) << key;
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_FALSE(english.at(key).empty()) << key;
    }
    for (const int other : {2, 6, 12, 13}) EXPECT_EQ(textsOf(other), english) << other;
    // Going back must rebuild the Chinese texts, not keep the shared set.
    EXPECT_EQ(textsOf(1), chinese);

    for (const auto* texts : {&chinese, &english}) {
        std::set<std::string> titles;
        for (int page = 1; page <= 12; ++page) titles.insert(texts->at("p" + config::threeDigits(page) + "_game"));
        EXPECT_EQ(titles.size(), 12u) << "every page has a title of its own";
    }
}

TEST_F(TextTest, ContestTextsAreBarSeparated) {
    for (const int language : {1, 0}) {
        const std::map<std::string, std::string> texts = textsOf(language);
        const std::string& mail = texts.at("contest_email");
        const std::vector<std::string> fields = barFields(mail);
        ASSERT_EQ(fields.size(), 3u) << mail;
        // barFields would also count three fields without the closing bar, so the bar needs its
        // own check.
        EXPECT_EQ(mail.back(), '|');
        for (const std::string& field : fields) EXPECT_FALSE(field.empty()) << mail;
        EXPECT_NE(fields[0].find('@'), std::string::npos) << "the first field is the address";

        const std::vector<std::string> invitation = barFields(texts.at("contest_alter"));
        ASSERT_EQ(invitation.size(), language == 1 ? 2u : 1u) << "a headline and a body in Chinese only";
        for (const std::string& part : invitation) EXPECT_FALSE(part.empty());
    }
}

TEST_F(TextTest, BuildsOnceAndFindsNoRowForAnUnknownKey) {
    useLanguage(1);
    const TextConfig* mail = Table::find("contest_email");
    ASSERT_NE(mail, nullptr);
    TextConfig::InitData();
    // The same pointer shows that the second InitData left the rows in place.
    EXPECT_EQ(Table::find("contest_email"), mail);
    EXPECT_EQ(Table::find("p013_game"), nullptr);
    EXPECT_EQ(Table::find(""), nullptr);
    EXPECT_EQ(Table::getMapData().size(), 14u);
}

}  // namespace
