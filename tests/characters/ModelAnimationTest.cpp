// Named animations, the automatic animations while idling and the delayed switches of both reactions.

#include "characters/ModelFixture.h"

#include "engine/actions/InstantActions.h"
#include "framework/GXSkeletonAnimation.h"

using modeltest::ModelScene;

namespace {

const engine::Vec2 kBody(400, 300);

// Each test gets a fresh scene with the heroine in it. Her files are written before addModel,
// which builds her from them, and one frame is stepped so that her skeleton is running when the
// test begins. A failed assert in SetUp keeps the test body from running, so the tests use model
// without a null check.
class ModelAnimationTest : public ModelScene {
protected:
    void SetUp() override {
        ModelScene::SetUp();
        modeltest::writeHeroine(app);
        model = addModel(0);
        ASSERT_NE(model, nullptr);
        app.stepFrames(1);
    }
    std::string current() const { return model->getSkeleton()->getAnimationName(0); }

    Model* model = nullptr;
};

// The steps add up to 1.8, 2.1 and 3.2 s. The idle loop therefore ends between 1.8 and 2.1 s, and
// the animation that replaces it is over by 3.2 s. The interval of 13 s does not hold back this
// first one.
TEST_F(ModelAnimationTest, FirstAutomaticAnimationComesAtTheFirstIdleLoopEnd) {
    model->setAutoAnimationFromConfig();
    model->setAutoAnimationEnable(true, 0.0f, 13.0f);
    app.step(1.8);
    EXPECT_EQ(current(), "aniIdle");
    app.step(0.3);
    // Only a change away from the idle is checked, so the test holds whichever configured
    // animation is picked.
    EXPECT_NE(current(), "aniIdle");
    // It plays once and the idle follows.
    app.step(1.1);
    EXPECT_EQ(current(), "aniIdle");
}

TEST_F(ModelAnimationTest, NoAutomaticAnimationWithinTheIntervalAfterATap) {
    model->setAutoAnimationFromConfig();
    model->setAutoAnimationEnable(true, 0.0f, 13.0f);
    // Asking again for what is on keeps the interval of 13 s.
    model->setAutoAnimationEnable(true, 0.0f, 1.0f);
    model->setClickAnimationFromConfig();
    model->setClickAnimationEnable(true, 0.0f);
    // The tap switch lands on a frame even with a delay of 0, so a tap sent before this frame
    // would find it still off.
    app.stepFrames(1);
    app.tap(kBody);
    app.stepFrames(1);
    EXPECT_EQ(current(), "aniHair");
    // The tap animation lasts 1 s; the interval runs from its end.
    app.step(1.1);
    // The first step leaves about 0.1 s past the end of the tap animation, and 25 halves bring
    // that to about 12.6 s, still inside the interval of 13 s. The assert stops at the first half
    // second that goes wrong.
    for (int half = 0; half < 25; ++half) {
        app.step(0.5);
        ASSERT_EQ(current(), "aniIdle") << "at " << half * 0.5 << " s after the tap animation";
    }
    // This reaches about 14.1 s after the tap animation, past the 13 s and with room for the
    // running idle loop to end.
    app.step(1.5);
    EXPECT_NE(current(), "aniIdle");
}

TEST_F(ModelAnimationTest, SwitchDelays) {
    // The automatic switch lands at once below 0.01 s; the tap switch always waits for a frame.
    model->setAutoAnimationEnable(true, 0.005f, 13.0f);
    EXPECT_EQ(model->getSkeleton()->getActionByTag(Model::kTagAutoAnimationSwitch), nullptr);
    // A delay of 0.5 s leaves a tagged action on the skeleton until it has run. Looking that
    // action up by its tag is how the test tells a pending switch from one that has landed.
    model->setAutoAnimationEnable(false, 0.5f, 13.0f);
    EXPECT_NE(model->getSkeleton()->getActionByTag(Model::kTagAutoAnimationSwitch), nullptr);
    model->setClickAnimationEnable(true, 0.0f);
    EXPECT_NE(model->getSkeleton()->getActionByTag(Model::kTagClickAnimationSwitch), nullptr);
    app.stepFrames(1);
    EXPECT_EQ(model->getSkeleton()->getActionByTag(Model::kTagClickAnimationSwitch), nullptr);
    app.step(0.5);
    EXPECT_EQ(model->getSkeleton()->getActionByTag(Model::kTagAutoAnimationSwitch), nullptr);
}

// Both switches are pending when everything is stopped. The wait of 2.2 s passes the first idle
// loop end, where a surviving automatic switch would show, and the tap afterwards would start a
// tap animation if the other switch had survived.
TEST_F(ModelAnimationTest, StoppingCancelsPendingSwitches) {
    model->setAutoAnimationFromConfig();
    model->setClickAnimationFromConfig();
    model->setAutoAnimationEnable(true, 0.5f, 13.0f);
    model->setClickAnimationEnable(true, 0.0f);
    model->stopAllAnimation();
    model->getSkeleton()->playAnimation("aniIdle", true, 0);
    app.step(2.2);
    EXPECT_EQ(current(), "aniIdle");
    app.tap(kBody);
    app.stepFrames(1);
    EXPECT_EQ(current(), "aniIdle");
}

TEST_F(ModelAnimationTest, NamedAnimations) {
    int done = 0;
    model->playSkeletonAniSad(false);
    app.stepFrames(1);
    EXPECT_EQ(current(), "aniSad");
    // Not forced and not idling: nothing.
    model->playSpecialAnimation("aniWow", false);
    app.stepFrames(1);
    EXPECT_EQ(current(), "aniSad");
    // The sad animation is over after 1 s and the idle follows by itself, unlike after the smile
    // below.
    app.step(1.1);
    EXPECT_EQ(current(), "aniIdle");

    // The two callbacks add 1 and 10, so the total tells which of them ran: 1 means the first
    // alone, 11 would mean both.
    model->playSkeletonAniSmile(false, engine::CallFunc::create([&done] { ++done; }));
    app.stepFrames(1);
    EXPECT_EQ(current(), "aniSmile");
    // Already smiling: the second one is refused.
    model->playSkeletonAniSmile(false, engine::CallFunc::create([&done] { done += 10; }));
    app.step(1.1);
    EXPECT_EQ(done, 1);
    // No idle follows a smile.
    EXPECT_EQ(current(), "aniSmile");

    // Forced, so it starts although the smile is still the current animation. It also brings the
    // idle back, which the smile did not.
    model->playSpecialAnimation("aniWow", true);
    app.step(1.1);
    EXPECT_EQ(current(), "aniIdle");
    model->playSkeletonAniWalk(false);
    app.stepFrames(1);
    EXPECT_EQ(current(), "aniWalk");
    model->playSkeletonAniIdle();
    app.stepFrames(1);
    EXPECT_EQ(current(), "aniIdle");
}

TEST_F(ModelAnimationTest, OneClickAnimationFromConfig) {
    int done = 0;
    // Without a list, done runs at once.
    model->playAnimationOnceFromConfig(false, [&done] { ++done; });
    EXPECT_EQ(done, 1);

    // With a list loaded, done waits for the end of the animation: the count is still 1 a frame
    // after the start and becomes 2 within 1.1 s.
    model->setClickAnimationFromConfig();
    model->playAnimationOnceFromConfig(false, [&done] { ++done; });
    app.stepFrames(1);
    EXPECT_EQ(current(), "aniSmile");
    EXPECT_EQ(done, 1);
    app.step(1.1);
    EXPECT_EQ(done, 2);

    model->getSkeleton()->playAnimation("aniIdle", true, 0);
    app.stepFrames(1);
    // With true the model is idling 1.1 s later and done has not been called, so a caller cannot
    // wait for done in this mode.
    model->playAnimationOnceFromConfig(true, [&done] { ++done; });
    app.step(1.1);
    EXPECT_EQ(current(), "aniIdle");
    EXPECT_EQ(done, 2);
}

}  // namespace
