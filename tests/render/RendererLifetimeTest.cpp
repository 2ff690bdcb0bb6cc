#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "render/CommandNode.h"
#include "support/TexturesFixture.h"

using namespace engine;
using namespace texturetest;
using rendertest::CommandNode;

namespace {

// Inside the red top-left quadrant of a 40 x 20 quadrants picture centred at (100, 100).
const Vec2 kRedPoint(90, 105);

class RendererLifetime : public SceneTest {};

}  // namespace

// Renderers made one after another in one scope (so at one address) each draw through their own batch: the
// custom command after the sprite sees it drawn, and the frame ends with it on screen.
TEST_F(RendererLifetime, ARendererMadeAgainDrawsThroughItsOwnBatch) {
    Sprite* sprite = Sprite::create(writeQuadrants());
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    Rgba seenByCommand{};
    scene->addChild(CommandNode::create([&] { seenByCommand = app.pixelAt(kRedPoint); }), 1);
    for (int round = 0; round < 3; ++round) {
        Renderer renderer;
        renderer.clear();
        seenByCommand = kTransparent;
        scene->visit(&renderer, Mat4::IDENTITY, 0);
        renderer.render();
        EXPECT_TRUE(near(seenByCommand, kRed)) << "round " << round;
        EXPECT_TRUE(near(app.pixelAt(kRedPoint), kRed)) << "round " << round;
        EXPECT_EQ(renderer.getDrawnBatches(), 1u) << "round " << round;
    }
}

// Every engine start-up after a shutdown in one process draws with a fresh renderer of the director.
TEST(RendererRestart, EachEngineStartUpDrawsItsFrames) {
    for (int round = 0; round < 2; ++round) {
        testsupport::TestApp app;
        app.drawFullFrame();
        testsupport::TempDir dir;
        const testsupport::Pixels red = testsupport::Pixels::filled(40, 20, 255, 0, 0, 255);
        Sprite* sprite = Sprite::create(dir.write("red.png", testsupport::encodePng(red)));
        sprite->setPosition(100, 100);
        Scene* scene = Scene::create();
        scene->addChild(sprite);
        app.runScene(scene);
        app.stepFrames(1);
        EXPECT_TRUE(near(app.pixelAt(kRedPoint), kRed)) << "round " << round;
        EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnBatches(), 1u) << "round " << round;
    }
}
