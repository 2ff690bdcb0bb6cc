/*
 * Checks what copying and reversing an action yields: simple moves, sequences, spawns, eases, and
 * custom actions that support neither. Most tests run the derived action on a node and read the
 * node after a set number of 1/60 s frames, while the unsupported cases are checked for null. Two
 * local action classes stand in for game code: one redraws its length at each start, the other
 * drives a plain float.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "ActionFixture.h"
#include "base/Random.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

using CloneReverse = actiontest::ActionFixture;

/// A delay that draws a new length between min and max (steps of 0.0001 s) each time it starts.
class RandomDelay : public DelayTime {
public:
    static RandomDelay* create(float min, float max) {
        auto* delay = new RandomDelay();
        delay->min_ = min;
        delay->max_ = max;
        // The bounds must be set before this draw, which gives the delay a valid length even
        // before it is started.
        return autoreleaseIfInitialised(delay, delay->initWithDuration(delay->draw()));
    }
    void startWithTarget(Node* target) override {
        // The new length has to be in place before the base class starts, and it replaces the one
        // drawn in create.
        duration_ = draw();
        DelayTime::startWithTarget(target);
    }

private:
    // For 0.5 to 1.5 there are 10000 steps, so the draw is 0 to 9999 and the longest delay is
    // 1.4999; max itself is never reached. Equal bounds give zero steps and return min without
    // asking for a number from the empty range 0 to -1.
    float draw() const {
        const int steps = static_cast<int>((max_ - min_) * 10000);
        return min_ + (steps ? RandomHelper::random_int(0, steps - 1) : 0) / 10000.0f;
    }
    float min_ = 0, max_ = 0;
};

/// A custom action without copy or reverse, as a game action that drives the music volume.
class VolumeTo : public ActionInterval {
public:
    static VolumeTo* create(float duration, float volume, float* sink) {
        auto* action = new VolumeTo();
        // The sink is a borrowed pointer, so the float must outlive the running action.
        action->sink_ = sink;
        return autoreleaseIfInitialised(action, action->initWithDuration(duration, volume));
    }
    bool initWithDuration(float duration, float volume) {
        if (!ActionInterval::initWithDuration(duration)) return false;
        to_ = volume;
        return true;
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        // The start value is read when the action starts, so changes made to the float after
        // creation count.
        from_ = *sink_;
    }
    void update(float t) override { *sink_ = from_ + (to_ - from_) * t; }

private:
    float* sink_ = nullptr;
    float from_ = 0, to_ = 0;
};

}  // namespace

TEST_F(CloneReverse, MoveByThenItsReverseReturnsToTheStart) {
    node->setPosition(100, 100);
    MoveBy* out = MoveBy::create(0.5f, Vec2(80, 0));
    node->runAction(Sequence::create(out, out->reverse()));
    // 30 frames are 0.5 s, the seam between the two moves. The next 15 frames take the reverse
    // half way, 180 - 40 = 140.
    app.stepFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 180.0f);
    app.stepFrames(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 140.0f);
    app.stepFrames(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(CloneReverse, SequenceReversesItsMembersInReverseOrder) {
    std::vector<std::string> journal;
    node->setPosition(0, 0);
    auto* forward = Sequence::create(CallFunc::create([&] { journal.push_back("call"); }), DelayTime::create(0.1f),
                                     MoveBy::create(0.1f, Vec2(30, 0)));
    // Reversed, the order is move by -30, delay, call. The move fills the first 6 frames and the
    // delay the next 6, after which the call fires.
    node->runAction(forward->reverse());
    app.stepFrames(6);
    EXPECT_FLOAT_EQ(node->getPositionX(), -30.0f) << "the move comes first, reversed";
    EXPECT_TRUE(journal.empty());
    app.stepFrames(6);
    EXPECT_EQ(journal, std::vector<std::string>{"call"});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(CloneReverse, CloneIsAFreshCopyThatRunsOnEachNode) {
    int calls = 0;
    auto* sequence = Sequence::create(MoveBy::create(0.5f, Vec2(20, 0)), CallFunc::create([&] { ++calls; }));
    // The sequence itself is never run, just its clones, so this reference keeps it alive while
    // frames pass.
    sequence->retain();
    std::vector<Node*> nodes;
    for (int i = 0; i < 10; ++i) {
        Node* copyHolder = Node::create();
        copyHolder->setPosition(static_cast<float>(i), 0);
        scene->addChild(copyHolder);
        copyHolder->runAction(sequence->clone());
        nodes.push_back(copyHolder);
    }
    app.stepFrames(15);
    // This clone starts 15 frames after the others. They end at frame 30 with 10 calls, and it
    // ends at frame 45 with the eleventh.
    node->runAction(sequence->clone());
    app.stepFrames(15);
    EXPECT_EQ(calls, 10);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(nodes[i]->getPositionX(), i + 20.0f);
    app.stepFrames(15);
    EXPECT_EQ(calls, 11) << "a clone made later starts from the beginning";
    sequence->release();
}

TEST_F(CloneReverse, CompositeAndEasedCopiesKeepTheirShape) {
    node->setPosition(0, 0);
    auto* eased = EaseSineIn::create(MoveBy::create(1, Vec2(100, 0)));
    auto* backwards = eased->reverse();
    ASSERT_NE(backwards, nullptr);
    EXPECT_EQ(typeid(*backwards), typeid(EaseSineOut)) << "played backwards, sine in becomes sine out";
    node->runAction(backwards);
    app.stepFrames(30);
    // Half way, sine out gives sin(45°) = 0.7071 of the reversed distance of -100.
    EXPECT_NEAR(node->getPositionX(), -70.7107f, 1e-3);

    // A spawn's shorter member runs at the end of the reverse.
    Node* other = Node::create();
    scene->addChild(other);
    // The rotation lasts 0.5 s of the spawn's 1 s. Reversed, it waits out the first half, so the
    // angle is still 0 at frame 30 and reaches -90 at frame 60.
    other->runAction(Spawn::create(MoveBy::create(1, Vec2(60, 0)), RotateBy::create(0.5f, 90))->reverse());
    app.stepFrames(30);
    EXPECT_FLOAT_EQ(other->getPositionX(), -30.0f);
    EXPECT_NEAR(other->getRotation(), 0.0f, 1e-3);
    app.stepFrames(30);
    EXPECT_FLOAT_EQ(other->getRotation(), -90.0f);
}

TEST_F(CloneReverse, UnsupportedCopiesAreNull) {
    float volume = 1.0f;
    VolumeTo* fade = VolumeTo::create(2, 0, &volume);
    EXPECT_EQ(fade->clone(), nullptr);
    EXPECT_EQ(fade->reverse(), nullptr);
    // One member that cannot be copied makes the copy of the whole sequence null.
    EXPECT_EQ(Sequence::create(DelayTime::create(1), fade)->clone(), nullptr);
    EXPECT_EQ(Repeat::create(MoveTo::create(1, Vec2(1, 1)), 2)->reverse(), nullptr) << "move-to has no reverse";
    EXPECT_EQ(EaseBounceOut::create(fade)->reverse(), nullptr);

    // Lacking copy and reverse does not stop the action from running: 60 of its 120 frames bring
    // the volume from 1 to 0.5.
    node->runAction(fade);
    app.stepFrames(60);
    EXPECT_FLOAT_EQ(volume, 0.5f);
    app.stepFrames(60);
    EXPECT_EQ(volume, 0.0f);
}

TEST_F(CloneReverse, DelaySubclassDrawsAtEachStartAndCopiesAsAPlainDelay) {
    // A fixed seed makes the draws repeatable, which the comparison of the first two waits relies
    // on.
    RandomHelper::seed(7);
    RandomDelay* delay = RandomDelay::create(0.5f, 1.5f);
    DelayTime* copy = delay->clone();
    DelayTime* backwards = delay->reverse();
    EXPECT_EQ(typeid(*copy), typeid(DelayTime));
    EXPECT_EQ(typeid(*backwards), typeid(DelayTime));
    EXPECT_EQ(copy->getDuration(), delay->getDuration());
    EXPECT_EQ(backwards->getDuration(), delay->getDuration());

    std::vector<float> waits;
    // The callback reads the length from the delay object itself, so it records the draw of the
    // round that has just finished.
    node->runAction(RepeatForever::create(
        Sequence::create(delay, CallFunc::create([&] { waits.push_back(delay->getDuration()); }))));
    // Five waits of under 1.5 s take less than 7.5 s, so 8 s leave room for at least five.
    app.step(8);
    ASSERT_GE(waits.size(), 5u);
    for (float wait : waits) {
        EXPECT_GE(wait, 0.5f);
        EXPECT_LT(wait, 1.5f);
    }
    EXPECT_NE(waits[0], waits[1]);
    EXPECT_EQ(RandomDelay::create(1, 1)->getDuration(), 1.0f);
}
