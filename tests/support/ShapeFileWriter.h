#pragma once
// Writes physics shape files (property lists of named bodies with polygon and circle fixtures) for tests, the
// placeholder art and fuzz seeds.

#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Value.h"

namespace testsupport {

class TestApp;

/// The physical values and collision filter of one fixture entry.
struct ShapeMaterial {
    double density = 1.0;
    double friction = 0.2;
    double restitution = 0.0;
    bool sensor = false;
    int category = 1;
    int mask = 0xFFFF;
    int group = 0;
};

/// A shape file, built body by body: each fixture entry goes to the body named last.
class ShapeFileWriter {
public:
    /// A file whose "ptm_ratio" is the ratio (pixels per metre).
    explicit ShapeFileWriter(double ptmRatio = 32.0);

    /// Starts a body of the name with its anchor point (relative units); its fixtures follow.
    ShapeFileWriter& body(const std::string& name, const engine::Vec2& anchorPoint = engine::Vec2(0.5f, 0.5f));
    /// A "POLYGON" entry of the polygons (pixels, relative to the body origin).
    ShapeFileWriter& polygons(const std::vector<std::vector<engine::Vec2>>& outlines,
                              const ShapeMaterial& material = {});
    /// A "CIRCLE" entry (pixels).
    ShapeFileWriter& circle(double radius, const engine::Vec2& position, const ShapeMaterial& material = {});
    /// An entry of another "fixture_type", with no shape.
    ShapeFileWriter& fixtureOfType(const std::string& type, const ShapeMaterial& material = {});

    /// The file's dictionary, for a test that breaks it further.
    const engine::ValueMap& root() const { return root_; }
    /// The property-list text.
    std::string text() const;
    /// Writes the text among the app's assets under the relative path; returns that path.
    std::string write(const TestApp& app, const std::string& path) const;

private:
    /// Appends a fixture entry of the type and material to the current body; returns it to add its shape.
    engine::ValueMap& addFixture(const std::string& type, const ShapeMaterial& material);

    engine::ValueMap root_;
    std::string body_;
};

/// The engine's point string "{x,y}".
std::string pointText(const engine::Vec2& point);

}  // namespace testsupport
