#include "physics/PhysicsLoader.h"

#include <box2d/b2_body.h>

#include "base/Log.h"

PhysicsLoader* PhysicsLoader::getInstance() {
    static auto* instance = new PhysicsLoader();
    return instance;
}

BodyDef* PhysicsLoader::findBody(const std::string& name) const {
    const auto found = bodies_.find(name);
    if (found != bodies_.end()) return found->second.get();
    engine::log("PhysicsLoader: no shape named \"%s\"", name.c_str());
    return nullptr;
}

void PhysicsLoader::createFixtures(b2Body* body, const BodyDef& definition) {
    for (const FixtureDef* fixture = definition.fixtures; fixture; fixture = fixture->next)
        body->CreateFixture(&fixture->fixture);
}

void PhysicsLoader::addFixturesToBody(b2Body* body, const std::string& name, unsigned short category,
                                      unsigned short mask, unsigned short group) {
    BodyDef* definition = findBody(name);
    if (!definition) return;
    for (FixtureDef* fixture = definition->fixtures; fixture; fixture = fixture->next) {
        fixture->fixture.filter.categoryBits = category;
        fixture->fixture.filter.maskBits = mask;
        fixture->fixture.filter.groupIndex = static_cast<int16>(group);
    }
    createFixtures(body, *definition);
}

void PhysicsLoader::addFixturesToBodyWithFilter(b2Body* body, const std::string& name) {
    if (const BodyDef* definition = findBody(name)) createFixtures(body, *definition);
}

engine::Vec2 PhysicsLoader::getAnchorPointForShape(const std::string& name) const {
    const BodyDef* definition = findBody(name);
    return definition ? definition->anchorPoint : engine::Vec2::ZERO;
}

void PhysicsLoader::reset() { bodies_.clear(); }

void PhysicsLoader::resetForTesting() {
    reset();
    ptmRatio_ = 0.0f;
}
