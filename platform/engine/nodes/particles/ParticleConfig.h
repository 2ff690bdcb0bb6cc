#pragma once
#include <string>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Value.h"

namespace engine {

class Texture2D;

/// An emitter as the particle property-list format describes it. Angles are in degrees, times in seconds,
/// sizes and distances in points; every "var" is the variance: a value is drawn in [v - var, v + var).
struct ParticleConfig {
    /// Gravity: particles fly off at a speed and angle under accelerations. Radius: they circle the source
    /// while their radius runs from the start to the end radius.
    enum class Mode { GRAVITY = 0, RADIUS = 1 };
    /// Free: particles stay where they were emitted in the world. Relative: they stay where they were emitted
    /// in the system's parent, so they travel with the parent but not with moves of the system itself.
    enum class PositionType { FREE = 0, RELATIVE = 1 };

    /// At most this many particles live at once in one system.
    static constexpr int kMaxParticles = 16384;
    /// A duration or end size of this value means "endless" or "the start size".
    static constexpr float kEndless = -1.0f;

    int totalParticles = 0;
    float duration = kEndless;
    float emissionRate = 0.0f;
    Mode mode = Mode::GRAVITY;
    PositionType positionType = PositionType::FREE;
    float life = 0.0f, lifeVar = 0.0f;
    float angle = 0.0f, angleVar = 0.0f;
    /// Where the system is placed in its parent (the file's source position).
    Vec2 position;
    Vec2 positionVar;

    Vec2 gravity;
    float speed = 0.0f, speedVar = 0.0f;
    float radialAccel = 0.0f, radialAccelVar = 0.0f;
    float tangentialAccel = 0.0f, tangentialAccelVar = 0.0f;
    /// Particles turn to face where they fly.
    bool rotationIsDir = false;

    float startRadius = 0.0f, startRadiusVar = 0.0f;
    /// kEndless keeps the start radius.
    float endRadius = 0.0f, endRadiusVar = 0.0f;
    float rotatePerSecond = 0.0f, rotatePerSecondVar = 0.0f;

    Color4F startColor, startColorVar, endColor, endColorVar;
    float startSize = 0.0f, startSizeVar = 0.0f;
    float endSize = 0.0f, endSizeVar = 0.0f;
    /// Clockwise spin of each particle at birth and at death.
    float startSpin = 0.0f, startSpinVar = 0.0f, endSpin = 0.0f, endSpinVar = 0.0f;
    /// {ONE, ONE_MINUS_SRC_ALPHA} when the file names none.
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

namespace particleconfig {

/// Reads the keys of the format: "maxParticles", "duration", "emitterType", "emissionRate" (default
/// maxParticles / particleLifespan), "positionType", "particleLifespan[Variance]", "angle[Variance]",
/// "sourcePositionx/y", "sourcePositionVariancex/y", "gravityx/y", "speed[Variance]",
/// "radialAcceleration", "radialAccelVariance", "tangentialAcceleration", "tangentialAccelVariance",
/// "rotationIsDir", "maxRadius[Variance]" (start), "minRadius[Variance]" (end), "rotatePerSecond[Variance]",
/// "startColor[Variance]Red/Green/Blue/Alpha", "finishColor[Variance]Red/Green/Blue/Alpha",
/// "startParticleSize[Variance]", "finishParticleSize[Variance]", "rotationStart[Variance]",
/// "rotationEnd[Variance]", "blendFuncSource", "blendFuncDestination". Numbers that are not finite read as
/// their default; counts are clamped to 0..kMaxParticles. False when the dictionary holds no emitter
/// (no "maxParticles" above 0).
bool read(const ValueMap& dictionary, ParticleConfig* config);

/// The texture of "textureFileName" (next to the property list in `folder`, then through the search paths),
/// else of "textureImageData" (base64 of gzip or zlib data of a PNG or JPEG) cached under the file name or
/// `plistPath`; null (logged) when neither gives a picture.
Texture2D* loadTexture(const ValueMap& dictionary, const std::string& folder, const std::string& plistPath);

}  // namespace particleconfig
}  // namespace engine
