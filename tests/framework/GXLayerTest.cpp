/*
 * Checks how a GXLayer treats what it holds. Framework children count towards its content
 * rectangle and receive the picture calls, while plain engine nodes do neither. The protected node
 * is made on first request, stays out of the child list and still shares the layer's running
 * state, colour and opacity. Each test starts its own TestApp before it makes a node, then builds
 * a small tree with newLayer() and reads the results back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "framework/GXLayer.h"
#include "framework/GXTestNode.h"
#include "support/TestApp.h"
#include "framework/Vec2Near.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using gxtest::TestGXNode;

// The layer comes back autoreleased, so a test that steps frames has to give it a parent or retain
// it first.
GXLayer* newLayer() { return engine::createAutoreleased<GXLayer>(); }

/// A page class of its own, as the game's pages derive from GXLayer.
class PageLayer : public GXLayer {};

}  // namespace

TEST(GXLayer, TheContentRectangleIsTheUnionOfFrameworkChildrenOnly) {
    testsupport::TestApp app;
    GXLayer* layer = newLayer();
    layer->setContentSize(Size(400, 300));
    layer->setPosition(100, 50);
    // Without framework children a layer is its own rectangle, whatever plain nodes it holds.
    frameworktest::expectNear(layer->getContentRectInWorld(), Rect(100, 50, 400, 300));
    layer->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 2000, 2000));
    layer->addChild(engine::Sprite::create());
    frameworktest::expectNear(layer->getContentRectInWorld(), Rect(100, 50, 400, 300));

    // Partly outside the layer: the union reaches beyond it on one side and stops short on the others.
    layer->addChild(TestGXNode::create(Size(50, 50), Vec2(-20, 10)));
    // The inner layer counts with its content and not with its own 10 x 10 rectangle: its child
    // spans (35, 205) to (45, 225) in the outer layer's space, past the inner rectangle's corner
    // at (40, 210).
    GXLayer* inner = newLayer();
    inner->setContentSize(Size(10, 10));
    inner->setPosition(30, 200);
    inner->addChild(TestGXNode::create(Size(10, 20), Vec2(5, 5)));
    layer->addChild(inner);
    // In the layer's space the union runs from (-20, 10) to (45, 225), which is 65 x 215. The
    // layer's position (100, 50) moves its corner to (80, 60).
    frameworktest::expectNear(layer->getContentRectInWorld(), Rect(80, 60, 65, 215));
    frameworktest::expectNear(layer->getContentRectInNode(), Rect(-20, 10, 65, 215));
    EXPECT_NEAR(layer->getContentScaleSize().width, 65, 1e-3);
    EXPECT_NEAR(layer->getContentScaleSize().height, 215, 1e-3);
    frameworktest::expectNear(layer->getSelfRectInWorld(), Rect(100, 50, 400, 300));
}

TEST(GXLayer, PicturesAndVariantsReachEveryFrameworkDescendantAndLoadingShowsTheLayer) {
    testsupport::TestApp app;
    GXLayer* page = newLayer();
    TestGXNode* direct = TestGXNode::create();
    GXLayer* group = newLayer();
    TestGXNode* nested = TestGXNode::create();
    group->addChild(nested);
    page->addChild(direct);
    page->addChild(group);
    page->addChild(engine::Sprite::create());
    page->setVisible(false);
    group->setVisible(false);

    // Unloading leaves the visibility alone, so the page is still hidden when the load comes and
    // only the load can have shown it.
    page->unloadSpriteTexture();
    EXPECT_FALSE(page->isVisible());
    page->loadSpriteTexture(false);
    EXPECT_TRUE(page->isVisible()) << "even though it was hidden before";
    EXPECT_TRUE(group->isVisible());
    page->loadSpriteTextureAddSuffix("_on", "on.png", false);
    page->loadSpriteTextureRemoveSuffix("_on", false);

    // The whole log is compared, so a call that is missed, doubled or out of order fails. The
    // nested node is reached only through the group, which has to pass every call on.
    const std::vector<std::string> expected = {"unload", "load", "addSuffix:_on:on.png", "removeSuffix:_on"};
    EXPECT_EQ(direct->log, expected);
    EXPECT_EQ(nested->log, expected);
}

TEST(GXLayer, TheProtectedNodeFollowsTheLayerThroughEnterExitColourAndOpacity) {
    testsupport::TestApp app;
    engine::Scene* scene = engine::Scene::create();
    app.runScene(scene);
    GXLayer* layer = newLayer();
    EXPECT_FALSE(layer->hasProtectedNode());
    // The getter makes the node, so hasProtectedNode() must be asked before it to see the empty
    // state.
    engine::Node* early = layer->getProtectedNode();
    EXPECT_TRUE(layer->hasProtectedNode());
    EXPECT_EQ(layer->getProtectedNode(), early);
    EXPECT_EQ(layer->getChildrenCount(), 0) << "not one of the layer's children";
    engine::Node* inside = engine::Node::create();
    early->addChild(inside);

    // The protected node and its child exist before the layer enters the scene, so the layer has
    // to pass the enter on to them itself.
    scene->addChild(layer);
    EXPECT_TRUE(early->isRunning());
    EXPECT_TRUE(inside->isRunning());
    EXPECT_EQ(inside->getScene(), scene);
    layer->setOpacity(100);
    layer->setColor(engine::Color3B(200, 100, 0));
    EXPECT_EQ(inside->getDisplayedOpacity(), 100);
    EXPECT_EQ(inside->getDisplayedColor(), engine::Color3B(200, 100, 0));
    // With cascading off the protected node falls back to its own full opacity and white, although
    // the layer keeps 100 and its colour.
    layer->setCascadeOpacityEnabled(false);
    layer->setCascadeColorEnabled(false);
    EXPECT_EQ(early->getDisplayedOpacity(), 255);
    EXPECT_EQ(early->getDisplayedColor(), engine::Color3B::WHITE);

    layer->removeFromParent();
    EXPECT_FALSE(early->isRunning());
}

TEST(GXLayer, AProtectedNodeMadeWhileTheLayerRunsRunsItsActions) {
    testsupport::TestApp app;
    engine::Scene* scene = engine::Scene::create();
    app.runScene(scene);
    GXLayer* layer = newLayer();
    scene->addChild(layer);
    app.stepFrames(1);

    engine::Node* mover = engine::Node::create();
    // This first request comes after the layer has entered, so no later enter would start the
    // node. It has to be running from its creation, or the move below would never advance.
    layer->getProtectedNode()->addChild(mover);
    mover->runAction(engine::MoveTo::create(0.1f, Vec2(50, 0)));
    app.step(0.2);
    EXPECT_FLOAT_EQ(mover->getPositionX(), 50.0f);
}

TEST(GXLayer, InstanceTypeNamesTheFrameworkClass) {
    testsupport::TestApp app;
    PageLayer* page = engine::createAutoreleased<PageLayer>();
    EXPECT_EQ(GXBase::nodeGXInstanceType(newLayer()), GXBase::kInstanceLayer);
    EXPECT_EQ(GXBase::nodeGXInstanceType(page), GXBase::kInstanceLayer) << "a class derived from the layer";
    EXPECT_EQ(page->getGXInstanceType(), GXBase::kInstanceLayer);
    // Being a framework node is not enough: only the layer classes here report a layer, and a null
    // node is a valid argument.
    EXPECT_EQ(GXBase::nodeGXInstanceType(TestGXNode::create()), GXBase::kInstanceNone);
    EXPECT_EQ(GXBase::nodeGXInstanceType(engine::Node::create()), GXBase::kInstanceNone);
    EXPECT_EQ(GXBase::nodeGXInstanceType(nullptr), GXBase::kInstanceNone);
}
