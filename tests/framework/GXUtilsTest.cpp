/*
 * Checks the GXUtils helpers that need no sound: the clock in milliseconds, random integers,
 * number padding, and visibility, scale and rotation gathered along a node's ancestors. The tests
 * are independent, and the one for the clock puts the system clock back because the clock is
 * shared.
 */
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "engine/Node.h"
#include "framework/GXUtils.h"
#include "support/TestApp.h"

namespace {

TEST(GXUtilsTime, MillisecondFollowsTheEngineClock) {
    engine::Clock::useVirtualClock(1767225600123);
    EXPECT_EQ(GXUtils::millisecond(), 1767225600123);
    // advance takes seconds: 0.25 adds 250 to the millisecond count.
    engine::Clock::advance(0.25);
    EXPECT_EQ(GXUtils::millisecond(), 1767225600373);
    engine::Clock::useSystemClock();
}

TEST(GXUtilsRandom, RandomIntStaysBelowItsBound) {
    GXUtils::randomize();
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(GXUtils::randomInt(1), 0);
        // A bound of 0 leaves no valid draw and gives 0.
        EXPECT_EQ(GXUtils::randomInt(0), 0);
        const int draw = GXUtils::randomInt(7);
        EXPECT_GE(draw, 0);
        EXPECT_LT(draw, 7);
    }
}

TEST(GXUtilsString, StringAddIntPadsWithoutTruncating) {
    struct Case {
        const char* text;
        int64_t number;
        int minDigits;
        const char* expected;
    };
    // The minus sign counts towards minDigits, so -5 with 3 gives "-05". The smallest 64-bit
    // number is written as a subtraction because its digits alone do not fit the type; it also has
    // no positive counterpart to format.
    const Case cases[] = {
        {"key", 12, 1, "key12"},
        {"P", 5, 3, "P005"},
        {"n", -5, 3, "n-05"},
        {"n", 12345, 3, "n12345"},
        {"EndTouchId", 1, 1, "EndTouchId1"},
        {"", 0, 1, "0"},
        {"x", -9223372036854775807LL - 1, 19, "x-9223372036854775808"},
        {"x", 42, 19, "x0000000000000000042"},
    };
    for (const Case& c : cases) {
        // A temporary selects the form that returns the text; the named string below is changed in
        // place.
        EXPECT_EQ(GXUtils::stringAddInt(std::string(c.text), c.number, c.minDigits), c.expected) << c.expected;
        std::string inPlace = c.text;
        GXUtils::stringAddInt(inPlace, c.number, c.minDigits);
        EXPECT_EQ(inPlace, c.expected);
    }
}

TEST(GXUtilsNodeTree, MeasuresAlongTheAncestors) {
    testsupport::TestApp app;
    engine::Node* grandparent = engine::Node::create();
    engine::Node* parent = engine::Node::create();
    engine::Node* node = engine::Node::create();
    grandparent->addChild(parent);
    parent->addChild(node);

    EXPECT_TRUE(GXUtils::isVisibleInParent(nullptr));
    EXPECT_TRUE(GXUtils::isVisibleInParent(node));
    // The node's own flag stays on; one hidden ancestor is enough.
    grandparent->setVisible(false);
    EXPECT_FALSE(GXUtils::isVisibleInParent(node));

    // Scales multiply up the tree: 2 x 0.5 x 1 = 1, and the grandparent's 3 and -1 then give 3 and
    // -1, sign kept.
    node->setScale(2.0f);
    parent->setScale(0.5f);
    EXPECT_EQ(GXUtils::getNodeToWorldScale(node), engine::Vec2(1.0f, 1.0f));
    grandparent->setScale(3.0f, -1.0f);
    EXPECT_EQ(GXUtils::getNodeToWorldScale(node), engine::Vec2(3.0f, -1.0f));

    node->setRotation(30.0f);
    grandparent->setRotation(45.0f);
    EXPECT_FLOAT_EQ(GXUtils::getNodeToWorldRotation(node), 75.0f);
    // Rotations add up per axis: 30 + 10 + 45 = 85 for x and 30 - 5 + 45 = 70 for y.
    parent->setRotationSkewX(10.0f);
    parent->setRotationSkewY(-5.0f);
    EXPECT_EQ(GXUtils::getNodeToWorldRotationXY(node), engine::Vec2(85.0f, 70.0f));
}

}  // namespace
