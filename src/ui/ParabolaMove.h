#pragma once
#include "base/Geometry.h"
#include "engine/actions/MoveActions.h"

/// The flight of a thrown node: from where it starts, along the velocity with a fall of 245 points over the
/// whole flight, spinning 15 degrees each step. The move-by displacement stays zero.
class ParabolaMove : public engine::MoveBy {
public:
    /// A new autoreleased flight of the duration with the velocity, or null when the interval cannot start.
    static ParabolaMove* create(float duration, const engine::Vec2& velocity);
    /// Fixes the velocity into the range a throw looks right in; false only when the interval fails.
    bool init(float duration, const engine::Vec2& velocity);
    /// Places the target on the parabola at progress t and spins it.
    void update(float t) override;
    /// The velocity the flight uses.
    const engine::Vec2& getVelocity() const { return velocity_; }

private:
    engine::Vec2 velocity_;
};
