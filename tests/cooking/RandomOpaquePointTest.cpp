// The bounded random opaque point: what a draw-until-opaque loop over a food's bounding box finds, but at most
// 200 draws, then one log line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cooking/common/RandomOpaquePoint.h"
#include "engine/Node.h"
#include "engine/nodes/Sprite.h"
#include "framework/GXUtils.h"
#include "state/GameUtils.h"
#include "support/ImageFixtures.h"
#include "support/TestApp.h"

namespace {

using engine::Vec2;

// Must match the text of the log line, as the failures are counted by searching for it.
constexpr const char* kFailure = "no random point accepted in 200 draws";
const engine::Size kUnscaled(1, 1);

/// A 40 x 40 picture whose right half (x from 20) is opaque, or with no opaque pixel at all.
engine::Node* food(testsupport::TestApp& app, bool withOpaqueHalf) {
    // Starts with alpha 0 everywhere; the fill below then makes columns 20 to 39 opaque over the
    // full height.
    testsupport::Pixels pixels = testsupport::Pixels::filled(40, 40, 200, 150, 60, 0);
    if (withOpaqueHalf) pixels.fill(20, 0, 20, 40, 200, 150, 60, 255);
    app.writeAsset("food.png", testsupport::encodePng(pixels));
    engine::Sprite* sprite = engine::Sprite::create("food.png");
    // Away from the origin, while accepted points still lie within 0..40: they are relative to the
    // picture, not to the scene.
    sprite->setPosition(300, 300);
    app.runInNewScene(sprite);
    return sprite;
}

// Counts over the app's whole log, so a second failure in the same app gives 2.
int failures(const testsupport::TestApp& app) {
    const std::vector<std::string> lines = app.logLines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find(kFailure) != std::string::npos; }));
}

TEST(RandomOpaquePoint, EveryPointLiesOnTheOpaqueHalfAndIsTheOneTheUnboundedLoopFinds) {
    Vec2 unbounded;
    {
        // The inner scope ends this app before the next one starts. The comparison below needs
        // both to begin with the same random sequence.
        testsupport::TestApp app;
        engine::Node* node = food(app, true);
        // The placement as the decoration shelf first wrote it: draw until an opaque pixel is hit.
        do {
            const engine::Size box = node->getBoundingBox().size;
            // x is drawn before y. With the draws the other way round, the same sequence would
            // give a different point.
            const int x = GXUtils::randomInt(static_cast<int>(box.width));
            const int y = GXUtils::randomInt(static_cast<int>(box.height));
            unbounded = Vec2(static_cast<float>(x), static_cast<float>(y));
        } while (!GameUtils::isOpacityPoint(node, unbounded, kUnscaled, true));
    }
    testsupport::TestApp app;
    engine::Node* node = food(app, true);
    Vec2 point;
    ASSERT_TRUE(cooking::randomOpaquePoint(node, kUnscaled, point, "test"));
    EXPECT_EQ(point, unbounded) << "from the same seed, the same point";
    // More draws from the running sequence, each checked against the opaque half: x from 20 up to
    // but not including 40.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(cooking::randomOpaquePoint(node, kUnscaled, point, "test"));
        EXPECT_GE(point.x, 20.0f);
        EXPECT_LT(point.x, 40.0f);
        EXPECT_GE(point.y, 0.0f);
        EXPECT_LT(point.y, 40.0f);
    }
    // The search must leave the node visible and, having found its points, log nothing.
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(failures(app), 0);
}

struct NoPointCase {
    const char* name;
    /// The food: the transparent picture, or a plain node of the size.
    bool picture;
    // Used for the plain node alone; the picture brings its own size.
    engine::Size size;
};
void PrintTo(const NoPointCase& c, std::ostream* os) { *os << c.name; }

class RandomOpaquePointFailure : public ::testing::TestWithParam<NoPointCase> {};

TEST_P(RandomOpaquePointFailure, GivesUpAfterExactly200DrawsWithOneLogLine) {
    const NoPointCase& c = GetParam();
    testsupport::TestApp app;
    engine::Node* node = c.picture ? food(app, false) : engine::Node::create();
    // A plain node has no size of its own, so one side is set to 0 here to leave its box without
    // an area.
    if (!c.picture) {
        node->setContentSize(c.size);
        app.runInNewScene(node);
    }
    int draws = 0;
    const cooking::PointDraw boxDraw = cooking::boundingBoxDraw(node);
    // Wraps the real draw, so the count covers each attempt of the search without changing the
    // points.
    const cooking::PointDraw counted = [&draws, &boxDraw] {
        ++draws;
        return boxDraw();
    };
    // A value outside the picture, so that any write to the point during a failed search would
    // show.
    Vec2 point(-1, -1);
    EXPECT_FALSE(cooking::findRandomPoint(counted, cooking::opaquePixelTest(node, kUnscaled), point, "test"));
    EXPECT_EQ(draws, 200);
    EXPECT_EQ(point, Vec2(-1, -1)) << "left untouched";
    EXPECT_EQ(failures(app), 1);
    // The convenience call must give up in the same way, which brings the log to its second line.
    EXPECT_FALSE(cooking::randomOpaquePoint(node, kUnscaled, point, "test"));
    EXPECT_EQ(failures(app), 2);
}

// Covers both ways to fail: pixels that accept nothing, and a box with no width or no height to
// draw from.
INSTANTIATE_TEST_SUITE_P(Foods, RandomOpaquePointFailure,
                         ::testing::Values(NoPointCase{"Transparent", true, {}}, NoPointCase{"NoWidth", false, {0, 40}},
                                           NoPointCase{"NoHeight", false, {40, 0}}),
                         [](const ::testing::TestParamInfo<NoPointCase>& param) { return std::string(param.param.name); });

}  // namespace
