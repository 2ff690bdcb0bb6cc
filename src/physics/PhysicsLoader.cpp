/*
 * Hands cached body shapes to Box2D: both adding methods look a name up with findBody and let
 * createFixtures walk the entry's linked fixtures, with or without a replacement filter.
 */
#include "physics/PhysicsLoader.h"

#include <box2d/b2_body.h>

#include "base/Log.h"

PhysicsLoader* PhysicsLoader::getInstance() {
    static auto* instance = new PhysicsLoader();
    return instance;
}

// The cache keeps ownership; the pointer holds until reset or until the name is read again.
BodyDef* PhysicsLoader::findBody(const std::string& name) const {
    const auto found = bodies_.find(name);
    if (found != bodies_.end()) return found->second.get();
    engine::log("PhysicsLoader: no shape named \"%s\"", name.c_str());
    return nullptr;
}

void PhysicsLoader::createFixtures(b2Body* body, const BodyDef& definition, const b2Filter* filter) {
    for (const FixtureDef* fixture = definition.fixtures; fixture; fixture = fixture->next) {
        // A copy, so that a replaced filter does not reach the cache; CreateFixture clones the
        // shape, so the body does not depend on the cache afterwards.
        b2FixtureDef made = fixture->fixture;
        if (filter) made.filter = *filter;
        body->CreateFixture(&made);
    }
}

void PhysicsLoader::addFixturesToBody(b2Body* body, const std::string& name, unsigned short category,
                                      unsigned short mask, unsigned short group) {
    const BodyDef* definition = findBody(name);
    if (!definition) return;
    b2Filter filter;
    filter.categoryBits = category;
    filter.maskBits = mask;
    // 65535 becomes -1, a negative group, whose members do not collide with each other.
    filter.groupIndex = static_cast<int16>(group);
    createFixtures(body, *definition, &filter);
}

void PhysicsLoader::addFixturesToBodyWithFilter(b2Body* body, const std::string& name) {
    if (const BodyDef* definition = findBody(name)) createFixtures(body, *definition, nullptr);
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
