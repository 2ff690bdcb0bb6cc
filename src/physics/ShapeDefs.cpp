/*
 * Ties a cached shape's lifetime to its definition and frees the fixtures after it in a loop.
 */
#include "physics/ShapeDefs.h"

#include <utility>

FixtureDef::FixtureDef(std::unique_ptr<b2Shape> ownedShape) : shape_(std::move(ownedShape)) {
    fixture.shape = shape_.get();
}

FixtureDef::~FixtureDef() {
    while (next) {
        FixtureDef* following = next;
        next = following->next;
        following->next = nullptr;
        delete following;
    }
}
