/*
 * Checks how GameUtils parses text: number lists split by bars or commas, and property list files
 * that describe bezier paths and polygon shapes. Small helpers assemble the XML, a test writes it
 * as an asset, and the parsed result is compared with values worked out by hand. Path actions are
 * judged mainly by where they put a node at a given progress. Files that are missing, cut short or
 * built from the wrong kinds of value must yield nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/actions/MoveActions.h"
#include "framework/Vec2Near.h"
#include "state/GameUtils.h"
#include "state/GameUtilsSceneFixture.h"
#include "support/NodeProbes.h"

namespace {

using engine::Vec2;
using frameworktest::expectNear;
using testsupport::positionAt;

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

// The texts go into the XML unescaped, so they must not hold markup characters.
std::string strings(const std::vector<std::string>& texts) {
    std::string xml = "<array>";
    for (const std::string& text : texts) xml += "<string>" + text + "</string>";
    return xml + "</array>";
}

// A bezier path file with the given "points" and "curves" entries.
std::string pathFile(const std::vector<std::string>& points, const std::vector<std::string>& curves) {
    // A point reads position|in-handle|out-handle, and a curve is a comma list of indices into the
    // points.
    return plist("<dict><key>points</key>" + strings(points) + "<key>curves</key>" + strings(curves) + "</dict>");
}

TEST(GameUtilsLists, BarAndCommaLists) {
    struct Case {
        const char* text;
        std::vector<int> expected;
    };
    // A number is read from the start of each field and what follows it is dropped, so " 12abc" is
    // 12. An empty field counts as 0, but a closing bar opens no further field: "3||4|" has three
    // values.
    const Case bars[] = {
        {"7", {7}}, {"|", {0}}, {"3||4|", {3, 0, 4}}, {"", {}}, {" 12abc|-3", {12, -3}}, {"|5", {0, 5}},
    };
    for (const Case& c : bars) EXPECT_EQ(GameUtils::getVectorFromString(c.text), c.expected) << c.text;

    EXPECT_EQ(GameUtils::getListByString("5,1,4,1", false), std::vector<int>({5, 1, 4, 1}));
    EXPECT_TRUE(GameUtils::getListByString("", true).empty());
    // The shuffled order is random, so the values are sorted and the check is that none is lost or
    // doubled.
    std::vector<int> shuffled = GameUtils::getListByString("9,8,7,6,5,4,3,2,1,0", true);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Gives the path tests a node at (30, 40) in a 200 x 100 parent; the node's position and half the
// parent's size both enter the expected shift.
class PathFileTest : public statetest::GameUtilsSceneTest {
protected:
    void SetUp() override {
        GameUtilsSceneTest::SetUp();
        // The tests here also read broken or missing files, so the log stays quiet until TearDown.
        engine::setLogToStderr(false);
        parent = engine::Node::create();
        parent->setContentSize(engine::Size(200.0f, 100.0f));
        parent->setAnchorPoint(Vec2(0.5f, 0.5f));
        scene->addChild(parent);
        node = engine::Node::create();
        node->setPosition(30.0f, 40.0f);
        parent->addChild(node);
    }
    void TearDown() override { engine::setLogToStderr(true); }

    engine::Node* parent = nullptr;
    engine::Node* node = nullptr;
    // Node 0 at (10, 20); the path is moved so that it lands on (30, 40) + (100, 50).
    const std::vector<std::string> path = {
        "{10,20}|{0,20}|{20,20}",
        "{110,20}|{100,10}|{120,30}",
        "{110,120}|{100,110}|{120,130}",
    };
    // (30, 40) + (100, 50) is (130, 90); less node 0 at (10, 20) that leaves (120, 70), which
    // applies to the handles as well.
    const Vec2 shift = Vec2(120.0f, 70.0f);
};

TEST_F(PathFileTest, ActionsFollowThePathMovedOntoTheNode) {
    app.writeAsset("path.plist", pathFile(path, {"0", "0,1,2", "2,5,0,1", "1"}));
    const std::vector<GXActionList> closed = GameUtils::readBezierAction(node, "path.plist", 2.0f, true);
    ASSERT_EQ(closed.size(), 4u);

    ASSERT_EQ(closed[0].size(), 1u) << "a single node only places";
    expectNear(positionAt(closed[0].at(0), Vec2(), 1.0f), Vec2(130.0f, 90.0f));

    // The three are a placing at node 0, a move to node 1 and a move back to node 0, which stands
    // in for the move to node 2.
    ASSERT_EQ(closed[1].size(), 3u);
    expectNear(positionAt(closed[1].at(0), Vec2(), 1.0f), Vec2(10, 20) + shift);
    EXPECT_FLOAT_EQ(closed[1].at(1)->getDuration(), 2.0f);
    // The move onto node 1 leaves by node 0's out-handle and arrives by node 1's in-handle, both moved.
    const Vec2 from = Vec2(10, 20) + shift;
    // Half way along a cubic bezier the start, the two handles and the end weigh 1, 3, 3 and 1
    // eighths.
    const Vec2 midway = (from + (Vec2(20, 20) + shift) * 3.0f + (Vec2(100, 10) + shift) * 3.0f +
                         (Vec2(110, 20) + shift)) * 0.125f;
    expectNear(positionAt(closed[1].at(1), from, 0.5f), midway);
    expectNear(positionAt(closed[1].at(2), Vec2(), 1.0f), Vec2(10, 20) + shift);  // the closing move to node 0

    // Out-of-range numbers and a further 0 are skipped; the closing move still replaces the last.
    EXPECT_EQ(closed[2].size(), 2u);
    EXPECT_EQ(closed[3].size(), 1u);

    const std::vector<GXActionList> open = GameUtils::readBezierAction(node, "path.plist", 1.0f, false);
    ASSERT_EQ(open.size(), 4u);
    ASSERT_EQ(open[1].size(), 3u);
    // Left open, the path ends at its last listed node instead of returning to the first.
    expectNear(positionAt(open[1].at(2), Vec2(), 1.0f), Vec2(110, 120) + shift);
    // "2,5,0,1" keeps 2 and 1, as there is no node 5 and the later 0 is passed over. What remains
    // is a start and one move, to node 1.
    ASSERT_EQ(open[2].size(), 2u);
    expectNear(positionAt(open[2].at(1), Vec2(), 1.0f), Vec2(110, 20) + shift);
}

TEST_F(PathFileTest, OneSegmentAsWrittenAndUnreadableFilesAsEmpty) {
    app.writeAsset("path.plist", pathFile(path, {"0,1"}));
    const engine::ccBezierConfig segment = GameUtils::GetOneBezierConfig("path.plist");
    // No node is given, so the points come back unshifted: the end is node 1, and the controls are
    // node 0's out-handle and node 1's in-handle.
    expectNear(segment.endPosition, Vec2(110, 20));
    expectNear(segment.controlPoint_1, Vec2(20, 20));
    expectNear(segment.controlPoint_2, Vec2(100, 10));

    // This file can be read but has no second node to move to, and so no segment.
    app.writeAsset("single.plist", pathFile({path[0]}, {"0,0"}));
    // Both entries exist but are of the wrong kind: one text instead of an array of points, and a
    // dictionary for the curves.
    app.writeAsset("kinds.plist", plist("<dict><key>points</key><string>{1,2}|{3,4}|{5,6}</string><key>curves</key>"
                                        "<dict><key>a</key><string>0</string></dict></dict>"));
    app.writeAsset("broken.plist", "<plist><dict><key>points</key><array><string>");
    for (const char* file : {"single.plist", "kinds.plist", "broken.plist", "missing.plist"}) {
        const engine::ccBezierConfig zero = GameUtils::GetOneBezierConfig(file);
        EXPECT_EQ(zero.endPosition, Vec2()) << file;
        EXPECT_EQ(zero.controlPoint_1, Vec2()) << file;
        EXPECT_EQ(zero.controlPoint_2, Vec2()) << file;
    }
    // single.plist is left out of this loop, as its one node is enough for a placing action.
    for (const char* file : {"kinds.plist", "broken.plist", "missing.plist"})
        EXPECT_TRUE(GameUtils::readBezierAction(node, file, 1.0f, true).empty()) << file;
}

TEST_F(PathFileTest, PolygonsComeInFileOrderAndOtherKindsAreSkipped) {
    // One good fixture with a stray text between its two polygons, then one whose polygons are
    // text, then an entry that is no dictionary at all.
    const std::string fixtures = "<array><dict><key>density</key><real>2</real><key>polygons</key><array>" +
                                 strings({"{0,0}", "{10,0}", "{5,8}"}) + "<string>not a polygon</string>" + strings({"{-1.5,2}", "{3,4}"}) + "</array></dict>"
        "<dict><key>polygons</key><string>{1,1}</string></dict><string>no fixture</string></array>";
    app.writeAsset("shapes.plist",
                   plist("<dict><key>bodies</key><dict><key>plate</key><dict><key>fixtures</key>" + fixtures +
                         "</dict><key>spoon</key><dict><key>fixtures</key><array><dict><key>polygons</key><array>" +
                         strings({"{7,7}"}) + "</array></dict></array></dict><key>cup</key><string>x</string>"
                         "</dict><key>metadata</key><dict><key>ptm_ratio</key><real>32</real></dict></dict>"));
    // Starting with one polygon shows that results are appended and the caller's earlier entries
    // stay.
    std::vector<std::vector<Vec2>> polygons = {{Vec2(99, 99)}};
    GameUtils::getPhysicalVec2WithFile("shapes.plist", polygons);
    // Density and ptm_ratio have no effect on the points: {10,0} stays (10, 0) despite the ratio
    // of 32.
    const std::vector<std::vector<Vec2>> expected = {
        {Vec2(99, 99)},
        {Vec2(0, 0), Vec2(10, 0), Vec2(5, 8)},
        {Vec2(-1.5f, 2), Vec2(3, 4)},
        {Vec2(7, 7)},
    };
    EXPECT_EQ(polygons, expected);

    app.writeAsset("flat.plist", plist("<dict><key>bodies</key><array><string>{1,1}</string></array></dict>"));
    // Neither file adds a polygon, so the count stays at four through both passes.
    for (const char* file : {"flat.plist", "missing.plist"}) {
        GameUtils::getPhysicalVec2WithFile(file, polygons);
        EXPECT_EQ(polygons.size(), expected.size()) << file;
    }
}

}  // namespace
