/*
 * Checks the wrapper that keeps a Box2D world, ties its bodies to sprites and moves the sprites
 * after each step. Sprites sit in a parent away from the origin, so a mix-up between a node's own
 * position and its world position shows up as a wrong number. Each test makes its own wrapper,
 * adds a ground or bodies, and compares the Box2D side in metres with the node side in points, at
 * 32 points to the metre. The last test also covers shapes read from a file and the shared cache
 * they are kept in.
 */
#include <cmath>
#include <cstdint>
#include <memory>

#include "PhysicsSupportFixture.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "framework/GXSprite.h"
#include "physics/SimpleBox2d.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;
using physicstest::fixturesOf;

namespace {

/// A running scene with a parent layer away from the origin, for nodes whose world position differs from
/// their own.
class Wrapper : public physicstest::PhysicsTest {
protected:
    void SetUp() override {
        parent = engine::Node::create();
        parent->setPosition(100, 50);
        app.runInNewScene(parent);
    }

    /// A framework sprite of the size at the world point, in the parent.
    GXSprite* sprite(const Size& size, const Vec2& at) {
        GXSprite* node = GXSprite::create();
        node->setContentSize(size);
        // Subtracting the parent's position is enough to get from world to parent coordinates
        // because the parent is neither scaled nor turned.
        node->setPosition(at - parent->getPosition());
        parent->addChild(node);
        return node;
    }

    Vec2 worldOf(const engine::Node* node) const { return parent->convertToWorldSpace(node->getPosition()); }

    engine::Node* parent = nullptr;
};

struct Edge {
    b2Vec2 from, to;
};

/// The edges of the ground, in the order they were added.
std::vector<Edge> edgesOf(b2Body* ground) {
    std::vector<Edge> edges;
    for (b2Fixture* fixture : fixturesOf(ground)) {
        // The cast is unchecked, so this may only be given a ground built purely from edge shapes.
        const auto* edge = static_cast<const b2EdgeShape*>(fixture->GetShape());
        edges.push_back({edge->m_vertex1, edge->m_vertex2});
    }
    return edges;
}

void expectNear(const b2Vec2& actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-4f);
    EXPECT_NEAR(actual.y, y, 1e-4f);
}

}  // namespace

TEST_F(Wrapper, UpdatePutsEnabledBodiesNodesOnTheirBodies) {
    // The second argument asks for a ground, and false leaves it null. The caller owns the
    // returned wrapper.
    std::unique_ptr<SimpleBox2d> wrapper(SimpleBox2d::creatSimpleBox2d(Rect::ZERO, false, 0));
    ASSERT_NE(wrapper->getWorld(), nullptr);
    EXPECT_EQ(wrapper->getBodyGround(), nullptr);
    // Without gravity the update leaves the bodies where SetTransform puts them, so the expected
    // values are exact conversions.
    wrapper->setBox2dGravity(b2Vec2(0, 0));
    GXSprite* moved = sprite(Size(64, 32), Vec2(160, 96));
    GXSprite* disabled = sprite(Size(64, 32), Vec2(320, 96));
    b2Body* body = wrapper->addBoxBody(moved, 0.0f, false);
    b2Body* off = wrapper->addBoxBody(disabled, 0.0f, false);
    EXPECT_EQ(body->GetUserData().pointer, reinterpret_cast<uintptr_t>(static_cast<GXBase*>(moved)));
    EXPECT_EQ(moved->getUserData(), body);
    // The world point (160, 96) divided by 32. The parent's offset of (100, 50) must not be lost,
    // or the body would stand at the node's own (60, 46).
    expectNear(body->GetPosition(), 5, 3);

    body->SetTransform(b2Vec2(1, 2), 0.5f);
    off->SetTransform(b2Vec2(1, 2), 0.5f);
    // Both bodies get the same transform and only this one is disabled, so the difference after
    // the update comes from the enabled flag alone.
    off->SetEnabled(false);
    wrapper->update(testsupport::TestApp::kFrameTime);
    EXPECT_NEAR(worldOf(moved).x, 32, 1e-3f);
    EXPECT_NEAR(worldOf(moved).y, 64, 1e-3f);
    // 0.5 rad counter-clockwise is about 28.65 degrees, negative because a node's rotation counts
    // clockwise.
    EXPECT_NEAR(moved->getRotation(), -28.64789f, 1e-3f);
    EXPECT_EQ(worldOf(disabled), Vec2(320, 96)) << "a disabled body's node stays";
    EXPECT_EQ(disabled->getRotation(), 0.0f);
}

TEST_F(Wrapper, RectangularGroundsRunAlongTheTurnedArea) {
    const engine::Director* director = engine::Director::getInstance();
    const Rect visible(director->getVisibleOrigin(), director->getVisibleSize());
    const float l = visible.getMinX() / 32, r = visible.getMaxX() / 32, b = visible.getMinY() / 32,
                t = visible.getMaxY() / 32;
    const struct {
        const char* name;
        Rect area;
        float rotation;
        // The order in which the ground adds its edges, named for their place before the turn. In
        // the turned case the bottom edge runs vertically at x = 25, from y = 75 down to -25.
        Edge bottom, left, top, right;
    } cases[] = {
        {"zero rectangle: the visible screen",
         Rect::ZERO,
         0,
         {{l, b}, {r, b}},
         {{l, b}, {l, t}},
         {{l, t}, {r, t}},
         {{r, b}, {r, t}}},
        // 100 x 50 about its centre (50, 25) turned by -90 degrees: (0, 0) goes to (25, 75).
        {"rotation 90",
         Rect(0, 0, 100, 50),
         90,
         {{25 / 32.f, 75 / 32.f}, {25 / 32.f, -25 / 32.f}},
         {{25 / 32.f, 75 / 32.f}, {75 / 32.f, 75 / 32.f}},
         {{75 / 32.f, 75 / 32.f}, {75 / 32.f, -25 / 32.f}},
         {{25 / 32.f, -25 / 32.f}, {75 / 32.f, -25 / 32.f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new wrapper for each case, so the ground holds the edges of one area only.
        std::unique_ptr<SimpleBox2d> wrapper(SimpleBox2d::creatSimpleBox2d(c.area, true, c.rotation));
        b2Body* ground = wrapper->getBodyGround();
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(ground->GetType(), b2_staticBody);
        const std::vector<Edge> edges = edgesOf(ground);
        ASSERT_EQ(edges.size(), 4u);
        const Edge* expected[] = {&c.bottom, &c.left, &c.top, &c.right};
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            expectNear(edges[i].from, expected[i]->from.x, expected[i]->from.y);
            expectNear(edges[i].to, expected[i]->to.x, expected[i]->to.y);
        }
    }
}

TEST_F(Wrapper, TheCircularGroundClosesOnItsFirstPoint) {
    // The centre becomes (10, 5) and the radius 2 m, so the first point is (12, 5).
    std::unique_ptr<SimpleBox2d> wrapper(SimpleBox2d::creatSimpleBox2d(Vec2(320, 160), 64));
    const std::vector<Edge> edges = edgesOf(wrapper->getBodyGround());
    ASSERT_EQ(edges.size(), 16u);
    EXPECT_EQ(edges.front().from, b2Vec2(12, 5));
    // Compared exactly, not within a tolerance: the last edge must end on the first point itself.
    // Working that point out again from a full turn could round differently and leave a gap.
    EXPECT_EQ(edges.back().to, b2Vec2(12, 5)) << "exactly (c.x + r, c.y) / 32";
    // Stops one edge early because the last edge has no successor; its end was checked above.
    for (size_t k = 0; k + 1 < edges.size(); ++k) {
        EXPECT_EQ(edges[k].to, edges[k + 1].from);
        EXPECT_NEAR(b2Distance(edges[k].to, b2Vec2(10, 5)), 2.0f, 1e-5f);
    }
}

TEST_F(Wrapper, CircleBodiesTakeHalfTheWidthForNoRadius) {
    std::unique_ptr<SimpleBox2d> wrapper(SimpleBox2d::creatSimpleBox2d(Rect::ZERO, false, 0));
    const struct {
        float radius;
        // A radius of zero or less falls back to half the width: 48 / 2 / 32 = 0.75, with the
        // height of 20 left out. A radius of 16 points gives 0.5.
        float metres;
    } cases[] = {{0, 0.75f}, {-5, 0.75f}, {16, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        b2Body* body = wrapper->addCircleBody(sprite(Size(48, 20), Vec2(64, 64)), c.radius, Vec2(32, -32));
        // The offset is added in points before the conversion: (64 + 32, 64 - 32) / 32 = (3, 1).
        expectNear(body->GetPosition(), 3, 1);
        EXPECT_FLOAT_EQ(fixturesOf(body).at(0)->GetShape()->m_radius, c.metres);
        EXPECT_FLOAT_EQ(fixturesOf(body).at(0)->GetFriction(), 1.0f);
    }

    // The fifth argument is the radius, zero again, so this overload must also fall back to half
    // the width.
    b2Body* damped = wrapper->addCircleBody(sprite(Size(48, 20), Vec2(64, 64)), 2, 0.5f, 0.25f, 0, 0.3f, 0.4f, 30);
    EXPECT_FLOAT_EQ(damped->GetAngle(), -30.0f) << "negated, not converted to radians";
    EXPECT_FLOAT_EQ(damped->GetLinearDamping(), 0.3f);
    EXPECT_FLOAT_EQ(damped->GetAngularDamping(), 0.4f);
    const b2Fixture* fixture = fixturesOf(damped).at(0);
    EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius, 0.75f);
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 2.0f);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.25f);
}

TEST_F(Wrapper, ASensorBoxFallsThroughTheGroundASolidOneRestsOn) {
    std::unique_ptr<SimpleBox2d> wrapper(SimpleBox2d::creatSimpleBox2d(Rect(0, 0, 640, 320), true, 0));
    // The two boxes stand 160 points apart, so neither can touch the other as they fall.
    GXSprite* solid = sprite(Size(32, 32), Vec2(160, 100));
    GXSprite* sensor = sprite(Size(32, 32), Vec2(320, 100));
    wrapper->addBoxBody(solid, 0.0f, false);
    wrapper->addBoxBody(sensor, 0.0f, true);
    for (int frame = 0; frame < 60; ++frame) wrapper->update(testsupport::TestApp::kFrameTime);
    // The ground's bottom edge is at y = 0 and the box is 32 points high, so its centre rests at
    // 16. The tolerance of 1 point allows for the small gap or overlap Box2D leaves between
    // touching shapes.
    EXPECT_NEAR(worldOf(solid).y, 16, 1.0f) << "resting on the bottom edge";
    // A sensor reports overlaps but is never pushed back, so it falls on past the edge.
    EXPECT_LT(worldOf(sensor).y, -100);
}

TEST_F(Wrapper, ShapeFileBodiesAndGroundsTakeTheNamedShape) {
    const std::string file = load(
        testsupport::ShapeFileWriter()
            .body("pan", Vec2(0.3f, 0.6f))
            .polygons({{{0, 0}, {64, 0}, {64, 64}, {0, 64}}}, testsupport::ShapeMaterial{1, 0.2, 0, false, 8, 2, -1}));
    GXSprite* base = sprite(Size(64, 64), Vec2(320, 64));
    // Held by a raw pointer because the test deletes the wrapper itself partway through and then
    // looks at what is left.
    auto* wrapper = SimpleBox2d::creatSimpleBox2d(base, file.c_str(), "pan");
    b2Body* ground = wrapper->getBodyGround();
    EXPECT_EQ(ground->GetType(), b2_staticBody);
    expectNear(ground->GetPosition(), 10, 2);
    // The link runs one way here: the node knows the ground, but the ground doesn't know the node.
    // The update relies on this to leave the node in place.
    EXPECT_EQ(ground->GetUserData().pointer, 0u);
    EXPECT_EQ(base->getUserData(), ground);
    EXPECT_EQ(base->getAnchorPoint(), Vec2(0.5f, 0.5f)) << "the ground's node keeps its anchor";

    GXSprite* pan = sprite(Size(64, 64), Vec2(64, 96));
    b2Body* body = wrapper->addBodyByPlist(pan, b2_dynamicBody, file.c_str(), "pan", 0.25f);
    expectNear(body->GetPosition(), 2, 3);
    EXPECT_FLOAT_EQ(body->GetAngle(), 0.25f);
    EXPECT_EQ(pan->getUserData(), body);
    // Unlike the ground's node, this one takes the anchor stored with the shape, so that the
    // picture lines up with the body's origin.
    EXPECT_EQ(pan->getAnchorPoint(), Vec2(0.3f, 0.6f));
    ASSERT_EQ(fixturesOf(body).size(), 1u);
    // Category 1 and mask 0xFFFF are also Box2D's own defaults, so the body can collide with other
    // default bodies.
    EXPECT_EQ(fixturesOf(body)[0]->GetFilterData().categoryBits, 1);
    EXPECT_EQ(fixturesOf(body)[0]->GetFilterData().maskBits, 0xFFFF);

    wrapper->update(testsupport::TestApp::kFrameTime);
    EXPECT_EQ(worldOf(base), Vec2(320, 64)) << "a body without user data leaves its node alone";
    delete wrapper;
    // Asking for a shape that is gone is expected to log, so the output is silenced for this call
    // and switched back on right after.
    engine::setLogToStderr(false);
    // This body is made by the fixture and not by the deleted wrapper. An empty fixture list
    // therefore means the named shape is no longer in the cache.
    b2Body* later = newBody();
    loader->addFixturesToBody(later, "pan", 1, 0xFFFF, 0);
    engine::setLogToStderr(true);
    EXPECT_TRUE(fixturesOf(later).empty()) << "deleting the wrapper drops every cached shape";
}
