/*
 * Pins down how XmlTable turns a document into keyed rows and how XmlTableAttributes converts the
 * text values of a row. Most table tests parse a string in memory and compare the row keys through
 * keysOf, while one writes asset files and reads them by path. The conversion tests share a
 * fixture row in which an attribute's value equals its name, so a case table shows the input and
 * the expected result together. Two rules run through the tests: the first occurrence wins, for
 * rows and attributes alike, and unusable input gives no rows or a zero value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "config/XmlTable.h"
#include "support/TestApp.h"

namespace {

std::vector<std::string> keysOf(const XmlTable& table) {
    std::vector<std::string> keys;
    for (const auto& entry : *table.queryAttributes()) keys.push_back(entry.first);
    return keys;
}

// The keys are copied out, so the result outlives the local table.
std::vector<std::string> keysOf(const std::string& document) {
    XmlTable table;
    table.parseData(document.data(), document.size());
    return keysOf(table);
}

TEST(XmlTable, EveryChildOfTheRootIsARowKeyedByItsFirstAttribute) {
    const std::vector<std::string> keys = keysOf(
        "<?xml version=\"1.0\"?>\n<XML_TABLE>\n"
        "  <MessageTemplate Key=\"b:key\" Text=\"one\"/>\n"
        "  <!-- a comment --> loose text\n"
        "  <Other Text=\"written first\" Key=\"a:key\"/>\n"
        "  <Row Key=\"c:key\"><Nested Key=\"deep\"/></Row>\n"
        "</XML_TABLE>\n");
    // The document order is "b:key", "written first", "c:key"; the result is sorted because the
    // table orders its rows by key. The second row is keyed by its Text, which stands before its
    // Key, and neither the comment, the loose text nor the nested element adds a row.
    EXPECT_EQ(keys, (std::vector<std::string>{"b:key", "c:key", "written first"}));
}

TEST(XmlTable, TheRootMustBeNamedXmlTable) {
    EXPECT_TRUE(keysOf("<TABLE><Row Key=\"a\"/></TABLE>").empty());
    // The root name is compared with its case.
    EXPECT_TRUE(keysOf("<xml_table><Row Key=\"a\"/></xml_table>").empty());
}

TEST(XmlTable, TheFirstRowOfAKeyWinsWithAllItsAttributes) {
    XmlTable table;
    const std::string document =
        "<XML_TABLE><R Key=\"k\" Text=\"one\" Extra=\"x\"/><R Key=\"k\" Text=\"two\" Other=\"y\"/></XML_TABLE>";
    table.parseData(document.data(), document.size());
    ASSERT_EQ(table.queryAttributes()->size(), 1u);
    const XmlTableAttributes* row = table.queryAttribute("k");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->convertToString("Key"), "k");
    EXPECT_EQ(row->convertToString("Text"), "one");
    EXPECT_EQ(row->convertToString("Extra"), "x");
    // The second row is dropped whole, not merged: its Other never reaches the first row, and an
    // absent attribute reads as an empty string.
    EXPECT_EQ(row->convertToString("Other"), "");
}

TEST(XmlTable, ValuesComeBackDecodedWithTheirSpacing) {
    XmlTable table;
    const std::string document =
        "<XML_TABLE><R Key=\"k\" Text=\"a &amp; b &lt; c &#65;&#x42;   three\tspaces\r\nnext\"/></XML_TABLE>";
    table.parseData(document.data(), document.size());
    ASSERT_NE(table.queryAttribute("k"), nullptr);
    // Entities and character references are decoded (65 is A, hexadecimal 42 is B), the tab and
    // the run of spaces stay, and the CR LF pair comes back as one newline.
    EXPECT_EQ(table.queryAttribute("k")->convertToString("Text"), "a & b < c AB   three\tspaces\nnext");
}

// Such an element has no first attribute that could serve as its key.
TEST(XmlTable, AnElementWithoutAttributesIsSkipped) {
    EXPECT_EQ(keysOf("<XML_TABLE><Blank/><R Key=\"a\"/><Blank></Blank></XML_TABLE>"),
              std::vector<std::string>{"a"});
}

// The last four documents all start with a good row "a" and then fail in different ways: a value
// cut off, a root left open, an attribute given twice and a wrong end tag.
TEST(XmlTable, BrokenDocumentsGiveNoRows) {
    // The XML library drops everything it built once it meets an error, also rows before it.
    const char* const documents[] = {
        "",
        "   \n",
        "not xml at all",
        "<XML_TABLE><R Key=\"a\"/><R Key=\"b",
        "<XML_TABLE><R Key=\"a\"/><R Key=\"b\"/>",
        "<XML_TABLE><R Key=\"a\"/><R Key=\"b\" Key=\"c\"/></XML_TABLE>",
        "<XML_TABLE><R Key=\"a\"/></WRONG>",
    };
    for (const std::string document : documents) EXPECT_TRUE(keysOf(document).empty()) << document;

    XmlTable table;
    // A null pointer is a case apart from the empty string above, whose data() is not null.
    table.parseData(nullptr, 0);
    EXPECT_TRUE(table.queryAttributes()->empty());
}

TEST(XmlTable, ReadsFilesThroughTheSearchPathsAndKeepsEarlierRows) {
    testsupport::TestApp app;
    app.writeAsset("tables/first.xml", "<XML_TABLE><R Key=\"a\" Text=\"first\"/></XML_TABLE>");
    app.writeAsset("tables/second.xml",
                   "<XML_TABLE><R Key=\"a\" Text=\"second\"/><R Key=\"b\" Text=\"second\"/></XML_TABLE>");
    app.writeAsset("tables/empty.xml", "");
    XmlTable table;
    table.parse("tables/missing.xml");
    table.parse("tables/empty.xml");
    // A missing or empty file adds nothing and leaves the table usable for the parses that follow.
    EXPECT_TRUE(table.queryAttributes()->empty());
    table.parse("tables/first.xml");
    table.parse("tables/second.xml");
    EXPECT_EQ(keysOf(table), (std::vector<std::string>{"a", "b"}));
    // Rows add up over several parses, but "a" keeps the text of the file read first, so the load
    // order decides which file wins.
    EXPECT_EQ(table.queryAttribute("a")->convertToString("Text"), "first");
}

TEST(XmlTable, QueryingAMissingKeyGivesNullAndAddsNothing) {
    XmlTable table;
    const std::string document = "<XML_TABLE><R Key=\"a\"/></XML_TABLE>";
    table.parseData(document.data(), document.size());
    EXPECT_EQ(table.queryAttribute("b"), nullptr);
    EXPECT_EQ(table.queryAttribute("A"), nullptr);
    // The lookup must not insert an empty row, as operator[] of a map would.
    EXPECT_EQ(table.queryAttributes()->size(), 1u);
}

class XmlTableAttributesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* const values[] = {"12abc", " 42", "abc", "", "99999999999999999999999", "-99999999999",
                                      "1.5",   "-2.5e1x", ".25", "1e", "0x10", "inf", "1e999",
                                      "1",     "-3",   "7abc", "true", "TRUE", "True", "yes", "0"};
        // Each value is stored under itself, so convertToInt("12abc") reads the text "12abc".
        // "missing" is left out on purpose of the list, to stand for an absent attribute.
        for (const char* value : values) row.addAttribute(value, value);
    }
    XmlTableAttributes row;
};

TEST_F(XmlTableAttributesTest, IntsAreTheLeadingDecimalSaturated) {
    // Reading stops at the first character that is not part of the number, so "0x10" gives 0, not
    // 16. Values beyond the int range are clamped to its ends instead of wrapping.
    const std::pair<const char*, int> cases[] = {
        {"12abc", 12}, {" 42", 42}, {"abc", 0}, {"", 0}, {"missing", 0},
        {"99999999999999999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"0x10", 0},
    };
    for (const auto& [name, value] : cases) EXPECT_EQ(row.convertToInt(name), value) << name;
}

TEST_F(XmlTableAttributesTest, FloatsAreTheLeadingDecimalNumber) {
    // "-2.5e1x" is -2.5 times 10, with the x ignored; "1e" has no exponent digits and stays 1. The
    // expected values are exact in binary, so plain equality works.
    const std::pair<const char*, float> cases[] = {
        {"1.5", 1.5f}, {"-2.5e1x", -25.0f}, {".25", 0.25f}, {"1e", 1.0f}, {"", 0.0f}, {"missing", 0.0f},
        {"abc", 0.0f}, {"0x10", 0.0f},    {"inf", 0.0f},
    };
    for (const auto& [name, value] : cases) EXPECT_EQ(row.convertToFloat(name), value) << name;
    // A float too large becomes infinity, whereas an int is clamped.
    EXPECT_TRUE(std::isinf(row.convertToFloat("1e999")));
}

TEST_F(XmlTableAttributesTest, BoolsAreANonZeroIntOrExactlyTrue) {
    // "7abc" is true through its leading 7, while the word counts only in lower case.
    const std::pair<const char*, bool> cases[] = {
        {"1", true},     {"-3", true},   {"7abc", true}, {"true", true}, {"TRUE", false},
        {"True", false}, {"yes", false}, {"0", false},   {"", false},    {"missing", false},
    };
    for (const auto& [name, value] : cases) EXPECT_EQ(row.convertToBool(name), value) << name;
}

TEST_F(XmlTableAttributesTest, TheFirstValueOfANameWins) {
    // SetUp has already stored "1" under this name, so the second value must be ignored.
    row.addAttribute("1", "2");
    EXPECT_EQ(row.convertToString("1"), "1");
}

}  // namespace
