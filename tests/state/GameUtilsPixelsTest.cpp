/*
 * Checks the GameUtils functions that answer from pixels or from skeleton bounding boxes. Most
 * pictures are built as raw pixels with row 0 at the top, while the points handed to the functions
 * count y from the bottom, so a picture row and a point's y run opposite ways. Sprites get their
 * pictures as PNG assets, the width tests draw into a render texture, and the skeleton tests use a
 * skeleton in the running scene. Several functions also change the node's visibility, so the order
 * of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Color.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "skeleton/Slot.h"
#include "state/GameUtils.h"
#include "state/GameUtilsSceneFixture.h"
#include "support/ImageFixtures.h"
#include "support/SkeletonFixture.h"

namespace {

using engine::Size;
using engine::Vec2;
using testsupport::Pixels;

// The scale to pass for a node drawn at its own size.
const Size kWhole(1.0f, 1.0f);

class PixelsTest : public statetest::GameUtilsSceneTest {
protected:
    /// A framework sprite of the picture in the scene at (300, 200), its anchor at its centre.
    GXSprite* spriteOf(const std::string& name, const Pixels& pixels) const {
        app.writeAsset(name, testsupport::encodePng(pixels));
        GXSprite* sprite = GXSprite::create(name, true);
        EXPECT_NE(sprite, nullptr);
        sprite->setPosition(300.0f, 200.0f);
        scene->addChild(sprite);
        return sprite;
    }

    /// An 8 x 4 picture, opaque but for its left `w` columns of its top `h` rows.
    GXSprite* opaqueButFor(const std::string& name, int w, int h) const {
        Pixels pixels = Pixels::filled(8, 4, 200, 100, 50, 255);
        // Row 0 is the top one, so 8 x 2 clears the top half and 4 x 4 the left half.
        pixels.fill(0, 0, w, h, 0, 0, 0, 0);
        return spriteOf(name, pixels);
    }
};

TEST(GameUtilsTransparentPoint, AddressesRowsFromTheBottomAndAnswersMinusOneOutside) {
    testsupport::TestApp app;
    Pixels pixels = Pixels::filled(3, 2, 255, 255, 255, 255);
    pixels.set(0, 1, 0, 0, 0, 40);   // bottom left
    pixels.set(2, 0, 0, 0, 0, 50);   // top right
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.rgba.data(), pixels.rgba.size(), 3, 2, 8));
    struct Case {
        Vec2 point;
        float threshold;
        int expected;
    };
    // The answer is 1 when alpha is at most the threshold, 0 when it is above, and -1 outside. The
    // bottom-left alpha of 40 gives 1 at 50 and 0 at 39.9, so the threshold is not rounded up.
    // Fractions inside a pixel are dropped, (0.9, 0) being column 0, but -0.1 is outside rather
    // than cut to 0.
    const Case cases[] = {
        {{0, 0}, 50, 1},       {{0.9f, 0}, 50, 1}, {{0, 1}, 50, 0},   {{2, 1}, 50, 1},    {{2.5f, 1.5f}, 49, 0},
        {{1, 0}, 50, 0},       {{3, 0}, 50, -1},      {{0, 2}, 50, -1},  {{-0.1f, 0}, 50, -1}, {{0, -0.1f}, 50, -1},
        {{0, 0}, 39.9f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUtils::isTransparentPoint(&image, c.point, c.threshold), c.expected)
            << c.point.x << ", " << c.point.y << " at " << c.threshold;
    EXPECT_EQ(GameUtils::isTransparentPoint(nullptr, Vec2(), 50), -1);
}

TEST_F(PixelsTest, OpaqueTestDrawsTheNodeAloneAndSetsItsVisibility) {
    Pixels pixels = Pixels::filled(4, 2, 255, 255, 255, 0);
    // Alpha 50 and 51 sit on either side of the limit: a point counts as opaque from 51 on.
    pixels.set(0, 1, 255, 255, 255, 50);
    pixels.set(1, 1, 255, 255, 255, 51);
    pixels.set(2, 0, 255, 255, 255, 255);
    GXSprite* sprite = spriteOf("alpha.png", pixels);
    sprite->setVisible(false);

    // Whole points address whole pixels: y 0 is the bottom row.
    EXPECT_FALSE(GameUtils::isOpacityPoint(sprite, Vec2(0.0f, 0.0f), kWhole, true)) << "alpha 50";
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_TRUE(GameUtils::isOpacityPoint(sprite, Vec2(1.0f, 0.0f), kWhole, false)) << "alpha 51";
    EXPECT_FALSE(sprite->isVisible());
    // The calls before left the sprite hidden, so a hit here also shows that a hidden node is
    // drawn for the test. The last argument is the visibility the node has afterwards, whatever
    // the answer.
    EXPECT_TRUE(GameUtils::isOpacityPoint(sprite, Vec2(2.0f, 1.0f), kWhole, false)) << "top row";
    EXPECT_FALSE(GameUtils::isOpacityPoint(sprite, Vec2(3.0f, 1.0f), kWhole, false));
    EXPECT_FALSE(GameUtils::isOpacityPoint(sprite, Vec2(4.0f, 0.0f), kWhole, false)) << "outside";
    EXPECT_FALSE(GameUtils::isOpacityPoint(sprite, Vec2(-0.5f, 0.0f), kWhole, false)) << "outside";

    // At the node's own scale the point is scaled with it; scale, position and anchor come back.
    sprite->setScale(2.0f);
    // (2, 1) becomes (4, 2) in the 8 x 4 drawing, which is still column 2 of the top row, alpha
    // 255. (3.5, 1) becomes (7, 2), in the clear column 3.
    EXPECT_TRUE(GameUtils::isOpacityPoint(sprite, Vec2(2.0f, 1.0f), Size(2.0f, 2.0f), true));
    EXPECT_FALSE(GameUtils::isOpacityPoint(sprite, Vec2(3.5f, 1.0f), Size(2.0f, 2.0f), true));
    EXPECT_EQ(sprite->getScale(), 2.0f);
    EXPECT_EQ(sprite->getPosition(), Vec2(300.0f, 200.0f));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(PixelsTest, NodeImageIsTheBoundingBoxTopRowFirstAndNullUnderOnePoint) {
    GXSprite* sprite = opaqueButFor("top-clear.png", 8, 2);  // top half transparent
    sprite->setScale(2.0f);
    engine::Image* image = GameUtils::createImageFromNode(sprite, Size(2.0f, 2.0f));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 16);
    EXPECT_EQ(image->getHeight(), 8);
    // Pixels are four bytes with alpha last, so byte 3 is the alpha of the top-left pixel and the
    // final byte that of the bottom-right one.
    EXPECT_EQ(image->getData()[3], 0) << "first row is the top";
    EXPECT_EQ(image->getData()[image->getDataLen() - 1], 255);
    // The caller owns the returned image and has to release it.
    image->release();

    sprite->setScale(0.1f);  // a 0.8 x 0.4 box
    EXPECT_EQ(GameUtils::createImageFromNode(sprite, Size(0.1f, 0.1f)), nullptr);
    // Without an image the point is not opaque, yet the visibility is still applied.
    EXPECT_FALSE(GameUtils::isOpacityPoint(sprite, Vec2(4.0f, 3.0f), Size(0.1f, 0.1f), false));
    EXPECT_FALSE(sprite->isVisible());
    std::vector<int> cells;
    // The grid keeps its 2 x 2 size when no image can be made, with 0 in each cell.
    GameUtils::initBubble(sprite, 2, 2, cells, true);
    EXPECT_EQ(cells, std::vector<int>({0, 0, 0, 0}));
}

TEST_F(PixelsTest, TransparencyGridCountsCellsFromTheBottomRow) {
    GXSprite* sprite = opaqueButFor("left-clear.png", 4, 4);  // left half transparent
    sprite->setScale(2.0f);
    // The sprite begins fully transparent and the grid still finds its opaque half, so the
    // function has to raise the opacity to draw it; the 255 stays afterwards.
    sprite->setOpacity(0);
    // Leftover values must not survive: the list is replaced, not appended to.
    std::vector<int> cells = {9, 9, 9};
    GameUtils::initBubble(sprite, 2, 1, cells, false);
    EXPECT_EQ(cells, std::vector<int>({-1, 0}));
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->getOpacity(), 255);

    GXSprite* corner = opaqueButFor("corner-clear.png", 4, 2);  // top-left quarter transparent
    GameUtils::initBubble(corner, 2, 2, cells, true);
    // -1 marks a transparent cell and 0 an opaque one. The order is bottom left, bottom right, top
    // left, top right, so the clear quarter is the third.
    EXPECT_EQ(cells, std::vector<int>({0, 0, -1, 0}));

    for (const auto& counts : {std::make_pair(0, 2), std::make_pair(2, 0), std::make_pair(-1, 3)}) {
        corner->setVisible(false);
        // A count of zero or less empties the list, which still holds four cells on the first
        // pass, and the sprite is shown all the same.
        GameUtils::initBubble(corner, counts.first, counts.second, cells, true);
        EXPECT_TRUE(cells.empty()) << counts.first << " x " << counts.second;
        EXPECT_TRUE(corner->isVisible());
    }
}

/// A 64 x 8 render texture, opaque over the columns [from, to), and a framework sprite whose world content
/// rectangle runs from `left` over `width` points.
class CollideWidthTest : public statetest::GameUtilsSceneTest {
protected:
    int collideWidth(int from, int to, float left, float width, float& offset) {
        engine::RenderTexture* texture = engine::RenderTexture::create(64, 8);
        EXPECT_NE(texture, nullptr);
        texture->beginWithClear(0, 0, 0, 0);
        // An empty range draws nothing and leaves the texture clear.
        if (to > from) {
            engine::LayerColor* band =
                engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), static_cast<float>(to - from), 8.0f);
            band->setPosition(static_cast<float>(from), 0.0f);
            band->visit();
        }
        texture->end();
        // Visiting only queues draw commands; they have to be rendered before the texture's pixels
        // can be read.
        engine::Director::getInstance()->getRenderer()->render();
        GXSprite* sprite = GXSprite::create();
        // With the anchor at the bottom-left corner, the position is the left edge itself.
        sprite->setAnchorPoint(Vec2());
        sprite->setContentSize(Size(width, 4.0f));
        sprite->setPosition(left, 2.0f);
        scene->addChild(sprite);
        return GameUtils::getCollideWidth(texture, sprite, offset);
    }
};

TEST_F(CollideWidthTest, RunsFromEitherEndOrAfterAGap) {
    struct Case {
        const char* name;
        int from, to;
        float left, width;
        int expected;
        float offset;
    };
    // Both end columns count: 20 points from 10 cover columns 10 to 30, 21 in all, which is the
    // offset when nothing is opaque. An inner run returns its length, with the gap before it as
    // offset. A run at the right end, 20 to 30, returns -11, with 20 - 11 = 9 as offset. From -2.5
    // the count starts at column -2, so -2, -1 and 0 make the gap of 3.
    const Case cases[] = {
        {"run from the left end", 10, 20, 10.0f, 20.0f, 10, 0.0f},
        {"run at the right end, counted back", 20, 64, 10.0f, 20.0f, -11, 9.0f},
        {"inner run after a gap", 15, 25, 10.0f, 20.0f, 10, 5.0f},
        {"nothing opaque: the gap is the span", 0, 0, 10.0f, 20.0f, 0, 21.0f},
        {"left end off the picture", 1, 6, -2.5f, 20.0f, 5, 3.0f},
        {"left end past the picture", 0, 64, 70.0f, 20.0f, 0, -7.0f},
        {"left edge just left of an opaque first column", 0, 10, -0.5f, 20.0f, 0, -7.0f},
    };
    for (const Case& c : cases) {
        // No case measures -7, so finding it afterwards shows that the offset was not written.
        float offset = -7.0f;
        EXPECT_EQ(collideWidth(c.from, c.to, c.left, c.width, offset), c.expected) << c.name;
        EXPECT_FLOAT_EQ(offset, c.offset) << c.name;
    }
}

// Places the fixture skeleton at (400, 300) and doubles it, so that world points and points in the
// skeleton's own space cannot be confused.
class SkeletonBoxTest : public statetest::GameUtilsSceneTest {
protected:
    void SetUp() override {
        GameUtilsSceneTest::SetUp();
        skeletontest::writeFixtureFiles(app);
        skeleton = GXSkeletonAnimation::createWithFile("skeleton/fixture");
        ASSERT_NE(skeleton, nullptr);
        skeleton->setPosition(400.0f, 300.0f);
        skeleton->setScale(2.0f);
        scene->addChild(skeleton);
        app.stepFrames(1);
    }

    GXSkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonBoxTest, OnlyTheBoundingBoxShownInTheSlotAnswers) {
    // The box is the square -10..10 about the root, drawn at twice its size.
    EXPECT_TRUE(GameUtils::isTouchInSkeletonBox(skeleton, Vec2(415.0f, 285.0f), "hitbox"));
    // These are world points: (415, 285) above is (7.5, -7.5) in the skeleton, inside the box, and
    // (425, 300) is (12.5, 0), outside.
    EXPECT_FALSE(GameUtils::isTouchInSkeletonBox(skeleton, Vec2(425.0f, 300.0f), "hitbox"));
    EXPECT_FALSE(GameUtils::isTouchInSkeletonBox(skeleton, Vec2(400.0f, 300.0f), "nothing"));
    EXPECT_FALSE(GameUtils::isTouchInSkeletonBox(skeleton, Vec2(400.0f, 300.0f), "body")) << "a region";

    // isClickInSkeleton takes points already in the skeleton's space, so the scale plays no part
    // and (15, 0) misses the box that ends at 10.
    EXPECT_TRUE(GameUtils::isClickInSkeleton(skeleton, Vec2(9.0f, -9.0f), "hitbox"));
    EXPECT_FALSE(GameUtils::isClickInSkeleton(skeleton, Vec2(15.0f, 0.0f), "hitbox"));
    EXPECT_FALSE(GameUtils::isClickInSkeleton(skeleton, Vec2(), "body"));
    EXPECT_FALSE(GameUtils::isClickInSkeleton(skeleton, Vec2(), nullptr));
    // Emptying the slot comes last, because the checks above need the box in it.
    skeleton->findSlot("hitbox")->setAttachment(nullptr);
    EXPECT_FALSE(GameUtils::isClickInSkeleton(skeleton, Vec2(), "hitbox")) << "an empty slot";
}

}  // namespace
