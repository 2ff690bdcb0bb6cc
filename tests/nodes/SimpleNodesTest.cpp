/*
 * Checks several small node kinds: drawn shapes, parallax placement, refusal of map and model
 * files, merged model boxes and ray hits on a turned box. Drawing and parallax results need a
 * stepped frame before they can be read, while boxes and rays are computed directly from the
 * nodes. The parallax visit offset is static state shared between tests, so the test that sets it
 * also puts it back.
 */
#include "base/Log.h"
#include "engine/Camera.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/ParallaxNode.h"
#include "engine/nodes/TMXTiledMap.h"
#include "engine/nodes/three/Animation3D.h"
#include "engine/nodes/three/Mesh.h"
#include "engine/nodes/three/Sprite3D.h"
#include "NodesFixture.h"

using namespace engine;
using namespace nodetest;

namespace {

constexpr Rgba kBlack{0, 0, 0, 255};

class SimpleNodesTest : public NodeSceneTest {};

/// A model filled by a loader of its own, as a subclass would.
class BoxModel : public Sprite3D {
public:
    static BoxModel* create() {
        auto* model = new BoxModel();
        model->autorelease();
        model->addMesh(Mesh::create("box", {Vec3(0, 0, 0), Vec3(40, 20, 10)}));
        model->addMesh(Mesh::create("lid", {Vec3(-10, 0, 0), Vec3(0, 50, 5)}));
        return model;
    }
};

}  // namespace

TEST_F(SimpleNodesTest, DrawNodeFillsShapesInItsOwnSpace) {
    DrawNode* shapes = DrawNode::create();
    shapes->setPosition(100, 100);
    shapes->drawSolidRect(Vec2(0, 0), Vec2(40, 20), Color4F(1, 0, 0, 1));
    shapes->drawDot(Vec2(100, 50), 10, Color4F(0, 1, 0, 1));
    shapes->drawLine(Vec2(0, 80), Vec2(60, 80), Color4F(0, 0, 1, 1));
    scene->addChild(shapes);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(120, 110)), texturetest::kRed));
    EXPECT_TRUE(near(app.pixelAt(Vec2(200, 150)), texturetest::kGreen));
    EXPECT_TRUE(near(app.pixelAt(Vec2(211, 150)), kBlack)) << "outside the dot";
    // The line runs at y = 80 in the node, so 180 in the world, from x = 100 to 160. A strip 4
    // high around it avoids depending on the exact pixel row, and 40 blue pixels of about 60 leave
    // room at the ends.
    const PixelGrid row = grab(Rect(100, 178, 60, 4));
    EXPECT_GT(row.count([](const Rgba& p) { return p[2] > 200; }), 40) << "the line";
    shapes->clear();
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(120, 110)), kBlack));
}

TEST_F(SimpleNodesTest, ParallaxChildrenMoveByTheirRatioAndTheVisitOffset) {
    ParallaxNode* parallax = ParallaxNode::create();
    Node* far = Node::create();
    Node* near = Node::create();
    // The ratio comes before the offset. A child is placed at offset + ratio x absolute -
    // absolute, so x is 10 + 100 - 200 = -90 and y is 20 + 0 - 50 = -30. With ratio 1 the two
    // terms cancel and the child stays at its offset.
    parallax->addChild(far, 0, Vec2(0.5f, 0.0f), Vec2(10, 20));
    parallax->addChild(near, 1, Vec2(1.0f, 1.0f), Vec2::ZERO);
    Node* holder = Node::create();
    holder->setPosition(100, 0);
    holder->addChild(parallax);
    scene->addChild(holder);
    parallax->setPosition(100, 50);
    app.stepFrames(1);
    // Absolute position (200, 50): the far child moves back by half of it in x and all of it in y.
    EXPECT_EQ(far->getPosition(), Vec2(-90, -30));
    EXPECT_EQ(near->getPosition(), Vec2::ZERO);

    // The offset is added to the absolute position (200, 50), which makes it zero and leaves only
    // the child's own offset.
    ParallaxNode::setVisitOffset(Vec2(-200, -50));
    app.stepFrames(1);
    EXPECT_EQ(far->getPosition(), Vec2(10, 20)) << "as if the node sat at the origin";
    ParallaxNode::setVisitOffset(Vec2::ZERO);
    EXPECT_EQ(ParallaxNode::getVisitOffset(), Vec2::ZERO);
    app.stepFrames(1);
    EXPECT_EQ(far->getPosition(), Vec2(-90, -30));

    far->removeFromParent();
    parallax->setPosition(0, 0);
    app.stepFrames(1);  // a removed child is no longer placed
}

TEST_F(SimpleNodesTest, MapAndModelFilesDoNotLoad) {
    setLogToStderr(false);
    // Emptying the log first ties the line found below to this failed load.
    clearCapturedLog();
    EXPECT_EQ(TMXTiledMap::create("game/map/level.tmx"), nullptr);
    EXPECT_TRUE(app.logContains("game/map/level.tmx"));
    EXPECT_EQ(Sprite3D::create("models/girl.c3b"), nullptr);
    EXPECT_EQ(Sprite3D::create("models/girl.c3b", "models/girl.png"), nullptr);
    EXPECT_EQ(Animation3D::create("models/girl.c3b", "walk"), nullptr);
    EXPECT_EQ(Animate3D::create(nullptr, 0, 1), nullptr);
    setLogToStderr(true);
}

TEST_F(SimpleNodesTest, ModelBoxesMergeTheVisibleMeshes) {
    BoxModel* model = BoxModel::create();
    ASSERT_EQ(model->getMeshCount(), 2);
    EXPECT_EQ(model->getMeshByIndex(2), nullptr);
    AABB box = model->getAABB();
    EXPECT_EQ(box.min, Vec3(-10, 0, 0));
    EXPECT_EQ(box.max, Vec3(40, 50, 10));
    // The size is the width and height of the merged box: 40 - (-10) = 50 and 50 - 0 = 50.
    EXPECT_EQ(model->getContentSize(), Size(50, 50));
    model->getMeshByIndex(1)->setVisible(false);
    box = model->getAABB();
    EXPECT_EQ(box.min, Vec3(0, 0, 0));
    EXPECT_EQ(box.max, Vec3(40, 20, 10));
    model->getMeshByIndex(0)->setVisible(false);
    // With no visible mesh left the box is empty, rather than a point at the origin or the last
    // box.
    EXPECT_TRUE(model->getAABB().isEmpty());

    Vec3 corners[8];
    // The corner order is part of the contract: 0 and 2 lie on the side with the greater z, 5 and
    // 7 on the other.
    AABB{Vec3(0, 0, 0), Vec3(1, 2, 3)}.getCorners(corners);
    EXPECT_EQ(corners[0], Vec3(0, 2, 3)) << "front top left";
    EXPECT_EQ(corners[7], Vec3(0, 2, 0)) << "0 and 7 share x and y";
    EXPECT_EQ(corners[2], Vec3(1, 0, 3));
    EXPECT_EQ(corners[5], Vec3(1, 0, 0));
}

// The framework's touch test: a ray from the touch through an oriented box of a node.
TEST_F(SimpleNodesTest, CameraRaysHitTheBoxesUnderATouch) {
    Camera* camera = Camera::getDefaultCamera();
    ASSERT_NE(camera, nullptr);
    const Size window = Director::getInstance()->getWinSize();
    Node* node = Node::create();
    node->setPosition(400, 300);
    node->setRotation(45);
    scene->addChild(node);
    const AABB box{Vec3(-20, -20, -20), Vec3(20, 20, 20)};
    auto hits = [&](const Vec2& world) {
        const Vec2 view(world.x, window.height - world.y);  // view points: y down from the top
        // Depth 0 unprojects to the near plane and 1 to the far plane, so the two points span the
        // line of sight under the touch.
        const Vec3 nearSource(view.x, view.y, 0), farSource(view.x, view.y, 1);
        Vec3 nearPoint, farPoint;
        camera->unproject(window, &nearSource, &nearPoint);
        camera->unproject(window, &farSource, &farPoint);
        const Vec3 d = farPoint - nearPoint;
        // The direction is scaled to length 1 before the ray is built.
        const Ray ray{nearPoint, d * (1.0f / d.length())};
        OBB obb(box);
        obb.transform(node->getNodeToWorldTransform());
        return ray.intersects(obb);
    };
    EXPECT_TRUE(hits(Vec2(400, 300)));
    EXPECT_TRUE(hits(Vec2(400, 326))) << "the turned box reaches 28 up";
    // Turned by 45 degrees, the box reaches 20 x 1.414 = 28 along the axes but only 20 along the
    // diagonals. The point (22, 22) from the centre is 31 away on a diagonal, so it misses,
    // although an upright box drawn around the turned one would contain it.
    EXPECT_FALSE(hits(Vec2(422, 322))) << "beside the turned corner";
    EXPECT_FALSE(hits(Vec2(100, 100)));
}
