/*
 * Drives a horizontal scroller with scripted touches and direct scroll calls, then reads its
 * offset, page and node positions. The fixture places the view in a running scene and counts the
 * stop and page-turn callbacks. Without a loop the row moves between a minimum and a maximum
 * offset, with an optional elastic stretch beyond them; in loop mode the nodes themselves are
 * moved round a ring. Drags take effect at once, while throws, settling and page turns need the
 * app to be stepped. Because of this, many checks come in pairs, one right after the touch and one
 * after the frames that finish the motion.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/TestApp.h"
#include "ui/HVScrollLayer.h"
#include "ui/ScrollNodeLinkFixture.h"

namespace {

using engine::Vec2;
using scrolltest::boxes;
using scrolltest::swipe;
using scrolltest::xsOf;
using testing::ElementsAre;

// With its left edge at 100 the view covers world x from 100 to 600.
constexpr float kViewWidth = 500.0f;
constexpr float kViewLeft = 100.0f;
constexpr float kRowY = 300.0f;
/// A point in the view where fingers start.
const Vec2 kGrip(550.0f, kRowY);

class HVScrollLayerTest : public testing::Test {
protected:
    HVScrollLayerTest() {
        scene = engine::Scene::create();
        app.runScene(scene);
    }

    /// A scroller with a view 500 x 200 whose left edge is at world x 100, in the scene.
    HVScrollLayer* addScroller(const std::vector<engine::Node*>& nodes, bool loop, int edge) {
        HVScrollLayer* scroller = HVScrollLayer::create(engine::Size(kViewWidth, 200.0f), nodes, loop, edge);
        // The position is that of the view's centre: 100 + 500 / 2 = 350.
        scroller->setPosition(kViewLeft + kViewWidth / 2.0f, kRowY);
        scene->addChild(scroller);
        // The counters belong to the fixture and not to the scroller, so a test that builds
        // several scrollers sets them to 0 before it counts.
        scroller->onScrollStopped = [this] { ++stopped; };
        scroller->onPageTurned = [this] { ++turned; };
        return scroller;
    }

    /// The content layer's x (the first node starts at 0 for edges of 0 and more).
    static float contentX(const HVScrollLayer* scroller) { return scroller->getScrollOffset(); }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
    int stopped = 0;
    int turned = 0;
};

TEST_F(HVScrollLayerTest, TheEdgeArgumentSetsTheLayoutAndTheBounds) {
    // The lower bound is the view width less the content length: 500 - 900 = -400. An elastic edge
    // leaves layout and bounds alone. A negative edge hides 40 points at either end, so the row
    // starts at -40, its length is 900 - 80 = 820 and its bound 500 - 820 = -320.
    const struct {
        const char* name;
        int edge;
        std::vector<float> xs;
        float length, minX;
    } cases[] = {
        {"no edge", 0, {0, 300, 600}, 900, -400},
        {"elastic edge", 40, {0, 300, 600}, 900, -400},
        {"hidden edge", -40, {-40, 260, 560}, 820, -320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<engine::Node*> nodes = boxes({300, 300, 300});
        HVScrollLayer* scroller = addScroller(nodes, false, c.edge);
        EXPECT_EQ(xsOf(nodes), c.xs);
        EXPECT_FLOAT_EQ(nodes[0]->getPositionY(), 100.0f) << "centred in the view's height";
        EXPECT_FLOAT_EQ(scroller->getContentLength(), c.length);
        EXPECT_FLOAT_EQ(scroller->getMinX(), c.minX);
        EXPECT_FLOAT_EQ(scroller->getMaxX(), 0.0f);
        // The sign only selects the kind of edge; the scroller reports the size.
        EXPECT_EQ(scroller->getEdge(), std::abs(c.edge));
        EXPECT_EQ(scroller->getCurrentPage(), 1);
        scene->removeChild(scroller);
    }

    // A row shorter than the view is held at its lower bound, its end at the view's right edge.
    HVScrollLayer* shortRow = addScroller(boxes({300}), false, 0);
    shortRow->scrollWithOffset(-50.0f, 0.0f, false);
    // The bound is 500 - 300 = 200, above the requested -50, so the row is pushed right.
    EXPECT_FLOAT_EQ(contentX(shortRow), 200.0f);
}

TEST_F(HVScrollLayerTest, ADragBeyondAnEndIsDampedOnlyWithAnElasticEdgeAndSettlesBackAfterARelease) {
    for (int edge : {0, 40}) {
        SCOPED_TRACE(edge);
        HVScrollLayer* scroller = addScroller(boxes({300, 300, 300}), false, edge);
        stopped = 0;
        app.touchBegan(0, kGrip);
        float x = kGrip.x;
        for (int step = 0; step < 41; ++step) app.touchMoved(0, Vec2(x -= 10.0f, kRowY));
        // 40 steps reach the end; the 41st goes 10 points past it, 20 / (10 + 20) of that with an edge.
        EXPECT_NEAR(contentX(scroller), edge ? -400.0f - 10.0f * 20.0f / 30.0f : -400.0f, 1e-3);
        // Another 1000 points of finger travel show the limit of the stretch: the full edge of 40
        // beyond -400, or nothing without an edge.
        for (int step = 0; step < 100; ++step) app.touchMoved(0, Vec2(x -= 10.0f, kRowY));
        EXPECT_FLOAT_EQ(contentX(scroller), edge ? -440.0f : -400.0f);

        // Time passes between the last move and the release, so the release is not a quick one and
        // no throw mixes with the settling.
        engine::Clock::advance(1.0);
        app.touchEnded(0, Vec2(x, kRowY));
        if (edge) {
            // Half of the 0.1 s has gone, so the row must be on its way, between the stretched and
            // the resting offset, with no stop reported yet.
            app.step(0.05);
            EXPECT_GT(contentX(scroller), -440.0f);
            EXPECT_LT(contentX(scroller), -400.0f);
            EXPECT_EQ(stopped, 0);
        }
        // 40 points at 500 per second take 0.08 s, raised to 0.1 s.
        app.step(edge ? 0.05 : 0.1);
        EXPECT_FLOAT_EQ(contentX(scroller), -400.0f);
        // One stop is reported in the case without an edge too, although the row was already
        // resting at its bound.
        EXPECT_EQ(stopped, 1);
        scene->removeChild(scroller);
    }
}

TEST_F(HVScrollLayerTest, TouchesAreRefusedWhileScrollingIsOff) {
    HVScrollLayer* scroller = addScroller(boxes({300, 300, 300}), false, 0);
    int told = 0;
    scroller->onScrollTouchAble = [&](engine::Node*, GXTouchEvent*) { ++told; };
    // While scrolling is off, a swipe must neither move the row nor reach the callback; the same
    // swipe counts once scrolling is on again.
    scroller->setScrollEnabled(false);
    swipe(app, kGrip, kGrip - Vec2(200, 0), 500);
    EXPECT_FLOAT_EQ(contentX(scroller), 0.0f);
    EXPECT_EQ(told, 0);
    scroller->setScrollEnabled(true);
    swipe(app, kGrip, kGrip - Vec2(200, 0), 500);
    EXPECT_FLOAT_EQ(contentX(scroller), -200.0f);
    EXPECT_EQ(told, 1);
}

TEST_F(HVScrollLayerTest, AQuickReleaseThrowsTheRowOnByItsSpeedLimitedTo500Points) {
    const struct {
        const char* name;
        float moved;
        int64_t milliseconds;
        // A fifth of a second at the release speed: 120 points in 100 ms are 1200 per second and
        // give 240. 90 points in 20 ms are 4500 per second and would give 900, which the limit
        // cuts to 500.
        float throwDistance;
    } cases[] = {{"120 points in 100 ms", 120, 100, 240}, {"90 points in 20 ms", 90, 20, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HVScrollLayer* scroller = addScroller(boxes({300, 300, 300, 300, 300, 300}), false, 0);
        // Six nodes make 1800 points, so the lower bound is 500 - 1800 = -1300. Starting there
        // leaves room for the longest throw to the right, which ends at -1300 + 90 + 500 = -710,
        // short of the upper bound of 0.
        scroller->scrollWithOffset(-1300.0f, 0.0f, false);
        ASSERT_FLOAT_EQ(contentX(scroller), -1300.0f);
        int ended = 0;
        scroller->onScrollTouchEnd = [&](engine::Node*, GXTouchEvent*) {
            ++ended;
            EXPECT_FLOAT_EQ(scroller->getThrowDistance(), c.throwDistance) << "told after the throw was set";
        };
        swipe(app, Vec2(150, kRowY), Vec2(150 + c.moved, kRowY), c.milliseconds);
        // The distance is compared inside the callback, so this count also proves that the
        // comparison took place.
        EXPECT_EQ(ended, 1);
        EXPECT_FLOAT_EQ(scroller->getTouchEndScrollDistance(), c.throwDistance);
        app.step(0.5);
        EXPECT_FLOAT_EQ(contentX(scroller), -1300.0f + c.moved + c.throwDistance);
        scene->removeChild(scroller);
    }
}

TEST_F(HVScrollLayerTest, PagingCountsPagesAndAReleaseTurnsByFlickDistanceOrTime) {
    // 1495 points of row make 3 pages of 500: (1495 + 10) / 500 = 3.01.
    const struct {
        const char* name;
        float moved;
        int64_t milliseconds;
        int64_t page;
    } cases[] = {
        {"a flick of 60 points in 150 ms", -60, 150, 2}, {"160 points in 900 ms", -160, 900, 2},
        {"140 points in 1.2 s", -140, 1200, 1},          {"210 points, slowly", -210, 3000, 2},
        {"60 points to the right", 60, 150, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HVScrollLayer* scroller = addScroller(boxes({500, 500, 495}), false, 0);
        scroller->setPagingEnable(true);
        EXPECT_EQ(scroller->getPageCount(), 3);
        turned = 0;
        // The finger starts in the middle of the view, at x 350, so the longest move of 210 points
        // ends at 140, still inside it.
        swipe(app, kGrip - Vec2(200, 0), kGrip - Vec2(200, 0) + Vec2(c.moved, 0), c.milliseconds, 3);
        // The page number changes at the release, before the row has moved to the new page.
        EXPECT_EQ(scroller->getCurrentPage(), c.page);
        app.step(0.1);
        const float midTurn = contentX(scroller);
        swipe(app, kGrip, kGrip - Vec2(100, 0), 500);
        EXPECT_FLOAT_EQ(contentX(scroller), midTurn) << "the touch layer is off during the turn";
        app.step(0.15);
        EXPECT_FLOAT_EQ(contentX(scroller), -(c.page - 1) * kViewWidth);
        // A release that springs back to the same page reports a turn as well.
        EXPECT_EQ(turned, 1);
        scene->removeChild(scroller);
    }
}

TEST_F(HVScrollLayerTest, TurningOnFromTheLastPageStopsThereAndWrapsToTheFirstInLoopMode) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "no loop");
        const std::vector<engine::Node*> nodes = boxes({500, 500, 500});
        HVScrollLayer* scroller = addScroller(nodes, loop, 0);
        scroller->setPagingEnable(true);
        turned = 0;
        for (int turn = 0; turn < 2; ++turn) {
            scroller->turnToNextPage();
            // Each turn must be finished before the next is asked for, so the test steps 0.25 s in
            // between.
            app.step(0.25);
        }
        EXPECT_EQ(scroller->getCurrentPage(), 3);
        scroller->turnToNextPage();
        app.step(0.25);
        EXPECT_EQ(scroller->getCurrentPage(), loop ? 1 : 3);
        // Asking for a page beyond the last one without a loop does nothing and reports nothing,
        // so only the first two turns count.
        EXPECT_EQ(turned, loop ? 3 : 2);
        if (loop) {
            // The page's node at 0 in the resting content, its neighbours on either side.
            EXPECT_FLOAT_EQ(scroller->getContentOffset(0.0f, false), 0.0f);
            EXPECT_THAT(xsOf(nodes), ElementsAre(0, 500, -500));
            // Going back from page 1 wraps the other way, to page 3.
            scroller->turnToPrePage();
            app.step(0.25);
            EXPECT_EQ(scroller->getCurrentPage(), 3);
        }
        scene->removeChild(scroller);
    }
}

TEST_F(HVScrollLayerTest, LoopPagesStayWithinTheNodesOfTheRing) {
    // Pages are counted by length but turned by node. Three nodes of 800 points count as (2400 +
    // 10) / 500 = 4 pages, yet the third turn leads from page 3 back to 1. With four nodes on page
    // 4, the fourth stands at 0, the third at -500 as the previous, the first at 500 as the next,
    // and the second is hidden.
    const struct {
        const char* name;
        std::vector<float> widths;
        int64_t pageCount;
        /// The page after each of three turns on, and where the nodes then stand (hidden ones as 9999).
        std::vector<int64_t> pages;
        std::vector<float> xs;
    } cases[] = {
        {"one node", {500}, 1, {1, 1, 1}, {0}},
        {"two nodes: the other is the previous", {500, 500}, 2, {2, 1, 2}, {-500, 0}},
        {"more pages than nodes", {800, 800, 800}, 4, {2, 3, 1}, {0, 500, -500}},
        {"four nodes", {500, 500, 500, 500}, 4, {2, 3, 4}, {500, 9999, -500, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<engine::Node*> nodes = boxes(c.widths);
        HVScrollLayer* scroller = addScroller(nodes, true, 0);
        scroller->setPagingEnable(true);
        EXPECT_EQ(scroller->getPageCount(), c.pageCount);
        std::vector<int64_t> pages;
        for (int turn = 0; turn < 3; ++turn) {
            scroller->turnToNextPage();
            app.step(0.25);
            pages.push_back(scroller->getCurrentPage());
        }
        EXPECT_EQ(pages, c.pages);
        std::vector<float> xs;
        // The position of a hidden node does not matter, so a marker value stands for it.
        for (const engine::Node* node : nodes) xs.push_back(node->isVisible() ? node->getPositionX() : 9999.0f);
        EXPECT_EQ(xs, c.xs);
        scene->removeChild(scroller);
    }
}

TEST_F(HVScrollLayerTest, ALoopRowWrapsAroundTheNodeUnderTheViewCentre) {
    const std::vector<engine::Node*> nodes = boxes({300, 300, 300});
    HVScrollLayer* scroller = addScroller(nodes, true, 40);
    // The edge of 40 passed in is dropped.
    EXPECT_EQ(scroller->getEdge(), 0) << "loop mode has no edge";
    EXPECT_THAT(xsOf(nodes), ElementsAre(0, 300, 600));
    scroller->scrollWithOffset(-300.0f, 0.0f, false);
    EXPECT_THAT(xsOf(nodes), ElementsAre(600, 0, 300)) << "the first node went over to the right end";
    scroller->scrollWithOffset(200.0f, 0.0f, false);
    // Scroll calls add up: 200 points more put the first node at 600 + 200 = 800, which the
    // 900-point ring brings round to -100.
    EXPECT_THAT(xsOf(nodes), ElementsAre(-100, 200, 500));
    EXPECT_FLOAT_EQ(scroller->getContentOffset(-5000.0f, false), -5000.0f) << "unclamped in loop mode";
}

TEST_F(HVScrollLayerTest, LoopThrowsAndTimedScrollsRunFrameByFrame) {
    const std::vector<engine::Node*> nodes = boxes({300, 300, 300, 300});
    HVScrollLayer* scroller = addScroller(nodes, true, 0);
    // The first node's shift over a frame, across wrap-arounds of the 1200-point ring.
    const auto shiftOfFrame = [&] {
        const float before = nodes[0]->getPositionX();
        app.stepFrames(1);
        // The remainder takes whole rings out of the difference: a node that moves 25 points right
        // and is wrapped to the left end shows -1175, which becomes 25 again.
        return std::remainder(nodes[0]->getPositionX() - before, 1200.0f);
    };

    // A throw: 150 points in 100 ms glides from 1500 points per second, slowing by a tenth per frame.
    swipe(app, Vec2(200, kRowY), Vec2(350, kRowY), 100);
    EXPECT_FLOAT_EQ(scroller->getThrowDistance(), 300.0f);
    // 1500 points per second are 25 points per frame, and a tenth less gives 22.5.
    EXPECT_NEAR(shiftOfFrame(), 25.0f, 1e-3);
    EXPECT_NEAR(shiftOfFrame(), 22.5f, 1e-3);
    // Together with the two frames above these make 69. The speed is then 1500 x 0.9^69, about 1
    // point per second, and the stop comes with frame 70.
    app.stepFrames(67);
    EXPECT_EQ(stopped, 0);
    app.stepFrames(1);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(shiftOfFrame(), 0.0f);

    // A timed scroll stops once its distance falls below 0: one step after it is covered.
    scroller->scrollWithOffset(600.0f, 1.0f, false);
    float moved = 0.0f;
    for (int frame = 0; frame < 60; ++frame) moved += shiftOfFrame();
    EXPECT_NEAR(moved, 600.0f, 1e-2);
    EXPECT_EQ(stopped, 1);
    // 600 points in 1 s are 10 per frame. After 60 frames the distance is used up but not yet
    // negative, so a 61st step moves the row 10 points further before the stop is reported.
    EXPECT_NEAR(shiftOfFrame(), 10.0f, 1e-3);
    EXPECT_EQ(stopped, 2);
    EXPECT_EQ(shiftOfFrame(), 0.0f);

    // A slow release starts a timed scroll of nothing, which never ends by itself.
    swipe(app, Vec2(200, kRowY), Vec2(300, kRowY), 1000);
    const std::vector<float> held = xsOf(nodes);
    app.step(2.0);
    EXPECT_EQ(xsOf(nodes), held);
    EXPECT_EQ(stopped, 2);
}

TEST_F(HVScrollLayerTest, TheViewIsClipped) {
    app.drawFullFrame();
    // The layer starts at the view's left edge and is 1000 wide, so unclipped it would reach x
    // 1100. The view ends at 600: the pixel at 300 must be red, the one at 700 background.
    engine::LayerColor* wide = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 1000.0f, 100.0f);
    addScroller({wide}, false, 0);
    app.stepFrames(1);
    EXPECT_EQ(app.pixelAt(Vec2(300, kRowY)), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(app.pixelAt(Vec2(700, kRowY)), (std::array<uint8_t, 4>{0, 0, 0, 255}));
}

}  // namespace
