/*
 * Checks two small text helpers with plain value tables: reading the number at the start of a
 * text, and padding a number to three digits.
 */
#include <gtest/gtest.h>

#include <climits>

#include "config/ConfigText.h"
#include "framework/GXUtilsNumberText.h"

namespace {

// The tables' numeric text columns ("15+1" item counts, lock levels) are read with readInt.
TEST(ConfigText, ReadIntReadsTheLeadingNumber) {
    // Reading stops at the first character that is no digit, text without a number gives 0, and
    // values too large for an int are clamped to its limits.
    const std::pair<const char*, int> cases[] = {
        {"15+1", 15}, {"7", 7},   {"0", 0},          {"", 0},          {"abc", 0},
        {"-3", -3},   {" 12", 12}, {"+4x", 4},        {"99999999999999", INT_MAX}, {"-99999999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(gxtext::readInt(text), value) << text;
}

TEST(ConfigText, ThreeDigitsPadsLikePrintf) {
    EXPECT_EQ(config::threeDigits(4), "004");
    EXPECT_EQ(config::threeDigits(15), "015");
    // Three is a minimum width, so longer numbers are not cut.
    EXPECT_EQ(config::threeDigits(1234), "1234");
}

}  // namespace
