/*
 * Captures nodes, render textures and image files as the last screenshot and checks its pixels,
 * its size and its place in the texture cache. A rendered capture leaves both a texture and an
 * image behind, and the tests read colours from the image. GXUtils holds one last screenshot at a
 * time, so the next successful capture replaces it and a release forgets it. During a capture the
 * node is moved and static flags are set; a probe node records them in its visit, and they must be
 * back in place when the call returns.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/render/Renderer.h"
#include "engine/nodes/ParallaxNode.h"
#include "engine/textures/RenderTexture.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXLayer.h"
#include "framework/GXSceneFixture.h"
#include "framework/GXUtils.h"
#include "support/ImageFixtures.h"

namespace {

using engine::Color4B;
using engine::Rect;
using engine::Vec2;
using gxscenetest::block;
using gxscenetest::kBlue;
using gxscenetest::kGreen;
using gxscenetest::kRed;
using gxscenetest::sameColour;

using GXScreenShotTest = gxscenetest::GXSceneTest;

const Color4B kClear(0, 0, 0, 0);
// The cache key of a rendered capture; a file screenshot is cached under its full path instead.
const char* const kScreenShotKey = "_K_GX_SC";

/// What a node saw of the capture state when it was visited.
struct CaptureState {
    bool capturing;
    bool frameSize;
    Vec2 offset;
    Vec2 parallaxOffset;
};

/// Records the capture state at each visit.
class CaptureProbe : public engine::Node {
public:
    using engine::Node::visit;
    // The state is copied during the visit because it is gone again once the capture returns.
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override {
        seen.push_back({GXUtils::s_isCaptureScreen, GXUtils::s_isCaptureScreenFrameSize,
                        GXUtils::s_isCaptureScreenOffset, engine::ParallaxNode::getVisitOffset()});
        engine::Node::visit(renderer, parentTransform, parentFlags);
    }

    std::vector<CaptureState> seen;
};

engine::TextureCache* cache() { return engine::TextureCache::getInstance(); }

/// On a frame twice the design size.
class GXScreenShotScaledView : public GXScreenShotTest {
protected:
    GXScreenShotScaledView() : GXScreenShotTest(2.0f) {}
};

}  // namespace

// A screen point is looked up in the capture after subtracting the rectangle's origin: (170, 115)
// on screen is (70, 65) in the image.
TEST_F(GXScreenShotTest, ACaptureShowsItsRectangleAsTheScreenShowsItClipsAndParallaxIncluded) {
    engine::Layer* page = engine::Layer::create();
    page->addChild(block(kRed, 150, 100, 40, 30));
    GXLayer* clipped = engine::createAutoreleased<GXLayer>();
    // The green block spans 250 to 450 both ways but shows from 300 to 320 only, so (335, 325) and
    // (315, 290) must be clear although the block covers them.
    clipped->setClipArea(Rect(300, 300, 20, 20), false);
    clipped->addChild(block(kGreen, 250, 250, 200, 200));
    page->addChild(clipped);
    // Its child is fixed to the screen, wherever the capture moves the page.
    engine::ParallaxNode* parallax = engine::ParallaxNode::create();
    // With a ratio of 0 the child does not follow the parallax node's shift of 40. It covers 600
    // to 630 by 400 to 430 on screen, so (595, 414) lies just left of it and (614, 435) just
    // above.
    parallax->setPosition(40, 0);
    parallax->addChild(block(kBlue, 0, 0, 30, 30), 0, Vec2(0, 0), Vec2(600, 400));
    page->addChild(parallax);
    scene->addChild(page);
    app->stepFrames(1);

    const Rect captured(100, 50, 700, 500);
    engine::Texture2D* texture = GXUtils::captureScreen(page, captured, false);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 700);
    EXPECT_EQ(texture->getPixelsHigh(), 500);
    const engine::Image* image = GXUtils::getLastScreenShotImage();
    ASSERT_NE(image, nullptr);
    const struct {
        Vec2 onScreen;
        Color4B expected;
    } points[] = {
        {{170, 115}, kRed},   {{145, 95}, kClear},  {{310, 310}, kGreen}, {{335, 325}, kClear},
        {{315, 290}, kClear}, {{614, 414}, kBlue},  {{595, 414}, kClear}, {{614, 435}, kClear},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(testing::Message() << point.onScreen.x << ", " << point.onScreen.y);
        // Coloured points are compared with the screen as well; transparent black is what the
        // capture holds where nothing was drawn.
        if (point.expected.a != 0) {
            const std::array<uint8_t, 4> screen = app->pixelAt(point.onScreen);
            EXPECT_TRUE(sameColour(Color4B(screen[0], screen[1], screen[2], screen[3]), point.expected));
        }
        const Vec2 inCapture = point.onScreen - captured.origin;
        EXPECT_TRUE(sameColour(pixelFromBottom(image, static_cast<int>(inCapture.x), static_cast<int>(inCapture.y)),
                               point.expected));
    }
}

// The overload without a rectangle starts at the origin, so the block in the corner is found at
// (5, 5).
TEST_F(GXScreenShotTest, AZeroRectangleTakesTheVisibleSizeAndTheTextureIsCachedUnderTheScreenShotKey) {
    engine::Layer* page = engine::Layer::create();
    page->addChild(block(kRed, 0, 0, 10, 10));
    engine::Texture2D* texture = GXUtils::captureScreen(page, false);
    ASSERT_NE(texture, nullptr);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_EQ(texture->getPixelsWide(), static_cast<int>(visible.width));
    EXPECT_EQ(texture->getPixelsHigh(), static_cast<int>(visible.height));
    EXPECT_EQ(cache()->getTextureForKey(kScreenShotKey), texture);
    EXPECT_EQ(GXUtils::getLastScreenShotTexture(), texture);
    EXPECT_TRUE(sameColour(pixelFromBottom(GXUtils::getLastScreenShotImage(), 5, 5), kRed));
}

// The view scale of 2 turns the 64 x 32 rectangle into 128 x 64 pixels. The block lies 10 points
// in from the rectangle's corner and measures 10 x 5, so in device pixels it covers 20 to 40 by 20
// to 30. The first two probes fall inside these edges, the other two just past the right and the
// upper one.
TEST_F(GXScreenShotScaledView, FrameSizeCapturesInDevicePixelsDesignSizeInPoints) {
    ASSERT_FLOAT_EQ(app->view()->getScaleX(), 2.0f);
    engine::Layer* page = engine::Layer::create();
    page->addChild(block(kRed, 110, 110, 10, 5));
    const Rect captured(100, 100, 64, 32);

    engine::Texture2D* device = GXUtils::captureScreen(page, captured, true);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->getPixelsWide(), 128);
    EXPECT_EQ(device->getPixelsHigh(), 64);
    const engine::Image* image = GXUtils::getLastScreenShotImage();
    EXPECT_TRUE(sameColour(pixelFromBottom(image, 21, 21), kRed));
    EXPECT_TRUE(sameColour(pixelFromBottom(image, 38, 28), kRed));
    EXPECT_TRUE(sameColour(pixelFromBottom(image, 41, 21), kClear));
    EXPECT_TRUE(sameColour(pixelFromBottom(image, 21, 31), kClear));

    // In points the same block covers 10 to 20 by 10 to 15, which holds (15, 12).
    engine::Texture2D* design = GXUtils::captureScreen(page, captured, false);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->getPixelsWide(), 64);
    EXPECT_EQ(design->getPixelsHigh(), 32);
    EXPECT_TRUE(sameColour(pixelFromBottom(GXUtils::getLastScreenShotImage(), 15, 12), kRed));
}

TEST_F(GXScreenShotScaledView, TheCaptureStateHoldsOnlyWhileTheNodeRendersAndTheNodeComesBack) {
    CaptureProbe* probe = engine::createAutoreleased<CaptureProbe>();
    engine::Layer* page = engine::Layer::create();
    page->addChild(probe);
    // Scale, position and anchor get unusual values, so a capture that reset the page instead of
    // restoring it would be noticed.
    page->setScaleX(0.5f);
    page->setScaleY(0.75f);
    page->setPosition(30, 40);
    page->setAnchorPoint(Vec2(0.3f, 0.6f));

    for (bool frameSize : {false, true}) {
        SCOPED_TRACE(frameSize);
        probe->seen.clear();
        ASSERT_NE(GXUtils::captureScreen(page, Rect(100, 50, 20, 20), frameSize), nullptr);
        // The page is visited once per capture, so the single entry is the whole record.
        ASSERT_EQ(probe->seen.size(), 1u);
        const CaptureState& during = probe->seen[0];
        // The node moves by minus the rectangle's origin, and for a frame-size capture that is
        // counted in device pixels: (100, 50) times 2. The visit offset of parallax nodes is the
        // exact opposite of the move.
        const Vec2 moved = frameSize ? Vec2(-200, -100) : Vec2(-100, -50);
        EXPECT_TRUE(during.capturing);
        EXPECT_EQ(during.frameSize, frameSize);
        EXPECT_EQ(during.offset, moved);
        EXPECT_EQ(during.parallaxOffset, -moved);

        // These are statics that outlive the call, so a value left set would reach ordinary
        // drawing.
        EXPECT_FALSE(GXUtils::s_isCaptureScreen);
        EXPECT_FALSE(GXUtils::s_isCaptureScreenFrameSize);
        EXPECT_EQ(GXUtils::s_isCaptureScreenOffset, Vec2::ZERO);
        EXPECT_EQ(engine::ParallaxNode::getVisitOffset(), Vec2::ZERO);
        EXPECT_EQ(page->getScaleX(), 0.5f);
        EXPECT_EQ(page->getScaleY(), 0.75f);
        EXPECT_EQ(page->getPosition(), Vec2(30, 40));
        EXPECT_EQ(page->getAnchorPoint(), Vec2(0.3f, 0.6f));
    }
}

// Both captures use the same cache key, so the second has to push the first out of the cache as
// well as out of GXUtils.
TEST_F(GXScreenShotTest, ANewCaptureReplacesTheLastAndReleasingForgetsIt) {
    engine::Texture2D* first = GXUtils::captureScreen(block(kRed, 0, 0, 20, 20), Rect(0, 0, 8, 8), false);
    ASSERT_NE(first, nullptr);
    first->retain();  // so that the second texture cannot take the first one's address
    engine::Texture2D* second = GXUtils::captureScreen(block(kGreen, 0, 0, 20, 20), Rect(0, 0, 8, 8), false);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(cache()->getTextureForKey(kScreenShotKey), second);
    EXPECT_EQ(GXUtils::getLastScreenShotTexture(), second);
    EXPECT_TRUE(sameColour(pixelFromBottom(GXUtils::getLastScreenShotImage(), 4, 4), kGreen));
    first->release();

    // Texture, image and cache entry go together; one left behind would still offer the old
    // picture.
    GXUtils::releaseLastScreenShot();
    EXPECT_EQ(GXUtils::getLastScreenShotTexture(), nullptr);
    EXPECT_EQ(GXUtils::getLastScreenShotImage(), nullptr);
    EXPECT_EQ(cache()->getTextureForKey(kScreenShotKey), nullptr);
}

// A refused rectangle must be turned away without a trace: the node, the flags, the parallax
// offset and the previous screenshot stay as they were.
TEST_F(GXScreenShotTest, ARectangleWithoutARenderTextureLeavesEverythingAsItWas) {
    ASSERT_NE(GXUtils::captureScreen(block(kRed, 0, 0, 20, 20), Rect(0, 0, 8, 8), false), nullptr);
    engine::Texture2D* kept = GXUtils::getLastScreenShotTexture();
    engine::Image* keptImage = GXUtils::getLastScreenShotImage();
    // An offset other than zero tells a value left alone from one that was reset.
    engine::ParallaxNode::setVisitOffset(Vec2(3, 4));

    CaptureProbe* node = engine::createAutoreleased<CaptureProbe>();
    node->setPosition(30, 40);
    // A width far too large, a height of zero, a negative width, a width of less than one whole
    // pixel, and a height that is not a number.
    const Rect refused[] = {Rect(0, 0, 100000, 10), Rect(0, 0, 10, 0), Rect(0, 0, -5, 10), Rect(0, 0, 0.5f, 10),
                            Rect(0, 0, 10, std::numeric_limits<float>::quiet_NaN())};
    for (const Rect& rect : refused) {
        SCOPED_TRACE(testing::Message() << rect.size.width << " x " << rect.size.height);
        EXPECT_EQ(GXUtils::captureScreen(node, rect, false), nullptr);
        EXPECT_EQ(node->getPosition(), Vec2(30, 40));
        EXPECT_EQ(node->getAnchorPoint(), Vec2::ZERO);
        EXPECT_FALSE(GXUtils::s_isCaptureScreen);
        EXPECT_EQ(engine::ParallaxNode::getVisitOffset(), Vec2(3, 4));
        EXPECT_EQ(GXUtils::getLastScreenShotTexture(), kept);
        EXPECT_EQ(GXUtils::getLastScreenShotImage(), keptImage);
    }
    // The probe recorded no visit, so the refusal comes before the node is drawn.
    EXPECT_TRUE(node->seen.empty()) << "nothing rendered";
    EXPECT_EQ(GXUtils::captureScreen(nullptr, false), nullptr);
}

TEST_F(GXScreenShotTest, ARenderTexturesContentBecomesTheLastScreenShotUpright) {
    engine::RenderTexture* target = engine::RenderTexture::create(16, 8);
    ASSERT_NE(target, nullptr);
    target->beginWithClear(0, 0, 0, 0);
    // The block fills the lowest 2 of the 8 rows. getImagePointColor counts rows from the top, so
    // blue is expected at row 7 and nothing at row 0.
    block(kBlue, 0, 0, 16, 2)->visit();
    target->end();
    // The drawing has to be carried out before the texture is captured below.
    engine::Director::getInstance()->getRenderer()->render();

    engine::Texture2D* texture = GXUtils::captureScreenFromRender(target);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache()->getTextureForKey(kScreenShotKey), texture);
    const engine::Image* image = GXUtils::getLastScreenShotImage();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(sameColour(GXGraphics::getImagePointColor(image, 3, 7), kBlue)) << "the bottom row comes last";
    EXPECT_TRUE(sameColour(GXGraphics::getImagePointColor(image, 3, 0), kClear));

    // A null render texture gives null and keeps the previous screenshot.
    EXPECT_EQ(GXUtils::captureScreenFromRender(nullptr), nullptr);
    EXPECT_EQ(GXUtils::getLastScreenShotImage(), image);
}

TEST_F(GXScreenShotTest, AFileScreenShotIsCachedUnderItsFullPathUntilReleased) {
    const std::string path = app->writeAsset(
        "photos/dish.png", testsupport::encodePng(testsupport::Pixels::filled(6, 4, 9, 99, 199, 255)));
    // A rendered capture comes first, to show that a file screenshot displaces its cache entry and
    // its image.
    ASSERT_NE(GXUtils::captureScreen(block(kRed, 0, 0, 20, 20), Rect(0, 0, 8, 8), false), nullptr);

    engine::Texture2D* texture = GXUtils::captureScreenFromFile("photos/dish.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 6);
    EXPECT_EQ(cache()->getTextureForKey(path), texture);
    EXPECT_EQ(cache()->getTextureForKey(kScreenShotKey), nullptr) << "the capture before it left the cache";
    // A file screenshot has a texture but no image, so a caller that wants the image must expect
    // null.
    EXPECT_EQ(GXUtils::getLastScreenShotImage(), nullptr);
    EXPECT_EQ(GXUtils::getLastScreenShotTexture(), texture);
    // The relative name and the full path lead to the same cache entry, so the texture is not
    // loaded twice.
    EXPECT_EQ(GXUtils::captureScreenFromFile(path), texture) << "the same file again stays cached";
    EXPECT_EQ(GXUtils::captureScreenFromFile("photos/missing.png"), nullptr);
    EXPECT_EQ(GXUtils::getLastScreenShotTexture(), texture) << "a file that does not load changes nothing";

    // The entry is removed without telling GXUtils. Asking for the last texture then loads the
    // file again and caches it under the same path, so a pointer obtained earlier should not be
    // reused.
    cache()->removeTextureForKey(path);
    engine::Texture2D* reloaded = GXUtils::getLastScreenShotTexture();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(cache()->getTextureForKey(path), reloaded);

    // After a release the path is forgotten too: the getter returns null instead of loading the
    // file once more.
    GXUtils::releaseLastScreenShot();
    EXPECT_EQ(cache()->getTextureForKey(path), nullptr);
    EXPECT_EQ(GXUtils::getLastScreenShotTexture(), nullptr);
}
