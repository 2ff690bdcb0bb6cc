/*
 * Drives horizontal and vertical scroll layers in a simulated app and checks where they come to
 * rest, what they report and which items they show or let touches reach. A typical test adds a
 * layer to the scene, sets a page or position, sends touches or calls, lets app time pass and then
 * compares positions. Horizontal positions fall as the content advances while vertical ones rise,
 * so eight 100-point items in a 300-point window scroll from 0 to -500 or from 0 to 500. Loops
 * that send touches remove their layer after each pass, so the next one receives its touches
 * alone.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/GXScrollFixture.h"
#include "framework/GXTrackBar.h"

using engine::Rect;
using engine::Vec2;
using gxscrolltest::GXScrollTest;

namespace {

// Slack in points for positions that come out of a timed movement or a scaled finger step;
// positions set at once are compared as floats instead.
constexpr float kTolerance = 0.01f;
/// A point inside the horizontal window, where drags start.
const Vec2 kGrip(350.0f, 150.0f);

}  // namespace

// ---- pages ----

TEST_F(GXScrollTest, PagesCountWholeWindowsAndALastPartOverOneTwentieth) {
    // The rest after the whole windows must be greater than 0.05 to make another page: 205 / 100
    // leaves exactly 0.05 and stays at 2, while 205.01 gives 3. Content shorter than the window is
    // still one page, and a window of size 0 has no pages.
    const struct {
        const char* name;
        bool vertical;
        float window;
        float content;
        float pages;
    } cases[] = {
        {"2.04 pages", false, 100.0f, 204.0f, 2.0f},   {"2.05 pages", false, 100.0f, 205.0f, 2.0f},
        {"2.0501 pages", false, 100.0f, 205.01f, 3.0f}, {"vertical 2.5 pages", true, 100.0f, 250.0f, 3.0f},
        {"half a page", false, 100.0f, 50.0f, 1.0f},    {"no window", false, 0.0f, 200.0f, 0.0f},
        {"no window, vertical", true, 0.0f, 200.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GXScrollLayer* layer = c.vertical ? static_cast<GXScrollLayer*>(GXVScrollLayer::create())
                                          : static_cast<GXScrollLayer*>(GXHScrollLayer::create());
        // Only the scrolled axis takes the case's window size. The other stays at 100, so a zero
        // window is empty along the scroll direction alone.
        const Rect window = c.vertical ? Rect(0, 0, 100, c.window) : Rect(0, 0, c.window, 100);
        layer->initWithItems({GXScrollItem::create(nullptr, c.content, c.content)}, window, nullptr, false, 255,
                             engine::Color3B::WHITE, false, false, false, 0.0f, 0.0f);
        EXPECT_FLOAT_EQ(layer->getPageCount(), c.pages);
        // With no window there is nothing to divide a position by, so the page must come out as 0
        // and not as infinity or NaN.
        if (c.window == 0.0f) {
            EXPECT_FLOAT_EQ(layer->getPageFromPosition(-50.0f), 0.0f);
        }
    }
}

TEST_F(GXScrollTest, PageItemsAndScrollPositionsOnBothAxes) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        GXScrollLayer* layer = vertical ? static_cast<GXScrollLayer*>(addLayer<GXVScrollLayer>(lazyRecords(8)))
                                        : static_cast<GXScrollLayer*>(addLayer<GXHScrollLayer>(lazyRecords(8)));
        EXPECT_FLOAT_EQ(layer->getPageCount(), 3.0f);
        // An item cut in half at the front is not the first item, but one cut in half at the back
        // is the last. Page 0.5 covers 150 to 450: item 1 (100 to 200) is left out, so the first
        // is item 2 at offset 200, and item 4 (400 to 500) is the last. Page 3 lies past the
        // content and has no first item, shown by -1.
        const struct {
            float page;
            int first;
            int last;
            float offset;
        } pages[] = {{0, 0, 2, 0}, {1, 3, 5, 300}, {2, 6, 7, 600}, {0.5f, 2, 4, 200}, {3, -1, 7, 0}};
        for (const auto& p : pages) {
            const GXScrollLayer::PageItems items = layer->getPageItems(p.page);
            EXPECT_EQ(items.first, p.first) << p.page;
            EXPECT_EQ(items.last, p.last) << p.page;
            // The offset belongs to the first item, so it is compared only where there is one.
            if (items.first >= 0) {
                EXPECT_FLOAT_EQ(items.offset, p.offset) << p.page;
            }
        }
        const float sign = vertical ? 1.0f : -1.0f;
        EXPECT_FLOAT_EQ(layer->getMinPosition(), vertical ? 0.0f : -500.0f);
        EXPECT_FLOAT_EQ(layer->getMaxPosition(), vertical ? 500.0f : 0.0f);
        // Index 2 gives 300, the far edge of that item, and not 200 where it begins. Index 6 would
        // give 700 by the same count and is held at 500, the end of the range.
        EXPECT_FLOAT_EQ(layer->getItemScrollPosition(2), sign * 300.0f);
        EXPECT_FLOAT_EQ(layer->getItemScrollPosition(6), sign * 500.0f) << "held inside the range";
        EXPECT_FLOAT_EQ(layer->getPageFromPosition(sign * 150.0f), 0.5f);
        EXPECT_FLOAT_EQ(layer->getPageFromPosition(sign * 2000.0f), 2.0f) << "at most the last page";
        EXPECT_FLOAT_EQ(layer->getPageFromPosition(-sign * 150.0f), -0.5f) << "not clamped below the first";
    }
}

// Eight items make pages 0 to 2. With page animation on, page 5 becomes 2 and page -3 becomes 0;
// with it off, stepping past either end goes round to the other. Page 2 sits at -600, beyond the
// free scroll end of -500, because page positions are not held inside the scroll range.
TEST_F(GXScrollTest, ShowPageClampsWhileAnimatedAndWrapsWhenNot) {
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>(lazyRecords(8));
    layer->showPage(5, true, true);
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0.0f) << "animated: not there at once";
    app.step(0.35);
    EXPECT_NEAR(layer->getPositionX(), -600.0f, kTolerance);
    layer->showPage(-3, true, true);
    app.step(0.35);
    EXPECT_NEAR(layer->getPositionX(), 0.0f, kTolerance);

    // Switching page animation off also takes away dragging, which is why the drag below must
    // leave the position alone.
    layer->setIsPageScrollAni(false);
    EXPECT_FALSE(layer->isMoveAble());
    layer->showPrevPage();
    EXPECT_FLOAT_EQ(layer->getPositionX(), -600.0f) << "page -1 wraps to the last page, at once";
    layer->showNextPage();
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0.0f) << "after the last page comes page 0";
    app.drag(kGrip, Vec2(150.0f, 150.0f));
    // Half a second is longer than the movements seen above, so a scroll started by the drag would
    // show up here.
    app.step(0.5);
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0.0f) << "cannot be dragged";

    layer->setIsPageScrollAni(true);
    layer->showLast(true, false);
    EXPECT_FLOAT_EQ(layer->getPositionX(), -500.0f) << "free mode: the end of the content";
    layer->setPageMode(true);
    layer->showLast(true, false);
    EXPECT_FLOAT_EQ(layer->getPositionX(), -600.0f) << "page mode: the last page";
}

// The content of 350 points makes two pages, as 350 / 300 leaves more than 0.05. Page 1 begins at
// 300, halfway through the second item (250 to 350), so no item counts as its first and there is
// no position to scroll to.
TEST_F(GXScrollTest, APageWithoutAFirstItemKeepsThePositionButIsStillReported) {
    // 250 + 100 points in a 300-point window: page 1 holds half of the second item, not more.
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>(
        {GXScrollItem::create(nullptr, 250.0f, 100.0f), GXScrollItem::create(nullptr, 100.0f, 100.0f)});
    layer->setPageMode(true);
    std::vector<std::pair<int, int>> changes;
    int stops = 0;
    layer->setOnPageChange([&](engine::Node*, int page, int previous) { changes.emplace_back(page, previous); });
    layer->setOnScrollStoped([&](GXScrollLayer*) { ++stops; });
    // Starting at -20 tells staying put apart from going to page 0 at 0 or to page 1 at -300.
    layer->setPositionX(-20.0f);
    layer->showPage(1, true, true);
    app.step(0.5);
    EXPECT_FLOAT_EQ(layer->getPositionX(), -20.0f);
    EXPECT_FLOAT_EQ(layer->getCurrentPage(), 1.0f);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(layer->getCurrentPageFirstItem(), nullptr);
}

TEST_F(GXScrollTest, PageChangesAreReportedOnceAndTheLinkedBarFollows) {
    writePicture("bar/dot.png", 10, 10, 200, 200, 200);
    writePicture("bar/mark.png", 10, 10, 255, 0, 0);
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>(lazyRecords(8));
    std::vector<std::pair<int, int>> changes;
    layer->setOnPageChange([&](engine::Node* node, int page, int previous) {
        EXPECT_EQ(node, layer);
        changes.emplace_back(page, previous);
    });
    GXTrackBar* bar = GXTrackBar::create();
    bar->setSpriteFile("bar/dot.png", "bar/mark.png", 1.0f, 0.0f);
    scene->addChild(bar);
    layer->setPageChangedTrackbar(bar);
    EXPECT_EQ(bar->getCount(), 3);
    EXPECT_EQ(bar->getSelectedIndex(), 0);
    EXPECT_TRUE(bar->isVisible());

    // The repeated call asks for the page already current and must add no report, which leaves two
    // entries for three calls.
    layer->showPage(1, true, false);
    layer->showPage(1, true, false);
    layer->showNextPage();
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}}));
    EXPECT_EQ(bar->getSelectedIndex(), 2);

    // The bar may go first: the layer lets go of it.
    bar->removeFromParent();
    // The layer is asked for its bar after a frame has passed, and the page change that follows
    // must still be reported with no bar to update.
    app.stepFrames(1);
    EXPECT_EQ(layer->getPageChangedTrackbar(), nullptr);
    layer->showPage(0, true, false);
    EXPECT_EQ(changes.back(), std::make_pair(0, 2));

    // Two items fill 200 of 300 points, so there is one page and the bar is hidden.
    GXHScrollLayer* onePage = addLayer<GXHScrollLayer>(lazyRecords(2));
    GXTrackBar* hidden = GXTrackBar::create();
    hidden->setSpriteFile("bar/dot.png", "bar/mark.png", 1.0f, 0.0f);
    onePage->setPageChangedTrackbar(hidden);
    EXPECT_FALSE(hidden->isVisible());
}

// ---- releases ----

TEST_F(GXScrollTest, AReleaseThrowsBouncesOrSettles) {
    // A throw adds twice the dragged distance: 40 points moved plus 80 thrown end at -120, and 31
    // plus 62 at -93. It needs more than 30 points and less than 300 ms, yet 40 points in 250 ms
    // also stay put, so these two limits are not the whole condition. A target outside the range
    // is cut to its end: -200 - 400 = -600 settles at -500 after reaching -550, or goes straight
    // there when limited.
    const struct {
        const char* name;
        float start;
        float delta;
        int64_t milliseconds;
        bool limited;
        float settled;
        float furthest;
    } cases[] = {
        {"40 points in 80 ms throw twice as far", 0.0f, -40.0f, 80, false, -120.0f, -120.0f},
        {"250 ms rest where the finger left", 0.0f, -40.0f, 250, false, -40.0f, -40.0f},
        {"30 points never throw", 0.0f, -30.0f, 80, false, -30.0f, -30.0f},
        {"31 points throw", 0.0f, -31.0f, 80, false, -93.0f, -93.0f},
        {"300 ms never throw", 0.0f, -40.0f, 300, false, -40.0f, -40.0f},
        {"a throw past the end bounces 50 beyond", 0.0f, -200.0f, 50, false, -500.0f, -550.0f},
        {"limited, straight to the end", 0.0f, -200.0f, 50, true, -500.0f, -500.0f},
        {"a throw back past the start", -150.0f, 100.0f, 100, false, 0.0f, 50.0f},
        {"released beyond the end settles", -480.0f, -40.0f, 400, false, -500.0f, -520.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GXHScrollLayer* layer = addLayer<GXHScrollLayer>(lazyRecords(8));
        layer->setPositionX(c.start);
        if (c.limited) layer->setLimitScroll(true, 0.0f, 0.0f);
        int stops = 0;
        layer->setOnScrollStoped([&](GXScrollLayer*) { ++stops; });
        release(kGrip, kGrip + Vec2(c.delta, 0.0f), c.milliseconds);
        // Sampling starts at the release point, so a case without a throw also has its furthest
        // point, such as -520 for the drag from -480.
        float furthest = layer->getPositionX();
        for (int frame = 0; frame < 30; ++frame) {
            app.stepFrames(1);
            const float x = layer->getPositionX();
            // The overshoot lies on the side the finger moved to: the minimum for a drag to the
            // left, the maximum for one to the right.
            furthest = c.delta < 0.0f ? std::min(furthest, x) : std::max(furthest, x);
        }
        EXPECT_NEAR(layer->getPositionX(), c.settled, kTolerance);
        EXPECT_FLOAT_EQ(layer->getPositionY(), 0.0f);
        // One stop is reported for each release, whether it throws, bounces or rests where it is.
        EXPECT_EQ(stops, 1);
        // The peak of a bounce can fall between two frames, hence the wider slack than for the
        // resting position.
        EXPECT_NEAR(furthest, c.furthest, 0.5f) << "the furthest point reached";
        layer->removeFromParent();
    }
}

TEST_F(GXScrollTest, ABounceOvershootsInATenthAndReturnsInThreeTenths) {
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>(lazyRecords(8));
    release(kGrip, kGrip + Vec2(-200.0f, 0.0f), 50);
    app.step(0.1);
    EXPECT_NEAR(layer->getPositionX(), -550.0f, 0.5f);
    app.step(0.2);
    EXPECT_GT(layer->getPositionX(), -550.0f);
    EXPECT_LT(layer->getPositionX(), -500.0f);
    app.step(0.1);
    EXPECT_NEAR(layer->getPositionX(), -500.0f, kTolerance);
}

// A drag must exceed 100 points to turn a page; exactly 100 goes back. Dragging down from the
// first page would lead to page -1, and the layer stays on page 0.
TEST_F(GXScrollTest, PageModeTurnsPagesPastAHundredPoints) {
    const struct {
        const char* name;
        bool vertical;
        float delta;
        float page;
    } cases[] = {
        {"left 101 turns", false, -101.0f, 1.0f},
        {"left 100 snaps back", false, -100.0f, 0.0f},
        {"up 101 turns", true, 101.0f, 1.0f},
        {"down 101 stays on the first page", true, -101.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GXScrollLayer* layer = c.vertical ? static_cast<GXScrollLayer*>(addLayer<GXVScrollLayer>(lazyRecords(8)))
                                          : static_cast<GXScrollLayer*>(addLayer<GXHScrollLayer>(lazyRecords(8)));
        layer->setPageMode(true);
        // The same start point serves both axes, so it has to lie inside the horizontal and the
        // vertical window.
        const Vec2 grip(250.0f, 150.0f);
        // At 500 ms the release is too slow for a throw in free mode, so the turn comes from the
        // distance.
        release(grip, grip + (c.vertical ? Vec2(0.0f, c.delta) : Vec2(c.delta, 0.0f)), 500);
        app.step(0.4);
        EXPECT_FLOAT_EQ(layer->getCurrentPage(), c.page);
        // Both coordinates are compared, so movement across the scroll axis would fail too. Page 1
        // is y 300 when vertical and x -300 when horizontal.
        const Vec2 expected = c.vertical ? Vec2(0.0f, 300.0f * c.page) : Vec2(-300.0f * c.page, 0.0f);
        EXPECT_NEAR(layer->getPositionX(), expected.x, kTolerance);
        EXPECT_NEAR(layer->getPositionY(), expected.y, kTolerance);
        layer->removeFromParent();
    }
}

// Outside the range a finger step is scaled by 50 / (50 + distance beyond the end), with the
// distance taken before the step. At -510 that is 10 beyond, so -6 becomes -6 * 50 / 60 = -5;
// taking it after the step would give about -4.5 and fail.
TEST_F(GXScrollTest, BeyondTheEndsTheLayerFollowsLessOfTheFinger) {
    const struct {
        const char* name;
        float start;
        float step;
        float moved;
    } cases[] = {
        {"10 beyond the end: 50/60", -510.0f, -6.0f, -5.0f},
        {"40 beyond the end: 50/90", -540.0f, -9.0f, -5.0f},
        {"10 before the start: 50/60", 10.0f, 6.0f, 5.0f},
        {"inside: the whole step", -200.0f, -6.0f, -6.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GXHScrollLayer* layer = addLayer<GXHScrollLayer>(lazyRecords(8));
        layer->setPositionX(c.start);
        app.touchBegan(0, kGrip);
        app.touchMoved(0, kGrip + Vec2(c.step, 0.0f));
        EXPECT_NEAR(layer->getPositionX(), c.start + c.moved, kTolerance);
        app.touchEnded(0, kGrip + Vec2(c.step, 0.0f));
        layer->removeFromParent();
    }

    GXHScrollLayer* limited = addLayer<GXHScrollLayer>(lazyRecords(8));
    // The limit lets the layer go 20 points past the start, so a 40-point drag stops at exactly
    // 20.
    limited->setLimitScroll(true, 20.0f, 0.0f);
    app.touchBegan(0, kGrip);
    app.touchMoved(0, kGrip + Vec2(40.0f, 0.0f));
    EXPECT_FLOAT_EQ(limited->getPositionX(), 20.0f) << "limited: clamped, no rubber band";
    app.touchEnded(0, kGrip + Vec2(40.0f, 0.0f));
}

TEST_F(GXScrollTest, ATouchHaltsTheScrollMovementWhereItIs) {
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>(lazyRecords(8));
    layer->showPage(1, true, true);
    app.step(0.1);
    const float halted = layer->getPositionX();
    // Makes sure the movement had begun; a layer still at 0 would pass the next check without
    // having been halted.
    EXPECT_LT(halted, 0.0f);
    app.touchBegan(0, kGrip);
    // The finger rests for longer than the animation had left, so a movement that was still
    // running would change the position.
    app.step(0.3);
    EXPECT_FLOAT_EQ(layer->getPositionX(), halted);
    app.touchEnded(0, kGrip);
}

TEST_F(GXScrollTest, APausedLayerTakesNoDragsUntilATenthAfterResuming) {
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>(lazyRecords(8));
    layer->pauseScroll();
    EXPECT_TRUE(layer->isScrollPaused());
    app.drag(kGrip, kGrip + Vec2(-60.0f, 0.0f));
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0.0f);

    layer->resumeScroll();
    // Three frames are less than the 0.1 s that must pass after resuming, so the layer still
    // counts as paused.
    app.stepFrames(3);
    EXPECT_TRUE(layer->isScrollPaused());
    app.step(0.1);
    EXPECT_FALSE(layer->isScrollPaused());
    // Resuming gives a horizontal layer back its own axis and leaves the other one off.
    EXPECT_TRUE(layer->getHorizontalMove());
    EXPECT_FALSE(layer->getVerticalMove());
    app.touchBegan(0, kGrip);
    app.touchMoved(0, kGrip + Vec2(-60.0f, 0.0f));
    EXPECT_FLOAT_EQ(layer->getPositionX(), -60.0f);
    app.touchEnded(0, kGrip + Vec2(-60.0f, 0.0f));
}

// ---- lazy loading ----

TEST_F(GXScrollTest, LazyLoadingShowsAndLoadsTheCurrentPageAndItsNeighboursOnly) {
    // Fifteen items make five pages of three. In the state strings L is shown and loaded, l is
    // hidden but still loaded, and a dot is not loaded. Page 0 has one neighbour, so items 0 to 5
    // are loaded on entry.
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>(lazyRecords(15), true);
    EXPECT_EQ(itemStates(layer), "LLLLLL.........") << "entering shows page 0 once";

    layer->showPage(2, true, false);
    EXPECT_EQ(itemStates(layer), "lllLLLLLLLLL...") << "pages 1 to 3; loaded pictures stay loaded";

    // The content ends at 1500 - 300 = 1200 points, which is page 4. With its neighbour, page 3,
    // that shows items 9 to 14.
    layer->showLast(true, false);
    EXPECT_EQ(itemStates(layer), "lllllllllLLLLLL") << "a settle in free mode loads around its page";

    layer->showPageAndHideOther(1);
    EXPECT_EQ(itemStates(layer), "lllLLLlllllllll") << "only the page itself";
}

// ---- touches through items ----

TEST_F(GXScrollTest, ATapClicksAnItemInsideTheWindowWhileADragScrolls) {
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>(tileRecords(8), false, true);
    std::vector<engine::Node*> clicked;
    layer->setOnItemClick([&](engine::Node* node, GXTouchEvent*) { clicked.push_back(node); });
    engine::Node* second = layer->getItem(1)->getContentNode();

    app.tapNode(second);
    EXPECT_EQ(clicked, std::vector<engine::Node*>{second});
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0.0f);

    app.drag(Vec2(250.0f, 150.0f), Vec2(170.0f, 150.0f));
    app.step(0.5);
    EXPECT_EQ(clicked.size(), 1u) << "a drag clicks nothing";
    // The bound is looser than the 80 points dragged, as the test asks that the layer scrolled and
    // not how far.
    EXPECT_LT(layer->getPositionX(), -50.0f) << "but scrolls the layer";

    // Item 0 now lies left of the window, clipped away but still under a finger there.
    layer->setPositionX(-100.0f);
    app.tapNode(layer->getItem(0)->getContentNode());
    EXPECT_EQ(clicked.size(), 1u);
    // The second item has moved to the window's left edge and still takes a click, so the missing
    // click above comes from item 0 being outside the window.
    app.tapNode(second);
    EXPECT_EQ(clicked.back(), second);
}

// The tap at x 250 falls in the second item's column but above its 40-point-high content. It
// counts as a click just when items take touches over the full touch rectangle.
TEST_F(GXScrollTest, LayerItemsCanTakeTouchesAcrossTheWholeTouchRectangle) {
    for (bool itemTouchRects : {false, true}) {
        SCOPED_TRACE(itemTouchRects ? "item touch rects" : "own content only");
        std::vector<GXScrollItem*> records;
        for (int i = 0; i < 3; ++i) {
            GXLayer* item = engine::createAutoreleased<GXLayer>();
            item->setContentSize(engine::Size(100.0f, 40.0f));
            item->setPositionY(110.0f);
            records.push_back(GXScrollItem::create(item, 100.0f, 40.0f));
        }
        GXHScrollLayer* layer = GXHScrollLayer::create();
        // The case value goes straight into this call, so the two runs differ in that one
        // argument.
        layer->initWithItems(records, horizontalWindow(), nullptr, false, 200, engine::Color3B::WHITE, true,
                             itemTouchRects, true, 0.0f, 0.0f);
        scene->addChild(layer);
        int clicks = 0;
        layer->setOnItemClick([&](engine::Node* node, GXTouchEvent*) {
            EXPECT_EQ(node, records[1]->getContentNode());
            ++clicks;
        });
        app.tap(Vec2(250.0f, 190.0f));
        EXPECT_EQ(clicks, itemTouchRects ? 1 : 0);
        layer->removeFromParent();
    }
}

// ---- background lock ----

TEST_F(GXScrollTest, TheLayoutBackgroundStaysCentredInTheWindow) {
    // The locked background moves against the layer: its local x is 250 minus the layer's x, so at
    // -100 it is 350 and on screen it stays at 250. A node with another tag keeps its place.
    GXHScrollLayer* layer = addLayer<GXHScrollLayer>(lazyRecords(8));
    engine::Node* background = engine::Node::create();
    engine::Node* other = engine::Node::create();
    layer->getProtectedNode()->addChild(background, 0, GXScrollLayer::kLayoutBackgroundTag);
    layer->getProtectedNode()->addChild(other, 0, 5);
    layer->lockLayerJsonBackground();
    layer->setPositionX(-100.0f);
    app.stepFrames(1);
    EXPECT_EQ(background->getPosition(), Vec2(350.0f, 150.0f));
    EXPECT_EQ(other->getPosition(), Vec2::ZERO);

    app.drag(kGrip, kGrip + Vec2(-60.0f, 0.0f));
    // The check uses the layer's final x, because the release may carry it further than the 60
    // points dragged.
    app.step(0.5);
    EXPECT_NEAR(background->getPositionX(), 250.0f - layer->getPositionX(), kTolerance);
}
