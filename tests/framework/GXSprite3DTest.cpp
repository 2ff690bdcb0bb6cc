#include <gtest/gtest.h>

#include <vector>

#include "base/Log.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/nodes/three/Mesh.h"
#include "framework/DrawNode3D.h"
#include "framework/GXSprite3D.h"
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
        EXPECT_TRUE(model->initWithFile("box.model", camera));
        model->autorelease();
        return model;
    }
    bool initWithFile(const std::string& modelFile) override {
        addMesh(engine::Mesh::create("box", {Vec3(0, 0, 0), Vec3(40, 20, 10)}));
        addMesh(engine::Mesh::create("lid", {Vec3(-10, 0, 0), Vec3(0, 50, 5)}));
        return !modelFile.empty();
    }
    using GXSprite3D::initWithFile;
};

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
    engine::Scene* scene = nullptr;
    BoxModel* model = nullptr;
};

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

    model->setCustomizeTouchAABB(AABB{Vec3(100, 0, 0), Vec3(120, 10, 10)});
    EXPECT_FALSE(hits(model, Vec2(420, 310))) << "in the meshes, outside the custom box";
    EXPECT_TRUE(hits(model, Vec2(510, 305)));
    model->getMeshByIndex(0)->setVisible(false);
    EXPECT_TRUE(hits(model, Vec2(510, 305))) << "whatever the meshes";
    model->cancelCustomizeTouchAABB();
    EXPECT_FALSE(hits(model, Vec2(420, 310))) << "no mesh visible: an empty box";

    // Through the framework's touch handling, with the node's world transform.
    model->getMeshByIndex(0)->setVisible(true);
    model->setScale(2);
    int clicks = 0;
    model->setOnClick([&](engine::Node*, GXTouchEvent*) { ++clicks; });
    app.tap(Vec2(470, 330));
    app.tap(Vec2(490, 330));
    EXPECT_EQ(clicks, 1);
}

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

TEST(GXSprite3D, NoModelFormatLoadsAndNoAnimationRuns) {
    testsupport::TestApp app;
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
    auto* lines = dynamic_cast<DrawNode3D*>(model->getChildren()[0]);
    ASSERT_NE(lines, nullptr);
    app.stepFrames(2);

    Vec3 corners[8];
    model->getTouchAABB().getCorners(corners);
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
    model->removeAllChildren();
    app.stepFrames(1);
}

}  // namespace
