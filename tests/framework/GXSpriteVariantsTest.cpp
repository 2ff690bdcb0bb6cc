#include <string>

#include "engine/textures/SpriteFrame.h"
#include "framework/GXSpriteFixture.h"

using engine::Size;
using gxspritetest::GXSpriteTest;

namespace {

/// Picture variants of one button, each of its own size so the shown one can be told apart.
class GXSpriteVariants : public GXSpriteTest {
protected:
    void SetUp() override {
        GXSpriteTest::SetUp();
        writePicture("pics/btn.png", 20, 10, 255, 0, 0);
        writePicture("pics/btn_on.png", 22, 11, 0, 255, 0);
        writePicture("pics/btn_off.png", 24, 12, 90, 90, 90);
        writePicture("pics/btn_lv2.png", 26, 13, 0, 0, 255);
        writePicture("pics/pressed.png", 16, 16, 255, 255, 0);
    }

    /// A loaded sprite of the file whose content size is then made 5 x 5, so that any reload shows.
    GXSprite* marked(const std::string& file) {
        GXSprite* sprite = GXSprite::spriteWithFile(file);
        sprite->setTextureRect(engine::Rect(0, 0, 5, 5));
        return sprite;
    }
};

const Size kUnchanged(5, 5);

}  // namespace

TEST_F(GXSpriteVariants, SuffixesAddAndRemoveVariantsAndABarMeansAWholeFile) {
    const struct {
        const char* name;
        const char* file;
        bool add;
        const char* suffix;
        const char* extra;
        const char* expectedFile;
        Size expectedSize;
    } cases[] = {
        {"add", "pics/btn.png", true, "_on", "", "pics/btn_on.png", Size(22, 11)},
        {"add with extra text", "pics/btn.png", true, "_lv", "2", "pics/btn_lv2.png", Size(26, 13)},
        {"add what is there already loads nothing", "pics/btn_on.png", true, "_on", "", "pics/btn_on.png", kUnchanged},
        {"remove", "pics/btn_on.png", false, "_on", "", "pics/btn.png", Size(20, 10)},
        {"remove what is not there loads nothing", "pics/btn.png", false, "_on", "", "pics/btn.png", kUnchanged},
        {"add | loads the extra text as a file", "pics/btn.png", true, "|", "pics/pressed.png", "pics/pressed.png",
         Size(16, 16)},
        {"remove | loads the normal file", "pics/pressed.png", false, "|", "", "pics/btn.png", Size(20, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GXSprite* sprite = marked(c.file);
        sprite->setNormalFileName("pics/btn.png");
        if (c.add) sprite->loadSpriteTextureAddSuffix(c.suffix, c.extra, false);
        else sprite->loadSpriteTextureRemoveSuffix(c.suffix, false);
        EXPECT_EQ(sprite->getSpriteFileName(), c.expectedFile);
        EXPECT_EQ(sprite->getContentSize(), c.expectedSize);
        if (c.expectedSize.equals(kUnchanged)) continue;
        EXPECT_EQ(sprite->getTexture(), cached(c.expectedFile));
    }

    // Without a remembered name only the whole-file form does anything.
    GXSprite* empty = GXSprite::create();
    empty->loadSpriteTextureAddSuffix("_on", "", false);
    empty->loadSpriteTextureRemoveSuffix("_on", false);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_TRUE(empty->getSpriteFileName().empty());
}

TEST_F(GXSpriteVariants, PressAndDisabledVariantsSwapThroughSelectionAndEnabling) {
    GXSprite* button = GXSprite::spriteWithFile("pics/btn.png");
    button->setSelectedSpriteSuffix("_on", nullptr, false);
    button->setIsSelected(true);
    EXPECT_EQ(button->getSpriteFileName(), "pics/btn_on.png");
    button->setIsSelected(false);
    EXPECT_EQ(button->getSpriteFileName(), "pics/btn.png");

    const struct {
        const char* name;
        const char* suffix;
        const char* file;
        const char* disabledFile;
    } cases[] = {
        {"by suffix", "_off", nullptr, "pics/btn_off.png"},
        {"by whole file", "|", "pics/pressed.png", "pics/pressed.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GXSprite* sprite = GXSprite::spriteWithFile("pics/btn.png");
        sprite->setNormalFileName("pics/btn.png");
        sprite->setDisabledSpriteSuffix(c.suffix, c.file);
        sprite->setEnabled(false, false);
        EXPECT_FALSE(sprite->isEnabled());
        EXPECT_EQ(sprite->getTexture(), cached(c.disabledFile)) << "swapped at once";
        sprite->setEnabled(true, false);
        EXPECT_EQ(sprite->getTexture(), cached("pics/btn.png"));
    }

    // Without a disabled suffix enabling changes no picture.
    GXSprite* plain = marked("pics/btn.png");
    plain->setEnabled(false, false);
    EXPECT_EQ(plain->getContentSize(), kUnchanged);
}

TEST_F(GXSpriteVariants, FrameModeShowsFramesOfTheCacheByName) {
    testsupport::Pixels sheet = testsupport::Pixels::filled(40, 20, 255, 0, 0, 255);
    sheet.fill(20, 0, 20, 20, 0, 255, 0, 255);
    app.writeAsset("pics/sheet.png", testsupport::encodePng(sheet));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create("pics/sheet.png", engine::Rect(20, 0, 20, 20)), "green");

    EXPECT_EQ(GXSprite::createWithSpriteFrameName("absent"), nullptr);
    EXPECT_EQ(GXSprite::createWithSpriteFrame(nullptr), nullptr);
    GXSprite* sprite = GXSprite::createWithSpriteFrameName("green");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isSpriteFrameMode());
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getSpriteFileName(), "green");
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(20, 0, 20, 20));

    sprite->unloadSpriteTexture();
    EXPECT_EQ(sprite->getTexture(), cached(GXSprite::kPlaceholderFile));
    sprite->loadSpriteTexture(true);
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(20, 0, 20, 20)) << "the frame again";
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
}
