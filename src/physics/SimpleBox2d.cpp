/*
 * Wraps a Box2D world whose bodies drive the places and rotations of nodes. A factory makes the
 * world and, where asked, a static boundary: a ring, a rectangle or shapes from a file. Bodies
 * added later are linked with their node in both directions through user data, and update steps
 * the world and copies the body places back to the nodes. Lengths are divided by kPointsPerMetre
 * on the way into Box2D and multiplied by it on the way out.
 */
#include "physics/SimpleBox2d.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <cstdint>

#include "engine/Director.h"
#include "engine/Node.h"
#include "framework/GXBase.h"
#include "physics/GLESDebugDraw.h"
#include "physics/PhysicsLoader.h"
#include "state/GameUtils.h"

namespace {

constexpr float kGravityY = -100.0f;
constexpr int kRingEdges = 16;
// A sixteenth of a full turn in radians, so kRingEdges steps close the circle; the two constants
// must change together.
constexpr float kRingStep = 0.3926991f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
constexpr uint16 kCategory = 1;
constexpr uint16 kMask = 0xFFFF;
constexpr uint16 kGroup = 0;

b2Vec2 toMetres(const engine::Vec2& points) {
    return b2Vec2(points.x / SimpleBox2d::kPointsPerMetre, points.y / SimpleBox2d::kPointsPerMetre);
}

/// A static body at the metres, angle 0, without user data.
b2Body* createStaticBody(b2World* world, const b2Vec2& position) {
    b2BodyDef definition;
    definition.position = position;
    return world->CreateBody(&definition);
}

/// One two-sided edge fixture of density 0.
void addEdge(b2Body* body, const b2Vec2& from, const b2Vec2& to) {
    b2EdgeShape edge;
    // Two-sided edges collide from either face, so the order of the end points does not matter.
    edge.SetTwoSided(from, to);
    // CreateFixture clones the shape, so a local one is enough.
    body->CreateFixture(&edge, 0.0f);
}

/// The node's radius rule: the radius when above 0, else half the content width (points).
float circleRadius(GXBase* node, float radius) {
    return radius > 0.0f ? radius : node->nodeInstance()->getContentSize().width / 2.0f;
}

}  // namespace

SimpleBox2d* SimpleBox2d::creatSimpleBox2d(const engine::Vec2& centre, float radius) {
    auto* wrapper = new SimpleBox2d();
    wrapper->initGroup(centre, radius);
    return wrapper;
}

SimpleBox2d* SimpleBox2d::creatSimpleBox2d(const engine::Rect& area, bool withGround, float rotation) {
    auto* wrapper = new SimpleBox2d();
    // Set before init, because the ground's corners are turned by rotation_ while it is built.
    wrapper->rotation_ = rotation;
    wrapper->init(area, withGround);
    return wrapper;
}

SimpleBox2d* SimpleBox2d::creatSimpleBox2d(GXBase* node, const char* shapeFile, const char* shapeName) {
    auto* wrapper = new SimpleBox2d();
    wrapper->init(node, shapeFile, shapeName);
    return wrapper;
}

SimpleBox2d::~SimpleBox2d() {
    PhysicsLoader::getInstance()->reset();
    // Deleting the world frees its bodies and fixtures, so body pointers still held in node user
    // data are invalid afterwards.
    delete world_;
    world_ = nullptr;
    delete debugDraw_;
}

void SimpleBox2d::initBox2dWorld() {
    world_ = new b2World(b2Vec2(0.0f, kGravityY));
    world_->SetAllowSleeping(true);
    world_->SetContinuousPhysics(true);
}

void SimpleBox2d::init(const engine::Rect& area, bool withGround) {
    initBox2dWorld();
    if (withGround) initGroup(area);
}

void SimpleBox2d::init(GXBase* node, const char* shapeFile, const char* shapeName) {
    initBox2dWorld();
    initGroup(node, shapeFile, shapeName);
}

void SimpleBox2d::initGroup(const engine::Vec2& centre, float radius) {
    // This overload makes the world itself; the other two rely on init having done so.
    initBox2dWorld();
    // The body sits at the origin with angle 0, so the fixtures' local coordinates equal world
    // metres.
    groundBody_ = createStaticBody(world_, b2Vec2_zero);
    const b2Vec2 c = toMetres(centre);
    const float r = radius / kPointsPerMetre;
    b2Vec2 ring[kRingEdges];
    for (int k = 0; k < kRingEdges; ++k) {
        const float angle = static_cast<float>(k) * kRingStep;
        ring[k] = b2Vec2(c.x + r * std::cos(angle), c.y + r * std::sin(angle));
    }
    // The modulo joins the last point to the first: edge 15 runs from ring[15] to ring[0].
    for (int k = 0; k < kRingEdges; ++k) addEdge(groundBody_, ring[k], ring[(k + 1) % kRingEdges]);
}

void SimpleBox2d::initGroup(const engine::Rect& area) {
    engine::Rect ground = area;
    // An all-zero rectangle selects the visible screen area.
    if (ground.equals(engine::Rect::ZERO)) {
        const engine::Director* director = engine::Director::getInstance();
        ground = engine::Rect(director->getVisibleOrigin(), director->getVisibleSize());
    }
    const engine::Vec2 centre(ground.getMidX(), ground.getMidY());
    engine::Vec2 corners[4] = {{ground.getMinX(), ground.getMinY()},
                               {ground.getMaxX(), ground.getMinY()},
                               {ground.getMaxX(), ground.getMaxY()},
                               {ground.getMinX(), ground.getMaxY()}};
    for (engine::Vec2& corner : corners) GameUtils::GetRotatePos(corner, centre, -rotation_, corner);
    groundBody_ = createStaticBody(world_, b2Vec2_zero);
    const b2Vec2 bottomLeft = toMetres(corners[0]), bottomRight = toMetres(corners[1]);
    const b2Vec2 topRight = toMetres(corners[2]), topLeft = toMetres(corners[3]);
    addEdge(groundBody_, bottomLeft, bottomRight);
    addEdge(groundBody_, bottomLeft, topLeft);
    addEdge(groundBody_, topLeft, topRight);
    addEdge(groundBody_, bottomRight, topRight);
}

void SimpleBox2d::initGroup(GXBase* node, const char* shapeFile, const char* shapeName) {
    // Only the node points to the body here; the body's own user data stays 0, so update does not
    // move this node.
    groundBody_ = createStaticBody(world_, toMetres(node->getPositionWorld()));
    node->nodeInstance()->setUserData(groundBody_);
    PhysicsLoader* loader = PhysicsLoader::getInstance();
    loader->addShapesWithFile(shapeFile);
    loader->addFixturesToBody(groundBody_, shapeName, kCategory, kMask, kGroup);
}

b2Body* SimpleBox2d::createNodeBody(GXBase* node, const engine::Vec2& offset, float angle, b2BodyType type) {
    b2BodyDef definition;
    definition.type = type;
    // Because update puts the node at the body's position, a non-zero offset shifts the node
    // itself on the next update, not just its fixture.
    definition.position = toMetres(node->getPositionWorld() + offset);
    definition.angle = angle;
    // Stored as a GXBase pointer because update casts it back to that type; the node must stay
    // alive as long as the body refers to it.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(node);
    b2Body* body = world_->CreateBody(&definition);
    node->nodeInstance()->setUserData(body);
    return body;
}

b2Body* SimpleBox2d::addBoxBody(GXBase* node, float angle, bool sensor) {
    b2Body* body = createNodeBody(node, engine::Vec2::ZERO, angle);
    const engine::Size size = node->nodeInstance()->getContentSize();
    b2PolygonShape box;
    // SetAsBox takes half extents and centres the box on the body origin, so it covers the picture
    // only when the node's anchor is its middle.
    box.SetAsBox(size.width / 2.0f / kPointsPerMetre, size.height / 2.0f / kPointsPerMetre);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1.0f;
    fixture.friction = 0.3f;
    fixture.restitution = 0.0f;
    fixture.isSensor = sensor;
    body->CreateFixture(&fixture);
    return body;
}

void SimpleBox2d::addCircleFixture(b2Body* body, GXBase* node, float radius, float density, float friction,
                                   float restitution) {
    b2CircleShape circle;
    // A radius of 0 or less falls back to the content width: 80 points wide gives a radius of 40
    // points.
    circle.m_radius = circleRadius(node, radius) / kPointsPerMetre;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    body->CreateFixture(&fixture);
}

b2Body* SimpleBox2d::addCircleBody(GXBase* node, float radius, const engine::Vec2& offset) {
    b2Body* body = createNodeBody(node, offset, 0.0f);
    addCircleFixture(body, node, radius, 1.0f, 1.0f, 0.0f);
    return body;
}

b2Body* SimpleBox2d::addCircleBody(GXBase* node, float density, float friction, float restitution, float radius,
                                   float linearDamping, float angularDamping, float angle) {
    // The angle is negated here and again in update: 0.5 gives a body angle of -0.5 and a node
    // rotation of about 28.6 degrees, whereas 0.5 in addBoxBody ends at about -28.6.
    b2Body* body = createNodeBody(node, engine::Vec2::ZERO, -angle);
    body->SetLinearDamping(linearDamping);
    body->SetAngularDamping(angularDamping);
    addCircleFixture(body, node, radius, density, friction, restitution);
    return body;
}

b2Body* SimpleBox2d::addBodyByPlist(GXBase* node, b2BodyType type, const char* shapeFile, const char* shapeName,
                                    float angle) {
    b2Body* body = createNodeBody(node, engine::Vec2::ZERO, angle, type);
    PhysicsLoader* loader = PhysicsLoader::getInstance();
    loader->addShapesWithFile(shapeFile);
    loader->addFixturesToBody(body, shapeName, kCategory, kMask, kGroup);
    // Since update places and turns the node at the body origin, the anchor has to be the picture
    // point that matches this origin.
    node->nodeInstance()->setAnchorPoint(loader->getAnchorPointForShape(shapeName));
    return body;
}

void SimpleBox2d::update(float deltaTime) {
    if (!world_) return;
    world_->Step(deltaTime, kVelocityIterations, kPositionIterations);
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        const uintptr_t userData = body->GetUserData().pointer;
        // Bodies without a node, such as the ground, are passed over, and so are disabled ones,
        // whose nodes keep their last place.
        if (!userData || !body->IsEnabled()) continue;
        engine::Node* node = reinterpret_cast<GXBase*>(userData)->nodeInstance();
        const b2Vec2& metres = body->GetPosition();
        const engine::Vec2 world(metres.x * kPointsPerMetre, metres.y * kPointsPerMetre);
        const engine::Node* parent = node->getParent();
        // Body positions are in world space, while a node's position is relative to its parent.
        node->setPosition(parent ? parent->convertToNodeSpace(world) : world);
        node->setRotation(-body->GetAngle() * kDegreesPerRadian);
    }
}

void SimpleBox2d::setBox2dGravity(const b2Vec2& gravity) {
    // Bodies already asleep do not react to the new gravity until something wakes them.
    if (world_) world_->SetGravity(gravity);
}

void SimpleBox2d::setWorldAllowSleeping(bool allowed) {
    // Switching sleeping off also wakes the bodies that are asleep.
    if (world_) world_->SetAllowSleeping(allowed);
}

void SimpleBox2d::draw(engine::Renderer* /*renderer*/, engine::Node* /*node*/) {}
