/*
 * Runs the position and colour parsers of GXUtils over tables of well-formed and broken texts and
 * compares the numbers they give.
 */
#include <gtest/gtest.h>

#include "framework/GXUtils.h"

namespace {

// The text loses its first and last character whatever they are, and the rest splits at the comma:
// "{12, 34}" gives 12 and 34, while "5,6" loses both digits and gives 0, 0. A part without a
// number reads as 0.
TEST(GXUtilsParsers, PositionTextDropsItsFirstAndLastCharacter) {
    struct Case {
        const char* text;
        float x, y;
    };
    // Outputs start at (7, 8); a text without a comma leaves them so.
    const Case cases[] = {
        {"{12, 34}", 12, 34}, {"[1.5,2]", 1.5f, 2},  {"{5,}", 5, 0},       {"5,6", 0, 0},
        {",", 0, 0},          {"{,}", 0, 0},         {",9}", 0, 9},        {"{-3.5e1, +4}", -35, 4},
        {"{12.5,-3}", 12.5f, -3},                    {"{x,y}", 0, 0},      {"abc", 7, 8},
        {"", 7, 8},
    };
    for (const Case& c : cases) {
        float x = 7, y = 8;
        GXUtils::parsePositionCString(c.text, x, y);
        EXPECT_FLOAT_EQ(x, c.x) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(y, c.y) << '"' << c.text << '"';
        float sx = 7, sy = 8;
        GXUtils::parsePositionString(c.text, sx, sy);
        EXPECT_EQ(sx, x);
        EXPECT_EQ(sy, y);
    }
    // A null text leaves the outputs alone, as a text without a comma does.
    float x = 7, y = 8;
    GXUtils::parsePositionCString(nullptr, x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}

// A component is kept modulo 256: 300 gives 44, 256 gives 0 and -1 gives 255. Fewer than three
// parts give black, and a fourth is ignored.
TEST(GXUtilsParsers, ColourComponentsKeepTheirLowEightBits) {
    struct Case {
        const char* text;
        engine::Color3B colour;
    };
    const Case cases[] = {
        {"255|128|0", {255, 128, 0}}, {"10|20", {0, 0, 0}},         {"|20|30", {0, 20, 30}},
        {"300|256|-1", {44, 0, 255}}, {"a|b|c", {0, 0, 0}},         {"", {0, 0, 0}},
        {" 7|8 |9|10", {7, 8, 9}},   {"1||3", {1, 0, 3}},
    };
    for (const Case& c : cases) {
        const engine::Color3B colour = GXUtils::parseColorString(c.text);
        EXPECT_EQ(colour, c.colour) << '"' << c.text << "\" gives " << int(colour.r) << "," << int(colour.g) << ","
                                    << int(colour.b);
    }
}

}  // namespace
