/*
 * Pins down the exact results of the GXUtils text helpers, odd inputs included. Where a helper has
 * two forms, the argument's type picks one: const char* arguments give back a new string, while a
 * std::string variable is changed in place and a bool is returned.
 */
#include <gtest/gtest.h>

#include "base/Log.h"

#include <string>
#include <vector>

#include "framework/GXUtils.h"

namespace {

using Pieces = std::vector<std::string>;

// A leading separator gives an empty first piece, a trailing one gives nothing, and an empty text
// still gives one empty piece.
TEST(GXUtilsText, SplitTreatsRunsOfSeparatorsAsOne) {
    struct Case {
        const char* text;
        const char* separators;
        Pieces pieces;
    };
    const Case cases[] = {
        {"a,b", ",", {"a", "b"}},
        {"a,,b", ",", {"a", "b"}},
        {",a", ",", {"", "a"}},
        {"a,", ",", {"a"}},
        {"a,,", ",", {"a"}},
        {"", ",", {""}},
        {"1 2;3", " ;", {"1", "2", "3"}},
        {"a b", "", {"a b"}},
    };
    for (const Case& c : cases) {
        // The entry already present shows that split appends to the vector instead of clearing it.
        Pieces pieces = {"kept"};
        GXUtils::split(c.text, c.separators, pieces);
        Pieces expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(pieces, expected) << '"' << c.text << '"';
    }
}

// In "1,,2" a single 0 stands for the empty field and the 2 after it, so the result is {1, 0}. A
// field without digits also reads as 0, and a number too large for int is held at 2147483647.
TEST(GXUtilsText, ParseIntStringReadsAnEmptyFieldTogetherWithTheNext) {
    struct Case {
        const char* text;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {"3,10,7", {3, 10, 7}},
        {"3,10,", {3, 10}},
        {"1,,2", {1, 0}},
        {"", {}},
        {" -4,+5,x", {-4, 5, 0}},
        {"12abc,7", {12, 7}},
        {"99999999999,1", {2147483647, 1}},
    };
    for (const Case& c : cases) {
        std::vector<int> numbers = {42};
        GXUtils::parseIntString(c.text, numbers);
        std::vector<int> expected = {42};
        expected.insert(expected.end(), c.numbers.begin(), c.numbers.end());
        EXPECT_EQ(numbers, expected) << '"' << c.text << '"';
    }
}

// An empty search text makes replace put the new text in front, while replaceAll changes nothing.
// Where the new text contains the old one, replaceAll still ends: "aXa" with "a" to "ba" gives
// "baXba", one replacement per original match.
TEST(GXUtilsText, ReplaceAndReplaceAll) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* first;  // replace
        const char* all;    // replaceAll
    };
    const Case cases[] = {
        {"aXbX", "X", "Y", "aYbX", "aYbY"},
        {"a--b", "--", "-", "a-b", "a-b"},
        // Each replacement is searched again from the start, so fresh matches are replaced too.
        {"a---b", "--", "-", "a--b", "a-b"},
        {"abc", "x", "y", "abc", "abc"},
        {"abc", "", "y", "yabc", "abc"},
        {"aXa", "a", "ba", "baXa", "baXba"},
        {"aa", "a", "aa", "aaa", "aaaa"},
        {"", "a", "b", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GXUtils::replace(c.text, c.from, c.to), c.first) << c.text << " " << c.from;
        EXPECT_EQ(GXUtils::replaceAll(c.text, c.from, c.to), c.all) << c.text << " " << c.from;
    }
    EXPECT_EQ(GXUtils::replace(nullptr, "a", "b"), "");
    EXPECT_EQ(GXUtils::replaceAll("a.b", nullptr, "x"), "a.b");
}

TEST(GXUtilsText, InPlaceReplaceReportsWhetherItFoundTheText) {
    std::string text = "x.png";
    EXPECT_TRUE(GXUtils::replace(text, ".png", ".jpg"));
    EXPECT_EQ(text, "x.jpg");
    EXPECT_FALSE(GXUtils::replace(text, ".png", ".jpg"));
    EXPECT_EQ(text, "x.jpg");
    // Unlike replace, replaceAll returns true even when nothing matched; false is kept for giving
    // up.
    EXPECT_TRUE(GXUtils::replaceAll(text, "none", "y"));
    EXPECT_TRUE(GXUtils::replaceAll(text, "", "y"));
    EXPECT_EQ(text, "x.jpg");
}

TEST(GXUtilsText, ReplaceAllStopsOnInputsThatNeverSettle) {
    engine::setLogToStderr(false);
    // "bba" turns into "baabb" and then "aabbabb", which holds "bba" again, so rewriting would go
    // on for ever, two characters longer each time. The call has to stop by itself within 4292
    // characters.
    std::string growing = "bba";
    EXPECT_FALSE(GXUtils::replaceAll(growing, "ba", "aabb"));
    engine::setLogToStderr(true);
    EXPECT_LE(growing.size(), 3u * 64 + 4096 + 4);
    EXPECT_TRUE(engine::capturedLogContains("replaceAll: stopped"));
}

TEST(GXUtilsText, PrefixSuffixAndEquality) {
    struct Case {
        const char* text;
        const char* affix;
        bool starts;
        bool ends;
    };
    const Case cases[] = {
        {"", "", true, true},         {"abc", "", true, true},       {"abcabc", "abc", true, true},
        {"abc", "ab", true, false},   {"abc", "bc", false, true},    {"ab", "abc", false, false},
        {"Y", "Y", true, true},       {"", "a", false, false},       {"xabcx", "abc", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GXUtils::startWith(c.text, c.affix), c.starts) << c.text << " / " << c.affix;
        EXPECT_EQ(GXUtils::endWith(c.text, c.affix), c.ends) << c.text << " / " << c.affix;
    }
    EXPECT_TRUE(GXUtils::equals("YES", "YES"));
    EXPECT_FALSE(GXUtils::equals("YES", "YE"));
    EXPECT_TRUE(GXUtils::equals(std::string("Y"), "Y"));
    EXPECT_FALSE(GXUtils::equals(std::string("Y"), "N"));
    // A null argument compares like an empty string.
    EXPECT_TRUE(GXUtils::equals(nullptr, ""));
    EXPECT_FALSE(GXUtils::equals(std::string("Y"), nullptr));
}

}  // namespace
