#pragma once
#include <box2d/b2_math.h>

#include "base/Geometry.h"

namespace engine {

/// Points per Box2D metre in the engine's physics worlds: a thrown body's step stays well under Box2D's
/// translation limit of 2 m per step.
constexpr float PHYSICS_POINTS_PER_METER = 32.0f;

/// Points as Box2D metres.
inline b2Vec2 pointsToMeters(const Vec2& points) {
    return b2Vec2(points.x / PHYSICS_POINTS_PER_METER, points.y / PHYSICS_POINTS_PER_METER);
}

/// Box2D metres as points.
inline Vec2 metersToPoints(const b2Vec2& meters) {
    return Vec2(meters.x * PHYSICS_POINTS_PER_METER, meters.y * PHYSICS_POINTS_PER_METER);
}

}  // namespace engine
