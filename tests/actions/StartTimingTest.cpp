/*
 * Pins down the frame in which actions start, step and end, by running them on the fixture's node
 * and stepping the app a known number of frames. Callbacks placed inside the actions write down
 * the frame or the order they ran in, and the tests compare these records with durations converted
 * at 60 frames a second, so 0.05 s is 3 frames. Actions are added between steps, except where a
 * callback adds one during a pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

class StartTiming : public actiontest::ActionFixture {
protected:
    /// A call that records the frame it ran on.
    CallFunc* frameMark(std::vector<int>* frames) {
        // Reads the counter when the call runs, not when it is created. The vector is held by
        // plain pointer and has to outlive the action.
        return CallFunc::create([this, frames] { frames->push_back(frame); });
    }
    void stepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counts before stepping, so a call made during the first step records 1. Stepping
            // through `app` directly leaves this counter behind.
            ++frame;
            app.stepFrames(1);
        }
    }
    int frame = 0;
};

}  // namespace

TEST_F(StartTiming, ActionStartsAtOnceAndTakesItsFirstStepInTheNextFrame) {
    node->setPosition(5, 5);
    std::vector<int> calls;
    node->runAction(Sequence::create(DelayTime::create(0), frameMark(&calls)));
    Action* move = node->runAction(MoveTo::create(0, Vec2(40, 60)));
    // Keeps the action alive past its end, so that its cleared target can still be read below.
    move->retain();
    EXPECT_EQ(move->getTarget(), node) << "started on its target by runAction";
    EXPECT_TRUE(calls.empty()) << "a delay of 0 does not run the call at once";
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));

    stepFrames(1);
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_EQ(node->getPosition(), Vec2(40, 60)) << "a 0 s move completes on its first step";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    EXPECT_EQ(move->getTarget(), nullptr) << "a done action is stopped";
    move->release();
}

TEST_F(StartTiming, IntervalEndsOnTheFrameItsDurationHasPassed) {
    struct Case {
        float seconds;
        int frames;
    };
    // Seconds times 60 gives the expected frame: 0.05 is 3, 0.8 is 48. A duration that rounded up
    // by one step would show as 4 or 49.
    for (const Case& c : {Case{1.0f / 60.0f, 1}, Case{0.05f, 3}, Case{0.2f, 12}, Case{0.5f, 30}, Case{0.8f, 48}}) {
        SCOPED_TRACE(c.seconds);
        std::vector<int> calls;
        // The cases share one node and one counter, so each starts again from 0.
        frame = 0;
        node->runAction(Sequence::create(DelayTime::create(c.seconds), frameMark(&calls)));
        // The two extra frames would expose a call that comes late or a second time.
        stepFrames(c.frames + 2);
        EXPECT_EQ(calls, std::vector<int>{c.frames});
    }
}

TEST_F(StartTiming, ActionRunFromACallbackStartsInTheNextPass) {
    std::vector<int> calls;
    // The outer delay ends in frame 3 and its callback adds the inner sequence during that pass.
    // The inner delay of 0 then takes its first step in frame 4, which is what the call records.
    node->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] {
        node->runAction(Sequence::create(DelayTime::create(0), frameMark(&calls)));
    })));
    stepFrames(3);
    EXPECT_TRUE(calls.empty()) << "not stepped in the pass that added it";
    stepFrames(1);
    EXPECT_EQ(calls, std::vector<int>{4});
}

TEST_F(StartTiming, LongDelayInARepeatForeverKeepsTheShortStepsExact) {
    // A bubble's "stay": pulse up and back, then wait 4294967294 s, for ever.
    std::vector<int> ups, downs;
    // A float near 4294967294 moves in steps of 256 or more, so a sum of all five durations cannot
    // hold the 0.4 s of scaling. Progress measured against that sum would lose the short steps,
    // hence the checks at every sixth frame.
    node->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, 1.05f), frameMark(&ups),
                                                           ScaleTo::create(0.2f, 1.0f), frameMark(&downs),
                                                           DelayTime::create(4294967294.0f))));
    // Halfway through the 12 frames of the first scale: 1 + 0.05 * 6 / 12 = 1.025.
    stepFrames(6);
    EXPECT_FLOAT_EQ(node->getScale(), 1.025f);
    stepFrames(6);
    EXPECT_EQ(node->getScale(), 1.05f);
    stepFrames(6);
    EXPECT_FLOAT_EQ(node->getScale(), 1.025f);
    stepFrames(6);
    EXPECT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(ups, std::vector<int>{12});
    EXPECT_EQ(downs, std::vector<int>{24});
    // Five seconds into the wait the pulse must not have begun again, and the action must still
    // count as running.
    stepFrames(300);
    EXPECT_EQ(ups.size(), 1u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(StartTiming, RepeatCountsWholePassesAndCarriesLeftoverTime) {
    struct Case {
        const char* name;
        float delay;
        unsigned int times;
        int frames;
        size_t calls;
        bool running;
    };
    // Expected calls are frames / 60 / delay: 60 frames at 0.05 s give 20, at 0.025 s 40, at 0.005
    // s 200. The two huge counts are the largest unsigned values, which would turn negative if
    // held as a signed int.
    const Case cases[] = {
        // int(s / 0.05 + 1) steps for s = 1: the 21st call lands at 63 frames, then the repeat is done.
        {"21 passes, not yet done", 0.05f, 21, 60, 20, true},
        {"21 passes, done", 0.05f, 21, 63, 21, false},
        {"4294967295 passes keep counting", 0.05f, 4294967295u, 300, 100, true},
        {"4294967294 passes keep counting", 0.05f, 4294967294u, 300, 100, true},
        {"no pass", 0.05f, 0, 1, 0, false},
        // 1.5 frames a pass: leftover time keeps the average rate, 40 passes a second.
        {"a pass and a half a frame", 0.025f, 1000, 60, 40, true},
        // Several passes in one frame.
        {"short passes", 0.005f, 1000, 60, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t calls = 0;
        node->runAction(
            Repeat::create(Sequence::create(DelayTime::create(c.delay), CallFunc::create([&] { ++calls; })), c.times));
        app.stepFrames(c.frames);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(node->getNumberOfRunningActions(), c.running ? 1 : 0);
        // Ends the rows that are still running: their callback refers to this pass's `calls`, and
        // a leftover action would spoil the next row's running count.
        node->stopAllActions();
    }
}

TEST_F(StartTiming, RepeatOfInstantStepsRunsOncePerFrame) {
    int calls = 0;
    // The pass has no length, so elapsed time alone could never use it up. One pass per frame is
    // what lets the step return.
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0), CallFunc::create([&] { ++calls; }))));
    app.stepFrames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(StartTiming, InstantMembersRunOncePerPassAtTheirPlace) {
    std::vector<char> order;
    auto mark = [&](char c) { return CallFunc::create([&order, c] { order.push_back(c); }); };
    // Each pass takes 6 frames, 3 for the delay and 3 for the spawn. Frame 1 gives a, frame 3
    // gives b and c, and frame 6 ends the first pass and begins the second with a. The second b
    // and c come in frame 9, and nothing follows up to frame 16.
    node->runAction(Repeat::create(
        Sequence::create(mark('a'), DelayTime::create(0.05f), mark('b'), Spawn::create(mark('c'), DelayTime::create(0.05f))),
        2));
    app.stepFrames(1);
    EXPECT_EQ(order, (std::vector<char>{'a'}));
    app.stepFrames(2);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c'}));
    app.stepFrames(3);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c', 'a'}));
    app.stepFrames(10);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c', 'a', 'b', 'c'}));
}

TEST_F(StartTiming, SpawnLastsAsLongAsItsLongestMember) {
    std::vector<int> calls;
    node->runAction(Sequence::create(
        Spawn::create(MoveBy::create(0.5f, Vec2(50, 0)), ScaleTo::create(0.2f, 2.0f), CallFunc::create([] {})),
        frameMark(&calls)));
    // After 12 of the move's 30 frames the scale is done and x is 50 * 12 / 30 = 20. The call
    // still waits for the move and lands in frame 30.
    stepFrames(12);
    EXPECT_EQ(node->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20.0f);
    stepFrames(18);
    EXPECT_EQ(calls, std::vector<int>{30});
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
}

namespace {

/// Shows the node given at creation, not the target, as the framework's show action does.
class ShowOther : public ActionInstant {
public:
    static ShowOther* create(Node* other) {
        auto* show = new ShowOther();
        show->other_ = other;
        return autoreleaseIfInitialised(show, true);
    }
    // Ignores the progress value, as the whole effect happens in a single step.
    void update(float) override { other_->setVisible(true); }

private:
    // Not retained here, so something else has to keep the node alive until the action has run; in
    // the test below the scene does.
    Node* other_ = nullptr;
};

}  // namespace

TEST_F(StartTiming, InstantSubclassActsExactlyWhenTheSequenceReachesIt) {
    Node* other = Node::create();
    other->setVisible(false);
    scene->addChild(other);
    ShowOther* show = ShowOther::create(other);
    EXPECT_EQ(show->clone(), nullptr) << "the instant base has no copy";
    EXPECT_EQ(show->reverse(), nullptr);
    node->runAction(Sequence::create(MoveTo::create(0.1f, Vec2(50, 0)), show));
    // The 0.1 s move takes 6 frames. After 5 the other node is still hidden, and in the sixth the
    // move ends and the show action follows in the same step.
    app.stepFrames(5);
    EXPECT_FALSE(other->isVisible());
    app.stepFrames(1);
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(50, 0));
    EXPECT_TRUE(node->isVisible());
}
