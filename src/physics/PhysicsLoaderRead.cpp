// Reading a shape file into the cache.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "base/Value.h"
#include "engine/files/FileUtils.h"
#include "physics/PhysicsLoader.h"
#include "physics/ShapeChecks.h"

namespace {

constexpr const char* kPolygon = "POLYGON";
constexpr const char* kCircle = "CIRCLE";

/// The fixtures a body's dictionary would give and the points of its polygons, counted before anything is built.
struct ShapeCount {
    long long fixtures = 0;
    long long points = 0;
};

// Mirrors what readFixture would build: one fixture per circle entry, one per polygon of a polygon
// entry, none for other types. An entry with polygons of 4 and 5 points beside a circle entry
// counts 3 fixtures and 9 points. Polygons later skipped as unfit are counted too.
ShapeCount countShapes(const engine::ValueMap& body) {
    ShapeCount count;
    for (const engine::Value& entry : body.at("fixtures").asValueVector()) {
        const engine::ValueMap& fixture = entry.asValueMap();
        const std::string type = fixture.at("fixture_type").asString();
        if (type == kCircle) ++count.fixtures;
        if (type != kPolygon) continue;
        for (const engine::Value& polygon : fixture.at("polygons").asValueVector()) {
            ++count.fixtures;
            count.points += static_cast<long long>(polygon.asValueVector().size());
        }
    }
    return count;
}

/// Whether the file stays within the loader's limits of fixtures and polygon points.
bool withinLimits(const engine::ValueMap& bodies, const std::string& file) {
    // Sums over all bodies, including those bodyWithinLimits would refuse later, so one huge body
    // can make the whole file fail.
    ShapeCount total;
    for (const engine::ValueMap::Entry& body : bodies) {
        const ShapeCount count = countShapes(body.second.asValueMap());
        total.fixtures += count.fixtures;
        total.points += count.points;
    }
    if (total.fixtures <= PhysicsLoader::kMaxFixturesPerFile && total.points <= PhysicsLoader::kMaxPointsPerFile)
        return true;
    engine::log("PhysicsLoader: %s refused: %lld fixtures, %lld points (at most %d and %d)", file.c_str(),
                total.fixtures, total.points, PhysicsLoader::kMaxFixturesPerFile, PhysicsLoader::kMaxPointsPerFile);
    return false;
}

/// Whether one body stays within the loader's limits of fixtures and polygon points a body.
bool bodyWithinLimits(const engine::ValueMap& body, const std::string& file, const std::string& name) {
    // Both limits are inclusive: 24 fixtures with 128 points pass, a 25th fixture refuses the
    // body.
    const ShapeCount count = countShapes(body);
    if (count.fixtures <= PhysicsLoader::kMaxFixturesPerBody && count.points <= PhysicsLoader::kMaxPointsPerBody)
        return true;
    engine::log("PhysicsLoader: %s: body \"%s\" refused: %lld fixtures, %lld points (at most %d and %d a body)",
                file.c_str(), name.c_str(), count.fixtures, count.points, PhysicsLoader::kMaxFixturesPerBody,
                PhysicsLoader::kMaxPointsPerBody);
    return false;
}

/// Densities, frictions and restitutions beyond this make Box2D's masses overflow or its contacts explode.
constexpr float kMaxMaterialValue = 1e6f;

// 0 and 1e6 themselves pass; NaN, infinities and negative numbers do not.
bool soundValue(float value) { return std::isfinite(value) && value >= 0.0f && value <= kMaxMaterialValue; }

/// Builds one body's fixtures from its dictionary, in file order.
class BodyReader {
public:
    // Keeps references to both strings, so they must outlive the reader; the caller passes its own
    // argument and the key of the map being read.
    BodyReader(const std::string& file, const std::string& name, float ratio)
        : file_(file), name_(name), ratio_(ratio) {}

    /// Appends the fixtures of one fixture entry.
    void readFixture(const engine::ValueMap& entry) {
        // Shared by all polygons of the entry. Its shape stays null here; append puts in the real
        // one.
        b2FixtureDef values;
        values.friction = entry.at("friction").asFloat();
        values.restitution = entry.at("restitution").asFloat();
        values.density = entry.at("density").asFloat();
        values.isSensor = entry.at("isSensor").asBool();
        // Box2D's filter bits are 16 wide, so higher bits are cut off: -1 and 65535 both give a
        // mask with all 16 bits set.
        values.filter.categoryBits = static_cast<uint16>(entry.at("filter_categoryBits").asInt());
        values.filter.maskBits = static_cast<uint16>(entry.at("filter_maskBits").asInt());
        values.filter.groupIndex = static_cast<int16>(entry.at("filter_groupIndex").asInt());
        const int callback = entry.at("userdataCbValue").asInt();
        // Checked before any shape is built, so one bad value drops all polygons of the entry.
        if (!soundValue(values.friction) || !soundValue(values.restitution) || !soundValue(values.density)) {
            engine::log("PhysicsLoader: %s: body \"%s\": fixture skipped (negative, huge or non-finite values)",
                        file_.c_str(), name_.c_str());
            return;
        }
        // A type other than the two below adds nothing and logs nothing.
        const std::string type = entry.at("fixture_type").asString();
        if (type == kPolygon)
            for (const engine::Value& polygon : entry.at("polygons").asValueVector())
                readPolygon(polygon.asValueVector(), values, callback);
        else if (type == kCircle)
            readCircle(entry.at("circle").asValueMap(), values, callback);
    }

    /// Whether Box2D can give a dynamic body these fixtures (see BodyMassCheck).
    bool massStable() const { return mass_.stable(); }
    /// The body read, with its anchor point.
    std::unique_ptr<BodyDef> take(const engine::Vec2& anchorPoint) {
        // Ends the reader's use: body_ is null afterwards, and tail_ would write into a body the
        // reader no longer owns.
        body_->anchorPoint = anchorPoint;
        return std::move(body_);
    }

private:
    void readPolygon(const engine::ValueVector& entries, const b2FixtureDef& values, int callback) {
        std::vector<b2Vec2> points;
        points.reserve(entries.size());
        for (const engine::Value& entry : entries) {
            const engine::Vec2 point = engine::PointFromString(entry.asString());
            // File points to metres: with ratio 32, (64, 16) becomes (2, 0.5).
            points.emplace_back(point.x / ratio_, point.y / ratio_);
        }
        // polygonProblem returns null for a usable polygon. It has to run before Set, which
        // asserts on point counts Box2D cannot take; the moments go on to the mass check.
        ShapeMoments moments;
        if (const char* problem = polygonProblem(points, &moments)) {
            engine::log("PhysicsLoader: %s: body \"%s\": polygon of %zu points skipped (%s)", file_.c_str(),
                        name_.c_str(), points.size(), problem);
            return;
        }
        auto shape = std::make_unique<b2PolygonShape>();
        shape->Set(points.data(), static_cast<int32>(points.size()));
        append(std::move(shape), values, callback, moments);
    }

    void readCircle(const engine::ValueMap& circle, const b2FixtureDef& values, int callback) {
        auto shape = std::make_unique<b2CircleShape>();
        shape->m_radius = circle.at("radius").asFloat() / ratio_;
        const engine::Vec2 position = engine::PointFromString(circle.at("position").asString());
        shape->m_p.Set(position.x / ratio_, position.y / ratio_);
        ShapeMoments moments;
        if (const char* problem = circleProblem(shape->m_radius, shape->m_p, &moments)) {
            engine::log("PhysicsLoader: %s: body \"%s\": circle skipped (%s)", file_.c_str(), name_.c_str(), problem);
            return;
        }
        append(std::move(shape), values, callback, moments);
    }

    // Links a finished shape to the end of the body's list and enters it, with its density, in the
    // mass check.
    void append(std::unique_ptr<b2Shape> shape, const b2FixtureDef& values, int callback, const ShapeMoments& moments) {
        auto* fixture = new FixtureDef(std::move(shape));
        // Assigning values below overwrites the whole definition, its shape pointer included, with
        // null, so the pointer is saved first and put back; otherwise the fixture would have no
        // shape.
        const b2Shape* owned = fixture->fixture.shape;
        fixture->fixture = values;
        fixture->fixture.shape = owned;
        fixture->callback = callback;
        *tail_ = fixture;
        // tail_ is the address of the link to fill next: first body_->fixtures, then the next of
        // the last fixture. That keeps file order without walking the list.
        tail_ = &fixture->next;
        mass_.add(moments, values.density);
    }

    const std::string& file_;
    const std::string& name_;
    const float ratio_;
    std::unique_ptr<BodyDef> body_ = std::make_unique<BodyDef>();
    // Initialised from body_, so it must stay declared after it.
    FixtureDef** tail_ = &body_->fixtures;
    BodyMassCheck mass_;
};

}  // namespace

void PhysicsLoader::addShapesWithFile(const std::string& file) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const engine::ValueMap root = files->getValueMapFromFile(files->fullPathForFilename(file));
    if (root.empty()) {
        engine::log("PhysicsLoader: %s: no shapes read (missing, or not a dictionary)", file.c_str());
        return;
    }
    const float ratio = root.at("metadata").asValueMap().at("ptm_ratio").asFloat();
    // NaN compares false with 0, so isfinite is what stops it; the ratio divides the coordinates
    // later.
    if (!std::isfinite(ratio) || ratio <= 0.0f) {
        engine::log("PhysicsLoader: %s refused: no positive \"ptm_ratio\"", file.c_str());
        return;
    }
    const engine::ValueMap& bodies = root.at("bodies").asValueMap();
    if (!withinLimits(bodies, file)) return;
    // Set after the checks on the file, so a refused file leaves the earlier ratio, but before the
    // bodies, so it changes even when each of them is skipped.
    ptmRatio_ = ratio;
    for (const engine::ValueMap::Entry& entry : bodies) {
        const engine::ValueMap& body = entry.second.asValueMap();
        // Skipping a body leaves one cached earlier under the same name in place.
        if (!bodyWithinLimits(body, file, entry.first)) continue;
        BodyReader reader(file, entry.first, ratio);
        int fixtureEntries = 0;
        for (const engine::Value& fixture : body.at("fixtures").asValueVector()) {
            if (fixture.getType() != engine::Value::Type::MAP) continue;
            reader.readFixture(fixture.asValueMap());
            ++fixtureEntries;
        }
        // A body is cached once it has had a fixture entry, of whatever type; it replaces (and frees) a body
        // of the same name read before.
        if (fixtureEntries == 0) continue;
        // Depends on all fixtures together, so it is asked after the last one was read.
        if (!reader.massStable()) {
            engine::log(
                "PhysicsLoader: %s: body \"%s\" skipped (its mass is out of range or its shapes lie too far "
                "from its origin)",
                file.c_str(), entry.first.c_str());
            continue;
        }
        // The anchor point is stored as written, not divided by the ratio.
        bodies_[entry.first] = reader.take(engine::PointFromString(body.at("anchorpoint").asString()));
    }
}
