/*
 * Checks which part of a picture a progress timer shows for a given percentage, as a bar and as a
 * radial sweep. Each test puts a white 100 x 100 picture on a black scene, sets the percentage
 * directly or through an action, steps the app and reads pixels on both sides of the expected
 * border.
 */
#include "engine/actions/ProgressTo.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "NodesFixture.h"

using namespace engine;
using namespace nodetest;

namespace {

constexpr Rgba kBlack{0, 0, 0, 255};

class ProgressTimerTest : public NodeSceneTest {
protected:
    /// A bar or radial timer on a white 100 x 100 picture, centred on (300, 300).
    ProgressTimer* addTimer(ProgressTimer::Type type) {
        ProgressTimer* timer = ProgressTimer::create(Sprite::create(writePng("white.png", testsupport::Pixels::filled(100, 100, 255, 255, 255, 255))));
        timer->setType(type);
        timer->setPosition(300, 300);
        scene->addChild(timer);
        return timer;
    }
};

}  // namespace

TEST_F(ProgressTimerTest, BarFillsFromTheMidpointAlongTheChangeRate) {
    // The picture spans 250 to 350 on both axes, so at 50 % the border runs through 300 and the
    // samples lie 30 to either side of it. The rate picks the axis that grows, and the midpoint
    // the side it grows from.
    const struct {
        const char* name;
        Vec2 midpoint, rate;
        Vec2 filled, empty;
    } cases[] = {
        {"upwards from the bottom", Vec2(0, 0), Vec2(0, 1), Vec2(300, 270), Vec2(300, 330)},
        {"upwards from the bottom centre", Vec2(0.5f, 0), Vec2(0, 1), Vec2(260, 270), Vec2(260, 330)},
        {"left to right", Vec2(0, 0), Vec2(1, 0), Vec2(270, 330), Vec2(330, 330)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressTimer* timer = addTimer(ProgressTimer::Type::BAR);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(50);
        app.stepFrames(1);
        EXPECT_TRUE(near(app.pixelAt(c.filled), texturetest::kWhite));
        EXPECT_TRUE(near(app.pixelAt(c.empty), kBlack));
        // The next case puts its timer in the same place, where this one's filled half would show
        // through the empty half.
        timer->removeFromParent();
    }
}

TEST_F(ProgressTimerTest, PercentageClampsAndDrivesTheFill) {
    ProgressTimer* timer = addTimer(ProgressTimer::Type::BAR);
    timer->setMidpoint(Vec2(0, 0));
    timer->setBarChangeRate(Vec2(1, 0));
    EXPECT_EQ(timer->getContentSize(), Size(100, 100));
    const struct {
        float set, read;
    } cases[] = {{-5, 0}, {150, 100}, {30, 30}};
    for (const auto& c : cases) {
        timer->setPercentage(c.set);
        EXPECT_EQ(timer->getPercentage(), c.read) << c.set;
    }
    timer->setPercentage(0);
    app.stepFrames(1);
    // The samples at x = 252 and 348 sit 2 inside the picture's left and right edges, so even a
    // thin sliver left over at 0 % or lacking at 100 % would show.
    EXPECT_TRUE(near(app.pixelAt(Vec2(252, 300)), kBlack)) << "nothing at 0 %";
    timer->setPercentage(100);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(348, 300)), texturetest::kWhite)) << "everything at 100 %";

    timer->setPercentage(0);
    timer->runAction(ProgressTo::create(1.0f, 80.0f));
    app.step(0.5);
    EXPECT_NEAR(timer->getPercentage(), 40.0f, 2.0f);
    // This brings the action to 1.1 s, past its one second, so the value has to end on the target
    // itself, not near it or beyond it.
    app.step(0.6);
    EXPECT_EQ(timer->getPercentage(), 80.0f);
}

TEST_F(ProgressTimerTest, RadialFillsClockwiseFromTwelve) {
    ProgressTimer* timer = addTimer(ProgressTimer::Type::RADIAL);
    timer->setPercentage(25);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(330, 330)), texturetest::kWhite)) << "top right quarter";
    EXPECT_TRUE(near(app.pixelAt(Vec2(330, 270)), kBlack));
    EXPECT_TRUE(near(app.pixelAt(Vec2(270, 330)), kBlack));
    // 75 % is 270 degrees clockwise from twelve: top right, bottom right and bottom left are
    // filled, and the last quarter, top left, stays empty.
    timer->setPercentage(75);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(270, 270)), texturetest::kWhite)) << "bottom left";
    EXPECT_TRUE(near(app.pixelAt(Vec2(270, 330)), kBlack)) << "top left still empty";
}
