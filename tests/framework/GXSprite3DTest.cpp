/*
 * Checks how a 3D sprite is touched, drawn for debugging, loaded, cloned and animated. The touch
 * tests use a model that adds two boxes by itself, so they need no model file; a world point is
 * wrapped in a touch and tested through a camera against one box, either computed around the
 * visible meshes or set by hand. The later tests write small model files among the assets first
 * and load them through the sprite's own create functions. Where a failure is expected, logging to
 * stderr is switched off around the calls and on again afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Log.h"
#include "engine/Camera.h"
#include "engine/actions/MoveActions.h"
#include "engine/Scene.h"
#include "engine/nodes/three/Mesh.h"
#include "engine/textures/Texture2D.h"
#include "framework/DrawNode3D.h"
#include "framework/GXSprite3D.h"
#include "support/ImageFixtures.h"
#include "support/ModelFixtures.h"
#include "support/NodeProbes.h"
#include "support/TestApp.h"

namespace {

using engine::AABB;
using engine::Vec2;
using engine::Vec3;
using testsupport::WorldTouch;

/// A model filled with two boxes by a loader of its own: "box" (0, 0, 0)-(40, 20, 10) and "lid"
/// (-10, 0, 0)-(0, 50, 5).
class BoxModel : public GXSprite3D {
public:
    static BoxModel* create(engine::Camera* camera) {
        auto* model = new BoxModel();
        // The two-argument overload of the base ends up in the override below, which adds the
        // meshes. That override would hide the base's overloads, hence the using declaration after
        // it.
        EXPECT_TRUE(model->initWithFile("box.model", camera));
        model->autorelease();
        return model;
    }
    bool initWithFile(const std::string& modelFile) override {
        // The order fixes the indices the tests hide meshes by: 0 is the box, 1 the lid.
        addMesh(engine::Mesh::create("box", {Vec3(0, 0, 0), Vec3(40, 20, 10)}));
        addMesh(engine::Mesh::create("lid", {Vec3(-10, 0, 0), Vec3(0, 50, 5)}));
        return !modelFile.empty();
    }
    using GXSprite3D::initWithFile;
};

// The temporary touch lives until the end of the full expression, so the raw pointer is valid
// during the call but must not be kept.
bool hits(GXSprite3D* model, const Vec2& world) { return model->containsTouchLocation(WorldTouch(world).get()); }

class GXSprite3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        model = BoxModel::create(nullptr);
        model->setPosition(400, 300);
        scene->addChild(model);
        app.drawFullFrame();
        app.runScene(scene);
    }

    testsupport::TestApp app;
    // Neither pointer owns anything: the model is held by the scene, and the scene by the app that
    // runs it.
    engine::Scene* scene = nullptr;
    BoxModel* model = nullptr;
};

// With the model at (400, 300) the box covers 400..440 x 300..320 and the lid 390..400 x 300..350.
// The computed touch box spans both, 390..440 x 300..350, so (420, 340) hits although it lies in
// neither mesh.
TEST_F(GXSprite3DTest, TouchesHitTheVisibleMeshesOrTheCustomBox) {
    EXPECT_EQ(model->getModelFileName(), "box.model");
    EXPECT_EQ(GXBase::nodeGXInstanceType(model), GXBase::kInstanceSprite3D);
    EXPECT_TRUE(hits(model, Vec2(420, 310))) << "in the box";
    EXPECT_TRUE(hits(model, Vec2(395, 340))) << "in the lid";
    EXPECT_TRUE(hits(model, Vec2(420, 340))) << "one box around both meshes";
    EXPECT_FALSE(hits(model, Vec2(450, 310)));
    EXPECT_FALSE(hits(model, Vec2(395, 355)));

    model->getMeshByIndex(1)->setVisible(false);
    const AABB computed = model->getTouchAABB();
    EXPECT_EQ(computed.min, Vec3(0, 0, 0));
    EXPECT_EQ(computed.max, Vec3(40, 20, 10));
    EXPECT_FALSE(hits(model, Vec2(395, 340))) << "the hidden lid";
    EXPECT_FALSE(hits(model, Vec2(420, 340)));

    // The custom box is in the model's own space: x 100..120 and y 0..10 become 500..520 and
    // 300..310 in the world.
    model->setCustomizeTouchAABB(AABB{Vec3(100, 0, 0), Vec3(120, 10, 10)});
    EXPECT_FALSE(hits(model, Vec2(420, 310))) << "in the meshes, outside the custom box";
    EXPECT_TRUE(hits(model, Vec2(510, 305)));
    model->getMeshByIndex(0)->setVisible(false);
    EXPECT_TRUE(hits(model, Vec2(510, 305))) << "whatever the meshes";
    // Back to the computed box. Both meshes are hidden by now, the lid since earlier in the test,
    // so there is nothing to build a box from.
    model->cancelCustomizeTouchAABB();
    EXPECT_FALSE(hits(model, Vec2(420, 310))) << "no mesh visible: an empty box";

    // Through the framework's touch handling, with the node's world transform.
    model->getMeshByIndex(0)->setVisible(true);
    // Doubled, the box reaches from 400 to 480 and up to 340. The tap at 470 hits only because of
    // the scale, and the one at 490 misses even so.
    model->setScale(2);
    int clicks = 0;
    model->setOnClick([&](engine::Node*, GXTouchEvent*) { ++clicks; });
    app.tap(Vec2(470, 330));
    app.tap(Vec2(490, 330));
    EXPECT_EQ(clicks, 1);
}

// A touch is a screen point and needs a camera to be followed into the scene. No scene runs here,
// so there is no default camera, and (10, 10) misses although it lies within the box until the
// model gets a camera of its own.
TEST(GXSprite3D, WithoutAnyCameraNothingIsHit) {
    testsupport::TestApp app;
    BoxModel* model = BoxModel::create(nullptr);
    EXPECT_EQ(engine::Camera::getDefaultCamera(), nullptr);
    EXPECT_FALSE(hits(model, Vec2(10, 10)));
    model->setCamera3d(engine::Camera::create());
    EXPECT_TRUE(hits(model, Vec2(10, 10))) << "its own camera";
    model->setCamera3d(nullptr);
    EXPECT_EQ(model->getCamera3d(), nullptr);
}

TEST(GXSprite3D, AMissingModelLoadsNothingAndRunsNoAnimation) {
    testsupport::TestApp app;
    // The load failures below are expected and would clutter the test output; logging is restored
    // before the test ends because the switch outlives it.
    engine::setLogToStderr(false);
    EXPECT_EQ(GXSprite3D::create("models/cook.c3b", nullptr), nullptr);
    EXPECT_EQ(GXSprite3D::create("models/cook.c3b", "models/cook.png", nullptr), nullptr);
    BoxModel* model = BoxModel::create(nullptr);
    EXPECT_EQ(model->playAnimation(0, 1, 0, true), nullptr);
    EXPECT_EQ(model->playAnimation("walk.c3b", "walk", 0, 1, 2, false), nullptr);
    EXPECT_EQ(model->clone(true, true), nullptr) << "a clone loads the model file again";
    engine::setLogToStderr(true);
    EXPECT_EQ(model->getNumberOfRunningActions(), 0);
}

TEST_F(GXSprite3DTest, DebugDrawingShowsTheTouchBoxAsTwelveGreenEdges) {
    model->setPosition(400.5f, 300.5f);  // edges through pixel centres
    model->setDebugDrawEnabled(true);
    ASSERT_EQ(model->getChildrenCount(), 1);
    // The lines are drawn by a child node that exists only while debug drawing is enabled.
    auto* lines = dynamic_cast<DrawNode3D*>(model->getChildren()[0]);
    ASSERT_NE(lines, nullptr);
    app.stepFrames(2);

    Vec3 corners[8];
    model->getTouchAABB().getCorners(corners);
    // Pairs of corner indices in the order of getCorners: four edges round one face, four round
    // the opposite face, then four joining corner i to corner 7 - i. Two vertices an edge make the
    // 24 checked below.
    const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                              {6, 7}, {7, 4}, {0, 7}, {1, 6}, {2, 5}, {3, 4}};
    ASSERT_EQ(lines->getVertexCount(), 24) << "redrawn each frame, not added to";
    const DrawNode3D::Vertex* vertices = lines->getVertices();
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(vertices[2 * i].position, corners[edges[i][0]]) << "edge " << i;
        EXPECT_EQ(vertices[2 * i + 1].position, corners[edges[i][1]]) << "edge " << i;
        EXPECT_EQ(vertices[2 * i].color, engine::Color4B(0, 255, 0, 255));
    }
    // The bottom edge of the box, drawn at the model's place.
    EXPECT_EQ(app.pixelAt(Vec2(420.5f, 300.5f))[1], 255);

    model->setDebugDrawEnabled(false);
    EXPECT_FALSE(model->isDebugDrawEnabled());
    EXPECT_EQ(model->getChildrenCount(), 0);
    // The line node is already gone; clearing the children and drawing another frame checks that
    // nothing still relies on it.
    model->removeAllChildren();
    app.stepFrames(1);
}

/// GXSprite3D on model files the engine reads.
class GXSprite3DModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        app.runScene(scene);
        const std::string png = testsupport::encodePng(testsupport::Pixels::filled(4, 4, 0, 255, 0, 255));
        app.writeAsset("models/quad.glb", testsupport::texturedQuadModel(png).glb());
        app.writeAsset("models/strip.gltf", testsupport::skinnedStripModel().gltf());
    }

    /// The tip joint's turn about z, in degrees.
    static float tipTurn(GXSprite3D* strip) {
        // The first column of the matrix is where the joint's x axis points, so atan2 of its y and
        // x gives the turn about z. A uniform scale cancels out.
        const engine::Mat4 m = strip->getNodeToModelTransform(strip->getNodeIndex("tip"));
        return std::atan2(m.m[1], m.m[0]) * 180.0f / 3.14159265f;
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

TEST_F(GXSprite3DModelTest, AModelIsSizedByItsBoxAndTouchedThroughIt) {
    GXSprite3D* model = GXSprite3D::create("models/quad.glb", nullptr);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getContentSize(), engine::Size(150, 150));
    model->setPosition(400, 300);
    scene->addChild(model);
    EXPECT_TRUE(hits(model, Vec2(450, 350))) << "through the front quad";
    // This is (120, 120) in the model, beyond the front quad's 100 but within the whole model's
    // 150, so it tells whether the back quad counts.
    EXPECT_TRUE(hits(model, Vec2(520, 420))) << "through the back quad";
    EXPECT_FALSE(hits(model, Vec2(560, 350))) << "beside the model";

    model->getMeshByIndex(1)->setVisible(false);
    EXPECT_EQ(model->getTouchAABB().max, Vec3(100, 100, 10)) << "the hidden back quad leaves the box";
    EXPECT_FALSE(hits(model, Vec2(520, 420)));
    EXPECT_TRUE(hits(model, Vec2(450, 350)));
}

TEST_F(GXSprite3DModelTest, AClonedModelLoadsTheSameFileAndTexture) {
    // Two pixels wide, against four for the picture inside the model file, so the width alone
    // tells which texture a mesh has.
    app.writeAsset("models/red.png", testsupport::encodePng(testsupport::Pixels::filled(2, 2, 255, 0, 0, 255)));
    GXSprite3D* model = GXSprite3D::create("models/quad.glb", "models/red.png", nullptr);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getMeshByIndex(1)->getTexture()->getPixelsWide(), 2) << "the texture on every mesh";
    model->setOpacity(128);
    auto* copy = dynamic_cast<GXSprite3D*>(model->clone(true, true));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getModelFileName(), "models/quad.glb");
    EXPECT_EQ(copy->getModelTextureFileName(), "models/red.png");
    ASSERT_EQ(copy->getMeshCount(), 2);
    EXPECT_EQ(copy->getMeshByIndex(0)->getTexture()->getPixelsWide(), 2);
    EXPECT_EQ(copy->getContentSize(), model->getContentSize());
    EXPECT_EQ(copy->getOpacity(), 128);
}

TEST_F(GXSprite3DModelTest, AnimationsRepeatForEverOrStopTheOthers) {
    GXSprite3D* strip = GXSprite3D::create("models/strip.gltf", nullptr);
    ASSERT_NE(strip, nullptr);
    scene->addChild(strip);
    ASSERT_NE(strip->playAnimation("", "bend", 0, 1, 0, true), nullptr);
    // A pass lasts one second, so 3.5 seconds end 0.5 into the fourth, where the bend has turned
    // the tip by 45 degrees.
    app.step(3.5);
    EXPECT_EQ(strip->getNumberOfRunningActions(), 1) << "repeat count 0: for ever";
    EXPECT_NEAR(tipTurn(strip), 45.0f, 0.01f) << "half way through the fourth pass";

    // An ordinary action, not a model animation: starting the next animation with the stop flag
    // has to end this one too.
    strip->runAction(engine::MoveBy::create(10, Vec2(10, 0)));
    ASSERT_NE(strip->playAnimation(0, 2, 1, true), nullptr) << "the model's own (first) animation";
    EXPECT_EQ(strip->getNumberOfRunningActions(), 1) << "the bend and the move stopped";
    app.step(0.5);
    EXPECT_NEAR(tipTurn(strip), 0.0f, 0.01f) << "posed by the idle animation alone";
    // Together with the 0.5 seconds before it makes 2.1, just past the single two-second pass.
    app.step(1.6);
    EXPECT_EQ(strip->getNumberOfRunningActions(), 0) << "one pass of two seconds";

    strip->playAnimation("models/strip.gltf", "bend", 0, 1, 2, false);
    strip->playAnimation("", "idle", 0, 2, 1, false);
    EXPECT_EQ(strip->getNumberOfRunningActions(), 2) << "without stop others both run";
    engine::setLogToStderr(false);
    // The stop flag is set, yet the two running animations survive: the missing name has to be
    // noticed before anything is stopped.
    EXPECT_EQ(strip->playAnimation("", "run", 0, 1, 0, true), nullptr);
    engine::setLogToStderr(true);
    EXPECT_EQ(strip->getNumberOfRunningActions(), 2) << "nothing runs, nothing stops, for a missing animation";
}

}  // namespace
