/*
 * Draws small pictures through Sprite and compares single pixels of the rendered frame with
 * colours worked out by hand. The drawing tests share one path: get a picture or texture, create
 * the sprite, add it to the scene, step a frame, then read a pixel in world coordinates with y
 * pointing up. The remaining checks read the sprite's state directly, such as its quad, size,
 * blend function and texture. The texture cache and Image's premultiply switch outlive a single
 * sprite, so a case that changes them has to put them back before the next picture is decoded.
 */
#include <functional>

#include "base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/GLProgramCache.h"
#include "engine/textures/Image.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"
#include "support/TexturesFixture.h"

using namespace engine;
using namespace texturetest;

namespace {

class SpriteDraw : public SceneTest {
protected:
    /// The quadrants sprite added to the scene at (200, 200).
    Sprite* addQuadrants() {
        Sprite* sprite = Sprite::create(writeQuadrants());
        sprite->setPosition(200, 200);
        scene->addChild(sprite);
        return sprite;
    }
};

}  // namespace

// The 40 x 20 quadrants picture (red top left, green top right, blue bottom left, white bottom right).
TEST_F(SpriteDraw, PositionScaleRotationAnchorAndFlipsPlaceThePicture) {
    // Unchanged, the picture covers x 180..220 and y 190..210 around (200, 200), so (190, 205)
    // lies in its top left quarter. Scale 2 widens that to x 160..240 and y 180..220, and a
    // quarter turn makes it 20 wide and 40 tall. Each probe keeps several points away from
    // quadrant borders, where filtering could mix colours.
    const struct {
        const char* name;
        std::function<void(Sprite*)> setUp;
        Vec2 probe;
        Rgba expected;
    } cases[] = {
        {"centred on its position", [](Sprite*) {}, {190, 205}, kRed},
        {"centred, bottom right", [](Sprite*) {}, {210, 195}, kWhite},
        {"outside", [](Sprite*) {}, {225, 200}, Rgba{0, 0, 0, 255}},
        {"scale 2", [](Sprite* s) { s->setScale(2); }, {165, 215}, kRed},
        {"scale 2 reaches further", [](Sprite* s) { s->setScale(2); }, {235, 185}, kWhite},
        {"rotation 90 clockwise puts the top left at the top right",
         [](Sprite* s) { s->setRotation(90); }, {205, 210}, kRed},
        {"rotation 90, bottom left goes top left", [](Sprite* s) { s->setRotation(90); }, {195, 210}, kBlue},
        {"anchor (0, 0) puts the corner on the position",
         [](Sprite* s) { s->setAnchorPoint(Vec2::ZERO); }, {205, 215}, kRed},
        {"anchor (1, 1)", [](Sprite* s) { s->setAnchorPoint(Vec2(1, 1)); }, {195, 185}, kWhite},
        {"flip x", [](Sprite* s) { s->setFlippedX(true); }, {190, 205}, kGreen},
        {"flip y", [](Sprite* s) { s->setFlippedY(true); }, {190, 205}, kBlue},
        {"both flips", [](Sprite* s) { s->setFlippedX(true), s->setFlippedY(true); }, {190, 205}, kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = addQuadrants();
        c.setUp(sprite);
        app.stepFrames(1);
        EXPECT_TRUE(near(app.pixelAt(c.probe), c.expected));
        // The cases share one scene and one spot. A sprite left behind, such as the doubled one,
        // would still colour the later probes.
        sprite->removeFromParent();
    }
}

TEST_F(SpriteDraw, QuadLayoutIsTopLeftBottomLeftTopRightBottomRightInOwnSpace) {
    Sprite* sprite = addQuadrants();
    sprite->setColor(Color3B(10, 20, 30));
    const V3F_C4B_T2F_Quad& quad = sprite->getQuad();
    // Walks the quad as a plain array, which relies on tl being its first member and on the four
    // vertices lying next to each other in the order of the expected table.
    const V3F_C4B_T2F* vertices = &quad.tl;
    // Positions start at the sprite's bottom left corner and ignore its place in the scene, while
    // v runs down the picture: the top left vertex is at y 20 but has v 0.
    const struct {
        float x, y, u, v;
    } expected[] = {{0, 20, 0, 0}, {0, 0, 0, 1}, {40, 20, 1, 0}, {40, 0, 1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(vertices[i].vertices, Vec3(expected[i].x, expected[i].y, 0)) << i;
        EXPECT_FLOAT_EQ(vertices[i].texCoords.u, expected[i].u) << i;
        EXPECT_FLOAT_EQ(vertices[i].texCoords.v, expected[i].v) << i;
        // setColor changes only the three colour channels, so the vertex alpha stays at 255.
        EXPECT_EQ(vertices[i].colors, Color4B(10, 20, 30, 255)) << i;
    }
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
}

TEST_F(SpriteDraw, SubRectangleShowsOnlyThatPart) {
    // The rectangle is measured from the picture's top left corner, so x 20..40 and y 0..10 is the
    // green quarter.
    Sprite* sprite = Sprite::create(writeQuadrants(), Rect(20, 0, 20, 10));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    app.stepFrames(1);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    // The sprite covers x 90..110 and y 95..105. Had the whole picture been drawn centred here,
    // this point would be blue.
    EXPECT_TRUE(near(app.pixelAt(Vec2(95, 97)), kGreen));
    EXPECT_TRUE(near(app.pixelAt(Vec2(105, 103)), kGreen));
}

// Background blue (0, 0, 255); the picture is red at alpha 128.
TEST_F(SpriteDraw, BlendingFollowsPremultiplicationAndOverrides) {
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    const std::string path = writePng("half-red.png", testsupport::Pixels::filled(20, 20, 255, 0, 0, 128));
    // Premultiplying turns red 255 at alpha 128 into 128. The background keeps 127/255 of its
    // blue, giving 127, and alpha adds up to 128 + 127 = 255.
    const Rgba blended{128, 0, 127, 255};
    const struct {
        const char* name;
        std::function<Sprite*()> make;
        Rgba expected;
    } cases[] = {
        {"premultiplied on decode, blended {ONE, ONE_MINUS_SRC_ALPHA}", [&] { return Sprite::create(path); }, blended},
        {"stored colours marked premultiplied draw brighter",
         [&] {
             // The case before has cached this path with premultiplied colours. Without dropping
             // that entry, create would reuse the texture and never decode the file with the
             // switch off.
             TextureCache::getInstance()->removeTextureForKey(path);
             Image::setPremultipliedAlphaEnabled(false);
             Sprite* sprite = Sprite::create(path);
             // The switch is static and the texture just made is cached under the same path. Both
             // are undone here, or the last two cases would draw the brighter picture: red stays
             // 255 instead of 128.
             Image::setPremultipliedAlphaEnabled(true);
             TextureCache::getInstance()->removeTextureForKey(path);
             return sprite;
         },
         Rgba{255, 0, 127, 255}},
        {"raw colours not premultiplied use source alpha",
         [&] {
             const testsupport::Pixels pixels = testsupport::Pixels::filled(20, 20, 255, 0, 0, 128);
             Image* image = new Image();
             image->initWithRawData(pixels.rgba.data(), pixels.rgba.size(), 20, 20, 8, false);
             auto* texture = new Texture2D();
             texture->initWithImage(image);
             image->release();
             Sprite* sprite = Sprite::createWithTexture(texture);
             // The test gives up its own reference only once the sprite has been created on the
             // texture, which it still draws from afterwards.
             texture->release();
             EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
             return sprite;
         },
         Rgba{128, 0, 127, 191}},
        {"{ONE, ZERO} replaces the background",
         [&] {
             Sprite* sprite = Sprite::create(path);
             // With a zero destination factor the frame takes the source unchanged, alpha
             // included, which is why 128 is expected there and not 255.
             sprite->setBlendFunc(BlendFunc::DISABLE);
             return sprite;
         },
         Rgba{128, 0, 0, 128}},
        {"opacity scales a premultiplied picture's colour too",
         [&] {
             Sprite* sprite = Sprite::create(path);
             // Colour and alpha are both halved to 64, so the background keeps 191 of its blue. If
             // only alpha were scaled, red would stay at 128.
             sprite->setOpacity(128);
             return sprite;
         },
         Rgba{64, 0, 191, 255}},
    };
    // The make functions run here, one by one and in table order, not while the table is built.
    // The cache and switch changes of the second case therefore fall between the first and third
    // sprites.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = c.make();
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(300, 300);
        scene->addChild(sprite);
        app.stepFrames(1);
        EXPECT_TRUE(near(app.pixelAt(Vec2(300, 300)), c.expected, 3));
        sprite->removeFromParent();
    }
}

TEST_F(SpriteDraw, GreyProgramDrawsLuminance) {
    Sprite* sprite = addQuadrants();
    sprite->setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_UI_GRAY_SCALE));
    app.stepFrames(1);
    // The weights are those of common luminance: 0.299 * 255 is 76 for red and 0.587 * 255 is 150
    // for green. A plain average would give 85 for both.
    EXPECT_TRUE(near(app.pixelAt(Vec2(190, 205)), Rgba{76, 76, 76, 255})) << "red";
    EXPECT_TRUE(near(app.pixelAt(Vec2(210, 205)), Rgba{150, 150, 150, 255})) << "green";
    sprite->setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP));
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(190, 205)), kRed)) << "back to the standard program";
}

TEST_F(SpriteDraw, CreationFailsAsTheCallersExpect) {
    setLogToStderr(false);
    clearCapturedLog();
    EXPECT_EQ(Sprite::create(dir.path() + "missing.png"), nullptr);
    EXPECT_TRUE(app.logContains("missing.png"));
    // Drops the message about the missing file, so that the empty-log check below sees only what
    // the empty name causes.
    clearCapturedLog();
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_TRUE(app.logLines().empty()) << "an empty name fails quietly";
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);

    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), Size::ZERO);
    EXPECT_FALSE(empty->initWithFile(dir.path() + "missing.png"));
    EXPECT_EQ(empty->getTexture(), nullptr) << "a failed load leaves the sprite empty";
    // Nothing is compared after this frame: the point is that a sprite without a texture can be
    // visited and drawn without a crash.
    scene->addChild(empty);
    app.stepFrames(1);
    setLogToStderr(true);
}

// What a late picture must not lose (an asynchronous load re-initialises the sprite on the texture).
TEST_F(SpriteDraw, InitialisingOnATextureResetsWhatTheCallersRestore) {
    Sprite* sprite = addQuadrants();
    Texture2D* texture = sprite->getTexture();
    // The values set here differ from what a fresh sprite has, so the checks below can tell a
    // property that was reset from one that was kept.
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setFlippedX(true);
    sprite->setBlendFunc(BlendFunc::ADDITIVE);
    sprite->setColor(Color3B(1, 2, 3));
    sprite->setOpacity(100);
    sprite->setScale(3);
    // Initialising a live sprite again puts anchor, flip and blend function back and takes the
    // size from the rectangle. Colour, opacity and scale survive, so a caller has to restore only
    // the first group.
    ASSERT_TRUE(sprite->initWithTexture(texture, Rect(0, 0, 20, 10)));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(sprite->isFlippedX());
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED) << "follows the premultiplied texture";
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_EQ(sprite->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(sprite->getOpacity(), 100);
    EXPECT_EQ(sprite->getScale(), 3.0f);
}

TEST_F(SpriteDraw, AHolderTakesAnotherSpritesFrame) {
    Sprite* bottle = Sprite::create(writeQuadrants(), Rect(0, 10, 20, 10));
    bottle->setFlippedY(true);
    Sprite* holder = Sprite::create();
    // The frame carries both the texture and the rectangle, so a holder created without a picture
    // gets all it needs to draw. The bottle is never added to the scene, hence the blue pixel can
    // come only from the holder.
    holder->setSpriteFrame(bottle->getSpriteFrame());
    EXPECT_EQ(holder->getTexture(), bottle->getTexture());
    EXPECT_EQ(holder->getTextureRect(), Rect(0, 10, 20, 10));
    holder->setPosition(500, 500);
    scene->addChild(holder);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(500, 500)), kBlue));
}
