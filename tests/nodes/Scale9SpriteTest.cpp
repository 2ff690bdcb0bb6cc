/*
 * Checks a sprite that can draw its picture either cut into nine parts with fixed corners or
 * stretched as a whole. The fixture writes a picture whose corners, edges and centre differ in
 * colour, so a single pixel tells which part was drawn there. Sprites go through show, which sizes
 * and places them and draws a frame, and the pixel positions in the tests rely on that placement.
 */
#include <functional>

#include "base/Log.h"

#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "NodesFixture.h"

using namespace engine;
using namespace nodetest;

namespace {

class Scale9Test : public NodeSceneTest {
protected:
    /// A 30 x 30 picture in thirds: red corners, green edges, blue centre.
    std::string writeFrame() const {
        // Green fills the whole picture first, then the corners and the centre are painted over
        // it, so the edges are simply what remains.
        testsupport::Pixels pixels = testsupport::Pixels::filled(30, 30, 0, 255, 0, 255);
        for (int x : {0, 20})
            for (int y : {0, 20}) pixels.fill(x, y, 10, 10, 255, 0, 0, 255);
        pixels.fill(10, 10, 10, 10, 0, 0, 255, 255);
        return writePng("frame.png", pixels);
    }

    /// Shown at 90 x 60 with its lower-left corner at (100, 100).
    Scale9Sprite* show(Scale9Sprite* sprite) {
        // The zero anchor makes the position the lower-left corner, so the sprite covers x 100 to
        // 190 and y 100 to 160.
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setPosition(100, 100);
        sprite->setContentSize(Size(90, 60));
        scene->addChild(sprite);
        app.stepFrames(1);
        return sprite;
    }
};

}  // namespace

TEST_F(Scale9Test, CuttingKeepsTheCapsWhileStretchingDrawsTheWholePicture) {
    const struct {
        const char* name;
        bool cut;
        Rect insets;
        // The point (120, 105) tells the two modes apart. Cut, the corner stays 10 wide and ends
        // at x = 110, so the green edge shows. Stretched, the picture is drawn three times as
        // wide, its corner reaches x = 130, and the point is still red.
        Rgba at120x105, at145x130, at105x130;
    } cases[] = {
        {"cut with insets", true, Rect(10, 10, 10, 10), texturetest::kGreen, texturetest::kBlue, texturetest::kGreen},
        {"cut, zero insets make thirds", true, Rect::ZERO, texturetest::kGreen, texturetest::kBlue, texturetest::kGreen},
        {"stretched", false, Rect(10, 10, 10, 10), texturetest::kRed, texturetest::kBlue, texturetest::kGreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scale9Sprite* sprite = Scale9Sprite::create(writeFrame());
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(30, 30)) << "the picture's own size";
        sprite->setCapInsets(c.insets);
        sprite->setScale9Enabled(c.cut);
        show(sprite);
        // Showing the sprite changed its content size to 90 x 60, while the original size still
        // reports the picture.
        EXPECT_EQ(sprite->getOriginalSize(), Size(30, 30));
        EXPECT_TRUE(near(app.pixelAt(Vec2(105, 105)), texturetest::kRed)) << "corner";
        EXPECT_TRUE(near(app.pixelAt(Vec2(120, 105)), c.at120x105));
        EXPECT_TRUE(near(app.pixelAt(Vec2(145, 130)), c.at145x130));
        EXPECT_TRUE(near(app.pixelAt(Vec2(105, 130)), c.at105x130));
        EXPECT_TRUE(near(app.pixelAt(Vec2(185, 155)), texturetest::kRed)) << "opposite corner";
        sprite->removeFromParent();
    }
}

TEST_F(Scale9Test, CreationFormsShareThePicture) {
    const std::string file = writeFrame();
    Sprite* source = Sprite::create(file);
    source->retain();  // across the frames the cases draw
    const struct {
        const char* name;
        std::function<Scale9Sprite*()> make;
        Size size;
        Rgba bottomLeft;
    } cases[] = {
        // The top-left 20 x 20: its bottom-left part is the picture's left edge.
        {"file and rectangle", [&] { return Scale9Sprite::create(file, Rect(0, 0, 20, 20)); }, Size(20, 20),
         texturetest::kGreen},
        {"insets and file", [&] { return Scale9Sprite::create(Rect(10, 10, 10, 10), file); }, Size(30, 30),
         texturetest::kRed},
        {"sprite", [&] { return Scale9Sprite::createWithSprite(source, Rect(10, 10, 10, 10)); }, Size(30, 30),
         texturetest::kRed},
        {"sprite frame", [&] { return Scale9Sprite::createWithSpriteFrame(source->getSpriteFrame()); }, Size(30, 30),
         texturetest::kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scale9Sprite* sprite = c.make();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), c.size);
        // Comparing pointers shows that each form uses the very texture of the source sprite, not
        // a second one with equal pixels.
        EXPECT_EQ(sprite->getSprite()->getTexture(), source->getTexture());
        show(sprite);
        EXPECT_TRUE(near(app.pixelAt(Vec2(105, 105)), c.bottomLeft));
        sprite->removeFromParent();
    }
    source->release();
    EXPECT_EQ(Scale9Sprite::createWithSprite(nullptr), nullptr);
    // A sprite without a picture is refused just like a null one.
    EXPECT_EQ(Scale9Sprite::createWithSprite(Sprite::create()), nullptr);
}

TEST_F(Scale9Test, GreyStateColourAndEmptySprites) {
    Scale9Sprite* sprite = show(Scale9Sprite::create(writeFrame()));
    sprite->setState(Scale9Sprite::State::GRAY);
    app.stepFrames(1);
    // Grey is the usual luma weighting, in which blue counts 0.114: 255 x 0.114 is about 29 in
    // each channel. The tolerance of 3 leaves room for rounding.
    EXPECT_TRUE(near(app.pixelAt(Vec2(145, 130)), Rgba{29, 29, 29, 255}, 3)) << "blue in grey";
    // The colour is checked back in the normal state, so that the black comes from the tint alone.
    sprite->setState(Scale9Sprite::State::NORMAL);
    sprite->setColor(Color3B(0, 0, 0));
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(145, 130)), Rgba{0, 0, 0, 255}));

    setLogToStderr(false);
    EXPECT_EQ(Scale9Sprite::create("missing.png"), nullptr);
    Scale9Sprite* empty = Scale9Sprite::create();
    // A failed init leaves the object usable: it has no inner sprite and a zero original size, and
    // it must still take the cut mode, a content size and a drawn frame.
    EXPECT_FALSE(empty->initWithFile("missing.png"));
    EXPECT_EQ(empty->getSprite(), nullptr);
    EXPECT_EQ(empty->getOriginalSize(), Size::ZERO);
    empty->setScale9Enabled(true);
    show(empty);
    setLogToStderr(true);
}
