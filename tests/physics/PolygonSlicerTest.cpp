/*
 * Checks the slicer that cuts Box2D polygon bodies along a swipe and gives each piece its own
 * drawn layer. The fixture builds a world, a container of layers and a slicer over both; a test
 * either sets a line and casts it directly or sends touch events, then counts bodies, layers and
 * started sounds. Body and layer point at each other through their user data, and the tests follow
 * that link both ways. The later suites need no scene: they call the static geometry functions and
 * the ray cast callback with tables of input and expected output.
 */
#include "physics/PolygonSlicer.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Touch.h"
#include "framework/GXLayer.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "physics/RayCastClosestCallback.h"
#include "physics/SpritePolygonEx.h"
#include "support/SoundLog.h"
#include "support/TexturesFixture.h"

using engine::Vec2;

namespace {

constexpr char kHitSound[] = "P011:003";
constexpr char kMissSound[] = "P011:014";
// The miss sound has two files, so a test can only check that one of them was played, by their
// common prefix.
constexpr const char* kMissSoundFiles[] = {"sound/P011_014_1.mp3", "sound/P011_014_2.mp3"};
// Bodies are placed in metres, while layers, lines and touches use points. A corner at (2, 2)
// therefore puts the layer at (64, 64).
constexpr float kPointsPerMetre = 32.0f;

/// Twice the signed area of the polygon (positive counter-clockwise with y up).
float doubleArea(const std::vector<b2Vec2>& points) {
    float sum = 0.0f;
    // The index wraps so that the last point is joined to the first. The square (0,0), (2,0),
    // (2,2), (0,2) sums 0 + 4 + 4 + 0 = 8, twice its area of 4; the reverse order gives -8.
    for (size_t i = 0; i < points.size(); ++i) sum += b2Cross(points[i], points[(i + 1) % points.size()]);
    return sum;
}

/// A zero-gravity world with square pieces in a container on a running scene, and a slicer over them.
class SlicerTest : public texturetest::SceneTest {
protected:
    // The base set-up goes first because the app and the scene it provides are used from the next
    // line on.
    void SetUp() override {
        SceneTest::SetUp();
        testsupport::writeSounds(app, {kHitSound}, 0.1);
        for (const char* variant : kMissSoundFiles) app.writeAsset(variant, testsupport::wavBytes(0.1));
        picture = writeRedCornerPicture("potato.png");
        container = engine::createAutoreleased<GXLayer>();
        scene->addChild(container);
        PolygonSlicer::Host host;
        // The slicer gets the address of the fixture's world. The world is declared before the
        // slicer, so it is destroyed after it.
        host.world = &world;
        host.pieceContainer = container;
        host.hitSound = kHitSound;
        host.missSound = kMissSound;
        // High enough that the few cuts in these tests never reach it; the completion test builds
        // its own host with a lower count.
        host.completionPieceCount = 20;
        host.onComplete = [this] { ++completions; };
        slicer = std::make_unique<PolygonSlicer>(host);
    }

    /// A square piece of the side (metres) whose bottom-left corner (its origin) is at the point, drawn with
    /// the picture as the host's first body is.
    b2Body* addSquare(const b2Vec2& corner, float side) {
        GXSprite* sprite = GXSprite::create(picture, true);
        sprite->setAnchorPoint(Vec2::ZERO);
        GXLayer* layer = engine::createAutoreleased<GXLayer>();
        // With the anchor counted and set to zero, the layer's position is its bottom-left corner,
        // the same point as the body's origin. Otherwise the picture would sit beside the shape.
        layer->setIgnoreAnchorPointForPosition(false);
        layer->setAnchorPoint(Vec2::ZERO);
        layer->addChild(sprite);
        container->addChild(layer);
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = corner;
        // The pointer is cast to GXBase before it becomes an integer, because reading it back is
        // valid only through the type it was stored as; a base class may lie at another address
        // than the layer itself.
        definition.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<GXBase*>(layer));
        b2Body* body = world.CreateBody(&definition);
        b2PolygonShape square;
        // The corners start at the body's origin instead of surrounding it. With density 1 the
        // mass equals the area, so a side of 4 weighs 16.
        const b2Vec2 points[] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
        square.Set(points, 4);
        body->CreateFixture(&square, 1.0f);
        layer->setUserData(body);
        layer->setPosition(corner.x * kPointsPerMetre, corner.y * kPointsPerMetre);
        return body;
    }

    /// One move of a line between world points given in metres.
    void swipe(const b2Vec2& from, const b2Vec2& to) {
        // The line is set first because the cast uses it. No touch begins or moves here, so this
        // tests the cast apart from the touch callbacks.
        slicer->setLine(Vec2(from.x, from.y) * kPointsPerMetre, Vec2(to.x, to.y) * kPointsPerMetre);
        slicer->testRayCast();
    }

    /// The touch callbacks with a finger at the point (metres).
    void touchAt(const b2Vec2& at) { slicer->onSceneTouchAble(nullptr, eventAt(at)); }
    void moveTo(const b2Vec2& at) { slicer->onSceneWillMoveTo(nullptr, eventAt(at)); }
    // Goes from metres to points and then to view coordinates, which is what a touch carries. The
    // touch and the event are members that are overwritten by each call, so a returned event is
    // good only until the next one.
    GXTouchEvent* eventAt(const b2Vec2& at) {
        const Vec2 view = engine::Director::getInstance()->convertToUI(Vec2(at.x, at.y) * kPointsPerMetre);
        touch.setTouchInfo(1, view.x, view.y);
        event.touch = &touch;
        return &event;
    }

    // Collects the bodies before returning them, so a caller can destroy bodies while looping over
    // the result without breaking the world's linked list.
    std::vector<b2Body*> dynamicBodies() {
        std::vector<b2Body*> bodies;
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
            if (body->GetType() == b2_dynamicBody) bodies.push_back(body);
        return bodies;
    }

    // Reads the pointer back as GXBase, the type it was stored as, and then casts down. The result
    // is null when the object is not a GXLayer.
    GXLayer* layerOf(b2Body* body) {
        return dynamic_cast<GXLayer*>(reinterpret_cast<GXBase*>(body->GetUserData().pointer));
    }

    b2World world{b2Vec2(0.0f, 0.0f)};
    std::string picture;
    GXLayer* container = nullptr;
    std::unique_ptr<PolygonSlicer> slicer;
    int completions = 0;
    engine::Touch touch;
    GXTouchEvent event;
};

TEST_F(SlicerTest, ASwipeFromOutsideAcrossToOutsideCutsTheBodyInTwoDrawnPieces) {
    b2Body* square = addSquare({2, 2}, 4);
    GXLayer* oldLayer = layerOf(square);
    testsupport::clearStartedSounds();
    // The line at y = 4 halves the square that spans 2 to 6, leaving two pieces of 4 x 2 with mass
    // 8.
    swipe({1, 4}, {7, 4});

    const std::vector<b2Body*> pieces = dynamicBodies();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(container->getChildrenCount(), 2);
    EXPECT_EQ(oldLayer->getParent(), nullptr) << "the cut body's layer leaves the container";
    for (b2Body* piece : pieces) {
        EXPECT_NEAR(piece->GetMass(), 8.0f, 1e-3f) << "each half of the 4 x 4 square";
        // Both pieces keep the old origin, and their shapes hold the offset: the upper half lies
        // at local y 2 to 4. That is why both layers stand at the same point.
        EXPECT_EQ(piece->GetPosition(), b2Vec2(2, 2)) << "the old body's frame";
        GXLayer* layer = layerOf(piece);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getUserData(), piece);
        EXPECT_EQ(layer->getParent(), container);
        EXPECT_EQ(layer->getPosition(), Vec2(64, 64));
        ASSERT_EQ(layer->getChildrenCount(), 1);
        auto* sprite = dynamic_cast<SpritePolygonEx*>(layer->getChildren().front());
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getSpriteFileName(), picture);
    }
    EXPECT_EQ(testsupport::startedSounds(), testsupport::soundFilesOf({kHitSound}));

    // A piece of a piece finds its picture through its polygon sprite and is cut again.
    swipe({3, 1}, {3, 7});
    EXPECT_EQ(dynamicBodies().size(), 3u) << "one move cuts one body";
    EXPECT_EQ(completions, 0);
}

TEST_F(SlicerTest, OnlyALineThatEnteredFromOutsideAndLeftCuts) {
    b2Body* square = addSquare({2, 2}, 4);
    GXLayer* layer = layerOf(square);

    // Starting inside records no entry, so leaving cuts nothing.
    swipe({4, 4}, {7, 4});
    EXPECT_FALSE(slicer->hasEntry(layer));
    EXPECT_EQ(dynamicBodies().size(), 1u);

    // Entering and stopping inside keeps the entry; leaving in a later move of the same touch cuts.
    touchAt({1, 4});
    moveTo({4, 4});
    EXPECT_TRUE(slicer->hasEntry(layer));
    EXPECT_EQ(dynamicBodies().size(), 1u);
    // This move starts at (4, 4) and crosses the right edge at x = 6, y of about 4.33, while the
    // entry was at (2, 4). Entry and exit come from different moves, so the entry has to be kept
    // between them.
    moveTo({7, 4.5f});
    EXPECT_EQ(dynamicBodies().size(), 2u);

    // A new touch forgets the entries of the last one.
    b2Body* other = addSquare({10, 2}, 4);
    touchAt({9, 4});
    moveTo({12, 4});
    EXPECT_TRUE(slicer->hasEntry(layerOf(other)));
    // The new touch lands inside the square, so the entry is gone and no new one has been made,
    // while the touch itself counts as begun.
    touchAt({12, 4});
    EXPECT_FALSE(slicer->hasEntry(layerOf(other)));
    EXPECT_TRUE(slicer->isTouched());
}

TEST_F(SlicerTest, AMoveOfNoLengthOrBesideThePiecesOnlySoundsAMiss) {
    addSquare({2, 2}, 4);
    testsupport::clearStartedSounds();
    touchAt({4, 4});
    // Box2D requires a ray of some length, so a move that stays in place must be left out before
    // the cast. It sounds neither a hit nor a miss.
    moveTo({4, 4});
    EXPECT_TRUE(testsupport::startedSounds().empty()) << "no cast of a zero-length line";
    // The line at y = 8 passes above the square, whose top is at 6, so there is a cast that meets
    // nothing.
    swipe({1, 8}, {7, 8});
    const std::vector<std::string> played = testsupport::startedSounds();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played.front().rfind("sound/P011_014_", 0), 0u) << played.front();
    EXPECT_EQ(dynamicBodies().size(), 1u);
}

TEST_F(SlicerTest, OneMoveCutsAtMostOneBody) {
    addSquare({2, 2}, 2);
    addSquare({6, 2}, 2);
    // The line at y = 3 crosses both squares from side to side. Cutting both would leave four
    // bodies.
    swipe({1, 3}, {9, 3});
    EXPECT_EQ(dynamicBodies().size(), 3u);
}

TEST_F(SlicerTest, BothPiecesMoveOffAlongTheSwipeAfterTheNextStepAndACutLeavingALightSideIsNotMade) {
    addSquare({2, 2}, 4);
    swipe({3, 1}, {3.5f, 7});
    // The swipe's direction (0.5, 6) scaled to length 1, so that the dot and cross products below
    // measure the speed along the cut and across it.
    const b2Vec2 along = (1.0f / b2Vec2(0.5f, 6.0f).Length()) * b2Vec2(0.5f, 6.0f);
    for (b2Body* piece : dynamicBodies()) EXPECT_EQ(piece->GetLinearVelocity(), b2Vec2(0, 0)) << "a force, not an impulse";
    // A force changes the speed only when the world steps, which this update does; it also moves
    // the layers to their bodies.
    slicer->update(1.0f / 60.0f);
    for (b2Body* piece : dynamicBodies()) {
        const b2Vec2 velocity = piece->GetLinearVelocity();
        EXPECT_GT(b2Dot(velocity, along), 0.0f);
        EXPECT_NEAR(b2Cross(velocity, along), 0.0f, 1e-3f) << "along the cut";
        EXPECT_EQ(layerOf(piece)->getPosition(),
                  Vec2(piece->GetPosition().x, piece->GetPosition().y) * kPointsPerMetre);
    }

    // Cutting a corner of 0.9 x 0.9 m off a new square would leave a triangle of mass 0.405: the square
    // stays whole and unmoved, and a later touch can still cut it.
    for (b2Body* piece : dynamicBodies()) {
        // The layer is reached through the body, so it has to be removed before the body is
        // destroyed. Destroying a Box2D body doesn't remove the layer.
        layerOf(piece)->removeFromParent();
        world.DestroyBody(piece);
    }
    b2Body* square = addSquare({2, 2}, 4);
    swipe({1.5f, 4.6f}, {3.4f, 6.5f});
    // Compares the pointer as well as the count: the refused cut must keep the very same body, not
    // put an equal one in its place.
    ASSERT_EQ(dynamicBodies(), std::vector<b2Body*>{square});
    EXPECT_NEAR(square->GetMass(), 16.0f, 1e-3f);
    EXPECT_EQ(container->getChildrenCount(), 1);
    swipe({3, 1}, {3, 7});
    EXPECT_EQ(dynamicBodies().size(), 2u);
}

TEST_F(SlicerTest, ACutPastTheCountRunsTheHookWhichMayEndTheTouch) {
    PolygonSlicer::Host host;
    host.world = &world;
    host.pieceContainer = container;
    host.completionPieceCount = 2;
    // The hook calls back into the slicer while the cut that triggered it is still running, so
    // ending the touch there must be allowed. It reads the slicer member when it runs and so
    // reaches the new slicer made below.
    host.onComplete = [this] {
        ++completions;
        slicer->onSceneTouchEnd(nullptr, nullptr);
    };
    slicer = std::make_unique<PolygonSlicer>(host);
    addSquare({2, 2}, 4);
    swipe({1, 4}, {7, 4});
    EXPECT_EQ(completions, 0) << "two pieces";
    // The count has to be exceeded, not just reached: with a limit of 2, two pieces don't complete
    // and three do.
    swipe({3, 1}, {3, 7});
    EXPECT_EQ(completions, 1) << "three pieces";
}

TEST(SlicerGeometry, Det) {
    struct Case {
        // The result is twice the signed area of the triangle. For (1,1), (3,1), (1,4) that is 2 *
        // 3 - 0 * 0 = 6.
        float x1, y1, x2, y2, x3, y3, expected;
    } cases[] = {
        {0, 0, 1, 0, 0, 1, 1},   // left of the line
        {0, 0, 1, 0, 0, -1, -1}, // right of it
        {0, 0, 1, 0, 2, 0, 0},   // on it
        {1, 1, 3, 1, 1, 4, 6},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PolygonSlicer::det(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.expected)
            << c.x3 << ", " << c.y3;
}

TEST(SlicerGeometry, ArrageClockwiseGivesCounterClockwiseOrder) {
    struct Case {
        std::vector<b2Vec2> points;
        float doubleArea;
    } cases[] = {
        {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8},
        {{{1, 3}, {-2, 0}, {3, 1}, {0, -1}, {2, -2}}, 26},
        {{{0, 0}, {1, 0}}, 0},
    };
    for (const Case& c : cases) {
        // The name says clockwise, but with y up the order is counter-clockwise, as Box2D polygons
        // need. The first list as given crosses itself and sums to 0; once ordered it gives 8.
        // Size and membership are checked too, since an area alone wouldn't show a lost point.
        const std::vector<b2Vec2> ordered = PolygonSlicer::arrageClockwise(c.points);
        ASSERT_EQ(ordered.size(), c.points.size());
        EXPECT_FLOAT_EQ(doubleArea(ordered), c.doubleArea) << "counter-clockwise, no edges crossing";
        for (const b2Vec2& point : c.points)
            EXPECT_NE(std::find(ordered.begin(), ordered.end(), point), ordered.end());
    }
}

TEST(SlicerGeometry, SpliteToNormalShapeMakesFansSharingTheirSeams) {
    struct Case {
        int count;
        std::vector<size_t> sizes;
    } cases[] = {{9, {5, 6}}, {10, {6, 6}}, {17, {6, 6, 8}}};
    // The sizes add up to the count plus one shared point for each seam plus the first point again
    // at the end: 17 + 2 + 1 = 20 = 6 + 6 + 8. No piece exceeds the 8 vertices Box2D allows by
    // default.
    for (const Case& c : cases) {
        std::vector<b2Vec2> points;
        // Points on a parabola are all different, so the equal ends checked below can only be the
        // same point of the list.
        for (int i = 0; i < c.count; ++i) points.emplace_back(float(i), float(i * i));
        const std::vector<std::vector<b2Vec2>> pieces = PolygonSlicer::spliteToNormalShape(points, c.count);
        std::vector<size_t> sizes;
        for (const auto& piece : pieces) sizes.push_back(piece.size());
        EXPECT_EQ(sizes, c.sizes) << c.count;
        for (size_t i = 1; i < pieces.size(); ++i) EXPECT_EQ(pieces[i].front(), pieces[i - 1].back());
        EXPECT_EQ(pieces.back().back(), points.front()) << "the last piece closes the fan";
    }
}

TEST(SlicerGeometry, CheckCanCreatePolygonRefusesWhatBox2dCannotMake) {
    struct Case {
        const char* what;
        std::vector<b2Vec2> points;
        bool expected;
    } cases[] = {
        {"a triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
        {"two points", {{0, 0}, {1, 0}}, false},
        {"two of three under 0.05 m apart", {{0, 0}, {1, 0}, {1.04f, 0.0f}}, false},
        {"a close point merged, three left", {{0, 0}, {1, 0}, {0.02f, 0.02f}, {0, 1}}, true},
        {"collinear points", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false},
        {"a sliver of almost no area", {{0, 0}, {1, 0}, {2, 0.0001f}}, false},
    };
    // Close points are merged before counting. (1.04, 0) lies 0.04 from its neighbour, which
    // leaves two points and a refusal; (0.02, 0.02) lies about 0.03 from the origin, which still
    // leaves three. The sliver's points are far enough apart, so only its area of 0.00005 rules it
    // out.
    for (const Case& c : cases)
        EXPECT_EQ(PolygonSlicer::checkCanCreatePolygon(c.points.data(), int(c.points.size())), c.expected) << c.what;
}

TEST(SlicerGeometry, CreateSliceFixtureOfALongListTakesItsFirstEightPoints) {
    std::vector<b2Vec2> points;
    // Nine points 0.6 rad apart cover 4.8 rad, less than a full circle, so none coincide and the
    // list is one longer than a Box2D polygon can hold.
    for (int i = 0; i < 9; ++i) points.emplace_back(std::cos(i * 0.6f), std::sin(i * 0.6f));
    b2FixtureDef model;
    model.density = 3.0f;
    model.filter.categoryBits = 4;
    b2FixtureDef* definition = PolygonSlicer::createSliceFixture(points, model);
    ASSERT_NE(definition, nullptr);
    const auto* shape = static_cast<const b2PolygonShape*>(definition->shape);
    EXPECT_LE(shape->m_count, 8);
    EXPECT_GE(shape->m_count, 3);
    EXPECT_EQ(definition->density, 3.0f);
    EXPECT_EQ(definition->filter.categoryBits, 4);
    // The definition belongs to the caller and goes back through its own free function, after the
    // last read of its shape.
    PolygonSlicer::freeSliceFixture(definition);

    std::vector<b2Vec2> sliver{{0, 0}, {0.01f, 0}, {0, 0.01f}};
    // Sides of 0.01 m are too short for a polygon. The result is null, so there is nothing to
    // free.
    EXPECT_EQ(PolygonSlicer::createSliceFixture(sliver, model), nullptr);
}

TEST(SlicerRayCast, ReportFixtureSkipsStaticAndNonPolygonBodiesAndEndsAtTheFirstSuitable) {
    b2World world(b2Vec2(0, 0));
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    struct Case {
        const char* what;
        b2BodyType type;
        const b2Shape* shape;
        // In a Box2D ray cast, returning -1 ignores the fixture and goes on, and returning 0 ends
        // the cast.
        float expected;
    } cases[] = {
        {"static box", b2_staticBody, &box, -1},
        {"kinematic box", b2_kinematicBody, &box, -1},
        {"dynamic circle", b2_dynamicBody, &circle, -1},
        {"dynamic box", b2_dynamicBody, &box, 0},
    };
    for (const Case& c : cases) {
        b2BodyDef definition;
        definition.type = c.type;
        b2Fixture* fixture = world.CreateBody(&definition)->CreateFixture(c.shape, 1.0f);
        // A fresh callback for each case, so a hit can't carry over from the case before. The
        // point, normal and fraction passed in are arbitrary.
        RayCastClosestCallback callback;
        EXPECT_EQ(callback.ReportFixture(fixture, b2Vec2(1, 2), b2Vec2(0, 1), 0.5f), c.expected) << c.what;
        EXPECT_EQ(callback.m_hit, c.expected == 0) << c.what;
        EXPECT_EQ(callback.m_fixture, c.expected == 0 ? fixture : nullptr) << c.what;
    }

    // Along a world ray: the static wall is passed over, the cast ends at the dynamic box.
    b2World line(b2Vec2(0, 0));
    // A body definition is static unless told otherwise. The box has half sides of 0.5, so the
    // wall spans x 0.5 to 1.5 and the dynamic box 2.5 to 3.5, which puts the expected hit at 2.5.
    b2BodyDef wall;
    wall.position.Set(1, 0);
    line.CreateBody(&wall)->CreateFixture(&box, 0.0f);
    b2BodyDef piece;
    piece.type = b2_dynamicBody;
    piece.position.Set(3, 0);
    b2Fixture* target = line.CreateBody(&piece)->CreateFixture(&box, 1.0f);
    RayCastClosestCallback callback;
    line.RayCast(&callback, b2Vec2(0, 0), b2Vec2(5, 0));
    ASSERT_TRUE(callback.m_hit);
    EXPECT_EQ(callback.m_fixture, target);
    EXPECT_NEAR(callback.m_point.x, 2.5f, 1e-4f);
}

}  // namespace
