/*
 * Runs GameUtils::splitStringToVect and HVUtils::split over the same inputs so that their
 * differences stay fixed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/GameUtils.h"
#include "state/HVUtils.h"

namespace {

using Strings = std::vector<std::string>;

}  // namespace

// One cuts at every occurrence and keeps empty pieces; the other merges runs and drops a trailing cut.
TEST(ListSplit, SeparatorSplitKeepsEmptyPiecesWhereTheItemSplitMergesThem) {
    struct Case {
        const char* text;
        const char* separator;
        Strings everyCut;
        Strings merged;
    };
    // In the "a:b" row the first splitter needs the whole "::" to cut, while the second cuts at
    // any single character of the separator. The "#a" row shows that even the merging one keeps an
    // empty piece in front.
    const Case cases[] = {
        {"", "|", {""}, {}},
        {"a||b", "|", {"a", "", "b"}, {"a", "b"}},
        {"a|", "|", {"a", ""}, {"a"}},
        {"#a", "#", {"", "a"}, {"", "a"}},
        {"a::b", "::", {"a", "b"}, {"a", "b"}},
        {"a:b", "::", {"a:b"}, {"a", "b"}},
        {"x__y__", "__", {"x", "y", ""}, {"x", "y"}},
    };
    for (const Case& c : cases) {
        Strings pieces;
        EXPECT_EQ(GameUtils::splitStringToVect(c.text, pieces, c.separator), static_cast<int>(c.everyCut.size()));
        EXPECT_EQ(pieces, c.everyCut) << c.text << " at " << c.separator;
        EXPECT_EQ(HVUtils::split(c.text, c.separator), c.merged) << c.text << " at " << c.separator;
    }
}

TEST(ListSplit, SeparatorSplitAppendsAndTakesAnEmptySeparatorAsNoCut) {
    Strings pieces = {"kept"};
    // The result is the size of the whole vector, earlier entries included: "kept" and one empty
    // piece make 2.
    EXPECT_EQ(GameUtils::splitStringToVect("", pieces, "|"), 2);
    EXPECT_EQ(GameUtils::splitStringToVect("a|b", pieces, ""), 3);
    EXPECT_EQ(pieces, (Strings{"kept", "", "a|b"}));
}
