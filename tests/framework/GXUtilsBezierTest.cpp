/*
 * Writes small plists of anchors and curves into a test app's assets, reads them back through
 * GXUtils and checks the raw records, sampled points or action lists that come out. A points entry
 * is anchor, in-handle and out-handle, and a curve names entries by index from 0. The readers
 * treat a bad index differently: the record and point readers drop it and join its neighbours,
 * while the action reader skips the action that needs it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "framework/GXUtils.h"
#include "support/NodeProbes.h"
#include "support/TestApp.h"
#include "framework/Vec2Near.h"

namespace {

using engine::Vec2;
using frameworktest::expectNear;
using testsupport::positionAt;

// A bezier path file with the given "points" and "curves" entries.
std::string pathFile(const std::vector<std::string>& points, const std::vector<std::string>& curves) {
    // Entries go in unescaped, so they must not hold characters that XML reserves. An empty list
    // still writes its key with an empty array.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>points</key><array>";
    for (const std::string& point : points) xml += "<string>" + point + "</string>";
    xml += "</array><key>curves</key><array>";
    for (const std::string& curve : curves) xml += "<string>" + curve + "</string>";
    return xml + "</array></dict></plist>\n";
}

class GXUtilsBezierTest : public ::testing::Test {
protected:
    // This stops the echo to stderr while log capture goes on, which some tests search. TearDown
    // turns the echo back on for tests that run later in the same process.
    void SetUp() override { engine::setLogToStderr(false); }
    void TearDown() override { engine::setLogToStderr(true); }

    testsupport::TestApp app;
    // Four anchors along a square; every handle distinct so that each control point can be told apart.
    const std::vector<std::string> square = {
        "{0,0}|{-10,-1}|{10,1}",
        "{100,0}|{90,-2}|{110,2}",
        "{100,100}|{90,97}|{110,103}",
        "{0,100}|{-10,96}|{10,104}",
    };
};

TEST_F(GXUtilsBezierTest, RecordsTakeAnchorAndHandlesInCurveOrderSkippingBadIndices) {
    // Indices 0 to 3 exist, so 9 and -1 fall out of the second curve and leave 1 and 3 side by
    // side. The empty string keeps its place as an empty third curve.
    app.writeAsset("path.plist", pathFile(square, {"2,0", "1,9,-1,3", ""}));
    const auto curves = GXUtils::preReadBezierPlist("path.plist");
    ASSERT_EQ(curves.size(), 3u);
    ASSERT_EQ(curves[0].size(), 2u);
    EXPECT_EQ(curves[0][0].endPosition, Vec2(100, 100));
    EXPECT_EQ(curves[0][0].controlPoint_1, Vec2(90, 97));
    EXPECT_EQ(curves[0][0].controlPoint_2, Vec2(110, 103));
    EXPECT_EQ(curves[0][1].endPosition, Vec2(0, 0));
    ASSERT_EQ(curves[1].size(), 2u);
    EXPECT_EQ(curves[1][1].endPosition, Vec2(0, 100));
    EXPECT_TRUE(curves[2].empty());

    // A missing file, XML that breaks off and an empty curves array give the same empty result.
    EXPECT_TRUE(GXUtils::preReadBezierPlist("missing.plist").empty());
    app.writeAsset("broken.plist", "<plist><dict><key>points</key>");
    EXPECT_TRUE(GXUtils::preReadBezierPlist("broken.plist").empty());
    app.writeAsset("nocurves.plist", pathFile(square, {}));
    EXPECT_TRUE(GXUtils::preReadBezierPlist("nocurves.plist").empty());
}

TEST_F(GXUtilsBezierTest, PointCountsFollowTheShortLengthEstimate) {
    struct Case {
        const char* first;
        const char* second;
        // The third row shows a spacing of 0 working as 1: a length of 95.7 gives 95 points, and
        // the end makes 96.
        int spacing;
        // The length estimate stops one step short of the end, so 8 samples reach t = 7/8. With
        // the handles on the anchors, x there is 100 * (3t^2 - 2t^3) = 95.7.
        int samples;
        size_t points;  // including the final anchor
    };
    const Case cases[] = {
        // Handles on the anchors: the last eighth, 4.3 points long, is not counted: 9 points, then the end.
        {"{0,0}|{0,0}|{0,0}", "{100,0}|{100,0}|{100,0}", 10, 8, 10},
        // Handles at the thirds move evenly: seven eighths of 100 gives 8.
        {"{0,0}|{0,0}|{33.333333,0}", "{100,0}|{66.666667,0}|{100,0}", 10, 8, 9},
        {"{0,0}|{0,0}|{0,0}", "{100,0}|{100,0}|{100,0}", 0, 8, 96},
        {"{0,0}|{0,0}|{0,0}", "{100,0}|{100,0}|{100,0}", 10, 1, 6},  // samples below 2 count as 2: half of it
        {"{0,0}|{0,0}|{0,0}", "{5,0}|{5,0}|{5,0}", 10, 8, 1},  // shorter than the spacing: the end alone
    };
    for (const Case& c : cases) {
        app.writeAsset("line.plist", pathFile({c.first, c.second}, {"0,1"}));
        const auto curves = GXUtils::readBezierPonitsFromPlist("line.plist", c.spacing, c.samples);
        ASSERT_EQ(curves.size(), 1u);
        const std::vector<Vec2>& points = curves[0];
        EXPECT_EQ(points.size(), c.points) << c.second << " spacing " << c.spacing << " samples " << c.samples;
        ASSERT_FALSE(points.empty());
        if (points.size() > 1) {
            EXPECT_EQ(points.front(), Vec2(0, 0));
        }
        // Strict growth also rules out a doubled point where the samples meet the final anchor.
        for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i].x, points[i - 1].x);
    }
}

TEST_F(GXUtilsBezierTest, PointsOfEverySegmentThenTheLastAnchor) {
    // The second curve names one anchor and so has no segment; it gives no points, not even that
    // anchor. In the third, 8 is dropped and 0 joins straight to 1, as the direct file confirms.
    app.writeAsset("path.plist", pathFile(square, {"0,1,2", "3", "0,8,1"}));
    const auto curves = GXUtils::readBezierPonitsFromPlist("path.plist", 20, 16);
    ASSERT_EQ(curves.size(), 3u);
    EXPECT_EQ(curves[0].back(), Vec2(100, 100));
    EXPECT_NE(std::find(curves[0].begin(), curves[0].end(), Vec2(100, 0)), curves[0].end());
    EXPECT_TRUE(curves[1].empty());
    app.writeAsset("direct.plist", pathFile(square, {"0,1"}));
    EXPECT_EQ(curves[2], GXUtils::readBezierPonitsFromPlist("direct.plist", 20, 16)[0]);

    // The vector starts with one entry, so a size of 1 afterwards means nothing was appended.
    std::vector<Vec2> points = {Vec2(-1, -1)};
    GXUtils::getPointVector(points, Vec2(0, 0), Vec2(0, 0), Vec2(1e30f, 0), Vec2(1e30f, 0), 1, 8);
    EXPECT_EQ(points.size(), 1u);  // an absurd length gives no points rather than exhausting memory
    EXPECT_TRUE(engine::capturedLogContains("GXUtils: getPointVector: "));
}

TEST_F(GXUtilsBezierTest, OpenCurveIsAPlaceThenOneMovePerNextAnchor) {
    app.writeAsset("path.plist", pathFile(square, {"0,1,2", "0,2"}));
    const auto curves = GXUtils::readBezierActionPlist("path.plist", 0.5f, false);
    ASSERT_EQ(curves.size(), 2u);
    ASSERT_EQ(curves[0].size(), 3u);
    EXPECT_NE(dynamic_cast<engine::Place*>(curves[0].at(0)), nullptr);
    EXPECT_FLOAT_EQ(curves[0].at(1)->getDuration(), 0.5f);

    engine::Scene* scene = engine::Scene::create();
    engine::Node* node = engine::Node::create();
    node->setPosition(500, 500);
    scene->addChild(node);
    app.runScene(scene);
    node->runAction(engine::Sequence::create(curves[0].actions()));
    // The Place takes no time and the two moves 0.5 each, so 1.1 runs past the end of the
    // sequence.
    app.step(1.1);
    expectNear(node->getPosition(), Vec2(100, 100));
    expectNear(positionAt(curves[0].at(1), Vec2(0, 0), 1.0f), Vec2(100, 0));

    // Skipping an anchor still leaves from the entry before the target in the file: anchor 1's out-handle.
    const Vec2 start(0, 0);
    // At t = 0.5 a cubic bezier weighs its points 1/8, 3/8, 3/8 and 1/8, here giving (87.5,
    // 49.625). Anchor 0's own out-handle (10,1) would give x = 50 instead.
    const Vec2 middle = start * 0.125f + Vec2(110, 2) * 0.375f + Vec2(90, 97) * 0.375f + Vec2(100, 100) * 0.125f;
    expectNear(positionAt(curves[1].at(1), start, 0.5f), middle);
}

TEST_F(GXUtilsBezierTest, ClosedCurveJoinsTheFilesLastAnchorToTheFirst) {
    app.writeAsset("path.plist", pathFile(square, {"0,1,2,3,0", "0,1,2"}));
    const auto curves = GXUtils::readBezierActionPlist("path.plist", 1.0f, true);
    ASSERT_EQ(curves.size(), 2u);
    ASSERT_EQ(curves[0].size(), 5u);
    // The last move of either curve goes from anchor 3 back to 0, whatever index stands last.
    const Vec2 from(0, 100);
    const Vec2 middle = from * 0.125f + Vec2(10, 104) * 0.375f + Vec2(-10, -1) * 0.375f + Vec2(0, 0) * 0.125f;
    expectNear(positionAt(curves[0].at(4), from, 0.5f), middle);
    // Place, the move to 1 and the closing move: the closing move takes the slot of the last
    // index, so no move to 2 is made.
    ASSERT_EQ(curves[1].size(), 3u);
    expectNear(positionAt(curves[1].at(2), from, 0.5f), middle);
    expectNear(positionAt(curves[1].at(2), from, 1.0f), Vec2(0, 0));
}

TEST_F(GXUtilsBezierTest, MovesNeedingAnEntryOutsideThePointsAreSkipped) {
    struct Case {
        const char* curve;
        bool closed;
        size_t actions;
    };
    const Case cases[] = {
        {"0,7,1", false, 2},   // 7 is not a point
        {"1,0,2", false, 2},   // a move onto 0 would need the entry before it
        {"9,1,2", false, 2},   // no place for a first index outside the points
        {"-1", false, 0},
        {"0,1,0", true, 3},    // 0 may close the curve
        {"", false, 0},
    };
    for (const Case& c : cases) {
        app.writeAsset("path.plist", pathFile(square, {c.curve}));
        const auto curves = GXUtils::readBezierActionPlist("path.plist", 1.0f, c.closed);
        ASSERT_EQ(curves.size(), 1u) << c.curve;
        EXPECT_EQ(curves[0].size(), c.actions) << c.curve;
    }
    // With no points there is no last anchor to close from, yet the curve keeps its slot as an
    // empty list.
    app.writeAsset("nopoints.plist", pathFile({}, {"0,1,0"}));
    const auto empty = GXUtils::readBezierActionPlist("nopoints.plist", 1.0f, true);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(empty[0].empty());
}

TEST_F(GXUtilsBezierTest, ActionListsKeepTheirActionsAlive) {
    app.writeAsset("path.plist", pathFile(square, {"0,1"}));
    std::vector<GXActionList> curves = GXUtils::readBezierActionPlist("path.plist", 1.0f, false);
    engine::FiniteTimeAction* move = curves[0].at(1);
    app.stepFrames(2);  // the autorelease pool drains; the lists still hold theirs
    EXPECT_EQ(move->getReferenceCount(), 1u);
    // Copying a list retains the same actions rather than cloning them, and destroying a list
    // releases them, so the count goes 1, 2, 1.
    GXActionList copy = curves[0];
    EXPECT_EQ(move->getReferenceCount(), 2u);
    curves.clear();
    EXPECT_EQ(move->getReferenceCount(), 1u);
    EXPECT_EQ(copy.at(1), move);
}

}  // namespace

TEST_F(GXUtilsBezierTest, AFileGivingTooManyPointsStopsAtTheCapWithALogLine) {
    const std::string file = std::string(VELLAMOOR_FUZZ_REGRESSIONS_DIR) + "bezier-236M-points-7.8KB.plist";
    const auto curves = GXUtils::readBezierPonitsFromPlist(file, 10, 8);
    // The sum over the curves must land exactly on the cap: points gathered before the stop are
    // returned, not thrown away.
    size_t total = 0;
    for (const auto& curve : curves) total += curve.size();
    EXPECT_EQ(total, 100000u);
    EXPECT_TRUE(app.logContains("reading stopped"));

    // Under the cap a file reads whole: 999 segments of 50 points (half the length is estimated) and the
    // last anchor.
    std::vector<std::string> line;
    std::string curve = "0";
    for (int i = 0; i < 1000; ++i) {
        line.push_back("{" + std::to_string(i * 1000) + ",0}|{" + std::to_string(i * 1000) + ",0}|{" +
                       std::to_string(i * 1000) + ",0}");
        if (i > 0) curve += "," + std::to_string(i);
    }
    app.writeAsset("long.plist", pathFile(line, {curve}));
    // The first read logged the very text that must be absent below, so the captured log is
    // emptied in between.
    engine::clearCapturedLog();
    // Two samples reach t = 1/2, which is 500 of each 1000, or 50 points at spacing 10: 49951 in
    // total, below 100000.
    const auto whole = GXUtils::readBezierPonitsFromPlist("long.plist", 10, 2);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].size(), 999u * 50 + 1);
    EXPECT_EQ(whole[0].back(), Vec2(999000, 0));
    EXPECT_FALSE(app.logContains("reading stopped"));
}
