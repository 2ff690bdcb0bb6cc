// Bone and slot geometry, bound nodes, and the bounding box and hit area of the drawn figure.

#include <cmath>

#include "framework/GXSkeletonScene.h"
#include "framework/GXUtils.h"
#include "framework/Vec2Near.h"
#include "skeleton/Bone.h"

using namespace engine;
using gxtest::GXSkeletonScene;

namespace {

using GXSkeletonGeometryTest = GXSkeletonScene;

/// Counter-clockwise angle in degrees of the segment from a to b.
float angleOf(const Vec2& a, const Vec2& b) { return std::atan2(b.y - a.y, b.x - a.x) * 180.0f / 3.14159265f; }

// The remainder folds the difference into -180..180, so angles on either side of the atan2 wrap
// compare as close: 179 and -179 give -2, not 358.
float angleDifference(float a, float b) { return std::remainder(a - b, 360.0f); }

}  // namespace

// A rotation of 90 turns the figure clockwise: a point (x, y) of the node lands at (400 + y, 300 -
// x), so the arm's bone at (20, 0) is expected at (400, 280).
TEST_F(GXSkeletonGeometryTest, BonesAndSlotsInNodeAndWorldSpace) {
    GXSkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    node->setRotation(90);
    node->setSkin("blue");  // shows the hat, 40 above the root
    app.stepFrames(1);

    frameworktest::expectNear(node->getBonePosition("arm"), Vec2(20, 0));
    frameworktest::expectNear(node->getBoneWorldPosition("arm"), Vec2(400, 280));
    frameworktest::expectNear(node->getSlotPosition("arm"), Vec2(20, 0));
    // A slot's position is that of its bone. The hat's own offset of 40 is left out; with it the
    // turned node would give (440, 300).
    frameworktest::expectNear(node->getSlotWorldPosition("hat"), Vec2(400, 300));
    EXPECT_EQ(node->getBonePosition("nothing"), Vec2::ZERO);
    EXPECT_EQ(node->getSlotWorldPosition("nothing"), Vec2::ZERO);

    frameworktest::expectNear(node->getSlotAnchorPoint("body"), Vec2(0.5f, 0.5f));
    // The anchor is the bone's place as a fraction of the picture's rectangle. The hat is 32 high
    // and centred 40 above the bone, so its bottom edge is at 24 and the bone at -24 / 32 = -0.75.
    frameworktest::expectNear(node->getSlotAnchorPoint("hat"), Vec2(0.5f, 0.5f - 40.0f / 32.0f));
    EXPECT_EQ(node->getSlotAnchorPoint("arm"), Vec2::ZERO);  // a mesh has no rectangle
    EXPECT_EQ(node->getSlotAnchorPoint("nothing"), Vec2::ZERO);

    Vec2 anchor, position;
    Size size;
    // Starts at a value the call must overwrite, so the 0 checked below is known to be written.
    // The node's own 90 degrees do not enter into it, although the position comes back in world
    // space.
    float rotation = -1;
    ASSERT_TRUE(node->getSlotInfo("hat", anchor, position, size, rotation));
    frameworktest::expectNear(anchor, Vec2(0.5f, -0.75f));
    frameworktest::expectNear(position, Vec2(400, 300));
    EXPECT_EQ(size, Size(32, 32));
    EXPECT_EQ(rotation, 0.0f);
    EXPECT_FALSE(node->getSlotInfo("arm", anchor, position, size, rotation));
}

TEST_F(GXSkeletonGeometryTest, BoundNodesKeepTheBonesPlaceAngleAndSizeOnScreenUnderTurnedParents) {
    GXSkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    node->setRotation(30);
    node->setScale(1.5f);
    node->setSkin("blue");
    node->playAnimation("idle", true);
    Node* holder = Node::create();
    holder->setPosition(100, 50);
    holder->setRotation(-20);
    holder->setScale(2.0f);
    scene->addChild(holder);
    Node* onBone = Node::create();
    Node* onHat = Node::create();
    holder->addChild(onBone);
    holder->addChild(onHat);
    ASSERT_TRUE(node->bindNodeToBone(onBone, "arm", Vec2::ZERO, true, 0.0f, true, 1.0f));
    ASSERT_TRUE(node->bindNodeToSlotAttachment(onHat, "hat"));
    EXPECT_FALSE(node->bindNodeToBone(onBone, "nothing"));
    EXPECT_FALSE(node->bindNodeToBone(nullptr, "arm"));
    EXPECT_FALSE(node->bindNodeToSlotAttachment(onHat, "arm"));  // a mesh
    EXPECT_FALSE(node->bindNodeToSlotAttachment(onHat, "nothing"));

    for (int frames : {15, 10}) {  // the arm turns through the idle animation
        app.stepFrames(frames);
        const Bone* arm = node->findBone("arm");
        const Vec2 boneOrigin = node->convertToWorldSpace(node->getBonePosition("arm"));
        // a and c give the direction of the bone's x axis in the skeleton's space. Converting both
        // the origin and a point along that axis carries the node's turn and scale into the
        // expected angle.
        const Vec2 boneAxis = node->convertToWorldSpace(node->getBonePosition("arm") + Vec2(arm->a, arm->c));
        frameworktest::expectNear(onBone->convertToWorldSpace(Vec2::ZERO), boneOrigin);
        // Measured from two converted points as well, so the holder's own turn of -20 has to be
        // cancelled in the bound node's rotation.
        EXPECT_NEAR(angleDifference(angleOf(onBone->convertToWorldSpace(Vec2::ZERO), onBone->convertToWorldSpace(Vec2(1, 0))),
                                    angleOf(boneOrigin, boneAxis)),
                    0.0f, 1e-2);
        // 1.5 on screen under a parent of 2.
        EXPECT_FLOAT_EQ(onBone->getScaleX(), 0.75f);
        // Unlike getSlotWorldPosition, a binding to the attachment follows the picture's centre,
        // 40 above the root, and not the bone.
        frameworktest::expectNear(onHat->convertToWorldSpace(Vec2::ZERO), node->convertToWorldSpace(Vec2(0, 40)));
    }
}

TEST_F(GXSkeletonGeometryTest, BoundNodesWithoutParentAreSkippedAndDestroyedOnesDropped) {
    GXSkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    Node* follower = Node::create();
    Node* unbound = Node::create();
    scene->addChild(follower);
    scene->addChild(unbound);
    ASSERT_TRUE(node->bindNodeToBone(follower, "arm"));
    ASSERT_TRUE(node->bindNodeToBone(unbound, "arm"));
    // Unbound before the first step, so this node is never moved from the zero position it was
    // created at.
    node->removeBindNode(unbound);
    app.stepFrames(1);
    frameworktest::expectNear(follower->getPosition(), Vec2(420, 300));
    EXPECT_EQ(unbound->getPosition(), Vec2::ZERO);

    // The retain keeps the follower alive while it has no parent; the scene holds it again before
    // the release below.
    follower->retain();
    follower->removeFromParent();
    node->setPosition(500, 300);
    app.stepFrames(1);
    // A follower without a parent is passed over but stays bound: it remains at 420 while the arm
    // is at 520, and catches up on the first step after it is back in the scene.
    frameworktest::expectNear(follower->getPosition(), Vec2(420, 300));
    scene->addChild(follower);
    follower->release();
    app.stepFrames(1);
    frameworktest::expectNear(follower->getPosition(), Vec2(520, 300));

    // Bound to a slot picture that is disposed later: the binding keeps the place it was given.
    Node* onPicture = Node::create();
    scene->addChild(onPicture);
    node->setSlotTexture("body", "skeleton/fixture.png", "RGBA8888");
    ASSERT_TRUE(node->bindNodeToSlotAttachment(onPicture, "body"));
    node->clearSlotTexture("body");
    app.stepFrames(1);
    frameworktest::expectNear(onPicture->getPosition(), Vec2(500, 300));

    // Destroyed while bound: the node goes on without it.
    follower->removeFromParent();
    app.stepFrames(2);
    node->setPosition(600, 300);
    app.stepFrames(1);
    frameworktest::expectNear(node->getBoneWorldPosition("arm"), Vec2(620, 300));
}

TEST_F(GXSkeletonGeometryTest, TheHitAreaFollowsAMirroredOrTurnedFigure) {
    GXSkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    int clicks = 0;
    node->setOnClick([&](Node*, GXTouchEvent*) { ++clicks; });
    // Body -32..32 x -16..16 and arm 20..40 x 0..10 around the root; the bounding box is never drawn.
    EXPECT_EQ(node->getContentRectInNode(), Rect(-32, -16, 72, 32));

    node->setScaleX(-1);
    app.stepFrames(1);
    EXPECT_EQ(node->getContentRectInNode(), Rect(-32, -16, 72, 32));
    // Mirrored, the arm's side reaches left to 400 - 40 = 360 and the body's side right to 400 +
    // 32 = 432. The width stays positive, as does the scaled size below.
    EXPECT_EQ(node->getBoundingBox(), Rect(360, 284, 72, 32));
    EXPECT_EQ(node->getContentScaleSize(), Size(72, 32));
    app.tap(Vec2(365, 305));  // the mirrored arm
    EXPECT_EQ(clicks, 1);
    app.tap(Vec2(436, 305));  // where the arm would be unmirrored
    EXPECT_EQ(clicks, 1);

    node->setScaleX(1);
    node->setRotation(90);
    app.stepFrames(1);
    // Turned clockwise, the extent -32..40 along x becomes 260..332 in y, and -16..16 along y
    // becomes 384..416 in x.
    const Rect turned = node->getBoundingBox();
    EXPECT_NEAR(turned.origin.x, 384, 1e-3);
    EXPECT_NEAR(turned.origin.y, 260, 1e-3);
    EXPECT_NEAR(turned.size.width, 32, 1e-3);
    EXPECT_NEAR(turned.size.height, 72, 1e-3);
    // In the node's own space this tap is (35, -5), inside the content rectangle: the hit area is
    // that rectangle, not the outline of the meshes.
    app.tap(Vec2(395, 265));  // the arm, turned below the root
    EXPECT_EQ(clicks, 2);

    Node* holder = Node::create();
    holder->setPosition(100, 100);
    holder->setScale(2);
    scene->addChild(holder);
    node->retain();
    node->removeFromParent();
    holder->addChild(node);
    node->release();
    node->setRotation(0);
    node->setPosition(10, 20);
    // No frame is stepped after the move, so the rectangle has to come from the transforms as they
    // stand at the call: the left edge is 56, the width 72 * 2.
    const Rect world = node->getContentRectInWorld();
    EXPECT_NEAR(world.origin.x, 100 + 2 * (10 - 32), 1e-3);
    EXPECT_NEAR(world.size.width, 144, 1e-3);

    // A custom hit area of a size, placed by the anchor point.
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setTouchAbleSize(Size(100, 60));
    EXPECT_EQ(node->getCustomizeTouchRect(), Rect(-50, -30, 100, 60));
}
