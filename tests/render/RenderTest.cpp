/*
 * Checks the renderer's basics on a running app: the pixels of coloured layers, the order in which
 * commands run, and the counters. Command nodes write their names into a list owned by the test,
 * which shows when and in what order the renderer runs them. Visiting a node only queues its work,
 * and rendering carries it out, either within a stepped frame or by a direct call.
 */
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/render/Renderer.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

/// Queues one custom command that records its name when the renderer runs it.
class CommandNode : public Node {
public:
    static CommandNode* create(std::vector<std::string>* log, const std::string& name, float globalZ) {
        auto* node = createAutoreleased<CommandNode>();
        node->log_ = log;
        node->setName(name);
        node->setGlobalZOrder(globalZ);
        return node;
    }
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override {
        command_.init(getGlobalZOrder(), transform, flags);
        // The name is read and logged when the command runs, not when it is queued, so both the
        // node and the list must outlive the render call.
        command_.func = [this] { log_->push_back(getName()); };
        renderer->addCommand(&command_);
    }

private:
    std::vector<std::string>* log_ = nullptr;
    CustomCommand command_;
};

class Render : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        app.drawFullFrame();
        app.runScene(scene);
    }
    testsupport::TestApp app;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(Render, ColourAndGradientLayersDrawTheirPixels) {
    LayerColor* red = LayerColor::create(Color4B(255, 0, 0, 255), 200, 200);
    red->setPosition(100, 100);
    scene->addChild(red);
    LayerColor* halfBlue = LayerColor::create(Color4B(0, 0, 255, 128), 100, 100);
    halfBlue->setPosition(150, 150);
    scene->addChild(halfBlue);
    LayerGradient* gradient = LayerGradient::create(Color4B(255, 255, 255, 255), Color4B(0, 0, 0, 255));
    gradient->setContentSize(Size(100, 400));
    gradient->setPosition(600, 100);
    scene->addChild(gradient);
    app.stepFrames(1);

    const auto redPixel = app.pixelAt(Vec2(120, 120));
    EXPECT_EQ(redPixel[0], 255);
    EXPECT_EQ(redPixel[2], 0);
    const auto mixed = app.pixelAt(Vec2(200, 200));
    // Blue with alpha 128 covers 128 / 255 of the red below: red keeps 255 - 128 = 127 and blue
    // becomes 128.
    EXPECT_NEAR(mixed[0], 127, 2);
    EXPECT_NEAR(mixed[2], 128, 2);
    EXPECT_EQ(app.pixelAt(Vec2(50, 50))[0], 0) << "outside every layer";
    // The gradient runs from y = 100 to 500, so y = 490 gives about 390 / 400 of white, near 249.
    // Likewise y = 110 gives about 6 and the middle about 128.
    const int top = app.pixelAt(Vec2(650, 490))[0];
    const int bottom = app.pixelAt(Vec2(650, 110))[0];
    EXPECT_GT(top, 240) << "start colour at the top";
    EXPECT_LT(bottom, 15);
    EXPECT_NEAR(app.pixelAt(Vec2(650, 300))[0], 128, 4);
}

TEST_F(Render, CustomCommandsRunByGlobalZThenQueueOrderAndCountersCount) {
    std::vector<std::string> ran;
    scene->addChild(CommandNode::create(&ran, "z0-first", 0));
    scene->addChild(CommandNode::create(&ran, "z5", 5));
    scene->addChild(CommandNode::create(&ran, "z-1", -1));
    scene->addChild(CommandNode::create(&ran, "z0-second", 0));
    scene->addChild(LayerColor::create(Color4B(1, 2, 3, 255), 10, 10));
    app.stepFrames(1);
    // The lowest global Z comes first although it was queued third, and the two commands at 0 keep
    // the order in which they were added.
    EXPECT_EQ(ran, (std::vector<std::string>{"z-1", "z0-first", "z0-second", "z5"}));
    Renderer* renderer = Director::getInstance()->getRenderer();
    // Only the layer's quad counts, one batch of 4 vertices; the custom commands add to neither
    // counter.
    EXPECT_EQ(renderer->getDrawnBatches(), 1u);
    EXPECT_EQ(renderer->getDrawnVertices(), 4u);
}

TEST_F(Render, ImmediateRenderDrawsAtOnceAndCustomGlStateDoesNotLeak) {
    std::vector<std::string> ran;
    CommandNode* node = CommandNode::create(&ran, "now", 0);
    // The node never joins a scene, so the test holds its own reference to keep it alive until its
    // command has run.
    node->retain();
    Renderer* renderer = Director::getInstance()->getRenderer();
    node->visit(renderer, Mat4::IDENTITY, FLAGS_TRANSFORM_DIRTY);
    // Still empty after the visit, which proves that the command was only queued.
    EXPECT_TRUE(ran.empty());
    renderer->render();
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    node->release();

    // A custom command that switches blending off must not change how the next layer blends.
    CustomCommand rawGl;
    rawGl.init(0);
    rawGl.func = [] { glDisable(GL_BLEND); };
    renderer->addCommand(&rawGl);
    renderer->render();
    LayerColor* half = LayerColor::create(Color4B(255, 255, 255, 128), 50, 50);
    scene->addChild(half);
    app.stepFrames(1);
    // Half transparent white over the black background gives about 128, so blending was on again
    // for this layer.
    EXPECT_NEAR(app.pixelAt(Vec2(25, 25))[0], 128, 2);
}
