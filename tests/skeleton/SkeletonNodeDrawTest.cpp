// The skeleton node draws its region and mesh attachments as textured triangles.

#include "SkeletonScene.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/textures/RenderTexture.h"
#include "skeleton/AtlasAttachmentLoader.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonTextureLoader.h"
#include "skeleton/TextureRegistry.h"

#include <algorithm>
#include <functional>

using namespace engine;
using namespace skeletontest;

namespace {

constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kYellow{255, 255, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

using SkeletonNodeDraw = SkeletonScene;

}  // namespace

// The node stands at (400, 300). The body (blue, 64 x 32) is centred on the root; the arm mesh (white,
// 20 x 10 from x 20) has the slot colour red at half alpha; the hat (32 x 16 or 32, centred 40 up) comes
// with the skins only.
TEST_F(SkeletonNodeDraw, AttachmentsShowInSlotColourTimesTheNodesColourAndOpacity) {
    const struct {
        const char* name;
        std::function<void(SkeletonAnimation*)> setUp;
        Vec2 probe;
        Rgba expected;
    } cases[] = {
        {"the body", [](SkeletonAnimation*) {}, {-20, -10}, kBlue},
        {"the arm at half alpha over the body", [](SkeletonAnimation*) {}, {26, 5}, {128, 0, 127, 255}},
        {"the arm at half alpha alone", [](SkeletonAnimation*) {}, {36, 5}, {128, 0, 0, 255}},
        {"no hat without a skin, the bounding box never", [](SkeletonAnimation*) {}, {0, 40}, kBlack},
        {"node opacity", [](SkeletonAnimation* n) { n->setOpacity(128); }, {-20, -10}, {0, 0, 128, 255}},
        {"node colour", [](SkeletonAnimation* n) { n->setColor(Color3B(255, 255, 100)); }, {-20, -10}, {0, 0, 100, 255}},
        {"slot alpha", [](SkeletonAnimation* n) { n->findSlot("body")->color.a = 0.5f; }, {-20, -10}, {0, 0, 128, 255}},
        {"an additive blend keeps colours unpremultiplied",
         [](SkeletonAnimation* n) { n->setBlendFunc(BlendFunc::ADDITIVE); }, {26, 5}, {128, 0, 255, 255}},
        {"skin blue shows its hat", [](SkeletonAnimation* n) { n->setSkin("blue"); }, {0, 45}, kGreen},
        {"skin red: the rotated picture's top", [](SkeletonAnimation* n) { n->setSkin("red"); }, {0, 44}, kYellow},
        {"skin red: the rotated picture's bottom", [](SkeletonAnimation* n) { n->setSkin("red"); }, {0, 36}, kRed},
        {"a negative x scale mirrors", [](SkeletonAnimation* n) { n->setScaleX(-1); }, {-36, 5}, {128, 0, 0, 255}},
        {"the pose moves the attachments",
         [](SkeletonAnimation* n) { n->setAnimation(0, "jump", false), n->update(0.5f); }, {-20, 90}, kBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonAnimation* node = addFixtureNode();
        ASSERT_NE(node, nullptr);
        c.setUp(node);
        app.stepFrames(1);
        EXPECT_TRUE(near(app.pixelAt(node->getPosition() + c.probe), c.expected, 3));
        node->removeFromParent();
    }
}

TEST_F(SkeletonNodeDraw, OneTrianglesBatchPerRunOfAttachmentsOnOneTexture) {
    // "hat" lies on a second page: a copy of the first picture under another name.
    std::string atlas = fixtureAtlasText();
    const std::string hat = "hat\n  xy: 0, 32\n  size: 32, 32\n";
    atlas.erase(atlas.find(hat), hat.size());
    writeFixtureFiles(app, atlas + "\nsecond.png\n" + hat);
    app.writeAsset("skeleton/second.png", testsupport::encodePng(fixturePagePixels()));
    Renderer* renderer = Director::getInstance()->getRenderer();

    const struct {
        const char* name;
        const char* skin;
        bool hatBetweenBodyAndArm;
        size_t batches;
        Rgba hatPixel;
    } cases[] = {
        {"body and arm share the page", "", false, 1, kBlack},
        {"the hat adds its page", "blue", false, 2, kGreen},
        {"drawn between the other two, the hat splits them", "blue", true, 3, kGreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonAnimation* node = addFixtureNode();
        ASSERT_NE(node, nullptr);
        node->setSkin(c.skin);
        if (c.hatBetweenBodyAndArm) {
            std::vector<Slot*>& order = node->getSkeleton()->getDrawOrder();
            std::rotate(order.begin() + 1, order.end() - 1, order.end());  // body, hat, arm, hitbox
        }
        app.stepFrames(1);
        EXPECT_EQ(renderer->getDrawnBatches(), c.batches);
        EXPECT_TRUE(near(app.pixelAt(node->getPosition() + Vec2(0, 45)), c.hatPixel));
        node->removeFromParent();
    }
}

TEST_F(SkeletonNodeDraw, TheBoundingBoxFollowsScaleAndPositionWithoutRotation) {
    SkeletonAnimation* node = addFixtureNode(Vec2(100, 50));
    ASSERT_NE(node, nullptr);
    // The body (-32..32 x -16..16) and the arm mesh (20..40 x 0..10).
    EXPECT_EQ(node->getBoundingBox(), Rect(68, 34, 72, 32));
    node->setScale(-2, 0.5f);
    node->setRotation(30);
    EXPECT_EQ(node->getBoundingBox(), Rect(20, 42, 144, 16));
    node->setAnimation(0, "jump", false);
    node->update(0.5f);  // the root moves up by 100
    EXPECT_EQ(node->getBoundingBox(), Rect(20, 92, 144, 16));
    for (const char* slot : {"body", "arm"}) node->setAttachment(slot, "");
    EXPECT_EQ(node->getBoundingBox(), Rect(100, 50, 0, 0));
}

// A whole texture shown in a slot through a one-region atlas, the way a replaced slot picture is made:
// registered under a key, the atlas built from text, the key removed again.
TEST_F(SkeletonNodeDraw, AFlippedSlotTextureDrawsUpsideDown) {
    testsupport::Pixels pixels = testsupport::Pixels::filled(16, 16, 0, 255, 0, 255);
    pixels.fill(0, 0, 16, 8, 255, 0, 0, 255);  // red above green
    Texture2D* texture = TextureCache::getInstance()->addImage(app.writeAsset("slot.png", testsupport::encodePng(pixels)));
    ASSERT_NE(texture, nullptr);
    for (const bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "upright");
        ASSERT_TRUE(TextureRegistry::getInstance()->add("_slotTextureKey_", texture));
        auto atlas = Atlas::createFromText(slotTextureAtlas(16, 16, flip), "", SkeletonTextureLoader::getInstance());
        TextureRegistry::getInstance()->remove("_slotTextureKey_");
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->getPages()[0]->getTexture(), texture);
        AtlasAttachmentLoader loader(*atlas);
        auto attachment = loader.newRegionAttachment("gxattachment", "gxattachment");
        ASSERT_TRUE(attachment);
        attachment->width = 64;  // the placement of the slot's own picture
        attachment->height = 32;
        attachment->updateOffset();
        loader.configureAttachment(*attachment);

        SkeletonAnimation* node = addFixtureNode();
        ASSERT_NE(node, nullptr);
        node->findSlot("body")->setAttachment(attachment.get());
        app.stepFrames(1);
        EXPECT_TRUE(near(app.pixelAt(node->getPosition() + Vec2(-20, -10)), flip ? kRed : kGreen, 3));
        EXPECT_TRUE(near(app.pixelAt(node->getPosition() + Vec2(-20, 10)), flip ? kGreen : kRed, 3));
        node->removeFromParent();
        app.stepFrames(1);  // the node is gone before the attachment and its atlas
    }
}

namespace {

/// Draws the skeleton into a render texture without its hat, then shows the hat again for the screen.
class SnapshotNode : public Node {
public:
    SnapshotNode(SkeletonAnimation* skeleton, RenderTexture* target) : skeleton_(skeleton), target_(target) {}
    void draw(Renderer* renderer, const Mat4&, uint32_t) override {
        skeleton_->setAttachment("hat", "");
        target_->beginWithClear(0, 0, 0, 0);
        skeleton_->visit(renderer, Mat4::IDENTITY, 0);
        target_->end();
        skeleton_->setAttachment("hat", "hat");
    }

private:
    SkeletonAnimation* skeleton_;
    RenderTexture* target_;
};

}  // namespace

// Both visits are queued before either runs, so the second must not overwrite the first one's triangles.
TEST_F(SkeletonNodeDraw, TwoVisitsInOneFrameKeepTheirOwnTriangles) {
    RenderTexture* target = RenderTexture::create(256, 256);
    ASSERT_NE(target, nullptr);
    target->retain();
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithJsonFile(kFixtureSkeletonFile, kFixtureAtlasFile);
    ASSERT_NE(skeleton, nullptr);
    skeleton->setSkin("blue");
    skeleton->setPosition(100, 100);
    auto* snapshot = new SnapshotNode(skeleton, target);
    scene->addChild(snapshot);
    snapshot->release();
    scene->addChild(skeleton);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        app.stepFrames(1);
        EXPECT_TRUE(near(app.pixelAt(Vec2(100, 145)), kGreen));
        EXPECT_TRUE(near(app.pixelAt(Vec2(80, 90)), kBlue));
        Image* image = target->newImage(false);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(near(texturetest::pixelOf(image->getData(), image->getWidth(), 100, 145), Rgba{0, 0, 0, 0}));
        EXPECT_TRUE(near(texturetest::pixelOf(image->getData(), image->getWidth(), 80, 90), kBlue));
        image->release();
    }
    target->release();
}
