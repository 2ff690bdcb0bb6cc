/*
 * Checks what frame kinds put on a node at and between their keyframes, and how easing bends the
 * way there. A table describes each kind by a function that builds a frame from floats and one
 * that reads the node back as floats, so a single test can drive them all and compare with a
 * separately computed expectation. The remaining tests use position and alpha frames to cover the
 * time before the first frame, tween types, Bezier easing points and curves that overshoot. The
 * easing settings go on the earlier frame of a pair, which governs the stretch up to the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TimelineFixture.h"
#include "engine/actions/EaseCurves.h"
#include "timeline/ColorFrames.h"
#include "timeline/SwitchFrames.h"

using namespace engine;
using namespace engine::timeline;
using namespace timelinetest;

namespace {

/// One frame kind: frames at 0 and 20 with the values `from` and `to`, and how the node shows them.
struct KindCase {
    std::string name;
    // The value holds the components in the same order as read returns them and as from and to
    // list them; the comparison goes by position in the vector.
    std::function<Frame*(int index, const std::vector<float>& value)> make;
    std::function<std::vector<float>(Node*)> read;
    std::vector<float> from, to;
    bool tweens;      ///< whether the kind moves between frames when asked to
    bool integral;    ///< whether the node keeps whole values
};

// To add a kind, append an entry with equally long from and to, and let them differ in each
// component so that a missed switch shows.
std::vector<KindCase> kinds() {
    return {
        {"position",
         [](int i, const std::vector<float>& v) {
             auto* f = frameAt<PositionFrame>(i);
             f->setPosition(Vec2(v[0], v[1]));
             return f;
         },
         [](Node* n) { return std::vector<float>{n->getPositionX(), n->getPositionY()}; }, {0, 0}, {100, 40}, true,
         false},
        {"scale",
         [](int i, const std::vector<float>& v) {
             auto* f = frameAt<ScaleFrame>(i);
             f->setScaleX(v[0]);
             f->setScaleY(v[1]);
             return f;
         },
         [](Node* n) { return std::vector<float>{n->getScaleX(), n->getScaleY()}; }, {1, 1}, {3, 2}, true, false},
        {"rotation skew",
         [](int i, const std::vector<float>& v) {
             auto* f = frameAt<RotationSkewFrame>(i);
             f->setSkewX(v[0]);
             f->setSkewY(v[1]);
             return f;
         },
         [](Node* n) { return std::vector<float>{n->getRotationSkewX(), n->getRotationSkewY()}; }, {0, 0}, {90, 45},
         true, false},
        {"anchor point",
         [](int i, const std::vector<float>& v) {
             auto* f = frameAt<AnchorPointFrame>(i);
             f->setAnchorPoint(Vec2(v[0], v[1]));
             return f;
         },
         [](Node* n) { return std::vector<float>{n->getAnchorPoint().x, n->getAnchorPoint().y}; }, {0, 0}, {1, 0.5f},
         true, false},
        {"colour",
         [](int i, const std::vector<float>& v) {
             auto* f = frameAt<ColorFrame>(i);
             f->setColor(Color3B(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2])));
             return f;
         },
         [](Node* n) {
             const Color3B& c = n->getColor();
             return std::vector<float>{float(c.r), float(c.g), float(c.b)};
         },
         {0, 100, 255}, {255, 0, 0}, true, true},
        {"alpha",
         [](int i, const std::vector<float>& v) {
             auto* f = frameAt<AlphaFrame>(i);
             f->setAlpha(static_cast<int>(v[0]));
             return f;
         },
         [](Node* n) { return std::vector<float>{float(n->getOpacity())}; }, {0}, {255}, true, true},
        {"visibility",
         [](int i, const std::vector<float>& v) {
             auto* f = frameAt<VisibleFrame>(i);
             f->setVisible(v[0] != 0);
             return f;
         },
         [](Node* n) { return std::vector<float>{n->isVisible() ? 1.0f : 0.0f}; }, {1}, {0}, false, true},
        {"z-order",
         [](int i, const std::vector<float>& v) {
             auto* f = frameAt<ZOrderFrame>(i);
             f->setZOrder(static_cast<int>(v[0]));
             return f;
         },
         [](Node* n) { return std::vector<float>{float(n->getLocalZOrder())}; }, {0}, {5}, false, true},
    };
}

/// What a frame kind shows at a frame between its frames at 0 and 20.
std::vector<float> expectedAt(const KindCase& kind, bool tween, int frame) {
    // From the second frame on the value is held, whether or not the kind tweens.
    if (frame >= 20) return kind.to;
    if (!tween || !kind.tweens) return kind.from;
    std::vector<float> values;
    for (size_t i = 0; i < kind.from.size(); ++i) {
        const float value = kind.from[i] + (kind.to[i] - kind.from[i]) * static_cast<float>(frame) / 20.0f;
        // Halves round away from zero: alpha at frame 10 is 255 * 10 / 20 = 127.5 and shows 128;
        // blue at frame 19 is 12.75 and shows 13.
        values.push_back(kind.integral ? std::round(value) : value);
    }
    return values;
}

void expectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // The fatal check leaves this helper before the loop could index past the shorter vector.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

class FrameKinds : public timelinetest::TimelineFixture {};

TEST_F(FrameKinds, EachKindShowsItsValuesAtChosenFramesWithAndWithoutTween) {
    for (const KindCase& kind : kinds()) {
        for (const bool tween : {true, false}) {
            SCOPED_TRACE(kind.name + (tween ? " tweened" : " held"));
            Frame* first = kind.make(0, kind.from);
            // The first frame's flag decides the stretch from 0 to 20; the second frame keeps its
            // default.
            first->setTween(tween);
            ActionTimeline* timeline = running(timelineOf(30, {track(node, {first, kind.make(20, kind.to)})}));
            timeline->gotoFrameAndPlay(0, false);
            int frame = 0;
            // Frame 0 takes no step and so checks what the play shows at once. 19 and 20 lie on
            // either side of the switch for held values, and 25 checks that the last value stays
            // while the 30-frame timeline still runs.
            for (const int check : {0, 10, 19, 20, 25}) {
                app.stepFrames(check - frame);
                frame = check;
                SCOPED_TRACE(testing::Message() << "frame " << frame);
                expectNear(kind.read(node), expectedAt(kind, tween, frame));
            }
            // The play stands at 25 of 30 and would go on driving the shared node during the next
            // case.
            node->stopAllActions();
        }
    }
}

TEST_F(FrameKinds, TrackBeforeItsFirstFrameShowsThatFrame) {
    ActionTimeline* timeline = running(
        timelineOf(30, {track(node, {positionAt(10, Vec2(50, 0)), positionAt(20, Vec2(150, 0))})}));
    timeline->gotoFrameAndPlay(0, false);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
    // Frame 15 is half way from 10 to 20, so x = 50 + (150 - 50) * 0.5 = 100.
    app.stepFrames(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(FrameKinds, TweenTypesFollowTheEditorTable) {
    struct Case {
        int tweenType;
        EaseCurve curve;
    };
    // 28 and -1 stand for types that have no curve of their own and are expected to move linearly.
    const Case cases[] = {{0, EaseCurve::LINEAR},          {1, EaseCurve::SINE_IN},
                          {6, EaseCurve::QUADRATIC_IN_OUT}, {14, EaseCurve::QUINTIC_OUT},
                          {18, EaseCurve::EXPONENTIAL_IN_OUT}, {21, EaseCurve::CIRCLE_IN_OUT},
                          {22, EaseCurve::ELASTIC_IN},     {23, EaseCurve::BACK_OUT},
                          {24, EaseCurve::BACK_IN_OUT},    {25, EaseCurve::BOUNCE_IN},
                          {27, EaseCurve::BOUNCE_IN_OUT},  {28, EaseCurve::LINEAR},
                          {-1, EaseCurve::LINEAR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tweenType);
        PositionFrame* first = positionAt(0, Vec2(0, 0));
        first->setTweenType(c.tweenType);
        ActionTimeline* timeline = running(timelineOf(20, {track(node, {first, positionAt(20, Vec2(100, 0))})}));
        timeline->gotoFrameAndPlay(0, false);
        // 7 of 20 frames is a progress of 0.35. Half way would tell less, since symmetric in-out
        // curves pass through the same 0.5 as a straight line; here quadratic in-out gives 2 *
        // 0.35 * 0.35 = 0.245, an x of 24.5.
        app.stepFrames(7);
        EXPECT_NEAR(node->getPositionX(), 100.0f * easeValue(c.curve, 0.35f, easeDefaultParameter(c.curve)), 1e-3f);
        node->stopAllActions();
    }
}

TEST_F(FrameKinds, EasingPointsGiveABezierCurveOfProgressOverTime) {
    struct Case {
        const char* name;
        std::vector<float> points;
        float atHalf;  // x at the half-way frame
    };
    const float nan = std::nanf("");
    // Eight values are four control points as x, y pairs, with x the time and y the progress. For
    // "ease in" the curve parameter must first be solved from time: x is 0.5 at a parameter of
    // about 0.374, where y is 0.3153. "Ease out" mirrors it, 100 - 31.53 = 68.47. Lists that make
    // no usable curve fall back to the tween type, here linear.
    const Case cases[] = {
        {"straight", {0, 0, 1.0f / 3, 1.0f / 3, 2.0f / 3, 2.0f / 3, 1, 1}, 50.0f},
        {"ease in", {0, 0, 0.42f, 0, 1, 1, 1, 1}, 31.53f},
        {"ease out", {0, 0, 0, 0, 0.58f, 1, 1, 1}, 68.47f},
        {"one point leaves the tween type", {0.5f, 0.9f}, 50.0f},
        {"broken", {0, 0, nan, nan, 1, 1}, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PositionFrame* first = positionAt(0, Vec2(0, 0));
        first->setEasingParams(c.points);
        ActionTimeline* timeline = running(timelineOf(20, {track(node, {first, positionAt(20, Vec2(100, 0))})}));
        timeline->gotoFrameAndPlay(0, false);
        app.stepFrames(10);
        EXPECT_NEAR(node->getPositionX(), c.atHalf, 0.1f);
        node->stopAllActions();
    }
}

TEST_F(FrameKinds, OvershootingEasingMovesFreelyButKeepsByteValuesInRange) {
    PositionFrame* move = positionAt(0, Vec2(0, 0));
    move->setTweenType(23);  // back out peaks above 1
    AlphaFrame* fade = frameAt<AlphaFrame>(0);
    fade->setAlpha(0);
    fade->setTweenType(23);
    AlphaFrame* opaque = frameAt<AlphaFrame>(20);
    opaque->setAlpha(255);
    ActionTimeline* timeline = running(
        timelineOf(20, {track(node, {move, positionAt(20, Vec2(100, 0))}), track(node, {fade, opaque})}));
    timeline->gotoFrameAndPlay(0, false);
    // Frame 13 is a progress of 0.65, where the curve is past its target. An x above 105 means a
    // factor above 1.05, so the unclamped alpha would exceed 267; cut to a byte without clamping,
    // it would wrap to a small number.
    app.stepFrames(13);
    EXPECT_GT(node->getPositionX(), 105.0f);
    EXPECT_EQ(node->getOpacity(), 255);
}

}  // namespace
