// Camera moves of the restaurant strip and the input blocker.
#include "P050Fixture.h"

#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"

namespace restauranttest {
namespace {

// Starts each test with the scene at x = -1500 and clicks allowed. Tests move the camera, step the
// clock and compare the scene's x; a positive distance moves the scene to the left. Counted taps
// tell whether the input blocker lets touches through.
class P050CameraTest : public P050Test {
protected:
    void SetUp() override {
        page = enter();
        page->setCanClick(true);
        page->setX(-1500);
        // A tap target over the whole strip, below the input blocker.
        target = engine::createAutoreleased<GXLayer>();
        target->setContentSize(engine::Size(P050::kStripWidth, P050::kStripHeight));
        // Lets the same touch go on to the page, so one finger can both count as a tap here and
        // stop a camera move there.
        target->setTouchSwallowsTouches(false);
        target->setOnClick([this](engine::Node*, GXTouchEvent*) { ++taps; });
        page->_sceneJson->addChild(target, 900);
        app.stepFrames(1);
    }

    void tapScene() {
        app.tap(engine::Vec2(600, 400));
    }

    P050Probe* page = nullptr;
    GXLayer* target = nullptr;
    int taps = 0;
};

TEST_F(P050CameraTest, NotAnimatedOnlyRecordsAndCallsBack) {
    int called = 0;
    // A value different from the scene's x, so the check below can tell that the call really
    // stored -1500.
    page->lastSceneX = 0;
    page->moveScence(500, 1, [&] { ++called; }, false);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(page->lastSceneX, -1500);
    // Longer than the 1 s passed in, so a move started by mistake would show in x.
    app.step(1.2);
    EXPECT_FLOAT_EQ(page->x(), -1500);
    EXPECT_TRUE(page->isCanClick());
    EXPECT_FALSE(page->cameraMoving);
}

TEST_F(P050CameraTest, AMoveWithACallbackBlocksTheSceneUntilItHasRun) {
    int called = 0;
    page->moveScence(400, -0.5f, [&] {
        ++called;
        // The scene is still blocked while the callback runs and opens only after it returns, so
        // the callback can start something else before any tap gets in.
        EXPECT_FALSE(page->isCanClick());
    }, true);
    EXPECT_FALSE(page->isCanClick());
    EXPECT_FALSE(page->sceneInertiaOn);
    tapScene();
    EXPECT_EQ(taps, 0);
    app.step(0.6);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(page->x(), -1900);
    EXPECT_FLOAT_EQ(page->lastSceneX, -1900);
    EXPECT_TRUE(page->isCanClick());
    EXPECT_TRUE(page->sceneInertiaOn);
    // The move stays marked until the player's next drag start.
    EXPECT_TRUE(page->cameraMoving);
    tapScene();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(page->cameraMoving);
}

TEST_F(P050CameraTest, AMoveWithoutACallbackLeavesInputOpenAndADragStopsIt) {
    page->moveScence(1000, 1.0f, {}, true);
    app.step(0.5);
    EXPECT_TRUE(page->isCanClick());
    EXPECT_TRUE(page->cameraMoving);
    const engine::Vec2 finger(600, 400);
    app.touchBegan(0, finger);
    EXPECT_FALSE(page->cameraMoving);
    const float stoppedAt = page->x();
    // Half of a 1 s move over 1000 points takes the scene from -1500 to about -2000.
    EXPECT_NEAR(stoppedAt, -2000, 20);
    // More than the 0.5 s the move had left, so an action that was still running would change x.
    app.step(0.7);
    EXPECT_FLOAT_EQ(page->x(), stoppedAt);
    app.touchEnded(0, finger);
    EXPECT_EQ(taps, 1);
}

TEST_F(P050CameraTest, AReplacedMoveCompletesAtOnceWithoutItsTravel) {
    int first = 0;
    int second = 0;
    page->moveScence(1000, 1.0f, [&] { ++first; }, true);
    app.step(0.25);
    page->moveScence(-500, 0.5f, [&] { ++second; }, true);
    // The first callback runs inside the second call, so whoever waits for the replaced move is
    // not left hanging. The scene stays blocked because the second move has a callback of its own.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(page->isCanClick());
    const float replacedAt = page->x();
    app.step(0.6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // The new distance counts from where the first move was cut off: stopped near -1750 after 0.25
    // s, the scene ends near -1250 and not at -2000.
    EXPECT_NEAR(page->x(), replacedAt + 500, 0.01f);
    EXPECT_TRUE(page->isCanClick());
    tapScene();
    EXPECT_EQ(taps, 1);
}

TEST_F(P050CameraTest, CentringANodeTravelsAtFourThousandPointsPerSecond) {
    engine::Node* spot = page->node("move_pos_chair_or_desk_or_wall");
    page->moveScence(spot);
    // Distance from the current x to the one that puts the node at 1363 / 2 = 681.5 on screen. At
    // 4000 points per second it takes dx / 4000 s, so half that time covers half the way.
    const float dx = -1500 + kChairsX - 1363 / 2.0f;
    app.step(dx / 4000 / 2);
    EXPECT_NEAR(page->x(), -1500 - dx / 2, 40);
    app.step(dx / 4000);
    EXPECT_NEAR(page->x(), 1363 / 2.0f - kChairsX, 0.01f);
    EXPECT_TRUE(page->isCanClick());
    page->moveScence(nullptr);
    EXPECT_FLOAT_EQ(page->x(), 1363 / 2.0f - kChairsX);
}

}  // namespace
}  // namespace restauranttest
