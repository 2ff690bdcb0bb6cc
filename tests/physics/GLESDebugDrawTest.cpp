/*
 * Renders a Box2D world through the debug drawer inside a scene and reads back pixels to check
 * scale and extent. A small node passes its own transform and z order to the drawer when the scene
 * draws it, so one stepped frame is enough to fill the screen that pixelAt() reads.
 */
#include <box2d/box2d.h>

#include "engine/Node.h"
#include "engine/render/Renderer.h"
#include "physics/GLESDebugDraw.h"
#include "support/TexturesFixture.h"

using engine::Vec2;

namespace {

/// A node that draws a world's debug data where it would draw itself.
class WorldView : public engine::Node {
public:
    WorldView(b2World* world, GLESDebugDraw* drawer) : world_(world), drawer_(drawer) { init(); }

    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t /*flags*/) override {
        drawer_->draw(world_, getGlobalZOrder(), renderer, transform);
    }

private:
    b2World* world_;
    GLESDebugDraw* drawer_;
};

class DebugDrawing : public texturetest::SceneTest {};

}  // namespace

TEST_F(DebugDrawing, ShapesAreDrawnInPointsAtTheRatio) {
    b2World world(b2Vec2(0, 0));
    GLESDebugDraw drawer(32);
    drawer.SetFlags(b2Draw::e_shapeBit);
    world.SetDebugDraw(&drawer);
    b2BodyDef definition;
    definition.position.Set(5, 5);  // (160, 160) in points
    b2PolygonShape box;
    // SetAsBox takes half extents: the box spans 4 to 6 m, or 128 to 192 points, so y = 220 lies
    // 28 points beyond it.
    box.SetAsBox(1, 1);
    world.CreateBody(&definition)->CreateFixture(&box, 0);

    auto* view = new WorldView(&world, &drawer);
    scene->addChild(view);
    view->release();
    app.stepFrames(1);
    const texturetest::Rgba inside = app.pixelAt(Vec2(160, 160));
    const texturetest::Rgba outside = app.pixelAt(Vec2(160, 220));
    EXPECT_GT(int(inside[0]) + inside[1] + inside[2], 0) << "the static box's half-colour fill, 2 m = 64 points wide";
    EXPECT_TRUE(texturetest::near(outside, texturetest::Rgba{0, 0, 0, outside[3]})) << "nothing beyond the box";
}
