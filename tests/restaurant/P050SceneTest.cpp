// The restaurant strip: bounds, drag, inertia and spring.
#include "P050Fixture.h"

#include "app/PLoader.h"
#include "framework/GXLayerJson.h"
#include "state/GameSaveData.h"

namespace restauranttest {
namespace {

// The length of one frame. Tests that call sceneMove() by hand pass it, so a speed times kDt is
// the distance covered per call.
constexpr float kDt = testsupport::TestApp::kFrameTime;

TEST_F(P050Test, BoundsOfANormalScreenAndTheFirstVisitPan) {
    P050Probe* page = enter();
    // The strip is 4566 wide on a 1363 wide screen, so its x runs from -3203 to 0. The soft bounds
    // lie 100 inside, at -3103 and -100.
    EXPECT_EQ(page->sceneMaxX, 0);
    EXPECT_EQ(page->sceneMinX, 1363 - 4566);
    EXPECT_EQ(page->sceneSoftMaxX, -100);
    EXPECT_EQ(page->sceneSoftMinX, 1363 - 4566 + 100);
    // The first visit starts at the right end of the strip and pans to its left end in 7 s.
    EXPECT_FLOAT_EQ(page->x(), page->sceneSoftMinX);
    page->moveMainScence(false);
    app.step(3.5);
    // Half of the 7 s pan should be near the middle, -1601.5. The tolerance of 30 leaves room for
    // frame rounding.
    EXPECT_NEAR(page->x(), (page->sceneSoftMinX + page->sceneSoftMaxX) / 2.0f, 30.0f);
    app.step(3.6);
    EXPECT_FLOAT_EQ(page->x(), page->sceneSoftMaxX);
    // During a touch sceneMove() takes its speed from the distance to lastSceneX, so a value left
    // from before the pan would look like a sudden jump.
    EXPECT_FLOAT_EQ(page->lastSceneX, page->sceneSoftMaxX);
    // Centring either camera spot puts the strip exactly at a soft bound.
    page->moveScence(page->node("move_pos_clean"));
    app.step(1.0);
    EXPECT_NEAR(page->x(), page->sceneSoftMinX, 0.01f);
    page->moveScence(page->node("move_pos_checkout"));
    app.step(1.0);
    EXPECT_NEAR(page->x(), page->sceneSoftMaxX, 0.01f);
}

TEST_F(P050Test, TheRegistryBuildsThePageWithItsOrderPopUpHidden) {
    const PLoader* entry = PLoader::getLoader(GAME_RESTAURANT);
    ASSERT_NE(entry, nullptr);
    // The page is also expected to offer asynchronous loading, beside the creator called below.
    ASSERT_NE(entry->getAsyncLoadSceneSelector(), nullptr);
    auto* page = dynamic_cast<P050*>(entry->getCreateSceneSelector()(nullptr));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getGameNumber(), GAME_RESTAURANT);
    ASSERT_NE(page->getSceneJson(), nullptr);
    EXPECT_FALSE(page->getSceneJson()->getSubNode("guestpop")->isVisible());
    // A freshly built page refuses taps, so tests that drag have to call setCanClick(true) first.
    EXPECT_FALSE(page->isCanClick());
}

TEST_F(P050Test, ALaterVisitStandsWhereThePageWasLeft) {
    GameSaveData* state = GameSaveData::getInstance();
    state->setIsFirstGame(false);
    // Two positions are stored, and the finished mini-game decides between them: -700 for an
    // ordinary return, -1900 when coming back from a dish.
    state->setMainScencePos(engine::Vec2(-700, 0));
    state->setMainScencePos2(engine::Vec2(-1900, 0));
    EXPECT_FLOAT_EQ(enter()->x(), -700);
    state->setIsCompleteMiniGame(true);
    EXPECT_FLOAT_EQ(P050Probe::create()->x(), -1900);
}

class P050WideTest : public P050Test {
protected:
    // The options must exist before the base fixture is constructed, which is why wide() is
    // static.
    P050WideTest() : P050Test(wide()) {}
    static testsupport::TestApp::Options wide() {
        testsupport::TestApp::Options options;
        options.frameWidth = 1600;
        return options;
    }
};

TEST_F(P050WideTest, SoftBoundsLieFurtherInside) {
    P050Probe* page = enter();
    EXPECT_FLOAT_EQ(P050::L_SCREEN_BACK_WIDTH, 250);
    EXPECT_FLOAT_EQ(P050::R_SCREEN_BACK_WIDTH, 300);
    // The visible design area is centred: origin x (1600 - 1363) / 2 = 118.5, truncated.
    EXPECT_EQ(page->sceneMaxX, 118);
    // The same arithmetic with the shifted origin: 118.5 + 1363 - 4566 = -3084.5, truncated
    // towards zero to -3084. The soft bounds then become -132 and -2784.
    EXPECT_EQ(page->sceneMinX, -3084);
    EXPECT_EQ(page->sceneSoftMaxX, 118 - 250);
    EXPECT_EQ(page->sceneSoftMinX, -3084 + 300);
}

TEST_F(P050Test, DragEventsAgainstTheBounds) {
    P050Probe* page = enter();
    page->setCanClick(true);
    // A case is one finger move: the strip's x before it, the finger's horizontal step and the x
    // expected afterwards.
    struct Case {
        const char* what;
        float start;
        float step;
        float expected;
    };
    // A step across a hard bound is dropped, not clamped: -1 + 2 would be 1, so the strip stays at
    // -1 and does not go to 0. Damping applies only outward beyond a soft bound, about 1.96 points
    // here, giving -58.04 from -60.
    const Case cases[] = {
        {"one point past the left hard bound: no move", -1, 2, -1},
        {"one point past the right hard bound: no move", -3202, -2, -3202},
        {"40 past the left soft bound, outward: damped", -60, 1, -60 + 100.0f / 51},
        {"40 past the right soft bound, outward: damped", -3143, -1, -3143 - 100.0f / 51},
        {"40 past the left soft bound, inward: follows", -60, -20, -80},
        {"inside: follows", -1500, 37, -1463},
    };
    for (const Case& c : cases) {
        page->setX(c.start);
        const engine::Vec2 from(600, 400);
        app.touchBegan(0, from);
        app.touchMoved(0, from + engine::Vec2(c.step, 0));
        app.touchEnded(0, from + engine::Vec2(c.step, 0));
        EXPECT_NEAR(page->x(), c.expected, 0.01f) << c.what;
        EXPECT_FALSE(page->sceneTouching) << c.what;
    }
}

TEST_F(P050Test, DragIsRefusedWhileTapsAreOff) {
    P050Probe* page = enter();
    // Deliberately without setCanClick(true), and well inside the bounds, so closed taps are the
    // only thing holding the strip.
    page->setX(-1500);
    app.drag(engine::Vec2(600, 400), engine::Vec2(700, 400));
    EXPECT_FLOAT_EQ(page->x(), -1500);
}

TEST_F(P050Test, AFlickWhoseLastFrameWasSlowGlidesWithTheFrameBefore) {
    P050Probe* page = enter();
    page->setX(-1500);
    // The touch is set up through the fields instead of finger events, which gives exact control
    // over the speed of each frame: 400 first, then 3.
    page->sceneTouching = true;
    page->lastSceneX = -1500;
    page->setX(-1500 + 400 * kDt);
    page->sceneMove(kDt);
    page->setX(page->x() + 3 * kDt);
    page->sceneMove(kDt);
    EXPECT_NEAR(page->sceneVelocity, 3, 0.01f);
    page->sceneTouching = false;
    float x = page->x();
    // The glide starts from the earlier 400, not from the last 3, and loses a tenth per frame: 400
    // * 0.9 = 360, then 324, then 291.6.
    for (float speed : {360.0f, 324.0f, 291.6f}) {
        page->sceneMove(kDt);
        EXPECT_NEAR(page->sceneVelocity, speed, 0.05f);
        EXPECT_NEAR(page->x() - x, speed * kDt, 0.01f);
        x = page->x();
    }
    // A frame without time gives no velocity while touching.
    page->sceneTouching = true;
    // A speed is distance over time, so a zero frame time cannot yield one and the last value has
    // to stay.
    page->sceneMove(0.0f);
    EXPECT_NEAR(page->sceneVelocity, 291.6f, 0.05f);
}

TEST_F(P050Test, TheSpringBringsTheStripBackInsideWithASmallOvershoot) {
    P050Probe* page = enter();
    const float soft = static_cast<float>(page->sceneSoftMinX);
    // Starts 60 outside the right soft bound with no touch, so the spring alone moves the strip.
    page->setX(soft - 60);
    page->sceneMove(kDt);
    EXPECT_FLOAT_EQ(page->sceneVelocity, 24.0f);
    // Begins at 1 for the frame already run above. The limit of 120 keeps the loop finite if the
    // strip does not come back.
    int framesToInside = 1;
    while (page->x() <= soft && framesToInside < 120) {
        page->sceneMove(kDt);
        ++framesToInside;
    }
    EXPECT_NEAR(framesToInside * kDt, 0.6, 0.1);
    for (int i = 0; i < 120; ++i) page->sceneMove(kDt);
    // The strip comes to rest about 7 points inside the bound, not on it, and its speed ends at
    // exactly zero.
    EXPECT_NEAR(page->x() - soft, 7.0f, 0.5f);
    EXPECT_FLOAT_EQ(page->sceneVelocity, 0.0f);
}

TEST_F(P050Test, NoInertiaWhileACameraMoveOrServingRuns) {
    P050Probe* page = enter();
    // Outside the soft bound the spring would pull at once, so a strip that stays put proves the
    // inertia was held back. The two flags are tried one at a time to show that either is enough.
    const float start = page->sceneSoftMinX - 60.0f;
    page->setX(start);
    page->cameraMoving = true;
    page->sceneMove(kDt);
    EXPECT_FLOAT_EQ(page->x(), start);
    page->cameraMoving = false;
    page->servingDish = true;
    page->sceneMove(kDt);
    EXPECT_FLOAT_EQ(page->x(), start);
    // The per-frame update runs the inertia only while it is on.
    page->servingDish = false;
    page->update(kDt);
    EXPECT_FLOAT_EQ(page->x(), start);
    page->sceneInertiaOn = true;
    page->update(kDt);
    // The same position now moves, which shows that the earlier standstill came from the flags.
    EXPECT_GT(page->x(), start);
}

}  // namespace
}  // namespace restauranttest
