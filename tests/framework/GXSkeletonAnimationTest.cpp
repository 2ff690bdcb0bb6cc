// The framework skeleton node: its creation forms, animation control, names per track and clones.

#include "base/Log.h"
#include "framework/GXSkeletonData.h"
#include "framework/GXSkeletonScene.h"
#include "skeleton/AnimationStateData.h"
#include "skeleton/Bone.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonTextureLoader.h"

using namespace engine;
using gxtest::GXSkeletonScene;
using skeletontest::kFixtureAtlasFile;
using skeletontest::kFixtureSkeletonFile;

namespace {

using GXSkeletonAnimationTest = GXSkeletonScene;

// The root bone's height in "jump": 10 at the start, 100 at its end (0.5 s).
float jumpHeight(float seconds) { return 10.0f + 180.0f * seconds; }

}  // namespace

// A node loaded by name shares the cached data, a node given an atlas and a scale parses its own
// data and owns it, and a node built on existing data leaves ownership with the caller.
TEST_F(GXSkeletonAnimationTest, CreationFormsTellWhetherTheNodeOwnsItsData) {
    std::unique_ptr<Atlas> atlas = Atlas::createFromFile(kFixtureAtlasFile, SkeletonTextureLoader::getInstance());
    ASSERT_NE(atlas, nullptr);
    skeletontest::LoadedFixture loaded;
    ASSERT_NE(loaded.data, nullptr);

    // The name carries no extension, yet it resolves to the same cache entry as the full skeleton
    // file name.
    GXSkeletonAnimation* byName = GXSkeletonAnimation::createWithFile("skeleton/fixture");
    GXSkeletonAnimation* owning = GXSkeletonAnimation::createWithFile(kFixtureSkeletonFile, atlas.get(), 2.0f);
    GXSkeletonAnimation* onRuntimeData = GXSkeletonAnimation::createWithData(loaded.data.get());
    ASSERT_TRUE(byName && owning && onRuntimeData);
    EXPECT_FALSE(byName->isOwnsSkeletonData());
    EXPECT_EQ(byName->getSkeletonData(),
              GXSkeletonDataCache::getInstance()->getSkeletonData(kFixtureSkeletonFile)->getSkeletonData());
    // Loading by name does not record the file on the node. Code that needs the recorded name,
    // such as the clone tests below, sets it explicitly.
    EXPECT_EQ(byName->getSkeletonDataFile(), "");
    EXPECT_TRUE(owning->isOwnsSkeletonData());
    EXPECT_FALSE(onRuntimeData->isOwnsSkeletonData());
    EXPECT_TRUE(byName->isCascadeOpacityEnabled() && byName->isCascadeColorEnabled());
    EXPECT_EQ(GXBase::nodeGXInstanceType(byName), GXBase::kInstanceSkeletonAnimation);
    EXPECT_EQ(byName->getGXInstanceType(), GXBase::kInstanceSkeletonAnimation);

    // The cast selects the form that takes GXSkeletonData; null data gives a null node instead of
    // an empty one.
    EXPECT_EQ(GXSkeletonAnimation::createWithData(static_cast<GXSkeletonData*>(nullptr)), nullptr);
    app.stepFrames(1);  // the autoreleased nodes go before the atlas they read
}

// Reverse play starts near the end with a time scale of -1 on the node. As that scale belongs to
// the node, a later forward play has to set it back to 1 or it would run backwards too.
TEST_F(GXSkeletonAnimationTest, ReversePlayRunsBackFromTheEndAndTheNextPlayGoesForwards) {
    GXSkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    const Bone* root = node->findBone("root");

    ASSERT_NE(node->playAnimationReverse("jump", false), nullptr);
    EXPECT_FLOAT_EQ(node->getTimeScale(), -1.0f);
    // No frame has passed, so the call itself has posed the skeleton. It starts just short of the
    // end, at about 0.49 s, which gives a height of 10 + 180 * 0.49 = 98.2.
    EXPECT_NEAR(root->y, jumpHeight(0.49f), 0.1f);
    app.step(0.25);
    // A quarter of a second back from 0.49 s is 0.24 s, or a height of 53.2.
    EXPECT_NEAR(root->y, jumpHeight(0.24f), 0.5f);

    ASSERT_NE(node->playAnimation("jump", false), nullptr);
    EXPECT_FLOAT_EQ(node->getTimeScale(), 1.0f);
    app.step(0.1);
    EXPECT_NEAR(root->y, jumpHeight(0.1f), 0.5f);

    // A looping animation starts far into its passes, so it has long to run backwards.
    TrackEntry* looping = node->playAnimationReverse("idle", true);
    ASSERT_NE(looping, nullptr);
    const float start = looping->getTrackTime();
    EXPECT_GT(start, 9000.0f);
    // The track time has to fall while the loop runs in reverse; the large start value keeps it
    // from reaching zero soon.
    app.step(0.5);
    EXPECT_LT(looping->getTrackTime(), start);

    EXPECT_EQ(node->playAnimationReverse("nothing", false), nullptr);
}

// Two names are kept apart here: getAnimationName remembers what a track last started, even after
// it stops, while getPlayingAnimationName is empty once nothing plays on the track.
TEST_F(GXSkeletonAnimationTest, TracksReportCompletionLoopingAndTheNamesLastStarted) {
    GXSkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    // A track that was never used counts as completed and not looping, and a negative track index
    // is accepted by the loop query.
    EXPECT_TRUE(node->isSkeletonAniCompleted(3));
    EXPECT_FALSE(node->isAnimationLoop(3));
    EXPECT_FALSE(node->isAnimationLoop(-1));
    EXPECT_EQ(node->getAnimationName(0), "");
    EXPECT_EQ(node->getPlayingAnimationName(0), "");

    node->playAnimation("jump", false, 0);
    node->playAnimation("idle", true, 1);
    // Names are recorded when the start events are delivered, at the next update.
    EXPECT_EQ(node->getAnimationName(1), "");
    app.stepFrames(1);
    EXPECT_EQ(node->getAnimationName(0), "jump");
    EXPECT_EQ(node->getAnimationName(1), "idle");
    EXPECT_EQ(node->getPlayingAnimationName(1), "idle");
    EXPECT_FALSE(node->isSkeletonAniCompleted(0));
    EXPECT_FALSE(node->isAnimationLoop(0));
    EXPECT_TRUE(node->isAnimationLoop(1));

    // "jump" lasts 0.5 s and has already had one frame, so this step carries it past its end.
    app.step(0.5);
    EXPECT_TRUE(node->isSkeletonAniCompleted(0));
    node->stopAnimation(1);
    app.stepFrames(1);
    EXPECT_EQ(node->getPlayingAnimationName(1), "");
    EXPECT_EQ(node->getAnimationName(1), "idle");
    EXPECT_TRUE(node->isSkeletonAniCompleted(1));

    // The queued animation follows "jump", which is already over, so with no delay it starts at
    // the next update and its name is recorded there.
    node->addAnimation("wave", false, 0, 0.0f);
    app.stepFrames(1);
    EXPECT_EQ(node->getAnimationName(0), "wave");
    node->stopAllAnimation();
    // No frame is stepped before this check: stopping takes the playing name away at once.
    EXPECT_EQ(node->getPlayingAnimationName(0), "");
}

// Pausing works on two levels, the single track entry and the whole node, and time advances when
// neither is paused. The second half sets the blend times between animations.
TEST_F(GXSkeletonAnimationTest, PausingSeekingAndMixing) {
    GXSkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    TrackEntry* entry = node->playAnimation("jump", false);
    ASSERT_NE(entry, nullptr);
    // The entry is placed at a known time before it is paused, so a paused entry can be checked
    // against exactly 0.25.
    GXSkeletonAnimation::seekAnimation(entry, 0.25f);
    GXSkeletonAnimation::pauseAnimation(entry);
    app.step(0.1);
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.25f);
    // The entry now runs at double speed, but the node is paused on the next line, so its time
    // still must not move.
    GXSkeletonAnimation::resumeAnimation(entry, 2.0f);
    node->pauseAllAnimation();
    app.step(0.1);
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.25f);
    node->resumeAllAnimation();
    app.stepFrames(6);
    // Six frames are 0.1 s, doubled by the entry's speed to 0.2, so the time goes from 0.25 to
    // 0.45.
    EXPECT_NEAR(entry->getTrackTime(), 0.45f, 1e-4);

    // The list sets 0.2 between different animations in both directions. The single pair must be
    // set after it, as it replaces the 0.2 from wave to idle with 0.4.
    node->setAnimationMix({"idle", "jump", "wave"}, 0.2f);
    EXPECT_TRUE(node->setAnimationMix("wave", "idle", 0.4f));
    // An unknown animation name is answered with false, so the caller can tell that no blend was
    // set.
    EXPECT_FALSE(node->setAnimationMix("wave", "nothing", 0.4f));
    const SkeletonData& data = *node->getSkeletonData();
    const Animation& idle = *data.findAnimation("idle");
    const Animation& jump = *data.findAnimation("jump");
    const Animation& wave = *data.findAnimation("wave");
    const AnimationStateData& mixes = *node->getStateData();
    EXPECT_FLOAT_EQ(mixes.getMix(idle, jump), 0.2f);
    EXPECT_FLOAT_EQ(mixes.getMix(jump, idle), 0.2f);
    EXPECT_FLOAT_EQ(mixes.getMix(jump, wave), 0.2f);
    EXPECT_FLOAT_EQ(mixes.getMix(wave, idle), 0.4f);
    // An animation named in the list gets no blend with itself.
    EXPECT_FLOAT_EQ(mixes.getMix(idle, idle), 0.0f);
}

TEST_F(GXSkeletonAnimationTest, EventTimesAndDefinitionsByName) {
    GXSkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getEvent("step"), nullptr);
    // This is the default text in the event's definition. The key in "jump" carries "right"
    // instead, and the cases below match against the key, so asking for "left" finds nothing.
    EXPECT_EQ(node->getEvent("step")->stringValue, "left");
    EXPECT_EQ(node->getEvent("nothing"), nullptr);
    EXPECT_NE(node->getAnimation("jump"), nullptr);
    EXPECT_EQ(node->getAnimation("nothing"), nullptr);

    // "jump" has its translate timeline first and its event timeline second.
    const struct {
        const char* animation;
        const char* event;
        const char* value;
        // Timeline -1 searches the whole animation and other values name one timeline by index.
        // Index 1 finds the event at 0.25 s; index 0 holds no events, and 2 and -2 are out of
        // range, so these give -1.
        int timeline;
        float seconds;
    } cases[] = {
        {"jump", "step", nullptr, -1, 0.25f}, {"jump", "step", "right", -1, 0.25f}, {"jump", "step", "left", -1, -1.0f},
        {"jump", "step", nullptr, 1, 0.25f},  {"jump", "step", nullptr, 0, -1.0f},  {"jump", "step", nullptr, 2, -1.0f},
        {"jump", "step", nullptr, -2, -1.0f}, {"jump", "hop", nullptr, -1, -1.0f},  {"nothing", "step", nullptr, -1, -1.0f},
    };
    for (const auto& c : cases) {
        // A null value is printed as "-", because appending a null character pointer to a string
        // is undefined.
        SCOPED_TRACE(std::string(c.animation) + " " + c.event + " " + (c.value ? c.value : "-") + " " +
                     std::to_string(c.timeline));
        EXPECT_FLOAT_EQ(node->getAnimationEventTime(c.animation, c.event, c.value, c.timeline), c.seconds);
    }
}

TEST_F(GXSkeletonAnimationTest, ACloneSharesTheDataAndCopiesLookNamesAndFrameworkChildren) {
    GXSkeletonAnimation* node = addNode(Vec2(300, 200));
    ASSERT_NE(node, nullptr);
    node->setSkeletonDataFile(kFixtureSkeletonFile);
    node->setAtlasFile(kFixtureAtlasFile);
    node->setScale(1.5f);
    node->setOpacity(128);
    node->setColor(Color3B(10, 20, 30));
    node->setUserString("guest");
    GXSkeletonAnimation* child = GXSkeletonAnimation::createWithFile("skeleton/fixture");
    ASSERT_NE(child, nullptr);
    node->addChild(child, 3, 7);
    GXSkeletonData* shared = GXSkeletonDataCache::getInstance()->getSkeletonData(kFixtureSkeletonFile);
    // Counted after the child was created, so the original and its child are already included and
    // the clone's additions stand out.
    const unsigned int references = shared->getReferenceCount();

    // The cast also checks that the clone has the skeleton node's class and not just that of a
    // common base.
    auto* copy = dynamic_cast<GXSkeletonAnimation*>(node->clone(true, false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getSkeletonData(), node->getSkeletonData());
    EXPECT_EQ(shared->getReferenceCount(), references + 2);  // the copy and its copied child
    EXPECT_EQ(copy->getSkeletonDataFile(), kFixtureSkeletonFile);
    EXPECT_EQ(copy->getAtlasFile(), kFixtureAtlasFile);
    EXPECT_EQ(copy->getPosition(), Vec2(300, 200));
    EXPECT_FLOAT_EQ(copy->getScaleX(), 1.5f);
    EXPECT_EQ(copy->getOpacity(), 128);
    EXPECT_EQ(copy->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(copy->getUserString(), "guest");
    ASSERT_EQ(copy->getChildrenCount(), 1);
    // The child is found by its tag and then checked for its z-order, so both values given to
    // addChild must survive the copy.
    EXPECT_NE(dynamic_cast<GXSkeletonAnimation*>(copy->getChildByTag(7)), nullptr);
    EXPECT_EQ(copy->getChildByTag(7)->getLocalZOrder(), 3);

    // With both flags false the clone takes the data and the recorded file names, but neither the
    // position nor the children.
    GXSkeletonAnimation* bare = node->cloneWithSkeletonData(false, false);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getSkeletonData(), node->getSkeletonData());
    EXPECT_EQ(bare->getSkeletonDataFile(), kFixtureSkeletonFile);
    EXPECT_EQ(bare->getPosition(), Vec2::ZERO);
    EXPECT_EQ(bare->getChildrenCount(), 0);
    // Setting the first flag brings over the position and the opacity as well.
    GXSkeletonAnimation* placed = node->cloneWithSkeletonData(true, false);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getPosition(), Vec2(300, 200));
    EXPECT_EQ(placed->getOpacity(), 128);
}

// The node owns its data, so a clone either reads the files again or shares the data and keeps the
// owner alive. The atlas is a local that both kinds of data user must not outlast.
TEST_F(GXSkeletonAnimationTest, ClonesOfAnOwningNodeNeverOutliveItsData) {
    std::unique_ptr<Atlas> atlas = Atlas::createFromFile(kFixtureAtlasFile, SkeletonTextureLoader::getInstance());
    ASSERT_NE(atlas, nullptr);
    GXSkeletonAnimation* owning = GXSkeletonAnimation::createWithFile(kFixtureSkeletonFile, atlas.get(), 1.0f);
    ASSERT_NE(owning, nullptr);
    scene->addChild(owning);

    // Without recorded files a clone cannot read the skeleton again.
    engine::setLogToStderr(false);
    EXPECT_EQ(owning->clone(false, false), nullptr);
    engine::setLogToStderr(true);
    owning->setSkeletonDataFile(kFixtureSkeletonFile);
    owning->setAtlasFile(kFixtureAtlasFile);
    // With the file names recorded, the plain clone loads the skeleton again: it gets different
    // data and is not marked as its owner.
    auto* reread = dynamic_cast<GXSkeletonAnimation*>(owning->clone(false, false));
    ASSERT_NE(reread, nullptr);
    EXPECT_FALSE(reread->isOwnsSkeletonData());
    EXPECT_NE(reread->getSkeletonData(), owning->getSkeletonData());

    // A clone on the same data holds the owner, so the data outlives the owner's removal.
    GXSkeletonAnimation* sharing = owning->cloneWithSkeletonData(true, false);
    ASSERT_NE(sharing, nullptr);
    EXPECT_EQ(sharing->getSkeletonData(), owning->getSkeletonData());
    // The clone took the position of an owner that was never placed, so it is moved before the
    // picture is checked.
    sharing->setPosition(400, 300);
    scene->addChild(sharing);
    owning->removeFromParent();
    // The owner has left the scene when these frames are drawn, so the body that shows can come
    // only from the clone.
    app.stepFrames(2);
    EXPECT_TRUE(bodyShows());
    sharing->removeFromParent();
    // This frame lets the removed nodes go while the local atlas still exists.
    app.stepFrames(1);
}
