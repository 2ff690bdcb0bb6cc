/*
 * Checks how a GXCanvas turns touches and drawing calls into pixels, and what smoothing, undo,
 * resizing and cloning do to the result. A test typically puts a canvas into the scene, sends
 * touches through app or calls the doTouch methods itself, then reads the canvas texture into a
 * Picture and compares stamp centres or raw bytes. The 2 x 2 brush with step 10 makes strokes
 * countable: from x 20 to x 60 it leaves stamps at 20, 30, 40, 50 and 60. Smooth strokes have to
 * be ended before the picture is read, since they reach it at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Touch.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "framework/GXCanvas.h"
#include "framework/GXPenDouble.h"
#include "framework/GXPenFixture.h"

namespace gxpentest {
namespace {

using engine::Vec2;

/// Canvases of these tests sit with their origin here in the scene.
const Vec2 kOrigin(100.0f, 100.0f);

// Holds for a canvas at kOrigin that is not scaled: canvas point (20, 20) is world point (120,
// 120). The test with a scaled canvas uses convertToWorldSpace() instead.
Vec2 world(float x, float y) { return kOrigin + Vec2(x, y); }

/// A touch made by code, as pages forward them.
class SyntheticTouch {
public:
    // The object owns the one reference that new gives and releases it in the destructor. Copying
    // is deleted because two copies would release the same touch twice. Pointers from at() are
    // borrowed and share this lifetime.
    SyntheticTouch() : touch_(new engine::Touch()) {}
    ~SyntheticTouch() { touch_->release(); }
    SyntheticTouch(const SyntheticTouch&) = delete;
    SyntheticTouch& operator=(const SyntheticTouch&) = delete;

    /// The touch, now at the world point.
    engine::Touch* at(const Vec2& point) {
        // The touch takes view coordinates, so the world point is converted before it is stored.
        // Later calls move the same touch, which lets one object serve a whole stroke from begin
        // to end.
        const Vec2 view = engine::Director::getInstance()->convertToUI(point);
        touch_->setTouchInfo(0, view.x, view.y);
        return touch_;
    }

private:
    engine::Touch* touch_;
};

// Adds canvases and strokes to the pen fixture. Points in the tests are canvas points; world()
// shifts them to where the scene receives the touch.
class GXCanvasTest : public GXPenTest {
protected:
    /// A canvas in the scene at kOrigin with a pen of the 2 x 2 brush, step 10, taking touches.
    GXCanvas* addCanvas(int width = 100, int height = 100) {
        GXCanvas* canvas = GXCanvas::create(static_cast<float>(width), static_cast<float>(height));
        canvas->setPosition(kOrigin);
        canvas->setPen(smallPen(10));
        // The first flag lets the canvas take touches from the scene. The next three choose the
        // kind of stroke, in this order: temporary, smooth, begin only. With the three off, stamps
        // go straight into the picture while the finger moves.
        canvas->setTouchDrawEnabled(true, false, false, false);
        scene->addChild(canvas);
        return canvas;
    }

    // Reads the canvas's own texture, not the screen. A stroke that is still held in the separate
    // stroke layer therefore does not show up here.
    static Picture pictureOf(GXCanvas* canvas) { return Picture::of(canvas->getRender()); }

    /// A finger down at the first canvas point, through the others, up at the last.
    void stroke(const std::vector<Vec2>& points, int finger = 0) {
        // The list must not be empty, because front() and back() need an element. A list of one
        // point makes a tap with no move between begin and end. The end repeats the place of the
        // last move, so it adds no distance to the stroke.
        app.touchBegan(finger, world(points.front().x, points.front().y));
        for (size_t i = 1; i < points.size(); ++i) app.touchMoved(finger, world(points[i].x, points[i].y));
        app.touchEnded(finger, world(points.back().x, points.back().y));
    }
};

TEST_F(GXCanvasTest, ResizingKeepsThePictureCentredAndUpright) {
    GXCanvas* canvas = addCanvas(20, 20);
    engine::RenderTexture* render = canvas->getRender();
    canvas->setCanvasSize(20, 20);
    EXPECT_EQ(canvas->getRender(), render) << "the same size rebuilds nothing";

    canvas->beginDraw();
    canvas->drawPoint(Vec2(5, 5));
    canvas->drawPoint(Vec2(5, 15));
    canvas->endDraw();
    // Growing from 20 x 20 to 40 x 30 leaves (40 - 20) / 2 = 10 extra points on the left and (30 -
    // 20) / 2 = 5 below. The stamp at (5, 5) thus moves to (15, 10) and the one at (5, 15) to (15,
    // 20).
    canvas->setCanvasSize(40, 30);
    EXPECT_EQ(canvas->getCanvasSize(), engine::Size(40, 30));
    EXPECT_EQ(canvas->getContentSize(), engine::Size(40, 30));
    EXPECT_EQ(pictureOf(canvas).stampCentres(), (std::vector<Vec2>{{15, 10}, {15, 20}}));
}

TEST_F(GXCanvasTest, StrokesStartInsideTheTouchRectangleAndMayLeaveIt) {
    GXCanvas* canvas = addCanvas();
    // The rectangle is in canvas points and covers the left half, x 0 to 50. It decides whether a
    // stroke may start, not where it may go.
    canvas->setCustomizeTouchRect(engine::Rect(0, 0, 50, 100));
    stroke({{70, 50}, {90, 50}});
    EXPECT_EQ(pictureOf(canvas).litCount(), 0) << "a start outside is refused";

    // Starts inside at x 20 and crosses the edge at x 50. The stamps at 60, 70 and 80 show that
    // the later moves are not clipped.
    stroke({{20, 20}, {80, 20}});
    EXPECT_EQ(pictureOf(canvas).stampCentres(), alongX(20, {20, 30, 40, 50, 60, 70, 80}));

    canvas->setTouchDrawOutside(true);
    stroke({{70, 50}});
    EXPECT_TRUE(pictureOf(canvas).lit(70, 50));

    canvas->setTouchDrawOutside(false);
    // Also shifts the old picture by (10, 10), so the stamp at (70, 50) is now at (80, 60). No
    // earlier stamp lands on (90, 90), and a lit pixel there must come from the new stroke.
    canvas->setCanvasSize(120, 120);
    stroke({{90, 90}});
    EXPECT_TRUE(pictureOf(canvas).lit(90, 90)) << "a size change resets the rectangle";
}

TEST_F(GXCanvasTest, SecondFingerNeverDrawsAndACancelEndsTheStroke) {
    GXCanvas* canvas = addCanvas();
    app.touchBegan(0, world(20, 20));
    // Finger 0 is still down, so the whole sequence of finger 1 has to be ignored, including its
    // end, which must not finish the stroke of finger 0.
    app.touchBegan(1, world(60, 60));
    app.touchMoved(1, world(80, 60));
    app.touchEnded(1, world(80, 60));
    EXPECT_TRUE(canvas->isTouchDrawing());
    // A cancel stops the stroke but does not take back what was drawn: the stamp made at the
    // start, (20, 20), stays in the picture.
    app.touchCancelled(0, world(20, 20));
    EXPECT_FALSE(canvas->isTouchDrawing());
    EXPECT_EQ(pictureOf(canvas).stampCentres(), alongX(20, {20}));
}

TEST_F(GXCanvasTest, SmoothStrokesDropSmallMovesAndAreRedrawnThroughKeyPoints) {
    GXCanvas* canvas = addCanvas();
    canvas->setTouchDrawEnabled(true, false, true, false);
    int drawn = 0;
    canvas->setOnTouchDrawing([&](GXCanvas*, engine::Touch*) { ++drawn; });
    app.touchBegan(0, world(20, 20));
    // A move of 3 points is too short for a smooth stroke. It adds no point and does not call the
    // drawing callback, so the list still holds just the start.
    app.touchMoved(0, world(23, 20));
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(canvas->getTouchDrawPoints().size(), 1u);
    app.touchMoved(0, world(40, 20));
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(pictureOf(canvas).litCount(), 0) << "the rough stroke stays in the stroke layer";
    app.touchMoved(0, world(60, 20));
    // The end replaces the rough stroke by one drawn through the key points. The raw points lie on
    // a straight line, so the two ends are enough, and the step of 10 fills in the stamps between
    // them.
    app.touchEnded(0, world(60, 20));
    EXPECT_EQ(canvas->getTouchDrawSmoothPoints(), (std::vector<Vec2>{{20, 20}, {60, 20}}));
    EXPECT_EQ(pictureOf(canvas).stampCentres(), alongX(20, {20, 30, 40, 50, 60}));
}

TEST_F(GXCanvasTest, BeginOnlyStrokeLeavesTheStampOfItsStart) {
    GXCanvas* canvas = addCanvas();
    canvas->setTouchDrawEnabled(true, false, false, true);
    // The moves are sent as usual but leave no stamps; the picture keeps the one at (20, 20).
    stroke({{20, 20}, {40, 20}, {60, 40}});
    EXPECT_EQ(pictureOf(canvas).stampCentres(), alongX(20, {20}));
}

TEST_F(GXCanvasTest, TemporaryStrokeShowsWhileDrawnAndLeavesThePictureUnchanged) {
    GXCanvas* canvas = addCanvas();
    canvas->setTouchDrawEnabled(true, true, false, false);
    app.touchBegan(0, world(20, 20));
    app.touchMoved(0, world(40, 20));
    // The screen changes when a frame is drawn, so a frame has to be stepped before the pixel is
    // read. The stamp centred on (30, 20) reaches one point to each side and covers the pixel
    // centre (30.5, 20.5).
    app.stepFrames(1);
    EXPECT_EQ(app.pixelAt(world(30.5f, 20.5f))[0], 255);
    app.touchEnded(0, world(40, 20));
    app.stepFrames(1);
    EXPECT_EQ(app.pixelAt(world(30.5f, 20.5f))[0], 0);
    EXPECT_EQ(pictureOf(canvas).litCount(), 0);
}

TEST_F(GXCanvasTest, UndoLimitDropsTheOldestSnapshot) {
    GXCanvas* canvas = addCanvas();
    canvas->setEnableUndo(true, 3);
    std::vector<CanvasUndoType> changes;
    canvas->setOnUndoChanged([&](GXCanvas*, CanvasUndoType type) { changes.push_back(type); });
    // Each tap pushes one snapshot. The limit of 3 is reached with the third, so the fourth push
    // first drops the oldest and reports that with its own change type.
    for (float x : {10.0f, 30.0f, 50.0f, 70.0f}) stroke({{x, 10}});
    EXPECT_EQ(changes, (std::vector<CanvasUndoType>{CanvasUndoType::UndoPushed, CanvasUndoType::UndoPushed,
                                                     CanvasUndoType::UndoPushed, CanvasUndoType::UndoPushedPopFirst}));
    EXPECT_EQ(canvas->getUndoSize(), 3);
    // The logged numbers are the sizes after each step: 3 - 1 = 2 once the oldest is gone, then 2
    // + 1 = 3 after the push.
    EXPECT_TRUE(app.logContains("GXUtils: pushUndo: pop first: 2"));
    EXPECT_TRUE(app.logContains("GXUtils: pushUndo: push undo: 3"));
}

TEST_F(GXCanvasTest, UndoRestoresThePictureBeforeTheStrokeOnce) {
    GXCanvas* canvas = addCanvas();
    // This stamp is drawn before undo is enabled, so the picture is not blank when the stroke
    // takes its snapshot. Undo has to bring back exactly this stamp, not an empty canvas.
    canvas->beginDraw();
    canvas->drawPoint(Vec2(10, 10));
    canvas->endDraw();
    canvas->setEnableUndo(true, 5);
    std::vector<CanvasUndoType> changes;
    canvas->setOnUndoChanged([&](GXCanvas*, CanvasUndoType type) { changes.push_back(type); });
    stroke({{50, 10}, {70, 10}});
    ASSERT_EQ(pictureOf(canvas).stampCentres(), alongX(10, {10, 50, 60, 70}));

    EXPECT_TRUE(canvas->undo());
    EXPECT_EQ(pictureOf(canvas).stampCentres(), alongX(10, {10}));
    EXPECT_TRUE(app.logContains("GXUtils: undo: undo: 1"));
    // The whole stroke took a single snapshot, which the first undo used up. The second call
    // returns false and does not call the callback, as the list of changes shows.
    EXPECT_FALSE(canvas->undo());
    EXPECT_EQ(changes, (std::vector<CanvasUndoType>{CanvasUndoType::UndoPushed, CanvasUndoType::UndoRestored}));

    stroke({{30, 30}});
    EXPECT_EQ(pictureOf(canvas).stampCentres(), (std::vector<Vec2>{{10, 10}, {30, 30}})) << "drawing goes on";
}

TEST_F(GXCanvasTest, FailedSnapshotKeepsTheStackAndResizingDropsIt) {
    std::vector<engine::Image*> stack;
    for (int i = 0; i < 2; ++i) {
        auto* image = new engine::Image();
        const unsigned char pixel[4] = {1, 2, 3, 4};
        image->initWithRawData(pixel, sizeof pixel, 1, 1, 8, true);
        stack.push_back(image);
    }
    GXCanvas* canvas = GXCanvas::create(0, 0);  // no picture to read
    // The canvas takes over the images and empties the caller's vector, which is why the test does
    // not release them. Two images already fill the limit of 2.
    canvas->setEnableUndo(true, 2, &stack);
    EXPECT_TRUE(stack.empty());
    // With no picture the snapshot fails. The stack is full, so dropping the oldest image before
    // reading the picture would lose it for nothing; the missing "pop first" line shows that the
    // order is the other way round.
    canvas->pushUndo();
    EXPECT_EQ(canvas->getUndoSize(), 2);
    EXPECT_TRUE(app.logContains("GXUtils: pushUndo: get render image failed."));
    EXPECT_FALSE(app.logContains("pop first"));

    std::vector<CanvasUndoType> changes;
    canvas->setOnUndoChanged([&](GXCanvas*, CanvasUndoType type) { changes.push_back(type); });
    // Snapshots belong to the old size, so a resize clears them and reports it once. Undo itself
    // stays enabled.
    canvas->setCanvasSize(30, 30);
    EXPECT_EQ(canvas->getUndoSize(), 0);
    EXPECT_TRUE(canvas->isEnableUndo());
    EXPECT_EQ(changes, std::vector<CanvasUndoType>{CanvasUndoType::UndoCleared});
}

TEST_F(GXCanvasTest, HiddenCanvasDrivenByCodePaintsAsOneTakingTouches) {
    GXCanvas* touched = addCanvas();
    touched->setTouchDrawEnabled(true, false, true, false);
    GXCanvas* driven = addCanvas();
    // Both canvases lie at the same place, so this one must not take touches from the scene, or
    // the stroke below would be painted on it too.
    driven->setTouchDrawEnabled(false, false, true, false);
    driven->setVisible(false);
    // The step from (50, 30) to (52, 31) is about 2.2 points long, so the path also includes a
    // small move of the kind that smoothing drops.
    const std::vector<Vec2> path = {{10, 10}, {30, 14}, {50, 30}, {52, 31}, {60, 60}, {40, 80}, {20, 70}};

    stroke(path);
    SyntheticTouch finger;
    driven->doTouchBegan(finger.at(world(path.front().x, path.front().y)));
    for (size_t i = 1; i < path.size(); ++i) driven->doTouchMoved(finger.at(world(path[i].x, path[i].y)));
    driven->doTouchEnded(finger.at(world(path.back().x, path.back().y)));

    const Picture expected = pictureOf(touched);
    EXPECT_GT(expected.litCount(), 20);
    EXPECT_EQ(pictureOf(driven).rgba, expected.rgba);
}

TEST_F(GXCanvasTest, ImmediateRenderModePaintsAsQueued) {
    const std::vector<Vec2> path = {{10, 10}, {40, 12}, {60, 40}, {30, 70}};
    const auto paintStrokes = [&](bool queued) {
        // The mode is a static setting shared by canvases, so each run sets it before it creates
        // its own canvas.
        GXCanvas::setUseRenderQueueMode(queued);
        GXCanvas* canvas = addCanvas();
        canvas->setPen(GXPenDouble::create("wide.png", 128, "dot.png"));
        canvas->getPen()->setDrawStep(3);
        stroke(path);
        canvas->setTouchDrawEnabled(true, false, true, false);
        stroke({{80, 10}, {90, 40}, {70, 90}});
        // The pixels are copied out before the canvas leaves the scene, since the scene may hold
        // the last reference to it.
        Picture picture = pictureOf(canvas);
        canvas->removeFromParent();
        return picture;
    };
    const Picture queued = paintStrokes(true);
    const Picture immediate = paintStrokes(false);
    EXPECT_GT(queued.litCount(), 100);
    EXPECT_EQ(immediate.rgba, queued.rgba);
}

TEST_F(GXCanvasTest, TouchPositionTakesOffsetAndFlip) {
    struct Case {
        const char* name;
        Vec2 offset;
        bool inNodeSpace;
        bool flip;
        Vec2 stamp;
    };
    // A touch at canvas point (40, 20) of a canvas drawn at twice its size.
    const Case cases[] = {
        {"plain", {0, 0}, true, false, {40, 20}},
        {"offset in canvas points", {10, 0}, true, false, {50, 20}},
        {"offset in world points", {10, 0}, false, false, {45, 20}},
        {"flipped", {0, 0}, true, true, {40, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GXCanvas* canvas = addCanvas();
        canvas->setScale(2.0f);
        canvas->setTouchDrawOffset(c.offset, c.inNodeSpace);
        canvas->setTouchDrawFlipY(c.flip);
        // Touches from the scene are off because the test calls the methods itself, and begin only
        // keeps the result to a single stamp.
        canvas->setTouchDrawEnabled(false, false, false, true);
        SyntheticTouch finger;
        engine::Touch* touch = finger.at(canvas->convertToWorldSpace(Vec2(40, 20)));
        canvas->doTouchBegan(touch);
        canvas->doTouchEnded(touch);
        EXPECT_EQ(pictureOf(canvas).stampCentres(), std::vector<Vec2>{c.stamp});
        canvas->removeFromParent();
    }
}

TEST(GXCanvasKeyPoints, KeepTheEndsAndTheSharpestCornerOfEachTurn) {
    struct Case {
        const char* name;
        std::vector<Vec2> raw;
        std::vector<Vec2> keys;
    };
    // A corner is kept when it stands far enough from its neighbours. At (20, 0) it is 20 points
    // from both ends and becomes a key point; at (6, 0) it is 6 points from both ends and is left
    // out.
    const std::vector<Case> cases = {
        {"too few to thin", {{0, 0}, {9, 9}}, {{0, 0}, {9, 9}}},
        {"straight", {{0, 0}, {5, 0}, {10, 0}, {15, 0}, {20, 0}, {25, 0}}, {{0, 0}, {25, 0}}},
        {"a corner",
         {{0, 0}, {5, 0}, {10, 0}, {15, 0}, {20, 0}, {20, 5}, {20, 10}, {20, 15}, {20, 20}},
         {{0, 0}, {20, 0}, {20, 20}}},
        {"a turn within 10 points", {{0, 0}, {3, 0}, {6, 0}, {6, 3}, {6, 6}}, {{0, 0}, {6, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with a stray point to show that old contents of the output list are replaced, not
        // extended.
        std::vector<Vec2> keys = {{-1, -1}};
        GXCanvas::computeBezierCurveKeyPoint(c.raw, keys);
        EXPECT_EQ(keys, c.keys);
    }
}

TEST_F(GXCanvasTest, DoublePenPutsTheSecondBrushAboveTheFirst) {
    GXCanvas* canvas = addCanvas();
    GXPenDouble* pen = GXPenDouble::create("wide.png", 255, "dot.png");
    ASSERT_NE(pen, nullptr);
    pen->setDrawStep(2);
    canvas->setPen(pen);
    stroke({{10, 20}, {20, 20}, {30, 20}});
    const Picture picture = pictureOf(canvas);
    // The two moves meet at x 20. There the wide stamps of the second move could cover dots of the
    // first, so the pixels at 19, 20 and 21 are checked as well as the ends.
    for (int x : {10, 19, 20, 21, 30}) EXPECT_EQ(picture.at(x, 20), (Rgba{0, 255, 0, 255})) << x;
    EXPECT_EQ(picture.at(20, 22), (Rgba{255, 0, 0, 255}));
    // Each pass rewinds both pools: they hold the most stamps of one move, not of the whole stroke.
    EXPECT_EQ(pen->getBrushPoolSize(), 5u);
    // A move of 10 points at step 2 makes 10 / 2 = 5 stamps. The whole stroke has 11 with its
    // start, so a pool that was not rewound would be larger.
    EXPECT_EQ(pen->getSecondPen()->getBrushPoolSize(), 5u);
}

TEST_F(GXCanvasTest, CloneCopiesPictureSettingsAndPen) {
    GXCanvas* canvas = addCanvas(40, 30);
    canvas->getPen()->setDrawStep(7);
    canvas->beginDraw();
    canvas->drawPoint(Vec2(5, 5));
    canvas->drawPoint(Vec2(5, 25));
    canvas->endDraw();
    canvas->setTouchDrawEnabled(true, true, false, true);
    canvas->setTouchDrawOffset(Vec2(3, 4), false);
    canvas->setTouchDrawFlipY(true);
    canvas->setEnableUndo(true, 2);
    // Pushed before the callback is set, so the counter still stands at 0 when the copy makes its
    // own push.
    canvas->pushUndo();
    int undoChanges = 0;
    canvas->setOnUndoChanged([&](GXCanvas*, CanvasUndoType) { ++undoChanges; });

    auto* copy = dynamic_cast<GXCanvas*>(canvas->clone(true, false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getCanvasSize(), engine::Size(40, 30));
    EXPECT_EQ(pictureOf(copy).rgba, pictureOf(canvas).rgba);
    ASSERT_NE(copy->getPen(), nullptr);
    // The copy needs a pen of its own with the same settings; with a shared pen, a change on one
    // canvas would show on the other.
    EXPECT_NE(copy->getPen(), canvas->getPen());
    EXPECT_EQ(copy->getPen()->getDrawStep(), 7);
    EXPECT_TRUE(copy->isTouchDrawEnabled());
    EXPECT_TRUE(copy->isTouchDrawFlipY());
    EXPECT_EQ(copy->getTouchDrawOffset(), Vec2(3, 4));
    EXPECT_TRUE(copy->isEnableUndo());
    // The undo setting is copied but the source's snapshot is not.
    EXPECT_EQ(copy->getUndoSize(), 0);
    copy->pushUndo();
    EXPECT_EQ(undoChanges, 1) << "the callbacks come along";
}

}  // namespace
}  // namespace gxpentest
