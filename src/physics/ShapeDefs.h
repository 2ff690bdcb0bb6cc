#pragma once
// The cached forms of a shape file's bodies: what PhysicsLoader keeps and copies into Box2D bodies.

#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

#include <memory>

#include "base/Geometry.h"

/// One cached fixture: its Box2D definition, which owns its shape, and the file's callback value. A link of
/// its body's list: destroying it destroys the rest of the list too.
struct FixtureDef {
    /// A definition with the given shape (owned; the definition's `shape` points at it) and Box2D's defaults.
    explicit FixtureDef(std::unique_ptr<b2Shape> ownedShape);
    /// Destroys the rest of the list (iteratively, so that a long list cannot exhaust the stack) and the shape.
    ~FixtureDef();
    FixtureDef(const FixtureDef&) = delete;
    FixtureDef& operator=(const FixtureDef&) = delete;

    /// The next fixture of the body, owned; null at the end.
    FixtureDef* next = nullptr;
    /// Shape, friction, restitution, density, sensor flag and filter; user data stays null.
    b2FixtureDef fixture;
    /// The file's "userdataCbValue" (0 when absent); kept, not used.
    int callback = 0;

private:
    std::unique_ptr<b2Shape> shape_;
};

/// One cached body: its fixtures in file order and the anchor point of its picture.
struct BodyDef {
    BodyDef() = default;
    /// Destroys the fixtures.
    ~BodyDef() { delete fixtures; }
    BodyDef(const BodyDef&) = delete;
    BodyDef& operator=(const BodyDef&) = delete;

    /// The first fixture, owned; null for none.
    FixtureDef* fixtures = nullptr;
    /// The body's anchor point in its picture, in relative anchor units (0..1).
    engine::Vec2 anchorPoint;
};
