/*
 * Checks by reading pixels back that a ClippingNode draws its children just where its stencil
 * allows, or in the remaining area when inverted. Most of the scenes start from addClippedSquare,
 * which puts a disc-shaped stencil over a larger red square. A stepped frame then draws the scene,
 * and points are compared at known distances from the disc's centre. The last test draws into a
 * render texture instead and has to run the renderer itself.
 */
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cmath>

#include "engine/Layer.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "NodesFixture.h"

using namespace engine;
using namespace nodetest;

namespace {

// What a point reads when nothing has been drawn there.
constexpr Rgba kBlack{0, 0, 0, 255};

class ClippingTest : public NodeSceneTest {
protected:
    /// A 60 x 60 picture holding an opaque disc of radius 20 in its middle, transparent elsewhere.
    std::string writeDisc() const {
        testsupport::Pixels pixels = testsupport::Pixels::filled(60, 60, 0, 0, 0, 0);
        // Adding 0.5 measures from the pixel's middle, which keeps the disc symmetrical about (30,
        // 30): pixels 29 and 30 both lie half a unit from it.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                if (std::hypot(x + 0.5 - 30, y + 0.5 - 30) <= 20) pixels.set(x, y, 255, 255, 255, 255);
        return writePng("disc.png", pixels);
    }

    /// A clipping node at (300, 300) with the disc as stencil and a red square as content.
    ClippingNode* addClippedSquare(bool inverted, float threshold) {
        // The disc picture is centred on the node, so at (300, 300) it spans 270 to 330 with the
        // opaque part within 20 of the centre.
        ClippingNode* clip = ClippingNode::create(Sprite::create(writeDisc()));
        clip->setInverted(inverted);
        clip->setAlphaThreshold(threshold);
        clip->setPosition(300, 300);
        LayerColor* square = LayerColor::create(Color4B(255, 0, 0, 255), 200, 200);
        // A layer is placed by its lower-left corner, so -100 centres the 200-wide square on the
        // node. It covers 200 to 400 in the scene, well beyond the stencil.
        square->setPosition(-100, -100);
        clip->addChild(square);
        scene->addChild(clip);
        return clip;
    }
};

}  // namespace

TEST_F(ClippingTest, ChildrenShowInsideTheStencilOrOutsideWhenInverted) {
    const struct {
        const char* name;
        bool inverted;
        float threshold;
        Rgba centre, pictureCorner, outside;
    } cases[] = {
        {"alpha above 0 takes part", false, 0.0f, texturetest::kRed, kBlack, kBlack},
        {"inverted", true, 0.0f, kBlack, texturetest::kRed, texturetest::kRed},
        {"threshold 1 takes the whole picture", false, 1.0f, texturetest::kRed, texturetest::kRed, kBlack},
    };
    // Point (325, 326) is inside the picture but about 36 from its centre, so it falls on a
    // transparent corner. Point (380, 380) is outside the picture yet still on the square.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClippingNode* clip = addClippedSquare(c.inverted, c.threshold);
        app.stepFrames(1);
        EXPECT_TRUE(near(app.pixelAt(Vec2(300, 300)), c.centre));
        EXPECT_TRUE(near(app.pixelAt(Vec2(325, 326)), c.pictureCorner));
        EXPECT_TRUE(near(app.pixelAt(Vec2(380, 380)), c.outside));
        EXPECT_TRUE(near(app.pixelAt(Vec2(190, 300)), kBlack)) << "the square ends there";
        // Removed so that the next case does not draw over this one.
        clip->removeFromParent();
    }
}

TEST_F(ClippingTest, TheStencilFollowsTheNodeAndIsNotDrawn) {
    ClippingNode* clip = addClippedSquare(false, 0.0f);
    // The stencil's position is relative to the clipping node, so the disc's centre moves to (340,
    // 300). The old centre is now 40 away, twice the radius.
    clip->getStencil()->setPosition(40, 0);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(300, 300)), kBlack)) << "the disc moved right";
    EXPECT_TRUE(near(app.pixelAt(Vec2(340, 300)), texturetest::kRed));
    // Takes away the content but not the stencil, so a stencil that was drawn as well would show
    // white here.
    clip->removeAllChildren();
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(340, 300)), kBlack)) << "the white stencil itself never shows";

    clip->setStencil(nullptr);
    // The green layer covers 300 to 350 both ways, so (310, 310) is black or green by the clipping
    // alone.
    clip->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 50, 50));
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(310, 310)), kBlack)) << "nothing is inside no stencil";
    clip->setInverted(true);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(310, 310)), texturetest::kGreen)) << "everything is outside it";
}

TEST_F(ClippingTest, NestedNodesClipByEveryStencil) {
    ClippingNode* outer = addClippedSquare(false, 0.0f);
    Node* square = outer->getChildren().front();
    // Holds the square while it has no parent; the matching release comes once the inner node has
    // taken it.
    square->retain();
    square->removeFromParent();
    // The inner stencil covers the right half of the disc.
    ClippingNode* inner = ClippingNode::create(LayerColor::create(Color4B::WHITE, 100, 100));
    // In the scene this rectangle covers x 300 to 400 and y 250 to 350. Point 310 is in both
    // stencils, 290 in the disc alone and 340 in the rectangle alone, so each stencil is shown to
    // clip by itself.
    inner->getStencil()->setPosition(0, -50);
    inner->addChild(square);
    square->release();
    outer->addChild(inner);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(310, 300)), texturetest::kRed));
    EXPECT_TRUE(near(app.pixelAt(Vec2(290, 300)), kBlack)) << "left of the inner stencil";
    EXPECT_TRUE(near(app.pixelAt(Vec2(340, 300)), kBlack)) << "outside the outer disc";

    // After both, the stencil test is off again for what follows.
    LayerColor* after = LayerColor::create(Color4B(0, 0, 255, 255), 30, 30);
    after->setPosition(500, 500);
    scene->addChild(after);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(515, 515)), texturetest::kBlue));
}

// Captures draw a page into a render target; its own stencil buffer clips there too.
TEST_F(ClippingTest, ClipsInsideARenderTexture) {
    ClippingNode* clip = addClippedSquare(false, 0.0f);
    // Leaving the scene would drop the scene's reference, so the test keeps its own until the
    // release at the end.
    clip->retain();
    clip->removeFromParent();
    clip->setPosition(50, 50);
    // The depth-stencil format gives the target the stencil bits that clipping needs.
    RenderTexture* target = RenderTexture::create(100, 100, PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8_OES);
    ASSERT_NE(target, nullptr);
    target->beginWithClear(0, 0, 0, 1);
    clip->visit();
    target->end();
    // No frame is stepped here, so the queued drawing has to be run before the image is read.
    renderer()->render();
    Image* image = target->newImage(false);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(near(texturetest::pixelOf(image->getData(), 100, 50, 50), texturetest::kRed));
    // This is (25, 26) from the disc's centre at (50, 50), about 36 away. Both points give the
    // same result whichever way up the rows are stored.
    EXPECT_TRUE(near(texturetest::pixelOf(image->getData(), 100, 75, 76), kBlack)) << "outside the disc";
    image->release();
    clip->release();
}
