/*
 * Checks that a UnionData made from one value reports exactly one kind and gives zero values from
 * the getters of all others. A table makes one value of each kind, and a single loop runs the same
 * checks on every row. A second test shows that a stored string does not depend on the caller's.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/actions/InstantActions.h"
#include "support/TestApp.h"
#include "ui/UnionData.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

/// How a recipe reads an optional float: only a value of the float kind counts.
float floatOr(const UnionData* value, float fallback) {
    // The null test comes first because an omitted optional value is a null pointer. An int is not
    // converted: 3 gives the fallback, not 3.0.
    return value && value->isFloat() ? value->getFloat() : fallback;
}

// Holds a maker instead of a finished value, so the loop creates each value itself and frees it at
// the end of its pass.
struct KindCase {
    const char* what;
    std::function<UnionData*()> make;
    UnionData::Kind kind;
    float asFloat;
};

TEST(UnionData, EveryKindReadsOnlyItsOwnSlot) {
    testsupport::TestApp app;
    engine::CallFunc* callback = engine::CallFunc::create([] {});
    // The fallback 9 equals none of the stored values, so it cannot be mistaken for a real
    // reading. The string literal has its own row because C++ prefers converting a character
    // pointer to bool over building a std::string, which would give the wrong kind.
    const KindCase cases[] = {
        {"empty", [] { return UnionData::create(); }, UnionData::kEmpty, 9.0f},
        {"int 3 is no float", [] { return UnionData::create(3); }, UnionData::kInt, 9.0f},
        {"float", [] { return UnionData::create(2.5f); }, UnionData::kFloat, 2.5f},
        {"bool", [] { return UnionData::create(true); }, UnionData::kBool, 9.0f},
        {"string literal", [] { return UnionData::create("tip"); }, UnionData::kString, 9.0f},
        {"point", [] { return UnionData::create(Vec2(1, 2)); }, UnionData::kVec2, 9.0f},
        {"size", [] { return UnionData::create(Size(3, 4)); }, UnionData::kSize, 9.0f},
        {"rect", [] { return UnionData::create(Rect(1, 2, 3, 4)); }, UnionData::kRect, 9.0f},
        {"callback", [callback] { return UnionData::create(callback); }, UnionData::kCallFunc, 9.0f},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<UnionData> value(c.make());
        const UnionData::Kind kind = value->getKind();
        EXPECT_EQ(kind, c.kind);
        // The order must match the numbers of the Kind enum, because the loop below compares each
        // index with the kind. A new kind needs an entry here, a higher loop bound and a row in
        // the table.
        const bool kinds[] = {value->isEmpty(), value->isInt(),    value->isFloat(),
                              value->isBool(),  value->isString(), value->isVec2(),
                              value->isSize(),  value->isRect(),   value->isCallFunc()};
        for (int k = 0; k < 9; ++k) EXPECT_EQ(kinds[k], k == kind) << k;
        EXPECT_FLOAT_EQ(floatOr(value.get(), 9.0f), c.asFloat);
        // Every other slot keeps its zero value.
        EXPECT_EQ(value->getInt(), kind == UnionData::kInt ? 3 : 0);
        EXPECT_FLOAT_EQ(value->getFloat(), kind == UnionData::kFloat ? 2.5f : 0.0f);
        EXPECT_EQ(value->getBool(), kind == UnionData::kBool);
        EXPECT_EQ(value->getString(), kind == UnionData::kString ? "tip" : "");
        EXPECT_EQ(value->getVec2(), kind == UnionData::kVec2 ? Vec2(1, 2) : Vec2());
        EXPECT_EQ(value->getSize().width, kind == UnionData::kSize ? 3.0f : 0.0f);
        EXPECT_EQ(value->getRect().size.height, kind == UnionData::kRect ? 4.0f : 0.0f);
        EXPECT_EQ(value->getCallFunc(), kind == UnionData::kCallFunc ? callback : nullptr);
    }
    // The missing value is checked apart from the table, whose rows always make an object.
    EXPECT_FLOAT_EQ(floatOr(nullptr, 9.0f), 9.0f);
}

TEST(UnionData, StringValueHoldsItsOwnCopy) {
    std::string text = "left";
    const std::unique_ptr<UnionData> value(UnionData::create(text));
    text = "right";
    EXPECT_EQ(value->getString(), "left");
}

}  // namespace
