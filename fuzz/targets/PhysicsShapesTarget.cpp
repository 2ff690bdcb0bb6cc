// The physics support's shape files: read into the loader's cache, then every body of the file given to
// dynamic and static Box2D bodies of a world that steps, so that a shape Box2D would assert on shows.
#include <box2d/box2d.h>

#include <string>

#include "FuzzEnvironment.h"
#include "FuzzTargets.h"
#include "base/Value.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "physics/PhysicsLoader.h"

namespace fuzz {

namespace {

/// Bodies of one input given to the world; the reader itself sees them all.
constexpr size_t kMaxBodiesTried = 32;
constexpr int kSteps = 4;

}  // namespace

void physicsShapes(const uint8_t* data, size_t size) {
    const std::string file = writeInput("shapes/physics.plist", data, size);
    engine::FileUtils::getInstance()->purgeCachedEntries();
    PhysicsLoader* loader = PhysicsLoader::getInstance();
    loader->addShapesWithFile(file);

    engine::Value root;
    std::string error;
    if (engine::plist::parse(reinterpret_cast<const char*>(data), size, root, error)) {
        b2World world(b2Vec2(0.0f, -100.0f));
        size_t tried = 0;
        for (const engine::ValueMap::Entry& body : root.asValueMap().at("bodies").asValueMap()) {
            if (tried++ == kMaxBodiesTried) break;
            for (const b2BodyType type : {b2_dynamicBody, b2_staticBody}) {
                b2BodyDef definition;
                definition.type = type;
                b2Body* made = world.CreateBody(&definition);
                loader->addFixturesToBodyWithFilter(made, body.first);
                loader->addFixturesToBody(made, body.first, 1, 0xFFFF, 0);
            }
            (void)loader->getAnchorPointForShape(body.first);
        }
        for (int step = 0; step < kSteps; ++step) world.Step(1.0f / 60.0f, 8, 1);
    }
    loader->reset();
}

}  // namespace fuzz
