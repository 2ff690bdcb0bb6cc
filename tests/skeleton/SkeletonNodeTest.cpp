// The skeleton node: creation, per-frame update, and the way events reach listeners and subclasses.

#include "SkeletonScene.h"
#include "base/Log.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonTextureLoader.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using namespace skeletontest;

namespace {

using SkeletonNode = SkeletonScene;

/// Records what reaches the node's hooks, after the base class has called the listeners, and its end.
class RecordingNode : public SkeletonAnimation {
public:
    // The destructor writes through lines_, so the pointer is set before initialisation, which may
    // fail and end the node. The result is autoreleased: a test that needs it beyond the frame
    // must retain it or add it to the scene.
    static RecordingNode* create(const SkeletonData* data, std::vector<std::string>* lines) {
        auto* node = new RecordingNode();
        node->lines_ = lines;
        return autoreleaseIfInitialised(node, node->initWithData(data));
    }
    // Leaves a last line that tests use to prove when the node really ended, so the vector has to
    // outlive the node.
    ~RecordingNode() override { lines_->push_back("destroyed"); }

    void onAnimationStateEvent(int trackIndex, AnimationEventType type, const SkeletonEvent* event,
                               int loopCount) override {
        // The base call comes first, which puts the listeners' lines ahead of the hook's in the
        // shared record.
        SkeletonAnimation::onAnimationStateEvent(trackIndex, type, event, loopCount);
        lines_->push_back("hook " + std::to_string(trackIndex) + " type " + std::to_string(static_cast<int>(type)));
    }
    // Goes on after the base update, as a subclass that places bound nodes does.
    void update(float dt) override {
        SkeletonAnimation::update(dt);
        // Touches a member after the base update has run the listeners. If a listener's removal of
        // the node freed it at once, this would write to freed memory, which a sanitizer build
        // reports.
        ++updates_;
    }

private:
    std::vector<std::string>* lines_ = nullptr;
    int updates_ = 0;
};

float rootY(const SkeletonAnimation* node) { return node->findBone("root")->worldY; }

/// Recording nodes on the fixture data. A node that updated lives to the end of the frame, so a test steps
/// a frame after its last use, before the data and the lines go.
class RecordingNodeTest : public SkeletonScene {
protected:
    // The base set-up has to run first, as it prepares the app and scene the tests use; without
    // data there is nothing to build nodes from.
    void SetUp() override {
        SkeletonScene::SetUp();
        ASSERT_TRUE(fixture.data);
    }
    RecordingNode* recordingNode() { return RecordingNode::create(fixture.data.get(), &lines); }

    LoadedFixture fixture;
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(SkeletonNode, UpdatesWhileInTheSceneByTheFrameTimeTimesTheTimeScale) {
    SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(kFixtureSkeletonFile, kFixtureAtlasFile);
    ASSERT_NE(node, nullptr);
    // Outside the scene nothing else keeps the node across frames; the release at the end of the
    // test balances this.
    node->retain();
    TrackEntry* entry = node->setAnimation(0, "jump", false);  // the root rises from 10 to 100 in 0.5 s
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(rootY(node), 0.0f);  // the setup pose until the first update
    // A zero step applies the animation's first key without advancing the track, so the root jumps
    // from the setup pose to 10.
    node->update(0);
    EXPECT_FLOAT_EQ(rootY(node), 10.0f);
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.0f);

    app.stepFrames(6);  // not in the scene: nothing moves
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.0f);
    scene->addChild(node);
    app.stepFrames(6);
    // Six frames add 0.1 s, so one frame is a sixtieth of a second.
    EXPECT_NEAR(entry->getTrackTime(), 0.1f, 1e-5);
    // 0.1 s is a fifth of the 0.5 s rise, so the root has climbed 18 of the 90 units and stands at
    // 28.
    EXPECT_NEAR(rootY(node), 10 + 90 * 0.2f, 1e-3);
    node->setTimeScale(2);
    app.stepFrames(3);
    // Three frames are 0.05 s, doubled to 0.1 s by the time scale, so the track goes from 0.1 to
    // 0.2.
    EXPECT_NEAR(entry->getTrackTime(), 0.2f, 1e-5);
    node->setTimeScale(0);
    app.stepFrames(3);
    EXPECT_NEAR(entry->getTrackTime(), 0.2f, 1e-5);
    node->setTimeScale(-1);
    app.stepFrames(3);
    // A negative scale runs the track backwards: three frames take off 0.05 s.
    EXPECT_NEAR(entry->getTrackTime(), 0.15f, 1e-5);

    node->setTimeScale(1);
    // Removal without cleanup keeps the node's update registered but paused, so the track stands
    // at 0.15 while detached and gains 0.05 in the three frames after its return.
    node->removeFromParentAndCleanup(false);
    app.stepFrames(3);
    EXPECT_NEAR(entry->getTrackTime(), 0.15f, 1e-5);
    scene->addChild(node);
    app.stepFrames(3);
    EXPECT_NEAR(entry->getTrackTime(), 0.2f, 1e-5);
    node->release();
}

TEST_F(SkeletonNode, NodesOnSharedDataPoseApartAndLeaveTheDataToItsOwner) {
    LoadedFixture fixture;
    ASSERT_TRUE(fixture.data);
    SkeletonAnimation* first = SkeletonAnimation::createWithData(fixture.data.get());
    SkeletonAnimation* second = SkeletonAnimation::createWithData(fixture.data.get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getSkeletonData(), fixture.data.get());
    // Keeps the first node alive on its own until the release below; the second relies on living
    // to the end of the current frame.
    first->retain();
    EXPECT_TRUE(first->setSkin("blue"));
    EXPECT_TRUE(first->setMix("idle", "jump", 0.2f));
    EXPECT_NE(first->findSlot("hat")->getAttachment(), nullptr);
    EXPECT_EQ(second->findSlot("hat")->getAttachment(), nullptr);
    // Unknown names are reported through the return value and leave the node usable: the second
    // node is updated afterwards.
    EXPECT_FALSE(second->setSkin("green"));
    EXPECT_FALSE(second->setMix("idle", "fly", 0.2f));
    first->setAnimation(0, "jump", false);
    first->update(0.5f);
    second->update(0.5f);
    EXPECT_FLOAT_EQ(rootY(first), 100.0f);
    // With no animation of its own, the second node stays in the setup pose although the first, on
    // the same data, has reached 100.
    EXPECT_FLOAT_EQ(rootY(second), 0.0f);
    first->release();
    app.stepFrames(1);  // both nodes go; the data stays with its owner
    EXPECT_EQ(fixture.data->findAnimation("jump")->getName(), "jump");
}

TEST_F(RecordingNodeTest, EventsReachTheEntrysListenersThenTheNodesThenTheHook) {
    RecordingNode* node = recordingNode();
    ASSERT_NE(node, nullptr);
    node->retain();
    // Builds a listener that labels its line. The name is captured by value because the argument
    // is gone by the time the listener runs.
    auto record = [this](const std::string& who) {
        return [this, who](int track) { lines.push_back(who + " " + std::to_string(track)); };
    };
    auto recordCompletion = [this](const std::string& who) {
        return [this, who](int track, int loops) {
            lines.push_back(who + " complete " + std::to_string(track) + " " + std::to_string(loops));
        };
    };
    auto recordEvent = [this](const std::string& who) {
        return [this, who](int track, const SkeletonEvent& event) {
            lines.push_back(who + " event " + std::to_string(track) + " " + event.data->name + ":" + event.stringValue);
        };
    };
    node->setStartListener(record("node start"));
    node->setEndListener(record("node end"));
    node->setCompleteListener(recordCompletion("node"));
    node->setEventListener(recordEvent("node"));
    // Track 1 and not 0, so that a track index lost on the way would show in the lines.
    TrackEntry* entry = node->setAnimation(1, "jump", false);
    node->setTrackStartListener(entry, record("entry start"));
    node->setTrackEndListener(entry, record("entry end"));
    node->setTrackCompleteListener(entry, recordCompletion("entry"));
    node->setTrackEventListener(entry, recordEvent("entry"));
    // Setting a listener on no entry must do nothing; if it took effect elsewhere, "never" would
    // turn up among the lines.
    node->setTrackStartListener(nullptr, record("never"));
    EXPECT_TRUE(lines.empty());  // events wait for the update

    // The steps bring out the events one by one: 0 starts the track, 0.3 passes the event key at
    // 0.25, and 0.6 passes the end at 0.5. Clearing the track then ends the entry, and the last
    // zero step delivers whatever is still waiting.
    node->update(0);
    node->update(0.3f);
    node->update(0.3f);
    node->clearTrack(1);
    node->update(0);
    // The final hook line, type 4, has no listener lines before it because no listener was set for
    // that type; it comes after the end, type 2.
    const std::vector<std::string> expected = {
        "entry start 1", "node start 1", "hook 1 type 0",
        "entry event 1 step:right", "node event 1 step:right", "hook 1 type 5",
        "entry complete 1 1", "node complete 1 1", "hook 1 type 3",
        "entry end 1", "node end 1", "hook 1 type 2", "hook 1 type 4",
    };
    EXPECT_EQ(lines, expected);

    // A looping animation completes at the end of every pass, the count rising.
    lines.clear();
    // Null takes the start listener off. The node's other listeners stay set, and the completions
    // below depend on that.
    node->setStartListener(nullptr);
    node->setAnimation(0, "idle", true);
    // Sixteen steps of 0.2 make 3.2 s, so the one-second animation finishes three passes and is
    // partway through the fourth.
    for (int i = 0; i < 16; ++i) node->update(0.2f);
    std::vector<std::string> completions;
    for (const std::string& line : lines)
        if (line.compare(0, 13, "node complete") == 0) completions.push_back(line);
    EXPECT_EQ(completions, (std::vector<std::string>{"node complete 0 1", "node complete 0 2", "node complete 0 3"}));
    node->release();
    // The release gives up the test's reference; stepping a frame lets go of the remaining ones,
    // so the destructor runs while the lines still exist.
    app.stepFrames(1);
    EXPECT_EQ(lines.back(), "destroyed");
}

TEST_F(RecordingNodeTest, ACompletionListenerMayRemoveTheNode) {
    RecordingNode* node = recordingNode();
    ASSERT_NE(node, nullptr);
    scene->addChild(node);  // the scene holds the only reference after this frame
    node->setAnimation(1, "jump", false);
    // The listener is stored in the node, so it captures a plain pointer; a retained one would
    // keep the node alive through itself.
    node->setCompleteListener([node, this](int track, int) {
        lines.push_back("complete " + std::to_string(track));
        node->removeFromParent();
    });
    // Forty frames are about 0.67 s, enough to pass the end of the 0.5 s animation and to let the
    // removed node go.
    app.stepFrames(40);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "hook 1 type 0");
    // Being last, this line shows that no hook ran on the node after its end.
    EXPECT_EQ(lines.back(), "destroyed");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "complete 1"), lines.end());
}

TEST_F(SkeletonNode, FilesThatCannotBeReadGiveNullAndALogLine) {
    app.writeAsset("skeleton/broken.json", "{\"bones\": [ {\"name\": \"root\" ");
    // The xy line follows a page name with no region opened, which is what the second case expects
    // to see logged.
    app.writeAsset("skeleton/broken.atlas", "\npage.png\n  xy: 1, 2\n");
    app.writeAsset("skeleton/unknown_bone.json", "{\"bones\": [{\"name\": \"a\", \"parent\": \"b\"}]}");
    const struct {
        const char* skeleton;
        const char* atlas;
        const char* logged;
    } cases[] = {
        {kFixtureSkeletonFile, "skeleton/missing.atlas", "cannot read the atlas skeleton/missing.atlas"},
        {kFixtureSkeletonFile, "skeleton/broken.atlas", "attribute outside a region"},
        {"skeleton/missing.json", kFixtureAtlasFile, "cannot read skeleton/missing.json"},
        {"skeleton/broken.json", kFixtureAtlasFile, "cannot read skeleton/broken.json"},
        {"skeleton/unknown_bone.json", kFixtureAtlasFile, "cannot read skeleton/unknown_bone.json"},
    };
    setLogToStderr(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skeleton + std::string(" ") + c.atlas);
        // Cleared for each case, so a message left by an earlier one cannot satisfy the check.
        clearCapturedLog();
        EXPECT_EQ(SkeletonAnimation::createWithJsonFile(c.skeleton, c.atlas), nullptr);
        EXPECT_TRUE(capturedLogContains(c.logged));
    }
    clearCapturedLog();
    // The cast picks the overload that takes an atlas object rather than a file name.
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile(kFixtureSkeletonFile, static_cast<Atlas*>(nullptr)), nullptr);
    EXPECT_TRUE(capturedLogContains("no atlas"));
    EXPECT_EQ(SkeletonAnimation::createWithData(nullptr), nullptr);
    setLogToStderr(true);

    // With an atlas the caller keeps, the node owns only the data.
    auto atlas = Atlas::createFromFile(kFixtureAtlasFile, SkeletonTextureLoader::getInstance());
    ASSERT_TRUE(atlas);
    SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(kFixtureSkeletonFile, atlas.get(), 2);
    ASSERT_NE(node, nullptr);
    // At scale 2 the body spans -64 to 64 by -32 to 32, and the arm mesh reaches from 40 to 80 in
    // x. Together that is 144 wide and 64 high.
    EXPECT_EQ(node->getBoundingBox(), Rect(-64, -32, 144, 64));  // read at scale 2
    // Lets the autoreleased node go while the atlas, a local of this test, still exists, since the
    // node's attachments refer to it.
    app.stepFrames(1);
}
