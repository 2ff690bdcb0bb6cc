// Slot opacity and fades, slot pictures replaced through a generated atlas, and pixels written over the atlas.

#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "framework/GXSkeletonScene.h"
#include "framework/GXSkeletonSlotAtlas.h"
#include "skeleton/Attachment.h"
#include "skeleton/Slot.h"
#include "skeleton/TextureRegistry.h"

#include <vector>

using namespace engine;
using gxtest::GXSkeletonScene;
using skeletontest::near;
using skeletontest::Rgba;

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
// What a probe reads where nothing is drawn: the cleared background, opaque.
constexpr Rgba kBlack{0, 0, 0, 255};

// Probes inside the fixture node's body (64 x 32 around (400, 300)), clear of the arm.
const Vec2 kBodyTop(390, 310);
const Vec2 kBodyBottom(390, 290);

class GXSkeletonSlotsTest : public GXSkeletonScene {
protected:
    void SetUp() override {
        GXSkeletonScene::SetUp();
        // 16 x 8: red top half, green bottom half.
        testsupport::Pixels flag = testsupport::Pixels::filled(16, 8, 0, 255, 0, 255);
        // Rows count from the top of the picture, so filling rows 0..3 colours the upper half. At
        // 16 x 8 the flag also serves as a picture of the wrong size for the 64 x 32 body region,
        // which green.png fits exactly.
        flag.fill(0, 0, 16, 4, 255, 0, 0, 255);
        app.writeAsset("pics/flag.png", testsupport::encodePng(flag));
        app.writeAsset("pics/green.png", testsupport::encodePng(testsupport::Pixels::filled(64, 32, 0, 255, 0, 255)));
    }

    /// An RGBA8 image of one colour.
    static Image* solid(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
        auto* image = new Image();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), width, height, 8));
        // Hands the creation reference to the autorelease pool; a test that wanted the image for
        // longer would have to retain it.
        image->autorelease();
        return image;
    }

    Rgba at(const Vec2& world) const { return app.pixelAt(world); }
};

}  // namespace

TEST_F(GXSkeletonSlotsTest, SlotOpacityAndFades) {
    GXSkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    const Slot* body = node->findSlot("body");
    // An unknown slot reads as fully opaque, and setting its opacity does nothing.
    EXPECT_EQ(node->getSlotOpacity("nothing"), 255);
    node->setSlotOpacity("nothing", 0);

    // A fade to the opacity the slot has, or over no time, is no fade.
    node->slotFadeTo("body", 1.0f, 255);
    node->setSlotOpacity("body", 0);
    // With no duration the opacity does not jump to 200 either; the half second stepped below
    // would show a fade left running.
    node->slotFadeTo("body", 0.0f, 200);
    node->slotFadeTo("nothing", 1.0f, 200);
    app.step(0.5);
    EXPECT_EQ(node->getSlotOpacity("body"), 0);

    node->slotFadeIn("body", 1.0f);
    app.step(0.5);
    EXPECT_NEAR(body->color.a, 0.5f, 0.01f);
    app.step(0.5);
    // One frame more than the full second, so that rounding in the summed frame times cannot leave
    // the fade just short of its end; the alpha is then compared exactly.
    app.stepFrames(1);
    EXPECT_EQ(body->color.a, 1.0f);
    // Its record is gone: nothing moves the alpha any more.
    node->setSlotOpacity("body", 51);
    // Would bring a leftover fade record to light by moving the alpha away from 51, which is 0.2.
    app.step(0.2);
    EXPECT_EQ(node->getSlotOpacity("body"), 51);

    // A second fade takes over from the alpha the first reached.
    node->slotFadeOut("body", 1.0f);
    app.step(0.5);
    EXPECT_NEAR(body->color.a, 0.1f, 0.01f);
    // Starts at about 0.1 and has 0.5 seconds to reach 1, so after 0.25 seconds the alpha is 0.1 +
    // 0.9 / 2 = 0.55.
    node->slotFadeTo("body", 0.5f, 255);
    app.step(0.25);
    EXPECT_NEAR(body->color.a, 0.55f, 0.02f);
    node->stopSlotFadeTo("body");
    // Stopping leaves the alpha where the fade had brought it, neither at the target nor back at
    // the start.
    const float stopped = body->color.a;
    app.step(0.25);
    EXPECT_EQ(body->color.a, stopped);

    node->slotFadeOut("body", 1.0f);
    node->slotFadeOut("arm", 1.0f);
    // Drops the fades of both slots before a frame has run, so the body keeps the stopped alpha
    // and the arm its half alpha of 128.
    node->clearSlotFadeTo();
    app.step(0.25);
    EXPECT_EQ(body->color.a, stopped);
    EXPECT_EQ(node->getSlotOpacity("arm"), 128);
}

TEST_F(GXSkeletonSlotsTest, ATextureTakesTheAttachmentsPlaceUprightOrFlipped) {
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "upright");
        GXSkeletonAnimation* node = addNode();
        ASSERT_NE(node, nullptr);
        node->setSlotTexture("body", "pics/flag.png", "RGBA8888", flip);
        ASSERT_NE(node->findSlot("body")->getAttachment(), nullptr);
        // The name is that of the region in the generated atlas, which shows that the slot holds
        // the replacement and no longer the skeleton's own attachment.
        EXPECT_EQ(node->findSlot("body")->getAttachment()->getName(), "gxattachment");
        app.stepFrames(1);
        EXPECT_TRUE(near(at(kBodyTop), flip ? kGreen : kRed, 3));
        EXPECT_TRUE(near(at(kBodyBottom), flip ? kRed : kGreen, 3));
        // Stretched over the whole 64 x 32 rectangle of the body.
        EXPECT_TRUE(near(at(Vec2(370, 286)), flip ? kRed : kGreen, 3));
        // Taken out so that the next pass does not draw its node over this one at the same place.
        node->removeFromParent();
    }
}

TEST_F(GXSkeletonSlotsTest, OneReplacementPerSlotHeldUntilClearedOrDestroyed) {
    Texture2D* texture = TextureCache::getInstance()->addImage("pics/flag.png");
    ASSERT_NE(texture, nullptr);
    // The baseline includes whatever the cache holds; the checks below count from it, so they do
    // not depend on that number.
    const unsigned int cached = texture->getReferenceCount();
    GXSkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);

    // Each replacement's atlas page holds one reference on the texture.
    node->setSlotTexture("body", texture);
    EXPECT_EQ(texture->getReferenceCount(), cached + 1);
    // The key serves only while a replacement is being built: nothing stays registered under it
    // after the call.
    EXPECT_EQ(TextureRegistry::getInstance()->find(GXSkeletonAnimation::kSlotTextureKey), nullptr);
    // Two more replacements, one of them by path to the same cached texture. The count stays at
    // one above the baseline because the earlier page is let go each time.
    node->setSlotTexture("body", texture, true);
    node->setSlotTexture("body", "pics/flag.png", "RGBA8888");
    EXPECT_EQ(texture->getReferenceCount(), cached + 1);

    node->clearSlotTexture("body");
    EXPECT_EQ(texture->getReferenceCount(), cached);
    // Clearing leaves the slot empty; it does not bring back the attachment the skeleton came
    // with.
    EXPECT_EQ(node->findSlot("body")->getAttachment(), nullptr);
    app.stepFrames(1);
    EXPECT_TRUE(near(at(kBodyBottom), kBlack, 3));

    // A picture that cannot be had still drops the one shown, leaving the slot empty rather than on a
    // disposed picture; a slot without a region to take the place of changes nothing.
    node->setSlotTexture("body", texture);
    node->setSlotTexture("body", "pics/missing.png", "RGBA8888");
    EXPECT_EQ(node->findSlot("body")->getAttachment(), nullptr);
    app.stepFrames(1);
    // Kept to compare by pointer: the three calls below meet a mesh, a bounding box and an unknown
    // slot, and must neither swap the arm's attachment nor keep a reference on the texture.
    Attachment* arm = node->findSlot("arm")->getAttachment();
    node->setSlotTexture("arm", texture);
    node->setSlotTexture("hitbox", texture);
    node->setSlotTexture("nothing", texture);
    EXPECT_EQ(node->findSlot("arm")->getAttachment(), arm);
    EXPECT_EQ(texture->getReferenceCount(), cached);

    node->setSlotTexture("body", texture);
    EXPECT_EQ(texture->getReferenceCount(), cached + 1);
    // Removing the node drops the scene's reference. Its destruction has to release the atlas
    // page, and with it the texture.
    node->removeFromParent();
    app.stepFrames(1);
    EXPECT_EQ(texture->getReferenceCount(), cached);
}

TEST_F(GXSkeletonSlotsTest, TheGeneratedAtlasTextIsWholeWhateverTheNameLength) {
    EXPECT_EQ(gxSlotTextureAtlasText(GXSkeletonAnimation::kSlotTextureKey, "RGBA8888", 64, 32, false),
              skeletontest::slotTextureAtlas(64, 32, false));
    EXPECT_EQ(gxSlotTextureAtlasText(GXSkeletonAnimation::kSlotTextureKey, "RGBA8888", 64, 32, true),
              skeletontest::slotTextureAtlas(64, 32, true));

    // The name has 609 characters. Reading the text back through the atlas parser shows that
    // neither the name nor the lines after it were cut off.
    const std::string longName = "pics/" + std::string(600, 'x') + ".png";
    // Declared before the atlas so that it is destroyed after it; the atlas is given a pointer to
    // this loader.
    skeletontest::RecordingTextureLoader textures;
    std::unique_ptr<Atlas> atlas =
        Atlas::createFromText(gxSlotTextureAtlasText(longName, "RGBA8888", 64, 32, true), "", &textures);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getPages().front()->name, longName);
    const AtlasRegion* region = atlas->findRegion("gxattachment");
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->width, 64);
    EXPECT_EQ(region->height, 32);
    // The flip is carried by a negative original height and offset, while the region's size on the
    // page stays positive.
    EXPECT_FLOAT_EQ(region->originalHeight, -32.0f);
    EXPECT_FLOAT_EQ(region->offsetY, -32.0f);
}

TEST_F(GXSkeletonSlotsTest, PixelsWrittenOverTheAtlasShowOnEveryNodeOfThePage) {
    GXSkeletonAnimation* node = addNode();
    // Both nodes are made from the same cached data and so draw from one atlas page: a write
    // through one of them shows on the other, 300 to the right.
    GXSkeletonAnimation* other = addNode(Vec2(700, 300));
    ASSERT_TRUE(node && other);

    EXPECT_TRUE(node->setSlotAttachmentTexture("body", "", solid(64, 32, 255, 0, 0)));
    app.stepFrames(1);
    EXPECT_TRUE(near(at(kBodyBottom), kRed, 3));
    EXPECT_TRUE(near(at(kBodyBottom + Vec2(300, 0)), kRed, 3));

    // The page around the region is untouched: the arm's white, tinted by its slot, still shows.
    EXPECT_TRUE(near(at(Vec2(436, 305)), {128, 0, 0, 255}, 3));

    const struct {
        const char* name;
        const char* slot;
        const char* attachment;
        Image* image;
        bool written;
    } cases[] = {
        {"an image of another size", "body", "", solid(32, 32, 0, 255, 0), false},
        {"an unknown slot", "nothing", "", solid(64, 32, 0, 255, 0), false},
        {"a bounding box", "hitbox", "", solid(64, 32, 0, 255, 0), false},
        {"the arm mesh", "arm", "", solid(16, 16, 0, 0, 255), true},
        {"a linked mesh by name", "arm", "glowMesh", solid(16, 16, 0, 0, 255), true},
        {"an unknown name falls back to the slot's own", "arm", "nothing", solid(16, 16, 0, 0, 255), true},
    };
    // Refused cases use green and accepted ones blue, and the accepted ones write to the arm's
    // region, so the body must still be red afterwards.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(node->setSlotAttachmentTexture(c.slot, c.attachment, c.image), c.written);
    }
    app.stepFrames(1);
    EXPECT_TRUE(near(at(kBodyBottom), kRed, 3));

    EXPECT_TRUE(node->setSlotAttachmentTexture("body", "", "pics/green.png"));
    // Neither a missing file nor the 16 x 8 flag may disturb the region: the green written just
    // before has to survive both.
    EXPECT_FALSE(node->setSlotAttachmentTexture("body", "", "pics/missing.png"));
    EXPECT_FALSE(node->setSlotAttachmentTexture("body", "", "pics/flag.png"));
    app.stepFrames(1);
    EXPECT_TRUE(near(at(kBodyBottom), kGreen, 3));

    // A null image blanks the region, so the background shows through. The cast picks the image
    // overload, since a bare nullptr would also convert to the path parameter.
    EXPECT_TRUE(node->setSlotAttachmentTexture("body", "", static_cast<Image*>(nullptr)));
    app.stepFrames(1);
    EXPECT_TRUE(near(at(kBodyBottom), kBlack, 3));

    // The red skin's hat is stored turned on the page: the pixels would land sideways.
    node->setSkin("red");
    EXPECT_FALSE(node->setSlotAttachmentTexture("hat", "", solid(32, 16, 0, 255, 0)));
}
