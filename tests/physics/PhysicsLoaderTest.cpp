/*
 * Writes small shape files, reads them through the loader and checks the fixtures that end up on
 * Box2D bodies, along with the messages logged on the way. Coordinates in the files are pixels,
 * and the loader divides them by the file's ratio to get metres. Definitions stay cached by body
 * name between reads, so a later read in the same test can replace or add to earlier ones. Loops
 * that expect nothing to be cached therefore reset the loader first, and those that look for a
 * message clear the captured log.
 */
#include <cmath>
#include <string>
#include <vector>

#include "PhysicsSupportFixture.h"
#include "base/Log.h"
#include "engine/files/PropertyList.h"

using engine::Vec2;
using physicstest::fixturesOf;
using testsupport::ShapeFileWriter;
using testsupport::ShapeMaterial;

namespace {

class ShapeFiles : public physicstest::PhysicsTest {
protected:
    // Many cases provoke refusals on purpose, so their messages are kept off stderr; logContains()
    // still finds them in the captured log.
    void SetUp() override { engine::setLogToStderr(false); }
    void TearDown() override { engine::setLogToStderr(true); }
};

// At 32 pixels to the metre this is (0, 0), (2, 0), (2, 1), a triangle of 1 square metre that
// Box2D accepts, which is why it also serves as the good shape beside bad ones.
const std::vector<Vec2> kTriangle = {{0, 0}, {64, 0}, {64, 32}};

/// The polygon's vertices in metres, as Box2D keeps them.
std::vector<b2Vec2> verticesOf(const b2Fixture* fixture) {
    // The cast is unchecked, so the fixture must hold a polygon.
    const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
    // m_vertices is a fixed-size array of which just the first m_count entries are set.
    return std::vector<b2Vec2>(polygon->m_vertices, polygon->m_vertices + polygon->m_count);
}

/// The "polygons" of the body's first fixture entry in a shape file's dictionary.
engine::ValueVector& firstPolygons(engine::ValueMap& root, const std::string& body) {
    // The result refers into root, so changes to it change the file that is later serialized. The
    // body must already have a fixture entry, because index 0 is taken without a check.
    engine::ValueMap& entry =
        root["bodies"].asValueMap()[body].asValueMap()["fixtures"].asValueVector()[0].asValueMap();
    return entry["polygons"].asValueVector();
}

// Looks for the point anywhere in the list, since Box2D computes a hull and may store the vertices
// in another order than the file gives.
bool holds(const std::vector<b2Vec2>& vertices, float x, float y) {
    for (const b2Vec2& v : vertices)
        if (std::fabs(v.x - x) < 1e-5f && std::fabs(v.y - y) < 1e-5f) return true;
    return false;
}

}  // namespace

TEST_F(ShapeFiles, PolygonsAndCirclesBecomeFixturesInMetres) {
    // In order: density, friction, restitution, sensor flag, category, mask and group. Each
    // differs from the Box2D default, so a field the loader failed to pass on would show.
    const ShapeMaterial material{2.5, 0.4, 0.25, true, 2, 4, -3};
    load(ShapeFileWriter(32)
             .body("chip", Vec2(0.25f, 0.75f))
             .polygons({kTriangle, {{0, 0}, {32, 0}, {0, 32}}, {{-32, -32}, {0, -32}, {0, 0}, {-32, 0}}}, material)
             .circle(64, Vec2(32, 0), material));
    EXPECT_FLOAT_EQ(loader->getPtmRatio(), 32.0f);
    EXPECT_EQ(loader->getAnchorPointForShape("chip"), Vec2(0.25f, 0.75f));

    b2Body* body = newBody();
    loader->addFixturesToBodyWithFilter(body, "chip");
    const std::vector<b2Fixture*> fixtures = fixturesOf(body);
    ASSERT_EQ(fixtures.size(), 4u) << "three polygons of one entry, then the circle of a second entry";
    for (const b2Fixture* fixture : fixtures) {
        EXPECT_FLOAT_EQ(fixture->GetDensity(), 2.5f);
        EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.4f);
        EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.25f);
        EXPECT_TRUE(fixture->IsSensor());
        EXPECT_EQ(fixture->GetFilterData().categoryBits, 2);
        EXPECT_EQ(fixture->GetFilterData().maskBits, 4);
        EXPECT_EQ(fixture->GetFilterData().groupIndex, -3);
    }
    // fixturesOf() restores the order of adding, so indices 0 to 2 are the polygons as written and
    // 3 is the circle.
    const std::vector<b2Vec2> triangle = verticesOf(fixtures[0]);
    ASSERT_EQ(triangle.size(), 3u);
    EXPECT_TRUE(holds(triangle, 0, 0) && holds(triangle, 2, 0) && holds(triangle, 2, 1)) << "pixels / 32";
    EXPECT_EQ(verticesOf(fixtures[2]).size(), 4u);
    ASSERT_EQ(fixtures[3]->GetType(), b2Shape::e_circle);
    const auto* circle = static_cast<const b2CircleShape*>(fixtures[3]->GetShape());
    // 64 / 32 gives the radius of 2 m, and the centre (32, 0) becomes (1, 0).
    EXPECT_FLOAT_EQ(circle->m_radius, 2.0f);
    EXPECT_FLOAT_EQ(circle->m_p.x, 1.0f);
    EXPECT_FLOAT_EQ(circle->m_p.y, 0.0f);
}

TEST_F(ShapeFiles, AForcedFilterGoesOnTheBodyAndTheCacheKeepsTheFilesFilter) {
    // The file's own filter is category 8, mask 2, group -1, none of which matches the values
    // forced below.
    load(ShapeFileWriter().body("board").polygons({kTriangle}, ShapeMaterial{1, 0.2, 0, false, 8, 2, -1}));
    b2Body* forced = newBody();
    loader->addFixturesToBody(forced, "board", 1, 0xFFFF, 0);
    const b2Filter filter = fixturesOf(forced).at(0)->GetFilterData();
    EXPECT_EQ(filter.categoryBits, 1);
    EXPECT_EQ(filter.maskBits, 0xFFFF);
    EXPECT_EQ(filter.groupIndex, 0);

    b2Body* signedGroup = newBody();
    // 0xFFFE is 65534, which as a signed 16-bit group is 65534 - 65536 = -2. In Box2D a shared
    // negative group means the fixtures never collide, so the sign matters.
    loader->addFixturesToBody(signedGroup, "board", 4, 0x00F0, 0xFFFE);
    EXPECT_EQ(fixturesOf(signedGroup).at(0)->GetFilterData().groupIndex, -2) << "the group is taken as signed";

    // Made after both forced calls, so a filter written into the cached definition would turn up
    // here.
    b2Body* fileFilter = newBody();
    loader->addFixturesToBodyWithFilter(fileFilter, "board");
    const b2Filter kept = fixturesOf(fileFilter).at(0)->GetFilterData();
    EXPECT_EQ(kept.categoryBits, 8) << "the forced filters did not reach the cache";
    EXPECT_EQ(kept.maskBits, 2);
    EXPECT_EQ(kept.groupIndex, -1);
}

TEST_F(ShapeFiles, ReadingAgainReplacesBodiesByNameAndResetKeepsMadeBodies) {
    load(ShapeFileWriter().body("oil").circle(32, Vec2()).body("pan").polygons({kTriangle}));
    // Takes the circle from the first read and is looked at again after the second read and the
    // reset.
    b2Body* early = newBody();
    loader->addFixturesToBody(early, "oil", 1, 0xFFFF, 0);
    load(ShapeFileWriter().body("oil").polygons({kTriangle, kTriangle}));

    b2Body* later = newBody();
    loader->addFixturesToBody(later, "oil", 1, 0xFFFF, 0);
    ASSERT_EQ(fixturesOf(later).size(), 2u) << "the second read's definition, not both";
    EXPECT_EQ(fixturesOf(later)[0]->GetType(), b2Shape::e_polygon);
    b2Body* pan = newBody();
    loader->addFixturesToBody(pan, "pan", 1, 0xFFFF, 0);
    EXPECT_EQ(fixturesOf(pan).size(), 1u) << "a body the second file lacks stays cached";

    // Drops the cached definitions. The early body still has its circle of 32 / 32 = 1 m because
    // CreateFixture cloned the shape into the world.
    loader->reset();
    EXPECT_EQ(fixturesOf(early).size(), 1u);
    EXPECT_FLOAT_EQ(fixturesOf(early)[0]->GetShape()->m_radius, 1.0f) << "bodies keep copies of the shapes";
    b2Body* afterReset = newBody();
    loader->addFixturesToBody(afterReset, "oil", 1, 0xFFFF, 0);
    EXPECT_TRUE(fixturesOf(afterReset).empty()) << "a lookup after the reset needs the file again";
    EXPECT_TRUE(app.logContains("PhysicsLoader: no shape named \"oil\""));
    EXPECT_FLOAT_EQ(loader->getPtmRatio(), 32.0f) << "the ratio survives the reset";
}

TEST_F(ShapeFiles, UnknownTypesAndUnknownNamesAddNothing) {
    // "steam" has a fixture entry of a type the loader doesn't turn into shapes, while "none" has
    // no entry at all; the two differ in whether a lookup logs a missing name.
    load(ShapeFileWriter().body("steam").fixtureOfType("CHAIN").body("none"));
    b2Body* body = newBody();
    loader->addFixturesToBody(body, "steam", 1, 0xFFFF, 0);
    EXPECT_TRUE(fixturesOf(body).empty());
    EXPECT_FALSE(app.logContains("no shape named \"steam\"")) << "a body of any fixture entry is cached";
    loader->addFixturesToBodyWithFilter(body, "none");
    EXPECT_TRUE(app.logContains("no shape named \"none\"")) << "a body without fixture entries is not";
    EXPECT_EQ(loader->getAnchorPointForShape("nothing"), Vec2::ZERO);
}

// Files that are refused as a whole: nothing of them is cached.
TEST_F(ShapeFiles, FilesWithoutAPositiveRatioOrOfAbsurdSizeAreRefused) {
    // Erasing the key tests a missing ratio, apart from one that is present but 0 or negative.
    engine::ValueMap noRatio = ShapeFileWriter().body("pot").polygons({kTriangle}).root();
    noRatio["metadata"].asValueMap().erase("ptm_ratio");
    engine::ValueMap manyFixtures = ShapeFileWriter().body("pot").polygons({kTriangle}).root();
    engine::ValueVector& polygons = firstPolygons(manyFixtures, "pot");
    // One more than the limit of 10000, all copies of a valid triangle, so the count alone causes
    // the refusal.
    polygons.resize(PhysicsLoader::kMaxFixturesPerFile + 1, polygons[0]);
    // The triangle's 3 points plus one polygon of 100000 make the 100003 in the expected message.
    engine::ValueMap manyPoints = ShapeFileWriter().body("pot").polygons({kTriangle}).root();
    firstPolygons(manyPoints, "pot")
        .emplace_back(engine::ValueVector(PhysicsLoader::kMaxPointsPerFile, engine::Value("{1,2}")));

    const struct {
        const char* name;
        std::string text;
        const char* logged;
    } files[] = {
        {"ratio 0", ShapeFileWriter(0).body("pot").polygons({kTriangle}).text(), "no positive \"ptm_ratio\""},
        {"negative ratio", ShapeFileWriter(-32).body("pot").polygons({kTriangle}).text(), "no positive \"ptm_ratio\""},
        {"no ratio", engine::plist::serialize(engine::Value(noRatio)), "no positive \"ptm_ratio\""},
        {"not a shape file", "<plist><array/></plist>", "no shapes read"},
        {"too many fixtures", engine::plist::serialize(engine::Value(manyFixtures)), "10001 fixtures"},
        {"too many points", engine::plist::serialize(engine::Value(manyPoints)), "100003 points"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        // All cases use the body name "pot", so the cache and the log are emptied to keep one case
        // from answering for another.
        loader->reset();
        engine::clearCapturedLog();
        app.writeAsset("shapes/refused.plist", file.text);
        loader->addShapesWithFile("shapes/refused.plist");
        EXPECT_TRUE(app.logContains(file.logged));
        b2Body* body = newBody();
        loader->addFixturesToBody(body, "pot", 1, 0xFFFF, 0);
        EXPECT_TRUE(fixturesOf(body).empty());
    }
    // reset() keeps the ratio, so 0 after the loop means that none of the files set it.
    EXPECT_FLOAT_EQ(loader->getPtmRatio(), 0.0f) << "a refused file sets no ratio";
}

// One body of too many polygons makes two overlapping copies cost Box2D seconds a step: the body is refused,
// its file's other bodies are read.
TEST_F(ShapeFiles, BodiesOfTooManyFixturesOrPointsAreRefusedAlone) {
    const std::vector<Vec2> octagon = {{10, 0}, {20, 0}, {30, 10}, {30, 20}, {20, 30}, {10, 30}, {0, 20}, {0, 10}};
    const auto copies = [](const std::vector<Vec2>& polygon, int count) {
        return std::vector<std::vector<Vec2>>(static_cast<size_t>(count), polygon);
    };
    // The limit is 24, as the message about 25 fixtures shows. That many triangles have 72 points,
    // well below the point limit, so the fixture count decides these two bodies.
    const int fixtures = PhysicsLoader::kMaxFixturesPerBody;
    // This gives 16 octagons, or 128 points, which are still accepted. Adding a circle, which
    // counts as a fixture but has no points, and a triangle makes 18 fixtures and 131 points, so
    // that body fails on points while under the fixture limit.
    const int octagons = PhysicsLoader::kMaxPointsPerBody / 8;
    load(ShapeFileWriter()
             .body("most fixtures").polygons(copies(kTriangle, fixtures))
             .body("one fixture more").polygons(copies(kTriangle, fixtures + 1))
             .body("most points").polygons(copies(octagon, octagons))
             .body("more points").polygons(copies(octagon, octagons)).circle(8, Vec2()).polygons({kTriangle}));
    const struct {
        const char* body;
        size_t fixtures;
    } bodies[] = {{"most fixtures", static_cast<size_t>(fixtures)},
                  {"one fixture more", 0},
                  {"most points", static_cast<size_t>(octagons)},
                  {"more points", 0}};
    // The accepted bodies stand between refused ones in the same file, so their full counts show
    // that a refusal ends neither the read nor the bodies after it.
    for (const auto& expected : bodies) {
        SCOPED_TRACE(expected.body);
        b2Body* body = newBody();
        loader->addFixturesToBodyWithFilter(body, expected.body);
        EXPECT_EQ(fixturesOf(body).size(), expected.fixtures);
    }
    EXPECT_TRUE(app.logContains("body \"one fixture more\" refused: 25 fixtures"));
    EXPECT_TRUE(app.logContains("body \"more points\" refused: 18 fixtures, 131 points"));
}

// Shapes Box2D would assert on, or give NaN masses: each is skipped with a log line, and the body keeps its
// sound fixtures. A dynamic body takes what is left without an assertion.
TEST_F(ShapeFiles, ShapesBox2dCannotTakeAreSkipped) {
    const std::vector<Vec2> nine = {{0, 0},   {10, -5}, {20, 0},  {25, 10}, {20, 20},
                                    {10, 25}, {0, 20},  {-5, 10}, {-2, 3}};
    // Each case puts one bad shape on body "b". The welded one has three different points, but two
    // lie about 0.0004 m apart, below the distance at which Box2D merges vertices, so two remain.
    // The collinear one keeps three points that span no area.
    const struct {
        const char* name;
        ShapeFileWriter file;
        const char* logged;
    } cases[] = {
        {"2 points", ShapeFileWriter().body("b").polygons({{{0, 0}, {32, 0}}}), "fewer than 3 points"},
        {"9 points", ShapeFileWriter().body("b").polygons({nine}), "more than 8 points"},
        {"collinear", ShapeFileWriter().body("b").polygons({{{0, 0}, {16, 16}, {32, 32}}}), "no area"},
        {"welded", ShapeFileWriter().body("b").polygons({{{0, 0}, {32, 0}, {0.01f, 0.01f}}}), "fewer than 3 distinct"},
        {"sliver", ShapeFileWriter().body("b").polygons({{{0, 0}, {3200, 0}, {3200, 0.1f}}}), "near-zero area"},
        {"huge", ShapeFileWriter().body("b").polygons({{{0, 0}, {1e9f, 0}, {0, 1e9f}}}), "out of range"},
        {"negative radius", ShapeFileWriter().body("b").circle(-3, Vec2()), "negative radius"},
        {"negative density", ShapeFileWriter().body("b").circle(3, Vec2(), ShapeMaterial{-1}), "fixture skipped"},
        {"huge friction", ShapeFileWriter().body("b").circle(3, Vec2(), ShapeMaterial{1, 1e38}), "fixture skipped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::clearCapturedLog();
        // Adding a polygon changes the writer and the cases are const, so each round works on a
        // copy.
        ShapeFileWriter file = c.file;
        // The good triangle goes on the same body after the bad shape. No reset is needed, as
        // every round caches a new "b" over the last.
        load(file.polygons({kTriangle}));
        EXPECT_TRUE(app.logContains(c.logged));
        b2Body* body = newBody();
        loader->addFixturesToBody(body, "b", 1, 0xFFFF, 0);
        EXPECT_EQ(fixturesOf(body).size(), 1u) << "only the sound triangle";
        // A NaN mass fails this too, because comparisons with NaN are false.
        EXPECT_GT(body->GetMass(), 0.0f);
    }
}

// Bodies whose mass data Box2D computes unsoundly in single precision, and asserts on for a dynamic body.
TEST_F(ShapeFiles, BodiesOfUnsoundMassAreSkipped) {
    // A 0.1 m square 9000 m from the origin: the inertia about the centre of mass cancels to 0 or less.
    const float far = 9000 * 32;
    // Per kilogram, the far square's inertia about the origin is about 9000 * 9000 = 8.1e7, where
    // neighbouring floats are 8 apart, while its inertia about its own centre is about 0.0017 and
    // is lost in the subtraction. In the second case 1 square metre at density 1e-40 has a mass
    // whose inverse, 1e40, exceeds the largest float, about 3.4e38.
    const struct {
        const char* name;
        ShapeFileWriter file;
    } cases[] = {
        {"far from the origin",
         ShapeFileWriter().body("b").polygons({{{far, 0}, {far + 3.2f, 0}, {far + 3.2f, 3.2f}, {far, 3.2f}}})},
        {"a mass whose inverse overflows", ShapeFileWriter().body("b").polygons({kTriangle}, ShapeMaterial{1e-40})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Here a skipped body must leave nothing to look up, so a "b" cached earlier would spoil
        // the check.
        loader->reset();
        engine::clearCapturedLog();
        load(c.file);
        EXPECT_TRUE(app.logContains("body \"b\" skipped"));
        b2Body* body = newBody();
        loader->addFixturesToBody(body, "b", 1, 0xFFFF, 0);
        // The shapes themselves are valid, so the whole body is dropped, unlike a bad shape that
        // is left out alone.
        EXPECT_TRUE(fixturesOf(body).empty());
    }
}
