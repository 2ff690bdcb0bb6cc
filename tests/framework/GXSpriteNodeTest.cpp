/*
 * Checks a GXSprite as a node: the order in which its parts are drawn, what its protected node
 * takes over from it, how it measures itself and what a clone carries along. The protected node
 * appears when it is first asked for and is not counted among the children, yet it follows the
 * sprite's visibility, colour, opacity, enter and exit. Drawing order is read from pixels after a
 * frame, the rest from getters.
 */
#include <string>

#include "engine/Layer.h"
#include "engine/textures/SpriteFrame.h"
#include "framework/GXSpriteFixture.h"
#include "framework/Vec2Near.h"

using engine::Color3B;
using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using gxspritetest::GXSpriteTest;
using gxspritetest::near;
using gxspritetest::Rgba;

namespace {

// The position is the square's lower-left corner in its parent's space. Side 80 at (-20, -20), in
// a sprite whose origin is at world 180, covers 160 to 240 on both axes.
engine::LayerColor* square(const Color4B& color, float side, const Vec2& position) {
    engine::LayerColor* layer = engine::LayerColor::create(color, side, side);
    layer->setPosition(position);
    return layer;
}

/// A sprite class of its own, as buttons and widgets derive from GXSprite.
class WidgetSprite : public GXSprite {};

}  // namespace

TEST_F(GXSpriteTest, TheProtectedNodeDrawsAboveThePictureAndBelowTheChildrenOfZeroAndAbove) {
    // A red 40 x 40 picture covering (180..220) on screen; in its own space (0, 0) is world (180, 180).
    GXSprite* sprite = GXSprite::spriteWithFile(writePicture("pics/red.png", 40, 40, 255, 0, 0));
    sprite->setPosition(200, 200);
    scene->addChild(sprite);
    sprite->addChild(square(Color4B(0, 255, 0, 255), 80, Vec2(-20, -20)), -1);
    EXPECT_FALSE(sprite->hasProtectedNode());
    sprite->getProtectedNode()->addChild(square(Color4B(0, 0, 255, 255), 20, Vec2(0, 0)));
    sprite->addChild(square(Color4B(255, 255, 255, 255), 10, Vec2(0, 0)), 0);
    EXPECT_EQ(sprite->getChildrenCount(), 2) << "the protected node is no child";
    app.stepFrames(1);

    // On both axes green covers 160 to 240, red 180 to 220, blue 180 to 200 and white 180 to 190.
    // Each probe lies in the expected layer and in those below it, so the drawing order decides
    // the colour: (185, 185) is inside all four, (195, 195) inside all but white.
    const struct {
        const char* name;
        Vec2 probe;
        Rgba expected;
    } cases[] = {
        {"the negative-z child alone", {170, 170}, {0, 255, 0, 255}},
        {"the picture above the negative-z child", {210, 210}, {255, 0, 0, 255}},
        {"the protected node above the picture", {195, 195}, {0, 0, 255, 255}},
        {"the child of z-order 0 above the protected node", {185, 185}, {255, 255, 255, 255}},
    };
    for (const auto& c : cases) EXPECT_TRUE(near(app.pixelAt(c.probe), c.expected)) << c.name;

    // This takes away the green and white squares. Blue must then show at (185, 185); red there
    // would mean that the protected node had gone with the children.
    sprite->removeAllChildren();
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(185, 185)), Rgba{0, 0, 255, 255})) << "removing all children keeps it";
    sprite->setVisible(false);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(185, 185)), Rgba{0, 0, 0, 255})) << "hidden with the sprite";
}

TEST_F(GXSpriteTest, TheProtectedNodeFollowsTheSpriteThroughEnterExitColourAndOpacity) {
    GXSprite* sprite = GXSprite::create();
    engine::Node* inside = engine::Node::create();
    // The node is added before the sprite enters the scene, so it can only be running later if the
    // sprite passes the enter on to its protected node.
    sprite->getProtectedNode()->addChild(inside);
    scene->addChild(sprite);
    EXPECT_TRUE(inside->isRunning());
    // The values are set on the sprite and read two levels below it, so they have to pass through
    // the protected node.
    sprite->setOpacity(100);
    sprite->setColor(Color3B(200, 100, 0));
    EXPECT_EQ(inside->getDisplayedOpacity(), 100);
    EXPECT_EQ(inside->getDisplayedColor(), Color3B(200, 100, 0));
    // No frame has run since the sprite was made, so its autorelease is not drained yet and the
    // inner node can still be read after the removal.
    sprite->removeFromParent();
    EXPECT_FALSE(inside->isRunning());
}

TEST_F(GXSpriteTest, MeasuresUseTheXScaleAndTheBoundingBoxInTheWorld) {
    GXSprite* sprite = GXSprite::spriteWithFile(writePicture("pics/bar.png", 40, 20, 255, 0, 0));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(100, 50);
    // Unequal scales tell the measures apart. The scaled size uses 2 for both sides, 40 x 2 = 80
    // and 20 x 2 = 40, while the world rectangle uses both factors and gets 20 x 3 = 60 for its
    // height.
    sprite->setScaleX(2);
    sprite->setScaleY(3);
    EXPECT_EQ(sprite->getContentScaleSize(), Size(80, 40)) << "one factor: the x scale";
    frameworktest::expectNear(sprite->getContentRectInNode(), Rect(0, 0, 40, 20));
    frameworktest::expectNear(sprite->getContentRectInWorld(), Rect(100, 50, 80, 60));
    // The turn is clockwise about the corner at (100, 50). The 80 long side now points down, from
    // y = 50 to -30, and the 60 high side points right, from x = 100 to 160.
    sprite->setRotation(90);
    frameworktest::expectNear(sprite->getContentRectInWorld(), Rect(100, -30, 60, 80));

    EXPECT_EQ(GXBase::nodeGXInstanceType(sprite), GXBase::kInstanceSprite);
    EXPECT_EQ(engine::createAutoreleased<WidgetSprite>()->getGXInstanceType(), GXBase::kInstanceSprite);
}

TEST_F(GXSpriteTest, AClonePaintsTheSamePictureWithTheSameStateAndContent) {
    testsupport::Pixels sheet = testsupport::Pixels::filled(40, 20, 255, 0, 0, 255);
    // The right half is green and forms the frame. A clone that took over the texture without its
    // rectangle would measure 40 x 20 instead of 20 x 20.
    sheet.fill(20, 0, 20, 20, 0, 255, 0, 255);
    app.writeAsset("pics/sheet.png", testsupport::encodePng(sheet));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create("pics/sheet.png", Rect(20, 0, 20, 20)), "green");

    GXSprite* source = GXSprite::createWithSpriteFrameName("green");
    source->setOpacity(120);
    source->setColor(Color3B(10, 20, 30));
    source->setFlippedX(true);
    source->setBlendFunc(engine::BlendFunc::ADDITIVE);
    source->setUserTag(7.0f);
    // The tags 11 and 12 differ, so the lookups below show that each child was cloned into the
    // right parent, the protected node or the sprite itself.
    source->getProtectedNode()->addChild(GXSprite::create(), 0, 11);
    source->addChild(GXSprite::create(), 2, 12);

    auto* clone = dynamic_cast<GXSprite*>(source->clone(true, true));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->getTexture(), source->getTexture());
    EXPECT_EQ(clone->getTextureRect(), Rect(20, 0, 20, 20)) << "the frame, not the whole sheet";
    EXPECT_EQ(clone->getContentSize(), Size(20, 20));
    EXPECT_EQ(clone->getSpriteFileName(), "green");
    EXPECT_TRUE(clone->isSpriteFrameMode());
    EXPECT_TRUE(clone->isSpriteLoaded());
    EXPECT_EQ(clone->getOpacity(), 120);
    EXPECT_EQ(clone->getColor(), Color3B(10, 20, 30));
    EXPECT_TRUE(clone->isFlippedX());
    EXPECT_EQ(clone->getBlendFunc().src, engine::BlendFunc::ADDITIVE.src);
    EXPECT_EQ(clone->getBlendFunc().dst, engine::BlendFunc::ADDITIVE.dst);
    EXPECT_FLOAT_EQ(clone->getUserTag(), 7.0f);
    ASSERT_TRUE(clone->hasProtectedNode());
    EXPECT_NE(dynamic_cast<GXSprite*>(clone->getProtectedNode()->getChildByTag(11)), nullptr);
    EXPECT_NE(dynamic_cast<GXSprite*>(clone->getChildByTag(12)), nullptr);

    // An unloaded sprite clones unloaded and loads its file later; a subclass clones as a plain sprite.
    const std::string file = writePicture("pics/cake.png", 30, 20, 255, 0, 0);
    GXSprite* lazy = GXSprite::spriteWithoutLoad(file.c_str());
    auto* lazyClone = dynamic_cast<GXSprite*>(lazy->clone(false, false));
    ASSERT_NE(lazyClone, nullptr);
    EXPECT_FALSE(lazyClone->isSpriteLoaded());
    EXPECT_EQ(lazyClone->getTexture(), cached(GXSprite::kPlaceholderFile));
    // The clone can load because it took over the file name while it was still showing the
    // placeholder.
    lazyClone->loadSpriteTexture(false);
    EXPECT_EQ(lazyClone->getContentSize(), Size(30, 20));
    GXBase* widgetClone = engine::createAutoreleased<WidgetSprite>()->clone(false, false);
    EXPECT_EQ(dynamic_cast<WidgetSprite*>(widgetClone), nullptr);
    EXPECT_NE(dynamic_cast<GXSprite*>(widgetClone), nullptr);
}
