#pragma once
// What the physics support's tests share: a headless app, a world without gravity, and shape files.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "physics/PhysicsLoader.h"
#include "support/ShapeFileWriter.h"
#include "support/TestApp.h"

namespace physicstest {

/// The body's fixtures in the order they were added (Box2D lists the newest first).
inline std::vector<b2Fixture*> fixturesOf(b2Body* body) {
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixtures.push_back(fixture);
    std::reverse(fixtures.begin(), fixtures.end());
    return fixtures;
}

/// The app, a world without gravity and the shape loader.
class PhysicsTest : public ::testing::Test {
protected:
    /// Writes the shape file among the assets and reads it into the loader; returns its path.
    std::string load(const testsupport::ShapeFileWriter& file, const std::string& path = "shapes/test.plist") {
        file.write(app, path);
        engine::FileUtils::getInstance()->purgeCachedEntries();
        loader->addShapesWithFile(path);
        return path;
    }
    /// A new dynamic body at the origin.
    b2Body* newBody(b2BodyType type = b2_dynamicBody) {
        b2BodyDef definition;
        definition.type = type;
        return world.CreateBody(&definition);
    }

    testsupport::TestApp app;
    b2World world{b2Vec2(0.0f, 0.0f)};
    PhysicsLoader* loader = PhysicsLoader::getInstance();
};

}  // namespace physicstest
