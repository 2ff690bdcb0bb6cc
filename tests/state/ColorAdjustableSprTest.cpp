/*
 * Draws small red pictures through ColorAdjustableSpr and reads pixels back from the frame to
 * check hue, saturation and lightness shifts. The sprites share one program state, so the values
 * sent last colour all of them, while the getters still answer per sprite. Every pixel check needs
 * a stepped frame after the last setter, because the new values show only once a frame is drawn.
 */
#include "base/Log.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "state/ColorAdjustableSpr.h"
#include "state/ShaderSpriteFixture.h"

using namespace shaderspritetest;
using testsupport::Pixels;

namespace {

class ColorAdjustableSprTest : public ShaderSpriteTest {
protected:
    std::string red() const { return writePicture("red.png", Pixels::filled(10, 10, 255, 0, 0, 255)); }

    ColorAdjustableSpr* addAt(float x, float y) {
        ColorAdjustableSpr* sprite = ColorAdjustableSpr::create(red(), true);
        EXPECT_NE(sprite, nullptr);
        sprite->setPosition(x, y);
        scene->addChild(sprite);
        return sprite;
    }
};

TEST_F(ColorAdjustableSprTest, ShiftsHueSaturationAndLightness) {
    // Pure red is hue 0, saturation 1, lightness 0.5. Hue 480 wraps to 120, green. Saturation -1
    // leaves grey at half of 255, about 128. Lightness 0.5 + 0.5 = 1 is white, and 0.5 - 0.25 =
    // 0.25 halves the red channel to 128.
    const struct {
        float hue, saturation, lightness;
        Rgba expected;
    } cases[] = {
        {0, 0, 0, {255, 0, 0, 255}},
        {120, 0, 0, {0, 255, 0, 255}},
        {-120, 0, 0, {0, 0, 255, 255}},
        {480, 0, 0, {0, 255, 0, 255}},
        {0, -1, 0, {128, 128, 128, 255}},
        {0, 0, 0.5f, {255, 255, 255, 255}},
        {0, 0, -0.25f, {128, 0, 0, 255}},
    };
    ColorAdjustableSpr* sprite = addAt(100, 100);
    // One sprite serves all rows, so each row sets all three values; a skipped setter would carry
    // over the row before.
    for (const auto& c : cases) {
        sprite->setHue(c.hue);
        sprite->setSat(c.saturation);
        sprite->setL(c.lightness);
        app.stepFrames(1);
        EXPECT_TRUE(near(pixel(100, 100), c.expected, 3)) << c.hue << " " << c.saturation << " " << c.lightness;
    }
}

TEST_F(ColorAdjustableSprTest, SpritesShareTheValuesSetLast) {
    ColorAdjustableSpr* first = addAt(100, 100);
    ColorAdjustableSpr* second = addAt(200, 100);
    EXPECT_EQ(first->getGLProgramState(), second->getGLProgramState());
    first->setHue(120);
    second->setHue(240);
    app.stepFrames(1);
    EXPECT_TRUE(near(pixel(100, 100), texturetest::kBlue, 3));
    EXPECT_TRUE(near(pixel(200, 100), texturetest::kBlue, 3));
    // The getter returns the sprite's own last value, so first reports 120 although it is drawn
    // with the 240 that second sent.
    EXPECT_FLOAT_EQ(first->getHue(), 120);
    EXPECT_FLOAT_EQ(second->getHue(), 240);
}

TEST_F(ColorAdjustableSprTest, EachInitialisationSendsZeros) {
    ColorAdjustableSpr* old = addAt(100, 100);
    old->setHue(120);
    old->setSat(-0.5f);
    ColorAdjustableSpr* fresh = ColorAdjustableSpr::createWithTexture(old->getTexture());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getGLProgramState(), old->getGLProgramState());
    EXPECT_FLOAT_EQ(fresh->getHue(), 0);
    // fresh is never added to the scene, so the pixel belongs to old: creating fresh alone turned
    // it from its shifted colour back to red.
    app.stepFrames(1);
    EXPECT_TRUE(near(pixel(100, 100), texturetest::kRed, 3));
}

TEST_F(ColorAdjustableSprTest, MissingPictureOrTextureGivesNull) {
    engine::setLogToStderr(false);
    EXPECT_EQ(ColorAdjustableSpr::create("absent.png", true), nullptr);
    engine::setLogToStderr(true);
    EXPECT_EQ(ColorAdjustableSpr::createWithTexture(nullptr), nullptr);
}

TEST_F(ColorAdjustableSprTest, MissingShaderLeavesThePicturePlain) {
    // Without the purge, a program cached earlier could be used and the emptied shader file would
    // never be read.
    engine::GLProgramCache::getInstance()->purge();
    app.writeAsset(ColorAdjustableSpr::kShaderFile, "");
    engine::setLogToStderr(false);
    ColorAdjustableSpr* sprite = addAt(100, 100);
    engine::setLogToStderr(true);
    sprite->setHue(120);
    app.stepFrames(1);
    EXPECT_TRUE(app.logContains(ColorAdjustableSpr::kShaderFile));
    EXPECT_TRUE(near(pixel(100, 100), texturetest::kRed, 3));
    // A failed load leaves no entry under the file's name.
    EXPECT_EQ(engine::GLProgramCache::getInstance()->getGLProgram(ColorAdjustableSpr::kShaderFile), nullptr);
}

}  // namespace
