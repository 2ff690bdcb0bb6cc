/*
 * Drives a looping row of nodes with simulated touches and scripted scrolls, then checks node
 * positions, the stop callback and the clipped picture. A test builds its nodes, hands them to a
 * scroller that the fixture adds to the running scene, and steps frames by hand, so distances per
 * frame are exact. Positions are in the scroller's own coordinates, while touches and pixel
 * samples use world coordinates. Tests that loop over cases remove the scroller at the end of a
 * pass, so that the next one has the scene to itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "base/Ref.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/TestApp.h"
#include "ui/KMLoopScrollLayer.h"
#include "ui/ScrollNodeLinkFixture.h"

namespace {

using engine::Vec2;
using scrolltest::boxes;
using scrolltest::swipe;
using scrolltest::xsOf;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Scrollers are 300 high and centred here, so they span y 234 to 534 and a swipe along this line
// starts inside them.
constexpr float kRowY = 384.0f;

/// A node that records every x it is given.
class RecordingNode : public engine::Node {
public:
    // The base call comes first, so the node really moves and the scroller sees normal behaviour.
    // Overriding one overload hides the others by C++ name lookup, which is why the
    // using-declaration below brings them back.
    void setPosition(const Vec2& position) override {
        engine::Node::setPosition(position);
        xs.push_back(position.x);
    }
    using engine::Node::setPosition;
    std::vector<float> xs;
};

class KMLoopScrollLayerTest : public testing::Test {
protected:
    KMLoopScrollLayerTest() {
        scene = engine::Scene::create();
        app.runScene(scene);
    }

    /// A scroller of the width, 300 high, centred at y 384, with its left edge at world x `left` (so its own
    /// x is the world x less `left`), in the scene.
    KMLoopScrollLayer* addScroller(const std::vector<engine::Node*>& nodes, float spacing, float width = 1363.0f,
                                   float left = 0.0f) {
        KMLoopScrollLayer* scroller = KMLoopScrollLayer::create(engine::Size(width, 300.0f), nodes, spacing);
        scroller->setPosition(left + width / 2.0f, kRowY);
        scene->addChild(scroller);
        return scroller;
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

TEST_F(KMLoopScrollLayerTest, DraggingWrapsTheNodesThatLeaveOneSideToTheOther) {
    const std::vector<engine::Node*> nodes = boxes({100, 100, 100, 100, 100});
    KMLoopScrollLayer* scroller = addScroller(nodes, 300.0f);
    EXPECT_THAT(xsOf(nodes), ElementsAre(0, 300, 600, 900, 1200));
    EXPECT_FLOAT_EQ(nodes[2]->getPositionY(), 150.0f) << "centred in the scroller's height";

    // A slow drag 400 to the left, in four moves.
    swipe(app, Vec2(1000, kRowY), Vec2(600, kRowY), 800, 4);
    // Five nodes 300 apart form a ring of 1500. The drag takes the first two to -400 and -100,
    // which wrap to 1100 and 1400; the scroll offset wraps the same way, from -400 to 1100.
    EXPECT_THAT(xsOf(nodes), ElementsAre(1100, 1400, 200, 500, 800));
    EXPECT_FLOAT_EQ(scroller->getScrollOffset(), 1100.0f);
    app.step(0.5);
    EXPECT_THAT(xsOf(nodes), ElementsAre(1100, 1400, 200, 500, 800)) << "a slow release does not glide";
}

TEST_F(KMLoopScrollLayerTest, OnlyAQuickSwipeGlidesSlowingDownByATenthPerFrame) {
    // The swipes cover the same 150 points, at 1500 and 500 points per second; only the faster one
    // may glide and leave a non-zero throw estimate.
    const struct {
        const char* name;
        int64_t milliseconds;
        float throwEstimate;
        bool glides;
    } cases[] = {{"150 points in 100 ms", 100, 300.0f, true}, {"150 points in 300 ms", 300, 0.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<engine::Node*> nodes = boxes({100, 100, 100, 100, 100});
        KMLoopScrollLayer* scroller = addScroller(nodes, 300.0f);
        std::vector<float> stopped;
        scroller->onScrollStopped = [&](float value) { stopped.push_back(value); };
        swipe(app, Vec2(500, kRowY), Vec2(650, kRowY), c.milliseconds);
        EXPECT_FLOAT_EQ(scroller->getTouchEndScrollDistance(), c.throwEstimate);

        // The first node's frame-by-frame shift, across wrap-arounds of the 1500-point ring.
        std::vector<float> shifts;
        for (int frame = 0; frame < 100; ++frame) {
            const float before = nodes[0]->getPositionX();
            app.stepFrames(1);
            // The remainder folds a jump round the ring back into the real step: from 1490 to 15
            // is -1475, which becomes 25.
            shifts.push_back(std::remainder(nodes[0]->getPositionX() - before, 1500.0f));
            // Starting at 1500 and losing a tenth per frame, the speed is about 1.04 in the 70th
            // frame and 0.94 after it. So index 69 still shows a shift, the callback has fired by
            // then, and index 70 shows none.
            if (frame == 69) {
                EXPECT_EQ(stopped.size(), c.glides ? 1u : 0u) << "stops once the speed is below 1 point per second";
            }
        }
        if (c.glides) {
            EXPECT_NEAR(shifts[0], 1500.0f / 60.0f, 1e-3);
            EXPECT_NEAR(shifts[1], 1500.0f * 0.9f / 60.0f, 1e-3);
            EXPECT_GT(shifts[69], 0.0f);
            EXPECT_EQ(shifts[70], 0.0f);
            // A glide that runs out reports 1; a timed scroll that covers its distance reports 0,
            // as a later test checks.
            EXPECT_THAT(stopped, ElementsAre(1.0f));
        } else {
            EXPECT_THAT(shifts, testing::Each(0.0f));
            EXPECT_TRUE(stopped.empty());
        }
        scene->removeChild(scroller);
    }
}

TEST_F(KMLoopScrollLayerTest, AnInstantScrollMovesInPiecesOfThreeTenthsOfTheWidth) {
    // A piece is 0.3 * 800 = 240 points, so 1000 takes four full pieces and a last one of 40. The
    // second scroller starts at world x 1300 so that its node, ending at 300, stays in view while
    // moving left.
    const struct {
        const char* name;
        float offset;
        float left;
        std::vector<float> xs;
    } cases[] = {{"to the right", 1000.0f, 0.0f, {240, 480, 720, 960, 1000}},
                 {"to the left", -1000.0f, 1300.0f, {-240, -480, -720, -960, -1000}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingNode* node = engine::createAutoreleased<RecordingNode>();
        KMLoopScrollLayer* scroller = addScroller({node}, 300.0f, 800.0f, c.left);
        // Building the scroller already places the node, and those positions must not count as
        // pieces of the scroll.
        node->xs.clear();
        scroller->scrollWithOffset(c.offset, 0.0f, false);
        EXPECT_THAT(node->xs, Pointwise(FloatNear(1e-3f), c.xs));
        EXPECT_FALSE(app.logContains("not find mid node")) << "the node stays inside the visible area";
        scene->removeChild(scroller);
    }
}

TEST_F(KMLoopScrollLayerTest, ATimedScrollMovesAStepPerFrameUntilItsDistanceIsCovered) {
    const std::vector<engine::Node*> nodes = boxes({100});
    KMLoopScrollLayer* scroller = addScroller(nodes, 300.0f);
    std::vector<float> stopped;
    scroller->onScrollStopped = [&](float value) { stopped.push_back(value); };
    scroller->scrollWithOffset(600.0f, 1.0f, false);
    EXPECT_FLOAT_EQ(scroller->getTouchEndScrollDistance(), 600.0f);
    // 600 points in one second at 60 frames per second is 10 per frame, so frame 59 ends at 590
    // and frame 60 both lands on 600 and fires the callback.
    app.stepFrames(1);
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 10.0f);
    app.stepFrames(58);
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 590.0f);
    EXPECT_TRUE(stopped.empty());
    app.stepFrames(1);
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 600.0f);
    EXPECT_THAT(stopped, ElementsAre(0.0f));
    app.stepFrames(30);
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 600.0f);
    EXPECT_EQ(stopped.size(), 1u);
}

TEST_F(KMLoopScrollLayerTest, WhilePausedTouchesOnlyStopTheMotionAndTheCallbacksOfMovesAndEndsStaySilent) {
    const std::vector<engine::Node*> nodes = boxes({100, 100, 100, 100, 100});
    KMLoopScrollLayer* scroller = addScroller(nodes, 300.0f);
    int began = 0;
    int moving = 0;
    int ended = 0;
    int stopped = 0;
    scroller->onTouchBegan = [&](engine::Node*, GXTouchEvent*) { ++began; };
    scroller->onMoving = [&](engine::Node*, GXTouchEvent*) { ++moving; };
    scroller->onTouchEnded = [&](engine::Node*, GXTouchEvent*) { ++ended; };
    scroller->onScrollStopped = [&](float) { ++stopped; };

    scroller->scrollWithOffset(600.0f, 1.0f, false);
    app.stepFrames(10);
    EXPECT_EQ(scroller->pauseScroll(), scroller);
    const std::vector<float> held = xsOf(nodes);
    // This swipe is quick enough to glide when not paused, so unchanged positions show that the
    // pause blocks both the drag and the throw. The touch also resets the estimate of 600 left by
    // the timed scroll.
    swipe(app, Vec2(500, kRowY), Vec2(650, kRowY), 100);
    app.stepFrames(30);
    EXPECT_EQ(xsOf(nodes), held) << "the drag moved nothing and the timed scroll ended with the touch";
    EXPECT_EQ(began, 1);
    EXPECT_EQ(moving, 0);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(stopped, 0);
    EXPECT_FLOAT_EQ(scroller->getTouchEndScrollDistance(), 0.0f);

    EXPECT_EQ(scroller->resumeScroll(), scroller);
    // At 250 points per second this swipe is too slow to glide, so the shift is exactly the 150
    // dragged.
    swipe(app, Vec2(500, kRowY), Vec2(650, kRowY), 600);
    EXPECT_FLOAT_EQ(std::remainder(nodes[0]->getPositionX() - held[0], 1500.0f), 150.0f);
    EXPECT_EQ(moving, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(KMLoopScrollLayerTest, WithoutNodesOrWithNoNodeOnScreenTheRowStaysPut) {
    KMLoopScrollLayer* empty = addScroller({}, 300.0f);
    ASSERT_NE(empty, nullptr);
    // An empty row must take scrolls and swipes without moving its offset, and without logging the
    // message expected below for nodes that are out of view.
    empty->scrollWithOffset(500.0f, 0.0f, false);
    swipe(app, Vec2(500, kRowY), Vec2(650, kRowY), 100);
    app.step(1.0);
    EXPECT_FLOAT_EQ(empty->getScrollOffset(), 0.0f);
    EXPECT_FALSE(app.logContains("not find mid node"));
    scene->removeChild(empty);

    // Far right of the visible area: the pieces still move the nodes, the wrap-around changes nothing.
    const std::vector<engine::Node*> nodes = boxes({100, 100, 100});
    KMLoopScrollLayer* offScreen = addScroller(nodes, 300.0f, 800.0f, 5000.0f);
    offScreen->scrollWithOffset(-100.0f, 0.0f, false);
    EXPECT_THAT(xsOf(nodes), ElementsAre(-100, 200, 500));
    EXPECT_TRUE(app.logContains("KMLoopScrollLayer not find mid node..."));
}

TEST_F(KMLoopScrollLayerTest, TheRowIsClippedToTheScrollersRectangle) {
    app.drawFullFrame();
    engine::LayerColor* wide = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 1000.0f, 100.0f);
    // The scroller covers world x 400 to 800, so the sample at 600 is inside its rectangle and the
    // one at 300 outside.
    addScroller({wide}, 300.0f, 400.0f, 400.0f);
    app.stepFrames(1);
    EXPECT_EQ(app.pixelAt(Vec2(600, kRowY)), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(app.pixelAt(Vec2(300, kRowY)), (std::array<uint8_t, 4>{0, 0, 0, 255}));
}

}  // namespace
