#pragma once

namespace engine {

/// The surface of a physics body. The default is Box2D's fixture default with a density of 1, so a body made
/// with it has a mass.
struct PhysicsMaterial {
    /// Mass per area, kilograms per square metre.
    float density = 1.0f;
    /// Bounce, 0 (none) to 1 (elastic).
    float restitution = 0.0f;
    /// Coulomb friction, usually 0 to 1.
    float friction = 0.2f;
};

}  // namespace engine
