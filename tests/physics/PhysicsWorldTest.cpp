// The physics scene: circle bodies on nodes, stepped with the frame's dt and synced to their nodes.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>

#include "app/Loading.h"
#include "app/PLoader.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "skeleton/SkeletonAnimation.h"
#include "support/SkeletonFixture.h"
#include "support/TestApp.h"

using engine::Node;
using engine::PhysicsBody;
using engine::PhysicsWorld;
using engine::Scene;
using engine::Vec2;

namespace {

constexpr float kDt = testsupport::TestApp::kFrameTime;

/// A body made as the fruit slicing step makes its throws: radius 0.1, density 1, restitution 0, friction 1,
/// the mass given and 0.3 rad/s.
PhysicsBody* thrownBody(float mass) {
    // The mass is set after the density so that the given value is the one the body ends with; the
    // throw test reads it back as 1 and 25 for circles of the same size and density.
    PhysicsBody* body = PhysicsBody::createCircle(0.1f);
    body->setDensity(1);
    body->setRestitution(0);
    body->setFriction(1);
    body->setMass(mass);
    body->setAngularVelocity(0.3f);
    return body;
}

// The scene is already running when a test starts, so a body set on a node inside it joins the
// world at once. The scene and world pointers are borrowed. Gravity starts at zero, so unless a
// test sets it, a body keeps a constant speed and expected positions are plain speed times time.
class PhysicsScene : public ::testing::Test {
protected:
    PhysicsScene() {
        scene = Scene::createWithPhysics();
        app.runScene(scene);
        world = scene->getPhysicsWorld();
    }

    /// A node at the position, added to the parent (the scene when null).
    Node* addNode(const Vec2& position, Node* parent = nullptr) {
        Node* node = Node::create();
        node->setPosition(position);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    testsupport::TestApp app;
    Scene* scene = nullptr;
    PhysicsWorld* world = nullptr;
};

// Two bodies of mass 1 and 25 get the same speed and gravity and must follow the same curve. The
// layer's scale of 2 means a body that travels 2 world points moves its node by 1 point inside the
// layer.
TEST_F(PhysicsScene, ThrownBodiesFollowSemiImplicitEulerUnderAMovedScaledParentWhateverTheirMass) {
    Node* layer = addNode(Vec2(100, 50));
    layer->setScale(2);
    const Vec2 velocity(-300, 3000);  // points per second: about 1.6 m a step, under Box2D's 2 m limit
    const Vec2 gravity(0, -1500);
    const struct {
        float startX;  // in the layer
        float mass;
    } throws[] = {{300, 1}, {340, 25}};
    const float startY = -200;
    Node* fruits[2];
    for (int i = 0; i < 2; ++i) {
        fruits[i] = addNode(Vec2(throws[i].startX, startY), layer);
        PhysicsBody* body = thrownBody(throws[i].mass);
        fruits[i]->setPhysicsBody(body);
        ASSERT_EQ(body->getWorld(), world);  // at once: the page asks for it right after
        EXPECT_NEAR(body->getMass(), throws[i].mass, 1e-5);
        // Gravity is set while a body is already in the world, and again with the same value for
        // the second body. The body's velocity follows once it has joined, and both are given in
        // points rather than metres.
        world->setGravity(gravity);
        body->setVelocity(velocity);
    }
    EXPECT_NEAR(world->getGravity().y, gravity.y, 1e-3);

    const int frames = 60;
    app.stepFrames(frames);

    // v(k) = v0 + k g dt, p(n) = p0 + dt (v(1) + ... + v(n)), in world points; the layer halves them back.
    const float n = frames;
    // For 60 frames this is 60 * 61 / 2 = 1830, because a step adds gravity to the speed before
    // moving the body. Moving first would give 1770, a difference of 25 world points or 12.5 in
    // the layer, far outside the 0.05 tolerance.
    const float sumOfSteps = n * (n + 1) / 2;
    // With 1/60 s frames, y travels 3000 - 762.5 = 2237.5 world points, so both fruits end at -200
    // + 1118.75 = 918.75 in the layer. In x they travel -300, which takes 300 to 150 and 340 to
    // 190.
    const Vec2 travelled(n * kDt * velocity.x + gravity.x * kDt * kDt * sumOfSteps,
                         n * kDt * velocity.y + gravity.y * kDt * kDt * sumOfSteps);
    // The body turns counter-clockwise in radians and the node clockwise in degrees, hence the
    // minus sign: 0.3 rad after one second reads as about -17.19 degrees. The parent's scale has
    // no part in it.
    const float expectedRotation = -0.3f * n * kDt * 180.0f / 3.14159265f;
    for (int i = 0; i < 2; ++i) {
        Node* fruit = fruits[i];
        EXPECT_NEAR(fruit->getPositionX(), throws[i].startX + travelled.x / 2, 0.05f);
        EXPECT_NEAR(fruit->getPositionY(), startY + travelled.y / 2, 0.05f);
        EXPECT_NEAR(fruit->getRotation(), expectedRotation, 1e-3f);
        // Velocity stays in world points per second, so unlike the position it isn't halved by the
        // layer: 3000 - 1500 = 1500.
        EXPECT_NEAR(fruit->getPhysicsBody()->getVelocity().y, velocity.y + gravity.y * n * kDt, 0.05f);
    }
}

TEST_F(PhysicsScene, MovingOrTurningANodeCarriesItsBody) {
    // The page's moves of a cut fruit out of reach, and of the bomb below the view.
    Node* fruit = addNode(Vec2(400, -200));
    fruit->setPhysicsBody(thrownBody(1));
    fruit->getPhysicsBody()->setVelocity(Vec2(200, 1200));
    app.stepFrames(5);
    const Vec2 farAway(1363 + 10000, 768 + 10000);
    // The move comes between steps, after the body has already flown for five frames. The body
    // must take over the node's new place and angle without losing its speed, or the next step
    // would pull the node back to the old path.
    fruit->setPosition(farAway);
    fruit->setRotation(90);
    app.stepFrames(3);
    // Three frames at 200 and 1200 points per second add 10 and 60 points to the new place, giving
    // 11373 and 10828. The turn goes on from 90 to about 89.14 degrees.
    EXPECT_NEAR(fruit->getPositionX(), farAway.x + 3 * kDt * 200, 0.05f);
    EXPECT_NEAR(fruit->getPositionY(), farAway.y + 3 * kDt * 1200, 0.05f);
    EXPECT_NEAR(fruit->getRotation(), 90 - 3 * kDt * 0.3f * 180.0f / 3.14159265f, 1e-3f);

    Node* bomb = addNode(Vec2(600, -200));
    bomb->setPhysicsBody(thrownBody(2));
    app.stepFrames(2);
    // Only y is written here, on a body at rest. The x of 600 has to survive the sync in both
    // directions.
    bomb->setPositionY(-9999);
    app.stepFrames(2);
    EXPECT_NEAR(bomb->getPositionX(), 600, 0.05f);
    EXPECT_NEAR(bomb->getPositionY(), -9999, 0.05f);
}

TEST_F(PhysicsScene, AReplacedBodyIsDestroyedAndARemovedNodeTakesItsBodyOut) {
    // The bomb is a skeleton node that gets a new body at each throw.
    skeletontest::LoadedFixture fixture;
    ASSERT_TRUE(fixture.data);
    engine::SkeletonAnimation* bomb = engine::SkeletonAnimation::createWithData(fixture.data.get());
    bomb->setPosition(600, -200);
    scene->addChild(bomb);
    PhysicsBody* first = thrownBody(1);
    // The extra reference keeps the first body alive after it is replaced, so that its world and
    // node can still be read as null. It is given back right after those checks.
    first->retain();
    bomb->setPhysicsBody(first);
    bomb->setPhysicsBody(thrownBody(2));
    EXPECT_EQ(first->getWorld(), nullptr);
    EXPECT_EQ(first->getNode(), nullptr);
    first->release();
    // Both the engine's list and Box2D's own count are checked, since a body dropped from one
    // could linger in the other and still collide.
    EXPECT_EQ(world->getBodyCount(), 1u);
    EXPECT_EQ(world->getBox2dWorld()->GetBodyCount(), 1);
    EXPECT_EQ(bomb->getPhysicsBody()->getWorld(), world);
    // A body carries one node: another node cannot take the bomb's.
    Node* other = addNode(Vec2(0, 0));
    // The refusal leaves the other node with no body at all and the bomb's link untouched.
    other->setPhysicsBody(bomb->getPhysicsBody());
    EXPECT_EQ(other->getPhysicsBody(), nullptr);
    EXPECT_EQ(bomb->getPhysicsBody()->getNode(), bomb);

    // With zero gravity one frame at 600 points per second lifts the bomb by 10 points, which
    // shows that the replacement body drives the node.
    bomb->getPhysicsBody()->setVelocity(Vec2(0, 600));
    app.stepFrames(1);
    EXPECT_GT(bomb->getPositionY(), -200);

    bomb->removeFromParent();
    EXPECT_EQ(world->getBodyCount(), 0u);
    EXPECT_EQ(world->getBox2dWorld()->GetBodyCount(), 0);
}

TEST_F(PhysicsScene, ABodyJoinsWhenItsNodeEntersAndKeepsItsSpeedWhileOutside) {
    Node* fruit = Node::create();
    // The test holds its own reference because the fruit is taken out of its parent and added
    // again later; without it the removal could free the node. The release at the end balances it.
    fruit->retain();
    fruit->setPosition(200, 100);
    fruit->setPhysicsBody(thrownBody(1));
    PhysicsBody* body = fruit->getPhysicsBody();
    body->setVelocity(Vec2(60, 0));
    EXPECT_EQ(body->getWorld(), nullptr);  // outside any scene

    scene->addChild(fruit);
    EXPECT_EQ(body->getWorld(), world);
    app.stepFrames(30);
    // Half a second at 60 points per second moves the fruit from 200 to 230, although the speed
    // was set before the body had a world.
    EXPECT_NEAR(fruit->getPositionX(), 230, 0.05f);

    fruit->removeFromParentAndCleanup(false);
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_EQ(world->getBodyCount(), 0u);
    EXPECT_NEAR(body->getVelocity().x, 60, 1e-3);

    scene->addChild(fruit);
    // The second stay goes on from 230 with the kept speed and ends at 260. A speed lost on
    // leaving would leave the fruit at 230.
    app.stepFrames(30);
    EXPECT_NEAR(fruit->getPositionX(), 260, 0.05f);
    fruit->release();
}

TEST_F(PhysicsScene, AWorldWithoutBodiesDoesNotStep) {
    app.stepFrames(10);
    EXPECT_EQ(world->getStepCount(), 0u);
    Node* fruit = addNode(Vec2(100, 100));
    fruit->setPhysicsBody(thrownBody(1));
    app.stepFrames(10);
    // One step a frame, counted from the first frame with a body. Taking the body away freezes the
    // count at 10 rather than resetting it.
    EXPECT_EQ(world->getStepCount(), 10u);
    fruit->setPhysicsBody(nullptr);
    EXPECT_EQ(world->getBodyCount(), 0u);
    app.stepFrames(10);
    EXPECT_EQ(world->getStepCount(), 10u);
}

TEST(PhysicsSceneKinds, OnlyScenesMadeWithPhysicsCarryTheWorldTheLoadingScreensAmongThem) {
    testsupport::TestApp app;
    Scene* plain = Scene::create();
    EXPECT_EQ(plain->getPhysicsWorld(), nullptr);
    app.runScene(plain);
    Node* inPlain = Node::create();
    inPlain->setPosition(10, 10);
    plain->addChild(inPlain);
    inPlain->setPhysicsBody(thrownBody(1));
    inPlain->getPhysicsBody()->setVelocity(Vec2(100, 0));
    app.stepFrames(5);
    // A body can be set in a scene without physics, but it gets no world, so its speed moves
    // nothing and the position stays exactly 10.
    EXPECT_EQ(inPlain->getPhysicsBody()->getWorld(), nullptr);
    EXPECT_EQ(inPlain->getPositionX(), 10);

    Scene* made = Scene::createWithPhysics();
    ASSERT_NE(made->getPhysicsWorld(), nullptr);
    EXPECT_NE(made->getPhysicsWorld()->getBox2dWorld(), nullptr);
    EXPECT_EQ(made->getPhysicsWorld()->getGravity(), Vec2(0, 0));

    // The loading screen's scene of a page: the page's thrown body flies in it.
    const auto makePage = [](void*) -> Node* {
        Node* page = Node::create();
        page->setName("page");
        Node* fruit = Node::create();
        fruit->setName("fruit");
        fruit->setPhysicsBody(thrownBody(1));
        fruit->getPhysicsBody()->setVelocity(Vec2(0, 120));
        page->addChild(fruit);
        return page;
    };
    const GameNumber number = static_cast<GameNumber>(9000);
    ASSERT_EQ(PLoader::getLoader(number), nullptr);
    // The loader variable isn't used again: constructing it is what ties the number to makePage,
    // and the check above makes sure the number was free.
    const PLoader loader(number, makePage, nullptr);
    Scene* loaded = Loading::createNextScene(number, nullptr);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->getPhysicsWorld(), nullptr);
    engine::Director::getInstance()->replaceScene(loaded);
    app.stepFrames(1);
    Node* fruit = loaded->getChildByName("page")->getChildByName("fruit");
    EXPECT_EQ(fruit->getPhysicsBody()->getWorld(), loaded->getPhysicsWorld());
    // 30 frames at 120 points per second give 60. The single frame before, which brings the new
    // scene in, must not step the fruit, or it would end at 62.
    app.stepFrames(30);
    EXPECT_NEAR(fruit->getPositionY(), 60, 0.05f);
}

}  // namespace
