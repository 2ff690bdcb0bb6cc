/*
 * Draws sprites with different blend equations over an opaque ground and reads the resulting
 * pixels. The ground lies below the sprites, which are drawn in the order they are added, so a
 * later sprite shows whether an earlier one's equation leaked into it. Frames are stepped before
 * any pixel is read.
 */
#include <gtest/gtest.h>

#include "framework/GXSprite.h"
#include "framework/GXSpriteBlendEquation.h"
#include "framework/GXSpriteFixture.h"

namespace {

using gxspritetest::GXSpriteTest;
using gxspritetest::near;
using gxspritetest::Rgba;

class GXSpriteBlendEquationTest : public GXSpriteTest {
protected:
    void SetUp() override {
        GXSpriteTest::SetUp();
        // An opaque orange ground under everything.
        GXSprite* ground = GXSprite::create(writePicture("ground.png", 8, 8, 200, 100, 50), true);
        // Eight pixels times 40 cover 140..460 both ways, which takes in all the probes.
        ground->setScale(40);
        ground->setPosition(300, 300);
        scene->addChild(ground, -1);
    }

    /// Adds the sprite at the point.
    template <typename Sprite>
    Sprite* place(Sprite* sprite, float x, float y) {
        sprite->setScale(5);
        sprite->setPosition(x, y);
        scene->addChild(sprite);
        return sprite;
    }
};

TEST_F(GXSpriteBlendEquationTest, ANewSpriteDrawsLikeAPlainFrameworkSprite) {
    const std::string half = writePicture("half.png", 8, 8, 40, 160, 220, 128);
    place(GXSprite::create(half, true), 200, 300);
    GXSpriteBlendEquation* blended = place(GXSpriteBlendEquation::create(half), 400, 300);
    ASSERT_NE(blended, nullptr);
    EXPECT_EQ(GXSpriteBlendEquation::create("missing.png"), nullptr);
    app.stepFrames(1);
    // Compared with the plain sprite's pixel exactly, not with a worked-out colour, so the two
    // must blend alike.
    EXPECT_EQ(app.pixelAt(engine::Vec2(400, 300)), app.pixelAt(engine::Vec2(200, 300)));
}

TEST_F(GXSpriteBlendEquationTest, SubtractionsApplyToTheSpriteAloneAndAdditionFollows) {
    const std::string white = writePicture("white.png", 8, 8, 255, 255, 255);
    // Premultiplied on loading: (128, 128, 128, 128).
    const std::string halfWhite = writePicture("half-white.png", 8, 8, 255, 255, 255, 128);
    place(GXSpriteBlendEquation::create(white), 200, 300)->setBlendGlFuncReverseSutract();
    place(GXSpriteBlendEquation::create(halfWhite), 300, 300)->setBlendGlFuncSubtract();
    GXSpriteBlendEquation* restored = place(GXSpriteBlendEquation::create(halfWhite), 400, 300);
    restored->setBlendGlFuncReverseSutract()->setBlendGlFuncAdd();
    // Drawn after the reverse-subtracting sprite, over what it left.
    place(GXSprite::create(halfWhite, true), 200, 300)->setScale(2);
    // Half white keeps about half of the ground: red is 128 - 100 = 28 when subtracting and 128 +
    // 100 = 228 when adding. The small sprite is 16 wide, so (200, 310) still shows the reverse
    // subtraction alone.
    app.stepFrames(1);

    // The equation applies to alpha too.
    EXPECT_TRUE(near(app.pixelAt(engine::Vec2(200, 310)), Rgba{0, 0, 0, 0})) << "ground x 0 minus white, clamped";
    EXPECT_TRUE(near(app.pixelAt(engine::Vec2(200, 300)), Rgba{128, 128, 128, 128})) << "added again after it";
    EXPECT_TRUE(near(app.pixelAt(engine::Vec2(300, 300)), Rgba{28, 78, 103, 0})) << "half white minus half ground";
    EXPECT_TRUE(near(app.pixelAt(engine::Vec2(400, 300)), Rgba{228, 178, 153, 255})) << "back to addition";
    EXPECT_TRUE(near(app.pixelAt(engine::Vec2(300, 400)), Rgba{200, 100, 50, 255})) << "the ground beside them";
}

}  // namespace
