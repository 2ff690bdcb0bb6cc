/*
 * Checks the geometry types on small cases that can be worked out by hand: rectangle edges,
 * parsing from text, matrix inverses and ray hits on boxes.
 */
#include <gtest/gtest.h>

#include "base/Geometry.h"
#include "base/Mat4.h"

using namespace engine;

// The limits are inclusive, so a rectangle starting at x = 10 meets one ending there, while one
// spanning y from -6 to -1 misses it.
TEST(Rect, EdgesCountAsInsideAndTouchingRectsIntersect) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint({0, 0}));
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    EXPECT_TRUE(r.intersectsRect(Rect(10, 0, 5, 5)));
    EXPECT_TRUE(r.intersectsRect(Rect(0, 10, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(10.5f, 0, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(0, -6, 5, 5)));
}

// Malformed text gives zero as a whole: "{1}" does not become (1, 0).
TEST(Geometry, ParsesPointSizeAndRectTexts) {
    struct Case {
        const char* text;
        Vec2 point;
    } cases[] = {{"{-1.0, 1.0}", {-1, 1}}, {"{0, 630}", {0, 630}}, {"{3,4}", {3, 4}},
                 {"", {0, 0}},            {"{1}", {0, 0}},       {"{a,b}", {0, 0}}, {"1,2", {0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(PointFromString(c.text), c.point) << c.text;
    EXPECT_EQ(SizeFromString("{20, 30}"), Size(20, 30));
    EXPECT_EQ(RectFromString("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
    EXPECT_EQ(RectFromString("{{1,2},{3}}"), Rect::ZERO);
}

TEST(Mat4, InverseUndoesTransformAndRectTransformIsAxisAligned) {
    const Mat4 t = Mat4::createTranslation(10, 20, 0) * Mat4::createRotationZ(0.5f) * Mat4::createScale(2, 3, 1);
    const Vec2 p = t.transformPoint(Vec2(3, 4));
    const Vec2 back = t.getInversed().transformPoint(p);
    EXPECT_NEAR(back.x, 3, 1e-4);
    EXPECT_NEAR(back.y, 4, 1e-4);
    // Turned by 45 degrees, the square's bounding box is 10 times the root of 2 wide, and the
    // corner (0, 10) lands at x = -7.0711.
    const Rect box = RectApplyTransform(Rect(0, 0, 10, 10), Mat4::createRotationZ(kPi / 4));
    EXPECT_NEAR(box.size.width, 14.1421f, 1e-3);
    EXPECT_NEAR(box.getMinX(), -7.0711f, 1e-3);
}

TEST(Mat4, RayHitsBoxes) {
    const AABB box{{-1, -1, -1}, {1, 1, 1}};
    float distance = 0;
    EXPECT_TRUE(box.intersectsRay({{0, 0, 10}, {0, 0, -1}}, &distance));
    // From z = 10 to the near face at z = 1.
    EXPECT_FLOAT_EQ(distance, 9);
    EXPECT_FALSE(box.intersectsRay({{5, 0, 10}, {0, 0, -1}}));
    OBB obb(box);
    obb.transform(Mat4::createTranslation(5, 0, 0));
    EXPECT_TRUE(obb.intersectsRay({{5, 0, 10}, {0, 0, -1}}));
    EXPECT_TRUE(obb.containsPoint({5.5f, 0, 0}));
}
