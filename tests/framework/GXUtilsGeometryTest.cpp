/*
 * Checks the angle, rectangle, screen mapping and point array helpers of GXUtils. The screen
 * conversions read scale and offset from the current view, so that test needs a running TestApp
 * with a chosen frame size; the others work on plain values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GLView.h"
#include "framework/GXUtils.h"
#include "support/TestApp.h"

namespace {

using engine::Vec2;

TEST(GXUtilsGeometry, SubDegreeIsTheUnsignedAngularDistance) {
    struct Case {
        float a, b, distance;
    };
    // A plain difference above 180 is taken the other way round: 10 and 350 differ by 340, which
    // gives 360 - 340 = 20.
    const Case cases[] = {{10, 350, 20}, {350, 10, 20}, {90, 0, 90}, {0, 181, 179},
                          {0, 180, 180}, {180, 0, 180}, {45, 45, 0},  {-90, 90, 180}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(GXUtils::subDegree(c.a, c.b), c.distance) << c.a << " " << c.b;
}

TEST(GXUtilsGeometry, DirectionFromBToAInEveryQuadrant) {
    struct Case {
        Vec2 a;
        float degrees;
    };
    // Results run counterclockwise from the positive x axis, from 0 up to 360. Two equal points
    // have no direction and give 180.
    const Case cases[] = {{{5, 0}, 0},     {{5, 5}, 45},     {{0, 5}, 90},    {{-5, 5}, 135},
                          {{-5, 0}, 180},  {{-5, -5}, 225},  {{0, -5}, 270},  {{5, -5}, 315},
                          {{0, 0}, 180},   {{10, 1}, 5.7105932f}};
    for (const Case& c : cases)
        EXPECT_NEAR(GXUtils::twoPointDegreeNormal(c.a, Vec2(0, 0)), c.degrees, 1e-3) << c.a.x << "," << c.a.y;
    EXPECT_NEAR(GXUtils::twoPointDegreeNormal(Vec2(13, 7), Vec2(10, 10)), 315, 1e-3);

    // Unlike the function above, this gives the angle of the slope, so opposite directions share a
    // value: (-1,1) gives -45 degrees, not 135. Equal x gives plus a quarter turn even with a
    // below b.
    EXPECT_EQ(GXUtils::twoPointRadian(Vec2(3, 1), Vec2(-2, 1)), 0.0f);
    EXPECT_EQ(GXUtils::twoPointRadian(Vec2(3, 1), Vec2(3, 4)), 1.5707964f);
    EXPECT_NEAR(GXUtils::twoPointRadian(Vec2(-1, 1), Vec2(0, 0)), -0.7853982f, 1e-6);
    EXPECT_FLOAT_EQ(GXUtils::radianToDegree(1.0f), 57.29578f);
    EXPECT_FLOAT_EQ(GXUtils::degreeToRadian(180.0f), 3.1415926f);
}

TEST(GXUtilsGeometry, ZoomRectScalesAboutTheCentre) {
    engine::Rect rect(10, 10, 20, 10);
    // The centre (20,15) stays put: a size of 40 by 20 puts the origin at (20 - 20, 15 - 10) =
    // (0,5). Factors of 2 and 0.5 are exact in floats, so the way back compares equal.
    GXUtils::zoomRect(rect, 2.0f);
    EXPECT_EQ(rect, engine::Rect(0, 5, 40, 20));
    GXUtils::zoomRect(rect, 0.5f);
    EXPECT_EQ(rect, engine::Rect(10, 10, 20, 10));
}

TEST(GXUtilsGeometry, DesignToDeviceUsesScaleAndViewportOffset) {
    testsupport::TestApp::Options options;
    options.frameWidth = 3026;  // shows the whole design at scale 2, 150 px bars left and right
    options.frameHeight = 1536;
    options.policy = engine::ResolutionPolicy::SHOW_ALL;
    testsupport::TestApp app(options);
    ASSERT_FLOAT_EQ(app.view()->getScaleX(), 2.0f);

    struct Case {
        float x;
        GXAlignment alignment;
        int device;
    };
    // With a 150 px bar, alignment 0 adds it once (200 + 150), 1 leaves it out and 2 adds it
    // twice; 7 acts like 0. Fractions are cut toward zero, so both 0.6 and -0.6 give 0.
    const Case cases[] = {{100, 0, 350}, {100, 1, 200}, {100, 2, 500}, {100, 7, 350}, {0.3f, 1, 0}, {-0.3f, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GXUtils::design2RuntimeX(c.x, c.alignment), c.device) << c.x << " " << c.alignment;
        // There are no bars above or below in this frame, so the alignment makes no difference to
        // y.
        EXPECT_EQ(GXUtils::design2RuntimeY(c.x, c.alignment), static_cast<int>(c.x * 2)) << c.x;
    }

    app.view()->setFrameSize(2726, 1836);  // now the bars are 150 px above and below
    EXPECT_EQ(GXUtils::design2RuntimeY(100, 0), 350);
    EXPECT_EQ(GXUtils::design2RuntimeY(100, 1), 200);
    EXPECT_EQ(GXUtils::design2RuntimeY(100, 2), 500);
    EXPECT_EQ(GXUtils::design2RuntimeX(100, 2), 200);
    // Sizes take the scale but no bar offset: 201.4 is cut to 201.
    EXPECT_EQ(GXUtils::design2RuntimeW(100.7f), 201);
    EXPECT_EQ(GXUtils::design2RuntimeH(50), 100);
    EXPECT_FLOAT_EQ(GXUtils::runtime2DesignW(201), 100.5f);
    EXPECT_FLOAT_EQ(GXUtils::runtime2DesignH(100), 50.0f);
}

TEST(GXUtilsGeometry, PointArraysAreDeepCopies) {
    auto* points = new std::vector<Vec2*>{new Vec2(1, 2), nullptr, new Vec2(3, 4)};
    std::vector<Vec2*>* copy = GXUtils::cloneCcpArray(*points);
    ASSERT_EQ(copy->size(), 3u);
    EXPECT_NE((*copy)[0], (*points)[0]);
    EXPECT_EQ(*(*copy)[2], Vec2(3, 4));
    EXPECT_EQ((*copy)[1], nullptr);

    // This frees the points and the vector itself, so the pointer must not be used again.
    // clearCcpArray below empties the vector but leaves it alive, which is why the copy still
    // needs its own release.
    GXUtils::releaseCcpArray(points);
    EXPECT_EQ(*(*copy)[0], Vec2(1, 2));
    GXUtils::clearCcpArray(*copy);
    EXPECT_TRUE(copy->empty());
    GXUtils::releaseCcpArray(copy);
    GXUtils::releaseCcpArray(nullptr);
}

}  // namespace
