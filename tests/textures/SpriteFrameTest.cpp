/*
 * Writes a small sprite sheet (PNG plus property list) into the app's assets, loads it through the
 * shared SpriteFrameCache and checks both the frame data and the drawn pixels. The two string
 * helpers build the list, and the fixture's SetUp stores both files before a test body runs, so
 * each test starts by calling addSpriteFramesWithFile itself. Frames are then fetched by name, or
 * turned into sprites that are added to the scene, drawn by stepping a frame and probed pixel by
 * pixel. Further tests cover a caller-chosen texture, unusable sheets and the removal of frames.
 */
#include "base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"
#include "support/TexturesFixture.h"

using namespace engine;
using namespace texturetest;

namespace {

/// One frame entry of a sheet property list.
std::string frameEntry(const std::string& name, const std::string& rect, const std::string& offset, bool rotated,
                       const std::string& sourceSize) {
    // The strings go into the XML unescaped, so a name must not contain characters such as & or <.
    // Rects, sizes and offsets are passed in the brace notation of the list, for example
    // "{{30,0},{10,20}}".
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string><key>offset</key><string>" +
           offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           "<key>sourceSize</key><string>" + sourceSize + "</string></dict>";
}

// Wraps ready-made frame entries in a complete document. The texture name goes into the metadata
// dictionary, which is where a sheet loaded without an explicit texture gets its picture from.
std::string sheet(const std::string& frames, const std::string& textureFile) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>" +
           textureFile + "</string></dict></dict></plist>";
}

/// A 64 x 32 sheet: "plain" is the red 20 x 10 block at (0, 0); "turned" is a 10 x 20 picture (red top
/// half, green bottom half) stored turned clockwise at (30, 0), so its red half is on the right there;
/// "trimmed" is a blue 8 x 8 block at (0, 12) cut from a 20 x 20 picture.
class SpriteFrames : public SceneTest {
protected:
    void SetUp() override {
        // The base set-up comes first, before this fixture writes assets through app.
        SceneTest::SetUp();
        testsupport::Pixels pixels = testsupport::Pixels::filled(64, 32, 0, 0, 0, 0);
        pixels.fill(0, 0, 20, 10, 255, 0, 0, 255);
        // A 10 x 20 picture turned clockwise takes up 20 x 10 pixels of the sheet: green from x =
        // 30 to 40, red from x = 40 to 50. The entry below still gives the unturned size, 10 x 20.
        pixels.fill(30, 0, 10, 10, 0, 255, 0, 255);
        pixels.fill(40, 0, 10, 10, 255, 0, 0, 255);
        pixels.fill(0, 12, 8, 8, 0, 0, 255, 255);
        app.writeAsset("sheets/page.png", testsupport::encodePng(pixels));
        const std::string frames = frameEntry("plain", "{{0,0},{20,10}}", "{0,0}", false, "{20,10}") +
                                   frameEntry("turned", "{{30,0},{10,20}}", "{0,0}", true, "{10,20}") +
                                   frameEntry("trimmed", "{{0,12},{8,8}}", "{2,-3}", false, "{20,20}");
        // The list names just "page.png", without the folder, so the texture can be found only
        // relative to the place of the sheet.
        app.writeAsset("sheets/page.plist", sheet(frames, "page.png"));
    }
    /// Found through the search paths; the texture lies beside it.
    const std::string plist = "sheets/page.plist";
};

}  // namespace

TEST_F(SpriteFrames, SheetFramesCarryRectRotationOffsetAndOriginalSize) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
    SpriteFrame* turned = SpriteFrameCache::getInstance()->getSpriteFrameByName("turned");
    ASSERT_NE(turned, nullptr);
    // The rect keeps the upright size even though the stored block is 20 wide and 10 high; code
    // that cuts the block out of the texture has to swap the sides when isRotated() is true.
    EXPECT_EQ(turned->getRect(), Rect(30, 0, 10, 20));
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->getTexture(), TextureCache::getInstance()->getTextureForKey(app.assetsPath() + "sheets/page.png"))
        << "the texture beside the sheet, keyed by its full path";
    SpriteFrame* trimmed = SpriteFrameCache::getInstance()->getSpriteFrameByName("trimmed");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getOffset(), Vec2(2, -3));
    EXPECT_EQ(trimmed->getOriginalSize(), Size(20, 20));
    // An unknown name gives null, so callers have to check before using the frame.
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("absent"), nullptr);
}

TEST_F(SpriteFrames, SpritesShowPlainTurnedAndTrimmedFramesUpright) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
    Sprite* plain = Sprite::createWithSpriteFrameName("plain");
    Sprite* turned = Sprite::createWithSpriteFrameName("turned");
    Sprite* turnedFlipped = Sprite::createWithSpriteFrameName("turned");
    Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed");
    ASSERT_TRUE(plain && turned && turnedFlipped && trimmed);
    plain->setPosition(100, 100);
    turned->setPosition(200, 100);
    turnedFlipped->setPosition(300, 100);
    turnedFlipped->setFlippedY(true);
    // With the anchor at the lower left corner, the position (400, 100) is the origin of the
    // untrimmed 20 x 20 picture, which makes the probe points below plain sums.
    trimmed->setAnchorPoint(Vec2::ZERO);
    trimmed->setPosition(400, 100);
    for (Sprite* sprite : {plain, turned, turnedFlipped, trimmed}) scene->addChild(sprite);
    app.stepFrames(1);

    EXPECT_EQ(turned->getContentSize(), Size(10, 20));
    EXPECT_TRUE(near(app.pixelAt(Vec2(100, 100)), kRed));
    // The sprite is 20 high and centred on y = 100, so it reaches from 90 to 110; y grows upwards,
    // which puts 105 in the top half.
    EXPECT_TRUE(near(app.pixelAt(Vec2(200, 105)), kRed)) << "top half";
    EXPECT_TRUE(near(app.pixelAt(Vec2(200, 95)), kGreen)) << "bottom half";
    EXPECT_TRUE(near(app.pixelAt(Vec2(300, 105)), kGreen)) << "flipped";

    EXPECT_EQ(trimmed->getContentSize(), Size(20, 20));
    // Centring 8 x 8 in 20 x 20 leaves (20 - 8) / 2 = 6 on each side; adding the offset (2, -3)
    // gives (8, 3). On screen the block therefore covers x 408 to 416 and y 103 to 111, with (412,
    // 107) at its centre and x = 405 in the trimmed margin.
    EXPECT_EQ(trimmed->getOffsetPosition(), Vec2(8, 3)) << "centred, moved by the offset";
    EXPECT_TRUE(near(app.pixelAt(Vec2(412, 107)), kBlue));
    EXPECT_FALSE(near(app.pixelAt(Vec2(405, 107)), kBlue)) << "left of the trimmed block";
}

TEST_F(SpriteFrames, AnotherTextureFileAndBrokenSheets) {
    const std::string other = writeQuadrants("other.png");
    // The explicit texture takes the place of the one named in the list; the frame names and rects
    // still come from the sheet.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, other);
    ASSERT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName("plain"), nullptr);
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("plain")->getTexture(),
              TextureCache::getInstance()->getTextureForKey(other));

    SpriteFrameCache::getInstance()->removeSpriteFrames();
    // Errors are expected from here on, so they are kept off stderr but still captured for
    // logContains. No ASSERT stands between here and the line that turns the output back on, so an
    // early return cannot leave it off.
    setLogToStderr(false);
    clearCapturedLog();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.path() + "missing.plist");
    EXPECT_TRUE(app.logContains("cannot read"));
    // The document breaks off inside a key. No result is checked; the call just has to return and
    // leave the cache able to handle the next sheet.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.write("bad.plist", "<plist><dict><key>frames"));
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.write("notexture.plist", sheet("", "")));
    EXPECT_TRUE(app.logContains("names no texture"));
    // The entry has a rotation flag but no frame rect, so no frame may be registered under its
    // name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
        dir.write("norect.plist", sheet("<key>odd</key><dict><key>rotated</key><true/></dict>", "sheets/page.png")));
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("odd"), nullptr);
    setLogToStderr(true);
}

TEST_F(SpriteFrames, UnusedFramesAreRemovedAndHeldOnesStay) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
    app.stepFrames(1);
    SpriteFrame* kept = SpriteFrameCache::getInstance()->getSpriteFrameByName("plain");
    // This reference marks the frame as used. It also keeps the pointer valid after removal by
    // name below, and is given back at the end.
    kept->retain();
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("plain"), kept);
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("turned"), nullptr);
    // Removal by name ignores other holders: the cache forgets the frame although the test still
    // owns a reference.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("plain");
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("plain"), nullptr);
    kept->release();
}
