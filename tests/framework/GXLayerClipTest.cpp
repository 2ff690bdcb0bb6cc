/*
 * Draws small scenes of single-colour blocks and reads pixels back to pin down where a layer's
 * clip area lets content through. A clipped layer is filled far beyond its clip, so the clip alone
 * decides the visible edge, and pixels are turned into letters that the expectations compare. The
 * on-screen tests build the scene, step one frame and then read; the last test reads a captured
 * image instead.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/textures/Image.h"
#include "framework/GXLayer.h"
#include "framework/GXSceneFixture.h"
#include "framework/GXUtils.h"

namespace {

using engine::Color4B;
using engine::Rect;
using engine::Vec2;

using gxscenetest::block;
using gxscenetest::kBlue;
using gxscenetest::kGreen;
using gxscenetest::kRed;

/// A framework layer clipped to the rectangle and filled far beyond it with the colour.
GXLayer* clippedFill(const Rect& clip, bool inParentSpace, const Color4B& colour) {
    GXLayer* layer = engine::createAutoreleased<GXLayer>();
    layer->setClipArea(clip, inParentSpace);
    layer->addChild(block(colour, -2000, -2000, 6000, 6000));
    return layer;
}

/// The colour channel that is on at a pixel: 'r', 'g', 'b' or '-' for none.
char colourAt(const std::array<uint8_t, 4>& pixel) {
    // The margins tolerate small rounding, while mixed colours match no test: (255, 255, 0) gives
    // '-'.
    if (pixel[0] > 200 && pixel[1] < 50 && pixel[2] < 50) return 'r';
    if (pixel[1] > 200 && pixel[0] < 50 && pixel[2] < 50) return 'g';
    if (pixel[2] > 200 && pixel[0] < 50 && pixel[1] < 50) return 'b';
    return '-';
}

class GXLayerClip : public gxscenetest::GXSceneTest {
protected:
    explicit GXLayerClip(float frameScale = 1.0f) : GXSceneTest(frameScale) {}

    char at(float x, float y) const { return colourAt(app->pixelAt(Vec2(x, y))); }
};

/// On a frame twice the design size, so that clip boxes go through the view's scale.
class GXLayerClipScaledView : public GXLayerClip {
protected:
    GXLayerClipScaledView() : GXLayerClip(2.0f) {}
};

}  // namespace

TEST_F(GXLayerClipScaledView, NestedClipsDrawOnlyWhereBothOverlapAndTheOuterClipReturnsAfterTheInner) {
    // At a scale of 1, a clip box left in design points instead of frame pixels would go
    // unnoticed.
    ASSERT_FLOAT_EQ(app->view()->getScaleX(), 2.0f);
    GXLayer* outer = engine::createAutoreleased<GXLayer>();
    outer->setClipArea(Rect(100, 100, 300, 300), false);
    outer->addChild(clippedFill(Rect(250, 250, 300, 300), false, kRed));
    // Drawn after the inner layer: the outer clip must hold again, and not the inner one.
    outer->addChild(block(kGreen, 100, 100, 100, 100));
    scene->addChild(outer);
    // Drawn after the outer layer: no clip at all any more.
    scene->addChild(block(kBlue, 900, 600, 50, 50));
    app->stepFrames(1);

    // The outer clip covers 100 to 400 and the inner 250 to 550 on both axes, so red may show from
    // 250 to 400: 380 is in, 240 and 420 are out.
    EXPECT_EQ(at(300, 300), 'r') << "inside both clips";
    EXPECT_EQ(at(380, 380), 'r');
    EXPECT_EQ(at(240, 240), '-') << "inside the outer clip only";
    EXPECT_EQ(at(420, 420), '-') << "inside the inner clip only";
    EXPECT_EQ(at(150, 150), 'g');
    EXPECT_EQ(at(920, 620), 'b');
}

TEST_F(GXLayerClip, DisjointNestedClipsDrawNothingOfTheInnerSubtree) {
    GXLayer* outer = engine::createAutoreleased<GXLayer>();
    outer->setClipArea(Rect(100, 100, 100, 100), false);
    outer->addChild(clippedFill(Rect(400, 400, 100, 100), false, kRed));
    outer->addChild(block(kGreen, 150, 150, 20, 20));
    scene->addChild(outer);
    app->stepFrames(1);

    // The clips 100 to 200 and 400 to 500 share no point; an empty overlap has to hide the red,
    // not lift the clip. Green at 160 shows the outer clip in force again.
    EXPECT_EQ(at(450, 450), '-');
    EXPECT_EQ(at(120, 120), '-');
    EXPECT_EQ(at(160, 160), 'g');
}

TEST_F(GXLayerClip, AParentSpaceClipStaysOnScreenWhileTheLayerMovesANodeSpaceClipMovesWithIt) {
    struct Case {
        bool inParentSpace;
        char atOldPlace;
        char atNewPlace;
    };
    const Case cases[] = {{true, 'r', '-'}, {false, '-', 'r'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inParentSpace ? "parent space" : "node space");
        GXLayer* layer = clippedFill(Rect(100, 100, 200, 200), c.inParentSpace, kRed);
        scene->addChild(layer);
        app->stepFrames(1);
        EXPECT_EQ(at(150, 150), 'r');
        EXPECT_EQ(at(350, 150), '-');

        // The clip spans x 100 to 300. After this move a node-space clip spans 300 to 500, so 450
        // turns red and 150 goes blank.
        layer->setPosition(200, 0);
        app->stepFrames(1);
        EXPECT_EQ(at(150, 150), c.atOldPlace);
        EXPECT_EQ(at(450, 150), c.atNewPlace);
        // Left in the scene, the parent-space layer would still show red at (150, 150), where the
        // node-space case expects nothing.
        layer->removeFromParent();
    }
}

TEST_F(GXLayerClip, TheProtectedNodeDrawsAboveNegativeZChildrenAndBelowTheOthers) {
    GXLayer* layer = engine::createAutoreleased<GXLayer>();
    layer->addChild(block(kBlue, 200, 200, 200, 200), 0);
    // Red is added after blue, so its z of -1 and not the order of adding puts it at the bottom.
    layer->addChild(block(kRed, 0, 0, 600, 600), -1);
    layer->getProtectedNode()->addChild(block(kGreen, 100, 100, 200, 200));
    scene->addChild(layer);
    app->stepFrames(1);

    EXPECT_EQ(at(150, 150), 'g');
    EXPECT_EQ(at(250, 250), 'b');
    EXPECT_EQ(at(500, 500), 'r');
}

// The page is never drawn on screen: the clip is placed from the capture alone.
TEST_F(GXLayerClip, ACaptureClipsANeverDrawnLayerWhereItsContentIsDrawnAndKeepsTheTexturesViewport) {
    GXLayer* page = engine::createAutoreleased<GXLayer>();
    page->addChild(clippedFill(Rect(110, 110, 20, 20), false, kRed));
    page->addChild(block(kBlue, 140, 100, 10, 10));

    ASSERT_NE(GXUtils::captureScreen(page, Rect(100, 100, 64, 64), false), nullptr);
    const engine::Image* image = GXUtils::getLastScreenShotImage();
    ASSERT_NE(image, nullptr);
    const auto pixel = [image](int x, int y) {
        const Color4B p = pixelFromBottom(image, x, y);
        return colourAt({p.r, p.g, p.b, p.a});
    };
    // Image pixels are scene points less the captured corner (100, 100): the clip from 110 to 130
    // becomes 10 to 30, and the blue block lies at x 40 to 50, y 0 to 10.
    EXPECT_EQ(pixel(15, 15), 'r');
    EXPECT_EQ(pixel(28, 28), 'r');
    EXPECT_EQ(pixel(5, 5), '-');
    EXPECT_EQ(pixel(35, 35), '-');
    EXPECT_EQ(pixel(45, 5), 'b') << "drawn after the clip, still at one point per pixel";
    EXPECT_EQ(pixel(55, 5), '-');
}
