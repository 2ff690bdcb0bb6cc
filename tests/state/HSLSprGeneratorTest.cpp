/*
 * Checks the hue-shifted sprite copies by reading real pixels, both straight from the copy's
 * texture and from the drawn frame. The static calls give a fresh sprite each time, while the
 * InMap calls keep the first sprite made for a key in the generator's own map. Reference counts
 * and the current-instance pointer are checked around a generator that lives for one block only.
 * Inputs that cannot be rendered must give null and leave no key behind.
 */
#include <GLES2/gl2.h>

#include <vector>

#include "base/Log.h"
#include "engine/textures/Texture2D.h"
#include "framework/GXSprite.h"
#include "state/HSLSprGenerator.h"
#include "state/ShaderSpriteFixture.h"

using namespace shaderspritetest;

namespace {

class HSLSprGeneratorTest : public ShaderSpriteTest {
protected:
    /// 8 x 6: red top half, blue bottom half.
    std::string redOverBlue() const { return writeBands("bands.png", 8, 6, texturetest::kRed, texturetest::kBlue); }

    /// The texture's pixels as GL holds them now (first uploaded row first), read straight from GL so that
    /// nothing still queued can land first.
    static std::vector<Rgba> readTexture(const engine::Texture2D* texture) {
        const int width = texture->getPixelsWide(), height = texture->getPixelsHigh();
        // glReadPixels writes four bytes per pixel into this buffer, so it needs one Rgba for each
        // of the width * height pixels.
        std::vector<Rgba> pixels(static_cast<size_t>(width * height));
        // The engine may be drawing into a framebuffer other than 0, so the binding is remembered
        // and put back instead of being reset to 0.
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        // GLES2 has no call that reads a texture back, so the texture is attached to a temporary
        // framebuffer and read through that.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(), 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        glDeleteFramebuffers(1, &framebuffer);
        return pixels;
    }

    HSLSprGenerator generator;
};

TEST_F(HSLSprGeneratorTest, CopyIsShiftedUprightAndReadableRightAway) {
    GXSprite* source = GXSprite::create(redOverBlue(), true);
    ASSERT_NE(source, nullptr);
    // A hue shift of 120 degrees turns red into green and blue into red, so both bands change and
    // a flipped copy would show up.
    GXSprite* copy = HSLSprGenerator::createSprbyHS(source, 120, 0, 0);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->getTexture(), nullptr);
    EXPECT_EQ(copy->getContentSize(), engine::Size(8, 6));

    const std::vector<Rgba> pixels = readTexture(copy->getTexture());
    // 8 * 6 = 48 pixels: index 0 lies in the first row and index 47 is the last pixel of the last
    // row.
    ASSERT_EQ(pixels.size(), 48u);
    // Red turns green at the top, blue turns red at the bottom.
    EXPECT_TRUE(near(pixels[0], texturetest::kGreen, 2));
    EXPECT_TRUE(near(pixels[47], texturetest::kRed, 2));

    // Centred on (100, 100), the 6-point-high copy spans y 97 to 103 with the colour border at
    // 100. The samples at 101 and 98 fall on either side of it.
    copy->setPosition(100, 100);
    scene->addChild(copy);
    app.stepFrames(1);
    EXPECT_TRUE(near(pixel(100, 101), texturetest::kGreen, 2));
    EXPECT_TRUE(near(pixel(100, 98), texturetest::kRed, 2));
}

TEST_F(HSLSprGeneratorTest, CopyTakesTheScaleButNoPlacement) {
    GXSprite* source = GXSprite::create(redOverBlue(), true);
    source->setScaleX(2);
    source->setScaleY(3);
    source->setPosition(40, 50);
    source->setRotation(30);
    // Position, rotation and anchor all differ from a new sprite's defaults, so a value carried
    // over by mistake would fail below.
    source->setAnchorPoint(engine::Vec2(0, 1));
    GXSprite* copy = HSLSprGenerator::generateSprbyHS(source, 0, 0, 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getScaleX(), 2);
    EXPECT_FLOAT_EQ(copy->getScaleY(), 3);
    EXPECT_EQ(copy->getPosition(), engine::Vec2::ZERO);
    EXPECT_FLOAT_EQ(copy->getRotation(), 0);
    EXPECT_EQ(copy->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(copy->isOpacityModifyRGB());
    EXPECT_EQ(copy->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);
}

TEST_F(HSLSprGeneratorTest, MapKeepsTheFirstSpriteOfAKey) {
    const std::string picture = redOverBlue();
    EXPECT_EQ(generator.getGeneratedSprByKey("green"), nullptr);
    GXSprite* first = generator.generateSprbyHSInMap(picture, "green", 120, 0, 0);
    ASSERT_NE(first, nullptr);
    // Same key, other shift: the stored sprite comes back and the new values are ignored. The next
    // call shows that the overload taking a sprite uses the same map.
    EXPECT_EQ(generator.generateSprbyHSInMap(picture, "green", 240, 0.5f, 0.5f), first);
    EXPECT_EQ(generator.generateSprbyHSInMap(GXSprite::create(picture, true), "green", 0, 0, 0), first);
    EXPECT_EQ(generator.getGeneratedSprByKey("green"), first);
    EXPECT_NE(generator.generateSprbyHSInMap(picture, "other", 120, 0, 0), first);

    // Kept past the frame's pool, and still the first values.
    app.stepFrames(1);
    // The frame has drained the autorelease pool, so only the map's reference still holds the
    // sprite. Green also shows that the request for 240 degrees never repainted it.
    EXPECT_TRUE(near(readTexture(first->getTexture())[0], texturetest::kGreen, 2));
}

TEST_F(HSLSprGeneratorTest, InstanceIsReachableWhileItLivesAndReleasesWhatItKeeps) {
    EXPECT_EQ(HSLSprGenerator::getSingletonPtr(), &generator);
    GXSprite* kept = nullptr;
    {
        // The newest generator becomes the current instance, even while the fixture's own is
        // alive.
        HSLSprGenerator local;
        EXPECT_EQ(HSLSprGenerator::getSingletonPtr(), &local);
        kept = local.generateSprbyHSInMap(redOverBlue(), "key", 0, 0, 0);
        ASSERT_NE(kept, nullptr);
        // Without this reference the sprite could be gone by the time its count is read after the
        // block.
        kept->retain();
        EXPECT_EQ(kept->getReferenceCount(), 3u);  // the pool, the map, this test
    }
    // Destruction leaves the pointer null; it does not fall back to the fixture's generator, which
    // still exists. The count drops from 3 to 2 because the map gave up its reference.
    EXPECT_EQ(HSLSprGenerator::getSingletonPtr(), nullptr);
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    kept->release();
}

TEST_F(HSLSprGeneratorTest, NothingToRenderGivesNullAndKeepsNothing) {
    // The failures below are expected, so their messages are kept off stderr. The app's log still
    // receives them, and the last check relies on that.
    engine::setLogToStderr(false);
    EXPECT_EQ(HSLSprGenerator::generateSprbyHS("absent.png", 120, 0, 0), nullptr);
    EXPECT_EQ(generator.generateSprbyHSInMap("absent.png", "absent", 120, 0, 0), nullptr);
    EXPECT_EQ(HSLSprGenerator::createSprbyHS(nullptr, 0, 0, 0), nullptr);
    // A picture of no size asks for a target the engine cannot make.
    EXPECT_EQ(HSLSprGenerator::createSprbyHS(GXSprite::create(), 0, 0, 0), nullptr);
    GXSprite* sliver = GXSprite::create(redOverBlue(), true);
    // Half a point of width is not zero, yet it is less than one whole point, so no render target
    // can be made from it.
    sliver->setTextureRect(engine::Rect(0, 0, 0.5f, 6));
    EXPECT_EQ(HSLSprGenerator::createSprbyHS(sliver, 0, 0, 0), nullptr);
    EXPECT_EQ(generator.generateSprbyHSInMap(GXSprite::create(), "empty", 0, 0, 0), nullptr);
    engine::setLogToStderr(true);
    // A failed render must not occupy its key, or later calls would get the stored null instead of
    // a new attempt.
    EXPECT_EQ(generator.getGeneratedSprByKey("absent"), nullptr);
    EXPECT_EQ(generator.getGeneratedSprByKey("empty"), nullptr);
    EXPECT_TRUE(app.logContains("under one point"));
}

}  // namespace
