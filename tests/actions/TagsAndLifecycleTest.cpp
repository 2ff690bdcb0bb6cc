/*
 * Checks how actions are found, stopped and restarted by tag, and how their life is bound to that
 * of their target node. The tests add and remove nodes under the fixture's scene, step frames and
 * then read positions, running counts, targets and reference counts. A node's actions advance only
 * while it is on stage, cleanup ends them, and a running action holds a reference to its target
 * that it gives up when it ends or is stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

using TagsAndLifecycle = actiontest::ActionFixture;

// Returns the same pointer with its concrete type, so a tagged action can be nested directly in a
// create or runAction call.
template <typename T>
T* tagged(T* action, int tag) {
    action->setTag(tag);
    return action;
}

/// Records its own destruction.
class WatchedNode : public Node {
public:
    // The caller's flag is written from the destructor, so it has to outlive the node.
    explicit WatchedNode(bool* destroyed) : destroyed_(destroyed) {}
    ~WatchedNode() override { *destroyed_ = true; }

private:
    bool* destroyed_;
};

}  // namespace

TEST_F(TagsAndLifecycle, TagLookupsAndStopsTakeTheFirstActionPerCall) {
    // No frame is stepped in this test, so none of these actions can end by itself and each change
    // in the count comes from a stop call.
    Action* untagged = node->runAction(DelayTime::create(5));
    EXPECT_EQ(untagged->getTag(), Action::INVALID_TAG);
    // The delayed starter and the swing both carry tag 20170425.
    Action* starter = node->runAction(tagged(DelayTime::create(5), 20170425));
    Action* swing = node->runAction(tagged(RepeatForever::create(RotateBy::create(1, 20)), 20170425));
    Action* sequence = node->runAction(tagged(Sequence::create(tagged(DelayTime::create(5), 16324)), 9921));
    EXPECT_EQ(node->getNumberOfRunningActions(), 4);

    EXPECT_EQ(node->getActionByTag(20170425), starter);
    EXPECT_EQ(node->getActionByTag(9921), sequence);
    EXPECT_EQ(node->getActionByTag(16324), nullptr) << "only the outermost tag counts";

    // Two actions share this tag. The first call takes the starter, which was run first, and the
    // second takes the swing: 4 running, then 3, then 2.
    node->stopActionByTag(20170425);
    EXPECT_EQ(node->getActionByTag(20170425), swing) << "one action per call";
    EXPECT_EQ(node->getNumberOfRunningActions(), 3);
    node->stopActionByTag(20170425);
    EXPECT_EQ(node->getActionByTag(20170425), nullptr);
    node->stopAction(sequence);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(TagsAndLifecycle, CallbackMayStopOrRestartItsOwnSequence) {
    std::vector<std::string> journal;
    // Stops the sequence it belongs to: nothing after it runs.
    node->runAction(tagged(Sequence::create(CallFunc::create([&] {
                                                // Runs in the first frame, while its own sequence is
                                                // being stepped. The sequence has to survive that
                                                // stop and still skip its remaining members, so x
                                                // stays 0.
                                                journal.push_back("stop");
                                                node->stopActionByTag(32131);
                                            }),
                                            CallFunc::create([&] { journal.push_back("after stop"); }),
                                            MoveBy::create(0.1f, Vec2(10, 0))),
                           32131));
    // A recipe that restarts itself by tag every 0.05 s, three times.
    std::function<void()> restart = [&] {
        // The entry is added before the size is tested. With "stop" already there, the sizes seen
        // are 2, 3, 4 and 5; the first three start another round and the last does not, which
        // makes four "restart" entries.
        journal.push_back("restart");
        node->stopActionByTag(32139);
        if (journal.size() < 5)
            node->runAction(tagged(Sequence::create(DelayTime::create(0.05f), CallFunc::create(restart)), 32139));
    };
    // Each round takes 3 frames, so the four calls come in frames 3, 6, 9 and 12, well within the
    // 30 stepped. The lambda refers to itself and the journal by reference, and both outlive the
    // rounds.
    node->runAction(tagged(Sequence::create(DelayTime::create(0.05f), CallFunc::create(restart)), 32139));
    app.stepFrames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"stop", "restart", "restart", "restart", "restart"}));
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(TagsAndLifecycle, ActionsOfANodeStepInTheOrderTheyStarted) {
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) node->runAction(CallFunc::create([&order, i] { order.push_back(i); }));
    app.stepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(TagsAndLifecycle, ActionsRunOnlyWhileTheNodeRuns) {
    node->setPosition(0, 0);
    // 60 units in 1 s is one unit a frame, so x directly counts the frames in which the move
    // advanced.
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    app.stepFrames(10);
    ASSERT_FLOAT_EQ(node->getPositionX(), 10.0f);

    // Reparenting without cleanup keeps the move; it waits while the node is off stage.
    node->retain();
    node->removeFromParentAndCleanup(false);
    app.stepFrames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    Node* layer = Node::create();
    scene->addChild(layer);
    layer->addChild(node);
    node->release();
    // Ten frames more give 20, not 30: the ten frames spent off stage are not made up for.
    app.stepFrames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20.0f);

    // Cleanup stops it: a pending arrival dies with the page.
    bool arrived = false;
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { arrived = true; })));
    // Cleanup of the layer reaches the node below it. The delay needed 6 frames, so the 20 that
    // follow would have run the call had it survived.
    layer->removeFromParentAndCleanup(true);
    app.stepFrames(20);
    EXPECT_FALSE(arrived);
}

TEST_F(TagsAndLifecycle, ActionRunBeforeTheNodeEntersWaitsForIt) {
    Node* late = Node::create();
    late->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    // The pool lets go of the new node during these frames, and the waiting action's reference
    // keeps it alive until it is added to the scene.
    app.stepFrames(10);
    EXPECT_EQ(late->getPositionX(), 0.0f);
    scene->addChild(late);
    // Exactly the 30 frames of the 0.5 s move, so a full 30 units shows that the earlier ten
    // frames did not count.
    app.stepFrames(30);
    EXPECT_EQ(late->getPositionX(), 30.0f);
}

TEST_F(TagsAndLifecycle, ARunningActionKeepsItsTargetAliveOnlyWhileItRuns) {
    bool destroyed = false;
    auto* watched = new WatchedNode(&destroyed);
    scene->addChild(watched);
    // Gives up the reference from `new`, leaving the scene as the owner.
    watched->release();

    // Removing itself without cleanup, the node survives to the end of its sequence's step.
    const Node* parentSeen = scene;
    watched->runAction(
        Sequence::create(RemoveSelf::create(false), CallFunc::create([&] { parentSeen = watched->getParent(); })));
    app.stepFrames(1);
    EXPECT_EQ(parentSeen, nullptr);
    EXPECT_TRUE(destroyed) << "released once its last action ended";

    // A retained action forgets its target when it ends, so it holds nothing afterwards.
    Node* holder = Node::create();
    scene->addChild(holder);
    Action* kept = MoveBy::create(0.1f, Vec2(1, 0));
    kept->retain();
    holder->runAction(kept);
    EXPECT_EQ(holder->getReferenceCount(), 3u) << "parent, pool and the running action";
    // The move lasts 6 frames. By then the action and the pool have both let go, and only the
    // parent's reference is left.
    app.stepFrames(6);
    EXPECT_EQ(holder->getReferenceCount(), 1u);
    EXPECT_EQ(kept->getTarget(), nullptr);
    holder->runAction(kept);
    EXPECT_EQ(kept->getTarget(), holder) << "runs again from the start";
    holder->stopAction(kept);
    EXPECT_EQ(kept->getTarget(), nullptr);
    kept->release();
}

TEST_F(TagsAndLifecycle, RunningAnActionThatAlreadyRunsIsRefused) {
    Action* move = node->runAction(MoveBy::create(1, Vec2(10, 0)));
    Node* other = Node::create();
    scene->addChild(other);
    // The second call must leave the action where it is: still on its first target, with nothing
    // added to the other node.
    other->runAction(move);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0);
    EXPECT_EQ(move->getTarget(), node);
    EXPECT_TRUE(app.logContains("still running"));
}

TEST_F(TagsAndLifecycle, BlinkStoppedEarlyRestoresTheVisibility) {
    // Four blinks in 2 s take 0.5 s each. Frame 6 is 0.1 s into the first one, in its hidden part;
    // the assertion confirms this, since restoring a node that was already visible would show
    // nothing.
    node->runAction(tagged(Blink::create(2, 4), 9681));
    app.stepFrames(6);
    ASSERT_FALSE(node->isVisible());
    node->stopActionByTag(9681);
    EXPECT_TRUE(node->isVisible());
}
