/*
 * Checks the variant value type and its map: conversions between kinds, key order, copying and
 * number limits.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "base/Value.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Reading a missing key gives an empty value instead of throwing as a standard map would. Text
// converts through its number, so "3.5" reads as the int 3.
TEST(Value, ConvertsBetweenKindsAndMissingKeysReadAsZero) {
    ValueMap map;
    map["int"] = Value(42);
    map["text"] = Value("3.5");
    map["flag"] = Value(true);
    EXPECT_EQ(map.at("int").asString(), "42");
    EXPECT_FLOAT_EQ(map.at("text").asFloat(), 3.5f);
    EXPECT_EQ(map.at("text").asInt(), 3);
    EXPECT_EQ(map.at("flag").asInt(), 1);
    EXPECT_EQ(map.at("missing").asInt(), 0);
    EXPECT_EQ(map.at("missing").asFloat(), 0.0f);
    EXPECT_FALSE(map.at("missing").asBool());
    EXPECT_EQ(map.at("missing").asString(), "");
    EXPECT_TRUE(map.at("missing").asValueMap().empty());
}

// Replacing "alpha" keeps its place, erasing "zeta" closes the gap, and a new key goes to the end.
TEST(Value, MapIteratesInInsertionOrderAndKeepsPlaceOnReplace) {
    ValueMap map;
    for (const char* key : {"zeta", "alpha", "mid"}) map[key] = Value(key);
    map.set("alpha", Value(7));
    map.erase("zeta");
    map["last"] = Value(1);
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"alpha", "mid", "last"}));
    EXPECT_EQ(map.at("alpha").asInt(), 7);
    EXPECT_EQ(map.at("last").asInt(), 1);
}

TEST(Value, NestedCopiesAreDeep) {
    Value outer(ValueMap{});
    outer.asValueMap()["list"] = Value(ValueVector{Value(1), Value(2)});
    Value copy = outer;
    // Growing the nested list through the copy must leave the original at two elements, so nothing
    // is shared below the top level.
    copy.asValueMap()["list"].asValueVector().push_back(Value(3));
    EXPECT_EQ(outer.asValueMap().at("list").asValueVector().size(), 2u);
    EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 3u);
    EXPECT_NE(outer, copy);
}

// Casting an out-of-range double to int is undefined in C++, so the conversion has to clamp first.
// Values in range lose their fraction towards zero: -3.9 gives -3, not -4. Numbers held as text
// follow the same limits.
TEST(Value, IntOfANumberOutsideTheIntRangeSaturatesAndOfNaNIsZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        Value value;
        int expected;
    } cases[] = {
        {Value(nan), 0},
        {Value(static_cast<float>(nan)), 0},
        {Value(inf), INT_MAX},
        {Value(-inf), INT_MIN},
        {Value(1e10), INT_MAX},
        {Value(-1e10f), INT_MIN},
        {Value(2147483647.0), INT_MAX},
        {Value(-3.9), -3},
        {Value(3.9f), 3},
        {Value("99999999999"), INT_MAX},
        {Value("-99999999999"), INT_MIN},
    };
    for (const auto& c : cases) {
        // Names the value in a failure message, since the cases share one expectation.
        SCOPED_TRACE(c.value.asString());
        EXPECT_EQ(c.value.asInt(), c.expected);
    }
}
