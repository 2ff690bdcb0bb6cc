/*
 * Checks how texture frames change the picture of a sprite. Small PNG files are written as assets
 * and one sprite frame is registered in the cache, so a frame's name can stand for either; a
 * timeline on the sprite then steps across the keyframes. The pictures differ in size, which lets
 * content size and texture rectangle show what is on display. A name that cannot be found, or a
 * node that is not a sprite, must leave everything as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "TimelineFixture.h"
#include "base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "support/ImageFixtures.h"
#include "timeline/TextureFrame.h"

using namespace engine;
using namespace engine::timeline;
using namespace timelinetest;

namespace {

class TextureFrames : public timelinetest::TimelineFixture {
protected:
    /// Writes an opaque picture fixture; returns its file name.
    std::string picture(const std::string& name, int width, int height) {
        // Every pixel is the same, as the tests compare textures and sizes and not colours.
        app.writeAsset(name, testsupport::encodePng(testsupport::Pixels::filled(width, height, 9, 9, 9, 255)));
        return name;
    }

    static TextureFrame* textureAt(int index, const std::string& name) {
        TextureFrame* frame = frameAt<TextureFrame>(index);
        frame->setTextureName(name);
        return frame;
    }
};

TEST_F(TextureFrames, SpriteSwitchesPicturesExactlyAtTheFrames) {
    Sprite* sprite = Sprite::create(picture("first.png", 4, 4));
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    Texture2D* sheet = TextureCache::getInstance()->addImage(picture("sheet.png", 32, 32));
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(sheet, Rect(8, 8, 16, 12)),
                                                    "leaf");
    // Called for the file alone; the name is spelled out again where the frames are built.
    picture("second.png", 10, 6);

    ActionTimeline* timeline = timelineOf(
        30, {track(sprite, {textureAt(0, "first.png"), textureAt(10, "second.png"), textureAt(20, "leaf")})});
    sprite->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
    Texture2D* first = sprite->getTexture();

    // One frame before the switch: a texture cannot be blended, so the first one stays up to frame
    // 9 although the frames are built with tweening on.
    app.stepFrames(9);
    EXPECT_EQ(sprite->getTexture(), first);
    app.stepFrames(1);
    // The texture cache returns the same object for the same file, so comparing pointers is
    // enough.
    EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->addImage("second.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 6)) << "a picture file shows whole";
    app.stepFrames(10);
    EXPECT_EQ(sprite->getTexture(), sheet);
    EXPECT_EQ(sprite->getTextureRect(), Rect(8, 8, 16, 12)) << "a sprite frame shows its rectangle";
}

TEST_F(TextureFrames, PlainNodesAndUnknownNamesKeepWhatTheyShow) {
    Sprite* sprite = Sprite::create(picture("first.png", 4, 4));
    scene->addChild(sprite);
    Texture2D* first = sprite->getTexture();
    // No file is written for missing.png, so its lookup fails and leaves a log line. The second
    // track gives a texture to a plain node, which has none to change.
    ActionTimeline* timeline = timelineOf(
        10, {track(sprite, {textureAt(0, "missing.png"), textureAt(5, "")}), track(node, {textureAt(0, "first.png")})});
    sprite->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
    app.stepFrames(10);
    EXPECT_EQ(sprite->getTexture(), first);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    EXPECT_TRUE(capturedLogContains("missing.png"));
}

}  // namespace
