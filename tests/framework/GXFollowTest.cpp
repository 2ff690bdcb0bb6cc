/*
 * Checks that one node keeps its place on another under a different parent, and that positions,
 * scales and rotations convert between node spaces. Following passes from the followed node's
 * world position into the scaled space of the follower's parent. A call to followNode sets up the
 * link, and a stepped frame moves the follower, so results are read after stepping. The conversion
 * test needs no running scene and builds a small tree of its own.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "framework/GXLayer.h"
#include "framework/GXTestNode.h"
#include "framework/Vec2Near.h"
#include "support/TestApp.h"

namespace {

using engine::Vec2;
using frameworktest::expectNear;
using gxtest::TestGXNode;

/// A follower under a parent scaled 2 x at (300, 0), and a node to follow at (50, 50) under a parent at
/// (100, 100), all in a running scene.
class GXFollow : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        app.runScene(scene);
        engine::Node* followedParent = engine::Node::create();
        followedParent->setPosition(100, 100);
        scene->addChild(followedParent);
        followed = engine::Node::create();
        followed->setPosition(50, 50);
        followedParent->addChild(followed);

        followerParent = engine::Node::create();
        followerParent->setPosition(300, 0);
        followerParent->setScale(2.0f);
        scene->addChild(followerParent);
        follower = TestGXNode::create();
        followerParent->addChild(follower);
    }

    testsupport::TestApp app;
    // These pointers hold no reference; the scene tree keeps the nodes alive. A test that takes a
    // node out and still needs it must retain it first.
    engine::Scene* scene = nullptr;
    engine::Node* followed = nullptr;
    engine::Node* followerParent = nullptr;
    TestGXNode* follower = nullptr;
};

}  // namespace

TEST_F(GXFollow, TheFollowerKeepsToTheFollowedNodesPlacePlusTheOffsetEachFrame) {
    // The offset is added after the conversion, in units of the follower's parent, so the doubled
    // scale does not touch it: -75 + 10 = -65. Added in world space it would give (160 - 300) / 2
    // = -70.
    follower->followNode(followed, Vec2(10, 0));
    EXPECT_EQ(follower->getFollowingNode(), followed);
    app.stepFrames(1);
    // World (150, 150) in the follower's parent: ((150 - 300) / 2, 150 / 2).
    expectNear(follower->getPosition(), Vec2(-65, 75));
    EXPECT_FLOAT_EQ(follower->getScaleX(), 1.0f) << "scale is not followed unless asked";

    followed->setPosition(90, 50);
    app.stepFrames(1);
    expectNear(follower->getPosition(), Vec2(-45, 75));

    follower->followNode(nullptr);
    EXPECT_EQ(follower->getFollowingNode(), nullptr);
    followed->setPosition(0, 0);
    app.stepFrames(1);
    expectNear(follower->getPosition(), Vec2(-45, 75));
}

TEST_F(GXFollow, FollowingScaleUnderADoubledParentGivesHalfAndRotationSubtractsTheParents) {
    followed->setRotation(30);
    followerParent->setRotation(10);
    // The two flags ask for scale and rotation. World scale 1 under a parent of 2 needs 1 / 2 =
    // 0.5, and world rotation 30 under a parent turned by 10 needs 20.
    follower->followNode(followed, Vec2::ZERO, true, true);
    app.stepFrames(1);
    EXPECT_FLOAT_EQ(follower->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(follower->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(follower->getRotationSkewX(), 20.0f);
    EXPECT_FLOAT_EQ(follower->getRotationSkewY(), 20.0f);
}

TEST_F(GXFollow, NothingMovesWhileEitherNodeIsOutOfTheRunningScene) {
    follower->retain();
    follower->removeFromParent();
    follower->followNode(followed);
    app.stepFrames(1);
    expectNear(follower->getPosition(), Vec2::ZERO);

    followerParent->addChild(follower);
    follower->release();
    followed->retain();
    engine::Node* followedParent = followed->getParent();
    followed->removeFromParent();
    app.stepFrames(1);
    expectNear(follower->getPosition(), Vec2::ZERO);
    followedParent->addChild(followed);
    followed->release();
    // The link outlived both absences, so one frame is enough: (150 - 300) / 2 = -75 and 150 / 2 =
    // 75, with no offset.
    app.stepFrames(1);
    expectNear(follower->getPosition(), Vec2(-75, 75));
}

TEST_F(GXFollow, FollowingStopsWhenTheFollowedNodeIsDestroyedFirst) {
    follower->followNode(followed, Vec2(10, 0));
    app.stepFrames(1);
    // Nothing retains the node here, so the removal destroys it and the link reads null at once,
    // before another frame. The follower stays where the last frame put it.
    followed->removeFromParent();
    EXPECT_EQ(follower->getFollowingNode(), nullptr);
    app.stepFrames(3);
    expectNear(follower->getPosition(), Vec2(-65, 75));

    // Following again after that works as before.
    engine::Node* next = engine::Node::create();
    next->setPosition(500, 20);
    scene->addChild(next);
    follower->followNode(next);
    app.stepFrames(1);
    expectNear(follower->getPosition(), Vec2(100, 10));
}

// Dropping the followed node's listeners, or every listener, leaves it followed; the follower may then go
// first.
TEST_F(GXFollow, FollowingOutlivesListenerRemovalAndTheFollowerMayGoFirst) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    follower->followNode(followed, Vec2(10, 0));
    dispatcher->removeEventListenersForTarget(followed);
    dispatcher->removeAllEventListeners();
    EXPECT_EQ(follower->getFollowingNode(), followed);
    followed->setPosition(90, 50);
    app.stepFrames(1);
    expectNear(follower->getPosition(), Vec2(-45, 75));

    follower->removeFromParent();
    followed->setPosition(0, 0);
    app.stepFrames(2);
}

TEST(GXConversions, PositionsScalesAndRotationsBetweenNodeSpaces) {
    testsupport::TestApp app;
    engine::Node* root = engine::Node::create();
    engine::Node* a = engine::Node::create();
    a->setPosition(100, 100);
    a->setScale(2.0f, 4.0f);
    a->setRotation(15);
    root->addChild(a);
    GXLayer* layer = engine::createAutoreleased<GXLayer>();
    layer->setPosition(10, 5);
    layer->setScale(1.5f);
    layer->setRotationSkewX(5);
    layer->setRotationSkewY(7);
    a->addChild(layer);
    engine::Node* b = engine::Node::create();
    b->setPosition(-50, 0);
    b->setScale(0.5f);
    b->setRotation(-20);
    root->addChild(b);

    const Vec2 world = a->convertToWorldSpace(Vec2(10, 5));
    expectNear(layer->getPositionWorld(), world);
    expectNear(layer->getPositionInNode(b), b->convertToNodeSpace(world));
    layer->setPositionWorld(Vec2(0, 0));
    expectNear(layer->getPositionWorld(), Vec2(0, 0));
    layer->setPositionFromNode(b);
    expectNear(layer->getPositionWorld(), Vec2(-50, 0));
    expectNear(layer->getPositionFromNode(b), layer->getPosition());

    // The FromNode calls give b's transform in the space of the layer's parent: 0.5 / 2 and 0.5 /
    // 4, and -20 - 15 = -35. The InNode calls give the layer's transform in b's space: 1.5 x 2 /
    // 0.5 = 6 and 1.5 x 4 / 0.5 = 12.
    expectNear(layer->getScaleFromNode(b), Vec2(0.25f, 0.125f));
    expectNear(layer->getScaleInNode(b), Vec2(6.0f, 12.0f));
    EXPECT_FLOAT_EQ(layer->getRotationFromNode(b), -35.0f);
    // The x skew gives 5 + 15 + 20 = 40 and the y skew 7 + 15 + 20 = 42; the single-value call
    // returns the x one.
    EXPECT_FLOAT_EQ(layer->getRotationInNode(b), 40.0f);
    expectNear(layer->getRotationFromNodeXY(b), Vec2(-35, -35));
    expectNear(layer->getRotationInNodeXY(b), Vec2(40, 42));

    // Without a parent the node stands in world space.
    GXLayer* alone = engine::createAutoreleased<GXLayer>();
    alone->setPosition(7, 8);
    expectNear(alone->getPositionWorld(), Vec2(7, 8));
    // With no parent, neither setter moves the node.
    alone->setPositionWorld(Vec2(100, 100));
    alone->setPositionFromNode(b);
    expectNear(alone->getPosition(), Vec2(7, 8));
}
