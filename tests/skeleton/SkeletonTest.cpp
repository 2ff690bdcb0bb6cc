/*
 * Checks the skeleton runtime by its numbers alone: the fixture skeleton is loaded, posed and
 * measured with no app, scene or drawing. Most tests follow one path, in which an animation
 * changes the local values of bones and slots, updateWorldTransform turns them into world values,
 * and bounds or mesh vertices are read from those. Reading world values before that update would
 * give the previous pose. The last two tests build their own input, a bare polygon and a small
 * skeleton written inline.
 */
#include <gtest/gtest.h>

#include "support/SkeletonFixture.h"
#include "skeleton/BoneTimelines.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonBounds.h"
#include "skeleton/SkeletonJson.h"

using namespace engine;
using namespace skeletontest;

namespace {

// Every test gets a freshly loaded fixture and its own skeleton, so poses, skins and attachments
// changed in one test don't reach the next.
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fixture.data); }

    // The result is dereferenced unchecked, so the name must be one of the fixture's animations.
    const Animation& animation(const char* name) const { return *fixture.data->findAnimation(name); }
    // Starts from the setup pose so that nothing of an earlier pose remains in values the
    // animation doesn't key, and ends with the world transforms, which bounds and vertices are
    // computed from.
    void pose(const char* name, float time, bool loop = false) {
        skeleton.setToSetupPose();
        animation(name).apply(skeleton, time, loop, 1);
        skeleton.updateWorldTransform();
    }

    // Must stay declared before the skeleton, which is built from its data and refers to it until
    // destroyed.
    LoadedFixture fixture;
    Skeleton skeleton{*fixture.data};
};

}  // namespace

// The arm sits 20 along the root's x axis. With the root turned by 90 degrees and stretched twice,
// that becomes 40 straight up from the skeleton's x of 5, and a point 10 along the arm lands
// another 20 higher, at y 60.
TEST_F(SkeletonTest, WorldTransformsComposeParentsFirst) {
    Bone& root = *skeleton.getRootBone();
    Bone& arm = *skeleton.findBone("arm");
    EXPECT_EQ(&root, skeleton.findBone("root"));
    // An unknown name, even one close to "arm", gives null.
    EXPECT_EQ(skeleton.findBone("air"), nullptr);
    skeleton.x = 5;
    root.rotation = 90;
    root.scaleX = 2;
    skeleton.updateWorldTransform();

    EXPECT_NEAR(arm.worldX, 5.0f, 1e-4);
    EXPECT_NEAR(arm.worldY, 40.0f, 1e-4);  // 20 along the root's x axis, stretched twice
    EXPECT_NEAR(arm.getWorldRotationX(), 90.0f, 1e-4);
    EXPECT_NEAR(arm.getWorldScaleX(), 2.0f, 1e-5);
    const Vec2 tip = arm.localToWorld(10, 0);
    EXPECT_NEAR(tip.x, 5.0f, 1e-4);
    EXPECT_NEAR(tip.y, 60.0f, 1e-4);
    // Going back through the inverse must undo both the rotation and the stretch.
    const Vec2 back = arm.worldToLocal(tip.x, tip.y);
    EXPECT_NEAR(back.x, 10.0f, 1e-4);
    EXPECT_NEAR(back.y, 0.0f, 1e-4);

    root.scaleY = -1;  // mirrored
    skeleton.updateWorldTransform();
    EXPECT_LT(arm.getWorldScaleY(), 0.0f);
}

TEST_F(SkeletonTest, AnimationsPoseBonesAtChosenTimes) {
    const struct {
        const char* animation;
        float time;
        bool loop;
        const char* bone;
        float rotation, y;
    } cases[] = {
        {"idle", 0.0f, true, "arm", 0, 0},      {"idle", 0.25f, true, "arm", 45, 0},
        {"idle", 0.5f, true, "arm", 90, 0},     {"idle", 0.75f, true, "arm", 45, 0},
        {"idle", 1.5f, true, "arm", 90, 0},     // looping wraps
        {"idle", 1.5f, false, "arm", 0, 0},     // a one-shot holds its last key
        {"jump", 0.0f, false, "root", 0, 10},   {"jump", 0.25f, false, "root", 0, 55},
        {"jump", 3.0f, false, "root", 0, 100},  {"wave", 0.2f, false, "arm", 30, 0},  // stepped
        {"wave", 0.25f, false, "arm", 60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.time));
        pose(c.animation, c.time, c.loop);
        const Bone& bone = *skeleton.findBone(c.bone);
        EXPECT_NEAR(bone.rotation, c.rotation, 1e-4);
        EXPECT_NEAR(bone.y, c.y, 1e-4);
    }
    // Less than full alpha blends from the current pose.
    skeleton.setToSetupPose();
    // Alpha 0.5 goes half the way from the setup rotation 0 to the keyed 90. Without the reset
    // above, the blend would start from the last case's 60.
    animation("idle").apply(skeleton, 0.5f, true, 0.5f);
    EXPECT_NEAR(skeleton.findBone("arm")->rotation, 45.0f, 1e-4);
}

// The keys run from 0 to 90 degrees over one second, so a straight line would give 22.5 at 0.25.
// An ease in must stay below that, and the symmetric control points bring it back to 45 halfway.
TEST_F(SkeletonTest, BezierCurvesEaseBetweenKeys) {
    RotateTimeline timeline(2, 1);
    timeline.setFrame(0, 0, 0);
    timeline.setFrame(1, 1, 90);
    timeline.setBezier(0, 0.42f, 0, 0.58f, 1);  // ease in and out
    // Below the first rotation of 0, so the check that the curve never falls also holds on the
    // first pass.
    float previous = -1;
    for (const float time : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f}) {
        timeline.apply(skeleton, time, 1);
        const float rotation = skeleton.findBone("arm")->rotation;
        EXPECT_GE(rotation, previous);
        previous = rotation;
        if (time == 0.25f) {
            EXPECT_LT(rotation, 22.5f);
        } else if (time == 0.5f) {
            EXPECT_NEAR(rotation, 45.0f, 1.0f);
        } else if (time == 1.0f) {
            EXPECT_NEAR(rotation, 90.0f, 1e-4);
        }
    }
}

TEST_F(SkeletonTest, SkinsSwitchAttachmentsAndFallBackToTheDefaultSkin) {
    Slot& hat = *skeleton.findSlot("hat");
    EXPECT_EQ(hat.getAttachment(), nullptr);  // only the named skins have a hat
    ASSERT_TRUE(skeleton.setSkinByName("blue"));
    // Skins are looked up by slot index and attachment name; 3 is the hat slot's index.
    Attachment* blueHat = fixture.data->findSkin("blue")->getAttachment(3, "hat");
    EXPECT_EQ(hat.getAttachment(), blueHat);
    ASSERT_TRUE(skeleton.setSkinByName("red"));
    EXPECT_EQ(hat.getAttachment(), fixture.data->findSkin("red")->getAttachment(3, "hat"));
    // Red is still the active skin here, so the body can only come from the default skin.
    EXPECT_EQ(skeleton.getAttachment("body", "body"), fixture.data->defaultSkin->getAttachment(0, "body"));
    EXPECT_EQ(skeleton.getAttachment("body", "nothing"), nullptr);
    EXPECT_EQ(skeleton.getAttachment("nope", "body"), nullptr);

    // A failed switch must leave the current skin in place, not clear it.
    EXPECT_FALSE(skeleton.setSkinByName("green"));
    EXPECT_EQ(skeleton.getSkin()->getName(), "red");

    // Clearing the skin, then the setup pose, then a skin: the order pages use to redress.
    EXPECT_TRUE(skeleton.setSkinByName(""));
    EXPECT_EQ(skeleton.getSkin(), nullptr);
    skeleton.setSlotsToSetupPose();
    EXPECT_EQ(hat.getAttachment(), nullptr);
    // There is no old skin to swap from now, yet the hat slot must still be filled.
    skeleton.setSkinByName("blue");
    EXPECT_EQ(hat.getAttachment(), blueHat);

    // An empty name empties the slot and counts as success; an unknown attachment or slot is
    // refused.
    EXPECT_TRUE(skeleton.setAttachment("arm", "glowMesh"));
    EXPECT_EQ(skeleton.findSlot("arm")->getAttachment()->getName(), "glowMesh");
    EXPECT_TRUE(skeleton.setAttachment("arm", ""));
    EXPECT_EQ(skeleton.findSlot("arm")->getAttachment(), nullptr);
    EXPECT_FALSE(skeleton.setAttachment("arm", "missing"));
    EXPECT_FALSE(skeleton.setAttachment("missing", "glowMesh"));
}

TEST_F(SkeletonTest, SlotColourAndMeshDeformFollowTheAnimation) {
    Slot& arm = *skeleton.findSlot("arm");
    const auto& mesh = static_cast<const MeshAttachment&>(*arm.getAttachment());
    pose("wave", 0.5f);
    EXPECT_NEAR(skeleton.findSlot("body")->color.a, 128 / 255.0f, 1e-5);
    // Four vertices as x, y pairs, so index 4 is the x of the third vertex.
    float world[8];
    mesh.computeWorldVertices(arm, world);
    // The vertex is at (20, 10) on the arm and the deform adds 5 to its x. Turned by 60 degrees
    // around the arm bone at x 20, that gives 20 + 25 * 0.5 - 10 * 0.866, about 23.84.
    EXPECT_NEAR(world[4], 20 + 20 * std::cos(degreesToRadians(60)) - 10 * std::sin(degreesToRadians(60)) +
                              5 * std::cos(degreesToRadians(60)), 1e-3);
    // The linked mesh inherits the deform; another attachment drops it.
    arm.setAttachment(skeleton.getAttachment(1, "glowMesh"));
    EXPECT_TRUE(arm.deform.empty());
    // The deform was keyed for the mesh the slot held before; it must reach the linked mesh as
    // well.
    animation("wave").apply(skeleton, 0.5f, false, 1);
    EXPECT_EQ(arm.deform.size(), 8u);
    EXPECT_FLOAT_EQ(arm.deform[4], 5.0f);
    skeleton.setSlotsToSetupPose();
    EXPECT_TRUE(arm.deform.empty());
    EXPECT_FLOAT_EQ(skeleton.findSlot("body")->color.a, 1.0f);
}

TEST_F(SkeletonTest, BoundsFollowThePose) {
    skeleton.updateWorldTransform();
    // The body (64 x 32 around the root) and the arm mesh (20 x 10 from the arm bone at x 20).
    EXPECT_EQ(skeleton.getBounds(), Rect(-32, -16, 72, 32));
    pose("jump", 0.5f);
    // Jump at 0.5 lifts the root to y 100, so the lower edge moves from -16 to 84 and the size
    // stays.
    EXPECT_EQ(skeleton.getBounds(), Rect(-32, 84, 72, 32));

    SkeletonBounds bounds;
    bounds.update(skeleton, true);
    ASSERT_EQ(bounds.getBoundingBoxes().size(), 1u);
    const auto* box = bounds.getBoundingBoxes()[0];
    // Hits are reported as the attachment itself, so the pointer can be compared with what the
    // slot holds.
    EXPECT_EQ(box, skeleton.findSlot("hitbox")->getAttachment());
    EXPECT_NE(bounds.getPolygon(box), nullptr);
    EXPECT_EQ(bounds.containsPoint(0, 100), box);
    EXPECT_EQ(bounds.containsPoint(0, 0), nullptr);
    EXPECT_TRUE(bounds.aabbContainsPoint(10, 110));
    EXPECT_FALSE(bounds.aabbContainsPoint(11, 110));
    EXPECT_FLOAT_EQ(bounds.minY, 90.0f);

    // With the hitbox gone, an update must also drop the results of the previous one: the old box
    // has no polygon and the point that was hit before is outside.
    skeleton.setAttachment("hitbox", "");
    bounds.update(skeleton, true);
    EXPECT_TRUE(bounds.getPolygons().empty());
    EXPECT_EQ(bounds.getPolygon(box), nullptr);
    EXPECT_FALSE(bounds.aabbContainsPoint(0, 100));
}

// The point (15, 15) lies in the notch of the L, within its bounding rectangle but outside the
// shape, so a test of the rectangle alone would fail here.
TEST(SkeletonBounds, PolygonTestHandlesConcaveShapes) {
    const std::vector<float> ell = {0, 0, 0, 20, 10, 20, 10, 10, 20, 10, 20, 0};  // an L
    const struct {
        float x, y;
        bool inside;
    } cases[] = {{5, 5, true}, {5, 15, true}, {15, 5, true}, {15, 15, false}, {-1, 5, false}, {25, 5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(SkeletonBounds::polygonContainsPoint(ell, c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_FALSE(SkeletonBounds::polygonContainsPoint({}, 0, 0));
}

// Offset 2 moves a from place 0 to place 2, and b and c close up to give "bca".
TEST(SkeletonDrawOrder, KeysMoveSlotsAndAKeyWithoutOffsetsRestoresTheSetupOrder) {
    LoadedFixture fixture;
    SkeletonJson reader(*fixture.loader);
    auto data = reader.readSkeletonData(R"({
      "bones": [ { "name": "root" } ],
      "slots": [ { "name": "a", "bone": "root" }, { "name": "b", "bone": "root" }, { "name": "c", "bone": "root" } ],
      "animations": { "shuffle": { "drawOrder": [
        { "time": 0, "offsets": [ { "slot": "a", "offset": 2 } ] },
        { "time": 1 } ] } }
    })");
    ASSERT_TRUE(data) << reader.getError();
    Skeleton skeleton(*data);
    auto names = [&] {
        std::string order;
        for (const Slot* slot : skeleton.getDrawOrder()) order += slot->getData().name;
        return order;
    };
    data->findAnimation("shuffle")->apply(skeleton, 0.5f, false, 1);
    EXPECT_EQ(names(), "bca");
    // Applied on top of the shuffled order with no reset between, so "abc" can only come from the
    // key without offsets.
    data->findAnimation("shuffle")->apply(skeleton, 1.0f, false, 1);
    EXPECT_EQ(names(), "abc");
}
