/*
 * Checks the geometry, child order, inherited colour and opacity, lookups and change flag of a
 * node. The conversions, boxes and cascades are computed on demand, so those tests need no scene;
 * tests of the child order and the change flag run a scene and step frames, because both settle
 * only when the tree is visited.
 */
#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Rotation goes through floating-point sines and cosines, so points are compared per axis within a
// thousandth.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

class NodeTest : public ::testing::Test {
protected:
    testsupport::TestApp app;
};

}  // namespace

TEST_F(NodeTest, ConvertsPointsUnderScaledRotatedAndSkewedParents) {
    Node* parent = Node::create();
    parent->setContentSize(Size(100, 50));
    parent->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->setPosition(200, 100);
    parent->setScale(2.0f);
    parent->setRotation(90);  // clockwise
    Node* child = Node::create();
    child->setPosition(10, 0);
    parent->addChild(child);
    // Node point (10, 0) is 40 left of the anchor at (50, 25): scaled 2x and turned clockwise it points up.
    expectNear(child->convertToWorldSpace(Vec2::ZERO), Vec2(200 - 25 * 2, 100 + 40 * 2));
    // The inverse of the line above: (150, 180) is where the child's origin landed, so it must
    // lead back to zero.
    expectNear(child->convertToNodeSpace(Vec2(150, 180)), Vec2::ZERO);

    Node* skewed = Node::create();
    // A skew of 45 degrees shifts x by y times tan 45, which is 1, so (0, 10) moves to (10, 10).
    skewed->setSkewX(45);
    expectNear(skewed->convertToWorldSpace(Vec2(0, 10)), Vec2(10, 10));

    Layer* layer = Layer::create();
    layer->setContentSize(Size(100, 100));
    layer->setPosition(5, 5);
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(5, 5));  // layers ignore the anchor
    layer->setIgnoreAnchorPointForPosition(false);
    // With the anchor in force, the centre of the 100x100 layer sits at (5, 5) and its corner at 5
    // - 50 = -45.
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(-45, -45));  // positioned by its centre
}

TEST_F(NodeTest, BoundingBoxIsTheAxisAlignedBoxInTheParentSpace) {
    Node* node = Node::create();
    node->setContentSize(Size(10, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(100, 100);
    node->setRotation(90);
    // The quarter turn swaps the sides, so 10x20 becomes 20x10. Around the centre (100, 100) the
    // corner is at 100 - 10 = 90 and 100 - 5 = 95.
    const Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 90, 1e-3);
    EXPECT_NEAR(box.origin.y, 95, 1e-3);
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 10, 1e-3);
}

TEST_F(NodeTest, ReorderShowsInTheChildListOnlyAfterTheNextVisit) {
    Scene* scene = Scene::create();
    app.runScene(scene);
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 1);
    parent->addChild(c, 0);
    // The visit sorts by z order and keeps the order of adding among equals: c with 0 first, then
    // a before b.
    app.stepFrames(1);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{c, a, b}));
    // The z order stays 1, but the call still counts as a fresh arrival, which puts a behind b in
    // the list at the next sort.
    parent->reorderChild(a, 1);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{c, a, b})) << "sorted lazily";
    app.stepFrames(1);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{c, b, a})) << "a re-ordered child goes above its equals";
}

TEST_F(NodeTest, CascadingOpacityAndColourReachTwoLevelsDown) {
    Node* top = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    top->addChild(middle);
    middle->addChild(leaf);
    top->setCascadeOpacityEnabled(true);
    middle->setCascadeOpacityEnabled(true);
    top->setOpacity(128);
    middle->setOpacity(128);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64. The leaf's own value
    // stays 255, as only the displayed one is derived.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
    EXPECT_EQ(leaf->getOpacity(), 255);
    // Middle no longer passes its opacity on, so the leaf falls back to its own 255 at once,
    // without a frame.
    middle->setCascadeOpacityEnabled(false);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);

    top->setCascadeColorEnabled(true);
    top->setColor(Color3B(255, 0, 128));
    EXPECT_EQ(middle->getDisplayedColor(), Color3B(255, 0, 128));
    EXPECT_EQ(leaf->getDisplayedColor(), Color3B::WHITE) << "middle does not cascade colour";
}

TEST_F(NodeTest, AChildAddedWithATagCarriesItWhenItEnters) {
    struct TagOnEntry : Node {
        // Starts at the invalid tag, so the test also fails if the node never enters.
        int seen = INVALID_TAG;
        void onEnter() override {
            Node::onEnter();
            seen = getTag();
        }
    };
    Scene* scene = Scene::create();
    app.runScene(scene);
    app.stepFrames(1);
    auto* child = new TagOnEntry();
    child->autorelease();
    // The scene is running, so onEnter happens inside this call. The tag must therefore be set
    // before the node enters, not after addChild has done its work.
    scene->addChild(child, 0, 42);
    EXPECT_EQ(child->seen, 42);
}

TEST_F(NodeTest, LookupsAddFormsAndUserSlots) {
    Node* parent = Node::create();
    Node* named = Node::create();
    named->setName("first");
    parent->addChild(named);
    Node* tagged = Node::create();
    parent->addChild(tagged, 3, 0);
    Node* second = Node::create();
    parent->addChild(second, 0, "first");
    EXPECT_EQ(parent->getChildByName("first"), named) << "first match wins";
    EXPECT_EQ(parent->getChildByTag(0), tagged) << "0 is an ordinary tag";
    EXPECT_EQ(tagged->getLocalZOrder(), 3);
    EXPECT_EQ(named->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(parent->getChildrenCount(), 3);

    Node* object = Node::create();
    named->setUserObject(object);
    // No frame has drained the pool yet, so the count is the reference from creation plus the one
    // the slot holds; clearing the slot gives the latter back.
    EXPECT_EQ(object->getReferenceCount(), 2u);
    named->setUserObject(nullptr);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    named->setEditorActionTag(7);
    int marker = 0;
    // Unlike the object slot, this one takes a plain pointer, here to a local variable.
    named->setUserData(&marker);
    EXPECT_EQ(named->getEditorActionTag(), 7);
    EXPECT_EQ(named->getUserData(), &marker);
}

TEST_F(NodeTest, TransformChangedFlagClearsAfterTheVisit) {
    Scene* scene = Scene::create();
    app.runScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    app.stepFrames(1);
    EXPECT_FALSE(node->isTransformUpdated());
    // Moving the node raises the flag at once, and it stays up until the next frame's visit has
    // used the new transform.
    node->setPosition(3, 4);
    EXPECT_TRUE(node->isTransformUpdated());
    app.stepFrames(1);
    EXPECT_FALSE(node->isTransformUpdated());
}
