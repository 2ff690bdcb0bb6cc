/*
 * Renders clipping nodes in a test app and reads pixels back to check where the content shows,
 * then checks how the content layer is held and what a clone takes over. The fixture writes the
 * stencil picture and runs the scene before a test body starts, so a test adds its nodes and steps
 * a frame before sampling. GoogleTest builds a new fixture for each test, so no scene or picture
 * carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "framework/GXLayer.h"
#include "framework/GXSprite.h"
#include "support/ImageFixtures.h"
#include "support/TestApp.h"
#include "ui/KMClippingNode.h"

namespace {

using engine::Vec2;
using Rgba = std::array<uint8_t, 4>;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr const char* kStencil = "game/mask.png";

class KMClippingNodeTest : public testing::Test {
protected:
    KMClippingNodeTest() {
        // 64 x 64: the left half opaque, the right half fully transparent.
        testsupport::Pixels pixels = testsupport::Pixels::filled(64, 64, 0, 0, 0, 0);
        pixels.fill(0, 0, 32, 64, 255, 255, 255, 255);
        app.writeAsset(kStencil, testsupport::encodePng(pixels));
        scene = engine::Scene::create();
        app.drawFullFrame();
        app.runScene(scene);
    }

    /// A clipping node at (300, 300) whose content layer holds a red square reaching well past the stencil.
    KMClippingNode* addClip(const char* stencil, bool inverted) {
        KMClippingNode* clip = KMClippingNode::create(stencil, inverted);
        clip->setPosition(300, 300);
        // The square spans world 200 to 400 on both axes, the 64-point stencil only 268 to 332. A
        // sample beside the stencil therefore still lies on content, so black there means clipped,
        // not empty.
        engine::LayerColor* square = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 200, 200);
        square->setPosition(-100, -100);
        clip->getContentLayer()->addChild(square);
        scene->addChild(clip);
        return clip;
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

TEST_F(KMClippingNodeTest, ContentShowsOnlyInsideTheOpaquePixelsOrOnlyOutsideWhenInverted) {
    const struct {
        const char* name;
        const char* stencil;
        bool inverted;
        Rgba opaqueHalf, transparentHalf, beside;
    } cases[] = {
        {"plain", kStencil, false, kRed, kBlack, kBlack},
        {"inverted", kStencil, true, kBlack, kRed, kRed},
        {"stencil picture missing", "game/none.png", false, kBlack, kBlack, kBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KMClippingNode* clip = addClip(c.stencil, c.inverted);
        EXPECT_EQ(clip->getChildrenCount(), 1u);
        app.stepFrames(1);
        // With the stencil centred on x 300, 284 is the middle of its opaque half, 316 the middle
        // of its transparent half, and 250 lies off the picture.
        EXPECT_EQ(app.pixelAt(Vec2(284, 300)), c.opaqueHalf);
        EXPECT_EQ(app.pixelAt(Vec2(316, 300)), c.transparentHalf);
        EXPECT_EQ(app.pixelAt(Vec2(250, 300)), c.beside);
        // The next case puts its node on the same spot, so red left over from this one would spoil
        // its black samples.
        clip->removeFromParent();
    }
    EXPECT_TRUE(app.logContains("game/none.png"));
}

TEST_F(KMClippingNodeTest, SetContentLayerOnlyRepointsIt) {
    KMClippingNode* clip = addClip(kStencil, false);
    GXLayer* own = clip->getContentLayer();
    GXLayer* other = engine::createAutoreleased<GXLayer>();
    clip->setContentLayer(other);
    EXPECT_EQ(clip->getContentLayer(), other);
    EXPECT_EQ(other->getParent(), nullptr);
    EXPECT_EQ(own->getParent(), clip);
    EXPECT_EQ(clip->getChildrenCount(), 1u);
    // A content layer that no one keeps is gone after the frame.
    app.stepFrames(1);
    // With no parent to retain it, the autoreleased layer dies, and the getter must then answer
    // null instead of a dangling pointer.
    EXPECT_EQ(clip->getContentLayer(), nullptr);
}

TEST_F(KMClippingNodeTest, CloneToNodeMakesANodeForTheSpriteWithACopyOfTheContent) {
    KMClippingNode* clip = addClip(kStencil, true);
    clip->getContentLayer()->setLocalZOrder(3);
    GXSprite* sprite = GXSprite::create(kStencil, true);
    sprite->setPosition(700, 300);
    scene->addChild(sprite);

    // The source is inverted on purpose: the copy must come out not inverted, placed where the
    // sprite is, with the z order passed here.
    KMClippingNode* copy = clip->cloneToNode(scene, sprite, 5);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getParent(), scene);
    EXPECT_EQ(copy->getLocalZOrder(), 5);
    EXPECT_EQ(copy->getPosition(), Vec2(700, 300));
    EXPECT_FALSE(copy->isInverted());
    EXPECT_FLOAT_EQ(copy->getAlphaThreshold(), 0.0f);
    GXLayer* content = copy->getContentLayer();
    ASSERT_NE(content, nullptr);
    EXPECT_NE(content, clip->getContentLayer());
    EXPECT_EQ(content->getParent(), copy);
    EXPECT_EQ(content->getLocalZOrder(), 3);
    EXPECT_EQ(content->getChildrenCount(), 1u);
    // Its own empty content layer stays beside the copy.
    EXPECT_EQ(copy->getChildrenCount(), 2u);

    EXPECT_EQ(clip->cloneToNode(nullptr, sprite, 0), nullptr);
    EXPECT_EQ(clip->cloneToNode(scene, nullptr, 0), nullptr);
}

}  // namespace
