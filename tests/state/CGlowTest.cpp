#include <GLES2/gl2.h>

#include "base/Log.h"
#include "engine/render/GLProgramCache.h"
#include "state/CGlow.h"
#include "state/ShaderSpriteFixture.h"

using namespace shaderspritetest;
using testsupport::Pixels;

namespace {

class CGlowTest : public ShaderSpriteTest {
protected:
    /// 12 x 12, white at half alpha in the top half, clear below: the glow shows through it at any radius.
    std::string veil() const { return writeBands("veil.png", 12, 12, {255, 255, 255, 128}, texturetest::kTransparent); }

    /// 20 x 20, transparent but for an opaque white 8 x 8 core at (6, 6): the glow reaches the clear border
    /// only when blurred.
    std::string core() const {
        Pixels pixels = Pixels::filled(20, 20, 0, 0, 0, 0);
        pixels.fill(6, 6, 8, 8, 255, 255, 255, 255);
        return writePicture("core.png", pixels);
    }

    /// The glow of the picture, centred at (200, 200) (its corner on a whole pixel).
    CGlow* glowAt200(const std::string& picture, const engine::Color3B& color) {
        CGlow* glow = CGlow::create(picture, true);
        EXPECT_NE(glow, nullptr);
        glow->setGlowColor(color);
        glow->setPosition(200, 200);
        scene->addChild(glow);
        return glow;
    }

    /// Over black, the veil alone draws about 128 grey; a glow under it adds about half its colour.
    static constexpr Rgba kVeilPlain{128, 128, 128, 255};
    static constexpr Rgba kVeilOnRed{196, 128, 128, 255};
};

TEST_F(CGlowTest, ColourIsTakenAtTheFirstDrawAndSwitchingOffDropsOnlyTheBlur) {
    CGlow* glow = glowAt200(veil(), engine::Color3B(255, 0, 0));
    app.stepFrames(1);
    EXPECT_TRUE(near(pixel(200, 200), kVeilOnRed, 6));
    EXPECT_TRUE(near(pixel(200, 198), kBlack, 2)) << "the glow has the picture's shape, upright";

    glow->setGlowColor(engine::Color3B(0, 255, 0));
    app.stepFrames(2);
    EXPECT_TRUE(near(pixel(200, 200), kVeilOnRed, 6));

    glow->EnableGlow(false);
    app.stepFrames(1);
    EXPECT_TRUE(near(pixel(200, 200), kVeilPlain, 3));

    // Back on, the blur runs again on the red brightness result.
    glow->EnableGlow(true);
    app.stepFrames(1);
    EXPECT_TRUE(near(pixel(200, 200), kVeilOnRed, 6));
}

TEST_F(CGlowTest, ColourSetWhileSwitchedOffAtFirstDrawIsTheOneUsed) {
    CGlow* glow = glowAt200(veil(), engine::Color3B(0, 255, 0));
    glow->EnableGlow(false);
    app.stepFrames(1);
    glow->setGlowColor(engine::Color3B(255, 0, 0));
    glow->EnableGlow(true);
    app.stepFrames(1);
    EXPECT_TRUE(near(pixel(200, 200), kVeilOnRed, 6));
}

TEST_F(CGlowTest, PulseWidensTheGlowToItsRangeAndBackEverySecond) {
    CGlow* glow = glowAt200(core(), engine::Color3B(255, 0, 0));
    // Two points left of the core, inside the clear border.
    auto border = [&] { return pixel(194, 200); };

    app.stepFrames(30);
    EXPECT_TRUE(near(border(), kBlack, 2)) << "radius 0 without the pulse";
    EXPECT_TRUE(near(pixel(200, 200), texturetest::kWhite, 2));

    glow->animate(true);
    app.step(0.5);
    const Rgba half = border();
    app.step(0.5);
    const Rgba full = border();
    EXPECT_GT(half[0], 10);
    EXPECT_GT(full[0], half[0] + 10) << "the radius still rises up to one second";
    EXPECT_LT(full[1] + full[2], 10);

    app.step(1.0);
    EXPECT_LT(border()[0], half[0]) << "back near radius 0 after another second";
    app.step(1.0);
    EXPECT_TRUE(near(border(), full, 12)) << "and at full range again";

    glow->animate(false);
    const Rgba held = border();
    app.step(0.5);
    EXPECT_TRUE(near(border(), held, 2)) << "the pulse stands still when not animated";
}

TEST_F(CGlowTest, RangeScalesTheBlurRadius) {
    CGlow* wide = glowAt200(core(), engine::Color3B(255, 0, 0));
    CGlow* narrow = CGlow::create(core(), true);
    narrow->setGlowColor(engine::Color3B(255, 0, 0));
    narrow->setGlowRange(1.0f);
    narrow->setPosition(300, 200);
    scene->addChild(narrow);
    wide->animate(true);
    narrow->animate(true);
    app.step(1.0);
    // One point of radius does not reach two points beyond the core.
    EXPECT_GT(pixel(194, 200)[0], 30);
    EXPECT_TRUE(near(pixel(294, 200), kBlack, 2));
}

TEST_F(CGlowTest, MissingPictureGivesNull) {
    engine::setLogToStderr(false);
    EXPECT_EQ(CGlow::create("absent.png", true), nullptr);
    engine::setLogToStderr(true);
}

TEST_F(CGlowTest, PictureTooLargeForItsTargetsDrawsWithoutGlow) {
    int maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    ASSERT_GT(maxSide, 2);
    // Loadable, but twice its width is more than a texture may hold.
    Pixels wide = Pixels::filled(maxSide / 2 + 1, 2, 255, 255, 255, 128);
    const std::string name = writePicture("wide.png", wide);
    engine::setLogToStderr(false);
    CGlow* glow = CGlow::create(name, true);
    engine::setLogToStderr(true);
    ASSERT_NE(glow, nullptr);
    glow->setGlowColor(engine::Color3B(255, 0, 0));
    glow->setAnchorPoint(engine::Vec2(0, 0));
    glow->setPosition(0, 100);
    scene->addChild(glow);
    app.stepFrames(1);
    EXPECT_TRUE(near(pixel(10, 100), kVeilPlain, 3));
}

TEST_F(CGlowTest, ShaderThatFailsToBuildLeavesThePicturePlain) {
    engine::GLProgramCache::getInstance()->purge();
    app.writeAsset("shader/efx_blur.fsh", "void main() { not glsl }");
    engine::setLogToStderr(false);
    glowAt200(veil(), engine::Color3B(255, 0, 0));
    app.stepFrames(1);
    engine::setLogToStderr(true);
    EXPECT_TRUE(app.logContains("shader/efx_blur.fsh"));
    EXPECT_TRUE(near(pixel(200, 200), kVeilPlain, 3));
}

}  // namespace
