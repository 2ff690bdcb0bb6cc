/*
 * Checks what cloning and property copying carry over between framework layers and plain engine
 * nodes, and what they leave behind. The tests set values on a source that differ from those of a
 * new node, copy them, and compare the result, so a setting that was skipped shows up. Two flags
 * matter most: one decides whether plain sprites and layers are cloned along with framework
 * children, the other whether callbacks, effects and drag settings replace the target's own. The
 * last test clones a node under another parent and compares world positions. A TestApp is created
 * first in each test, before the engine objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "framework/GXLayer.h"
#include "framework/Vec2Near.h"
#include "support/TestApp.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Vec2;

/// A layer that shows its copied touch settings.
class ProbeLayer : public GXLayer {
public:
    // Reads members that GXLayer keeps from outside code, which a derived class may reach. The
    // type also serves as a marker: a clone that is not a ProbeLayer was built as a plain GXLayer.
    bool relativeMove() const { return relativeMove_; }
    bool invisibleTouchAble() const { return invisibleTouchAble_; }
};

// The caller gets no reference to release; a layer that must last is kept by the parent it is
// added to.
ProbeLayer* newProbe() { return engine::createAutoreleased<ProbeLayer>(); }

/// An autoreleased sprite cut from the middle of a 4 x 4 texture.
engine::Sprite* cutSprite() {
    // 4 x 4 pixels of 4 bytes make 64 bytes, here opaque white. The cut of 2 x 2 differs from the
    // full texture, so a clone that lost its rectangle would be noticed.
    const std::vector<uint8_t> pixels(4 * 16, 255);
    auto* texture = new engine::Texture2D();
    EXPECT_TRUE(texture->initWithData(pixels.data(), pixels.size(), engine::PixelFormat::RGBA8888, 4, 4, Size(4, 4)));
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, Rect(1, 1, 2, 2));
    // Gives back the reference from new. The sprite holds its own, so the texture lives as long as
    // the sprite uses it.
    texture->release();
    return sprite;
}

/// The kinds of the node's children in order: "GX", "sprite", "gradient", "colour" or "node", with their tags.
std::vector<std::string> kindsOf(engine::Node* node) {
    // Children come in the order they were added, not by z-order: in the test below the sprite at
    // z -1 follows the framework layer at z 2. A Scale9Sprite is listed as "nineSlice".
    std::vector<std::string> kinds;
    for (engine::Node* child : node->getChildren()) {
        std::string kind = "node";
        // The order of these tests matters. Framework nodes are recognised first, whatever engine
        // class they build on, and gradients come before colour layers because a LayerGradient is
        // a LayerColor too and would otherwise be listed as "colour".
        if (GXBase::convertToGXBase(child)) kind = "GX";
        else if (dynamic_cast<engine::Sprite*>(child)) kind = "sprite";
        else if (dynamic_cast<engine::LayerGradient*>(child)) kind = "gradient";
        else if (dynamic_cast<engine::LayerColor*>(child)) kind = "colour";
        else if (dynamic_cast<engine::Scale9Sprite*>(child)) kind = "nineSlice";
        kinds.push_back(kind + ":" + std::to_string(child->getTag()));
    }
    return kinds;
}

}  // namespace

TEST(GXClone, SubNodesCloneFrameworkChildrenAlwaysAndPlainSpritesAndLayersOnlyWhenAsked) {
    testsupport::TestApp app;
    GXLayer* source = newProbe();
    GXLayer* framework = newProbe();
    // One plain and one framework child a level down show that the choice about plain nodes also
    // holds inside cloned framework layers.
    framework->addChild(cutSprite(), 0, 11);
    framework->addChild(newProbe(), 0, 12);
    source->addChild(framework, 2, 1);
    engine::Sprite* sprite = cutSprite();
    sprite->setBlendFunc(engine::BlendFunc::ADDITIVE);
    // The values differ from the defaults, and x differs from y in the position, scale, skew and
    // anchor, so neither a forgotten nor a swapped value can pass.
    sprite->setPosition(40, 50);
    sprite->setScale(2.0f, 3.0f);
    sprite->setRotationSkewX(10);
    sprite->setRotationSkewY(20);
    sprite->setAnchorPoint(Vec2(0.25f, 0.75f));
    sprite->setVisible(false);
    // This child must not turn up in the copy: a plain sprite is cloned without its children.
    sprite->addChild(engine::Sprite::create(), 0, 21);
    source->addChild(sprite, -1, 2);
    engine::LayerGradient* gradient =
        engine::LayerGradient::create(Color4B(255, 0, 0, 200), Color4B(0, 0, 255, 100), Vec2(1, 0));
    gradient->setContentSize(Size(30, 40));
    source->addChild(gradient, 0, 3);
    source->addChild(engine::LayerColor::create(Color4B(0, 255, 0, 128), 70, 80), 0, 4);
    // A bare node is of no kind that gets cloned, so tag 5 is missing from both expected lists.
    source->addChild(engine::Node::create(), 0, 5);
    engine::Scale9Sprite* nineSlice = engine::Scale9Sprite::createWithSprite(cutSprite(), Rect(1, 1, 1, 1));
    nineSlice->setScale9Enabled(true);
    nineSlice->setContentSize(Size(90, 60));
    source->addChild(nineSlice, 0, 6);

    struct Case {
        bool cloneOthers;
        std::vector<std::string> top;
        std::vector<std::string> inFramework;
    };
    // With false, the sprite 11 inside the framework layer is dropped as well, and just the
    // framework nodes 1 and 12 remain. With true, everything but the bare node and the sprite's
    // child comes along.
    const Case cases[] = {
        {false, {"GX:1"}, {"GX:12"}},
        {true, {"GX:1", "sprite:2", "gradient:3", "colour:4", "nineSlice:6"}, {"sprite:11", "GX:12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cloneOthers ? "cloning others" : "framework only");
        GXLayer* target = newProbe();
        GXBase::cloneSubNodes(source, target, false, c.cloneOthers);
        EXPECT_EQ(kindsOf(target), c.top);
        EXPECT_EQ(kindsOf(target->getChildByTag(1)), c.inFramework);
        EXPECT_EQ(target->getChildByTag(1)->getLocalZOrder(), 2);
        // The checks below need copies of the plain nodes, which exist only when cloning others
        // was asked for.
        if (!c.cloneOthers) continue;

        auto* spriteCopy = dynamic_cast<engine::Sprite*>(target->getChildByTag(2));
        ASSERT_NE(spriteCopy, nullptr);
        // Same pointer: the copy shares the texture and does not load or build another.
        EXPECT_EQ(spriteCopy->getTexture(), sprite->getTexture());
        EXPECT_EQ(spriteCopy->getTextureRect(), Rect(1, 1, 2, 2));
        EXPECT_EQ(spriteCopy->getBlendFunc(), engine::BlendFunc::ADDITIVE);
        EXPECT_EQ(spriteCopy->getLocalZOrder(), -1);
        EXPECT_EQ(spriteCopy->getPosition(), Vec2(40, 50));
        EXPECT_FLOAT_EQ(spriteCopy->getScaleX(), 2.0f);
        EXPECT_FLOAT_EQ(spriteCopy->getScaleY(), 3.0f);
        EXPECT_FLOAT_EQ(spriteCopy->getRotationSkewX(), 10.0f);
        EXPECT_FLOAT_EQ(spriteCopy->getRotationSkewY(), 20.0f);
        EXPECT_EQ(spriteCopy->getAnchorPoint(), Vec2(0.25f, 0.75f));
        EXPECT_FALSE(spriteCopy->isVisible());
        EXPECT_EQ(spriteCopy->getChildrenCount(), 0) << "children of plain nodes are not cloned";

        auto* nineSliceCopy = dynamic_cast<engine::Scale9Sprite*>(target->getChildByTag(6));
        ASSERT_NE(nineSliceCopy, nullptr);
        // The inner sprite also shares its texture. The size of 90 x 60 is the stretched one, not
        // the 2 x 2 of the cut.
        EXPECT_EQ(nineSliceCopy->getSprite()->getTexture(), nineSlice->getSprite()->getTexture());
        EXPECT_EQ(nineSliceCopy->getCapInsets(), Rect(1, 1, 1, 1));
        EXPECT_EQ(nineSliceCopy->getContentSize(), Size(90, 60));
        EXPECT_TRUE(nineSliceCopy->isScale9Enabled());

        auto* gradientCopy = dynamic_cast<engine::LayerGradient*>(target->getChildByTag(3));
        ASSERT_NE(gradientCopy, nullptr);
        EXPECT_EQ(gradientCopy->getContentSize(), Size(30, 40));
        // Colour and opacity are read separately: Color4B(255, 0, 0, 200) comes back as the colour
        // (255, 0, 0) and the opacity 200.
        EXPECT_EQ(gradientCopy->getStartColor(), Color3B(255, 0, 0));
        EXPECT_EQ(gradientCopy->getStartOpacity(), 200);
        EXPECT_EQ(gradientCopy->getEndColor(), Color3B(0, 0, 255));
        EXPECT_EQ(gradientCopy->getEndOpacity(), 100);
        EXPECT_EQ(gradientCopy->getVector(), Vec2(1, 0));

        auto* colourCopy = dynamic_cast<engine::LayerColor*>(target->getChildByTag(4));
        ASSERT_NE(colourCopy, nullptr);
        EXPECT_EQ(colourCopy->getContentSize(), Size(70, 80));
        EXPECT_EQ(colourCopy->getColor(), Color3B(0, 255, 0));
        EXPECT_EQ(colourCopy->getOpacity(), 128);
    }
}

TEST(GXClone, CopyingWithoutCopyAllKeepsTheTargetsCallbacksEffectsAndDragSettings) {
    testsupport::TestApp app;
    // Both callbacks write their layer's name here, so after a click the entry tells whose
    // callback the target holds.
    std::vector<std::string> clicks;
    ProbeLayer* source = newProbe();
    source->setOnClick([&clicks](engine::Node*, GXTouchEvent*) { clicks.push_back("source"); });
    source->setEffectOpacity(90);
    source->setEffectColor(Color3B(1, 2, 3));
    source->setHorizontalMove(false);
    source->setZoomAble(true);
    source->setTouchPriority(-5);
    source->setCustomizeTouchRect(Rect(1, 2, 3, 4), true);
    source->setRelativeMove(false);
    source->setInvisibleTouchAble(true);
    source->setEnabled(false, false);
    source->setUserTag(3.5f);
    source->setUserString("from the layout");
    source->setPosition(12, 34);
    source->setScale(1.5f, 2.5f);
    source->setName("source");
    source->setEffectColorEnabled(false);
    // A selected layer shows its press look, which is why the displayed opacity can be checked on
    // the target later.
    source->setIsSelected(true);

    struct Case {
        bool copyAll;
        const char* clickedBy;
        uint8_t effectOpacity;
        bool horizontalMove;
        bool zoomAble;
        int touchPriority;
    };
    // The first row holds the values of a new layer, which the target keeps when copyAll is false.
    // The second holds what the source was given above.
    const Case cases[] = {{false, "target", 200, true, false, 0}, {true, "source", 90, false, true, -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copyAll ? "copy all" : "copy some");
        // The list is shared by both cases, so the click of the first must be removed before the
        // second is judged.
        clicks.clear();
        ProbeLayer* target = newProbe();
        // Set before the copy, so that there is a callback to keep or to replace.
        target->setOnClick([&clicks](engine::Node*, GXTouchEvent*) { clicks.push_back("target"); });
        GXBase::copyProperties(source, target, c.copyAll);

        // Calls the click handler directly. The copy has just disabled the target, yet the
        // callback still runs this way, and it has to cope with a null event.
        target->doEventClick(target, nullptr);
        EXPECT_EQ(clicks, std::vector<std::string>{c.clickedBy});
        EXPECT_EQ(target->getEffectOpacity(), c.effectOpacity);
        EXPECT_EQ(target->getEffectColor(), c.copyAll ? Color3B(1, 2, 3) : Color3B(166, 166, 166));
        EXPECT_EQ(target->getHorizontalMove(), c.horizontalMove);
        EXPECT_EQ(target->isZoomAble(), c.zoomAble);
        EXPECT_EQ(target->getTouchPriority(), c.touchPriority);

        // Copied in every case.
        EXPECT_FALSE(target->isEnabled());
        EXPECT_FALSE(target->relativeMove());
        EXPECT_TRUE(target->invisibleTouchAble());
        EXPECT_EQ(target->getCustomizeTouchRect(), Rect(1, 2, 3, 4));
        EXPECT_TRUE(target->isSelected());
        // The selected state is copied in both cases, but its look uses the target's effect
        // opacity: 200 when the target keeps its own, 90 when it took over the source's.
        EXPECT_EQ(target->getDisplayedOpacity(), c.effectOpacity) << "the selection shows the target's press look";
        EXPECT_FLOAT_EQ(target->getUserTag(), 3.5f);
        EXPECT_EQ(target->getUserString(), "from the layout");
        EXPECT_EQ(target->getPosition(), Vec2(12, 34));
        EXPECT_FLOAT_EQ(target->getScaleY(), 2.5f);
        EXPECT_EQ(target->getName(), "source");
    }
}

TEST(GXClone, ALayerCloneIsAPlainLayerWithItsSizeChildrenAndProtectedNodeButNoClip) {
    testsupport::TestApp app;
    ProbeLayer* source = newProbe();
    source->setContentSize(Size(300, 200));
    source->setIgnoreAnchorPointForPosition(false);
    source->setClipArea(Rect(0, 0, 10, 10), false);
    source->addChild(newProbe(), 0, 1);
    // The protected node holds children apart from the normal list, so its child has to be cloned
    // separately. Tag 7 identifies it in the copy.
    source->getProtectedNode()->addChild(newProbe(), 0, 7);

    GXBase* base = source->clone(true, false);
    // clone() returns the framework interface; nodeInstance() gives the engine node behind it,
    // which can then be cast to the layer class.
    auto* clone = dynamic_cast<GXLayer*>(base->nodeInstance());
    ASSERT_NE(clone, nullptr);
    // The source is a ProbeLayer but the clone is not, so state that a subclass adds does not come
    // along by itself.
    EXPECT_EQ(dynamic_cast<ProbeLayer*>(clone), nullptr);
    EXPECT_EQ(clone->getContentSize(), Size(300, 200));
    EXPECT_FALSE(clone->isIgnoreAnchorPointForPosition());
    EXPECT_FALSE(clone->isClipAreaEnabled());
    EXPECT_NE(clone->getChildByTag(1), nullptr);
    // Asserted first, because the next line goes through the protected node. On the source,
    // getProtectedNode() returned a node without any set-up by this test, so calling it would not
    // prove that the clone had one.
    ASSERT_TRUE(clone->hasProtectedNode());
    EXPECT_NE(clone->getProtectedNode()->getChildByTag(7), nullptr);
}

// The clone has to make up for the difference between two parents. Item and picker add up to a
// rotation of 10 - 15 = -5, so under a page turned by 30 the clone needs -5 - 30 = -35. Its scale
// becomes 1.5 / 2 = 0.75.
TEST(GXClone, CloneToNodeCoversTheSourceUnderAScaledAndRotatedParent) {
    testsupport::TestApp app;
    engine::Scene* scene = engine::Scene::create();
    app.runScene(scene);
    engine::Node* picker = engine::Node::create();
    picker->setPosition(300, 200);
    picker->setRotation(-15);
    scene->addChild(picker);
    GXLayer* item = newProbe();
    item->setContentSize(Size(50, 30));
    item->setPosition(40, 50);
    item->setRotation(10);
    item->setScale(1.5f);
    picker->addChild(item, 7);
    engine::Node* page = engine::Node::create();
    page->setPosition(600, 300);
    page->setScale(2.0f);
    page->setRotation(30);
    scene->addChild(page);

    // A layer's position places its corner, not its anchor, unless it is told otherwise.
    for (bool ignoresAnchor : {true, false}) {
        SCOPED_TRACE(ignoresAnchor ? "ignoring the anchor" : "positioned by the anchor");
        item->setIgnoreAnchorPointForPosition(ignoresAnchor);
        // kSourceZOrder asks for the z-order of the item, 7, in place of a number of its own. The
        // clone is already a child of the page when the call returns.
        GXBase* lifted = item->cloneToNode(page, GXBase::kSourceZOrder, false, false);
        ASSERT_NE(lifted, nullptr);
        engine::Node* node = lifted->nodeInstance();
        EXPECT_EQ(node->getParent(), page);
        EXPECT_EQ(node->getLocalZOrder(), 7);
        // The corners are given in the node's own space, whose size is 50 x 30. Comparing the four
        // in world space checks position, rotation and scale together.
        for (const Vec2& corner : {Vec2(0, 0), Vec2(50, 0), Vec2(0, 30), Vec2(50, 30)})
            frameworktest::expectNear(node->convertToWorldSpace(corner), item->convertToWorldSpace(corner));
    }

    // A number given here is used as it is and overrides the item's 7.
    EXPECT_EQ(item->cloneToNode(page, 3, false, false)->nodeInstance()->getLocalZOrder(), 3);
    // With no parent to attach to, the call returns null and not a loose clone, so callers have to
    // check the result.
    EXPECT_EQ(item->cloneToNode(nullptr, 3, false, false), nullptr);
}
