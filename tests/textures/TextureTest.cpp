/*
 * Creates textures from decoded images and raw bytes, draws them through sprites and compares
 * screen pixels with the expected colours. Image and Texture2D objects made with new belong to the
 * test and are released by it, while textures obtained from the TextureCache are not. The
 * remaining tests cover filtering, rejected input and replacing the pixels of an existing texture.
 */
#include <functional>

#include "base/Log.h"
#include "engine/render/GLProgramCache.h"
#include "engine/textures/Image.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "support/TexturesFixture.h"

using namespace engine;
using namespace texturetest;

namespace {

class Textures : public SceneTest {
protected:
    /// Shows the texture whole at (x, y), scaled up.
    Sprite* show(Texture2D* texture, float x, float y, float scale = 1) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(x, y);
        sprite->setScale(scale);
        scene->addChild(sprite);
        return sprite;
    }
    // The caller owns the returned image and has to release it. A failed decode is reported but
    // the object is still returned, so the caller's release stays valid.
    Image* decode(const std::string& path) {
        auto* image = new Image();
        EXPECT_TRUE(image->initWithImageFile(path));
        return image;
    }
};

}  // namespace

TEST_F(Textures, FormatsUploadAndDraw) {
    Image* opaque = decode(writePng("opaque.png", testsupport::Pixels::filled(8, 8, 200, 100, 50, 255),
                                    testsupport::PngLayout::RGB));
    Image* withAlpha = decode(writePng("alpha.png", testsupport::Pixels::filled(8, 8, 200, 100, 50, 255)));
    // AUTO lets the picture decide: without an alpha channel it is stored as RGB888, otherwise as
    // RGBA8888. Four bits per channel give steps of 17, so a value of 100 lies between 85 and 102
    // and cannot be stored exactly; hence the wider tolerance in the last row.
    const struct {
        const char* name;
        Image* image;
        PixelFormat requested;
        PixelFormat stored;
        bool premultiplied;
        int tolerance;
    } cases[] = {
        {"opaque picture becomes RGB888", opaque, PixelFormat::AUTO, PixelFormat::RGB888, false, 1},
        {"picture with alpha stays RGBA8888", withAlpha, PixelFormat::AUTO, PixelFormat::RGBA8888, true, 1},
        {"RGBA4444 on request", withAlpha, PixelFormat::RGBA4444, PixelFormat::RGBA4444, true, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* texture = new Texture2D();
        ASSERT_TRUE(texture->initWithImage(c.image, c.requested));
        EXPECT_EQ(texture->getPixelFormat(), c.stored);
        EXPECT_EQ(texture->hasPremultipliedAlpha(), c.premultiplied);
        EXPECT_EQ(texture->getContentSize(), Size(8, 8));
        Sprite* sprite = show(texture, 100, 100);
        // The sprite holds its own reference by now, so the texture survives until the sprite is
        // gone.
        texture->release();
        app.stepFrames(1);
        EXPECT_TRUE(near(app.pixelAt(Vec2(100, 100)), Rgba{200, 100, 50, 255}, c.tolerance));
        // Every case draws at the same spot; removing the sprite makes sure the next probe sees
        // its own texture.
        sprite->removeFromParent();
    }
    opaque->release();
    withAlpha->release();
}

TEST_F(Textures, AlphaOnlyGlyphAtlasDrawsInTheVertexColour) {
    // A8 takes one byte per pixel, so 16 x 16 needs 256 bytes; 255 means full coverage.
    const std::vector<unsigned char> coverage(16 * 16, 255);
    auto* atlas = new Texture2D();
    ASSERT_TRUE(atlas->initWithData(coverage.data(), coverage.size(), PixelFormat::A8, 16, 16, Size(16, 16)));
    Sprite* glyph = show(atlas, 200, 200);
    atlas->release();
    // The texture holds no colour. The label program takes the colour from the sprite and uses the
    // texture as coverage, so full coverage must give pure green.
    glyph->setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_LABEL_NORMAL));
    glyph->setColor(Color3B(0, 255, 0));
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(200, 200)), kGreen));
}

// A 2 x 1 texture, red then blue, shown 20 times larger: 45 % across lies in the red texel but near blue.
TEST_F(Textures, AliasAndAntiAliasFiltering) {
    testsupport::Pixels pixels = testsupport::Pixels::filled(2, 1, 255, 0, 0, 255);
    pixels.set(1, 0, 0, 0, 255, 255);
    Texture2D* texture = TextureCache::getInstance()->addImage(writePng("two.png", pixels));
    show(texture, 300, 300, 20);
    // The sprite is 40 wide and starts at x = 280, so the probe is at 298. The texel centres lie
    // at 290 (red) and 310 (blue): nearest filtering picks red, while linear filtering mixes in
    // (298 - 290) / 20 = 40 % blue, about 102 blue and 153 red.
    const Vec2 probe(300 - 20 + 18, 300);
    texture->setAliasTexParameters();
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(probe), kRed));
    // The sprite stays as it is; changing the filter of the texture has to be enough for the next
    // frame.
    texture->setAntiAliasTexParameters();
    app.stepFrames(1);
    const Rgba mixed = app.pixelAt(probe);
    EXPECT_GT(mixed[2], 20) << "linear filtering mixes in blue";
    EXPECT_GT(mixed[0], 120);
}

TEST_F(Textures, ImpossibleSizesFailWithALogLine) {
    setLogToStderr(false);
    clearCapturedLog();
    auto* texture = new Texture2D();
    EXPECT_FALSE(texture->initWithData(nullptr, 0, PixelFormat::RGBA8888, 0, 4, Size(0, 4)));
    // Over a million pixels wide, which is refused for its size.
    EXPECT_FALSE(texture->initWithData(nullptr, 0, PixelFormat::RGBA8888, 1 << 20, 4, Size(1 << 20, 4)));
    const unsigned char few[4] = {0, 0, 0, 0};
    // 2 x 2 pixels of four bytes need 16 bytes and only 4 are given; accepting them would read
    // past the end of the array.
    EXPECT_FALSE(texture->initWithData(few, sizeof few, PixelFormat::RGBA8888, 2, 2, Size(2, 2)));
    EXPECT_FALSE(texture->initWithImage(nullptr));
    // Name 0 means that none of the failed attempts left a GL texture behind.
    EXPECT_EQ(texture->getName(), 0u);
    EXPECT_TRUE(app.logContains("texture:"));
    texture->release();
    setLogToStderr(true);
}

TEST_F(Textures, ReplacingFromAnImageKeepsTheRecordedSizeAndFormat) {
    Texture2D* texture = TextureCache::getInstance()->addImage(writeQuadrants());
    Image* replacement = decode(writePng("small.png", testsupport::Pixels::filled(4, 4, 0, 255, 0, 255)));
    // Only the pixels are exchanged: a 4 x 4 image goes into a texture that keeps reporting 40 x
    // 20, so sprites and frames measured against the old size keep their geometry.
    ASSERT_TRUE(texture->gx_replaceTextureFromImage(replacement));
    EXPECT_EQ(texture->getPixelsWide(), 40);
    EXPECT_EQ(texture->getPixelsHigh(), 20);
    EXPECT_EQ(texture->getPixelFormat(), PixelFormat::RGBA8888);
    show(texture, 400, 400);
    app.stepFrames(1);
    // At 40 x 20 around (400, 400) the sprite covers x 380 to 420 and y 390 to 410. The probe lies
    // 10 left of the centre, where a sprite of 4 x 4 would not reach.
    EXPECT_TRUE(near(app.pixelAt(Vec2(390, 405)), kGreen)) << "the new pixels stretch over the old size";
    replacement->release();
}
