/*
 * Checks the ease whose curve is picked by a run-time value against the known results of the fixed
 * eases. A probe action inside the ease stores the progress it receives, so the curve can be read
 * directly without moving a node. Further checks cover cloning, reversing and the null results.
 */
#include <gtest/gtest.h>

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
    // Starts at -1, far from the sampled curve values, so a probe that was never updated shows up
    // as a failure.
    float last = -1.0f;
};

class EaseCurveActionTest : public actiontest::ActionFixture {
protected:
    /// The progress the probe under the ease receives at t.
    float valueAt(ActionEase* ease, float t) {
        // Drives the ease by hand with a single update and no frames. The inner action must be a
        // ProgressProbe, since the cast is unchecked.
        ease->startWithTarget(node);
        ease->update(t);
        const float value = static_cast<ProgressProbe*>(ease->getInnerAction())->last;
        ease->stop();
        return value;
    }
};

}  // namespace

TEST_F(EaseCurveActionTest, EasesAsTheFixedEaseOfTheTweenTypesCurve) {
    struct Case {
        int tweenType;
        float at03;
        float at07;
    };
    // Values of the fixed eases: 22 elastic in, 23 back out, 24 back in-out, 25-27 bounce in, out, in-out.
    const Case cases[] = {{0, 0.3f, 0.7f},           {1, 0.108993f, 0.546010f},  {22, -0.003906f, 0.125f},
                          {23, 0.907132f, 1.080200f}, {24, -0.078833f, 1.078833f}, {25, 0.069375f, 0.319375f},
                          {26, 0.680625f, 0.930625f}, {27, 0.045f, 0.955f}};
    // The samples mirror each other: bounce in at 0.3 is 1 minus bounce out at 0.7, or 1 -
    // 0.930625 = 0.069375.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tweenType);
        EaseCurveAction* ease = EaseCurveAction::create(ProgressProbe::create(), timeline::easeCurveForTweenType(c.tweenType));
        ASSERT_NE(ease, nullptr);
        EXPECT_NEAR(valueAt(ease, 0.3f), c.at03, 1e-5);
        EXPECT_NEAR(valueAt(ease, 0.7f), c.at07, 1e-5);
        EXPECT_NEAR(valueAt(ease, 1.0f), 1.0f, 1e-6);
    }
    EXPECT_EQ(EaseCurveAction::create(nullptr, EaseCurve::SINE_IN), nullptr);
}

TEST_F(EaseCurveActionTest, CloneKeepsCurveAndParameterAndReversePlaysItBackwards) {
    EaseCurveAction* elastic = EaseCurveAction::create(ProgressProbe::create(), EaseCurve::ELASTIC_OUT, 0.45f);
    EaseCurveAction* copy = elastic->clone();
    ASSERT_NE(copy, nullptr);
    // The copy needs an inner action of its own, or the two eases would write their progress into
    // the same probe.
    EXPECT_NE(copy->getInnerAction(), elastic->getInnerAction());
    EXPECT_EQ(copy->getCurve(), EaseCurve::ELASTIC_OUT);
    EXPECT_FLOAT_EQ(copy->getParameter(), 0.45f);
    // Comparing with the fixed ease shows that the copied parameter shapes the curve and is not
    // merely stored.
    EXPECT_NEAR(valueAt(copy, 0.3f), valueAt(EaseElasticOut::create(ProgressProbe::create(), 0.45f), 0.3f), 1e-6);
    EXPECT_EQ(elastic->reverse()->getCurve(), EaseCurve::ELASTIC_IN);

    node->setPosition(0, 0);
    EaseCurveAction* backwards = EaseCurveAction::create(MoveBy::create(1, Vec2(100, 0)), EaseCurve::SINE_IN)->reverse();
    ASSERT_NE(backwards, nullptr);
    node->runAction(backwards);
    // Half way, sine out gives 0.7071 of the reversed distance of -100.
    app.stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), -70.7107f, 1e-3) << "played backwards, sine in becomes sine out";
    app.stepFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), -100.0f);

    // The reverse needs the inner action's reverse, so a null there makes the whole result null.
    EXPECT_EQ(EaseCurveAction::create(MoveTo::create(1, Vec2(1, 1)), EaseCurve::BOUNCE_IN)->reverse(), nullptr)
        << "move-to has no reverse";
}
