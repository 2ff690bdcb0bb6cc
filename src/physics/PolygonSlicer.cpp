/*
 * Cuts the bodies of a Box2D world along a finger's stroke and replaces each cut body, with its
 * picture layer, by two. A move sets a line from the previous touch point to the current one, and
 * testRayCast notes where the stroke enters and leaves a body; a layer with both points goes to
 * sliceBody. That sorts the fixtures into two lists of definitions, destroys the old body and
 * builds one from each list. The two point maps serve one stroke and hold retained layers. update
 * steps the world and moves the layers after their bodies.
 */
#include "physics/PolygonSlicer.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Common.h"
#include "engine/Touch.h"
#include "engine/nodes/MotionStreak.h"
#include "framework/GXLayer.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "physics/RayCastClosestCallback.h"
#include "physics/SimpleBox2d.h"
#include "physics/SpritePolygonEx.h"

namespace {
constexpr float kPointsPerMetre = SimpleBox2d::kPointsPerMetre;
constexpr int kMaxPolygonPoints = 8;
/// Squared spacing (m^2) below which two points of a piece count as one.
constexpr float kMinPointSpacingSquared = 0.0025f;
/// Area (m^2) a piece's hull must exceed; below it Box2D cannot find a centroid.
constexpr float kMinPolygonArea = 1.0e-4f;
/// Force per unit of mass that pushes each new piece along the cut.
constexpr float kPushPerMass = 500.0f;
/// The least mass of a piece a cut may leave.
constexpr float kMinPieceMass = 0.5f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
constexpr float kDegreesPerRadian = 57.29578f;

b2Vec2 toMetres(const engine::Vec2& points) { return b2Vec2(points.x / kPointsPerMetre, points.y / kPointsPerMetre); }

engine::Vec2 toPoints(const b2Vec2& metres) {
    return engine::Vec2(metres.x * kPointsPerMetre, metres.y * kPointsPerMetre);
}

float detOf(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    return PolygonSlicer::det(a.x, a.y, b.x, b.y, c.x, c.y);
}

/// Places the node at the world point (points) in its parent's space, turned by minus the angle (radians).
void placeNode(engine::Node* node, const b2Vec2& position, float angle) {
    const engine::Vec2 world = toPoints(position);
    const engine::Node* parent = node->getParent();
    node->setPosition(parent ? parent->convertToNodeSpace(world) : world);
    // Box2D angles grow anticlockwise in radians, node rotation clockwise in degrees: 0.5 rad
    // becomes about -28.65 degrees.
    node->setRotation(-angle * kDegreesPerRadian);
}

/// Twice the signed area of the convex hull of the points (monotone chain, collinear points dropped), and
/// the number of hull points.
std::pair<int, float> hullOf(std::vector<b2Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<b2Vec2> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && b2Cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && b2Cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The walk back ends on the starting point, which is then in the list twice, so one is taken
    // off.
    const int count = k > 1 ? static_cast<int>(k) - 1 : static_cast<int>(k);
    float doubleArea = 0.0f;
    for (int i = 0; i < count; ++i) doubleArea += b2Cross(hull[i], hull[(i + 1) % count]);
    return {count, doubleArea};
}

/// The fixture's material without shape or user data.
b2FixtureDef modelOf(const b2Fixture* fixture) {
    b2FixtureDef model;
    model.density = fixture->GetDensity();
    model.friction = fixture->GetFriction();
    model.restitution = fixture->GetRestitution();
    model.isSensor = fixture->IsSensor();
    model.filter = fixture->GetFilterData();
    return model;
}

/// The picture file of a piece layer's first child.
std::string pictureOf(GXLayer* layer) {
    const std::vector<engine::Node*>& children = layer->getChildren();
    if (children.empty()) return "";
    if (auto* polygon = dynamic_cast<SpritePolygonEx*>(children.front())) return polygon->getSpriteFileName();
    if (auto* sprite = dynamic_cast<GXSprite*>(children.front())) return sprite->getSpriteFileName();
    return "";
}
}  // namespace

PolygonSlicer::PolygonSlicer(Host host) : host_(std::move(host)) {}

PolygonSlicer::~PolygonSlicer() {
    clearMaps();
    clearDefinitions();
}

bool PolygonSlicer::onSceneTouchAble(engine::Node* /*node*/, GXTouchEvent* event) {
    const engine::Vec2 location = event && event->touch ? event->touch->getLocation() : engine::Vec2::ZERO;
    // Start and end coincide, so no ray is cast until the first move. This must come before
    // resetTrail, which puts the trail at endPoint_.
    setLine(location, location);
    clearMaps();
    resetTrail();
    touched_ = true;
    return true;
}

bool PolygonSlicer::onSceneWillMoveTo(engine::Node* /*node*/, GXTouchEvent* event) {
    if (!event || !event->touch) return false;
    setLine(event->touch->getPreviousLocation(), event->touch->getLocation());
    if (host_.trail) {
        const engine::Node* parent = host_.trail->getParent();
        host_.trail->setPosition(parent ? parent->convertToNodeSpace(endPoint_) : endPoint_);
    }
    testRayCast();
    return false;
}

void PolygonSlicer::onSceneTouchEnd(engine::Node* /*node*/, GXTouchEvent* /*event*/) {
    setLine(engine::Vec2::ZERO, engine::Vec2::ZERO);
    clearMaps();
    resetTrail();
}

void PolygonSlicer::setLine(const engine::Vec2& start, const engine::Vec2& end) {
    startPoint_ = start;
    endPoint_ = end;
}

// Notes entry and exit, then cuts. A stroke from A (outside) to B (inside) to C (outside) takes
// two moves: the first records A as entry, while its reverse ray starts inside and records
// nothing; the second records C as exit, and the body is cut along the line from A to C.
void PolygonSlicer::testRayCast() {
    const b2Vec2 start = toMetres(startPoint_);
    const b2Vec2 end = toMetres(endPoint_);
    // Box2D refuses a ray of zero length.
    if (!host_.world || (end - start).LengthSquared() <= 0.0f) return;

    RayCastClosestCallback forward;
    host_.world->RayCast(&forward, start, end);
    if (forward.m_hit) {
        Common::sound.play(host_.hitSound);
        b2Body* body = forward.m_fixture->GetBody();
        GXLayer* layer = pieceLayerOf(body);
        // The ray's start is stored, not the hit on the outline; sliceFixture finds the outline
        // itself. A start inside the body is no entry, even if the ray meets another fixture of
        // the same body.
        if (layer && !containsPoint(body, start)) enter(entryPoints_, layer, start);
    } else {
        Common::sound.play(host_.missSound);
    }

    RayCastClosestCallback reverse;
    host_.world->RayCast(&reverse, end, start);
    if (reverse.m_hit) {
        b2Body* body = reverse.m_fixture->GetBody();
        GXLayer* layer = pieceLayerOf(body);
        if (layer && !containsPoint(body, end) && hasEntry(layer) && !hasExit(layer)) enter(exitPoints_, layer, end);
    }

    // The layers to cut stay retained until they have left both maps: a new piece may otherwise be given the
    // address of a freed one while it is still a key.
    std::vector<std::pair<GXLayer*, b2Vec2>> cuts(exitPoints_.begin(), exitPoints_.end());
    for (auto& cut : cuts) cut.first->retain();
    bool sliced = false;
    for (const auto& [layer, exit] : cuts) {
        auto* body = static_cast<b2Body*>(layer->getUserData());
        const auto entry = entryPoints_.find(layer);
        if (!body || entry == entryPoints_.end()) continue;
        // sliceBody stands on the left of || so that it runs for each cut; the other way round,
        // the first success would skip the rest.
        sliced = sliceBody(body, entry->second, exit) || sliced;
    }
    // Asked after all cuts of the move; with completionPieceCount 5, the call comes once there are
    // six children.
    if (sliced && host_.pieceContainer && host_.pieceContainer->getChildrenCount() > host_.completionPieceCount &&
        host_.onComplete)
        host_.onComplete();
    // Runs for refused cuts too, so the stroke must enter such a body again before another try.
    // Looping over the copy lets the maps shrink meanwhile.
    for (const auto& cut : cuts) {
        forget(entryPoints_, cut.first);
        forget(exitPoints_, cut.first);
        cut.first->release();
    }
}

// entry and exit are world points in metres. Must not run inside the world's Step, when Box2D
// refuses to create or destroy bodies.
bool PolygonSlicer::sliceBody(b2Body* body, b2Vec2 entry, b2Vec2 exit) {
    clearDefinitions();
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        sliceFixture(fixture, entry, exit);
    // Only a cut that leaves two pieces heavy enough to stay is made. Dropping a light side would eat the food
    // away: a piece under twice the limit would vanish whole when cut, strokes across the board cut every
    // piece on their way, and the food could run out before enough pieces exist to finish.
    if (massOf(sideOneDefinitions_) < kMinPieceMass || massOf(sideTwoDefinitions_) < kMinPieceMass) {
        clearDefinitions();
        return false;
    }

    // Picture, position and angle have to be read before the body and its layer go. The
    // definitions own separate shapes, so DestroyBody does not touch them.
    GXLayer* layer = pieceLayerOf(body);
    const std::string picture = layer ? pictureOf(layer) : "";
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = body->GetPosition();
    definition.angle = body->GetAngle();
    host_.world->DestroyBody(body);
    if (layer) layer->removeFromParent();

    b2Vec2 direction = exit - entry;
    direction.Normalize();  // leaves a vector shorter than Box2D's epsilon as it is
    // Both pieces start at the old body's position and angle; their vertices are in its local
    // space, so they appear where that part of the body was.
    createSide(sideOneDefinitions_, picture, &definition, direction);
    createSide(sideTwoDefinitions_, picture, &definition, direction);
    clearDefinitions();
    return true;
}

void PolygonSlicer::createSide(std::vector<b2FixtureDef*>& definitions, const std::string& picture,
                               b2BodyDef* definition, const b2Vec2& direction) {
    b2Body* body = createNewBodyAndSprite(definitions, picture, definition);
    body->SetAwake(true);
    // Scaling by mass gives heavy and light pieces the same acceleration, 500 m/s^2 along the cut:
    // a step of 1/60 s adds about 8.3 m/s. Pushing at the centre of mass adds no spin.
    body->ApplyForce(body->GetMass() * kPushPerMass * direction, body->GetWorldCenter(), true);
}

float PolygonSlicer::massOf(const std::vector<b2FixtureDef*>& definitions) {
    if (definitions.empty()) return 0.0f;
    float mass = 0.0f;
    for (const b2FixtureDef* definition : definitions) {
        b2MassData data;
        definition->shape->ComputeMass(&data, definition->density);
        mass += data.mass;
    }
    // Box2D gives a dynamic body without mass a mass of 1.
    return mass > 0.0f ? mass : 1.0f;
}

void PolygonSlicer::sliceFixture(b2Fixture* fixture, b2Vec2 entry, b2Vec2 exit) {
    if (fixture->GetType() != b2Shape::e_polygon) return;
    const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
    const b2Body* body = fixture->GetBody();
    const b2Transform& transform = body->GetTransform();
    const b2FixtureDef model = modelOf(fixture);
    const std::vector<b2Vec2> points(polygon->m_vertices, polygon->m_vertices + polygon->m_count);

    b2RayCastInput input{entry, exit, 1.0f};
    b2RayCastOutput forward;
    // A polygon the line misses stays whole and joins the side its first vertex lies on: left of
    // the direction from entry to exit is side one.
    if (!polygon->RayCast(&forward, input, transform, 0)) {
        b2FixtureDef* whole = createSliceFixture(points.data(), static_cast<int>(points.size()), model);
        if (!whole) return;
        const bool sideOne = detOf(b2MulT(transform, entry), b2MulT(transform, exit), points.front()) > 0.0f;
        (sideOne ? sideOneDefinitions_ : sideTwoDefinitions_).push_back(whole);
        return;
    }
    b2RayCastOutput backward;
    input = b2RayCastInput{exit, entry, 1.0f};
    if (!polygon->RayCast(&backward, input, transform, 0)) backward.fraction = 1.0f;
    // The fractions run from opposite ends. Entry (0, 0), exit (4, 0) and a polygon from x = 1 to
    // 3 give 0.25 both times, hence (1, 0) and (3, 0) in the world, which are then turned into the
    // body's local space.
    const b2Vec2 enter = b2MulT(transform, entry + forward.fraction * (exit - entry));
    const b2Vec2 leave = b2MulT(transform, exit + backward.fraction * (entry - exit));

    // Both sides get the two cut points, so they share the cut edge: a square cut across the
    // middle gives two sides of 4 points. Vertices exactly on the line go to side two.
    std::vector<b2Vec2> sideOne{enter, leave};
    std::vector<b2Vec2> sideTwo{enter, leave};
    for (const b2Vec2& point : points) (detOf(enter, leave, point) > 0.0f ? sideOne : sideTwo).push_back(point);

    const std::pair<std::vector<b2Vec2>*, std::vector<b2FixtureDef*>*> sides[] = {
        {&sideOne, &sideOneDefinitions_}, {&sideTwo, &sideTwoDefinitions_}};
    for (const auto& [side, definitions] : sides) {
        std::vector<b2Vec2> ordered = arrageClockwise(*side);
        std::vector<std::vector<b2Vec2>> pieces;
        // An octagon losing one corner leaves 7 vertices and 2 cut points, 9 in all, more than
        // Box2D takes in one polygon.
        if (ordered.size() > kMaxPolygonPoints)
            pieces = spliteToNormalShape(ordered, static_cast<int>(ordered.size()));
        else
            pieces.push_back(std::move(ordered));
        for (std::vector<b2Vec2>& piece : pieces)
            if (b2FixtureDef* made = createSliceFixture(piece, model)) definitions->push_back(made);
    }
}

b2Body* PolygonSlicer::createNewBodyAndSprite(std::vector<b2FixtureDef*>& definitions, const std::string& picture,
                                              b2BodyDef* definition) {
    b2Body* body = host_.world->CreateBody(definition);
    for (const b2FixtureDef* fixture : definitions) body->CreateFixture(fixture);
    // Without a layer the user data stays 0, so pieceLayerOf gives null and strokes cannot cut the
    // body.
    if (picture.empty() || !host_.pieceContainer) return body;
    GXLayer* layer = getNonConvexSprite(picture, body);
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(engine::Vec2::ZERO);
    host_.pieceContainer->addChild(layer);
    layer->setUserData(body);
    // Stored as a GXBase address, because update and pieceLayerOf read it back as one; with
    // several base classes the GXLayer address may differ.
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(static_cast<GXBase*>(layer));
    // Comes after addChild, since placeNode converts into the parent's space.
    placeNode(layer, body->GetPosition(), body->GetAngle());
    return body;
}

GXLayer* PolygonSlicer::getNonConvexSprite(const std::string& picture, b2Body* body) {
    GXLayer* layer = engine::createAutoreleased<GXLayer>();
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->GetType() != b2Shape::e_polygon) continue;
        const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
        std::vector<engine::Vec2> points;
        // Vertices are relative to the body's origin, so with the anchor at (0, 0) the sprites
        // line up once the layer takes the body's position and angle.
        for (int i = 0; i < polygon->m_count; ++i) points.push_back(toPoints(polygon->m_vertices[i]));
        SpritePolygonEx* sprite = SpritePolygonEx::create(picture, points, engine::Rect::ZERO);
        sprite->setAnchorPoint(engine::Vec2::ZERO);
        layer->addChild(sprite);
    }
    return layer;
}

void PolygonSlicer::update(float dt) {
    if (!host_.world) return;
    host_.world->Step(dt, kVelocityIterations, kPositionIterations);
    for (b2Body* body = host_.world->GetBodyList(); body; body = body->GetNext()) {
        const uintptr_t userData = body->GetUserData().pointer;
        if (userData) placeNode(reinterpret_cast<GXBase*>(userData)->nodeInstance(), body->GetPosition(), body->GetAngle());
    }
}

// Twice the signed area of the triangle: positive when the third point lies left of the line from
// the first to the second. (0, 0), (1, 0), (0, 1) gives 1.
float PolygonSlicer::det(float x1, float y1, float x2, float y2, float x3, float y3) {
    return x1 * y2 + x2 * y3 + x3 * y1 - y1 * x2 - y2 * x3 - y3 * x1;
}

// Orders the points of a convex outline around it. After sorting by falling x, points above the
// line between the outermost two are appended and the others put in front: (1, 0), (0, 1), (0,
// -1), (-1, 0) becomes (0, -1), (1, 0), (0, 1), (-1, 0).
std::vector<b2Vec2> PolygonSlicer::arrageClockwise(const std::vector<b2Vec2>& points) {
    if (points.size() < 2) return points;
    std::vector<b2Vec2> sorted = points;
    std::stable_sort(sorted.begin(), sorted.end(), [](const b2Vec2& a, const b2Vec2& b) { return a.x > b.x; });
    const b2Vec2 right = sorted.front();
    const b2Vec2 left = sorted.back();
    std::vector<b2Vec2> result{right};
    for (size_t i = 1; i + 1 < sorted.size(); ++i) {
        if (detOf(right, left, sorted[i]) < 0.0f)
            result.push_back(sorted[i]);
        else
            result.insert(result.begin(), sorted[i]);
    }
    result.push_back(left);
    return result;
}

// Cuts an ordered outline into pieces that share end points. For 9 points there are two pieces and
// the share is 4: the first takes points 0 to 4, the second starts with 4, takes 5 to 8 and closes
// with 0. Up to 8 points give an empty result, so the caller keeps such an outline itself.
std::vector<std::vector<b2Vec2>> PolygonSlicer::spliteToNormalShape(std::vector<b2Vec2> points, int count) {
    std::vector<std::vector<b2Vec2>> pieces;
    if (count <= kMaxPolygonPoints || points.empty()) return pieces;
    const int pieceCount = (count - 1) / kMaxPolygonPoints + 1;
    const size_t share = static_cast<size_t>(count / pieceCount);
    size_t next = 0;
    for (int p = 0; p < pieceCount; ++p) {
        std::vector<b2Vec2> piece;
        if (p > 0) piece.push_back(pieces.back().back());
        const bool last = p == pieceCount - 1;
        const size_t take = last ? points.size() - next : std::min(share + (p == 0 ? 1 : 0), points.size() - next);
        piece.insert(piece.end(), points.begin() + static_cast<long>(next), points.begin() + static_cast<long>(next + take));
        next += take;
        if (last) piece.push_back(pieces.front().front());
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

b2FixtureDef* PolygonSlicer::createSliceFixture(std::vector<b2Vec2>& points, const b2FixtureDef& model) {
    points = arrageClockwise(points);
    const int count = std::min(static_cast<int>(points.size()), kMaxPolygonPoints);
    return createSliceFixture(points.data(), count, model);
}

// Null when the points make no usable polygon. Otherwise the caller owns definition and shape and
// frees both with freeSliceFixture; CreateFixture clones the shape, so that may follow at once.
b2FixtureDef* PolygonSlicer::createSliceFixture(const b2Vec2* points, int count, const b2FixtureDef& model) {
    if (!checkCanCreatePolygon(points, count)) return nullptr;
    auto* shape = new b2PolygonShape;
    shape->Set(points, std::min(count, kMaxPolygonPoints));
    auto* definition = new b2FixtureDef(model);
    definition->shape = shape;
    definition->userData.pointer = 0;
    return definition;
}

void PolygonSlicer::freeSliceFixture(b2FixtureDef* definition) {
    if (!definition) return;
    delete static_cast<const b2PolygonShape*>(definition->shape);
    delete definition;
}

bool PolygonSlicer::checkCanCreatePolygon(const b2Vec2* points, int count) {
    if (!points || count < 3) return false;
    std::vector<b2Vec2> kept;
    for (int i = 0; i < std::min(count, kMaxPolygonPoints); ++i) {
        // The squared limit of 0.0025 means 5 cm: a point nearer than that to a kept one is left
        // out.
        const bool apart = std::all_of(kept.begin(), kept.end(), [&](const b2Vec2& other) {
            return b2DistanceSquared(points[i], other) >= kMinPointSpacingSquared;
        });
        if (apart) kept.push_back(points[i]);
    }
    if (kept.size() <= 2) return false;
    // Box2D cannot make a polygon of collinear or nearly flat points (it asserts, or gives a 2 m box).
    const auto [hullCount, doubleArea] = hullOf(kept);
    // hullOf returns double the area, hence the factor. (0, 0), (1, 0), (0.5, 0.0001) gives
    // 0.0001, under 0.0002, and is refused.
    return hullCount >= 3 && doubleArea > 2.0f * kMinPolygonArea;
}

void PolygonSlicer::enter(PointMap& map, GXLayer* layer, const b2Vec2& point) {
    // emplace keeps an existing point, and retain follows an actual insertion, so each key holds
    // one reference, which forget or clear gives back.
    if (map.emplace(layer, point).second) layer->retain();
}

void PolygonSlicer::forget(PointMap& map, GXLayer* layer) {
    if (map.erase(layer)) layer->release();
}

void PolygonSlicer::clear(PointMap& map) {
    // Emptied before the releases, so code run by a dying layer finds no stale keys in the map.
    PointMap old;
    old.swap(map);
    for (const auto& entry : old) entry.first->release();
}

void PolygonSlicer::clearMaps() {
    clear(entryPoints_);
    clear(exitPoints_);
}

void PolygonSlicer::clearDefinitions() {
    for (b2FixtureDef* definition : sideOneDefinitions_) freeSliceFixture(definition);
    for (b2FixtureDef* definition : sideTwoDefinitions_) freeSliceFixture(definition);
    sideOneDefinitions_.clear();
    sideTwoDefinitions_.clear();
}

void PolygonSlicer::resetTrail() {
    if (!host_.trail) return;
    const engine::Node* parent = host_.trail->getParent();
    host_.trail->setPosition(parent ? parent->convertToNodeSpace(endPoint_) : endPoint_);
    host_.trail->reset();
}

GXLayer* PolygonSlicer::pieceLayerOf(b2Body* body) {
    const uintptr_t userData = body->GetUserData().pointer;
    return userData ? dynamic_cast<GXLayer*>(reinterpret_cast<GXBase*>(userData)) : nullptr;
}

// True if any fixture holds the world point, so a body made of several polygons counts as one
// shape here.
bool PolygonSlicer::containsPoint(b2Body* body, const b2Vec2& point) {
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        if (fixture->TestPoint(point)) return true;
    return false;
}
