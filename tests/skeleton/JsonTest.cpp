/*
 * Checks the JSON reader through its C-style functions: text becomes a tree of linked nodes, which
 * the tests then read by key, by index or by following the child and next pointers. Lookups and
 * typed getters are tested for their fallbacks, the parser for decoding, rejection of malformed
 * text and very deep nesting. Trees are held by an owning pointer, so they are disposed of even
 * when an assertion ends a test early.
 */
#include <gtest/gtest.h>

#include "skeleton/Json.h"

#include <memory>
#include <string>

using namespace engine;

namespace {

// unique_ptr skips its deleter when it holds null, so a failed parse needs no special case.
struct TreeDeleter {
    void operator()(Json* root) const { Json_dispose(root); }
};
using Tree = std::unique_ptr<Json, TreeDeleter>;

// Callers pass literals, so the std::string is gone once the call's statement ends; the checks
// that follow rely on the tree not pointing into it.
Tree parse(const std::string& text) { return Tree(Json_create(text.c_str())); }

}  // namespace

TEST(Json, KeysMatchIgnoringCaseAndTheFirstMatchWins) {
    Tree tree = parse(R"({"Position": {"X": 1}, "position": {"X": 2}, "name": "first", "NAME": "second"})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(Json_getFloat(Json_getItem(tree.get(), "POSITION"), "x", 0), 1.0f);
    EXPECT_STREQ(Json_getString(tree.get(), "Name", ""), "first");
    // A key has to match in full; a prefix of an existing one finds nothing.
    EXPECT_EQ(Json_getItem(tree.get(), "positio"), nullptr);
    EXPECT_EQ(Json_getItem(nullptr, "x"), nullptr);
}

TEST(Json, TypedGettersReturnTheDefaultForMissingOrOtherKinds) {
    Tree tree = parse(R"({"i": -2.7, "f": 3.9, "s": "text", "t": true, "one": 1, "n": null, "big": 1e20})");
    ASSERT_TRUE(tree);
    Json* root = tree.get();
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
        bool asBool;  // with the default true
    };
    const Case cases[] = {
        {"i", -2, -2.7f, "d", false},           // numbers read with getInt truncate toward zero
        {"f", 3, 3.9f, "d", false},
        {"s", 7, 7.0f, "text", false},          // a string is no number
        {"t", 7, 7.0f, "d", true},              // neither is a boolean; only the literal true is true
        {"one", 1, 1.0f, "d", false},           // 1 is no boolean
        {"n", 7, 7.0f, "d", false},
        {"missing", 7, 7.0f, "d", true},
        {"big", 2147483647, 1e20f, "d", false},  // clamped to the int range
    };
    // The defaults 7 and "d" occur nowhere in the JSON, so seeing one proves the getter fell back.
    // For booleans the default is true, so a false shows that the key was found but held another
    // kind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Json_getInt(root, c.key, 7), c.asInt);
        EXPECT_FLOAT_EQ(Json_getFloat(root, c.key, 7.0f), c.asFloat);
        EXPECT_STREQ(Json_getString(root, c.key, "d"), c.asString);
        EXPECT_EQ(Json_getBool(root, c.key, true), c.asBool);
    }
    EXPECT_FALSE(Json_getBool(root, "missing", false));
    EXPECT_EQ(Json_getItem(root, "t")->type, JsonType::True);
    EXPECT_EQ(Json_getItem(root, "one")->type, JsonType::Number);  // 1 is not true
}

TEST(Json, ChildrenAreWalkedInOrderWithNamesAndSizes) {
    Tree tree = parse("{\r\n  \"list\": [10, \"x\", false, {\"k\": []}],\r\n  \"empty\": {}\r\n}\r\n");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->type, JsonType::Object);
    EXPECT_EQ(tree->size, 2);
    Json* list = Json_getItem(tree.get(), "list");
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list->name, "list");
    EXPECT_EQ(list->size, 4);
    EXPECT_EQ(Json_getItemAt(list, 0)->valueInt, 10);
    EXPECT_STREQ(Json_getItemAt(list, 1)->valueString, "x");
    EXPECT_EQ(Json_getItemAt(list, 2)->type, JsonType::False);
    EXPECT_EQ(Json_getItemAt(list, 3)->child->type, JsonType::Array);
    EXPECT_EQ(Json_getItemAt(list, 4), nullptr);
    EXPECT_EQ(Json_getItemAt(list, -1), nullptr);
    EXPECT_EQ(Json_getItemAt(list, 3)->next, nullptr);
    // Siblings are linked in source order, so the object's first child, "list", leads straight to
    // "empty".
    EXPECT_EQ(tree->child->next, Json_getItem(tree.get(), "empty"));
    EXPECT_EQ(Json_getItem(tree.get(), "empty")->child, nullptr);
}

TEST(Json, EscapesAndUnicodeAreDecoded) {
    Tree tree = parse(R"({"t": "a\"b\\c\nd\u00e9\ud83d\ude00"})");
    ASSERT_TRUE(tree);
    EXPECT_STREQ(Json_getString(tree.get(), "t", ""), "a\"b\\c\nd\xc3\xa9\xf0\x9f\x98\x80");
}

TEST(Json, MalformedTextGivesNullAndAReason) {
    const char* texts[] = {"", "{", "{\"a\":}", "[1,2", "{\"a\":1} x", "nul", "{'a':1}", "{\"a\":01}", "[1,]"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Json_create(text), nullptr);
        EXPECT_STRNE(Json_getError(), "");
    }
    EXPECT_EQ(Json_create(nullptr), nullptr);
    Json_dispose(nullptr);
}

TEST(Json, DeepNestingNeitherOverflowsTheStackNorFails) {
    // One stack frame per level would be 200000 frames, so parsing has to do without recursion,
    // and so does the disposal when the tree leaves scope.
    const int depth = 200000;
    const std::string text = std::string(depth, '[') + std::string(depth, ']');
    Tree tree = parse(text);
    ASSERT_TRUE(tree);
    int levels = 0;
    // Each array holds just the next one, so following child visits one node per level until the
    // innermost, empty array ends the walk.
    for (Json* node = tree.get(); node; node = node->child) ++levels;
    EXPECT_EQ(levels, depth);
}
