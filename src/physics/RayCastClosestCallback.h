#pragma once
#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

class b2Fixture;

/// A world ray-cast callback that stops at the first sliceable fixture Box2D reports: one of a dynamic body
/// whose first fixture is a polygon. Not necessarily the nearest one.
class RayCastClosestCallback : public b2RayCastCallback {
public:
    /// -1 (skip, go on) for a fixture of a body that is not dynamic or whose first fixture is no polygon;
    /// otherwise records the point, normal and fixture, sets the hit flag and returns 0 (end the cast).
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    /// Whether a sliceable fixture was reported.
    bool m_hit = false;
    /// Where the ray met the recorded fixture (metres).
    b2Vec2 m_point{0.0f, 0.0f};
    /// The recorded fixture's surface normal there.
    b2Vec2 m_normal{0.0f, 0.0f};
    /// The recorded fixture; null without a hit.
    b2Fixture* m_fixture = nullptr;
};
