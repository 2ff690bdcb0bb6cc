/*
 * Moves streaks by hand or by actions, steps frames, and checks the points they hold and the
 * pixels they draw. The fixture first writes a white texture, since creation gives null without
 * one. `ProbeStreak` exposes the protected point count, capacity and fade states, so a test can
 * follow single points as they age.
 */
#include <algorithm>

#include "base/Log.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/MotionStreak.h"
#include "NodesFixture.h"

using namespace engine;
using namespace nodetest;

namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr const char* kStreakTexture = "game/03_minigames/p011/streak.png";

/// A streak whose point state a subclass may reach, as the game's own streak subclass does.
class ProbeStreak : public MotionStreak {
public:
    static ProbeStreak* create(float fade, float minSeg, float stroke) {
        auto* streak = new ProbeStreak();
        // `initWithFade` runs while the arguments are evaluated, so the helper receives the new
        // object together with the outcome of its initialisation.
        return autoreleaseIfInitialised(streak, streak->initWithFade(fade, minSeg, stroke, Color3B::WHITE, kStreakTexture));
    }
    unsigned int points() const { return pointCount_; }
    unsigned int room() const { return maxPoints_; }
    float state(unsigned int i) const { return pointState_[i]; }
    void zeroStates() { std::fill(pointState_.begin(), pointState_.end(), 0.0f); }
};

class MotionStreakTest : public NodeSceneTest {
protected:
    void SetUp() override {
        NodeSceneTest::SetUp();
        app.writeAsset(kStreakTexture, testsupport::encodePng(testsupport::Pixels::filled(8, 8, 255, 255, 255, 255)));
    }

    ProbeStreak* addStreak(float fade, float minSeg, float stroke) {
        ProbeStreak* streak = ProbeStreak::create(fade, minSeg, stroke);
        scene->addChild(streak, 500);
        return streak;
    }

    /// Moves the streak in equal steps, one frame each.
    void sweep(MotionStreak* streak, const Vec2& from, const Vec2& to, int frames) {
        // The bound is inclusive, so `frames` steps give `frames + 1` positions: from x = 100 to
        // 130 in 3 steps the streak stands at 100, 110, 120 and 130. `frames` must be above zero,
        // as it is the divisor.
        for (int i = 0; i <= frames; ++i) {
            streak->setPosition(from.lerp(to, static_cast<float>(i) / static_cast<float>(frames)));
            app.stepFrames(1);
        }
    }
};

}  // namespace

TEST_F(MotionStreakTest, CreationNeedsTheTexture) {
    setLogToStderr(false);
    EXPECT_EQ(MotionStreak::create(0.1f, 2, 7, Color3B::WHITE, "game/none.png"), nullptr);
    EXPECT_EQ(MotionStreak::create(0.1f, 2, 7, Color3B::WHITE, static_cast<Texture2D*>(nullptr)), nullptr);
    setLogToStderr(true);
    ProbeStreak* streak = ProbeStreak::create(0.1f, 2, 7);
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->room(), 8u) << "fade x 60 + 2";
    // 0.2 x 60 + 2 = 14; the different segment length and stroke do not enter into it.
    EXPECT_EQ(ProbeStreak::create(0.2f, 0.05f, 20)->room(), 14u);
}

TEST_F(MotionStreakTest, APointIsAddedOnceTheMinimumSegmentIsCovered) {
    ProbeStreak* streak = addStreak(1.0f, 2, 7);
    app.stepFrames(2);
    EXPECT_EQ(streak->points(), 0u) << "nothing before a position is set";
    streak->setPosition(100, 100);
    app.stepFrames(1);
    EXPECT_EQ(streak->points(), 1u);
    EXPECT_EQ(streak->getPosition(), Vec2(100, 100));
    streak->setPosition(101, 100);
    app.stepFrames(1);
    EXPECT_EQ(streak->points(), 1u) << "1 point is less than the minimum segment";
    // x = 103 is 3 points from the last stored point at x = 100, which passes the minimum of 2.
    streak->setPositionX(103);
    app.stepFrames(1);
    EXPECT_EQ(streak->points(), 2u);
    streak->reset();
    EXPECT_EQ(streak->points(), 0u);
}

TEST_F(MotionStreakTest, PointsFadeOverTheFadeTime) {
    ProbeStreak* streak = addStreak(0.5f, 2, 7);
    sweep(streak, Vec2(100, 100), Vec2(130, 100), 3);
    ASSERT_EQ(streak->points(), 4u);
    // The first point has already aged during the sweep, so the test measures its drop from here
    // and not from a full state.
    const float first = streak->state(0);
    // 0.25 s is half of the 0.5 s fade, hence a drop of 0.5. A single 1/60 s frame would change
    // the state by about 0.033, which the tolerance of 0.04 covers.
    app.step(0.25);
    EXPECT_NEAR(streak->state(0), first - 0.5f, 0.04f);
    // Together 0.55 s have passed since the sweep, longer than the fade time.
    app.step(0.3);
    EXPECT_LE(streak->points(), 1u) << "only the point at the resting head is left";
    streak->zeroStates();
    app.stepFrames(1);
    EXPECT_LE(streak->points(), 1u) << "zeroed states count as faded";
}

TEST_F(MotionStreakTest, DrawsATexturedRibbonThatFades) {
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast mode" : "rebuilt at every update");
        ProbeStreak* streak = addStreak(0.3f, 2, 20);
        streak->setFastMode(fast);
        sweep(streak, Vec2(100, 300), Vec2(300, 300), 10);
        // The sweep covers 20 points a frame, so the head passed x = 250 about 2.5 frames ago. At
        // 60 frames a second that is roughly 14% of the 0.3 s fade, or 35 of 255 levels, within
        // the tolerance of 60.
        EXPECT_TRUE(near(app.pixelAt(Vec2(250, 300)), texturetest::kWhite, 60));
        // A stroke of 20 around y = 300 reaches 10 points to each side, to y = 310.
        EXPECT_TRUE(near(app.pixelAt(Vec2(250, 330)), kBlack)) << "outside the stroke";
        app.step(0.4);
        EXPECT_TRUE(near(app.pixelAt(Vec2(250, 300)), kBlack)) << "faded";
        streak->removeFromParent();
    }
}

TEST_F(MotionStreakTest, RunsTheHintActionsToTheEnd) {
    ProbeStreak* streak = addStreak(0.2f, 0.05f, 20);
    streak->retain();  // to look at it after it removed itself
    streak->setPosition(100, 100);
    streak->runAction(Sequence::create(EaseIn::create(MoveTo::create(0.3f, Vec2(400, 100)), 3.0f),
                                       CallFunc::create([streak] { streak->reset(); }), RemoveSelf::create()));
    app.step(0.15);
    EXPECT_GT(streak->points(), 2u);
    // Halfway through, a steady move would be at x = 250. Eased with a rate of 3 it has covered
    // about 0.5 cubed = 0.125 of the way, near x = 137.
    EXPECT_LT(streak->getPosition().x, 250.0f) << "eased in";
    app.step(0.3);
    EXPECT_EQ(streak->getParent(), nullptr);
    EXPECT_EQ(streak->points(), 0u) << "reset before the removal";
    streak->release();
}
