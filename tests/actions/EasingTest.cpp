/*
 * Samples the easing curves at fixed progress values and compares them with known numbers. A probe
 * action records the progress that an ease passes on, which lets the tests read a curve from one
 * manual update instead of stepping frames. The tween-number table is checked twice, through the
 * fixed ease classes and through the curve chosen at run time, so the two must agree. The other
 * tests cover cloning and reversing, curves outside the table, and an eased move run frame by
 * frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ActionFixture.h"
#include "engine/actions/Actions.h"
#include "timeline/TweenEasing.h"

using namespace engine;

namespace {

/// Records the progress it is given.
class ProgressProbe : public ActionInterval {
public:
    static ProgressProbe* create() {
        auto* probe = new ProgressProbe();
        return autoreleaseIfInitialised(probe, probe->initWithDuration(1));
    }
    void update(float t) override { last = t; }
    ProgressProbe* clone() const override { return create(); }
    ProgressProbe* reverse() const override { return create(); }
    // The value -1 marks a probe that has had no update. No expected sample comes near it, even
    // though some curves dip slightly below 0.
    float last = -1.0f;
};

// One row of the tween table: a function that wraps an action in the fixed ease, and the progress
// expected at 0.3 and 0.7. Storing a function lets every sample start from a newly made ease.
struct Curve {
    int tweenType;  ///< the layout format's tween number
    std::function<ActionInterval*(ActionInterval*)> ease;
    float at03;
    float at07;
};

class Easing : public actiontest::ActionFixture {
protected:
    float valueAt(const std::function<ActionInterval*(ActionInterval*)>& ease, float t) {
        // The probe pointer is kept here because the result need not be a wrapper: for tween 0 the
        // function returns the probe itself, and there is no inner action to ask for.
        ProgressProbe* probe = ProgressProbe::create();
        ActionInterval* eased = ease(probe);
        // No frame passes between start and stop, so the reading depends on t alone.
        eased->startWithTarget(node);
        eased->update(t);
        eased->stop();
        return probe->last;
    }
};

}  // namespace

TEST_F(Easing, TweenCurvesStartAtZeroEndAtOneAndPassTheirSampleValues) {
    // The rows can be checked by hand. Quadratic in at 0.7 is 0.49, so quadratic out at 0.3 is 1 -
    // 0.49 = 0.51. An in-out curve squeezes the in curve into the first half: at 0.3 it is 0.6
    // squared, halved, or 0.18, and at 0.7 it is 1 - 0.18 = 0.82. Exponential in at 0.3 is 2 to
    // the power -7, or 0.0078125.
    const std::vector<Curve> curves = {
        {0, [](ActionInterval* a) { return a; }, 0.3f, 0.7f},
        {1, [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.108993f, 0.546010f},
        {2, [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.453990f, 0.891007f},
        {3, [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.206107f, 0.793893f},
        {4, [](ActionInterval* a) { return EaseQuadraticActionIn::create(a); }, 0.09f, 0.49f},
        {5, [](ActionInterval* a) { return EaseQuadraticActionOut::create(a); }, 0.51f, 0.91f},
        {6, [](ActionInterval* a) { return EaseQuadraticActionInOut::create(a); }, 0.18f, 0.82f},
        {7, [](ActionInterval* a) { return EaseCubicActionIn::create(a); }, 0.027f, 0.343f},
        {8, [](ActionInterval* a) { return EaseCubicActionOut::create(a); }, 0.657f, 0.973f},
        {9, [](ActionInterval* a) { return EaseCubicActionInOut::create(a); }, 0.108f, 0.892f},
        {10, [](ActionInterval* a) { return EaseQuarticActionIn::create(a); }, 0.0081f, 0.2401f},
        {11, [](ActionInterval* a) { return EaseQuarticActionOut::create(a); }, 0.7599f, 0.9919f},
        {12, [](ActionInterval* a) { return EaseQuarticActionInOut::create(a); }, 0.0648f, 0.9352f},
        {13, [](ActionInterval* a) { return EaseQuinticActionIn::create(a); }, 0.00243f, 0.16807f},
        {14, [](ActionInterval* a) { return EaseQuinticActionOut::create(a); }, 0.83193f, 0.99757f},
        {15, [](ActionInterval* a) { return EaseQuinticActionInOut::create(a); }, 0.03888f, 0.96112f},
        {16, [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.0078125f, 0.125f},
        {17, [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.875f, 0.9921875f},
        {18, [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.03125f, 0.96875f},
        {19, [](ActionInterval* a) { return EaseCircleActionIn::create(a); }, 0.046061f, 0.285857f},
        {20, [](ActionInterval* a) { return EaseCircleActionOut::create(a); }, 0.714143f, 0.953939f},
        {21, [](ActionInterval* a) { return EaseCircleActionInOut::create(a); }, 0.1f, 0.9f},
        {22, [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.003906f, 0.125f},
        {23, [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.907132f, 1.080200f},
        {24, [](ActionInterval* a) { return EaseBackInOut::create(a); }, -0.078833f, 1.078833f},
        {25, [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.069375f, 0.319375f},
        {26, [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.680625f, 0.930625f},
        {27, [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.045f, 0.955f},
    };
    for (const Curve& c : curves) {
        SCOPED_TRACE(c.tweenType);
        // Both ends are held to a tighter tolerance than the samples, since an error there would
        // show as a jump when an action starts or ends.
        EXPECT_NEAR(valueAt(c.ease, 0.0f), 0.0f, 1e-6);
        EXPECT_NEAR(valueAt(c.ease, 1.0f), 1.0f, 1e-6);
        EXPECT_NEAR(valueAt(c.ease, 0.3f), c.at03, 1e-5);
        EXPECT_NEAR(valueAt(c.ease, 0.7f), c.at07, 1e-5);
        // Gives the run-time curve the same shape as the table's functions, so valueAt can sample
        // either. It refers to the current row and is used within this pass of the loop.
        const auto byTweenType = [&c](ActionInterval* a) {
            return EaseCurveAction::create(a, timeline::easeCurveForTweenType(c.tweenType));
        };
        EXPECT_NEAR(valueAt(byTweenType, 0.3f), c.at03, 1e-5) << "the curve chosen at run time";
        EXPECT_NEAR(valueAt(byTweenType, 0.7f), c.at07, 1e-5) << "the curve chosen at run time";
    }
    EXPECT_EQ(EaseCurveAction::create(nullptr, EaseCurve::SINE_IN), nullptr);
}

TEST_F(Easing, ACurveChosenAtRunTimeClonesWithItsParameterAndReversesIntoTheBackwardCurve) {
    EaseCurveAction* elastic = EaseCurveAction::create(ProgressProbe::create(), EaseCurve::ELASTIC_OUT, 0.45f);
    EaseCurveAction* copy = elastic->clone();
    ASSERT_NE(copy, nullptr);
    // A shared inner action would be started and updated by both eases.
    EXPECT_NE(copy->getInnerAction(), elastic->getInnerAction());
    EXPECT_EQ(copy->getCurve(), EaseCurve::ELASTIC_OUT);
    EXPECT_FLOAT_EQ(copy->getParameter(), 0.45f);
    EXPECT_EQ(elastic->reverse()->getCurve(), EaseCurve::ELASTIC_IN);

    node->setPosition(0, 0);
    // Reversing swaps two things at once: the move becomes -100 and the curve turns into its
    // backward partner.
    EaseCurveAction* backwards = EaseCurveAction::create(MoveBy::create(1, Vec2(100, 0)), EaseCurve::SINE_IN)->reverse();
    ASSERT_NE(backwards, nullptr);
    node->runAction(backwards);
    // 30 frames are half of the 1 s move, where sine out gives sin(45°) = 0.7071.
    app.stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), -70.7107f, 1e-3) << "played backwards, sine in becomes sine out";
    app.stepFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), -100.0f);
    // The ease can be reversed but the move-to inside cannot, and the null is passed on.
    EXPECT_EQ(EaseCurveAction::create(MoveTo::create(1, Vec2(1, 1)), EaseCurve::BOUNCE_IN)->reverse(), nullptr)
        << "move-to has no reverse";
}

TEST_F(Easing, RateAndRemainingCurves) {
    struct Sample {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> ease;
        float t;
        float expected;
    };
    // A rate is an exponent. Rate 3 gives 0.3 cubed = 0.027 for ease in, the cube root of 0.3 =
    // 0.669433 for ease out, and 0.6 cubed, halved = 0.108 for the first half of in-out. Back in
    // is negative at 0.3 because it first pulls away from the target. Elastic out there is 1 - 2
    // to the power -3 = 0.875.
    const std::vector<Sample> samples = {
        {"ease in, rate 1", [](ActionInterval* a) { return EaseIn::create(a, 1); }, 0.3f, 0.3f},
        {"ease in, rate 3", [](ActionInterval* a) { return EaseIn::create(a, 3); }, 0.3f, 0.027f},
        {"ease out, rate 3", [](ActionInterval* a) { return EaseOut::create(a, 3); }, 0.3f, 0.669433f},
        {"ease in-out, rate 3", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, 0.3f, 0.108f},
        {"ease in-out, rate 3, second half", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, 0.7f,
         0.892f},
        {"back in", [](ActionInterval* a) { return EaseBackIn::create(a); }, 0.3f, -0.0802f},
        {"elastic out", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.3f, 0.875f},
        {"elastic in-out", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0.5f, 0.5f},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.name);
        EXPECT_NEAR(valueAt(s.ease, s.t), s.expected, 1e-5);
        // Overshooting and swinging curves must also land on 1, or the eased action would stop
        // short of its target.
        EXPECT_NEAR(valueAt(s.ease, 1.0f), 1.0f, 1e-6);
    }
}

TEST_F(Easing, EasedActionKeepsTheInnerDurationAndFrameTiming) {
    ActionInterval* eased = EaseQuadraticActionIn::create(MoveBy::create(0.5f, Vec2(100, 0)));
    // An ease bends the progress within the duration and does not stretch it.
    EXPECT_EQ(eased->getDuration(), 0.5f);
    node->setPosition(0, 0);
    node->runAction(eased);
    app.stepFrames(15);
    // 15 of 30 frames are progress 0.5, which quadratic in turns into 0.25, so the node has
    // covered 25 of 100.
    EXPECT_NEAR(node->getPositionX(), 25.0f, 1e-3);
    app.stepFrames(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
    // The action must end on frame 30 itself, without needing an extra frame.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}
