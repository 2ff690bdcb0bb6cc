/*
 * Filters a world ray cast down to bodies that can be sliced, and keeps the hit that ended it.
 */
#include "physics/RayCastClosestCallback.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

namespace {
constexpr float kSkipFixture = -1.0f;
constexpr float kEndCast = 0.0f;
}  // namespace

float RayCastClosestCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                            float /*fraction*/) {
    b2Body* body = fixture->GetBody();
    const b2Fixture* first = body->GetFixtureList();
    // The list's head speaks for the whole body, so a circle behind a polygon is accepted too.
    if (body->GetType() != b2_dynamicBody || !first || first->GetType() != b2Shape::e_polygon) return kSkipFixture;
    m_hit = true;
    m_point = point;
    m_normal = normal;
    m_fixture = fixture;
    return kEndCast;
}
