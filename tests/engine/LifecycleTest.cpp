/*
 * Checks when nodes enter, exit and clean up, what that does to their timers, and which references
 * keep them alive. Logging nodes write each phase to a shared journal, while the tests step frames
 * by hand, because a scene change, a timer run and the draining of the autorelease pool each wait
 * for a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Kept at file level because the nodes have no link to the fixture. SetUp empties it, so entries
// left by an earlier test do not count.
std::vector<std::string> journal;

class LoggingNode : public Node {
public:
    static LoggingNode* create(const std::string& name) {
        auto* node = createAutoreleased<LoggingNode>();
        node->setName(name);
        return node;
    }
    void onEnter() override {
        // Logged before the base call, which enters the children; the other way round, the child's
        // line would come before the parent's.
        journal.push_back(getName() + ".enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        journal.push_back(getName() + ".finish");
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        journal.push_back(getName() + ".exit");
        Node::onExit();
    }
    void cleanup() override {
        journal.push_back(getName() + ".cleanup");
        Node::cleanup();
    }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    testsupport::TestApp app;
};

}  // namespace

TEST_F(Lifecycle, EnterRunsBeforeChildrenAndTransitionFinishAfterAllEntered) {
    Scene* scene = Scene::create();
    LoggingNode* parent = LoggingNode::create("parent");
    parent->addChild(LoggingNode::create("child"));
    scene->addChild(parent);
    app.runScene(scene);
    EXPECT_EQ(journal, (std::vector<std::string>{"parent.enter", "child.enter", "parent.finish", "child.finish"}));

    journal.clear();
    // The parent is already running, so the new child goes through both phases inside addChild,
    // without waiting for a frame.
    scene->addChild(LoggingNode::create("late"));
    EXPECT_EQ(journal, (std::vector<std::string>{"late.enter", "late.finish"}));
}

TEST_F(Lifecycle, ReplacedSceneExitsAndCleansUpBeforeTheNewOneEntersAtTheNextFrame) {
    Scene* first = Scene::create();
    first->addChild(LoggingNode::create("old"));
    app.runScene(first);
    Scene* second = Scene::create();
    second->addChild(LoggingNode::create("new"));
    journal.clear();
    // The call only notes the new scene: until the next frame the journal stays empty and the old
    // scene keeps running.
    Director::getInstance()->replaceScene(second);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Director::getInstance()->getRunningScene(), first);
    app.stepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"old.exit", "old.cleanup", "new.enter", "new.finish"}));
    EXPECT_EQ(Director::getInstance()->getRunningScene(), second);
}

TEST_F(Lifecycle, RemovalWithCleanupStopsTimersWithoutCleanupKeepsThemForReentry) {
    Scene* scene = Scene::create();
    app.runScene(scene);
    int keptRuns = 0, cleanedRuns = 0;
    Node* kept = Node::create();
    Node* cleaned = Node::create();
    scene->addChild(kept);
    scene->addChild(cleaned);
    // Both nodes use the key "tick"; a timer is identified by key and target together, so the two
    // do not clash.
    kept->schedule([&](float) { ++keptRuns; }, "tick");
    cleaned->schedule([&](float) { ++cleanedRuns; }, "tick");
    app.stepFrames(2);
    ASSERT_EQ(keptRuns, 2);

    // Removal drops the parent's reference, so the test holds one of its own until the node is
    // back in the scene.
    kept->retain();
    kept->removeFromParentAndCleanup(false);
    cleaned->removeFromParentAndCleanup(true);
    app.stepFrames(3);
    EXPECT_EQ(keptRuns, 2) << "a node off stage is paused";
    EXPECT_EQ(cleanedRuns, 2);
    EXPECT_FALSE(kept->getScheduler()->isScheduled("tick", cleaned));

    scene->addChild(kept);
    kept->release();
    app.stepFrames(2);
    // Two runs before the removal and two after the return make 4; the three frames spent off
    // stage are not made up for.
    EXPECT_EQ(keptRuns, 4) << "re-added node runs its kept timer again";
}

TEST_F(Lifecycle, NodesDieWithTheirParentAndWhenThePoolDrainsUnlessRetained) {
    Node* orphan = Node::create();
    Node* owned = Node::create();
    Node* parent = Node::create();
    parent->retain();
    parent->addChild(owned);
    orphan->retain();
    // The frame drains the pool, which drops the reference each node was created with. What
    // remains is the parent's hold on its child and the two explicit retains.
    app.stepFrames(1);
    EXPECT_EQ(owned->getReferenceCount(), 1u) << "the parent owns its child";
    EXPECT_EQ(orphan->getReferenceCount(), 1u);
    orphan->release();
    parent->release();  // releases the child too; nothing is left to leak under the sanitizer build
}

namespace {
class Ticker : public Node {
public:
    int ticks = 0, other = 0;
    void tick(float) { ++ticks; }
    void tock(float) { ++other; }
};
}  // namespace

TEST_F(Lifecycle, MemberSelectorTimersAreKeyedBySelector) {
    Scene* scene = Scene::create();
    app.runScene(scene);
    Ticker* ticker = createAutoreleased<Ticker>();
    scene->addChild(ticker);
    ticker->schedule(&Ticker::tick);
    ticker->scheduleOnce(&Ticker::tock, 0.5f);
    // One second is 60 frames, so tick runs 60 times while tock fires once at 0.5 s. Removing tick
    // afterwards freezes its count.
    app.step(1.0);
    EXPECT_EQ(ticker->ticks, 60);
    EXPECT_EQ(ticker->other, 1);
    ticker->unschedule(&Ticker::tick);
    app.step(1.0);
    EXPECT_EQ(ticker->ticks, 60);
}

TEST(TestAppFolders, FixturesComeFirstAndTheStoreIsFreshForEachApp) {
    {
        testsupport::TestApp app;
        app.writeAsset("zh-cn/a.txt", "x");
        EXPECT_EQ(FileUtils::getInstance()->fullPathForFilename("zh-cn/a.txt"), app.assetsPath() + "zh-cn/a.txt");
        UserDefault::getInstance()->setIntegerForKey("hearts", 12);
        app.enterBackground();
    }
    // The first application is gone by the end of its block. The stored 12 must not show up here,
    // so the lookup falls back to its default of -1.
    testsupport::TestApp next;
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("hearts", -1), -1);
}
