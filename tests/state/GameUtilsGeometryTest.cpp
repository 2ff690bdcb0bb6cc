/*
 * Checks the reparenting, collision rectangles, hit tests, distances and debug overlay of
 * GameUtils against numbers worked out by hand. The fixture hangs plain boxes under two parents,
 * one matching world coordinates and one moved and scaled, so a mix-up of local and world space
 * changes the result. A local point p under the second parent lies at (100, 50) + 2p in the world.
 * The hit and distance tests are tables of small functions that run after all nodes are placed,
 * and a failure names its case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Node.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/TransformActions.h"
#include "framework/GXLayer.h"
#include "framework/GXSprite.h"
#include "framework/Vec2Near.h"
#include "state/GameUtils.h"
#include "state/GameUtilsSceneFixture.h"
#include "support/NodeProbes.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using frameworktest::expectNear;
using statetest::GameUtilsSceneTest;
using testsupport::WorldTouch;

// Factors of 1 keep the full rectangle.
const Size kWhole(1.0f, 1.0f);

/// A scene with two parents: `near` at the origin, `far` at (100, 50) scaled by 2.
class GeometryTest : public GameUtilsSceneTest {
protected:
    void SetUp() override {
        // The base goes first because parentAt() adds to the scene straight away.
        GameUtilsSceneTest::SetUp();
        nearParent = parentAt(Vec2(), 1.0f);
        farParent = parentAt(Vec2(100.0f, 50.0f), 2.0f);
    }

    Node* parentAt(const Vec2& position, float scale) const {
        Node* parent = Node::create();
        parent->setPosition(position);
        parent->setScale(scale);
        scene->addChild(parent);
        return parent;
    }

    /// A plain node of the size at the position (anchor at its bottom-left corner).
    static Node* boxIn(Node* parent, const Vec2& position, const Size& size) {
        Node* node = Node::create();
        node->setContentSize(size);
        node->setPosition(position);
        parent->addChild(node);
        return node;
    }

    // Needs a node with a parent, since the position is converted from the parent's space.
    static Vec2 worldOf(const Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

    Node* nearParent = nullptr;
    Node* farParent = nullptr;
};

TEST_F(GeometryTest, LayerChangeKeepsTheScreenPlaceActionsOrderAndName) {
    // Under farParent the same world place is ((140 - 100) / 2, (90 - 50) / 2) = (20, 20), the
    // position expected after the change.
    Node* node = boxIn(nearParent, Vec2(140.0f, 90.0f), Size(10.0f, 10.0f));
    node->setLocalZOrder(7);
    node->setName("garnish");
    node->runAction(engine::MoveBy::create(1.0f, Vec2(10.0f, 0.0f)));

    // With a delay of 0 the change happens inside the call; no frame passes before the checks.
    GameUtils::layerChange(node, farParent, 0.0f);
    ASSERT_EQ(node->getParent(), farParent);
    expectNear(node->getPosition(), Vec2(20.0f, 20.0f));
    expectNear(worldOf(node), Vec2(140.0f, 90.0f));
    EXPECT_EQ(node->getLocalZOrder(), 7);
    EXPECT_EQ(node->getName(), "garnish");
    // The local scale stays 1, so the node looks twice as large under the parent scaled by 2.
    EXPECT_EQ(node->getScale(), 1.0f) << "only the position is carried over";
    const float before = node->getPosition().x;
    app.stepFrames(6);
    EXPECT_GT(node->getPosition().x, before) << "the move keeps running under the new parent";
}

TEST_F(GeometryTest, DelayedLayerChangeTakesTheWorldPlaceWhenItRuns) {
    Node* node = boxIn(nearParent, Vec2(140.0f, 90.0f), Size(10.0f, 10.0f));
    GameUtils::layerChange(node, farParent, 0.5f);
    app.step(0.25);
    EXPECT_EQ(node->getParent(), nearParent);
    // Moves the old parent while the delay is running. The node is then at (20 + 140, 10 + 90) =
    // (160, 100) in the world, and that is the place to keep, not the (140, 90) from the time of
    // the call.
    nearParent->setPosition(20.0f, 10.0f);
    app.step(0.3);
    ASSERT_EQ(node->getParent(), farParent);
    expectNear(worldOf(node), Vec2(160.0f, 100.0f));

    // A new parent that is gone when the delay ends takes nothing.
    Node* gone = parentAt(Vec2(), 1.0f);
    GameUtils::layerChange(node, gone, 0.1f);
    gone->removeFromParent();
    app.step(0.2);
    EXPECT_EQ(node->getParent(), farParent);
}

TEST_F(GeometryTest, CollideRectanglesByKindSpaceAndFactors) {
    Node* plain = boxIn(nearParent, Vec2(), Size(100.0f, 40.0f));
    // The factors shrink the rectangle about its centre: 100 x 40 becomes 50 x 20, and the origin
    // moves in by (100 - 50) / 2 = 25 and (40 - 20) / 2 = 10.
    expectNear(GameUtils::getCollideRectInNode(plain, nullptr, Size(0.5f, 0.5f)), Rect(25, 10, 50, 20));
    expectNear(GameUtils::getCollideRectInNode(plain, nullptr, kWhole), Rect(0, 0, 100, 40));
    // A null node gives an empty rectangle whatever the space and the factors.
    expectNear(GameUtils::getCollideRectInNode(nullptr, nearParent, Size(0.5f, 2.0f)), Rect());
    // Only the origin goes into the space node; the size stays in world units.
    expectNear(GameUtils::getCollideRectInNode(plain, farParent, kWhole), Rect(-50, -25, 100, 40));
    // In world units the box starts at (100 + 2 * 10, 50) and its side of 10 doubles to 20.
    Node* scaled = boxIn(farParent, Vec2(10.0f, 0.0f), Size(10.0f, 10.0f));
    expectNear(GameUtils::getCollideRectInNode(scaled, nullptr, kWhole), Rect(120, 50, 20, 20));

    // A framework layer is as large as its framework children, whatever its own size.
    GXLayer* layer = engine::createAutoreleased<GXLayer>();
    layer->setContentSize(Size(500.0f, 500.0f));
    nearParent->addChild(layer);
    GXSprite* child = GXSprite::create();
    // With the anchor at the bottom-left corner, the position (30, 40) is also the origin of the
    // expected rectangle.
    child->setAnchorPoint(Vec2());
    child->setContentSize(Size(20.0f, 10.0f));
    child->setPosition(30.0f, 40.0f);
    layer->addChild(child);
    expectNear(GameUtils::getCollideRectInNode(layer, nullptr, kWhole), Rect(30, 40, 20, 10));
}

TEST_F(GeometryTest, RectangleTestsHoldEdgesAndTouchingBoxes) {
    Node* a = boxIn(nearParent, Vec2(100.0f, 50.0f), Size(20.0f, 20.0f));  // world (100, 50)..(120, 70)
    Node* scaled = boxIn(farParent, Vec2(10.0f, 0.0f), Size(10.0f, 10.0f));  // world (120, 50)..(140, 70)
    Node* touching = boxIn(nearParent, Vec2(120.0f, 50.0f), Size(10.0f, 10.0f));
    // Half a unit beyond a's right edge at x 120, to set a real gap against the shared edge of the
    // box above.
    Node* apart = boxIn(nearParent, Vec2(120.5f, 50.0f), Size(10.0f, 10.0f));
    Node* inner = boxIn(nearParent, Vec2(120.0f, 70.0f), Size(1.0f, 1.0f));  // on a's top-right corner
    // The functions capture the nodes by reference and run only in the loop at the end. Each touch
    // is a temporary that lives until its full expression ends, so the pointer from get() stays
    // valid during the call.
    struct Case {
        const char* name;
        std::function<bool()> test;
        bool expected;
    };
    // a has its centre at (110, 60). The first case passes a factor of 0.1 and still expects the
    // edge to count, so that test does not shrink the box. The radius overload needs both
    // conditions: (101, 51) is in the box but about 12.7 from the centre, (113, 64) is exactly 5
    // away and counts, and (119, 60) is within 50 of the scaled box's centre but outside the box.
    // A width factor of 0.9 leaves a spanning x 101 to 119, short of its neighbour at 120.
    const Case cases[] = {
        {"point on the edge", [&] { return GameUtils::isPointInsideNode(Vec2(120, 60), a, Size(0.1f, 0.1f)); }, true},
        {"point outside", [&] { return GameUtils::isPointInsideNode(Vec2(120.5f, 60), a, kWhole); }, false},
        {"touch on the box", [&] { return GameUtils::isTouchInsideNode(WorldTouch(Vec2(101, 51)).get(), a, kWhole); },
         true},
        {"touch in the box, past the radius",
         [&] { return GameUtils::isTouchInsideNode(WorldTouch(Vec2(101, 51)).get(), a, 5.0f, kWhole); }, false},
        {"touch within the radius of the centre",
         [&] { return GameUtils::isTouchInsideNode(WorldTouch(Vec2(113, 64)).get(), a, 5.0f, kWhole); }, true},
        {"touch outside the box, within the radius",
         [&] { return GameUtils::isTouchInsideNode(WorldTouch(Vec2(119, 60)).get(), scaled, 50.0f, kWhole); },
         false},
        {"touch in the scaled box", [&] { return GameUtils::isTouchInsideNode(WorldTouch(Vec2(139, 69)).get(), scaled,
                                                                              kWhole); },
         true},
        {"touch on the content box", [&] { return GameUtils::TouchInNode(scaled, WorldTouch(Vec2(139, 69)).get()); },
         true},
        {"touch beside the content box",
         [&] { return GameUtils::TouchInNode(scaled, WorldTouch(Vec2(141, 69)).get()); }, false},
        {"boxes sharing an edge", [&] { return GameUtils::isNodeIntersectOtherNode(a, touching, kWhole, kWhole); },
         true},
        {"boxes apart", [&] { return GameUtils::isNodeIntersectOtherNode(a, apart, kWhole, kWhole); }, false},
        {"shrunk box no longer reaches",
         [&] { return GameUtils::isNodeIntersectOtherNode(a, touching, Size(0.9f, 1.0f), kWhole); }, false},
        {"collide rectangle meets the bounding box",
         [&] { return GameUtils::isNodeIntersectOtherNode2(inner, a, kWhole); }, true},
        {"position on the other's rectangle", [&] { return GameUtils::isNodeInsideOtherNode(inner, a, kWhole); }, true},
        {"position off the shrunk rectangle",
         [&] { return GameUtils::isNodeInsideOtherNode(inner, a, Size(0.5f, 0.5f)); }, false},
        {"rotated rectangles", [&] { return GameUtils::isCollideForRotateRect(a, a); }, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.test(), c.expected) << c.name;
}

TEST_F(GeometryTest, DistanceAndCircleTestsAtTheirLimits) {
    Node* a = boxIn(nearParent, Vec2(100.0f, 50.0f), Size());
    // The offset from a is (3, 4), so the distance is exactly 5 and the limits can be tested
    // without rounding trouble.
    Node* b = boxIn(farParent, Vec2(1.5f, 2.0f), Size());  // world (103, 54): 5 from a
    Node* onCentre = boxIn(farParent, Vec2(10.0f, 10.0f), Size());  // world (120, 70)
    struct Case {
        const char* name;
        std::function<bool()> test;
        bool expected;
    };
    // The node test excludes its limit, while the point and circle tests include theirs. Circle
    // radii count in the units of the node's parent: (130, 70) is 10 world units from onCentre,
    // which is 5 under a scale of 2 and so just on the circle.
    const Case cases[] = {
        {"nodes exactly at the distance", [&] { return GameUtils::isNodeCloseToOtherNode(a, b, 5.0f); }, false},
        {"nodes within the distance", [&] { return GameUtils::isNodeCloseToOtherNode(a, b, 5.01f); }, true},
        {"points exactly at the distance", [] { return GameUtils::isPointCloseToPoint(Vec2(), Vec2(3, 4), 5.0f); },
         true},
        {"points past the distance", [] { return GameUtils::isPointCloseToPoint(Vec2(), Vec2(3, 4), 4.99f); }, false},
        {"point on the circle", [] { return GameUtils::isPointInOtherPointCircle(Vec2(3, 4), Vec2(), 5.0f); }, true},
        {"negative radius", [] { return GameUtils::isPointInOtherPointCircle(Vec2(), Vec2(), -1.0f); }, false},
        {"radius 0 on the centre", [] { return GameUtils::isPointInOtherPointCircle(Vec2(2, 2), Vec2(2, 2), 0); },
         true},
        {"world point on the position, radius 0",
         [&] { return GameUtils::isPointInsideCircle(Vec2(120, 70), onCentre, 0.0f); }, true},
        {"world point off the position, radius 0",
         [&] { return GameUtils::isPointInsideCircle(Vec2(120.1f, 70), onCentre, 0.0f); }, false},
        {"radius in the parent's units", [&] { return GameUtils::isPointInsideCircle(Vec2(130, 70), onCentre, 5); },
         true},
        {"negative radius on the position",
         [&] { return GameUtils::isPointInsideCircle(Vec2(120, 70), onCentre, -0.5f); }, false},
        {"null node", [] { return GameUtils::isPointInsideCircle(Vec2(), nullptr, 10.0f); }, false},
        {"touch in the circle",
         [&] { return GameUtils::isTouchInsideCircle(WorldTouch(Vec2(124, 70)).get(), onCentre, 2.0f); }, true},
        {"touch and null node", [] { return GameUtils::isTouchInsideCircle(WorldTouch(Vec2()).get(), nullptr, 1); },
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.test(), c.expected) << c.name;
    // The result is the squared distance, 3 * 3 + 4 * 4 = 25, when the nodes are nearer than the
    // limit, and -1 otherwise; a distance equal to the limit gives -1.
    EXPECT_FLOAT_EQ(GameUtils::getNodeCloseToOtherNode(a, b, 5.0f), -1.0f);
    EXPECT_FLOAT_EQ(GameUtils::getNodeCloseToOtherNode(a, b, 6.0f), 25.0f);

    Vec2 turned;
    // The second point is the pivot and the result goes into the last argument. The offset (2, 0)
    // turned by 90 degrees becomes (0, 2), so positive angles turn counterclockwise with y
    // pointing up.
    GameUtils::GetRotatePos(Vec2(12.0f, 5.0f), Vec2(10.0f, 5.0f), 90.0f, turned);
    expectNear(turned, Vec2(10.0f, 7.0f));
    GameUtils::GetRotatePos(Vec2(12.0f, 5.0f), Vec2(10.0f, 5.0f), -90.0f, turned);
    expectNear(turned, Vec2(10.0f, 3.0f));
}

TEST_F(GeometryTest, CollideRectangleOverlayIsMadeOnceAndFollowsTheRectangle) {
    // The overlay's tag is derived from this one: 100000 + 5 = 100005, which is how the test finds
    // it.
    farParent->setTag(5);
    Node* node = boxIn(farParent, Vec2(10.0f, 0.0f), Size(10.0f, 10.0f));
    // With no space node given, the overlay lies in the parent's space. The origin (10, 0) is
    // local but the size is the world's 20 x 20, so a factor of 0.5 insets by 5 and gives (15, 5)
    // with a side of 10.
    GameUtils::createLayerColor(node, nullptr, Size(0.5f, 0.5f));
    Node* overlay = farParent->getChildByTag(100005);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 99999);
    EXPECT_EQ(overlay->getOpacity(), 50);
    expectNear(overlay->getPosition(), Vec2(15.0f, 5.0f));
    EXPECT_FLOAT_EQ(overlay->getContentSize().width, 10.0f);

    node->setPosition(20.0f, 0.0f);
    GameUtils::createLayerColor(node, farParent, kWhole);
    // The two children are the box and a single overlay, so the second call moved and resized the
    // first overlay, which the pointer still refers to.
    EXPECT_EQ(farParent->getChildrenCount(), 2u);
    expectNear(overlay->getPosition(), Vec2(20.0f, 0.0f));
    EXPECT_FLOAT_EQ(overlay->getContentSize().height, 20.0f);
}

}  // namespace
