/*
 * Runs the timed actions on nodes in a live scene and compares position, scale, rotation, opacity,
 * colour and visibility at chosen frames. Most actions are rows of one table: a row prepares a
 * node, makes an action and names the reader that turns the node's state into a list of floats.
 * The check function steps the scene from sample to sample at 60 frames per second. Separate tests
 * cover progress targets, camera turns, overlapping moves, a move-by subclass, and eases that
 * overshoot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

using Reading = std::vector<float>;

Reading positionOf(const Node* n) { return {n->getPositionX(), n->getPositionY()}; }
Reading scaleOf(const Node* n) { return {n->getScaleX(), n->getScaleY()}; }
Reading rotationOf(const Node* n) { return {n->getRotation()}; }
// The cast is needed because a braced list of floats refuses an implicit conversion from an
// integer variable.
Reading opacityOf(const Node* n) { return {static_cast<float>(n->getOpacity())}; }
Reading colourOf(const Node* n) {
    const Color3B& c = n->getColor();
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}
// Visibility is given as 1 or 0 so that it fits the same float comparison as the other readings.
Reading visibilityOf(const Node* n) { return {n->isVisible() ? 1.0f : 0.0f}; }

// The frame counts from the start of the action, not from the previous sample, so samples must be
// listed in ascending order.
struct Sample {
    int frame;
    Reading expected;
};

// One table row. The set-up may be null for a node that keeps its defaults, and the action comes
// from a function so that it is made when the row runs.
struct Case {
    std::string name;
    std::function<void(Node*)> setUp;
    std::function<Action*()> make;
    std::function<Reading(const Node*)> read;
    std::vector<Sample> samples;
};

class IntervalActions : public actiontest::ActionFixture {
protected:
    void check(const Case& c) {
        SCOPED_TRACE(c.name);
        // A new node per row keeps one row's end state from leaking into the next.
        Node* target = Node::create();
        scene->addChild(target);
        if (c.setUp) c.setUp(target);
        target->runAction(c.make());
        int frame = 0;
        for (const Sample& sample : c.samples) {
            // Steps just the difference: for samples at 30, 59 and 60 the scene advances 30, then
            // 29, then 1.
            app.stepFrames(sample.frame - frame);
            frame = sample.frame;
            const Reading actual = c.read(target);
            // Stops this row when the sizes differ, since the loop below indexes both lists with
            // the same counter.
            ASSERT_EQ(actual.size(), sample.expected.size());
            for (size_t i = 0; i < actual.size(); ++i)
                EXPECT_NEAR(actual[i], sample.expected[i], 1e-3) << "frame " << frame << ", value " << i;
        }
        // The last sample must therefore lie at or after the action's final frame.
        EXPECT_EQ(target->getNumberOfRunningActions(), 0) << "done by the last sample";
    }
};

/// A node that shows a percentage, as the progress timer does.
class PercentNode : public Node, public ProgressTarget {
public:
    float getPercentage() const override { return percentage_; }
    void setPercentage(float percentage) override { percentage_ = percentage; }

private:
    // A start value other than 0 shows that the action begins from the value it finds.
    float percentage_ = 10.0f;
};

}  // namespace

TEST_F(IntervalActions, StatesAtChosenFramesAndExactEndStates) {
    auto at = [](float x, float y) { return [x, y](Node* n) { n->setPosition(x, y); }; };
    auto rotatedTo = [](float angle) { return [angle](Node* n) { n->setRotation(angle); }; };
    // Some expected values by hand. Rotating from 350 to 10 goes 20 degrees forward, passing 360
    // half way, and still ends at exactly 10. An angle of 1090 is 10 past three full turns, so
    // going to 0 reads 5 half way. Tint at a quarter of the time takes red from 255 to 191.25,
    // read as 191. Two jumps in 1 s peak at frames 15 and 45 and touch the line at frame 30.
    const std::vector<Case> cases = {
        {"move to", at(0, 0), [] { return MoveTo::create(1, Vec2(100.3f, 50.7f)); }, positionOf,
         {{30, {50.15f, 25.35f}}, {59, {98.628f, 49.855f}}, {60, {100.3f, 50.7f}}}},
        {"move by", at(10, 10), [] { return MoveBy::create(0.5f, Vec2(30, -60)); }, positionOf,
         {{15, {25, -20}}, {30, {40, -50}}}},
        {"scale to", nullptr, [] { return ScaleTo::create(1, 2, 3); }, scaleOf, {{30, {1.5f, 2}}, {60, {2, 3}}}},
        {"rotate to", nullptr, [] { return RotateTo::create(1, 90); }, rotationOf, {{30, {45}}, {60, {90}}}},
        {"rotate to, the short way across 0", rotatedTo(350), [] { return RotateTo::create(1, 10); }, rotationOf,
         {{30, {360}}, {60, {10}}}},
        {"rotate to after spins: exactly the angle", rotatedTo(1090), [] { return RotateTo::create(1, 0); },
         rotationOf, {{30, {5}}, {60, {0}}}},
        {"rotate by", nullptr, [] { return RotateBy::create(1, -1080); }, rotationOf, {{20, {-360}}, {60, {-1080}}}},
        {"fade to", nullptr, [] { return FadeTo::create(1, 55); }, opacityOf, {{30, {155}}, {60, {55}}}},
        {"fade in", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(0.5f); }, opacityOf,
         {{10, {85}}, {30, {255}}}},
        {"fade out while hidden", [](Node* n) { n->setVisible(false); }, [] { return FadeOut::create(0.5f); },
         opacityOf, {{10, {170}}, {30, {0}}}},
        {"tint to", nullptr, [] { return TintTo::create(1, 0, 100, 255); }, colourOf,
         {{15, {191, 216, 255}}, {60, {0, 100, 255}}}},
        {"jump by: hops over the straight line", at(0, 0), [] { return JumpBy::create(1, Vec2(100, 0), 40, 2); },
         positionOf, {{15, {25, 40}}, {30, {50, 0}}, {45, {75, 40}}, {60, {100, 0}}}},
        {"jump to", at(0, 0), [] { return JumpTo::create(1, Vec2(0, 100), 20, 1); }, positionOf,
         {{30, {0, 70}}, {60, {0, 100}}}},
        {"bezier to", at(0, 0),
         [] {
             // The first point is the end and the other two are the controls. From (0, 0) at half
             // time, x is (3 * 0 + 3 * 100 + 100) / 8 = 50 and y is (3 * 100 + 3 * 100 + 0) / 8 =
             // 75.
             return BezierTo::create(1, ccBezierConfig{Vec2(100, 0), Vec2(0, 100), Vec2(100, 100)});
         },
         positionOf, {{30, {50, 75}}, {60, {100, 0}}}},
        // Each of the 4 blinks: hidden for its first 0.25 s, shown for the next.
        {"blink", nullptr, [] { return Blink::create(2, 4); }, visibilityOf,
         {{6, {0}}, {21, {1}}, {36, {0}}, {119, {1}}, {120, {1}}}},
        {"blink of a hidden node ends hidden", [](Node* n) { n->setVisible(false); },
         [] { return Blink::create(2, 4); }, visibilityOf, {{21, {1}}, {120, {0}}}},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(IntervalActions, ProgressToDrivesAProgressTargetFromItsValue) {
    auto* bar = new PercentNode();
    bar->autorelease();
    scene->addChild(bar);
    // Half way, sine in-out gives exactly 0.5, so the bar shows 10 + 50 * 0.5 = 35 after 3 of the
    // 6 frames.
    bar->runAction(EaseSineInOut::create(ProgressTo::create(0.1f, 60)));
    app.stepFrames(3);
    EXPECT_NEAR(bar->getPercentage(), 35.0f, 0.01f);
    app.stepFrames(3);
    EXPECT_EQ(bar->getPercentage(), 60.0f);
}

TEST_F(IntervalActions, OrbitCameraTurnsThePictureWithoutTouchingTheScale) {
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(200, 200);
    // Follows the middle of the left edge in world space. With the centre at x = 200 and a width
    // of 100 it starts at 150, and a mirrored picture puts it at 250.
    auto leftEdge = [&] { return node->convertToWorldSpace(Vec2(0, 25)).x; };
    ASSERT_FLOAT_EQ(leftEdge(), 150.0f);

    // The oven door closing: an instant half turn leaves the picture mirrored about its anchor.
    node->runAction(OrbitCamera::create(0, 1, 0, 0, 180, 0, 0));
    app.stepFrames(1);
    EXPECT_FLOAT_EQ(leftEdge(), 250.0f);
    // The turn must live outside the node's scale, so other code that reads or sets the scale is
    // not disturbed.
    EXPECT_EQ(node->getScaleX(), 1.0f);

    // Opening: seen from behind (negative radius) the turn starts mirrored and ends facing front.
    node->runAction(OrbitCamera::create(0.5f, -1, 0, 0, 180, 0, 0));
    // One of 30 frames turns the picture by 6 degrees. The edge has moved to about 200 + 50 *
    // cos(6°) = 249.7, hence the wide tolerance.
    app.stepFrames(1);
    EXPECT_NEAR(leftEdge(), 250.0f, 0.5f);
    // 15 frames in total make a quarter turn, where the edge falls on the anchor's x.
    app.stepFrames(14);
    EXPECT_NEAR(leftEdge(), 200.0f, 0.01f) << "edge-on half way";
    app.stepFrames(15);
    EXPECT_FLOAT_EQ(leftEdge(), 150.0f);
    EXPECT_EQ(node->getScaleX(), 1.0f);
}

TEST_F(IntervalActions, MovesStackWithOtherMovesAndOutsideChanges) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    node->runAction(MoveBy::create(1, Vec2(0, 50)));
    node->runAction(EaseSineOut::create(MoveBy::create(1, Vec2(0, 10))));
    app.stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3);
    // The plain move adds 25 and the eased one 10 * sin(45°) = 7.0711, so simultaneous moves add
    // up.
    EXPECT_NEAR(node->getPositionY(), 25.0f + 7.0711f, 1e-3);
    // A drag during the moves is kept.
    node->setPosition(node->getPositionX() - 20, node->getPositionY() + 40);
    app.stepFrames(30);
    // The outside change of (-20, +40) survives to the end: x is 100 - 20 = 80 and y is 50 + 10 +
    // 40 = 100.
    EXPECT_NEAR(node->getPositionX(), 80.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 100.0f, 1e-3);

    // A move-to stacks too: a camera move keeps a drag made during it.
    node->runAction(MoveTo::create(0.5f, Vec2(0, 0)));
    app.stepFrames(15);
    node->setPosition(node->getPositionX(), node->getPositionY() + 5);
    app.stepFrames(15);
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-3);
    // The move-to ends 5 above its target because the shift made half way through is kept.
    EXPECT_NEAR(node->getPositionY(), 5.0f, 1e-3);
}

namespace {

/// A throw: a move-by of no displacement whose update puts the node on a parabola from the recorded start.
class ThrowMove : public MoveBy {
public:
    static ThrowMove* create(float duration, const Vec2& velocity) {
        auto* move = new ThrowMove();
        move->velocity_ = velocity;
        // The zero displacement leaves the base class with the timing and the recording of the
        // start position.
        return autoreleaseIfInitialised(move, move->initWithDuration(duration, Vec2::ZERO));
    }
    void update(float t) override {
        // There is no target to move unless the action has been started on a node.
        if (!target_) return;
        // The position is set from the recorded start, so unlike a plain move-by this one
        // overwrites outside changes. Since t runs from 0 to 1, the velocity is the distance per
        // whole duration and not per second.
        target_->setPosition(startPosition_.x + velocity_.x * t, startPosition_.y + velocity_.y * t - 245 * t * t);
        // The spin builds up with every update and does not depend on t, so the final angle
        // follows the number of frames.
        target_->setRotation(target_->getRotation() + 15);
    }

private:
    Vec2 velocity_;
};

}  // namespace

TEST_F(IntervalActions, MoveBySubclassReadsTheRecordedStart) {
    node->setPosition(10, 20);
    node->runAction(ThrowMove::create(0.5f, Vec2(300, 400)));
    app.stepFrames(30);
    // At t = 1, x is 10 + 300 = 310 and y is 20 + 400 - 245 = 175.
    EXPECT_FLOAT_EQ(node->getPositionX(), 310.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 175.0f);
    EXPECT_FLOAT_EQ(node->getRotation(), 450.0f) << "15 degrees per update";
}

TEST_F(IntervalActions, EasedMoveOvershootsAndLandsExactly) {
    node->setPosition(0, 0);
    node->runAction(EaseBackOut::create(MoveTo::create(1, Vec2(100, 0))));
    // 42 of 60 frames are progress 0.7, where the back-out curve stands at 1.0802 and carries the
    // node past its target.
    app.stepFrames(42);
    EXPECT_NEAR(node->getPositionX(), 108.02f, 0.01f) << "back-out at 0.7";
    app.stepFrames(18);
    // An exact comparison: no trace of the overshoot may remain once the move is over.
    EXPECT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(IntervalActions, EasedSpawnOvershootsItsLongestMembers) {
    // A layout frame: move, rotate, scale and fade together, eased as one.
    node->setPosition(0, 0);
    // Progress above 1 has to pass through the spawn to the members that last the full second. The
    // scale going from 1 to 2 therefore reads 1 + 1.0802 = 2.0802.
    node->runAction(EaseBackOut::create(
        Spawn::create(MoveTo::create(1, Vec2(100, 0)), ScaleTo::create(1, 2), FadeTo::create(0.5f, 0))));
    app.stepFrames(42);
    EXPECT_NEAR(node->getPositionX(), 108.02f, 0.01f);
    EXPECT_NEAR(node->getScale(), 2.0802f, 1e-3);
    // The fade fills just the first half of the spawn. It must stay at its end value, as carrying
    // it past 1 would ask for an opacity below 0.
    EXPECT_EQ(node->getOpacity(), 0) << "the shorter member ended at its end";
    app.stepFrames(18);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_EQ(node->getScale(), 2.0f);
}
