/*
 * Builds small node trees under a parentless root and checks child searches, world bounding boxes
 * and anchor changes. The root's parent space serves as world space here, so expected boxes follow
 * by hand from the root's position and scale. The anchor tests lean on the world box and
 * conversion results to show that a node has not moved.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "framework/GXUtils.h"
#include "support/TestApp.h"
#include "framework/Vec2Near.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;
using frameworktest::expectNear;

class GXUtilsNodeTest : public ::testing::Test {
protected:
    // A child node of the root with a tag and name.
    Node* add(Node* parent, int tag, const std::string& name) {
        Node* node = Node::create();
        node->setTag(tag);
        node->setName(name);
        parent->addChild(node);
        return node;
    }

    testsupport::TestApp app;
    Node* root = Node::create();
};

// Tag 7 sits both deep in the first branch and directly under root, and the direct child wins
// although it comes later. Tag 9 has no direct match, so the search goes branch by branch and
// finds the leaf under first. Name prefixes follow the same order.
TEST_F(GXUtilsNodeTest, ChildSearchesPreferDirectChildrenThenGoDepthFirst) {
    Node* first = add(root, 1, "first");
    Node* deepTagged = add(first, 7, "btn_deep");
    Node* deeper = add(deepTagged, 9, "leaf");
    Node* second = add(root, 7, "btn_second");
    Node* secondChild = add(second, 9, "leaf_two");

    EXPECT_EQ(GXUtils::findChildByTag(root, 7), second);
    EXPECT_EQ(GXUtils::findChildByTag(root, 9), deeper);
    EXPECT_EQ(GXUtils::findChildByTag(second, 9), secondChild);
    EXPECT_EQ(GXUtils::findChildByTag(root, 42), nullptr);
    EXPECT_EQ(GXUtils::findChildByTag(nullptr, 7), nullptr);

    EXPECT_EQ(GXUtils::findChildByNameStartWith(root, "btn_"), second);
    EXPECT_EQ(GXUtils::findChildByNameStartWith(root, "leaf"), deeper);
    EXPECT_EQ(GXUtils::findChildByNameStartWith(root, "fir"), first);
    EXPECT_EQ(GXUtils::findChildByNameStartWith(root, "none"), nullptr);
}

TEST_F(GXUtilsNodeTest, WorldBoxesAndTheirUnion) {
    root->setPosition(100, 50);
    root->setScale(2.0f);
    Node* a = add(root, 1, "a");
    a->setContentSize(engine::Size(10, 20));
    a->setPosition(5, 5);
    Node* b = add(root, 2, "b");
    b->setContentSize(engine::Size(10, 10));
    b->setPosition(-10, 30);

    // Root's scale of 2 and position (100,50) apply: x = 100 + 2 * 5, y = 50 + 2 * 5, and the size
    // 10 by 20 doubles.
    EXPECT_EQ(GXUtils::calculateAABBInWorld(a), Rect(110, 60, 20, 40));
    EXPECT_EQ(GXUtils::calculateAABBInWorld(b), Rect(80, 110, 20, 20));
    EXPECT_EQ(GXUtils::calculateAABBInWorld(root), root->getBoundingBox());
    EXPECT_EQ(GXUtils::calculateAABBInWorld(nullptr), Rect::ZERO);

    // The node list ends at the first null, so it must close with one. Here x spans 80 to 130 and
    // y 60 to 130; in the next line b stands after the null and is not counted.
    EXPECT_EQ(GXUtils::combineAABBInWorld(a, b, nullptr), Rect(80, 60, 50, 70));
    EXPECT_EQ(GXUtils::combineAABBInWorld(a, nullptr, b), Rect(110, 60, 20, 40));
    EXPECT_EQ(GXUtils::combineAABBInWorld(nullptr), Rect::ZERO);
    EXPECT_EQ(GXUtils::combineAABBInWorld(nullptr, a, nullptr), Rect::ZERO);
    EXPECT_EQ(GXUtils::combineAABBInWorld(Rect(0, 0, 1, 1), a), Rect(0, 0, 130, 100));
    // The cast gives the null a node pointer type for this overload; a null node leaves the
    // rectangle unchanged.
    EXPECT_EQ(GXUtils::combineAABBInWorld(Rect(0, 0, 1, 1), static_cast<Node*>(nullptr)), Rect(0, 0, 1, 1));
}

TEST_F(GXUtilsNodeTest, AnchorChangesKeepTheNodeInPlace) {
    Node* plain = add(root, 1, "plain");
    plain->setContentSize(engine::Size(40, 20));
    plain->setScale(2.0f, 3.0f);
    plain->setPosition(100, 100);
    const Rect before = GXUtils::calculateAABBInWorld(plain);
    // Moving the anchor alone would shift the node, so its position has to make up for it: by 40 *
    // 0.5 * 2 = 40 in x and 20 * 0.25 * 3 = 15 in y, giving (140,115).
    GXUtils::setNodeAnchorPoint(plain, Vec2(0.5f, 0.25f));
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0.5f, 0.25f));
    EXPECT_EQ(GXUtils::calculateAABBInWorld(plain), before);

    root->setPosition(30, -20);
    root->setRotation(15);
    root->setScale(1.5f);
    Node* turned = add(root, 2, "turned");
    turned->setContentSize(engine::Size(40, 20));
    turned->setRotation(30);
    turned->setScale(2.0f, 0.5f);
    turned->setSkewX(10);
    turned->setPosition(60, 40);
    // Points in the node's own space do not depend on the anchor, so two opposite corners that
    // keep their world positions show that it stayed in place. A bounding box could hide a shift
    // under rotation and skew.
    const Vec2 corner = turned->convertToWorldSpace(Vec2(0, 0));
    const Vec2 farCorner = turned->convertToWorldSpace(Vec2(40, 20));
    GXUtils::setNodeAnchorPoint2(turned, Vec2(0.2f, 0.8f));
    EXPECT_EQ(turned->getAnchorPoint(), Vec2(0.2f, 0.8f));
    expectNear(turned->convertToWorldSpace(Vec2(0, 0)), corner);
    expectNear(turned->convertToWorldSpace(Vec2(40, 20)), farCorner);

    // Without a parent the anchor is set and the position left alone.
    Node* orphan = Node::create();
    orphan->setPosition(5, 6);
    GXUtils::setNodeAnchorPoint2(orphan, Vec2(1, 1));
    EXPECT_EQ(orphan->getAnchorPoint(), Vec2(1, 1));
    EXPECT_EQ(orphan->getPosition(), Vec2(5, 6));

    // This node's position does not depend on its anchor, so correcting the position would itself
    // move the node.
    Node* ignoring = add(root, 3, "ignoring");
    ignoring->setIgnoreAnchorPointForPosition(true);
    ignoring->setPosition(7, 8);
    GXUtils::setNodeAnchorPoint2(ignoring, Vec2(0.5f, 0.5f));
    EXPECT_EQ(ignoring->getPosition(), Vec2(7, 8));
    EXPECT_EQ(ignoring->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

}  // namespace
