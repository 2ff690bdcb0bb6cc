/*
 * Grows a property-list dictionary in root_ call by call and turns it into text only when text()
 * or write() is called. body() adds an entry under "bodies" and keeps its name in body_; the
 * fixture calls go through addFixture(), which looks that name up and appends there. A body must
 * therefore be started before its first fixture. Writing leaves the dictionary unchanged, so
 * building can go on afterwards.
 */
#include "support/ShapeFileWriter.h"

#include "engine/files/PropertyList.h"
#include "support/TestApp.h"

namespace testsupport {

std::string pointText(const engine::Vec2& point) {
    // Seven significant digits, as the engine writes numbers as text.
    const auto number = [](float value) { return engine::Value(static_cast<double>(value)).asString(); };
    return "{" + number(point.x) + "," + number(point.y) + "}";
}

ShapeFileWriter::ShapeFileWriter(double ptmRatio) {
    engine::ValueMap metadata;
    metadata.set("format", engine::Value(1));
    metadata.set("ptm_ratio", engine::Value(ptmRatio));
    // Stored empty at the start, so that a file without bodies still has the key and later calls
    // can add to the map in place.
    root_.set("bodies", engine::Value(engine::ValueMap()));
    root_.set("metadata", engine::Value(std::move(metadata)));
}

ShapeFileWriter& ShapeFileWriter::body(const std::string& name, const engine::Vec2& anchorPoint) {
    engine::ValueMap entry;
    entry.set("anchorpoint", engine::Value(pointText(anchorPoint)));
    entry.set("fixtures", engine::Value(engine::ValueVector()));
    root_["bodies"].asValueMap().set(name, engine::Value(std::move(entry)));
    // The name is kept rather than a reference to the entry, so it stays usable however the map
    // grows.
    body_ = name;
    return *this;
}

engine::ValueMap& ShapeFileWriter::addFixture(const std::string& type, const ShapeMaterial& material) {
    engine::ValueMap fixture;
    fixture.set("density", engine::Value(material.density));
    fixture.set("friction", engine::Value(material.friction));
    fixture.set("restitution", engine::Value(material.restitution));
    fixture.set("isSensor", engine::Value(material.sensor));
    fixture.set("filter_categoryBits", engine::Value(material.category));
    fixture.set("filter_maskBits", engine::Value(material.mask));
    fixture.set("filter_groupIndex", engine::Value(material.group));
    fixture.set("fixture_type", engine::Value(type));
    // Each step works on a reference into root_; a copy anywhere in the chain would lose the new
    // fixture.
    engine::ValueVector& fixtures = root_["bodies"].asValueMap()[body_].asValueMap()["fixtures"].asValueVector();
    fixtures.emplace_back(std::move(fixture));
    // Meant to be used at once for the shape, since appending another fixture may move the
    // elements.
    return fixtures.back().asValueMap();
}

ShapeFileWriter& ShapeFileWriter::polygons(const std::vector<std::vector<engine::Vec2>>& outlines,
                                           const ShapeMaterial& material) {
    // All outlines go into a single fixture: two squares give one "POLYGON" entry whose "polygons"
    // holds two arrays of four point strings.
    engine::ValueVector written;
    for (const std::vector<engine::Vec2>& outline : outlines) {
        engine::ValueVector points;
        for (const engine::Vec2& point : outline) points.emplace_back(pointText(point));
        written.emplace_back(std::move(points));
    }
    addFixture("POLYGON", material).set("polygons", engine::Value(std::move(written)));
    return *this;
}

ShapeFileWriter& ShapeFileWriter::circle(double radius, const engine::Vec2& position, const ShapeMaterial& material) {
    engine::ValueMap shape;
    shape.set("radius", engine::Value(radius));
    shape.set("position", engine::Value(pointText(position)));
    addFixture("CIRCLE", material).set("circle", engine::Value(std::move(shape)));
    return *this;
}

ShapeFileWriter& ShapeFileWriter::fixtureOfType(const std::string& type, const ShapeMaterial& material) {
    addFixture(type, material);
    return *this;
}

std::string ShapeFileWriter::text() const { return engine::plist::serialize(engine::Value(root_)); }

std::string ShapeFileWriter::write(const TestApp& app, const std::string& path) const {
    app.writeAsset(path, text());
    return path;
}

}  // namespace testsupport
